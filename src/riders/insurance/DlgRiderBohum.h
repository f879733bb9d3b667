#pragma once

#include "kit/forms/Dialog.h"

/// 기사보험조회: one rider's insurance as the database holds it, and the three requests to the insurer's relay, after
/// each of which it reads him again. Kept by its owner and shown again for the next rider.
class CDlgRiderBohum : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgRiderBohum(QWidget* parent = nullptr);

    void SetRiderId(int riderId) { m_nRiderID = riderId; }
    int RiderId() const { return m_nRiderID; }
    /// Empties what the last rider showed first, so a rider with no row shows nothing stale.
    void LoadRiderInsurance();
    /// The three buttons: each sends its request to the insurer's relay, then reads the rider again.
    void OnRelayRegister();
    void OnRelayInquire();
    void OnRelayDelete();

private:
    void OnRelay(int (*request)(int));

    int m_nRiderID = 0;
    CheckField m_registered{"보험개발원 등록"};
    CheckField m_consent{"개인정보제공 동의"};
    TextField m_inquiredAt{{.readOnly = true}};
    MemoField m_text{8};
};
