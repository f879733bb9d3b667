/*
 * Builds the empty registration form and reads the filled grid back into the `RiderRegistration`
 * that `RegisterRider` sends. The two halves meet in the ids of `RiderItem` and in the options, so
 * `ReadRiderForm` must get the same companies and insurance kinds that `RiderFormCategories`
 * offered. Choices come back as text, and small functions turn them into the server's numbers,
 * each with a fallback for text it does not know. Reading stops at the first complaint; after the
 * three checks the remaining values are cleaned or given defaults, never refused.
 */
#include "riders/view/RiderRegistrationForm.h"

#include "core/Formatters.h"
#include "core/Labels.h"
#include "platform/Clock.h"

namespace {

using Item = PropertyItem;
namespace I = RiderItem;

// Works on its own copy, so the caller's text stays as it was. "010-0000-0000" becomes
// "01000000000"; blanks are kept.
QString WithoutDashes(QString text)
{
    return text.remove('-');
}

/// The chosen company's id; 0 when no choice is current.
int CompanyOfChoice(const QString& text, const std::vector<RiderCompanyChoice>& companies)
{
    // The name must match exactly, and of two companies with the same name the first wins. An
    // empty text matches none, not even a company without a name.
    for (const RiderCompanyChoice& company : companies)
        if (!text.isEmpty() && company.name == text)
            return company.companyId;
    return 0;
}

} // namespace

