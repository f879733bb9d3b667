"""What the tests that work a day in the real program share.

The Korvel executable runs on an X display of its own (Xvfb, no window manager), with a real Hangul input method, a
pseudo-terminal for the caller-ID box of port 1, and a copy of the sample office that the test owns. `Workday` starts
and stops all of that, signs in, and works the board's orders by key presses and clicks; each test adds its own steps.
"""

import contextlib
import ctypes
import os
import pty
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid
from pathlib import Path

PSQL = "/usr/lib/postgresql/15/bin/psql"
SCREEN = "1366x768x24"
TITLE = "주노 대리운전"
# Where the board's tab, its first row and the rider choice's parts are, on that screen.
BOARD_TAB = (140, 16)
BOARD_ROW = (450, 162)
BOARD_ROW_HEIGHT = 23
CHOOSER_FIRST_ROW = (557, 103)
CHOOSER_DISPATCH = (547, 614)


class ShiftFailed(Exception):
    pass


def expect_same(shown, wanted, message):
    """Fails the day with the message where what the screen shows is not what the check wants."""
    if shown != wanted:
        raise ShiftFailed(message)


def ends_with_the_test():
    """Run in a child before it starts: it gets SIGTERM when the test ends, however the test ends."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def wait_for(what, condition, timeout=20.0, interval=0.1):
    """What `condition` returns once it is true; a failure naming `what` when it stays false past the time limit."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise ShiftFailed(f"Waited {timeout:.0f} s in vain for {what}")
        time.sleep(interval)


class Database:
    """The test's own copy of the sample office, reached as its owner."""

    def __init__(self):
        self.name = "shift_" + uuid.uuid4().hex
        self.server = os.environ["KORVEL_TEST_SERVER"]
        self.run("postgres", f"CREATE DATABASE {self.name} TEMPLATE sample")
        # A copy takes none of the database's own settings, which the deploy gave the sample and the audit checks.
        for setting in ("search_path = dbo", "timezone = 'Asia/Seoul'", "log_parameter_max_length = 0",
                        "log_parameter_max_length_on_error = 0"):
            self.run("postgres", f"ALTER DATABASE {self.name} SET {setting}")

    def run(self, database, sql, user=None):
        result = subprocess.run([PSQL, "-XAtq", "-v", "ON_ERROR_STOP=1", "-F", "|", "-d", database, "-c", sql,
                                 *(["-U", user] if user else [])],
                                capture_output=True, text=True, timeout=60, check=False,
                                env=dict(os.environ, PGOPTIONS="-c search_path=dbo,public"))
        if result.returncode != 0:
            raise ShiftFailed(f"psql failed on {sql!r}: {result.stderr.strip()}")
        return result.stdout.strip()

    def value(self, sql):
        return self.run(self.name, sql)

    def activity(self, sql):
        """A query of the server's statistics of the program's sessions, which only its superuser may read."""
        return self.run(self.name, sql, user="korvel_admin")

    def number(self, sql):
        text = self.value(sql)
        return int(text) if text else None

    def drop(self):
        self.run("postgres", f"DROP DATABASE IF EXISTS {self.name} WITH (FORCE)")


class CallerIdBox:
    """The far end of a pseudo-terminal that the desk opens as serial port 1."""

    def __init__(self):
        self.box, device = pty.openpty()
        self.path = os.ttyname(device)
        # Until the desk opens the device, reading this end fails: that is how the box knows it is heard.
        os.close(device)
        os.set_blocking(self.box, False)

    def heard(self):
        """Whether the desk has the port open. What it wrote meanwhile is dropped."""
        try:
            while os.read(self.box, 4096):
                pass
        except BlockingIOError:
            return True
        except OSError:
            return False
        return True

    def ring(self, number):
        os.write(self.box, f"Number: {number}\r\n".encode())

    def close(self):
        os.close(self.box)


