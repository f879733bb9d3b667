#!/usr/bin/python3
"""An office's day in the real program, through the management screens.

Starts the Korvel executable as the night shift does (a display of its own, the Hangul input method, a copy of the
sample office) and works an office's day with real key presses, and clicks where a list or a panel needs them: the
administrator registers a company (a 본사 with a default fare) and a 지부 under it, each with its administrator, in
the company view, and transfers each call money; the 본사's administrator signs in on this PC once it is authorised
for him, registers a rider in the rider view and charges him, registers a customer in the customer view and changes
his pay, sends the customers an SMS and the riders a notice, puts 콜비 출금 요청 - 인그룹 on the desk's extra tool bar
and with it takes call money from the 지부 within the in-group, takes two calls that he dispatches and finishes from
the board rows' menus and a third that he takes again (신규 접수, which leaves it 재접 with a copy), takes the first
caller's second call, whose new destination typed in Hangul replaces the usual one that his reception opens with,
and reads the day in the company, shared and rider settlements; the top company's administrator then reads it in
the centre settlement.
Each step is checked in the database; each settlement list is exported to a workbook, whose rows and totals are
compared with queries over the day's orders and ledgers; and at the end `scripts/db audit` must hold.

    office_day.py KORVEL [SCREENSHOT_FOLDER]

It runs where scripts/test has started its throw-away server (KORVEL_TEST_SERVER, PGHOST, KORVEL_ADMIN_PASSWORD).
With a screenshot folder (or KORVEL_SHIFT_SCREENSHOTS), and xwd and convert at hand, it keeps a picture of the screen
after every step and at a failure.
"""

import os
import subprocess
import time
from pathlib import Path

import openpyxl

from desk import BOARD_ROW, BOARD_ROW_HEIGHT, ShiftFailed, Workday, expect_same, run_day, wait_for

ROOT = Path(__file__).resolve().parents[2]
# The ribbon's tabs on the 1366 x 768 desk, and the company view's button 회사 등록.
COMPANY_TAB = (558, 16)
REGISTER_COMPANY = (39, 70)
# The company record's 기본 금액 설정, 기본 입금액 and 휴대폰번호, from its corner.
COMPANY_FARE = (200, 366)
COMPANY_FEE = (463, 366)
COMPANY_MOBILE = (450, 188)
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
STATE_MENU_RE_RECEIVE = (65, 186)
DISPATCH_FIRST_RIDER = (40, 105)
DISPATCH_OK = (261, 341)

# An empty place on the ribbon of the notices tab; the extra tool bar's one button, 콜비 출금 요청 - 인그룹, beside
# 정보 at the ribbon's corner; the in-group withdrawal's list's first tick box, from its corner.
RIBBON_SPACE = (1100, 100)
QUICK_BUTTON = (1296, 16)
FIRST_MEMBER_TICK = (22, 62)
# The settlement tabs of a 본사's administrator, and where each view's 조회, 엑셀 출력 and 조회 항목 stand. On the
# 1366 desk the company settlement's ribbon folds its groups 조회 and 기타 into a button each, whose panel holds them:
# such a control is the folded group's button and then its place on the panel.
COMPANY_SETTLEMENT_TAB = (631, 16)
COMPANY_SETTLEMENT_SEARCH = ((120, 70), (1291, 160))
COMPANY_SETTLEMENT_EXCEL = ((175, 70), (676, 165))
COMPANY_SETTLEMENT_END = ((120, 70), (487, 165))
SETTLEMENT_MODE = (107, 143)
RIDER_SETTLEMENT_TAB = (401, 16)
RIDER_SETTLEMENT_SEARCH = (1066, 70)
RIDER_SETTLEMENT_EXCEL = (1317, 96)
RIDER_SETTLEMENT_END = (1021, 73)
# The rider settlement's first rider in its finder, and its report tab 입출금 내역.
RIDER_SETTLEMENT_FIRST = (100, 168)
RIDER_SETTLEMENT_LEDGER = (701, 145)
SHARED_SETTLEMENT_TAB = (692, 16)
SHARED_SETTLEMENT_SEARCH = (331, 70)
SHARED_SETTLEMENT_EXCEL = (790, 70)
SHARED_SETTLEMENT_END = (288, 73)
# The top company's administrator has 센터정산 after 회사정산.
CENTRE_SETTLEMENT_TAB = (703, 16)
CENTRE_SETTLEMENT_SEARCH = (539, 70)
CENTRE_SETTLEMENT_EXCEL = (998, 70)
CENTRE_WITH_REORDERS = (444, 62)
# The states as the settlements name them.
STATE_NAMES = {0: "예약", 1: "접수", 2: "배차", 3: "진행", 4: "종료", 5: "취소", 6: "대기", 7: "재접", 8: "부과", 9: "문의"}
# 접수 내역 조회 leaves the state cell of an order waiting, taken again or charged empty: its workbook cell is empty.
COMPANY_LIST_STATE_NAMES = {**STATE_NAMES, 6: "None", 7: "None", 8: "None"}