std::vector<PropertyCategory> RiderFormCategories(const RiderFormOptions& options)
{
    QStringList companyNames;
    QString company;
    for (const RiderCompanyChoice& choice : options.companies) {
        companyNames.push_back(choice.name);
        // When the selected id is not among the choices, `company` stays empty and the form starts
        // without one, which `ReadRiderForm` refuses until a company is chosen.
        if (choice.companyId == options.selectedCompanyId)
            company = choice.name;
    }
    // With every company on display, a single company is the one the rider can only belong to.
    if (options.selectedCompanyId == 0 && options.companies.size() == 1)
        company = options.companies.front().name;

    // Taken once for both dates. The leaving date is thus filled in for a working rider too;
    // whether he has left is told by the `Resigned` line alone.
    const QDate today = Clock::Today();
    // The lines that every form has. Those that depend on the options are appended below, so that
    // they can be left out without disturbing the rest.
    std::vector<Item> items{
        Item::Integer(I::Serial, "일련번호", 0).ReadOnly().Described("기사의 고유 코드로 자동 부여 됩니다."),
        Item::Choice(I::Company, "소속회사", companyNames, company).Described("소속사를 변경합니다."),
        Item::Text(I::Name, "이름", {}).Limited(80).Described("반드시 실명을 입력하세요."),
        Item::Integer(I::Number, "기사번호", 0).Described("회사에서 사용할 기사의 번호를 중복되지 않게 입력하세요."),
        Item::Text(I::Terminal, "단말기번호", {})
            .Limited(40)
            .Described("PDA나 휴대폰의 고유번호를 부호없이 입력합니다.\n휴대폰의 경우 중간번호가 3자리인경우 앞에 0을 "
                       "추가해서 4자리를 입력하세요"),
        Item::Text(I::Mobile, "휴대번호", {})
            .Limited(40)
            .Described("각 센타에서 기사에게 연락할수 있는 번호를 입력하세요.변동시 반드시 수정하세요."),
        Item::Text(I::Telephone, "전화번호", {})
            .Limited(80)
            .Described("기사 자택 전화번호를 입력하세요. 선택사항 입니다."),
        (options.postLookup ? CCustomItemPost(I::Dong, "거주지 동", {}, options.postLookup).Limited(80)
                            : Item::Text(I::Dong, "거주지 동", {}).Limited(80))
            .Described("기사가 업무를 시작하는 지역을 입력하세요."),
        Item::Text(I::LicenceNumber, "면허번호", {}).Limited(80).Described("운전면허 번호를 입력해 주세요."),
        Item::Text(I::LicenceKind, "면허종류", {}).Limited(80).Described("운전면허 종류를 입력하세요."),
        Item::Text(I::Address, "주소", {}).Limited(150).Described("주소를 입력하세요."),
        Item::Text(I::Location, "위치", {}).Limited(150).Described("주소지 상세위치를 입력해 주세요."),
        Item::Text(I::IdentityNumber, "주민번호", {}).Limited(80).Described("필수 입력사항입니다."),
        Item::Date(I::Joined, "입사일", today).Described("입사일을 선택해 주세요."),
        Item::YesNo(I::Resigned, "퇴사", false).Described("퇴사 여부를 선택해 주세요."),
        Item::Date(I::Left, "퇴사일", today).Described("퇴사시 퇴사일을 선택해 주세요."),
        Item::YesNo(I::CashScheme, "현금제", false).Described("현금제 여부를 선택해 주세요."),
        Item::YesNo(I::Restricted, "사용제한", false).Described("기사 임시 업무 정지 기능 입니다."),
        Item::YesNo(I::CallDelay, "콜지연", false).Described("콜을 특정시간만큼 지연해서 보여줍니다."),
        Item::EditableChoice(I::InsuranceKind, "보험종류", options.insuranceKinds, options.insuranceKinds.value(0))
            .Limited(80)
            .Described("보험사 종류를 입력하세요."),
        Item::Text(I::InsuranceNumber, "보험번호", {}).Limited(80).Described("보험증권 번호를 입력해 주세요."),
        Item::Integer(I::Premium, "보험료", 0).Described("기사 보험료를 입력해 주세요"),
        Item::Text(I::Memo, "메모", {}).Limited(1000).Described("기사에 관한 메모를 입력해 주세요."),
        Item::YesNo(I::Call, "콜", false),
        Item::YesNo(I::Cover, "카바", false),
    };
    // Without this line the grid has no `Grade` item, which `ReadRiderForm` notices and sends as
    // -1.
    if (options.hasGradeLine)
        items.push_back(Item::EditableChoice(I::Grade, "기사등급", g_strGrade.All(), {}).Limited(80));
    items.push_back(Item::Integer(I::Score, "기사점수", 0));
    // Starts empty, and an untouched line is read as 0 by `PaySchemeOfText`.
    items.push_back(Item::EditableChoice(I::PayScheme, "납입방법", g_strPayScheme.All(), {}).Limited(80));
    // `mid(1)` leaves out the label at index 0, so the choice offers the labels from index 1 on
    // and starts with that one, which `GenderOfText` reads as 1.
    items.push_back(Item::EditableChoice(I::Gender, "성별", g_strGender.All().mid(1), g_strGender[1]).Limited(80));
    items.push_back(Item::YesNo(I::ProgramFee, "프로그램사용료", true));
    items.push_back(Item::YesNo(I::ManagementFee, "관리비", false));
    items.push_back(Item::Text(I::Car, "차종", {}).Limited(80));
    // Bears the same caption as the company choice near the top but is free text under its own id;
    // the two can be told apart only by id.
    if (options.hasCompanyTextLine)
        items.push_back(
            Item::Text(I::CompanyText, "소속회사", {}).Limited(80).Described("소속회사를 수기로 입력하세요"));
    return {{"기사 정보", std::move(items)}};
}

// The line starts empty and takes typed text, and whatever is neither of the first two labels
// counts as 2. An untouched grade is therefore sent as 2, not as -1.
int GradeOfText(const QString& text, bool hasGradeLine)
{
    if (!hasGradeLine)
        return -1;
    if (text == g_strGrade[0])
        return 0;
    return text == g_strGrade[1] ? 1 : 2;
}

// Compares with one label only, so an empty or freely typed text falls to 0.
int PaySchemeOfText(const QString& text)
{
    return text == g_strPayScheme[1] ? 1 : 0;
}

int GenderOfText(const QString& text)
{
    return text == g_strGender[2] ? 2 : 1;
}

int InsuranceKindOfText(const QString& text, const QStringList& kinds)
{
    // `lastIndexOf` gives -1 for an unknown text, which `max` lifts to 0, the same number as the
    // first kind. With the kinds A, B, A the text "A" gives 2. The cast is there because
    // `std::max` needs both arguments of one type.
    return std::max(static_cast<int>(kinds.lastIndexOf(text)), 0);
}

// "000000-0000000" becomes thirteen digits. Only dashes and white space go; a letter stays in, so
// that the check in `ReadRiderForm` can refuse it.
QString CleanIdentityNumber(const QString& typed)
{
    QString digits = typed;
    digits.remove('-');
    digits.remove(QRegularExpression("\\s"));
    return digits;
}

