#pragma once

#include "kit/forms/Dialog.h"

/// Asks the administrator to authorise this PC for a user, and takes the number that he passes on.
class CDlgUserAuthRequest : public Dialog
{
    Q_OBJECT
public:
    /// With what was typed in the sign-in window.
    CDlgUserAuthRequest(const QString& userId, const QString& password, QWidget* parent = nullptr);

    void OnRequestNumber();
    void OnConfirmNumber();

private:
    TextField m_userId{{.maxLength = 20, .latin = true}};
    TextField m_password{{.maxLength = 20, .password = true}};
    TextField m_phone{{.maxLength = 20, .digitsOnly = true}};
    TextField m_number{{.maxLength = 8, .digitsOnly = true}};
    MemoField m_usage{9};
    Button m_requestNumber{"인증번호 요청(&N)"};
    Button m_confirmNumber{"사용자 인증 요청(&A)"};
};
