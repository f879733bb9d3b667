#pragma once

#include <QStatusBar>

#include <vector>

class QLabel;
class QTimer;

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
    /// Lights the pane up for a moment, to show that its text was just read afresh even when it stayed the same.
    void Flash(int index);
    bool IsFlashing(int index) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Pane
    {
        QString caption;
        QLabel* label;
        QTimer* flash = nullptr;
    };

    std::vector<Pane> m_panes;
};
