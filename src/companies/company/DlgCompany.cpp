/*
 * Registers a new company or edits a stored one, with m_record as the state between the database
 * and the fields. The constructor builds the form, limits what this level may edit, fills the
 * lists, then loads the record and the parents that suit its kind. On OK, Complaint checks the
 * fields, ReadFields copies them over m_record and SaveCompanyRecord sends it. Values without a
 * field, such as defaultPoints, pass from load to save in m_record, so it must not be replaced by
 * a fresh record in between. The password and the virtual account are changed by their own buttons
 * at once, not by the save.
 */
#include "companies/company/DlgCompany.h"

#include "companies/company/DlgChangePassword.h"
#include "companies/money/DlgCallMoneyReq.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "messaging/office/DlgSmsSetting.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);
// A larger kind stands lower in the hierarchy, and no list here goes below this one.
constexpr int kLowestKind = 6;

/// This dialog calls kind 4 본사, where lists say 본부.
QString KindLabel(int kind)
{
    // The blank first entry lets the kind serve as the index. A number outside the list gives an
    // empty label, for which ChooseOrKeep shows the number itself.
    static const QStringList labels{"", "회사", "상황실", "콜센타", "본사", "지부", "지사"};
    return labels.value(kind);
}

/// Chooses the item of `value`; one that the list lacks is added, so that a stored value stays as it is unless the
/// operator picks another.
void ChooseOrKeep(ChoiceField& list, int value, const QString& label)
{
    // For example, a stored code 99 that the list lacks and that has no label is added as "99" and
    // then chosen.
    if (!list.SetValue(value)) {
        list.Add(label.isEmpty() ? QString::number(value) : label, value);
        list.SetValue(value);
    }
}

// Both users build on a false answer: OnOK returns it to keep the dialog open, and Complaint
// negates it to report that it has complained.
bool Warning(QWidget& field, const QString& text)
{
    return Refuse(field, text, "알림", Box::Icon::Warning);
}

QString WithoutDashes(const QString& text)
{
    return QString(text).remove('-');
}

} // namespace

