#pragma once

#include "kit/forms/Fields.h"

#include <QPointer>
#include <QTreeWidget>

#include <functional>

/// One line of the property grid. Its value is always a text; ids are the caller's.
struct PropertyItem
{
    enum class Kind { Text, Integer, YesNo, Masked, Choice, EditableChoice, Date, Lookup };

    static constexpr const char* kYes = "예";
    static constexpr const char* kNo = "아니오";

    static PropertyItem Text(int id, QString caption, QString value);
    static PropertyItem Integer(int id, QString caption, qint64 value);
    /// Shows "예" or "아니오".
    static PropertyItem YesNo(int id, QString caption, bool value);
    static PropertyItem Masked(int id, QString caption, QString value);
    static PropertyItem Choice(int id, QString caption, QStringList choices, QString value);
    /// Also takes typed text.
    static PropertyItem EditableChoice(int id, QString caption, QStringList choices, QString value);
    /// Shown as yyyy-MM-dd and edited with a calendar.
    static PropertyItem Date(int id, QString caption, QDate value);
    /// A text with a button that calls `onButton` with what is typed so far, the line's place on the screen and the
    /// edit that has the keyboard. `onLeave` is called when the line is left or removed. A read-only lookup still
    /// shows its button, so that the line reads as what it is, but the button opens nothing.
    static PropertyItem Lookup(int id, QString caption, QString value,
                               std::function<void(const QString& typed, QRect line, QWidget& edit)> onButton,
                               std::function<void()> onLeave = {});

    PropertyItem Described(QString text) &&;
    PropertyItem ReadOnly(bool value = true) &&;
    /// A text of at most that many characters.
    PropertyItem Limited(int characters) &&;

    Kind kind;
    int id = 0;
    QString caption;
    QString value;
    QString description;
    QStringList choices;
    bool readOnly = false;
    std::function<void(const QString&, QRect, QWidget&)> onButton;
    std::function<void()> onLeave;
    int maxLength = 0; ///< 0 for no limit
};

struct PropertyCategory
{
    QString caption;
    std::vector<PropertyItem> items;
    QString description;
};

/// Captions and values in two columns, with the selected line's description underneath.
class PropertyGrid : public QWidget, public CheckedField
{
    Q_OBJECT
public:
    enum class Order { ByCategory, Alphabetical };

    PropertyGrid();
    ~PropertyGrid() override;

    /// Replaces everything; the order and the scroll position stay.
    void SetCategories(std::vector<PropertyCategory> categories);
    void SetOrder(Order order);
    Order CurrentOrder() const;

    bool Has(int id) const;
    /// These include what is being typed; empty, 0 or false for an id that the grid lacks.
    QString Text(int id) const;
    int Integer(int id) const;
    bool YesNo(int id) const;
    void SetText(int id, const QString& value);
    /// Puts the operator on that line.
    void Select(int id);

    QString Complaint() const override;
    /// Puts the operator on the line complained of.
    void ShowComplaint() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line
    {
        PropertyItem* item;
        const PropertyCategory* category;
        QTreeWidgetItem* row = nullptr;
    };

    const Line* Find(int id) const;
    std::pair<const Line*, QString> FirstComplaint() const;
    void Rebuild();
    QTreeWidgetItem* AddHeading(const PropertyCategory& category);
    void Enter(QTreeWidgetItem* row);
    void Leave();
    void OpenEditor(const Line& line, bool focus);
    /// True when the editor had the focus.
    bool CloseEditor();
    void Store(const Line& line, const QString& value);
    void PressLookupButton();

    std::vector<PropertyCategory> m_categories;
    std::vector<Line> m_lines;
    Order m_order = Order::ByCategory;
    const Line* m_edited = nullptr;
    QPointer<QWidget> m_editor;
    int m_editorTurn = 0;
    QTreeWidget m_tree;
    Label m_description;
};
