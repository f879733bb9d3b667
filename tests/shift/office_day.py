#!/usr/bin/python3
"""An office's day in the real program, through the management screens.

Starts the Korvel executable as the night shift does (a display of its own, the Hangul input method, a copy of the
sample office) and works an office's day with real key presses, and clicks where a list or a panel needs them: the
administrator registers a company with its administrator in the company view and transfers it call money; that
administrator signs in on this PC once it is authorised for him, registers a rider in the rider view and charges him,
registers a customer in the customer view and changes his pay, sends the customers an SMS and the riders a notice,
and takes two calls that he dispatches and finishes from the board rows' menus.
Each step is checked in the database, and at the end `scripts/db audit` must hold.

    office_day.py KORVEL [SCREENSHOT_FOLDER]

It runs where scripts/test has started its throw-away server (KORVEL_TEST_SERVER, PGHOST, KORVEL_ADMIN_PASSWORD).
With a screenshot folder (or KORVEL_SHIFT_SCREENSHOTS), and xwd and convert at hand, it keeps a picture of the screen
after every step and at a failure.
"""

import os
import subprocess
import time
from pathlib import Path

from desk import BOARD_ROW, BOARD_ROW_HEIGHT, ShiftFailed, Workday, run_day, wait_for

ROOT = Path(__file__).resolve().parents[2]
# The ribbon's tabs on the 1366 x 768 desk, and the company view's button 회사 등록.
COMPANY_TAB = (558, 16)
REGISTER_COMPANY = (39, 70)
RIDER_TAB = (328, 16)
REGISTER_RIDER = (107, 70)
# The rider record's company list, from the record's corner.
RIDER_COMPANY = (412, 49)
# The rider list's first row: its tick box; and the button 일괄 충전.
FIRST_RIDER_TICK = (41, 162)
CHARGE_TICKED = (750, 70)
CUSTOMER_TAB = (479, 16)
REGISTER_CUSTOMER = (138, 45)
# The customer record's name field, from the record's corner.
CUSTOMER_NAME = (265, 48)
# The customer view's 검색, its list's first tick box, the menu 고객관리 버튼 and its 페이 변경.
SEARCH_CUSTOMERS = (818, 45)
FIRST_CUSTOMER_TICK = (10, 233)
CUSTOMER_COMMANDS = (1035, 70)
CHANGE_PAY = (1130, 160)
SEND_CUSTOMER_SMS = (930, 160)
# The bulk SMS's 문자 전송, from its corner.
SMS_SEND = (452, 426)
# The notices tab of a company without the centre's tab, its first rider's tick box and its title field.
NOTICE_TAB = (829, 16)
FIRST_NOTICE_RIDER_TICK = (19, 253)
NOTICE_TITLE = (421, 146)
# On a board row: the rider's cell and the state's, and how far from the click their menus show 기사배차 and
# 종료 상태; the dispatch dialog's first rider and its 확인, from its corner.
RIDER_CELL_X = 450
RIDER_MENU_DISPATCH = (50, 124)
STATE_CELL_X = 122
STATE_MENU_FINISH = (65, 120)
DISPATCH_FIRST_RIDER = (40, 105)
DISPATCH_OK = (261, 341)

# The company that the day registers, and its administrator.
COMPANY = {"name": "새벽대리", "representative": "김새벽", "main": "063-555-0900", "phone": "063-555-0901",
           "mobile": "010-5550-0900", "parent": 3, "kind": 4}
ADMIN = ("saebyeok", "Dawn2026")
RIDER = {"name": "박새벽", "number": 201, "mobile": "010-5550-0201"}
CUSTOMER = {"name": "이손님", "phone": "010-5550-0301"}