// A new company has id 0 until it is saved, whatever id was passed in. Its kind starts one below
// the operator's own, so level 2 starts with kind 3. As m_nOrgKind is computed from m_nOwnKind,
// m_nOwnKind must be declared before it.
CDlgCompany::CDlgCompany(int companyId, Mode mode, QWidget* parent)
    : Dialog("회사 정보", parent),
      m_nCoID(mode == Mode::Register ? 0 : companyId),
      m_bNewCompany(mode == Mode::Register),
      m_nOwnKind(static_cast<int>(theApp.m_nOrgLevel)),
      m_nOrgKind(m_nOwnKind + 1)
{
    SetBackground(kBackground);
    // Enter saves or closes on those buttons and changes the password on its 변경; anywhere else it moves on, so
    // that it never checks a code or issues an account by the way.
    SetEnterPresses({&m_changePassword});
    m_kind.OnChange([this] { OnKindChange(); });
    m_parent.OnChange([this] { OnParentChange(); });
    m_checkCode.OnClick([this] { OnCheckCode(); });
    m_changePassword.OnClick([this] { OnChangePassword(); });
    m_issueAccount.OnClick([this] { OnIssueVirtualAccount(); });
    m_withdraw.OnClick([this] { OnWithdrawalRequest(); });
    // The company's automatic texts are its administrator's to change, as the server holds too.
    m_happyCall.OnClick([this] { OnHappyCallSetting(); });
    m_happyCall.setEnabled(theApp.IsCompanyAdmin());

    QPushButton* save = AcceptButton(m_bNewCompany ? "회사등록" : "저장하기(&S)");
    QPushButton* close = RejectButton(m_bNewCompany ? "취소" : "닫기(&C)");
    SetBody(Column{
        Row{Column{Group("기본 정보", Form{{"대리점구분", m_kind, "상위회사", m_parent},
                                           {"회사코드", Row{m_code, m_checkCode}, "소속그룹", m_group},
                                           {"회사명", m_name, "대표자명", m_representative},
                                           {m_adminLabel, m_adminId, "비밀번호", Row{m_password, m_changePassword}},
                                           {"대표번호", m_mainNumber, "전화번호", m_phone},
                                           {"팩스번호", m_fax, "휴대폰번호", m_mobile},
                                           {"캔슬 번호", m_cancelPhone, "은행", m_bank},
                                           {"계좌번호", m_account, "예금주", m_holder},
                                           {"가상계좌", Row{m_virtualAccount, m_issueAccount}}}),
                   Group("기타 설정", Form{{m_riderSms, m_customerSms, "수익배당금 구분", m_dividend},
                                           {"기본 금액 설정", m_defaultFare, "기본 입금액", m_defaultFee},
                                           {"출발지 추가문자", m_startPrefix}}),
                   Row{Group("CTI 정보", Form{{"CTI 번호", m_cti}, {"TAPI 지사코드", m_dialPrefix}}),
                       Group("송금 정보", Form{{"송금기관명", m_remittance}}),
                       Group("출금 정보", Form{{"주노페이", m_pay}, {"출금제한금액", m_limit}, {m_withdraw}})}},
            Column{Group("회사 안내:", m_introduction), Group("사업자정보", Form{{"사업자번호", m_businessNumber},
                                                                                 {"사업자상호", m_businessName},
                                                                                 {"사업자대표", m_businessOwner},
                                                                                 {"주민번호", m_residentNo},
                                                                                 {"업태", m_businessType},
                                                                                 {"종목", m_businessItem},
                                                                                 {"사업장주소", m_businessAddress},
                                                                                 {"사업자전화", m_businessPhone},
                                                                                 {"이메일", m_businessEmail}})}},
        Row{m_happyCall, Stretch, save, close}});

    SetFieldLabel(m_adminId, m_adminLabel);
    SetFieldLabel(m_code, "회사코드");
    SetFieldLabel(m_password, "비밀번호");
    SetFieldLabel(m_virtualAccount, "가상계좌");

    // A company of level 1 edits its business fields, numbers, SMS switches and dividends; others only see them.
    const bool firstLevel = m_nOwnKind == static_cast<int>(OrgLevel::Company);
    for (TextField* field : {&m_businessNumber, &m_businessName, &m_businessOwner, &m_residentNo, &m_businessType,
                             &m_businessItem, &m_businessAddress, &m_businessPhone, &m_businessEmail, &m_cti,
                             &m_dialPrefix, &m_phone, &m_cancelPhone, &m_mainNumber})
        field->setReadOnly(!firstLevel);
    m_defaultFare.setReadOnly(!firstLevel);
    m_defaultFee.setReadOnly(!firstLevel);
    for (QWidget* control : std::initializer_list<QWidget*>{&m_riderSms, &m_customerSms, &m_dividend})
        control->setEnabled(firstLevel);

    // A new company gets its login and first password typed here. A stored one shows both
    // read-only, and its password changes only through the separate dialog.
    if (m_bNewCompany) {
        m_changePassword.hide();
        m_happyCall.hide();
        m_adminLabel.setText("로그인ID");
    } else {
        m_adminId.setReadOnly(true);
        m_password.setReadOnly(true);
    }
    m_password.setPlaceholderText({});

    // Must come after the fields are enabled by level, because LoadDividendList turns the dividend
    // list on again for the head company.
    FillLists();
    // The parents depend on the kind. For a new company FillKindList has just chosen it; for a
    // stored one LoadCompany must run first, as it sets the kind and the parent that
    // ReloadParentList looks for.
    if (m_bNewCompany) {
        ReloadParentList();
        // ReadFields never reads the group field, so the group has to be set in the record itself
        // to be saved.
        m_record.callGroup = theApp.m_nGroupID;
        m_group.SetValue(QString::number(m_record.callGroup));
        m_withdraw.setEnabled(false);
    } else {
        LoadCompany();
        ReloadParentList();
    }
    // An account can be issued only to a stored company that has none, so this waits until
    // LoadCompany has filled the field.
    m_issueAccount.setEnabled(m_nCoID != 0 && m_virtualAccount.Value().isEmpty());
}

