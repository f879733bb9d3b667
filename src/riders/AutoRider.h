#pragma once

#include <QListWidget>
#include <QWidget>

/// The rider lookup under a search edit: one line per rider, "[company] number-name". A double click or Enter on a
/// line tells the owner which rider was picked.
class CAutoRider : public QWidget
{
    Q_OBJECT
public:
    explicit CAutoRider(QWidget& owner);

    /// Lists the riders that `text` finds; the first one is made current. The number of lines.
    int FindRider(const QString& text);
    /// Just below `edit`, 40 pixels to its left.
    void ShowUnder(const QWidget& edit);
    QListWidget& List() { return m_list; }

signals:
    /// The line's position and its rider id.
    void Picked(int index, int riderId);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Pick(const QListWidgetItem* item);

    QListWidget m_list;
};
