/*
 * Hands out reception windows by slot; the busy flag, not the window's existence, decides whether
 * a slot is free.
 */
#include "reception/order/ReceptionSlots.h"

#include "reception/order/DlgOrder.h"

ReceptionSlots::ReceptionSlots(QWidget& owner) : m_owner(owner) {}

ReceptionSlots::~ReceptionSlots()
{
    // Done here, while m_busy still exists: each window's destroyed handler writes to it.
    for (const QPointer<CDlgOrder>& window : m_windows)
        delete window.data();
}

CDlgOrder* ReceptionSlots::Take(QWidget* owner)
{
    for (int slot = 0; slot < kCount; ++slot) {
        if (m_busy[slot])
            continue;
        m_busy[slot] = true;
        if (!m_windows[slot]) {
            m_windows[slot] = new CDlgOrder(*this, slot, owner ? owner : &m_owner);
            QObject::connect(m_windows[slot], &CDlgOrder::SlotFreed, [this](int freed) { Free(freed); });
            // Without this, a window destroyed during a call would leave its slot busy.
            QObject::connect(m_windows[slot], &QObject::destroyed, [this, slot] { m_busy[slot] = false; });
        }
        return m_windows[slot];
    }
    return nullptr;
}
