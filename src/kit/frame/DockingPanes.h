#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <map>

class QDockWidget;
class QMainWindow;

/// The docking panes of a main window, known by number. They start closed.
class DockingPanes : public QObject
{
    Q_OBJECT
public:
    explicit DockingPanes(QMainWindow& frame);

    void Add(int id, const QString& title, const QString& icon, QSize size, Qt::DockWidgetArea side);
    /// The pane takes over `content`.
    void SetContent(int id, QWidget* content);
    bool HasContent(int id) const;
    void SetTitle(int id, const QString& title);
    QString Title(int id) const;

    bool IsOpen(int id) const;
    /// Also gives it the focus.
    void Open(int id);
    void Close(int id);
    void Toggle(int id);

    /// Named layouts in the profile. A missing or damaged one changes nothing.
    void SaveLayout(const QString& name) const;
    bool LoadLayout(const QString& name);

private:
    struct Pane
    {
        QDockWidget* dock;
        QSize size;
        QPointer<QWidget> content;
    };

    /// A pane that opens gets its share of its side of the window: the side as wide as its widest pane asks for or
    /// its titles need, and its height split evenly among the panes stacked there.
    void ShareSide(const Pane& opened);

    QMainWindow& m_frame;
    std::map<int, Pane> m_panes;
};