void CDlgCompany::FillLists()
{
    m_bank.Add("미선택", 0);
    for (const BANK_CODE& bank : theApp.Doc().BankCodes())
        m_bank.Add(bank.name, bank.code);
    m_bank.SetValue(0);
    // Unlike the banks, this list gets no entry for "none". A stored code of 0 gets one later from
    // FindRemittanceIndex.
    for (const PERIOD_CODE& period : theApp.Doc().PeriodCodes())
        m_remittance.Add(period.name, period.code);
    m_remittance.setCurrentIndex(0);
    m_pay.SetValue("0");
    m_limit.SetValue("0");
    FillKindList();
    LoadDividendList();
}

// Offers the kinds below the operator's own: level 3 gets 4, 5 and 6. On the operator's own
// company 3 comes first and is chosen, and the list is locked.
void CDlgCompany::FillKindList()
{
    m_kind.clear();
    // A company's own kind is not its to change. A 지사 has no kind below its own: its record shows the stored one.
    if (m_nCoID == theApp.m_nCompanyID) {
        m_kind.setEnabled(false);
        if (m_nOwnKind < kLowestKind)
            m_kind.Add(KindLabel(m_nOwnKind), m_nOwnKind);
    }
    for (int kind = m_nOwnKind + 1; kind <= kLowestKind; ++kind)
        m_kind.Add(KindLabel(kind), kind);
    m_kind.setCurrentIndex(0);
    // An empty list has no value to take, so m_nOrgKind keeps its starting value until a record
    // sets it.
    if (m_kind.count() > 0)
        m_nOrgKind = m_kind.Value();
}

void CDlgCompany::LoadDividendList()
{
    m_dividend.clear();
    m_dividend.Add("미적용", 0);
    // A failed call counts as no choices, which leaves "미적용" as the only entry.
    for (const CompanyChoice& dividend : LoadDividendChoices().value_or(std::vector<CompanyChoice>()))
        m_dividend.Add(dividend.name, dividend.companyId);
    m_dividend.SetValue(0);
    // The head company chooses dividends whatever its level, and the database writes its choice.
    if (theApp.m_nCompanyID == theApp.m_nHeadCompanyID)
        m_dividend.setEnabled(true);
}

// Takes over the kind and parent before it shows the record, because the lists and their handlers
// compare against them. A failed call or a missing company leaves the record and fields at their
// defaults.
void CDlgCompany::LoadCompany()
{
    const std::optional<CompanyRecord> record = LoadCompanyRecord(m_nCoID);
    if (!record || record->companyId == 0)
        return;
    m_record = *record;
    m_nParentCoID = m_record.parentId;
    m_nOrgKind = m_record.orgKind;
    ShowRecord();
    // A stored code counts as checked, which also locks its field. With the button off, the
    // operator cannot open it again.
    SetCodeChecked(true);
    m_checkCode.setEnabled(false);
}

// Reads from m_record alone, so LoadCompany must have stored the record first. The lists come
// after the plain fields, and each gains an entry if the stored value is not on offer.
void CDlgCompany::ShowRecord()
{
    const CompanyRecord& r = m_record;
    m_code.SetValue(r.companyId);
    m_group.SetValue(QString::number(r.callGroup));
    m_name.SetValue(r.name);
    m_representative.SetValue(r.representative);
    m_adminId.SetValue(r.adminId);
    m_password.SetValue(r.password);
    m_mainNumber.SetValue(r.mainNumber);
    m_phone.SetValue(r.phone);
    m_fax.SetValue(r.fax);
    m_mobile.SetValue(r.mobile);
    m_cancelPhone.SetValue(r.cancelPhone);
    m_account.SetValue(r.account);
    m_holder.SetValue(r.holder);
    m_virtualAccount.SetValue(r.virtualAccount);
    m_riderSms.SetValue(r.sendsRiderSms != 0);
    m_customerSms.SetValue(r.sendsCustomerSms != 0);
    m_defaultFare.SetValue(r.defaultFare);
    m_defaultFee.SetValue(r.defaultFee);
    m_startPrefix.SetValue(r.startPrefix);
    m_cti.SetValue(r.ctiNumber);
    m_dialPrefix.SetValue(r.dialPrefix);
    m_introduction.SetValue(r.introduction);
    m_businessNumber.SetValue(r.businessNumber);
    m_businessName.SetValue(r.businessName);
    m_businessOwner.SetValue(r.businessOwner);
    m_residentNo.SetValue(WithoutDashes(r.residentNo));
    m_businessType.SetValue(r.businessType);
    m_businessItem.SetValue(r.businessItem);
    m_businessAddress.SetValue(r.businessAddress);
    m_businessPhone.SetValue(r.businessPhone);
    m_businessEmail.SetValue(r.businessEmail);
    m_pay.SetValue(FormatMoney(r.payBalance));
    m_limit.SetValue(FormatMoney(r.withdrawalLimit));

    FindBankIndex();
    FindRemittanceIndex();
    SelectDividend();
    // LoadCompany has already set m_nOrgKind to this kind, so OnKindChange finds nothing new if
    // the choice triggers it, and the parents are not loaded here.
    SelectKind();
    // A locked account or remittance code is only shown: the database keeps it as it is whatever comes back. The
    // remittance code has a lock of its own, whatever the account's.
    const bool accountEditable = r.accountEditable != 0;
    m_bank.setEnabled(accountEditable);
    m_remittance.setEnabled(r.remittanceEditable != 0);
    m_account.setReadOnly(!accountEditable);
    m_holder.setReadOnly(!accountEditable);
    m_withdraw.setEnabled(!r.account.isEmpty());
}

