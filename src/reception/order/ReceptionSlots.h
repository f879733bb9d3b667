#pragma once

#include "reception/order/ReceptionWindows.h"

#include <QPointer>
#include <QWidget>

#include <array>

/// The frame's ten reception windows. A window is made the first time its slot is taken and kept, hidden, once its
/// call is done, for the next call that finds the slot free.
class ReceptionSlots final : public ReceptionWindows
{
public:
    static constexpr int kCount = 10;

    /// `owner` owns the windows made for a call; a copy opened from a reception is owned by that window instead.
    explicit ReceptionSlots(QWidget& owner);
    ~ReceptionSlots();
    Q_DISABLE_COPY_MOVE(ReceptionSlots)

    /// The first free slot's window, now busy; nothing when all ten are busy.
    CDlgOrder* Take(QWidget* owner = nullptr) override;
    bool IsBusy(int slot) const { return m_busy.at(slot); }
    /// Nothing while the slot has never been taken, or after its window went with its owner.
    CDlgOrder* Window(int slot) const { return m_windows.at(slot); }
    void Free(int slot) { m_busy.at(slot) = false; }

private:
    QWidget& m_owner;
    std::array<bool, kCount> m_busy{};
    std::array<QPointer<CDlgOrder>, kCount> m_windows;
};
