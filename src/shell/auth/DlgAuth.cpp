/*
 * Lists the PCs that an in-group's users ask to sign in on, and lets the state and memo of one row
 * at a time, and the master phone, be changed. A click or a move of the selection ends in
 * MakeCurrent, which keeps the row in m_current, fills the memo field and sets the buttons. The
 * handlers then act on m_current. A change goes to the database first; the row, its cells and the
 * buttons follow only when that call reports success. Choosing another view reloads the list and
 * drops the current row.
 */
#include "shell/auth/DlgAuth.h"

#include "core/App.h"
#include "kit/Theme.h"
#include "shell/auth/AuthQueries.h"

namespace {

// Indexes the cells, so the order must match both the values that the record's constructor passes
// to its base and the columns that CDlgAuth sets. kState is 6 and kMemo 8, the places of "상태" and
// "메  모" counted from 0.
enum AuthColumn { kNumber, kCompany, kUser, kRole, kPcName, kPcKind, kState, kRequestedAt, kMemo };

// The text doubles as the state: IsAuthorised compares it with kAuthorisedText, so the true branch
// must return that very constant.
QString StateText(bool authorised)
{
    return authorised ? CRecordReportSelectAuth::kAuthorisedText : "X";
}

} // namespace

// The memo and the state are held twice, as a cell to show and as a member that the dialog reads.
// The setters below must change both, or the list and the buttons disagree.
CRecordReportSelectAuth::CRecordReportSelectAuth(const AuthEntry& entry)
    : ReportRecord{entry.id,
                   CompanyName(entry.companyId),
                   entry.userId,
                   entry.isAdmin ? "관리자" : "직원",
                   entry.pcName,
                   theApp.IsThisPc(entry.pcSerial) ? "현재 PC" : "다른 PC",
                   StateText(entry.IsAuthorised()),
                   entry.requestedAt,
                   entry.memo},
      m_nEntry(entry.id),
      m_strMemo(entry.memo),
      m_strState(StateText(entry.IsAuthorised()))
{
}

void CRecordReportSelectAuth::SetAuthorised(bool authorised)
{
    m_strState = StateText(authorised);
    SetCell(kState, m_strState);
}

void CRecordReportSelectAuth::SetMemo(const QString& memo)
{
    m_strMemo = memo;
    SetCell(kMemo, memo);
}

CDlgAuth::CDlgAuth(const QString& masterPhone, QWidget* parent)
    : Dialog("컴퓨터 인증관리", parent), m_strMasterPhone(masterPhone)
{
    SetBackground(Theme::kDialogBackground);
    m_list.SetColumns({{"No.", 40, Qt::AlignRight},
                       {"소속사", 100},
                       {"아이디", 100},
                       {"구분", 50},
                       {"PC이름", 120},
                       {"PC구분", 60},
                       {"상태", 50},
                       {"요청일시", 130},
                       {"메  모", 240}});
    // The buttons act on the one record in m_current, so several selected rows would have no
    // meaning here.
    m_list.SetMultipleSelection(false);
    SetBody(
        Column{Row{m_view, Stretch, "관리자 휴대폰", Width(m_masterPhone, 130), &m_changeMasterPhone}, m_list,
               Row{"메모", Width(m_memo, 220), &m_changeMemo, Stretch, &m_authorise, &m_revoke, RejectButton("닫기")}});
    resize(1080, 520);

    m_view.OnChange([this] { OnViewChanged(); });
    connect(&m_list, &ReportList::Clicked, this, &CDlgAuth::OnRowClick);
    // The arrow keys move the current row as a click does, so that the buttons always speak of the row in view.
    connect(&m_list, &ReportList::SelectionChanged, this, [this] {
        // A row that is current already is skipped, since MakeCurrent would overwrite a memo being
        // typed with the stored one. An empty selection yields no row and leaves m_current as it
        // was.
        if (auto row = m_list.Selected<CRecordReportSelectAuth>(); row && row != m_current)
            MakeCurrent(std::move(row));
    });
    m_authorise.OnClick([this] { OnAuthorise(); });
    m_revoke.OnClick([this] { OnRevoke(); });
    m_changeMemo.OnClick([this] { OnChangeMemo(); });
    m_changeMasterPhone.OnClick([this] { OnChangeMasterPhone(); });
    m_masterPhone.OnEnter([this] { OnChangeMasterPhone(); });
    m_memo.OnEnter([this] { OnChangeMemo(); });

    LoadAuthList();
}

