#include "reception/order/ReceptionKeys.h"

#include "platform/InputMethod.h"

#include <QPushButton>

void ReceptionKeys::Begin() const
{
    m_stops.first.setFocus();
    InputMethod::SwitchToHangul();
}

void ReceptionKeys::AfterStart() const
{
    m_stops.afterStart.setFocus();
}

void ReceptionKeys::AfterDestination() const
{
    m_stops.afterDestination.setFocus();
}

void ReceptionKeys::Declare(const KeyBinder& onKey, QPushButton& waitButton, Keys keys)
{
    onKey(Qt::Key_F5, std::move(keys.save));
    onKey(Qt::Key_F8, std::move(keys.pasteUsualPlace));
    // Alt+R wherever the focus is, Hangul input or not; the button's own mnemonic would only compete with it.
    waitButton.setShortcut({});
    onKey(QKeySequence(Qt::ALT | Qt::Key_R), std::move(keys.saveAsWaiting));
}

void ReceptionKeys::PassOver(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setFocusPolicy(Qt::NoFocus);
}
