/*
 * Defines the application button's menu and derives from it, and from two further menu sets, the
 * flat list of commands offered for the extra tool bar. ApplicationMenu wraps the nested main
 * items as they are. CustomisableCommands walks the same items through Collect, adds the hidden
 * menus and, for the head company, the administrator menu, and then filters by the user's rights.
 * A command added to one of these tables therefore reaches the customise list without further
 * work.
 */
#include "shell/ribbon/AppMenu.h"

#include "core/CompanySettings.h"
#include "core/SignedInUser.h"
#include "shell/CommandIds.h"
#include "shell/ribbon/CommandIcons.h"
#include "shell/ribbon/ViewRights.h"

#include <QRegularExpression>

namespace {

// The icon is looked up by the command's number, so a command carries the same picture in each
// menu that lists it.
MenuItem Item(CommandId id, const QString& text)
{
    return {id, text, CommandIcon(id)};
}

// Builds a new tree on each call. Braces with a text and a list make a submenu, and they nest: the
// administrator entry holds five submenus of its own. A number may occur twice, as 57606 does
// under the basic settings and under printing; the menu shows both places, while Collect keeps the
// first.
std::vector<MenuItem> MainMenuItems()
{
    return {
        Item(32836, "폰트 설정"),
        MenuItem::Separator(),
        Item(130, "통신 설정(&P)"),
        Item(154, "서버 재접속(&A)"),
        Item(32883, "배차음 듣기(&S)"),
        MenuItem::Separator(),
        {"보조창",
         {Item(246, "상세정보"), Item(247, "기사정보"), Item(248, "요금표"), Item(249, "전화번호부"),
          Item(250, "수신목록"), Item(61453, "게시판"), Item(61454, "협력사"), MenuItem::Separator(),
          Item(32834, "전체콜 보기"), Item(32859, "기사위치")}},
        MenuItem::Separator(),
        {"관리자",
         {{"기본설정(&S)",
           {Item(129, "회사 정보 설정(&C)"), Item(141, "요금 설정(&R)"), Item(32943, "센터 설정"),
            Item(32944, "내부 설정"), Item(32945, "CTI 설정"), Item(198, "취소 사유 설정(&S)"),
            Item(219, "상태별 색상설정"), Item(57606, "프린터 설정(&R)..."), MenuItem::Separator(),
            Item(59393, "상태 표시줄 표시")}},
          {"작업내역 관리",
           {Item(32820, "엑셀 출력 로그 조회"), Item(32821, "기사 관리 로그 조회"),
            Item(32822, "프로그램 실행 로그 조회"), Item(32907, "수신 거부 로그 조회")}},
          {"정산관리",
           {Item(32879, "콜비 출금 요청"), Item(32840, "콜비 입금 내역 조회"), Item(32845, "일자별 콜비내역 조회"),
            Item(32942, "접수자별 통계"), Item(32900, "재접비 로그 조회"), MenuItem::Separator(),
            Item(32905, "콜비 이체"), Item(32838, "콜비 SMS 전환"), Item(32841, "SMS 입금/반환 내역 조회"),
            Item(AppCommand::CustomerSms, "고객문자발송"), MenuItem::Separator(),
            Item(32843, "직원별 접수 건수 조회")}},
          {"업무관리",
           {Item(32824, "불량 기사 관리"), Item(32817, "콜지사 관리(&M)"), Item(32823, "컴퓨터 인증 관리"),
            Item(32898, "센터 조직도"), Item(ViewId::RiderNoticeBoard, "기사 게시판"),
            Item(ViewId::HomeMenu2, "순환차량 관리"), Item(ViewId::HomeMenu3, "요금표 관리")}},
          {"수신거부관리", {Item(FrameCommand::DeleteRefusals, "수신거부 삭제")}}}},
        {"출력(&P)",
         {Item(ViewCommand::Print, "인쇄...\tCtrl+P(&P)"), Item(ViewCommand::PrintPreview, "인쇄 미리 보기(&V)"),
          Item(57606, "프린터 설정(&R)..."), Item(187, "엑셀 실행"), Item(189, "엑셀파일 저장")}},
        Item(FrameCommand::CidTest, "CID 테스트"),
        Item(FrameCommand::Exit, "끝내기(&X)"),
    };
}

/// The menus that no bar shows: their commands are reached through the extra tool bar alone.
const std::vector<MenuItem>& HiddenMenus()
{
    // Built on the first call and then shared. It must not depend on the user, because later calls
    // return the same object; what differs between users is decided in CustomisableCommands.
    static const std::vector<MenuItem> menus{
        {"관리화면(&A)",
         {Item(FrameCommand::HomePage, "홈 화면"), Item(FrameCommand::OrderBoard, "접수 화면(&O)"),
          Item(FrameCommand::Riders, "기사 관리(&R)"), Item(FrameCommand::Customers, "고객 관리(&C)"),
          Item(FrameCommand::Staff, "접수자 관리"), Item(FrameCommand::CompanyManagement, "회사 관리"),
          Item(FrameCommand::Deposits, "입금 관리(&I)"), Item(FrameCommand::TerminalNotices, "PDA 공지사항")}},
        {"통계 및 정산(&R)",
         {Item(FrameCommand::CompanySettlement, "회사 정산(&T)"), Item(FrameCommand::RiderSettlement, "기사 정산(&R)"),
          Item(FrameCommand::SharedSettlement, "공유 정산(&C)"), Item(FrameCommand::CentreSettlement, "센터 정산"),
          Item(32942, "접수자별 통계")}},
        {"공지 및 SMS(&M)",
         {Item(157, "SMS 전송"), Item(276, "대량문자전송"), Item(AppCommand::CustomerSms, "고객문자발송"),
          Item(FrameCommand::SmsResults, "SMS 결과 조회")}},
        {"보조창(&V)", {Item(32809, "보조창 초기화")}},
        {"관리자(&A)",
         {Item(32902, "센터 소속사 환경 설정"), Item(32904, "콜비 출금 요청 - 인그룹"),
          Item(283, "PDA 프로그램 다운로드")}},
        {"도움말(&H)",
         {Item(AppCommand::About, "정보"), Item(32815, "홈페이지 이동"), Item(32818, "KTF사용가능기종...")}},
    };
    return menus;
}

/// The top company's own administrator commands.
const MenuItem& AdministratorMenu()
{
    static const MenuItem menu{
        "관리자 메뉴",
        {Item(AppCommand::Dividends, "수익 배당금 설정"), Item(AppCommand::ShopItems, "상점아이템 등록"),
         Item(AppCommand::CentreAreaTool, "콜센타 지역 설정"), Item(AppCommand::CustomerAppPopups, "고객앱 팝업공지"),
         Item(AppCommand::CustomerAppBanners, "고객앱 배너관리"), Item(AppCommand::RiderAppBanners, "기사앱 배너관리"),
         Item(AppCommand::CustomerAppFaq, "고객앱 FAQ관리"), Item(AppCommand::CustomerAppNotice, "고객앱 공지")}};
    return menu;
}

/// "인쇄...\tCtrl+P(&P)" reads "인쇄..." on a button.
QString ButtonText(QString text)
{
    // The order matters: the "(&X)" pattern has to run before the bare "&" is removed, or "(&M)"
    // would turn into "(M)" and stay in the text. Thus "콜지사 관리(&M)" becomes "콜지사 관리", and "프린터
    // 설정(&R)..." becomes "프린터 설정...".
    static const QRegularExpression shortcut("\t.*$"), mnemonic("\\(&.\\)");
    return text.remove(shortcut).remove(mnemonic).remove('&').trimmed();
}

// Flattens a menu tree depth first into `choices`. Commands in nested submenus keep the category
// passed in, so the submenu's own title is not used, and separators are skipped. A number already
// in the list is passed over, also when it came from an earlier call with another category.
void Collect(const QString& category, const std::vector<MenuItem>& items, std::vector<CommandChoice>& choices)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Submenu)
            Collect(category, item.items, choices);
        else if (item.kind == MenuItem::Kind::Command &&
                 std::ranges::find(choices, item.id, &CommandChoice::id) == choices.end())
            choices.push_back({category, item.id, ButtonText(item.text), item.icon});
    }
}

} // namespace

Menu ApplicationMenu()
{
    return Menu(MainMenuItems());
}

std::vector<CommandChoice> CustomisableCommands(const SignedInUser& user, const CompanySettings& company)
{
    std::vector<CommandChoice> choices;
    // The main menu goes first, so it wins over the hidden menus for shared commands: 32942 is in
    // both and is listed under "메인메뉴", not under the statistics menu.
    Collect("메인메뉴", MainMenuItems(), choices);
    // Titles are stripped like button texts, so "관리화면(&A)" gives the category "관리화면".
    for (const MenuItem& menu : HiddenMenus())
        Collect(ButtonText(menu.text), menu.items, choices);
    if (user.m_nCompanyID == company.m_nHeadCompanyID)
        Collect(AdministratorMenu().text, AdministratorMenu().items, choices);
    // Filters the finished list and not the menus, since the hidden menus are shared between
    // calls.
    if (!HasCentreSettlement(user))
        std::erase_if(choices, [](const CommandChoice& choice) { return choice.id == FrameCommand::CentreSettlement; });
    return choices;
}