# The companies that the day registers, each with its administrator: a 본사 under 전주콜센타 and a 지부 under it,
# which makes the 본사's in-group one of two companies. A kind is so many moves down the kind list from
# 상황실.
COMPANY = {"name": "새벽대리", "representative": "김새벽", "main": "063-555-0900", "phone": "063-555-0901",
           "mobile": "010-5550-0900", "parent": 3, "kind": 4, "kind_moves": 2, "fare": 16000, "fee": 3200}
ADMIN = ("saebyeok", "Dawn2026")
BRANCH = {"name": "새벽지부", "representative": "최새벽", "main": "063-555-0910", "phone": "063-555-0911",
          "mobile": "010-5550-0910", "kind": 5, "kind_moves": 3}
BRANCH_ADMIN = ("saebyeok2", "Dusk2026")
RIDER = {"name": "박새벽", "number": 201, "mobile": "010-5550-0201"}
CUSTOMER = {"name": "이손님", "phone": "010-5550-0301"}


class OfficeDay(Workday):
    def run(self):
        self.start()
        self.sign_in()
        self.fill_screen()
        self.step("administrator signed in")
        self.company = self.register_company(COMPANY, ADMIN, parent=COMPANY["parent"])
        self.step("company registered")
        self.branch = self.register_company(BRANCH, BRANCH_ADMIN, parent=self.company)
        self.step("its branch registered")
        self.transfer_call_money(COMPANY["name"], self.company, 100000, "운영 자금", "첫 입금")
        self.step("call money transferred to the company")
        self.transfer_call_money(BRANCH["name"], self.branch, 50000, "지부 자금", "첫 입금")
        self.step("call money transferred to the branch")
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
        self.customise_quick_bar()
        self.step("extra tool bar customised")
        self.withdraw_from_branch(20000, "지부 회비")
        self.step("call money moved within the in-group")

        self.open_board()
        for caller in ("01071234570", "01071234571"):
            order = self.take_call(caller, start="전주역", destination="효자동")
            self.step("call saved")
            self.dispatch_from_menu(order)
            self.step("order dispatched")
            self.finish_from_menu(order)
            self.step("order finished")
        order = self.take_call("01071234572", start="전주역", destination="효자동")
        self.step("call saved")
        self.re_receive_from_menu(order)
        self.step("order taken again")
        self.repeat_caller("01071234570", destination="익산역", keys="dlrtksdur")
        self.step("a repeat caller's new destination saved")

        self.read_company_settlement()
        self.step("the day read in the company settlement")
        self.read_shared_settlement()
        self.step("the day read in the shared settlement")
        self.read_rider_settlement()
        self.step("the day read in the rider settlement")
        self.quit()
        self.step_outside("the company's administrator signed out")

        # The centre settlement is the top company's administrator's.
        self.start()
        self.sign_in()
        self.fill_screen()
        self.step("administrator signed in again")
        self.read_centre_settlement()
        self.step("the day read in the centre settlement")
        self.quit()
        self.step_outside("administrator signed out again")
        self.office_tool("audit")

    def office_tool(self, *arguments):
        """The office's database tool on the test's copy, as an administrator runs it at a desk. A copy made from a
        template lacks the database's own search path."""
        result = subprocess.run([str(ROOT / "scripts" / "db"), *arguments], capture_output=True, text=True,
                                timeout=120, check=False, env=dict(os.environ, PGDATABASE=self.db.name,
                                         PGOPTIONS="-c search_path=dbo,public"))
        expect_same(result.returncode, 0, f"scripts/db {' '.join(arguments)} failed: {result.stdout}{result.stderr}")
        return result.stdout

    def open_tab(self, position):
        self.desk.xdotool("windowfocus", "--sync", self.main)
        self.desk.click(self.main, *position)

    def register_company(self, company, admin, parent):
        """회사 등록 in the company view: a company of the given kind under `parent`, with its administrator's
        login."""
        # The parent list offers the companies of a lower level within reach, by level and name.
        parents = self.db.value(
            "SELECT string_agg(CoID::text, ',' ORDER BY OrgLevel, CoName COLLATE \"ko-x-icu\", CoID) FROM tbCompany c "
            f"WHERE OrgLevel < {company['kind']} AND (CoID = 1 OR EXISTS "
            "(SELECT FROM vwCompanyReach r WHERE r.ViewerID = 1 AND r.CoID = c.CoID))").split(",")
        self.open_tab(COMPANY_TAB)
        self.desk.click(self.main, *REGISTER_COMPANY)
        self.desk.window("^회사 정보$")
        # The kind (상황실, 콜센타, 본사, ...) and then the parent; on to the code's 중복검사.
        self.desk.key(*(["Down"] * company["kind_moves"]), "Tab")
        self.desk.key(*(["Down"] * parents.index(str(parent))), "Tab", "Tab", "space")
        self.desk.window("^회사코드 중복검사$")
        self.desk.key("Return")
        self.desk.gone("^회사코드 중복검사$")
        self.desk.window("^회사 정보$")
        # From the code's 변경 past the call group to the name, then row by row.
        self.desk.key("Tab", "Tab")
        for text, moves in ((company["name"], 1), (company["representative"], 1), (admin[0], 1), (admin[1], 1),
                            (company["main"], 1), (company["phone"], 2), (company["mobile"], 0)):
            self.desk.type(text)
            if moves:
                self.desk.key(*(["Tab"] * moves))
        # The fare and the rider's fee that its orders start with, and back to the mobile.
        if "fare" in company:
            record = self.desk.window("^회사 정보$")
            for place, amount in ((COMPANY_FARE, company["fare"]), (COMPANY_FEE, company["fee"])):
                self.desk.click(record, *place)
                self.desk.key("ctrl+a")
                self.desk.type(str(amount))
            self.desk.click(record, *COMPANY_MOBILE)
            self.desk.key("End")
        # Back past the first fields to the kind, and on round to 회사등록.
        self.desk.key(*(["shift+Tab"] * 14))
        self.desk.key("Return")
        self.desk.window("^알림$")
        self.desk.key("Return")
        self.desk.gone("^회사 정보$")
        stored = self.db.value(
            "SELECT concat_ws('|', c.CoID, c.OrgLevel, c.ParentID, c.CoInGroup, c.Representative, c.MainNumber, "
            "c.CoTel, c.CoHp, u.UserClass) FROM tbCompany c JOIN tbUser u ON u.CoID = c.CoID "
            f"WHERE c.CoName = '{company['name']}' AND u.UserID = '{admin[0]}'")
        if not stored:
            raise ShiftFailed(f"The company {company['name']} or its administrator was not registered")
        registered = int(stored.split("|")[0])
        # A 본사 heads an in-group of its own; a 지부 joins its parent's.
        in_group = registered if company["kind"] <= 4 else self.db.number(
            f"SELECT CoInGroup FROM tbCompany WHERE CoID = {parent}")
        expected = (f"{registered}|{company['kind']}|{parent}|{in_group}|{company['representative']}|"
                    f"{company['main']}|{company['phone']}|{company['mobile']}|0")
        expect_same(stored, expected, f"The company is stored as {stored!r}, not {expected!r}")
        defaults = self.db.value(
            f"SELECT concat_ws('|', DefaultFare, DefaultFee) FROM tbCompany WHERE CoID = {registered}")
        expect_same(defaults, f"{company.get('fare', 0)}|{company.get('fee', 0)}",
                    f"The company's fare and fee are stored as {defaults!r}")
        if not self.db.number(f"SELECT count(*) FROM tbInGroup WHERE InGroupID = {in_group}"):
            raise ShiftFailed(f"The in-group of {company['name']} has no row")
        return registered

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

    def transfer_call_money(self, name, company, amount, memo, reason):
        """관리자 > 정산관리 > 콜비 이체: the top company gives a new one call money to work with."""
        before = self.db.value(f"SELECT string_agg(CallMoney::text, '|' ORDER BY CoID) FROM tbCompany "
                               f"WHERE CoID IN (1, {company})").split("|")
        # 관리자 is the menu's sixth item, 정산관리 its third, and 콜비 이체 the sixth of that.
        self.application_menu("Down", "Down", "Down", "Down", "Down", "Down", "Right", "Down", "Down", "Right",
                              "Down", "Down", "Down", "Down", "Down", "Return")
        self.desk.window("^타사이체$")
        # The paying company from the list under ▼, which opens on the one chosen, 전체회사, above 한빛대리; then
        # back to the search word, past the paying company, the kinds (자사 stays) and 검색; one company found is
        # picked at once.
        self.desk.key("Tab", "space")
        wait_for("the list of companies", lambda: len(self.desk.all_windows()) > 2)
        self.desk.key("Down", "Return")
        self.desk.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
        self.desk.type(name)
        self.desk.key("Return")
        # The search runs as Enter is handled: the next key waits for the program to catch up.
        # Round the back to the amount, then the memo and the reason; Enter transfers.
        self.desk.key(*(["shift+Tab"] * 5))
        self.desk.type(str(amount))
        self.desk.key("Tab")
        self.desk.type(memo)
        self.desk.key("Tab")
        self.desk.type(reason)
        self.desk.key("Return")
        self.answer_box()
        self.desk.window("^타사이체$")
        self.desk.key("Escape")
        self.desk.gone("^타사이체$")
        after = self.db.value(f"SELECT string_agg(CallMoney::text, '|' ORDER BY CoID) FROM tbCompany "
                              f"WHERE CoID IN (1, {company})").split("|")
        expect_same([int(value) for value in after], [int(before[0]) - amount, int(before[1]) + amount],
                    f"Call money went from {before} to {after}, not {amount} from 한빛대리 to {name}")

    def register_rider(self):
        """기사 등록 in the rider view: the record opens empty; the rider joins the signed-in company."""
        self.open_tab(RIDER_TAB)
        self.desk.click(self.main, *REGISTER_RIDER)
        record = self.desk.window("^기사정보$")
        # The company's list sorts its entries by name, 선택 among them, and starts on 선택: 새벽대리 and
        # 새벽지부 are just above it.
        # From the company Tab goes to the name.
        shown = len(self.desk.all_windows())
        self.desk.click(record, *RIDER_COMPANY)
        wait_for("the list of companies", lambda: len(self.desk.all_windows()) > shown)
        self.desk.key("Up", "Up", "Return")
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
        expect_same(stored, expected, f"The rider is stored as {stored!r}, not {expected!r}")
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
        expect_same(booked, f"{self.rider}|{amount}|{memo}", f"The ledger took {booked!r} for the charge")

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
        expect_same(stored, expected, f"The customer is stored as {stored!r}, not {expected!r}")
        return customer

    def search_customers(self):
        """검색 lists the view's company's customers: here the one registered, on the first row."""
        # The list fills from one call, as the click is handled: the next click waits for the program to catch up.
        self.desk.click(self.main, *SEARCH_CUSTOMERS)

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
        expect_same(self.db.number(f"SELECT CCash FROM tbCustomer WHERE CustomerID = {self.customer}"), amount,
                    "The customer's pay did not change by the amount")
        booked = self.db.value(f"SELECT string_agg(concat_ws('|', CustomerID, Amount::bigint, Memo), ',') FROM tbCash "
                               f"WHERE NID > {last}")
        expect_same(booked, f"{self.customer}|{amount}|{memo}", f"The pay ledger took {booked!r}")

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
        expect_same(queued, f"{CUSTOMER['phone'].replace('-', '')}|{text}", f"The SMS queue took {queued!r}")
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
        expect_same(sent, f"{self.company}|3|{title}|{text}|1|{self.rider}", f"The notice is stored as {sent!r}")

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
        self.desk.screenshot("row menu")
        self.desk.click(self.main, cell_x + item[0], y + item[1])

    def dispatch_from_menu(self, order):
        """기사배차 from the rider cell's menu: the rider found by his number, picked, and 확인."""
        self.row_menu(order, RIDER_CELL_X, RIDER_MENU_DISPATCH)
        dialog = self.desk.window("^배 차$")
        self.desk.type(str(RIDER["number"]))
        # Enter searches as it is handled: the click waits for the program to catch up.
        self.desk.key("Return")
        self.desk.click(dialog, *DISPATCH_FIRST_RIDER)
        self.desk.click(dialog, *DISPATCH_OK)
        self.desk.gone("^배 차$")
        wait_for("the dispatch", lambda: self.db.value(
            f"SELECT RiderID FROM tbOrder WHERE OrderID = {order} AND State IN (2, 3)") == str(self.rider))
        self.wait_on_board(order)

    def finish_from_menu(self, order):
        """종료 상태 from the state cell's menu."""
        self.row_menu(order, STATE_CELL_X, STATE_MENU_FINISH)
        # A question may come first, under the application's title: once the program has handled the click, it shows
        # the question or has finished the order.
        self.desk.caught_up()
        if [window for window in self.desk.windows(self.main_title()) if window != self.main]:
            self.answer_box()
        wait_for("the finish", lambda: self.db.number(f"SELECT State FROM tbOrder WHERE OrderID = {order}") == 4)
        fee = self.db.number(f"SELECT Fee FROM tbOrder WHERE OrderID = {order}")
        charged = self.db.number(
            f"SELECT coalesce(sum(Price), 0) FROM tbTongjang WHERE RiderID = {self.rider} AND OrderID = {order}")
        expect_same(charged, -fee, f"The rider's ledger holds {charged} for the order, not the fee {-fee}")
        self.wait_on_board(order)


    def customise_quick_bar(self):
        """사용자 정의 from the ribbon's menu: 콜비 출금 요청 - 인그룹, which no bar shows, put on the desk's extra tool
        bar. The sheet's categories are 모든 명령, 메인메뉴, then the hidden menus 관리화면, 통계 및 정산, 공지 및 SMS,
        보조창 and 관리자, whose commands are 센터 소속사 환경 설정, 콜비 출금 요청 - 인그룹, ..."""
        self.desk.xdotool("windowfocus", "--sync", self.main)
        shown = len(self.desk.all_windows())
        self.desk.click(self.main, *RIBBON_SPACE, button="3")
        wait_for("the ribbon's menu", lambda: len(self.desk.all_windows()) > shown)
        self.desk.key("Down", "Return")
        self.desk.window("^사용자 정의$")
        # 관리자, its second command, 추가 >, and back to the list, where Enter is the sheet's 확인.
        self.desk.key(*(["Down"] * 6), "Tab", "Down", "Tab", "space", "shift+Tab", "Return")
        self.desk.gone("^사용자 정의$")
        profile = self.folder / "home" / "config" / "korvel.ini"
        wait_for("the tool bar kept in the desk's profile",
                 lambda: "QuickAccess=32904\n" in profile.read_text(encoding="utf-8"))

    def password_box(self):
        """The sign-in password again, which exports and moves of money ask for."""
        self.desk.window("^비밀번호 확인$")
        self.desk.type(ADMIN[1] if self.user == ADMIN[0] else self.password)
        self.desk.key("Return")
        self.desk.gone("^비밀번호 확인$")

    def withdraw_from_branch(self, amount, memo):
        """콜비 출금 요청 - 인그룹 from the extra tool bar: the in-group's head takes call money from its ticked
        member, after the amount, a memo and the password."""
        money = self.db.value(f"SELECT string_agg(CallMoney::text, '|' ORDER BY CoID) FROM tbCompany "
                              f"WHERE CoID IN ({self.company}, {self.branch})").split("|")
        last = self.db.number("SELECT coalesce(max(NID), 0) FROM tbCallMoney")
        self.desk.xdotool("windowfocus", "--sync", self.main)
        self.desk.click(self.main, *QUICK_BUTTON)
        dialog = self.desk.window("^\\* 인그룹 소속사 콜비 출금$")
        # The in-group's one member heads the list.
        self.desk.click(dialog, *FIRST_MEMBER_TICK)
        self.desk.key("Return")
        self.desk.window("^출금 정보 설정$")
        self.desk.type(str(amount))
        self.desk.key("Tab")
        self.desk.type(memo)
        self.desk.key("Return")
        self.desk.gone("^출금 정보 설정$")
        self.password_box()
        self.desk.window("^확인$")
        self.desk.key("Return")
        self.desk.gone("^\\* 인그룹 소속사 콜비 출금$")
        after = self.db.value(f"SELECT string_agg(CallMoney::text, '|' ORDER BY CoID) FROM tbCompany "
                              f"WHERE CoID IN ({self.company}, {self.branch})").split("|")
        expect_same([int(value) for value in after], [int(money[0]) + amount, int(money[1]) - amount],
                    f"Call money of the in-group went from {money} to {after}, not {amount} from the branch")
        booked = self.db.value("SELECT string_agg(concat_ws('|', CoID, Kind, Amount, OtherCoID, Memo), ',' "
                               f"ORDER BY CoID) FROM tbCallMoney WHERE NID > {last}")
        expected = (f"{self.company}|13|{amount}|{self.branch}|{memo},"
                    f"{self.branch}|13|{-amount}|{self.company}|{memo}")
        expect_same(booked, expected, f"The call-money ledger took {booked!r}, not {expected!r}")

    def re_receive_from_menu(self, order):
        """신규 접수 from the state cell's menu: the order becomes 재접 at once, and a copy of it is taken as 접수."""
        self.row_menu(order, STATE_CELL_X, STATE_MENU_RE_RECEIVE)
        copy = wait_for("the order's copy", lambda: self.db.number(
            f"SELECT OrderID FROM tbOrder WHERE SourceOrderID = {order}"))
        self.expect(order, "State, coalesce(RiderID, 0)", "7|0")
        self.expect(copy, "State, coalesce(RiderID, 0), Phone, StartPlace, Destination, UserID, CoID",
                    f"1|0|{self.db.value(f'SELECT Phone FROM tbOrder WHERE OrderID = {order}')}|전주역|효자동|"
                    f"{ADMIN[0]}|{self.company}")
        self.copy = copy
        self.re_received = order
        self.wait_on_board(copy)

    def repeat_caller(self, caller, destination, keys):
        """The first caller calls again: his reception opens with the destination of his first order, which became
        his usual place. The start, Enter on to the destination, and the new one typed in Hangul must replace it."""
        usual = self.db.value(f"SELECT string_agg(CAdd1, ',') FROM tbCustomer WHERE CHpDigits = '{caller}'")
        expect_same(usual, "효자동", f"The caller's usual place is {usual!r}, not his first destination")
        self.take_call(caller, start="전주역", destination=destination, keys=("wjswndur", keys))

    def export_shown(self, view_excel):
        """엑셀 출력 of the list on display, after the password: its rows as the workbook holds them, the captions
        first."""
        opened = len(self.opened())

        def asked():
            if self.desk.windows("^비밀번호 확인$"):
                return True
            # 엑셀 출력 stays disabled until the list is filled.
            self.desk.xdotool("windowfocus", "--sync", self.main)
            self.press(view_excel)
            return False
        wait_for("엑셀 출력 to ask for the password", asked, interval=1)
        self.password_box()
        path = wait_for("the workbook to be opened", lambda: self.opened()[opened:])[0]
        sheet = openpyxl.load_workbook(Path(path.removeprefix("file://")), read_only=True).active
        return [list(row) for row in sheet.iter_rows(values_only=True)]

    def press(self, control):
        """Clicks a ribbon control: at its place, or in the panel of its folded group."""
        if isinstance(control[0], tuple):
            group, control = control
            shown = len(self.desk.all_windows())
            self.desk.click(self.main, *group)
            wait_for("the group's panel", lambda: len(self.desk.all_windows()) > shown)
            self.desk.click(self.main, *control)
            # The panel closes, and the control's own dialog may take its place; a disabled control leaves it open.
            closed = lambda: len(self.desk.all_windows()) == shown or self.desk.windows("^비밀번호 확인$")
            try:
                wait_for("the panel to close", closed, timeout=2)
            except ShiftFailed:
                self.desk.key("Escape")
                wait_for("the panel to close", closed)
        else:
            self.desk.click(self.main, *control)

    def end_period_today(self, field):
        """Moves the period's 종료일 from the running business day on to the calendar's today, which the night's
        movements of call money bear: a day on in the calendar under the field's button `field`."""
        if self.db.value("SELECT fn_BusinessDayStart()::date = localtimestamp::date") == "t":
            return
        panel = None
        if isinstance(field[0], tuple):
            group, field = field
            panel = len(self.desk.all_windows())
            self.desk.click(self.main, *group)
            wait_for("the group's panel", lambda: len(self.desk.all_windows()) > panel)
        before = len(self.desk.all_windows())
        self.desk.click(self.main, *field)
        wait_for("the calendar", lambda: len(self.desk.all_windows()) > before)
        self.desk.key("Right", "Return")
        wait_for("the calendar to close", lambda: len(self.desk.all_windows()) == before)
        if panel is not None:
            self.desk.key("Escape")
            wait_for("the panel to close", lambda: len(self.desk.all_windows()) == panel)

    def settlement_list(self, mode, search, excel, timeout=30):
        """Chooses the 조회 항목 `mode` moves down its list (unless None), searches and exports what is shown. The
        search rests the server a few seconds after the last: until then 조회 stays disabled, and is pressed again."""
        self.desk.xdotool("windowfocus", "--sync", self.main)
        if mode is not None:
            shown = len(self.desk.all_windows())
            self.desk.click(self.main, *SETTLEMENT_MODE)
            wait_for("the list of 조회 항목", lambda: len(self.desk.all_windows()) > shown)
            self.desk.key("Home", *(["Down"] * mode), "Return")
            wait_for("the list to close", lambda: len(self.desk.all_windows()) == shown)
        searches = self.db.number("SELECT count(*) FROM tbLogSearch")

        def searched():
            if self.db.number("SELECT count(*) FROM tbLogSearch") > searches:
                return True
            self.press(search)
            return False
        wait_for("the settlement's search", searched, timeout=timeout, interval=1)
        return self.export_shown(excel)

    def read_company_settlement(self):
        """회사정산: each of its four lists exported, and every figure of the day compared with the ledgers."""
        self.open_tab(COMPANY_SETTLEMENT_TAB)
        self.end_period_today(COMPANY_SETTLEMENT_END)
        tabs = (COMPANY_SETTLEMENT_SEARCH, COMPANY_SETTLEMENT_EXCEL)
        company = self.company

        # 접수 내역 조회: the company's orders of the day, newest first, below their total.
        rows = self.settlement_list(0, *tabs)
        captions, total, orders = rows[0], rows[1], rows[2:]
        column = {caption: place for place, caption in enumerate(captions)}
        stored = [f"{order}|{COMPANY_LIST_STATE_NAMES[int(state)]}|{fare}|{fee}" for order, state, fare, fee in (
            line.split("|") for line in self.db.value(
                "SELECT string_agg(concat_ws('|', OrderID, State, Fare, Fee), ',' ORDER BY OrderID DESC) "
                f"FROM tbOrder WHERE CoID = {company}").split(","))]
        shown = [f"{row[column['번호']]}|{state_name(row[column['상태']])}|{row[column['금액']]}|{row[column['입금']]}"
                 for row in orders]
        expect_same(shown, stored, f"접수 내역 조회 shows {shown}, the orders are {stored}")
        sums = self.db.value(f"SELECT concat_ws('|', count(*) || '건', sum(Fare), sum(Fee)) FROM tbOrder "
                             f"WHERE CoID = {company}")
        expect_same(f"{total[column['공유']]}|{total[column['금액']]}|{total[column['입금']]}", sums,
                    f"접수 내역 조회's total is {total}, not {sums}")

        # 입금내역조회: every call-money movement of the company, with the balance each left, below their sum.
        rows = self.settlement_list(1, *tabs)
        total, moves = rows[1], rows[2:]
        stored = self.db.value("SELECT string_agg(concat_ws('|', Amount, Balance), ',' ORDER BY NID) "
                               f"FROM tbCallMoney WHERE CoID = {company}").split(",")
        shown = sorted(f"{row[2]}|{row[3]}" for row in moves)
        expect_same(shown, sorted(stored), f"입금내역조회 shows {shown}, the ledger holds {stored}")
        sums = self.db.value(f"SELECT concat_ws('|', count(*) || '건', sum(Amount)) FROM tbCallMoney "
                             f"WHERE CoID = {company}")
        expect_same(f"{total[1]}|{total[2]}", sums, f"입금내역조회's total is {total}, not {sums}")

        # 일자별 콜비 내역: a row for each day on which each company of the in-group moved call money or completed
        # orders, each kind of movement in its column: from nothing before the day to the call money it has now.
        rows = self.settlement_list(2, *tabs)
        columns = {"가상계좌": "Kind = 1", "입출금": "Kind = 0", "사용료": "Kind = 7", "수수료": "Kind = 2",
                   "센타비": "Kind = 3", "SMS": "Kind = 8", "재접비": "Kind IN (5, 6)", "카바비": "Kind = 4",
                   "기타": "Kind NOT IN (0, 1, 2, 3, 4, 5, 6, 7, 8)"}
        place = {caption: index for index, caption in enumerate(rows[0])}
        for name, member in ((COMPANY["name"], company), (BRANCH["name"], self.branch)):
            days = [row for row in rows[2:] if row[0] == name]
            if not days:
                raise ShiftFailed(f"일자별 콜비 내역 shows no day of {name}")
            shown = "|".join([str(days[0][place["전일잔액"]])] +
                             [str(sum(number(day[place[caption]]) for day in days)) for caption in (*columns, "완료콜")] +
                             [str(days[-1][place["합계"]])])
            sums = ", ".join(f"coalesce(sum(Amount) FILTER (WHERE {kind}), 0)" for kind in columns.values())
            stored = self.db.value(
                f"SELECT concat_ws('|', 0, {sums}, (SELECT count(*) FROM tbOrder WHERE CoID = {member} AND State = 4), "
                f"(SELECT CallMoney FROM tbCompany WHERE CoID = {member})) FROM tbCallMoney WHERE CoID = {member}")
            expect_same(shown, stored, f"일자별 콜비 내역 shows {name}'s days as {shown}, the ledger as {stored}")

        # 기사건수 조회: the company's rider, his orders and what he paid in and was charged.
        rows = self.settlement_list(3, *tabs)
        place = {caption: index for index, caption in enumerate(rows[0])}
        riders = [row for row in rows[2:] if row[place["사번"]] == RIDER["number"]]
        if len(riders) != 1 or len(rows) != 3:
            raise ShiftFailed(f"기사건수 조회 shows {rows[2:]}, not the company's one rider")
        shown = "|".join(str(riders[0][place[caption]]) for caption in (
            "완료건", "취소건", "총건수", "합계건수", "콜수수료", "전일충전금", "입금한충전금", "현잔액"))
        stored = self.db.value(
            "SELECT concat_ws('|', o.done, o.cancelled, o.done + o.cancelled, o.done + o.cancelled, "
            "(SELECT coalesce(-sum(Price), 0) FROM tbTongjang WHERE RiderID = r.RiderID AND Type = 2), 0, "
            "(SELECT coalesce(sum(Price), 0) FROM tbTongjang WHERE RiderID = r.RiderID AND Type IN (0, 1, 9)), r.MISU) "
            "FROM tbRider r, LATERAL (SELECT count(*) FILTER (WHERE State = 4) AS done, "
            "count(*) FILTER (WHERE State = 5) AS cancelled FROM tbOrder WHERE RiderID = r.RiderID) o "
            f"WHERE r.RiderID = {self.rider}")
        expect_same(shown, stored, f"기사건수 조회 shows the rider as {shown}, his orders and ledger as {stored}")


    def read_shared_settlement(self):
        """통계 (the shared settlement): 회사별 정산 조회, each company of the in-group's counts, amounts and call
        money; and 내부공유 정산, the company's days."""
        self.open_tab(SHARED_SETTLEMENT_TAB)
        rows = self.settlement_list(0, SHARED_SETTLEMENT_SEARCH, SHARED_SETTLEMENT_EXCEL)
        place = {caption: index for index, caption in enumerate(rows[0])}
        captions = ("전체건수", "완료건", "취소건", "재접건", "발주금액", "수수료", "기사건", "콜비잔액")
        for name, member in ((COMPANY["name"], self.company), (BRANCH["name"], self.branch)):
            found = [row for row in rows[2:] if row[place["회사명"]] == name]
            expect_same(len(found), 1, f"회사별 정산 조회 shows {len(found)} rows of {name}")
            shown = "|".join(str(found[0][place[caption]]) for caption in captions)
            stored = self.db.value(
                "SELECT concat_ws('|', count(*), count(*) FILTER (WHERE State = 4), count(*) FILTER (WHERE State = 5), "
                "count(*) FILTER (WHERE State = 7), coalesce(sum(Fare) FILTER (WHERE State = 4), 0), "
                "coalesce(sum(Fee) FILTER (WHERE State = 4), 0), "
                "(SELECT count(*) FROM tbOrder o JOIN tbRider r ON r.RiderID = o.RiderID "
                f"WHERE r.RCoID = {member} AND o.State = 4), "
                f"(SELECT CallMoney FROM tbCompany WHERE CoID = {member})) FROM tbOrder WHERE CoID = {member}")
            expect_same(shown, stored, f"회사별 정산 조회 shows {name} as {shown}, its orders and ledger as {stored}")

        # 내부공유 정산: a row for each day of the period, its ledger's by calendar day and its orders' by business
        # day; from nothing before the first to the call money the company has now.
        self.end_period_today(SHARED_SETTLEMENT_END)
        rows = self.settlement_list(1, SHARED_SETTLEMENT_SEARCH, SHARED_SETTLEMENT_EXCEL)
        place = {caption: index for index, caption in enumerate(rows[0])}
        days = [row for row in rows[1:] if row[place["일자"]] and "합" not in str(row[place["일자"]])]
        if not days:
            raise ShiftFailed(f"내부공유 정산 shows no day: {rows}")
        summed = ("완료건수", "수수료", "자체처리건수", "자체처리수수료", "소속기사건수", "소속기사수수료", "콜비입출금",
                  "센터재접금액", "기사재접금액", "기타")
        shown = "|".join([str(days[0][place["전일잔액"]])] +
                         [str(sum(number(day[place[caption]]) for day in days)) for caption in summed] +
                         [str(days[-1][place["잔액"]])])
        company = self.company
        stored = self.db.value(
            "SELECT concat_ws('|', 0, o.done, m.fees, o.own, o.own_fees, o.others, o.others_fees, m.deposits, "
            "m.centre, m.riders, m.other, c.CallMoney) FROM tbCompany c, "
            f"LATERAL (SELECT count(*) FILTER (WHERE CoID = {company}) AS done, "
            f"count(*) FILTER (WHERE CoID = {company} AND RCoID = {company}) AS own, "
            f"coalesce(sum(Fee) FILTER (WHERE CoID = {company} AND RCoID = {company}), 0) AS own_fees, "
            f"count(*) FILTER (WHERE CoID <> {company} AND RCoID = {company}) AS others, "
            f"coalesce(sum(Fee) FILTER (WHERE CoID <> {company} AND RCoID = {company}), 0) AS others_fees "
            "FROM tbOrder LEFT JOIN tbRider USING (RiderID) WHERE State = 4) o, "
            "LATERAL (SELECT coalesce(sum(Amount) FILTER (WHERE Kind = 2), 0) AS fees, "
            "coalesce(sum(Amount) FILTER (WHERE Kind IN (0, 1)), 0) AS deposits, "
            "coalesce(sum(Amount) FILTER (WHERE Kind = 6), 0) AS centre, "
            "coalesce(sum(Amount) FILTER (WHERE Kind = 5), 0) AS riders, "
            "coalesce(sum(Amount) FILTER (WHERE Kind NOT IN (0, 1, 2, 5, 6)), 0) AS other "
            f"FROM tbCallMoney WHERE CoID = {company}) m WHERE c.CoID = {company}")
        expect_same(shown, stored, f"내부공유 정산 shows the days as {shown}, the orders and ledger as {stored}")

    def read_rider_settlement(self):
        """기사정산's 입출금 내역 of the company's rider: every row of his ledger, with the balance it found."""
        self.open_tab(RIDER_SETTLEMENT_TAB)
        self.desk.click(self.main, *RIDER_SETTLEMENT_FIRST)
        self.desk.click(self.main, *RIDER_SETTLEMENT_LEDGER)
        self.end_period_today(RIDER_SETTLEMENT_END)
        rows = self.settlement_list(None, RIDER_SETTLEMENT_SEARCH, RIDER_SETTLEMENT_EXCEL)
        place = {caption: index for index, caption in enumerate(rows[0])}
        shown = sorted(f"{row[place['입금액']]}|{row[place['이전잔액']]}" for row in rows[2:])
        stored = sorted(self.db.value("SELECT string_agg(concat_ws('|', Price, Balance - Price), ',') FROM tbTongjang "
                                      f"WHERE RiderID = {self.rider}").split(","))
        expect_same(shown, stored, f"입출금 내역 shows {shown}, the rider's ledger holds {stored}")
        total = self.db.number(f"SELECT sum(Price) FROM tbTongjang WHERE RiderID = {self.rider}")
        expect_same(rows[1][place["입금액"]], total, f"입출금 내역's total is {rows[1]}, not {total}")

    def read_centre_settlement(self):
        """센터정산 over every company of the centre, 재접포함 ticked: the day's orders of the new company as they are,
        the one taken again among them; and a total of what the list shows."""
        self.open_tab(CENTRE_SETTLEMENT_TAB)
        self.desk.click(self.main, *CENTRE_WITH_REORDERS)
        rows = self.settlement_list(None, CENTRE_SETTLEMENT_SEARCH, CENTRE_SETTLEMENT_EXCEL, timeout=40)
        place = {caption: index for index, caption in enumerate(rows[0])}
        total, orders = rows[1], rows[2:]
        ours = sorted(f"{row[place['번호']]}|{state_name(row[place['상태']])}|{row[place['금액']]}|{row[place['입금']]}"
                      for row in orders if row[place["접수회사"]] == COMPANY["name"])
        stored = sorted(f"{order}|{STATE_NAMES[int(state)]}|{fare}|{fee}" for order, state, fare, fee in (
            line.split("|") for line in self.db.value(
                "SELECT string_agg(concat_ws('|', OrderID, State, Fare, Fee), ',') FROM tbOrder "
                f"WHERE CoID = {self.company}").split(",")))
        expect_same(ours, stored, f"센터정산 shows the company's orders as {ours}, they are {stored}")
        counted = f"{len(orders)}건|{sum(number(row[place['금액']]) for row in orders)}"
        expect_same(f"{total[place['상태']]}|{number(total[place['금액']])}", counted,
                    f"센터정산's total is {total}, its rows add up to {counted}")


def state_name(shown):
    """The state's name in a settlement's cell such as "4:종료(22:40)" or "5:종료"."""
    return str(shown).split(":", 1)[-1].split("(")[0].strip()


def number(cell):
    return cell if isinstance(cell, int) else int(str(cell).replace(",", "") or 0)


if __name__ == "__main__":
    run_day(OfficeDay, __doc__, "The office's day failed", "The office's day is worked and every balance equals "
            "its ledger.")
