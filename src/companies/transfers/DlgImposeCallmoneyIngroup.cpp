#include "companies/transfers/DlgImposeCallmoneyIngroup.h"

#include "controls/excel/ExportGate.h"
#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/MoneyLimits.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

class CRecordInGroupMember : public RecordOf<InGroupMember>
{
public:
    explicit CRecordInGroupMember(const InGroupMember& member)
        : RecordOf(member, {CMessageRecordItemCheck(), member.name, CMessageRecordItemCNumber(member.callMoney),
                            FormatPhone(member.phone), FormatPhone(member.mobile)})
    {
    }
    qint64 Key() const override { return Value().companyId; }
};

void SayMemberShort(const InGroupMember& member)
{
    ShowError(QString("소속사의 콜비잔액이 부족합니다. [%1] %2 원").arg(member.name, FormatMoney(member.callMoney)),
              "알림");
}

} // namespace

CDlgImposeCallmoneyDetail::CDlgImposeCallmoneyDetail(QWidget* parent) : Dialog("출금 정보 설정", parent)
{
    SetBackground(kBackground);
    SetBody(Column{Group("출금 정보", Form{{"출금 금액:", m_amount}, {"출금 메모:", m_memo}}),
                   Row{Stretch, AcceptButton("출금(&O)"), RejectButton("취소(&C)")}});
}

bool CDlgImposeCallmoneyDetail::OnOK()
{
    // A negative amount would pay the members instead.
    if (m_amount.Value() <= 0 || m_amount.Value() > kLargestMovement)
        return Refuse(m_amount, "출금 금액을 바르게 입력하십시오.", "알림", Box::Icon::Information);
    if (GetMemo().isEmpty())
        return Refuse(m_memo, "출금 메모를 반드시 입력하십시오.", "알림", Box::Icon::Information);
    return true;
}

CDlgImposeCallmoneyIngroup::CDlgImposeCallmoneyIngroup(QWidget* parent) : Dialog("* 인그룹 소속사 콜비 출금", parent)
{
    SetBackground(kBackground);
    m_list.SetSortable(false);
    m_list.SetColumns(
        {{"", 24}, {"회사명", 140}, {"콜비잔액", 64, Qt::AlignRight}, {"전화번호", 100}, {"휴대폰", 100}});
    m_all.OnChange([this] {
        for (const auto& row : m_list.Records())
            row->SetTick(0, m_all.Value());
        m_list.RefreshAll();
    });
    SetBody(Column{Row{m_all, Stretch}, m_list, "* 인그룹 소속사에서 일정 금액의 콜비를 출금할 수 있습니다.",
                   "* 먼저 대상 소속사를 체크하신 후 확인 버튼을 클릭하십시오.",
                   "* 소속사의 콜비 잔액보다 많은 금액을 출금할 수 없습니다.",
                   Row{Stretch, AcceptButton("확인(&O)"), RejectButton("취소(&C)")}});
    LoadCompanies();
}

void CDlgImposeCallmoneyIngroup::LoadCompanies()
{
    m_list.Fill<CRecordInGroupMember>(LoadInGroupMembers(theApp.m_nInGroupID));
}

void CDlgImposeCallmoneyIngroup::OnWithdraw()
{
    const auto ticked = m_list.Ticked<CRecordInGroupMember>();
    if (ticked.empty()) {
        Inform("출금할 소속사를 1개사 이상 선택하십시오.", "알림");
        return;
    }
    CDlgImposeCallmoneyDetail detail(this);
    if (!detail.Run())
        return;
    const int amount = detail.Amount();
    for (const auto& row : ticked)
        if (row->Value().callMoney < amount) {
            SayMemberShort(row->Value());
            return;
        }
    if (!ConfirmPassword())
        return;

    std::vector<int> members;
    for (const auto& row : ticked)
        members.push_back(row->Value().companyId);
    const WaitCursor wait;
    const std::optional<InGroupWithdrawal> answer =
        WithdrawFromMembers(theApp.m_nInGroupID, members, amount, detail.GetMemo(), m_pending);
    if (!answer)
        return;
    if (answer->result != 1) {
        // Another desk took from the member meanwhile: nobody paid. The list shows the balances as they are now, and
        // the message the member's among them.
        const auto before = m_list.Find<CRecordInGroupMember>(answer->shortCompany);
        InGroupMember member = before ? before->Value() : InGroupMember{};
        LoadCompanies();
        if (const auto now = m_list.Find<CRecordInGroupMember>(answer->shortCompany))
            member = now->Value();
        SayMemberShort(member);
        return;
    }
    Inform("작업을 완료 했습니다.", "확인");
    QDialog::accept();
}
