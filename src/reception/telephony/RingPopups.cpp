#include "reception/telephony/RingPopups.h"

#include "kit/Theme.h"

CDlgRingTon::CDlgRingTon(std::function<void(const QString&)> send, QWidget* parent)
    : Dialog("전화수신", parent), m_send(std::move(send))
{
    SetBackground(Theme::kDialogBackground);
    m_text.setMinimumWidth(300);
    SetBody(Row{Grow(m_text), AcceptButton("전화받기"), RejectButton("통화종료")});
}

void CDlgRingTon::SetCall(const QString& extension, const QString& caller)
{
    m_strCallKey = extension;
    m_text.setText(QString("%1 전화가 왔습니다.").arg(caller));
}

void CDlgRingTon::ClearCall()
{
    m_strCallKey.clear();
    m_text.clear();
}

void CDlgRingTon::SetConnected()
{
    m_text.setText("통화 연결됨........");
}

// The keyphone acts for this desk's own extension, whichever call the pop-up shows.
bool CDlgRingTon::OnOK()
{
    m_send("ANSWER");
    return false;
}

bool CDlgRingTon::OnCancel()
{
    m_send("DROP");
    return true;
}

RingPopups::RingPopups(QWidget& owner, std::function<void(const QString&)> send)
    : m_owner(owner), m_send(std::move(send))
{
}

RingPopups::~RingPopups()
{
    for (const auto& popup : m_popups)
        delete popup.data();
}

void RingPopups::OnRinging(const QString& extension, const QString& caller)
{
    for (auto& popup : m_popups) {
        if (popup && !popup->IsFree())
            continue;
        if (!popup)
            popup = new CDlgRingTon(m_send, &m_owner);
        popup->SetCall(extension, caller);
        popup->PresentBeside({0, 0});
        return;
    }
}

void RingPopups::OnConnected(const QString& extension)
{
    if (CDlgRingTon* popup = Find(extension))
        popup->SetConnected();
}

void RingPopups::OnEnded(const QString& extension)
{
    if (CDlgRingTon* popup = Find(extension)) {
        popup->ClearCall();
        popup->hide();
    }
}

std::vector<CDlgRingTon*> RingPopups::Made() const
{
    std::vector<CDlgRingTon*> made;
    for (const auto& popup : m_popups)
        if (popup)
            made.push_back(popup);
    return made;
}

CDlgRingTon* RingPopups::Find(const QString& extension) const
{
    for (const auto& popup : m_popups)
        if (popup && !popup->IsFree() && popup->CallKey() == extension)
            return popup;
    return nullptr;
}