void CDlgCompany::FindBankIndex()
{
    ChooseOrKeep(m_bank, m_record.bankCode, theApp.GetBankName(m_record.bankCode));
}

void CDlgCompany::FindRemittanceIndex()
{
    // A stored 0 is shown as "미선택"; another code that the list lacks is shown as its number.
    ChooseOrKeep(m_remittance, m_record.remittanceCode, m_record.remittanceCode == 0 ? "미선택" : QString());
}

void CDlgCompany::SelectDividend()
{
    ChooseOrKeep(m_dividend, m_record.dividendId, {});
}

void CDlgCompany::SelectKind()
{
    ChooseOrKeep(m_kind, m_record.orgKind, KindLabel(m_record.orgKind));
}

void CDlgCompany::OnParentChange()
{
    m_nParentCoID = m_parent.Value();
}

void CDlgCompany::OnHappyCallSetting()
{
    CDlgSmsSetting(m_nCoID, this).Run();
}

// Fills the list with the companies that one of kind m_nOrgKind may stand under and settles
// m_nParentCoID on one of them. If the call fails the list stays empty, and Complaint then takes
// the parent as 0.
void CDlgCompany::ReloadParentList()
{
    const std::optional<std::vector<CompanyChoice>> parents = LoadParentChoices(m_nOrgKind);
    m_parent.clear();
    if (!parents)
        return;
    for (const CompanyChoice& parent : *parents)
        m_parent.Add(parent.name, parent.companyId);
    // The stored parent stays, also where the list does not offer it, until the operator picks another.
    const bool storedKind = !m_bNewCompany && m_nOrgKind == m_record.orgKind;
    // Say a company is stored as kind 5 under 120. While the kind is 5, 120 is chosen even if the
    // list lacks it. After a change to kind 4, 120 stays only if it is offered, and otherwise the
    // first entry is taken.
    if (m_nParentCoID != 0 && storedKind && m_nParentCoID == m_record.parentId)
        ChooseOrKeep(m_parent, m_nParentCoID, CompanyName(m_nParentCoID));
    else if (!m_parent.SetValue(m_nParentCoID))
        m_parent.setCurrentIndex(0);
    // Read back from the list, since the choice may have fallen to the first entry. An empty list
    // leaves the id as it was.
    m_nParentCoID = m_parent.count() > 0 ? m_parent.Value() : m_nParentCoID;
}

void CDlgCompany::OnKindChange()
{
    const int kind = m_kind.Value();
    // No choice, or the kind already in force, needs no new parents. This spares a query and keeps
    // the parent chosen so far.
    if (kind <= 0 || kind == m_nOrgKind)
        return;
    m_nOrgKind = kind;
    ReloadParentList();
}

// Keeps the flag, the lock on the field and the button's text together, so change them only
// through here. The lock ensures that a code which passed the check cannot be edited without a new
// check.
void CDlgCompany::SetCodeChecked(bool checked)
{
    m_bCodeChecked = checked;
    m_code.setReadOnly(checked);
    m_checkCode.setText(checked ? "변경" : "중복");
}

