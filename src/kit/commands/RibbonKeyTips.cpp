/*
 * Runs the ribbon's keyboard access as a small state machine inside an event filter on the whole
 * application. A lone press and release of Alt builds the first level; from then on the filter
 * swallows keys and hands letters and digits to Type, which narrows the tips or runs one. Each
 * level gathers its targets, takes as many keys, and gives both to Show, which replaces the tips
 * before it. Type calls Leave before it runs a pick, so a pick that leads deeper starts from the
 * resting state. Targets and badges are held by QPointer, since their windows may delete them
 * between two keys.
 */
#include "kit/commands/RibbonKeyTips.h"

#include "kit/commands/CommandKeys.h"
#include "kit/commands/Ribbon.h"
#include "kit/commands/RibbonLook.h"
#include "kit/commands/RibbonPanel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>

using namespace RibbonLook;

namespace {

/// The application button keeps the key of its own Alt shortcut.
constexpr QChar kApplicationKey = 'F';
// Lacks F, which the application button holds. With 35 keys, up to 35 tabs and corner buttons get
// one key each.
const QString kTabKeys = "1234567890ABCDEGHIJKLMNOPQRSTUVWXYZ";
// Letters come first here and 0 is left out, which again makes 35 single keys.
const QString kControlKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
const QString kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// One key each while they suffice, else two letters each, so that no key is the start of another.
QStringList KeysFor(qsizetype count, const QString& singles)
{
    QStringList keys;
    // With 35 singles, 36 targets all go over to pairs: index 0 gives AA, 25 gives AZ, 26 gives BA
    // and 35 gives BJ. Mixed lengths would not do, as a single A would run before AA could be
    // typed. Pairs stay distinct up to 676 targets.
    for (qsizetype index = 0; index < count; ++index) {
        if (count <= singles.size())
            keys << QString(singles[index]);
        else
            keys << QString(kLetters[index / kLetters.size() % kLetters.size()]) + kLetters[index % kLetters.size()];
    }
    return keys;
}

/// The small plate that shows a control's key, over the control's lower edge.
class KeyTipBadge : public QLabel
{
public:
    // A child of the target's window rather than of the target, so that it can lie across the
    // target's edges.
    KeyTipBadge(const QString& keys, QWidget& window) : QLabel(keys, &window)
    {
        setObjectName("ribbonKeyTip");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAlignment(Qt::AlignCenter);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        const QSize text = fontMetrics().size(0, keys);
        resize(std::max(text.width() + 8, text.height() + 4), text.height() + 2);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        DrawPlate(painter, rect(), QColor(0xFF, 0xFF, 0xF2), QColor(0xF1, 0xE6, 0xB8), QColor(0x76, 0x76, 0x76));
        // Show copies the target's enabled state to the badge, so the key of a disabled control is
        // grey.
        painter.setPen(isEnabled() ? QColor(0x20, 0x20, 0x20) : QColor(0xA0, 0xA0, 0xA0));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// A ribbon button taller than one row of 22 pixels. By their size hints that takes in the large
// buttons at 68, and also the tabs and the application button at 25. RibbonButton declares no
// Q_OBJECT, hence the dynamic_cast.
bool IsLargeTarget(const QWidget& target)
{
    const auto* button = dynamic_cast<const RibbonButton*>(&target);
    return button && target.height() > kRowHeight;
}

/// Where the caption of a tick box or a radio button begins, from the control's left edge; -1 for other controls.
int CaptionStart(const QWidget& target)
{
    // Null for a control that is no button; both casts below then give null too, and the function
    // returns before the pointer is used.
    const auto* button = qobject_cast<const QAbstractButton*>(&target);
    if (!qobject_cast<const QCheckBox*>(button) && !qobject_cast<const QRadioButton*>(button))
        return -1;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool tick = qobject_cast<const QCheckBox*>(button);
    return target.style()
        ->subElementRect(tick ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button)
        .left();
}

// Works in the coordinates of the badge's parent, which must be the target's own window, since
// mapTo needs an ancestor.
void PlaceBadge(QLabel& badge, const QWidget& target)
{
    QWidget& window = *badge.parentWidget();
    const QRect area(target.mapTo(&window, QPoint()), target.size());
    // Under a large button or a tab, in the middle; on a tick box or a radio button, over its box and ending before
    // its caption, which stays readable; on another small control, at its left end.
    const int caption = CaptionStart(target);
    if (caption >= 0) {
        // Stacks of tick boxes stand close: a plate narrow enough to stay off the caption of the stack before.
        const int text = badge.fontMetrics().horizontalAdvance(badge.text());
        // The text keeps two pixels on either side, even if the plate then overhangs the control.
        // With the caption at 20, a plate 24 wide and text 16 wide, the width becomes 22: the
        // plate starts 3 pixels left of the control and still ends before the caption.
        badge.resize(std::max(text + 4, std::min(badge.width(), caption + 2)), badge.height());
    }
    // Under a large button the plate hangs over the lower edge: one 15 high starts 5 pixels above
    // the edge and runs past it with the rest.
    const QPoint at = IsLargeTarget(target) || target.height() <= kRowHeight / 2
                          ? QPoint(area.center().x() - badge.width() / 2, area.bottom() - badge.height() / 3)
                      : caption >= 0
                          ? QPoint(area.left() + caption - 1 - badge.width(), area.center().y() - badge.height() / 2)
                          : QPoint(area.left() + 2, area.center().y() - badge.height() / 2 + 4);
    // Keeps the badge inside the window. The inner max stops the upper bound from falling below 0
    // in a tiny window, which std::clamp does not allow.
    badge.move(std::clamp(at.x(), 0, std::max(window.width() - badge.width(), 0)),
               std::clamp(at.y(), 0, std::max(window.height() - badge.height(), 0)));
}

// Builds what a key does, from the kind of widget. The widget is held weakly, because it may be
// gone by the time the key is typed.
std::function<void()> Activation(QWidget& target)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&target))
        return [button = QPointer(button)] {
            if (button)
                button->click();
        };
    if (auto* combo = qobject_cast<QComboBox*>(&target))
        return [combo = QPointer(combo)] {
            if (!combo)
                return;
            combo->setFocus(Qt::ShortcutFocusReason);
            combo->showPopup();
        };
    return [field = QPointer(&target)] {
        if (!field)
            return;
        field->setFocus(Qt::ShortcutFocusReason);
        // With the old text selected, the first character typed replaces it.
        if (auto* edit = qobject_cast<QLineEdit*>(field.data()))
            edit->selectAll();
    };
}

} // namespace

