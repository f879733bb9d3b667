#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QWidget;
class Ribbon;
class RibbonPanel;

/// The ribbon's keyboard access, as ribbons give it. Alt pressed and let go on its own puts a key on the application
/// button, on every tab and on the buttons of the tab row; a tab's key chooses it and puts a key on each of its
/// controls. A control's key runs it, or gives it the keyboard; a folded group's key opens it with keys on its
/// controls. Esc goes back a level, and Alt again, a click or another window ends it. Nothing of it shows at rest.
class RibbonKeyTips : public QObject
{
public:
    explicit RibbonKeyTips(Ribbon& ribbon);
    ~RibbonKeyTips() override;

    bool IsShown() const { return m_level != Level::None; }
    /// The keys shown for `target`; empty when it shows none.
    QString KeysOf(const QWidget& target) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Level { None, Tabs, Controls, UnfoldedGroup };

    struct Tip
    {
        QString keys;
        QPointer<QWidget> target;
        /// Runs with the tips already gone: it may open a window of its own, or show the next level.
        std::function<void()> pick;
        QPointer<QLabel> badge;
    };

    void ShowTabs();
    void ShowControls();
    void ShowUnfolded(RibbonPanel& panel);
    void Show(Level level, std::vector<Tip> tips);
    void Leave();
    void ClearBadges();
    void Back();
    /// Handles one typed key while the tips are shown.
    void Type(QChar key);
    bool WatchesWindowOf(QObject* watched) const;

    Ribbon& m_ribbon;
    Level m_level = Level::None;
    std::vector<Tip> m_tips;
    QString m_typed;
    /// Alt went down and nothing else happened since.
    bool m_altAlone = false;
    QPointer<RibbonPanel> m_unfolded;
};
