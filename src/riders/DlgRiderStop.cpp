#include "riders/DlgRiderStop.h"

#include "kit/Theme.h"
#include "riders/RiderStopQueries.h"

RiderStopDialog::RiderStopDialog(const QString& title, QWidget* parent) : Dialog(title, parent)
{
    SetBackground(Theme::kDialogBackground);
    m_search.OnEnter([this] { Search(); });
    connect(&m_lookup, &CAutoRider::Picked, this, &RiderStopDialog::TakePick);
    // Enter in the reason goes on to the next field, as Tab does: it neither confirms nor breaks the line.
    m_reason.OnEnter([this] { focusNextChild(); });
}

void RiderStopDialog::SetRider(int riderId, const QString& text)
{
    m_riderId = riderId;
    m_rider.SetValue(text);
}

LayoutItem RiderStopDialog::RiderFields()
{
    auto* search = new QPushButton("검색");
    search->setAutoDefault(false);
    connect(search, &QPushButton::clicked, this, [this] { Search(); });
    return Column{"※ 기사검색은 사번이나 이름으로 검색하세요",
                  Form{{"검색", m_search, search}, {"기사", m_rider}, {"사유", m_reason}}};
}

void RiderStopDialog::Search()
{
    if (m_search.Value().trimmed().isEmpty())
        return;
    m_lookup.FindRider(m_search.Value().trimmed());
    m_lookup.ShowUnder(m_search);
}

void RiderStopDialog::TakePick(int index, int riderId)
{
    m_riderId = riderId;
    if (index >= 0) {
        const QString line = m_lookup.List().item(index)->text();
        const qsizetype bracket = line.indexOf("] ");
        m_rider.SetValue(bracket < 0 ? line : line.mid(bracket + 2));
    }
    m_lookup.hide();
    m_reason.setFocus();
}

bool RiderStopDialog::OnOK()
{
    if (m_reason.Value().size() < 10)
        return Refuse(m_reason, "사유를 상세하게 적어 주세요.");
    if (m_riderId == 0)
        return Refuse(m_search, "기사를 선택해 주세요.");
    m_lookup.hide();
    return true;
}

CDlgRiderStop::CDlgRiderStop(QWidget* parent) : RiderStopDialog("기사사용제한", parent)
{
    SetBody(Column{RiderFields(), Form{{"기간", Row{m_days, "일", Stretch}}},
                   Row{Stretch, AcceptButton(), RejectButton()}});
}

std::optional<RiderStopChoice> CDlgRiderStop::Ask()
{
    if (!Run())
        return std::nullopt;
    return RiderStopChoice{RiderId(), Days(), Reason()};
}

CDlgRiderStopCU::CDlgRiderStopCU(QWidget* parent) : RiderStopDialog("고객별 기사 사용제한", parent)
{
    SetBody(Column{Form{{"고객이름", m_customerName, "고객전화번호", m_customerPhone}}, RiderFields(),
                   Row{Stretch, AcceptButton(), RejectButton()}});
}

void CDlgRiderStopCU::SetCustomer(int customerId, const QString& name, const QString& phone)
{
    m_customerId = customerId;
    m_customerName.SetValue(name);
    m_customerPhone.SetValue(phone);
}

std::optional<RiderStopChoice> CDlgRiderStopCU::Ask()
{
    if (!Run())
        return std::nullopt;
    return RiderStopChoice{RiderId(), 0, Reason(), true};
}

std::optional<RiderStopChoice> AskRiderStop(const RiderStopPreset& preset)
{
    if (preset.forCustomer) {
        CDlgRiderStopCU dialog;
        dialog.SetRider(preset.riderId, preset.riderText);
        dialog.SetCustomer(preset.customerId, preset.customerName, preset.customerPhone);
        return dialog.Ask();
    }
    CDlgRiderStop dialog;
    dialog.SetRider(preset.riderId, preset.riderText);
    return dialog.Ask();
}

bool RegisterRestriction(const RiderStopChoice& choice, int orderId, int customerId)
{
    const std::optional<int> answer =
        RegisterRiderStop(choice.riderId, orderId, choice.days, choice.reason,
                          choice.towardsCustomer ? std::optional(customerId) : std::nullopt);
    if (!answer)
        return false;
    if (*answer == 1) {
        Say("이미 사용제한된 기사입니다.");
        return false;
    }
    Say("등록되었습니다.");
    return true;
}