// The filter sits on the application, because Alt has to be noticed whichever widget has the
// keyboard.
RibbonKeyTips::RibbonKeyTips(Ribbon& ribbon) : QObject(&ribbon), m_ribbon(ribbon)
{
    qApp->installEventFilter(this);
}

// The badges are children of the windows they lie on, so they would outlive this object.
RibbonKeyTips::~RibbonKeyTips()
{
    ClearBadges();
}

// A badge hidden by a half-typed key counts as not shown.
QString RibbonKeyTips::KeysOf(const QWidget& target) const
{
    for (const Tip& tip : m_tips)
        if (tip.target == &target && tip.badge && tip.badge->isVisible())
            return tip.keys;
    return {};
}

// Keeps an Alt pressed in another window, such as a dialog, from opening the tips.
bool RibbonKeyTips::WatchesWindowOf(QObject* watched) const
{
    const QWidget* widget = LiveWidget(watched);
    return widget && widget->window() == m_ribbon.window();
}

// Returning true swallows the event. At rest the filter only watches and keeps m_altAlone up to
// date, apart from the Alt release that opens the tips. While tips are shown, key presses and
// releases stop here, so the focused widget gets none. Mouse, wheel and window events are passed
// on in either state.
bool RibbonKeyTips::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (IsShown()) {
            // While the keys are shown, no shortcut of the window may take one.
            event->accept();
            return true;
        }
        // A key that fires a shortcut, as in Alt+S, does not arrive as a KeyPress afterwards, so
        // it has to disarm the lone Alt here.
        if (key.key() != Qt::Key_Alt)
            m_altAlone = false;
        return false;
    }
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!IsShown()) {
            // A key reaches the window system's window before the widget that has the keyboard.
            if (key.isAutoRepeat() || !LiveWidget(watched))
                return false;
            // Arms on Alt without other modifiers and disarms on anything else, Ctrl+Alt included.
            // The press itself still goes on to its widget.
            m_altAlone = key.key() == Qt::Key_Alt && !(key.modifiers() & ~Qt::AltModifier) && WatchesWindowOf(watched);
            return false;
        }
        if (key.key() == Qt::Key_Alt) {
            // A fresh press arms the release that will end the tips; an auto-repeat only keeps the
            // present state.
            m_altAlone = !key.isAutoRepeat() || m_altAlone;
            return true;
        }
        m_altAlone = false;
        if (key.key() == Qt::Key_Escape) {
            Back();
            return true;
        }
        const int typed = CommandKeyOf(key).key();
        // Shift, the keypad and the group switch leave the meaning of a letter or digit alone,
        // while Ctrl or Alt held with a key ends the tips. Shift or a lock key pressed by itself
        // falls through all the branches and changes nothing.
        if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier))
            Leave();
        else if ((typed >= Qt::Key_A && typed <= Qt::Key_Z) || (typed >= Qt::Key_0 && typed <= Qt::Key_9))
            Type(QChar(typed));
        else if (!(typed >= Qt::Key_Shift && typed <= Qt::Key_ScrollLock))
            Leave();
        return true;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!IsShown() && !LiveWidget(watched))
            return false;
        // The order of the tests matters: only a real Alt release reads and clears m_altAlone.
        // Other releases are swallowed while the tips are shown, as their presses were.
        if (key.key() != Qt::Key_Alt || key.isAutoRepeat() || !std::exchange(m_altAlone, false))
            return IsShown();
        if (IsShown()) {
            Leave();
            return true;
        }
        // An open menu or dialog, or an inactive window, leaves the Alt release to its usual use.
        if (!m_ribbon.isVisible() || !m_ribbon.window()->isActiveWindow() || QApplication::activeModalWidget() ||
            QApplication::activePopupWidget() || !WatchesWindowOf(watched))
            return false;
        ShowTabs();
        return true;
    }
    case QEvent::InputMethod:
        if (IsShown()) {
            // Hangul input starts a syllable rather than send the key: the jamo stands for its key.
            const auto& input = static_cast<const QInputMethodEvent&>(*event);
            const QString text = input.commitString().isEmpty() ? input.preeditString() : input.commitString();
            if (text.isEmpty())
                return true;
            // Drops the composition just begun, so that the next key does not build on it.
            QGuiApplication::inputMethod()->reset();
            // The tips' keys are capitals and digits, so a plain ASCII character goes to Type in
            // upper case.
            if (const auto letter = LetterKeyOf(text))
                Type(QChar(*letter));
            else if (text.size() == 1 && text[0].isLetterOrNumber() && text[0].unicode() < 0x80)
                Type(text[0].toUpper());
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        m_altAlone = false;
        if (IsShown())
            Leave();
        return false;
    case QEvent::WindowDeactivate:
        // Alt+Tab of the desktop takes the keyboard away before Alt comes up.
        if (watched == m_ribbon.window())
            m_altAlone = false;
        // An unfolded group is a window of its own and may take the activation from the ribbon's
        // window, so that level has to survive this.
        if (IsShown() && m_level != Level::UnfoldedGroup && watched == m_ribbon.window())
            Leave();
        return false;
    case QEvent::Resize:
        // Badges are placed once, in window coordinates, and would stay behind when the layout
        // moves.
        if (IsShown() && watched == m_ribbon.window())
            Leave();
        return false;
    default: return false;
    }
}