class Display:
    """An X server of its own, with nothing else on it."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp",
                                        "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, preexec_fn=ends_with_the_test)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise ShiftFailed("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.server.terminate()
        self.server.wait(10)


class HangulInput:
    """fcitx5 with its Hangul engine on the display, on a session bus of its own; one input state for every window."""

    def __init__(self, display, folder):
        config = folder / "fcitx5-config" / "fcitx5"
        config.mkdir(parents=True)
        (config / "profile").write_text(
            "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=hangul\n\n"
            "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n[Groups/0/Items/1]\nName=hangul\nLayout=\n\n"
            "[GroupOrder]\n0=Default\n", encoding="utf-8")
        (config / "config").write_text("[Behavior]\nShareInputState=All\n", encoding="utf-8")
        # A bus that starts no services of its own: asked for fcitx5, the desktop's one would start the installed
        # fcitx5 without this display and this profile.
        bus_config = folder / "session-bus.conf"
        bus_config.write_text(
            '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"\n'
            ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
            f"<busconfig><type>session</type><listen>unix:dir={folder}</listen><auth>EXTERNAL</auth>"
            '<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>'
            '<allow own="*"/></policy></busconfig>\n',
            encoding="utf-8")
        read, write = os.pipe()
        self.bus = subprocess.Popen(["dbus-daemon", f"--config-file={bus_config}", "--nofork",
                                     f"--print-address={write}"],
                                    pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    preexec_fn=ends_with_the_test)
        os.close(write)
        with os.fdopen(read) as answer:
            self.address = answer.readline().strip()
        if not self.address:
            raise ShiftFailed("The session bus did not start")
        self.env = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=self.address,
                        XDG_CONFIG_HOME=str(folder / "fcitx5-config"), XDG_RUNTIME_DIR=str(folder))
        with open(folder / "fcitx5.log", "wb") as log:
            self.engine = subprocess.Popen(["fcitx5", "--disable=wayland,waylandim,notificationitem"], env=self.env,
                                           stdout=log, stderr=subprocess.STDOUT, preexec_fn=ends_with_the_test)
        wait_for("fcitx5 on the session bus", lambda: self.state() is not None, timeout=30)

    def state(self):
        """2 while Hangul is on, 1 while the keyboard types Latin letters; None while fcitx5 does not answer."""
        # While it starts, fcitx5 holds its name but answers nothing yet.
        result = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--reply-timeout=2000",
                                 "--dest=org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1.State"],
                                env=self.env, capture_output=True, text=True, timeout=10, check=False)
        words = result.stdout.split()
        return int(words[-1]) if result.returncode == 0 and words else None

    def program_env(self):
        return {"QT_IM_MODULE": "fcitx", "XMODIFIERS": "@im=fcitx", "DBUS_SESSION_BUS_ADDRESS": self.address}

    def close(self):
        for process in (self.engine, self.bus):
            process.terminate()
            process.wait(10)


class XEvent(ctypes.Union):
    """Xlib's event, of which only the client message is used."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


