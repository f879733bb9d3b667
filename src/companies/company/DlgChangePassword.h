#pragma once

#include "kit/forms/Dialog.h"

/// The current password of a company's administrator and the new one twice. It checks only the new one's form: the
/// database checks the current one.
class CDlgChangePassword : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgChangePassword(QWidget* parent = nullptr);

    /// Without the blanks around them, once it ended with OK.
    QString Current() const { return m_strCurrent; }
    QString New() const { return m_strNew; }

protected:
    bool OnOK() override;

private:
    TextField m_current{{.maxLength = 80, .password = true}};
    TextField m_new{{.maxLength = 80, .password = true}};
    TextField m_confirm{{.maxLength = 80, .password = true}};
    QString m_strCurrent;
    QString m_strNew;
};