void RibbonKeyTips::ShowTabs()
{
    std::vector<Tip> tips;
    if (m_ribbon.m_applicationButton && m_ribbon.m_applicationButton->isVisible())
        tips.push_back(
            {QString(kApplicationKey), m_ribbon.m_applicationButton, Activation(*m_ribbon.m_applicationButton)});

    // Gathered in the order of the row's layout, so that the keys follow the tabs as they stand,
    // whatever the order of m_tabs.
    std::vector<std::pair<int, QAbstractButton*>> tabs;
    for (int index = 0; index < m_ribbon.m_tabRow->count(); ++index) {
        QWidget* widget = m_ribbon.m_tabRow->itemAt(index)->widget();
        for (const auto& [id, entry] : m_ribbon.m_tabs)
            if (entry.button == widget && widget->isVisible())
                tabs.emplace_back(id, entry.button);
    }
    std::vector<QAbstractButton*> corner;
    for (int index = 0; index < m_ribbon.m_corner->count(); ++index) {
        QWidget* widget = m_ribbon.m_corner->itemAt(index)->widget();
        if (!widget || !widget->isVisible())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            corner.push_back(button);
        // A corner widget may be a container; its visible buttons get keys at whatever depth they
        // lie.
        for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
            if (button->isVisible())
                corner.push_back(button);
    }

    // Tabs and corner buttons draw on one list, since the choice between one and two letters
    // depends on their sum. Six tabs and three corner buttons get 1 to 6 and 7 to 9.
    const QStringList keys = KeysFor(qsizetype(tabs.size() + corner.size()), kTabKeys);
    qsizetype next = 0;
    for (const auto& [id, button] : tabs)
        tips.push_back({keys[next++], button, [this, id = id] {
                            m_ribbon.ChooseTab(id);
                            // Choosing may have opened a window of its own; the keys go on only over the ribbon.
                            if (m_ribbon.CurrentTab() == id && m_ribbon.window()->isActiveWindow() &&
                                !QApplication::activeModalWidget() && !QApplication::activePopupWidget())
                                ShowControls();
                        }});
    for (QAbstractButton* button : corner)
        tips.push_back({keys[next++], button, Activation(*button)});
    Show(Level::Tabs, std::move(tips));
}