// The button has two uses. On a checked code it only unlocks the field and asks the database
// nothing; the next press checks what was typed. Only the answer Free locks the code again.
void CDlgCompany::OnCheckCode()
{
    if (m_bCodeChecked) {
        SetCodeChecked(false);
        return;
    }
    if (!CheckFields(m_code))
        return;
    const std::optional<CompanyCode> answer = CheckCompanyCode(m_code.Value());
    if (!answer)
        return;
    if (*answer == CompanyCode::Free) {
        Say("사용 가능한 회사코드입니다.", "회사코드 중복검사");
        SetCodeChecked(true);
    } else {
        Say("등록된 회사코드가 있습니다.", "회사코드 중복검사");
    }
}

// Writes the new password at once, so closing the company dialog without saving does not take it
// back.
void CDlgCompany::OnChangePassword()
{
    CDlgChangePassword dialog(this);
    if (dialog.Run()) {
        const std::optional<int> answer = UpdateAdminPassword(m_nCoID, dialog.Current(), dialog.New());
        if (answer) {
            // The answer is a plain number, so one that the enum does not name ends in the default
            // branch with a general error.
            switch (static_cast<PasswordChange>(*answer)) {
            case PasswordChange::Changed:
                Inform("관리자 비밀번호가 변경되었습니다. 다음 로그인부터 적용됩니다.", "알림");
                break;
            case PasswordChange::NoAdministrator:
                ShowError("관리자 아이디를 찾을 수 없습니다. 관리자에게 문의하여 주십시오.", "오류");
                break;
            case PasswordChange::Duplicate:
                ShowError("관리자 아이디가 중복되었습니다. 관리자에게 문의하여 주십시오.", "오류");
                break;
            case PasswordChange::Refused:
                ShowError("비밀번호 변경이 실패하였습니다. 비밀번호를 다시 한 번 확인하십시오.", "오류");
                break;
            default: ShowError("알 수 없는 오류입니다. 관리자에게 문의하여 주십시오.", "오류");
            }
        }
    }
    // The field keeps its mark: the database alone holds the password, as a hash.
    m_phone.setFocus();
}

// The account is stored by this call and not by the save, which does not send it. The field only
// shows it, and the button goes off because the company now has one.
void CDlgCompany::OnIssueVirtualAccount()
{
    const std::optional<QString> account = IssueVirtualAccount(m_nCoID);
    // None left to issue shows nothing, and the button stays for a later try.
    if (!account || account->isEmpty())
        return;
    m_virtualAccount.SetValue(*account);
    m_issueAccount.setEnabled(false);
}

void CDlgCompany::OnWithdrawalRequest()
{
    m_nParentCoID = m_parent.count() > 0 ? m_parent.Value() : m_nParentCoID;
    CDlgCallMoneyReq(WithdrawalOwner::Company, m_nCoID, this).Run();
}

// Overwrites only the members that have a field here or are tracked by the dialog; the rest keep
// what was loaded. OnOK calls it only after Complaint has passed, as it checks nothing itself.
void CDlgCompany::ReadFields()
{
    CompanyRecord& r = m_record;
    // A new company takes the code typed in. A stored one keeps the id it was opened with,
    // whatever the code field holds.
    r.companyId = m_bNewCompany ? m_code.Value() : m_nCoID;
    r.name = m_name.Value();
    r.representative = m_representative.Value();
    r.adminId = m_adminId.Value().trimmed();
    r.password = m_password.Value();
    r.mainNumber = m_mainNumber.Value();
    r.phone = m_phone.Value();
    r.fax = m_fax.Value();
    r.mobile = m_mobile.Value();
    r.cancelPhone = m_cancelPhone.Value();
    r.account = m_account.Value();
    r.holder = m_holder.Value();
    r.sendsRiderSms = m_riderSms.Value();
    r.sendsCustomerSms = m_customerSms.Value();
    r.defaultFare = m_defaultFare.Value();
    r.defaultFee = m_defaultFee.Value();
    r.startPrefix = m_startPrefix.Value();
    r.ctiNumber = m_cti.Value();
    r.dialPrefix = m_dialPrefix.Value();
    r.introduction = m_introduction.Value();
    r.businessNumber = m_businessNumber.Value();
    r.businessName = m_businessName.Value();
    r.businessOwner = m_businessOwner.Value();
    r.residentNo = WithoutDashes(m_residentNo.Value());
    r.businessType = m_businessType.Value();
    r.businessItem = m_businessItem.Value();
    r.businessAddress = m_businessAddress.Value();
    r.businessPhone = m_businessPhone.Value();
    r.businessEmail = m_businessEmail.Value();
    // A list without a choice gives a value below 0, which is saved as 0, the code for none.
    r.bankCode = std::max(m_bank.Value(), 0);
    r.remittanceCode = std::max(m_remittance.Value(), 0);
    r.dividendId = std::max(m_dividend.Value(), 0);
    // Kind and parent come from the tracked members and not from the lists, which may be empty.
    r.orgKind = m_nOrgKind;
    r.parentId = m_nParentCoID;
}