class XClient:
    """A connection of its own to the display, which asks the program whether it has caught up with the input sent so
    far (a window manager's ping, which the program answers from its event loop once it has read every event before
    it) and lends keys to letters that the keyboard lacks.

    Keys and clicks reach the program in order, but what a key does is settled later: the input method is asked about
    the key of a field that takes text, while a key for a list or a button, or a click, is handled at once, and the
    input method decides by the field and window that have the keyboard when the key is read. A key sent before the
    program has handled a click, a new window or the keys before it can overtake them, or go to the field that had
    the keyboard: every action waits until the program has answered a ping."""

    CLIENT_MESSAGE = 33
    ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    STRUCTURE_NOTIFY = 1 << 17
    SUBSTRUCTURE_NOTIFY = 1 << 19

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                      ctypes.POINTER(XEvent)]
        self.x.XFlush.argtypes = self.x.XPending.argtypes = self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self.x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        self.x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                               ctypes.POINTER(ctypes.c_int)]
        self.x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                  ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window can be destroyed before a ping reaches it: the server's error must not end the test, as Xlib's
        # own handler would.
        self.ignore_errors = self.ERROR_HANDLER(lambda display, error: 0)
        self.x.XSetErrorHandler.argtypes = [self.ERROR_HANDLER]
        self.x.XSetErrorHandler(self.ignore_errors)
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise ShiftFailed(f"Cannot open the display {display}")
        self.root = self.x.XDefaultRootWindow(self.display)
        self.protocols = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.ping = self.x.XInternAtom(self.display, b"_NET_WM_PING", 0)
        # The program sends its answer to the root window, for those that watch its structure or its children's.
        self.x.XSelectInput(self.display, self.root, self.STRUCTURE_NOTIFY | self.SUBSTRUCTURE_NOTIFY)
        self.sent = 0

    def answered(self, windows, timeout=30.0, again=5.0):
        """Pings each of the program's windows; whether the program answered one of them in time. A window that the
        program destroys before it reads the ping never answers, such as a progress box that closes at the end of
        a long load: the windows shown are pinged again every few seconds."""
        event = XEvent()
        pings = set()
        deadline = time.monotonic() + timeout
        while True:
            for window in windows():
                self.sent += 1
                pings.add(self.sent)
                event.client.type = self.CLIENT_MESSAGE
                event.client.window = window
                event.client.message_type = self.protocols
                event.client.format = 32
                event.client.data[:] = [self.ping, self.sent, window, 0, 0]
                self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
            self.x.XFlush(self.display)
            retry = min(deadline, time.monotonic() + again)
            while True:
                while self.x.XPending(self.display):
                    self.x.XNextEvent(self.display, ctypes.byref(event))
                    if (event.type == self.CLIENT_MESSAGE and event.client.message_type == self.protocols and
                            event.client.data[0] == self.ping and event.client.data[1] in pings):
                        return True
                left = retry - time.monotonic()
                if left <= 0:
                    break
                select.select([self.x.XConnectionNumber(self.display)], [], [], left)
            if time.monotonic() >= deadline:
                return False

    def free_keys(self):
        """The key codes that the keyboard's map leaves without a symbol."""
        low, high = ctypes.c_int(), ctypes.c_int()
        self.x.XDisplayKeycodes(self.display, ctypes.byref(low), ctypes.byref(high))
        per_key = ctypes.c_int()
        count = high.value - low.value + 1
        symbols = self.x.XGetKeyboardMapping(self.display, low.value, count, ctypes.byref(per_key))
        # The lowest code is left alone, as some programs do.
        free = [low.value + key for key in range(1, count)
                if not any(symbols[key * per_key.value + level] for level in range(per_key.value))]
        self.x.XFree(symbols)
        return free

    def bind(self, keys, letters):
        """Puts each letter on its key of `keys`, shifted or not; None takes a key's letter off again."""
        for key, letter in zip(keys, letters):
            symbol = 0x1000000 | ord(letter) if letter else 0
            pair = (ctypes.c_ulong * 2)(symbol, symbol)
            self.x.XChangeKeyboardMapping(self.display, key, 2, pair, 1)
        self.x.XSync(self.display, 0)

    def close(self):
        self.x.XCloseDisplay(self.display)


