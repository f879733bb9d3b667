#pragma once

#include "kit/commands/Menu.h"
#include "kit/forms/Fields.h"

#include <QWidget>

class QBoxLayout;
class QButtonGroup;
class QStackedWidget;
class RibbonKeyTips;
class RibbonPanel;
struct RibbonItem;

/// One control of a ribbon group, as declared. Small controls stack three high.
/// Buttons, check boxes and radio buttons run their command when clicked and show its check rule; a combo runs it
/// when the operator picks an item, an edit on Enter. Combos, edits and dates need no handler to be enabled.
struct RibbonControl
{
    enum class Kind { LargeButton, SmallButton, Combo, Edit, Check, Radio, Label, Date };

    static RibbonControl Large(CommandId id, QString caption, QString icon);
    static RibbonControl Small(CommandId id, QString caption, QString icon = {});
    static RibbonControl Combo(CommandId id, QString caption, int width, QStringList items = {});
    static RibbonControl Edit(CommandId id, QString caption, int width);
    static RibbonControl Check(CommandId id, QString caption);
    static RibbonControl Radio(CommandId id, QString caption);
    /// Without a caption it is an empty place in its stack.
    static RibbonControl Text(QString caption = {});
    static RibbonControl Date(CommandId id, QString toolTip);

    /// Starts a new stack behind a separator.
    RibbonControl Separated() &&;
    RibbonControl Described(QString text) &&;
    RibbonControl ReadOnly() &&;

    Kind kind;
    CommandId id = 0;
    QString caption;
    QString icon;
    QString description;
    QStringList items;
    int width = 0;
    bool separated = false;
    bool readOnly = false;
};

struct RibbonGroup
{
    CommandId id;
    QString caption;
    std::vector<RibbonControl> controls;
    /// The small button in the caption bar, which runs the group's id as a command.
    bool hasOptionButton = false;
    bool centred = false;
};

/// One tab's controls, as its view reads and changes them. Asking for a control that the tab lacks is a bug.
/// Where an id stands twice, the setters reach both and the getters prefer the one on display. Show, hide and
/// disable a control through the tab, never through its widget.
class RibbonTab : public QWidget
{
    Q_OBJECT
public:
    RibbonTab(CommandRouter& router, const std::vector<RibbonGroup>& groups);
    ~RibbonTab() override;

    ChoiceField& Combo(CommandId id) const;
    TextField& Edit(CommandId id) const;
    DateField& Date(CommandId id) const;
    /// A button, check box or radio button.
    QAbstractButton& ButtonOf(CommandId id) const;

    /// A screen with modes shows a group, or a control wherever its id stands, only in the modes that use it. The
    /// controls and groups that stay close ranks. Hiding a control keeps its value.
    void SetGroupVisible(CommandId group, bool visible);
    void SetControlVisible(CommandId id, bool visible);
    bool IsGroupVisible(CommandId group) const;
    /// Whether the control stands in the tab: shown, in a shown group. Where the id stands twice, either will do.
    bool IsControlVisible(CommandId id) const;

protected:
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class Ribbon;
    friend class RibbonKeyTips;

    template <class Widget>
    Widget& WidgetOf(CommandId id) const;
    void Follow();
    void Arrange();
    void ScrollBy(int pixels);

    CommandRouter& m_router;
    QWidget* m_viewport;
    QWidget* m_strip;
    QAbstractButton* m_scrollLeft;
    QAbstractButton* m_scrollRight;
    std::vector<RibbonPanel*> m_panels;
    bool m_current = false;
};

/// The band of tabs at the top of the main window. A tab too wide for the window shrinks its groups, and scrolls only
/// when they are folded and it is too wide even so.
class Ribbon : public QWidget
{
    Q_OBJECT
public:
    enum class TabColour { None, Blue, Yellow };

    explicit Ribbon(CommandRouter& router);

    void SetApplicationMenu(const QString& caption, const QString& description, const Menu& menu);
    /// A button at the right end of the tab row.
    void AddCornerButton(const RibbonControl& button);
    /// A small bar of the operator's own commands, in the tab row before the corner buttons.
    void SetQuickAccess(QWidget* bar);
    /// What a right click on the ribbon offers.
    void SetContextMenu(const Menu& menu);
    RibbonTab& AddTab(int id, const QString& caption, TabColour colour, const std::vector<RibbonGroup>& groups);

    /// Null when there is no such tab.
    RibbonTab* FindTab(int id) const;
    void SetTabEnabled(int id, bool enabled);
    bool IsTabEnabled(int id) const;
    int CurrentTab() const;
    /// As if the operator had clicked it.
    void ChooseTab(int id);
    /// What Alt shows over the tabs and the controls.
    const RibbonKeyTips& KeyTips() const { return *m_keyTips; }

signals:
    /// Also for the tab that is already current: another view may be on display.
    void TabChosen(int id);
    /// Down in one of the tabs' edits: the keyboard goes on to the screen below, whose list the search filled.
    void KeyboardLeft();

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class RibbonKeyTips;

    struct Entry
    {
        QAbstractButton* button;
        RibbonTab* tab;
    };

    void Display(int id);

    CommandRouter& m_router;
    QBoxLayout* m_tabRow;
    /// The tab buttons, of which one is chosen. Their own group: auto-exclusive siblings would also take in every
    /// radio button of the bands, which lie among the ribbon's children.
    QButtonGroup* m_tabButtons;
    QBoxLayout* m_corner;
    QStackedWidget* m_band;
    QAbstractButton* m_applicationButton = nullptr;
    std::map<int, Entry> m_tabs;
    int m_currentId = 0;
    std::optional<Menu> m_contextMenu;
    RibbonKeyTips* m_keyTips;
};
