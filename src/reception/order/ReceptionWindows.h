#pragma once

class CDlgOrder;
class QWidget;

/// Where a reception finds another window, for a copy of its order. The reception sees only this; the keeper of
/// the windows (`ReceptionSlots`) makes them.
class ReceptionWindows
{
public:
    /// A free window, now busy and owned by `owner`; nothing when every window is busy.
    virtual CDlgOrder* Take(QWidget* owner) = 0;

protected:
    ReceptionWindows() = default;
    ~ReceptionWindows() = default;
    ReceptionWindows(const ReceptionWindows&) = default;
    ReceptionWindows& operator=(const ReceptionWindows&) = default;
};
