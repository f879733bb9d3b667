/*
 * Builds the customer screen's ribbon tab as plain data: groups of labels, fields, combos and
 * buttons tied to command ids. Nothing here reacts to input; CustomerSearches registers the
 * handlers of the searches and presets and reads the filter fields back by the same ids. The
 * period and trend groups are assembled first because their preset buttons come from loops, and
 * the other groups are written out in the returned list.
 */
#include "customers/view/CustomerRibbon.h"

#include "controls/workspace/CommonCommands.h"
#include "customers/view/CustomerTab.h"

namespace {

using Control = RibbonControl;

// A large button of set width, 50 unless the caller asks otherwise, as the two Query buttons do
// with 55.
Control Big(CommandId id, const QString& caption, const QString& icon, int width = 50)
{
    Control control = Control::Large(id, caption, icon);
    control.width = width;
    return control;
}

} // namespace

std::vector<RibbonGroup> CustomerRibbonGroups()
{
    using namespace CustomerTab;
    RibbonGroup period{PeriodGroup, "조회", {}, false, true};
    period.controls.push_back(Control::Text("시작일").Separated());
    period.controls.push_back(Control::Date(PeriodStart, "시작일"));
    period.controls.push_back(Control::Text());
    period.controls.push_back(Control::Text("종료일").Separated());
    period.controls.push_back(Control::Date(PeriodEnd, "종료일"));
    period.controls.push_back(Control::Text());
    // The position in this list ties together the caption, the id Periods[i] and the preset that
    // CustomerSearches applies for it. "2 ~ 1달" at index 3 runs the preset {0, 2, 1}, from two
    // months back to one month back, so a new order has to be made in all three places.
    const QStringList periods{"하   루", "일주일",  "한   달", "2 ~ 1달", "3 ~ 1달",
                              "6 ~ 1달", "3 ~ 2달", "4 ~ 2달", "7 ~ 2달"};
    // Three icons serve nine buttons: value() returns its fallback past the end, so indexes 3 to 8
    // get "view-calendar".
    const QStringList periodIcons{"view-calendar-day", "view-calendar-week", "view-calendar-month"};
    for (qsizetype i = 0; i < periods.size(); ++i) {
        Control button = Control::Small(Periods[i], periods[i], periodIcons.value(i, "view-calendar"));
        // Index 3 is where the presets stop ending today and begin ending one or two months back.
        button.separated = i == 0 || i == 3;
        period.controls.push_back(button);
    }
    period.controls.push_back(Control::Text());
    period.controls.push_back(Big(Query, "조회", "edit-find", 55).Separated());

    RibbonGroup trend{TrendGroup,
                      "조회",
                      {Control::Text("검색기준일").Separated(), Control::Date(ReferenceDate, "검색기준일"),
                       Control::Text(), Control::Radio(ShowAll, "모두보기").Separated(),
                       Control::Radio(ShowRising, "증가보기"), Control::Radio(ShowFalling, "감소보기")},
                      false,
                      true};
    const QStringList trendPeriods{"일주일", "이주일", "한   달", "두   달", "석   달 ", "여섯달"};
    for (qsizetype i = 0; i < trendPeriods.size(); ++i) {
        Control button =
            Control::Small(TrendPeriods[i], trendPeriods[i], i < 2 ? "view-calendar-week" : "view-calendar-month");
        button.separated = i == 0;
        trend.controls.push_back(button);
    }
    // The same Query id as in the period group: both buttons reach one handler, which searches by
    // the current mode.
    trend.controls.push_back(Big(Query, "조회", "edit-find", 55).Separated());

    // The order of the combos' entries matters: the searches read SearchKind, SmsConsent, Grade
    // and CustomerChoice by index, so "VIP" arrives as 2, and an entry put in the middle would
    // shift the meaning of those after it.
    return {
        {RegisterGroup,
         "등록",
         {Big(Register, "고객 등록", "contact-new"), Big(Delete, "고객 삭제", "edit-delete").Separated()},
         true},
        {SearchGroup,
         "고객 검색",
         {Control::Combo(Company, "회사", 120), Control::Combo(CustomerGroup, "그룹", 120),
          Control::Combo(SearchKind, "타입", 120, {"고객HP", "고객명", "업소HP", "이용횟수", "적립금"}).Separated(),
          Control::Edit(SearchWord, "검색", 120),
          Control::Combo(SmsConsent, "문자", 120, {"전체", "문자허용", "문자거부"}).Separated(),
          Control::Combo(Grade, "등급", 120, {"전체", "일반", "VIP"}).Separated(),
          Control::Combo(CustomerChoice, "구분", 120, {"전체", "개인", "업소"}),
          Big(Search, "검색", "edit-find").Separated(), Big(ConditionSearch, "조건 검색", "view-filter"),
          Big(Duplicates, "중복고객 검색", "merge"), Big(SmsResults, "문자결과 검색", "mail-mark-read")},
         false,
         true},
        period,
        trend,
        {ButtonGroup,
         "고객관리 버튼",
         {Big(Message, "문자 메세지", "mail-message-new"), Big(ShopMessage, "업소 문자", "mail-reply-all"),
          Big(ChangeGroup, "그룹 변경", "user-group-properties"), Big(Rename, "고객명 변경", "edit-rename"),
          Big(ChangePay, "페이 변경", "view-credit-card-account"), Big(PrintEnvelope, "봉투 인쇄", "document-print"),
          Big(WithdrawalLimit, "출금제한 금액설정", "taxes-finances"),
          Big(PrintAccount, "계좌 출력", "document-print-frame"), Big(AppNotice, "고객앱 공지", "smartphone")}},
        {348,
         "기타",
         {Big(EditCustomer, "고객정보 수정", "document-edit"), Big(ExportExcel, "엑셀 출력", "x-office-spreadsheet"),
          Big(ViewCommand::SaveLayout, "설정 저장", "document-save").Described("설정한 항목을 저장합니다."),
          Big(ViewCommand::ResetLayout, "설정 초기화", "edit-undo").Described("설정된 항목을 초기화합니다.")}},
    };
}