// Answers true when something is wrong and the operator has been told, the reverse of OnOK. It
// stops at the first fault, so one message shows at a time.
bool CDlgCompany::Complaint()
{
    if (!CheckFields(*this))
        return true;
    // Here an empty list gives 0 instead of keeping the earlier id, so that a parent nobody could
    // choose is caught below.
    m_nParentCoID = m_parent.count() > 0 ? m_parent.Value() : 0;
    if (m_name.Value().trimmed().isEmpty())
        return !Warning(m_name, "회사명을 입력하세요");
    // Login and password are asked only of a new company; a stored one has them read-only.
    if (m_bNewCompany && m_adminId.Value().trimmed().isEmpty())
        return !Warning(m_adminId, "로그인ID를 입력하세요");
    if (m_bNewCompany && m_password.Value().trimmed().isEmpty())
        return !Warning(m_password, "비밀번호를 입력하세요");
    if (!m_bCodeChecked)
        return !Warning(m_code, "회사코드 중복 검사를 하세요!");
    // The top company stands under none, and saves its own record so.
    const bool top = !m_bNewCompany && m_record.parentId == 0 && m_nOrgKind == m_record.orgKind;
    // Only a stored company without a parent, with its kind unchanged, may pass without one. Once
    // its kind is changed, it needs a parent too.
    if (m_nParentCoID <= 0 && !top)
        return !Warning(m_parent, "상위회사를 선택하세요!");
    return false;
}

bool CDlgCompany::OnOK()
{
    if (Complaint())
        return false;
    ReadFields();
    const std::optional<int> answer = SaveCompanyRecord(m_record);
    // The failed call has already shown its boxes, so the dialog just stays open with the entries
    // kept.
    if (!answer)
        return false;
    // An answer above 0 is the company's id. It goes into the dialog and the record, so that a new
    // company no longer has id 0.
    if (*answer > 0) {
        m_nCoID = *answer;
        m_record.companyId = *answer;
        Inform("회사가 등록되었습니다.", "알림");
        return true;
    }
    switch (static_cast<CompanySaveRefusal>(*answer)) {
    case CompanySaveRefusal::DuplicateLogin:
        // The refused login is cleared so that another can be typed straight away.
        m_adminId.SetValue({});
        return Warning(m_adminId, "중복된 로그인ID가 있습니다 로그인ID를 변경하세요");
    case CompanySaveRefusal::DuplicateMobile:
        return Warning(m_mobile, "중복된 핸드폰 번호가 있습니다. 확인 후 변경하세요");
    // A checked code is locked, so it has to be unlocked before the operator can type another,
    // which then needs a check of its own.
    case CompanySaveRefusal::CodeTaken: SetCodeChecked(false); return Warning(m_code, "등록된 회사코드가 있습니다.");
    case CompanySaveRefusal::LineTaken:
        return Warning(m_cti, QString("CTI 번호 %1은(는) 다른 회사가 사용하고 있습니다.").arg(m_cti.Value().trimmed()));
    // An answer of 0, or a negative one without a name in the enum, ends here, and the dialog
    // stays open.
    default: ShowError("회사 등록 실패.", "알림"); return false;
    }
}