// Reached from a tab's key, and by Esc from an unfolded group. The level is entered even when no
// control is in view, so that Esc still leads back to the tabs.
void RibbonKeyTips::ShowControls()
{
    RibbonTab* tab = m_ribbon.FindTab(m_ribbon.CurrentTab());
    if (!tab)
        return Leave();
    // A control scrolled out of the tab's view has no key until it is scrolled back.
    const auto inView = [tab](const QWidget& widget) {
        return widget.isVisible() &&
               tab->m_viewport->rect().contains(widget.mapTo(tab->m_viewport, widget.rect().center()));
    };
    std::vector<std::pair<QWidget*, std::function<void()>>> targets;
    for (RibbonPanel* panel : tab->m_panels) {
        if (!panel->IsShown())
            continue;
        if (panel->CurrentReduction() == RibbonPanel::Reduction::Folded) {
            QAbstractButton& folded = panel->FoldedButton();
            if (inView(folded))
                targets.emplace_back(&folded, [this, panel = QPointer(panel)] {
                    if (!panel)
                        return;
                    // The click runs RibbonPanel::Unfold before it returns, so the next line can
                    // tell whether the group really opened.
                    panel->FoldedButton().click();
                    if (panel->IsUnfolded())
                        ShowUnfolded(*panel);
                });
            continue;
        }
        for (const RibbonItem& item : panel->Items())
            if (item.control.kind != RibbonControl::Kind::Label && item.shown && inView(*item.widget))
                targets.emplace_back(item.widget, Activation(*item.widget));
        if (QAbstractButton* option = panel->OptionButton(); option && inView(*option))
            targets.emplace_back(option, Activation(*option));
    }
    const QStringList keys = KeysFor(qsizetype(targets.size()), kControlKeys);
    std::vector<Tip> tips;
    for (qsizetype index = 0; index < keys.size(); ++index)
        tips.push_back({keys[index], targets[size_t(index)].first, std::move(targets[size_t(index)].second)});
    Show(Level::Controls, std::move(tips));
}

