#pragma once

#include "kit/forms/Dialog.h"

/// The insurance screen's gate: the call group's insurance password, which the server checks. Its administrator also
/// changes it here, and sets the first one while the group has none.
class CDlgBohumPass : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgBohumPass(QWidget* parent = nullptr);

protected:
    bool OnOK() override;

private:
    /// Whether the group has a password, and so whether its administrator may change it (or set the first one). The
    /// password itself never leaves the server.
    void LoadStoredPassword();
    void OnChangePassword();

    TextField m_password{{.maxLength = 80, .password = true}};
    TextField m_newPassword{{.maxLength = 80, .password = true}};
    TextField m_confirmPassword{{.maxLength = 80, .password = true}};
    QPushButton* m_change = nullptr;
    /// Whether the group has a password; unknown after a failed read, which opens nothing.
    std::optional<bool> m_stored;
};
