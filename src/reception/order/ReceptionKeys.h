#pragma once

#include <QKeySequence>

#include <functional>
#include <initializer_list>

class QPushButton;
class QWidget;

/// The keyboard road of a reception, along which a whole call is taken from the keys. The window opens in the start's
/// detail with Hangul input on; Enter moves on as Tab does (the dialog's own rule), so a field the program filled in
/// is reached selected; a start taken from the address search moves on to the destination, and a destination taken
/// from a list to the remarks; F5 saves, Alt+R saves as 대기 and F8 pastes the usual place wherever the focus is. The
/// fields that only show what the program knows, and the small buttons, are off the road.
class ReceptionKeys
{
public:
    struct Stops
    {
        QWidget& first;            ///< where a reception opens
        QWidget& afterStart;       ///< after a start taken from the address search
        QWidget& afterDestination; ///< after a destination taken from a list
    };
    explicit ReceptionKeys(Stops stops) : m_stops(stops) {}

    /// The window has just been shown for a call or an order.
    void Begin() const;
    void AfterStart() const;
    void AfterDestination() const;

    /// Declares a key of the window, that works wherever the focus is in it.
    using KeyBinder = std::function<void(const QKeySequence& key, std::function<void()> handler)>;
    struct Keys
    {
        std::function<void()> save;            ///< F5
        std::function<void()> saveAsWaiting;   ///< Alt+R
        std::function<void()> pasteUsualPlace; ///< F8
    };
    /// `waitButton` shows Alt+R in its text but leaves the key to the window.
    static void Declare(const KeyBinder& onKey, QPushButton& waitButton, Keys keys);
    /// Takes these off the road.
    static void PassOver(std::initializer_list<QWidget*> widgets);

private:
    Stops m_stops;
};