RiderFormReading ReadRiderForm(const PropertyGrid& grid, const RiderFormOptions& options)
{
    RiderRegistration r;
    // The grid holds the company's name, not its id, so the id is looked up again among the
    // offered companies; 0 means that none fits.
    r.companyId = CompanyOfChoice(grid.Text(I::Company), options.companies);
    if (r.companyId == 0)
        return {std::nullopt, "소속 회사를 선택해 주세요."};
    r.number = ParseMoney(grid.Text(I::Number));
    // Zero is tested ahead of the range because it has a complaint of its own. The range then lets
    // 1 and 32767 pass and refuses -1 and 32768; 32767 is the largest signed 16-bit number.
    if (r.number == 0)
        return {std::nullopt, "기사번호는 [0] 번을 사용할 수 없읍니다."};
    if (r.number < 0 || r.number > 32767)
        return {std::nullopt, "기사번호는 1부터 32767까지 입력할 수 있습니다."};
    r.identityNumber = CleanIdentityNumber(grid.Text(I::IdentityNumber));
    // The black list, a rejoining rider's restrictions and his unpaid amount are all found by the whole number.
    static const QRegularExpression thirteenDigits("^[0-9]{13}$");
    // Runs on the cleaned number, so a dash or blank typed by the user does no harm. It checks
    // length and digits only, not whether such a number can exist.
    if (!thirteenDigits.match(r.identityNumber).hasMatch())
        return {std::nullopt, "주민번호는 13자리 숫자로 입력해 주십시오."};
    r.name = grid.Text(I::Name).trimmed();

    // The three numbers lose their dashes here, as the server gets them without any. Other
    // characters pass unchanged.
    r.terminal = WithoutDashes(grid.Text(I::Terminal));
    r.mobile = WithoutDashes(grid.Text(I::Mobile));
    r.telephone = WithoutDashes(grid.Text(I::Telephone));
    r.dong = grid.Text(I::Dong);
    r.licenceKind = grid.Text(I::LicenceKind);
    r.address = grid.Text(I::Address);
    r.location = grid.Text(I::Location);
    // A text that is not in this very format gives an invalid date, which the next steps replace
    // by today, so the save always has two real dates to send.
    r.joinedOn = QDate::fromString(grid.Text(I::Joined), "yyyy-MM-dd");
    r.leftOn = QDate::fromString(grid.Text(I::Left), "yyyy-MM-dd");
    if (!r.joinedOn.isValid())
        r.joinedOn = Clock::Today();
    if (!r.leftOn.isValid())
        r.leftOn = Clock::Today();
    r.licenceNumber = grid.Text(I::LicenceNumber);
    r.insuranceNumber = grid.Text(I::InsuranceNumber);
    r.memo = grid.Text(I::Memo);
    r.resigned = grid.YesNo(I::Resigned);
    r.cashScheme = grid.YesNo(I::CashScheme);
    r.restricted = grid.YesNo(I::Restricted);
    r.callDelay = grid.YesNo(I::CallDelay);
    r.premium = grid.Integer(I::Premium);
    r.cover = grid.YesNo(I::Cover);
    // `Has` tells a missing line from an empty one: missing gives -1, empty gives 2.
    r.grade = GradeOfText(grid.Text(I::Grade), grid.Has(I::Grade));
    r.payScheme = PaySchemeOfText(grid.Text(I::PayScheme));
    r.gender = GenderOfText(grid.Text(I::Gender));
    // The position in `options.insuranceKinds` is the number sent, so the order of that list
    // matters as much as its texts.
    r.insuranceKind = InsuranceKindOfText(grid.Text(I::InsuranceKind), options.insuranceKinds);
    // The line exists only when the options asked for it; otherwise an empty text is sent.
    r.companyText = grid.Has(I::CompanyText) ? grid.Text(I::CompanyText) : QString();
    r.score = grid.Integer(I::Score);
    r.programFee = grid.YesNo(I::ProgramFee);
    r.callRider = grid.YesNo(I::Call);
    r.managementFee = grid.YesNo(I::ManagementFee);
    r.car = grid.Text(I::Car);
    // An empty complaint goes with a filled rider; each return above has it the other way round.
    return {std::move(r), {}};
}
