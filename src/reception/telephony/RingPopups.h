#pragma once

#include "kit/forms/Dialog.h"

#include <QLabel>
#include <QPointer>

#include <array>
#include <functional>

/// "전화수신": a call that rings at an extension, with buttons that answer or end it at the keyphone.
class CDlgRingTon : public Dialog
{
    Q_OBJECT
public:
    /// `send` sends a record to the CTI server: "ANSWER" or "DROP".
    CDlgRingTon(std::function<void(const QString&)> send, QWidget* parent);

    void SetCall(const QString& extension, const QString& caller);
    void ClearCall();
    void SetConnected();
    /// Free until a call rings; "통화종료" hides it but keeps it for its call until the server ends that.
    bool IsFree() const { return m_strCallKey.isEmpty(); }
    const QString& CallKey() const { return m_strCallKey; }
    QString Text() const { return m_text.text(); }

protected:
    bool OnOK() override;
    bool OnCancel() override;

private:
    std::function<void(const QString&)> m_send;
    QString m_strCallKey;
    QLabel m_text;
};

/// The desk's ten ring pop-ups. A call that finds all ten in use shows none.
class RingPopups
{
public:
    static constexpr int kCount = 10;

    RingPopups(QWidget& owner, std::function<void(const QString&)> send);
    ~RingPopups();
    Q_DISABLE_COPY_MOVE(RingPopups)

    void OnRinging(const QString& extension, const QString& caller);
    void OnConnected(const QString& extension);
    void OnEnded(const QString& extension);

    /// The pop-ups made so far.
    std::vector<CDlgRingTon*> Made() const;

private:
    CDlgRingTon* Find(const QString& extension) const;

    QWidget& m_owner;
    std::function<void(const QString&)> m_send;
    /// Children of the owner window, made when first needed and gone with this.
    std::array<QPointer<CDlgRingTon>, kCount> m_popups;
};