void CDlgAuth::LoadAuthList()
{
    // The old record goes before the refill. Until a row is chosen again, the handlers that need
    // one return at their test of m_current.
    m_current.reset();
    m_memo.SetValue({});
    m_masterPhone.SetValue(m_strMasterPhone);
    m_changeMemo.setEnabled(false);
    m_memo.setEnabled(false);
    m_authorise.setEnabled(false);
    m_revoke.setEnabled(false);
    m_list.Fill<CRecordReportSelectAuth>(
        LoadAuthEntries(theApp.m_nCompanyID, theApp.m_nCenterID, static_cast<AuthView>(m_view.Value())));
    m_list.SelectRow(-1);
}

void CDlgAuth::OnViewChanged()
{
    LoadAuthList();
}

void CDlgAuth::OnRowClick(const ReportHit& hit)
{
    if (auto row = hit.As<CRecordReportSelectAuth>())
        MakeCurrent(std::move(row));
}

// The row must not be null, as it is read at once; both callers test it first.
void CDlgAuth::MakeCurrent(std::shared_ptr<CRecordReportSelectAuth> row)
{
    m_current = std::move(row);
    m_memo.SetValue(m_current->m_strMemo);
    // A number typed but not saved is dropped here: the field goes back to the stored one.
    m_masterPhone.SetValue(m_strMasterPhone);
    m_memo.setEnabled(true);
    m_changeMemo.setEnabled(true);
    EnableRowButtons();
}

void CDlgAuth::EnableRowButtons()
{
    // Only the in-group's head, or the situation room above it, grants PCs.
    const bool mayGrant = m_current && (theApp.HeadsInGroup() || theApp.m_nCompanyID == theApp.SituationRoomId());
    // At most one of the two is enabled: 인증해제 for an authorised row, 인증 for another. With no
    // current row mayGrant is false, and the && keeps the null pointer from being read.
    m_authorise.setEnabled(mayGrant && !m_current->IsAuthorised());
    m_revoke.setEnabled(mayGrant && m_current->IsAuthorised());
}

void CDlgAuth::OnAuthorise()
{
    ChangeState(true);
}

void CDlgAuth::OnRevoke()
{
    ChangeState(false);
}

void CDlgAuth::ChangeState(bool authorised)
{
    // The row shows the new state only once the database holds it.
    if (!m_current || !SetAuthorised(m_current->m_nEntry, authorised))
        return;
    m_current->SetAuthorised(authorised);
    m_list.Refresh(m_current);
    EnableRowButtons();
}

void CDlgAuth::OnChangeMemo()
{
    // Enter in the memo field arrives here too, past the button. Testing the button stops a second
    // question while the first is open.
    if (!m_current || !m_changeMemo.isEnabled() || !CheckFields(m_memo))
        return;
    m_changeMemo.setEnabled(false);
    const bool yes = ShowBox({.text = "메모를 변경하시겠습니까?",
                              .title = "확인",
                              .icon = Box::Icon::Question,
                              .buttons = Box::Buttons::YesNo,
                              .defaultsToNo = true});
    if (yes) {
        // An apostrophe is kept as a double quote, as every memo before it was.
        const QString memo = m_memo.Value().replace('\'', '"');
        // The field shows what is sent: a typed 3'6 becomes 3"6 before the save.
        m_memo.SetValue(memo);
        if (SaveAuthMemo(m_current->m_nEntry, memo)) {
            m_current->SetMemo(memo);
            m_list.Refresh(m_current);
        }
    }
    m_changeMemo.setEnabled(true);
}

void CDlgAuth::OnChangeMasterPhone()
{
    if (!CheckFields(m_masterPhone))
        return;
    const QString phone = m_masterPhone.Value().trimmed();
    // Saved for the in-group, so no row need be current. m_strMasterPhone moves only on success,
    // because LoadAuthList and MakeCurrent write it back to the field as the stored number.
    if (SaveInGroupMasterPhone(theApp.m_nInGroupID, phone))
        m_strMasterPhone = phone;
}