class Desk:
    """Key presses and window look-ups on the display, through xdotool."""

    def __init__(self, display, pictures):
        self.env = dict(os.environ, DISPLAY=display)
        self.pictures = pictures
        self.shots = 0
        self.x = XClient(display)
        # The program's process, while it runs.
        self.program = None

    def caught_up(self):
        """Waits until the program has handled what was sent to it so far."""
        if not self.program or self.program.poll() is not None:
            return
        def windows():
            found = self.xdotool("search", "--onlyvisible", "--pid", str(self.program.pid), check=False).split()
            return [int(window) for window in found]
        if windows() and not self.x.answered(windows):
            raise ShiftFailed("The program did not answer a ping in 30 s")

    def xdotool(self, *arguments, check=True):
        result = subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True, timeout=30,
                                check=False)
        if check and result.returncode != 0:
            raise ShiftFailed(f"xdotool {' '.join(arguments)} failed: {result.stderr.strip()}")
        return result.stdout.strip()

    def windows(self, title):
        found = self.xdotool("search", "--onlyvisible", "--name", title, check=False)
        return found.split()

    def all_windows(self):
        """Every window on display, menus too."""
        return self.xdotool("search", "--onlyvisible", "--classname", ".", check=False).split()

    def window(self, title, timeout=20.0, focus=True):
        """The visible window whose title matches the pattern, given the keyboard's focus unless `focus` is false."""
        found = wait_for(f"a window titled {title!r}", lambda: self.windows(title), timeout)
        window = found[-1]
        if focus:
            self.xdotool("windowfocus", "--sync", window, check=False)
        return window

    def gone(self, title, timeout=20.0):
        wait_for(f"the window {title!r} to close", lambda: not self.windows(title), timeout)

    def key(self, *keys):
        self.caught_up()
        self.xdotool("key", "--clearmodifiers", "--delay", "60", *keys)

    def type(self, text):
        self.caught_up()
        if text.isascii():
            self.xdotool("type", "--clearmodifiers", "--delay", "40", text)
            return
        # A letter that the keyboard lacks needs a key lent to it. Lent one at a time, as xdotool does, a key can
        # change its letter before the program has read the map for the last one, which then types another letter;
        # so the letters get their keys first, and the program reads the new map before the first is typed.
        free = self.x.free_keys()
        while text:
            letters = []
            for letter in text:
                if not letter.isascii() and letter not in letters:
                    if len(letters) == len(free):
                        break
                    letters.append(letter)
            part = text[:next((index for index, letter in enumerate(text)
                               if not letter.isascii() and letter not in letters), len(text))]
            self.x.bind(free, letters)
            try:
                self.caught_up()
                self.xdotool("type", "--clearmodifiers", "--delay", "40", part)
                self.caught_up()
            finally:
                self.x.bind(free, [None] * len(letters))
            text = text[len(part):]

    def click(self, window, x, y, button="1"):
        self.caught_up()
        self.xdotool("mousemove", "--window", window, str(x), str(y), "click", button)

    def screenshot(self, name):
        if not self.pictures or not shutil.which("xwd") or not shutil.which("convert"):
            return
        self.shots += 1
        dump = self.pictures / f"{self.shots:02d}-{name}.xwd"
        subprocess.run(["xwd", "-root", "-silent", "-out", str(dump)], env=self.env, check=False, timeout=30)
        subprocess.run(["convert", str(dump), str(dump.with_suffix(".png"))], check=False, timeout=30)
        dump.unlink(missing_ok=True)