class OfficeDay(Workday):
    def run(self):
        self.start()
        self.sign_in()
        self.fill_screen()
        self.step("administrator signed in")
        self.company = self.register_company()
        self.step("company registered")
        self.transfer_call_money(100000, "운영 자금", "첫 입금")
        self.step("call money transferred to the company")
        self.quit()
        self.step_outside("administrator signed out")

        self.office_tool("authorise", ADMIN[0])
        self.start()
        self.sign_in(*ADMIN)
        self.fill_screen()
        self.step("the company's administrator signed in")
        self.rider = self.register_rider()
        self.step("rider registered")
        self.charge_rider(30000, "첫 충전")
        self.step("rider charged")
        self.customer = self.register_customer()
        self.step("customer registered")
        self.search_customers()
        self.change_pay(5000, "가입 선물")
        self.step("customer's pay changed")
        self.search_customers()
        self.send_customer_sms("새벽대리 개업 인사드립니다")
        self.step("SMS sent to the customers")
        self.send_rider_notice("오늘 안내", "새벽대리 첫날입니다")
        self.step("notice sent to the riders")

        self.open_board()
        for caller in ("01071234570", "01071234571"):
            order = self.take_call(caller, start="전주역", destination="효자동")
            self.step("call saved")
            self.dispatch_from_menu(order)
            self.step("order dispatched")
            self.finish_from_menu(order)
            self.step("order finished")

        self.quit()
        self.step_outside("the company's administrator signed out")
        self.office_tool("audit")

    def office_tool(self, *arguments):
        """The office's database tool on the test's copy, as an administrator runs it at a desk. A copy made from a
        template lacks the database's own search path."""
        result = subprocess.run([str(ROOT / "scripts" / "db"), *arguments], capture_output=True, text=True,
                                timeout=120, check=False, env=dict(os.environ, PGDATABASE=self.db.name,
                                         PGOPTIONS="-c search_path=dbo,public"))
        if result.returncode != 0:
            raise ShiftFailed(f"scripts/db {' '.join(arguments)} failed: {result.stdout}{result.stderr}")
        return result.stdout

    def open_tab(self, position):
        self.desk.xdotool("windowfocus", "--sync", self.main)
        self.desk.click(self.main, *position)

    def register_company(self):
        """회사 등록 in the company view: a 본사 under 전주콜센타, with its administrator's login."""
        self.open_tab(COMPANY_TAB)
        self.desk.click(self.main, *REGISTER_COMPANY)
        self.desk.window("^회사 정보$")
        # The kind (상황실, 콜센타, 본사, ...) and then the parent, which the list offers by level and name: 한빛대리,
        # 한빛상황실, 누리콜센타, 전주콜센타.
        self.desk.key("Down", "Down", "Tab")
        self.desk.key("Down", "Down", "Down", "Tab", "Tab", "space")
        self.desk.window("^회사코드 중복검사$")
        self.desk.key("Return")
        self.desk.gone("^회사코드 중복검사$")
        self.desk.window("^회사 정보$")
        # From the code's 변경 past the call group to the name, then row by row.
        self.desk.key("Tab", "Tab")
        for text, moves in ((COMPANY["name"], 1), (COMPANY["representative"], 1), (ADMIN[0], 1), (ADMIN[1], 1),
                            (COMPANY["main"], 1), (COMPANY["phone"], 2), (COMPANY["mobile"], 0)):
            self.desk.type(text)
            if moves:
                self.desk.key(*(["Tab"] * moves))
        # Back past the first fields to the kind, and on round to 회사등록.
        self.desk.key(*(["shift+Tab"] * 14))
        self.desk.key("Return")
        self.desk.window("^알림$")
        self.desk.key("Return")
        self.desk.gone("^회사 정보$")
        stored = self.db.value(
            "SELECT concat_ws('|', c.CoID, c.OrgLevel, c.ParentID, c.CoInGroup, c.Representative, c.MainNumber, "
            "c.CoTel, c.CoHp, u.UserClass) FROM tbCompany c JOIN tbUser u ON u.CoID = c.CoID "
            f"WHERE c.CoName = '{COMPANY['name']}' AND u.UserID = '{ADMIN[0]}'")
        if not stored:
            raise ShiftFailed("The company or its administrator was not registered")
        company = int(stored.split("|")[0])
        expected = (f"{company}|{COMPANY['kind']}|{COMPANY['parent']}|{company}|{COMPANY['representative']}|"
                    f"{COMPANY['main']}|{COMPANY['phone']}|{COMPANY['mobile']}|0")
        if stored != expected:
            raise ShiftFailed(f"The company is stored as {stored!r}, not {expected!r}")
        # A company heading its own in-group has the in-group's row.
        if not self.db.number(f"SELECT count(*) FROM tbInGroup WHERE InGroupID = {company}"):
            raise ShiftFailed("The new company heads no in-group")
        return company

    def application_menu(self, *keys):
        """파일's menu, walked by keys; each opened menu is waited for, lest a key meant for it reach the screen."""
        self.desk.xdotool("windowfocus", "--sync", self.main)
        shown = len(self.desk.all_windows())
        self.desk.key("alt+f")
        wait_for("the application menu", lambda: len(self.desk.all_windows()) > shown)
        for key in keys:
            self.desk.key(key)
            if key == "Right":
                shown += 1
                wait_for("the sub-menu", lambda: len(self.desk.all_windows()) > shown)

    def transfer_call_money(self, amount, memo, reason):
        """관리자 > 정산관리 > 콜비 이체: the top company gives the new one call money to work with."""
        before = self.db.value(f"SELECT string_agg(CallMoney::text, '|' ORDER BY CoID) FROM tbCompany "
                               f"WHERE CoID IN (1, {self.company})").split("|")
        # 관리자 is the menu's sixth item, 정산관리 its third, and 콜비 이체 the sixth of that.
        self.application_menu("Down", "Down", "Down", "Down", "Down", "Down", "Right", "Down", "Down", "Right",
                              "Down", "Down", "Down", "Down", "Down", "Return")
        self.desk.window("^타사이체$")
        # The paying company from the list under ▼ (전체회사 first, then 한빛대리), then back to the search word,
        # past the paying company, the kinds (자사 stays) and 검색; one company found is picked at once.
        self.desk.key("Tab", "space")
        wait_for("the list of companies", lambda: len(self.desk.all_windows()) > 2)
        self.desk.key("Down", "Down", "Return")
        self.desk.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
        self.desk.type(COMPANY["name"])
        self.desk.key("Return")
        wait_for("the company found", lambda: self.desk.windows("^타사이체$"))
        time.sleep(1)
        # Round the back to the amount, then the memo and the reason; Enter transfers after a question.
        self.desk.key(*(["shift+Tab"] * 5))
        self.desk.type(str(amount))
        self.desk.key("Tab")
        self.desk.type(memo)
        self.desk.key("Tab")
        self.desk.type(reason)
        self.desk.key("Return")
        self.answer_box("y")
        self.answer_box()
        self.desk.window("^타사이체$")
        self.desk.key("Escape")
        self.desk.gone("^타사이체$")
        after = self.db.value(f"SELECT string_agg(CallMoney::text, '|' ORDER BY CoID) FROM tbCompany "
                              f"WHERE CoID IN (1, {self.company})").split("|")
        if [int(value) for value in after] != [int(before[0]) - amount, int(before[1]) + amount]:
            raise ShiftFailed(f"Call money went from {before} to {after}, not {amount} from 한빛대리 to the company")

    def register_rider(self):
        """기사 등록 in the rider view: the record opens empty; the rider joins the signed-in company."""
        self.open_tab(RIDER_TAB)
        self.desk.click(self.main, *REGISTER_RIDER)
        record = self.desk.window("^기사정보$")
        # The company's list sorts its entries by name, 선택 among them, and starts on 선택: 새벽대리 is just above it.
        # From the company Tab goes to the name.
        shown = len(self.desk.all_windows())
        self.desk.click(record, *RIDER_COMPANY)
        wait_for("the list of companies", lambda: len(self.desk.all_windows()) > shown)
        self.desk.key("Up", "Return")
        wait_for("the list to close", lambda: len(self.desk.all_windows()) == shown)
        self.desk.key("Tab")
        self.desk.type(RIDER["name"])
        # Past the resident number, its 입력 and the number's company part.
        self.desk.key("Tab", "Tab", "Tab", "Tab")
        self.desk.type(str(RIDER["number"]))
        # Past the terminal's number to the mobile; Enter registers.
        self.desk.key("Tab", "Tab")
        self.desk.type(RIDER["mobile"])
        self.desk.key("Return")
        self.desk.window("^알림$")
        self.desk.key("Return")
        self.desk.gone("^기사정보$")
        stored = self.db.value("SELECT concat_ws('|', RiderID, RCoID, RName, RHpNum) FROM tbRider "
                               f"WHERE RNum = {RIDER['number']} AND RCoID = {self.company}")
        if not stored:
            raise ShiftFailed("The rider was not registered under the new company")
        rider = int(stored.split("|")[0])
        expected = f"{rider}|{self.company}|{RIDER['name']}|{RIDER['mobile'].replace('-', '')}"
        if stored != expected:
            raise ShiftFailed(f"The rider is stored as {stored!r}, not {expected!r}")
        return rider

    def charge_rider(self, amount, memo):
        """일괄 충전 of the ticked rider, the new company's only one, who heads the list."""
        balance = self.db.number(f"SELECT MISU FROM tbRider WHERE RiderID = {self.rider}")
        last = self.db.number("SELECT coalesce(max(NID), 0) FROM tbTongjang")
        self.desk.click(self.main, *FIRST_RIDER_TICK)
        self.desk.click(self.main, *CHARGE_TICKED)
        self.desk.window("^기사 일괄 충전/차감$")
        self.desk.type(str(amount))
        self.desk.key("Tab")
        self.desk.type(memo)
        self.desk.key("Return")
        # The question names the count and the amount; 예(Y).
        self.desk.window("^확인$")
        self.desk.key("y")
        self.desk.window("^알림$")
        self.desk.key("Return")
        self.desk.gone("^기사 일괄 충전/차감$")
        wait_for("the charge", lambda: self.db.number(
            f"SELECT MISU FROM tbRider WHERE RiderID = {self.rider}") == balance + amount)
        booked = self.db.value(f"SELECT string_agg(concat_ws('|', RiderID, Price, Remark), ',') FROM tbTongjang "
                               f"WHERE NID > {last}")
        if booked != f"{self.rider}|{amount}|{memo}":
            raise ShiftFailed(f"The ledger took {booked!r} for the charge")

    def register_customer(self):
        """고객 등록 in the customer view: a name and a telephone, and Enter registers; the record stays open with
        the new customer, and 닫기 (Escape) closes it."""
        self.open_tab(CUSTOMER_TAB)
        self.desk.click(self.main, *REGISTER_CUSTOMER)
        record = self.desk.window("^고객정보$")
        self.desk.click(record, *CUSTOMER_NAME)
        self.desk.type(CUSTOMER["name"])
        self.desk.key("Tab")
        self.desk.type(CUSTOMER["phone"])
        self.desk.key("Return")
        self.desk.window("^알림$")
        self.desk.key("Return")
        self.desk.gone("^알림$")
        self.desk.window("^고객정보$")
        self.desk.key("Escape")
        self.desk.gone("^고객정보$")
        stored = self.db.value("SELECT concat_ws('|', CustomerID, CName, CHp, CPay) FROM tbCustomer "
                               f"WHERE CoID = {self.company}")
        if not stored or "\n" in stored:
            raise ShiftFailed(f"The new company holds the customers {stored!r}, not the one registered")
        customer = int(stored.split("|")[0])
        expected = f"{customer}|{CUSTOMER['name']}|{CUSTOMER['phone']}|0"
        if stored != expected:
            raise ShiftFailed(f"The customer is stored as {stored!r}, not {expected!r}")
        return customer

    def search_customers(self):
        """검색 lists the view's company's customers: here the one registered, on the first row."""
        self.desk.click(self.main, *SEARCH_CUSTOMERS)
        # The list fills from one call; give it a moment to be painted before a row is clicked.
        time.sleep(1.5)

    def commands_menu(self, position, item):
        """Opens a ribbon button's panel of further buttons and presses one of them."""
        shown = len(self.desk.all_windows())
        self.desk.click(self.main, *position)
        wait_for("the panel of buttons", lambda: len(self.desk.all_windows()) > shown)
        self.desk.click(self.main, *item)

    def answer_box(self, key="Return"):
        """Answers the box that comes under the application's title, as the main window's does."""
        box = wait_for("the box", lambda: [window for window in self.desk.windows(self.main_title())
                                          if window != self.main])
        self.desk.xdotool("windowfocus", "--sync", box[0])
        self.desk.key(key)
        wait_for("the box to close", lambda: box[0] not in self.desk.windows(self.main_title()))

    def change_pay(self, amount, memo):
        """페이 변경 of the ticked customer: 더하기, the amount and a memo."""
        last = self.db.number("SELECT coalesce(max(NID), 0) FROM tbCash")
        self.desk.click(self.main, *FIRST_CUSTOMER_TICK)
        self.commands_menu(CUSTOMER_COMMANDS, CHANGE_PAY)
        self.desk.window("^페이 일괄수정$")
        # From 빼기 to 더하기, then the amount and the memo; Enter confirms.
        self.desk.key("Right", "Tab")
        self.desk.type(str(amount))
        self.desk.key("Tab")
        self.desk.type(memo)
        self.desk.key("Return")
        self.answer_box()
        self.desk.gone("^페이 일괄수정$")
        if self.db.number(f"SELECT CCash FROM tbCustomer WHERE CustomerID = {self.customer}") != amount:
            raise ShiftFailed("The customer's pay did not change by the amount")
        booked = self.db.value(f"SELECT string_agg(concat_ws('|', CustomerID, Amount::bigint, Memo), ',') FROM tbCash "
                               f"WHERE NID > {last}")
        if booked != f"{self.customer}|{amount}|{memo}":
            raise ShiftFailed(f"The pay ledger took {booked!r}")

    def send_customer_sms(self, text):
        """문자 메세지 to the ticked customers, after the sending agreement; the company's call money pays for it."""
        last_sms = self.db.number("SELECT coalesce(max(MID), 0) FROM tbSmsQueue")
        last_move = self.db.number("SELECT coalesce(max(NID), 0) FROM tbCallMoney")
        money = self.db.number(f"SELECT CallMoney FROM tbCompany WHERE CoID = {self.company}")
        self.desk.click(self.main, *FIRST_CUSTOMER_TICK)
        self.commands_menu(CUSTOMER_COMMANDS, SEND_CUSTOMER_SMS)
        self.desk.window("^문자메세지 발송 동의서$")
        self.desk.key("Return")
        sending = self.desk.window("^문자 메시지 일괄 전송$")
        self.desk.type(text)
        self.desk.click(sending, *SMS_SEND)
        self.answer_box()
        self.desk.gone("^문자 메시지 일괄 전송$")
        queued = self.db.value(f"SELECT string_agg(concat_ws('|', Phone, Msg), ',') FROM tbSmsQueue "
                               f"WHERE MID > {last_sms}")
        if queued != f"{CUSTOMER['phone'].replace('-', '')}|{text}":
            raise ShiftFailed(f"The SMS queue took {queued!r}")
        paid = self.db.value(f"SELECT string_agg(concat_ws('|', CoID, Kind, Amount), ',') FROM tbCallMoney "
                             f"WHERE NID > {last_move}")
        drop = money - self.db.number(f"SELECT CallMoney FROM tbCompany WHERE CoID = {self.company}")
        if drop <= 0 or paid != f"{self.company}|8|{-drop}":
            raise ShiftFailed(f"The SMS cost {drop} won and the ledger took {paid!r}")

    def send_rider_notice(self, title, text):
        """A 개별공지 (kind 3) of importance 중 to the ticked rider from the notices tab: the title, past 과거내역 to
        the text, and on to 발송."""
        last = self.db.number("SELECT coalesce(max(MID), 0) FROM tbPdaMsg")
        self.open_tab(NOTICE_TAB)
        self.desk.click(self.main, *FIRST_NOTICE_RIDER_TICK)
        self.desk.click(self.main, *NOTICE_TITLE)
        self.desk.type(title)
        self.desk.key("Tab", "Tab")
        self.desk.type(text)
        self.desk.key("Tab", "space")
        self.answer_box()
        sent = self.db.value(f"SELECT string_agg(concat_ws('|', m.CoID, m.Kind, m.Title, m.Msg, m.Receivers, "
                             f"r.RiderID), ',') FROM tbPdaMsg m JOIN tbPdaRider r ON r.MID = m.MID "
                             f"WHERE m.MID > {last}")
        if sent != f"{self.company}|3|{title}|{text}|1|{self.rider}":
            raise ShiftFailed(f"The notice is stored as {sent!r}")

    def board_row(self, order):
        """The y of the order's row on the board, which shows the newest orders on top."""
        newest = self.db.value("SELECT string_agg(OrderID::text, ',' ORDER BY OrderID DESC) FROM "
                               "(SELECT OrderID FROM tbOrder ORDER BY OrderID DESC LIMIT 5) o").split(",")
        return BOARD_ROW[1] + newest.index(str(order)) * BOARD_ROW_HEIGHT

    def row_menu(self, order, cell_x, item):
        """Opens the menu of the order's row on one of its cells and clicks the item at `item` from the click."""
        y = self.board_row(order)
        self.desk.xdotool("windowfocus", "--sync", self.main)
        self.desk.click(self.main, cell_x, y)
        shown = len(self.desk.all_windows())
        self.desk.click(self.main, cell_x, y, button="3")
        wait_for("the row's menu", lambda: len(self.desk.all_windows()) > shown)
        self.desk.click(self.main, cell_x + item[0], y + item[1])

    def dispatch_from_menu(self, order):
        """기사배차 from the rider cell's menu: the rider found by his number, picked, and 확인."""
        self.row_menu(order, RIDER_CELL_X, RIDER_MENU_DISPATCH)
        dialog = self.desk.window("^배 차$")
        self.desk.type(str(RIDER["number"]))
        self.desk.key("Return")
        # Nothing outside the window tells when the list shows the rider found.
        time.sleep(1)
        self.desk.click(dialog, *DISPATCH_FIRST_RIDER)
        self.desk.click(dialog, *DISPATCH_OK)
        self.desk.gone("^배 차$")
        wait_for("the dispatch", lambda: self.db.value(
            f"SELECT RiderID FROM tbOrder WHERE OrderID = {order} AND State IN (2, 3)") == str(self.rider))
        self.wait_on_board(order)

    def finish_from_menu(self, order):
        """종료 상태 from the state cell's menu."""
        self.row_menu(order, STATE_CELL_X, STATE_MENU_FINISH)
        # A question may come first, under the application's title.
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            if self.db.number(f"SELECT State FROM tbOrder WHERE OrderID = {order}") == 4:
                break
            if [window for window in self.desk.windows(self.main_title()) if window != self.main]:
                self.answer_box()
                break
            time.sleep(0.2)
        wait_for("the finish", lambda: self.db.number(f"SELECT State FROM tbOrder WHERE OrderID = {order}") == 4)
        fee = self.db.number(f"SELECT Fee FROM tbOrder WHERE OrderID = {order}")
        charged = self.db.number(
            f"SELECT coalesce(sum(Price), 0) FROM tbTongjang WHERE RiderID = {self.rider} AND OrderID = {order}")
        if charged != -fee:
            raise ShiftFailed(f"The rider's ledger holds {charged} for the order, not the fee {-fee}")
        self.wait_on_board(order)


if __name__ == "__main__":
    run_day(OfficeDay, __doc__, "The office's day failed", "The office's day is worked and every balance equals "
            "its ledger.")
