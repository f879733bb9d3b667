#pragma once

#include <QStatusBar>

#include <vector>

class QLabel;

/// A status bar of text panes, known by position. A right click offers to hide and show them by caption.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    StatusBar();

    void AddPane(const QString& caption, const QString& text, const QString& toolTip, int margin = 8);
    /// Takes the spare room, and a position.
    void AddGap();

    void SetPaneText(int index, const QString& text);
    QString PaneText(int index) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Pane
    {
        QString caption;
        QLabel* label;
    };

    std::vector<Pane> m_panes;
};
