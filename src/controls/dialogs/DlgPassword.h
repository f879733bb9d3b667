#pragma once

#include "kit/forms/Dialog.h"

/// Asks for a password before a guarded task. Its caller checks it.
class CDlgPassword : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgPassword(QWidget* parent = nullptr);

    QString GetPassword() const { return m_password.Value(); }

protected:
    bool OnCancel() override;

private:
    TextField m_password{{.maxLength = 20, .password = true}};
};
