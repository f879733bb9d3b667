#pragma once

#include "kit/forms/Dialog.h"

/// Where a user starts work: his identifier and password, checked against this PC. It ends with OK once the
/// application object holds the user, his company, his rights and the record of this sign-in.
class CDlgLogIn : public Dialog
{
    Q_OBJECT
public:
    CDlgLogIn(const QString& userId, bool savesPassword, const QString& password, QWidget* parent = nullptr);

    /// As typed, without the blanks around them.
    QString UserId() const { return m_userId.Value().trimmed(); }
    QString Password() const { return m_password.Value().trimmed(); }
    bool SavesPassword() const { return m_save.Value(); }

    static constexpr int kMaxLength = 20;

protected:
    bool OnOK() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool CheckTyping();
    bool LoadUserInfo(int userNo);

    TextField m_userId{{.latin = true}};
    TextField m_password{{.password = true}};
    CheckField m_save{"아이디/비밀번호 저장"};
    QPoint m_dragOffset;
};
