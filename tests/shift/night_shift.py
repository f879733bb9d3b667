#!/usr/bin/python3
"""A night's shift in the real program.

Starts the Korvel executable on a display of its own, against a copy of the sample office, with a pseudo-terminal for
the caller-ID box of port 1, and works a shift with real key presses: a sign-in, calls that open receptions, orders
saved, dispatched, finished and cancelled on the board, an SMS, a rider deposit and an export. Each step is checked in
the database; at the end every balance must equal its ledger. The desk types through a real Hangul input method
(fcitx5 with its Hangul engine, sharing its state between windows as desktops often set it), and the shift ends with
a second sign-in, after all that Korean.

    night_shift.py KORVEL [SCREENSHOT_FOLDER]

It runs where scripts/test has started its throw-away server (KORVEL_TEST_SERVER, PGHOST, KORVEL_ADMIN_PASSWORD).
With a screenshot folder (or KORVEL_SHIFT_SCREENSHOTS), and xwd and convert at hand (x11-apps, imagemagick), it keeps
a picture of the screen after every step and at a failure.
"""

from pathlib import Path

import openpyxl

from desk import ShiftFailed, Workday, run_day, wait_for


class Shift(Workday):
    def run(self):
        self.start()
        self.sign_in()
        self.step("signed in")
        self.open_board()
        self.step("board open")

        finished = self.take_call("01071234567", start="전주역", destination="효자동")
        self.step("first call saved")
        self.dispatch(finished, rider_number=115)
        self.step("first order dispatched")
        self.finish(finished)
        self.step("first order finished")

        cancelled = self.take_call("01071234568", start="덕진공원", destination="익산역")
        self.step("second call saved")
        self.cancel(cancelled)
        self.step("second order cancelled")

        self.send_customer_sms(cancelled, "기사님이 곧 도착합니다")
        self.step("SMS queued")
        self.deposit(finished, 20000)
        self.step("rider deposit made")
        self.export([finished, cancelled])
        self.step("export written")

        self.check_audit()

        # The last call is typed on the keys of the Hangul keyboard, which the reception has switched on.
        self.take_call("01071234569", start="전주역", destination="효자동", keys=("wjswndur", "gywkehd"))
        self.step("third call typed in Hangul")
        wait_for("Hangul input to stay on", lambda: self.hangul.state() == 2, timeout=5)
        self.quit()
        self.step_outside("quit")

        # The input method keeps its Hangul for the next program: the sign-in's ID must take the Latin letters.
        self.start()
        self.sign_in()
        self.step("signed in again after Korean typing")
        # Quitting waits for the start-up load, as an operator would.
        self.open_board()
        self.quit()
        self.step_outside("quit again")

    def cancel(self, order):
        self.pick(order)
        self.desk.key("u")
        self.desk.window("^취소상태 설정$")
        self.desk.key("Return")
        self.desk.gone("^취소상태 설정$")
        wait_for("the cancel", lambda: self.db.number(f"SELECT State FROM tbOrder WHERE OrderID = {order}") == 5)
        self.wait_on_board(order)

    def send_customer_sms(self, order, text):
        before = self.db.number("SELECT coalesce(max(MID), 0) FROM tbSmsQueue")
        credit = self.db.number("SELECT smsMoney FROM tbCompany WHERE CoID = 1")
        self.pick(order)
        self.desk.key("f")
        self.desk.window("^고객 문자$")
        self.desk.key("Return")
        self.desk.window("^문자메세지 전송$")
        self.desk.type(text)
        # From the message to the receiver's number, where Enter sends.
        self.desk.key("Tab", "Return")
        self.desk.gone("^문자메세지 전송$")
        phone = self.db.value(f"SELECT replace(Phone, '-', '') FROM tbOrder WHERE OrderID = {order}")
        queued = wait_for("the queued SMS", lambda: self.db.value(
            f"SELECT Phone || '|' || Msg FROM tbSmsQueue WHERE MID > {before}"))
        if queued != f"{phone}|{text}":
            raise ShiftFailed(f"The SMS queue holds {queued!r}")
        if self.db.number("SELECT smsMoney FROM tbCompany WHERE CoID = 1") != credit - 1:
            raise ShiftFailed("The SMS took no credit")

    def deposit(self, order, amount):
        balance = self.db.number(f"SELECT MISU FROM tbRider WHERE RiderID = {self.rider}")
        self.pick(order)
        self.desk.key("d")
        self.desk.window("^입금 처리$")
        self.desk.type(str(amount))
        self.desk.key("Return")
        # The question comes under the application's title, as the main window's does.
        question = wait_for("the deposit's question", lambda: [
            window for window in self.desk.windows("^주노 대리운전 - admin$") if window != self.main])
        self.desk.xdotool("windowfocus", "--sync", question[0])
        self.desk.key("Return")
        self.desk.gone("^입금 처리$")
        wait_for("the deposit", lambda: self.db.number(
            f"SELECT MISU FROM tbRider WHERE RiderID = {self.rider}") == balance + amount)
        booked = self.db.number(f"SELECT Price FROM tbTongjang WHERE RiderID = {self.rider} ORDER BY NID DESC "
                                "LIMIT 1")
        if booked != amount:
            raise ShiftFailed(f"The rider's ledger took {booked}, not {amount}")

    def export(self, orders):
        logged = self.db.number("SELECT count(*) FROM tbLogExcell")
        self.desk.xdotool("windowfocus", "--sync", self.main)
        # 파일 > 출력 > 엑셀 실행: P names two items of the menu, 통신 설정 first. Each menu is waited for, lest a
        # key meant for it reach the board.
        shown = len(self.desk.all_windows())
        self.desk.key("alt+f")
        wait_for("the application menu", lambda: len(self.desk.all_windows()) > shown)
        self.desk.key("p", "p", "Right")
        wait_for("the menu 출력", lambda: len(self.desk.all_windows()) > shown + 1)
        self.desk.key("Down", "Return")
        self.desk.window("^비밀번호 확인$")
        self.desk.type(self.password)
        self.desk.key("Return")
        opened = wait_for("the exported file to be opened", self.opened)
        path = Path(opened[0].removeprefix("file://"))
        sheet = openpyxl.load_workbook(path, read_only=True).active
        rows = list(sheet.iter_rows(values_only=True))
        if rows[0][:2] != ("번호", "상태"):
            raise ShiftFailed(f"The export's captions are {rows[0][:4]}")
        exported = {row[0] for row in rows[1:]}
        if not set(orders) <= exported:
            raise ShiftFailed(f"The export lacks the shift's orders {set(orders) - exported}")
        on_board = len(rows) - 1
        if self.db.number("SELECT count(*) FROM tbLogExcell") != logged + 1:
            raise ShiftFailed("The export was not logged")
        if self.db.number("SELECT RowCount FROM tbLogExcell ORDER BY NID DESC LIMIT 1") != on_board:
            raise ShiftFailed("The export's log names another number of rows")


if __name__ == "__main__":
    run_day(Shift, __doc__, "The shift failed", "The shift is worked and every balance equals its ledger.")