// The group must be open already: its controls then live in the popup, and the badges become
// children of that window. Without a usable control the tips stay closed, since Type has called
// Leave before getting here.
void RibbonKeyTips::ShowUnfolded(RibbonPanel& panel)
{
    std::vector<QWidget*> targets;
    for (const RibbonItem& item : panel.Items())
        if (item.control.kind != RibbonControl::Kind::Label && item.shown && item.widget->isVisible())
            targets.push_back(item.widget);
    const QStringList keys = KeysFor(qsizetype(targets.size()), kControlKeys);
    std::vector<Tip> tips;
    for (qsizetype index = 0; index < keys.size(); ++index)
        tips.push_back({keys[index], targets[size_t(index)], Activation(*targets[size_t(index)])});
    if (targets.empty())
        return;
    // Back needs this to close the popup. Show leaves it alone; Leave clears it.
    m_unfolded = &panel;
    Show(Level::UnfoldedGroup, std::move(tips));
    // The group's own window closes by a click elsewhere or by running one of its controls.
    connect(targets.front()->window(), &QObject::destroyed, this, [this] {
        // Picks and Back leave this level before they close the window, so this acts when the
        // window went away by other means.
        if (m_level == Level::UnfoldedGroup)
            Leave();
    });
}

void RibbonKeyTips::Show(Level level, std::vector<Tip> tips)
{
    ClearBadges();
    m_level = level;
    m_typed.clear();
    m_tips = std::move(tips);
    for (Tip& tip : m_tips) {
        auto* badge = new KeyTipBadge(tip.keys, *tip.target->window());
        badge->setEnabled(tip.target->isEnabled());
        PlaceBadge(*badge, *tip.target);
        badge->raise();
        badge->show();
        tip.badge = badge;
    }
    // Ahead of every other watcher of the keys, such as the letter commands of the screens.
    qApp->removeEventFilter(this);
    // Qt asks the filter installed last first, so installing anew moves this one to the front.
    qApp->installEventFilter(this);
}

// Leaves m_level alone: Show sets the new level right afterwards, and Leave resets it. A badge
// that went with its window is null here, and deleting null does nothing.
void RibbonKeyTips::ClearBadges()
{
    for (Tip& tip : m_tips)
        delete tip.badge.data();
    m_tips.clear();
    m_typed.clear();
}

void RibbonKeyTips::Leave()
{
    ClearBadges();
    m_level = Level::None;
    m_unfolded = nullptr;
}

// The first Esc after a half-typed key only takes that key back and shows the badges again; the
// next one goes up a level.
void RibbonKeyTips::Back()
{
    if (!m_typed.isEmpty()) {
        m_typed.clear();
        for (const Tip& tip : m_tips)
            if (tip.badge)
                tip.badge->show();
        return;
    }
    switch (m_level) {
    case Level::Tabs: Leave(); break;
    case Level::Controls: ShowTabs(); break;
    case Level::UnfoldedGroup: {
        // Copied, because Leave clears m_unfolded. Leave comes before close, so that the end of
        // the window finds no level to leave. Closing hides the popup, which brings the controls
        // home and folds the group again, so ShowControls finds its folded button. Items() has a
        // first entry, as this level is entered with at least one target.
        const QPointer panel = m_unfolded;
        Leave();
        if (panel && panel->IsUnfolded())
            panel->Items().front().widget->window()->close();
        ShowControls();
        break;
    }
    case Level::None: break;
    }
}

// Expects a capital letter or a digit, as the tips hold. A key that continues no tip is ignored,
// and what was typed before it stays. With AA to BJ on show, B hides the badges that start with A,
// and J then completes BJ.
void RibbonKeyTips::Type(QChar key)
{
    const QString typed = m_typed + key;
    const auto starts = [&typed](const Tip& tip) { return tip.keys.startsWith(typed); };
    if (std::ranges::none_of(m_tips, starts))
        return;
    const auto whole = std::ranges::find_if(m_tips, [&typed](const Tip& tip) { return tip.keys == typed; });
    if (whole == m_tips.end()) {
        m_typed = typed;
        for (const Tip& tip : m_tips)
            if (tip.badge)
                tip.badge->setVisible(starts(tip));
        return;
    }
    if (!whole->target || !whole->target->isEnabled()) {
        m_typed.clear();
        return;
    }
    // The tips go first: what the key runs may open a window of its own.
    const std::function<void()> pick = whole->pick;
    // Destroys the tip that `whole` points to, which is why `pick` is a copy.
    Leave();
    pick();
}
