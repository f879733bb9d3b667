#pragma once

#include "kit/forms/Dialog.h"

/// Asks for a password before a guarded task. Its caller checks it.
class CDlgPassword : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgPassword(QWidget* parent = nullptr);
    /// Asks with another prompt, for a password that is not the sign-in's.
    CDlgPassword(const QString& prompt, int maxLength, QWidget* parent);

    QString GetPassword() const { return m_password.Value(); }

protected:
    bool OnCancel() override;

private:
    static constexpr int kSignInLength = 20;
    TextField m_password;
};
