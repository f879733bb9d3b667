/*
 * A small tool window that lists the riders found for a text and reports the chosen one by signal.
 * The owner fills it with FindRider and places it with ShowUnder. A pick emits the signal without
 * hiding the window, whereas Escape hides it.
 */
#include "riders/AutoRider.h"

#include "kit/forms/Fields.h"
#include "riders/RiderStopQueries.h"

#include <QKeyEvent>
#include <QVBoxLayout>

CAutoRider::CAutoRider(QWidget& owner) : QWidget(&owner, Qt::Tool)
{
    setWindowTitle("기사검색");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&m_list);
    resize(260, 200);
    connect(&m_list, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) { Pick(item); });
}

int CAutoRider::FindRider(const QString& text)
{
    m_list.clear();
    // A failed lookup counts as no match: the list stays empty and 0 is returned.
    for (const FoundRider& rider : FindRiders(text).value_or(std::vector<FoundRider>{})) {
        // Giving the list as parent both appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(QString("[%1] %2-%3").arg(rider.companyName).arg(rider.number).arg(rider.name),
                                         &m_list);
        item->setData(Qt::UserRole, rider.riderId);
    }
    if (m_list.count() > 0)
        m_list.setCurrentRow(0);
    return m_list.count();
}

void CAutoRider::ShowUnder(const QWidget& edit)
{
    move(edit.mapToGlobal(QPoint(-40, edit.height() + 1)));
    show();
    raise();
    m_list.setFocus();
}

void CAutoRider::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterKey(*event))
        Pick(m_list.currentItem());
    else if (event->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(event);
}

void CAutoRider::Pick(const QListWidgetItem* item)
{
    // There is no current item when Enter is pressed on an empty list, and then nothing is
    // emitted.
    if (item)
        emit Picked(m_list.row(item), item->data(Qt::UserRole).toInt());
}
