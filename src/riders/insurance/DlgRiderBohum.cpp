/*
 * Shows what the database holds on one rider's insurance and sends requests about him to the
 * relay. The owner sets the rider's id first and then loads, since setting the id reads nothing by
 * itself. Register, inquire and delete share one path, which differs only in the function passed
 * along and ends by loading the rider again.
 */
#include "riders/insurance/DlgRiderBohum.h"

#include "kit/Theme.h"
#include "riders/insurance/InsuranceQueries.h"
#include "riders/insurance/InsuranceRelay.h"

CDlgRiderBohum::CDlgRiderBohum(QWidget* parent) : Dialog("기사보험조회", parent)
{
    SetBackground(Theme::kDialogBackground);
    // Both boxes only show stored state, so they take no clicks; they change through a load.
    m_registered.setEnabled(false);
    m_consent.setEnabled(false);
    m_text.setReadOnly(true);
    SetBody(Column{Row{Column{m_registered, m_consent, Stretch},
                       Column{new Button("보험개발원등록", [this] { OnRelayRegister(); }),
                              new Button("보험개발원보험조회", [this] { OnRelayInquire(); }),
                              new Button("보험개발원기사삭제", [this] { OnRelayDelete(); })}},
                   Form{{"보험조회갱신일시 :", m_inquiredAt}}, Group("보험내용", m_text)});
}

void CDlgRiderBohum::LoadRiderInsurance()
{
    m_registered.SetValue(false);
    m_consent.SetValue(false);
    m_inquiredAt.SetValue({});
    m_text.SetValue({});
    const auto states = LoadInsurerState(m_nRiderID);
    if (!states || states->empty())
        return;
    const InsurerState& state = states->front();
    m_registered.SetValue(state.registered);
    m_consent.SetValue(state.consent);
    m_inquiredAt.SetValue(state.inquiredAt);
    m_text.SetValue(state.text);
}

void CDlgRiderBohum::OnRelayRegister()
{
    OnRelay(InsuranceRelayRegister);
}

void CDlgRiderBohum::OnRelayInquire()
{
    OnRelay(InsuranceRelayInquire);
}

void CDlgRiderBohum::OnRelayDelete()
{
    OnRelay(InsuranceRelayDelete);
}

// Takes one of the relay functions and calls it with the current rider's id; its int result is
// dropped, as the reload follows either way.
void CDlgRiderBohum::OnRelay(int (*request)(int))
{
    // The relay's answer, or its failure, has been shown; what the database holds now is shown whatever it was.
    request(m_nRiderID);
    LoadRiderInsurance();
}
