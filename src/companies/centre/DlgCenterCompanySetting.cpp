/*
 * Shows the switches of the centre's members in a list and lets an administrator or deputy of the
 * centre edit one member at a time. The list dialog loads the rows and hands the selected member's
 * values to the detail dialog, which fills its fields from them and writes them back on 저장. Only a
 * detail dialog that ends with success makes the list load again.
 */
#include "companies/centre/DlgCenterCompanySetting.h"

#include "core/App.h"
#include "core/Labels.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

// The position of a text is the stored number, here and in `kScopes`: a `riderMoneyMode` of 2
// reads "차감, 가입사 입금관리". Both the list and the detail dialog's choices use these lists, so
// reordering them changes the meaning of stored values.
const QStringList kMoneyModes = {"차감 안 함", "콜비 차감", "차감, 가입사 입금관리", "차감, 전체 입금관리"};
const QStringList kScopes = {"없음", "회사", "인그룹", "센터"};

QString YesNo(int value)
{
    return value ? "예" : "-";
}

class CRecordCenterCompanySetting : public RecordOf<MemberSwitches>
{
public:
    // Levels count from 1 but the name table from 0, so level 3 reads entry 2; a level outside 1
    // to 6 leaves the cell empty instead of reading past the table. `QStringList::value` likewise
    // gives an empty text for a mode or scope outside the list. The cells must stay in the order
    // of the columns set by the dialog.
    explicit CRecordCenterCompanySetting(const MemberSwitches& s)
        : RecordOf(s, {s.name, s.orgLevel >= 1 && s.orgLevel <= 6 ? g_strOrgKind[s.orgLevel - 1] : QString(),
                       YesNo(s.showsRiderPositions), kMoneyModes.value(s.riderMoneyMode), kScopes.value(s.riderScope),
                       YesNo(s.ownCompanyOnly), YesNo(s.sharedSettlement), YesNo(s.hidesCancelMenu),
                       YesNo(s.mayForceDispatch), YesNo(s.showsFullNumbers)})
    {
    }

    qint64 Key() const override { return Value().companyId; }
};

} // namespace

CDlgCenterCompanySetting::CDlgCenterCompanySetting(QWidget* parent) : Dialog("센터 소속사 환경 설정", parent)
{
    SetBackground(kBackground);
    m_list.SetColumns({{"회사명", 120},
                       {"구분", 60},
                       {"기사위치", 60},
                       {"기사 콜비", 130},
                       {"기사 범위", 60},
                       {"자사접수", 60},
                       {"공유정산", 60},
                       {"취소메뉴 숨김", 80},
                       {"강제배차", 60},
                       {"전체번호", 60}});
    m_list.SetMultipleSelection(false);
    SetBody(Column{m_list, Row{m_edit, Stretch, RejectButton("닫기")}});
    m_edit.setEnabled(MayChange());
    m_edit.OnClick([this] { OnEdit(); });
    m_list.SetEnterOpensRow(true);
    // A double click can land where there is no row, and then `hit.record` is null. Without the
    // test such a click would open the member that happens to be selected.
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        if (hit.record)
            OnEdit();
    });
    LoadList();
}

void CDlgCenterCompanySetting::LoadList()
{
    // Clearing comes first, so a failed load leaves an empty list and not old values.
    m_list.Clear();
    if (const auto members = LoadMemberSwitches(theApp.m_nCompanyID))
        m_list.Fill<CRecordCenterCompanySetting>(*members);
}

bool CDlgCenterCompanySetting::MayChange()
{
    return theApp.IsCentre() && theApp.IsAdminOrDeputy();
}

void CDlgCenterCompanySetting::OnEdit()
{
    // The disabled button does not stop a double click, which also leads here, so the right is
    // tested again.
    if (!MayChange())
        return;
    const auto row = m_list.Selected<CRecordCenterCompanySetting>();
    if (row && CDlgCenterCompanySettingDetail(row->Value(), this).Run())
        LoadList();
}

CDlgCenterCompanySettingDetail::CDlgCenterCompanySettingDetail(const MemberSwitches& member, QWidget* parent)
    : Dialog("소속사 환경 설정 - " + member.name, parent), m_member(member)
{
    SetBackground(kBackground);
    // The choices are filled before their values are set, as a value can only be chosen among
    // existing items.
    m_riderMoneyMode.SetItems(kMoneyModes);
    m_riderScope.SetItems(kScopes);
    m_riderPositions.SetValue(member.showsRiderPositions != 0);
    m_riderMoneyMode.SetValue(member.riderMoneyMode);
    m_riderScope.SetValue(member.riderScope);
    m_ownCompanyOnly.SetValue(member.ownCompanyOnly != 0);
    m_sharedSettlement.SetValue(member.sharedSettlement != 0);
    m_hidesCancelMenu.SetValue(member.hidesCancelMenu != 0);
    m_forceDispatch.SetValue(member.mayForceDispatch != 0);
    m_fullNumbers.SetValue(member.showsFullNumbers != 0);
    SetBody(Column{Form{{"기사 콜비", m_riderMoneyMode}, {"기사 관리 범위", m_riderScope}}, m_riderPositions,
                   m_ownCompanyOnly, m_sharedSettlement, m_hidesCancelMenu, m_forceDispatch, m_fullNumbers,
                   Row{Stretch, AcceptButton("저장"), RejectButton()}});
}

bool CDlgCenterCompanySettingDetail::OnOK()
{
    // Starting from the copy taken at opening keeps the company id, which the fields do not show
    // and the save needs.
    MemberSwitches s = m_member;
    s.showsRiderPositions = m_riderPositions.Value();
    s.riderMoneyMode = m_riderMoneyMode.Value();
    s.riderScope = m_riderScope.Value();
    s.ownCompanyOnly = m_ownCompanyOnly.Value();
    s.sharedSettlement = m_sharedSettlement.Value();
    s.hidesCancelMenu = m_hidesCancelMenu.Value();
    s.mayForceDispatch = m_forceDispatch.Value();
    s.showsFullNumbers = m_fullNumbers.Value();
    // A failed save returns false, which keeps the dialog open with the entries still in it.
    return SaveMemberSwitches(s);
}