class Workday:
    """The program, its display, input method, caller-ID box and database, for one test's day; `run` is the day."""

    def __init__(self, program, pictures):
        self.program = str(Path(program).resolve())
        self.pictures = pictures
        self.folder = Path(tempfile.mkdtemp(prefix="korvel-day."))
        self.password = os.environ["KORVEL_ADMIN_PASSWORD"]
        self.process = None
        self.db = self.box = self.display = self.hangul = self.desk = None
        self.user = "admin"

    # Setting up and cleaning up

    def __enter__(self):
        self.db = Database()
        self.box = CallerIdBox()
        self.display = Display()
        self.hangul = HangulInput(self.display.name, self.folder)
        self.desk = Desk(self.display.name, self.pictures)
        self.write_profile()
        self.write_opener()
        return self

    def __exit__(self, *failure):
        if failure[0] is not None:
            with contextlib.suppress(Exception):
                self.desk.screenshot("failure")
        if self.process:
            self.stop_program()
            if failure[0] is not None:
                log = (self.folder / "korvel.log").read_text(errors="replace")
                print(f"What Korvel wrote:\n{log[-3000:]}", file=sys.stderr)
        for part in (self.desk and self.desk.x, self.hangul, self.display, self.box):
            if part:
                with contextlib.suppress(Exception):
                    part.close()
        if self.db:
            self.db.drop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def write_profile(self):
        config = self.folder / "home" / "config"
        config.mkdir(parents=True)
        (config / "korvel.ini").write_text(
            "[Database]\n"
            f"Host={self.db.server}\n"
            f"Name={self.db.name}\n"
            "[SETTING]\n"
            "CIDKIND=0\n"
            "PORT1=1\n"
            "SOUND=0\n"
            "[SerialDevices]\n"
            f"COM1={self.box.path}\n", encoding="utf-8")

    def write_opener(self):
        """The desktop's opener of files, which here only notes what it was asked to open, and its table of the
        programs for each kind of file, which names a spreadsheet program for workbooks."""
        bin_folder = self.folder / "bin"
        bin_folder.mkdir()
        opener = bin_folder / "xdg-open"
        opener.write_text(f'#!/bin/sh\nprintf "%s\\n" "$1" >>"{self.folder}/opened"\n', encoding="utf-8")
        opener.chmod(0o755)
        kinds = bin_folder / "xdg-mime"
        kinds.write_text('#!/bin/sh\n[ "$1 $2 $3" = "query default '
                         'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" ] && echo calc.desktop\n',
                         encoding="utf-8")
        kinds.chmod(0o755)

    def opened(self):
        path = self.folder / "opened"
        return path.read_text(encoding="utf-8").split() if path.exists() else []

    def start(self):
        env = dict(os.environ, DISPLAY=self.display.name, KORVEL_HOME=str(self.folder / "home"),
                   PATH=f"{self.folder / 'bin'}:{os.environ['PATH']}", QT_QPA_PLATFORM="xcb", LANG="C.UTF-8",
                   **self.hangul.program_env())
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "KORVEL_SIGNIN_PASSWORD"):
            env.pop(name, None)
        # Built with the sanitizers, the program on a real display keeps the GL driver's and D-Bus's memory to the
        # end; the slow unwinder names those libraries, so that the suppressions can find them.
        env["LSAN_OPTIONS"] = os.environ.get("LSAN_OPTIONS", "") + ":fast_unwind_on_malloc=0"
        # In a group of its own, so that the browser engine's helpers end with it.
        with open(self.folder / "korvel.log", "wb") as log:
            self.process = subprocess.Popen([self.program], env=env, stdout=log, stderr=subprocess.STDOUT,
                                            cwd=self.folder, start_new_session=True, preexec_fn=ends_with_the_test)
        self.desk.program = self.process

    def stop_program(self):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self.process.pid, signal.SIGTERM)
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait(10)
        # Helpers that outlived the program.
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self.process.pid, signal.SIGKILL)

    def check_running(self):
        if self.process.poll() is not None:
            log = (self.folder / "korvel.log").read_text(errors="replace")
            raise ShiftFailed(f"Korvel ended with {self.process.returncode}:\n{log[-3000:]}")

    def step(self, name):
        self.check_running()
        # What the program writes to the box must not fill the terminal's buffer.
        self.box.heard()
        self.desk.screenshot(name)
        print(f"  {name}: done", flush=True)

    def step_outside(self, name):
        """A step after which the program has ended."""
        self.desk.screenshot(name)
        print(f"  {name}: done", flush=True)

    # Signing in and out

    def main_title(self):
        return f"^{TITLE} - {self.user}$"

    def sign_in(self, login="admin", password=None):
        self.user = login
        last = self.db.number("SELECT coalesce(max(LoginNo), 0) FROM tbLogin")
        window = self.desk.window("^로그인$", timeout=60)
        self.desk.type(login)
        self.desk.key("Tab")
        self.desk.type(password or self.password)
        self.desk.key("Return")
        self.desk.gone("^로그인$")
        self.main = self.desk.window(self.main_title(), timeout=60)
        if self.main == window:
            raise ShiftFailed("The sign-in window is still the only one")
        self.session = wait_for("the sign-in's session", lambda: self.db.number(
            f"SELECT LoginNo FROM tbLogin WHERE LoginNo > {last} AND UserID = '{login}' AND LogoutTime IS NULL"))

    def fill_screen(self):
        # The display has no window manager to maximise the window: do as a user would and make it fill the screen.
        width, height = (int(part) for part in SCREEN.split("x")[:2])
        self.desk.xdotool("windowmove", "--sync", self.main, "0", "0")
        self.desk.xdotool("windowsize", "--sync", self.main, str(width), str(height))

    def open_board(self):
        self.fill_screen()
        self.desk.click(self.main, *BOARD_TAB)
        # The desk opens its caller-ID port once its start-up load is done.
        wait_for("the desk to open the caller-ID port", self.box.heard, timeout=30)

    def quit(self):
        self.desk.xdotool("windowfocus", "--sync", self.main)
        shown = len(self.desk.all_windows())
        self.desk.key("alt+f")
        wait_for("the application menu", lambda: len(self.desk.all_windows()) > shown)
        self.desk.key("x")
        wait_for("Korvel to end", lambda: self.process.poll() is not None, timeout=30)
        if self.process.returncode != 0:
            raise ShiftFailed(f"Korvel ended with {self.process.returncode}")
        if self.db.number(f"SELECT count(*) FROM tbLogin WHERE LoginNo = {self.session} AND LogoutTime IS NULL"):
            raise ShiftFailed("Quitting left the session open")

    def check_audit(self):
        differences = self.db.value("SELECT string_agg(a::text, ', ') FROM vwAudit a")
        if differences:
            raise ShiftFailed(f"Balances differ from their ledgers: {differences}")

    # The board's orders

    def take_call(self, caller, start, destination, keys=None):
        """A call on the caller-ID box, taken in the reception that it opens, saved with F5. With `keys` the start and
        the destination are typed as those Latin keys, through the input method."""
        before = self.db.number("SELECT coalesce(max(OrderID), 0) FROM tbOrder")
        self.box.ring(caller)
        self.desk.window("^신규 접수 - ")
        wait_for(f"the call of {caller} in the call list", lambda: self.db.number(
            f"SELECT count(*) FROM tbCallList WHERE Phone = '{caller}'"))
        # The reception opens in the start's detail, just after the start.
        self.desk.key("shift+Tab")
        if keys:
            wait_for("the reception to turn Hangul input on", lambda: self.hangul.state() == 2, timeout=5)
        self.desk.type(keys[0] if keys else start)
        # A registered place opens the map of the riders beside the reception and moves on to the destination; the
        # keys stay with the reception.
        self.desk.key("Return")
        self.desk.window("^거점$", timeout=10, focus=False)
        self.desk.type(keys[1] if keys else destination)
        self.desk.key("F5")
        order = wait_for("the saved order", lambda: self.db.number(
            f"SELECT OrderID FROM tbOrder WHERE OrderID > {before} AND Phone = '{dashed(caller)}'"))
        self.desk.gone("^신규 접수 - ")
        self.expect(order, "State, StartPlace, Destination, UserID", f"1|{start}|{destination}|{self.user}")
        self.wait_on_board(order)
        return order

    def wait_on_board(self, order):
        """Waits until the board has had the order's change, which reaches it through the change log; a row that
        came too late would be the wrong row under the next click.

        The desk's poller reads the log on a session of its own, posts what it read to the window and sleeps before
        the next reading, at the lowest priority: on a busy machine it can wait for seconds. So once a reading has
        started after one that started after the change, the change is posted, and the window has handled it when
        the program answers after it."""
        first = self.poller_reading_after(self.db.value("SELECT clock_timestamp()"))
        self.poller_reading_after(first)
        self.desk.caught_up()
        self.desk.caught_up()

    def poller_reading_after(self, moment):
        """When the desk's poller started its first reading of the change log after `moment`."""
        return wait_for("the desk's poller to read the change log", lambda: self.db.activity(
            "SELECT min(query_start) FROM pg_stat_activity WHERE datname = current_database() "
            f"AND pid <> pg_backend_pid() AND query LIKE '%bp_NextLogID3%' AND query_start > '{moment}'"), timeout=30)

    def pick(self, order):
        """Clicks the order's row on the board, which shows the newest orders on top."""
        newest = self.db.value("SELECT string_agg(OrderID::text, ',' ORDER BY OrderID DESC) FROM "
                               "(SELECT OrderID FROM tbOrder ORDER BY OrderID DESC LIMIT 5) o").split(",")
        row = newest.index(str(order))
        self.desk.xdotool("windowfocus", "--sync", self.main)
        self.desk.click(self.main, BOARD_ROW[0], BOARD_ROW[1] + row * BOARD_ROW_HEIGHT)

    def dispatch(self, order, rider_number, company=1):
        self.pick(order)
        self.desk.key("r")
        self.desk.window("^위치보기$")
        self.desk.type(str(rider_number))
        self.desk.key("Return")
        rider = self.db.number(f"SELECT RiderID FROM tbRider WHERE RNum = {rider_number} AND RCoID = {company}")
        # Enter searches as it is handled; the click below waits for the program to catch up.
        chooser = self.desk.window("^위치보기$")
        self.desk.click(chooser, *CHOOSER_FIRST_ROW)
        self.desk.click(chooser, *CHOOSER_DISPATCH)
        self.desk.gone("^위치보기$")
        wait_for("the dispatch", lambda: self.db.value(
            f"SELECT State || '|' || RiderID FROM tbOrder WHERE OrderID = {order}") == f"2|{rider}")
        self.rider = rider
        self.wait_on_board(order)

    def finish(self, order):
        fee = self.db.number(f"SELECT Fee FROM tbOrder WHERE OrderID = {order}")
        self.pick(order)
        self.desk.key("y")
        self.desk.window("^상태변경 확인$")
        self.desk.key("Return")
        wait_for("the finish", lambda: self.db.number(f"SELECT State FROM tbOrder WHERE OrderID = {order}") == 4)
        charged = self.db.number(
            f"SELECT sum(Price) FROM tbTongjang WHERE RiderID = {self.rider} AND OrderID = {order}")
        if charged != -fee:
            raise ShiftFailed(f"The rider's ledger holds {charged} for the order, not the fee {-fee}")
        self.wait_on_board(order)

    def expect(self, order, columns, expected):
        stored = self.db.value(f"SELECT concat_ws('|', {columns}) FROM tbOrder WHERE OrderID = {order}")
        if stored != expected:
            raise ShiftFailed(f"Order {order} holds {stored!r}, not {expected!r}")


def dashed(number):
    return f"{number[:3]}-{number[3:7]}-{number[7:]}"


def run_day(workday, usage, failed, worked):
    """The command line of a day's test: `workday` is its class, `usage` its doc, `failed` and `worked` what it says
    at the end."""
    if len(sys.argv) < 2:
        sys.exit(usage)
    pictures = sys.argv[2] if len(sys.argv) > 2 else os.environ.get("KORVEL_SHIFT_SCREENSHOTS")
    if pictures:
        pictures = Path(pictures)
        pictures.mkdir(parents=True, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    try:
        with workday(sys.argv[1], pictures) as day:
            day.run()
    except ShiftFailed as failure:
        print(f"{failed}: {failure}", file=sys.stderr)
        sys.exit(1)
    print(worked)
