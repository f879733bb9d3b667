/*
 * Checks that timers and change log events keep running while a message box or a dialog waits for
 * an answer, and that handlers cope with a list that changed meanwhile. A small receiver applies
 * posted events to the list as they arrive. Each handler holds on to the clicked order, asks its
 * question and looks the order up again afterwards. The windows are closed from a timer inside
 * their own event loop, once the expected change has been seen.
 */
#include "core/ChangeLog.h"
#include "kit/forms/Dialog.h"
#include "support/Lists.h"
#include "support/Operator.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

namespace {

struct Order : ReportRecord
{
    // The base is initialised first and copies the name, so moving it into the member afterwards
    // is fine; the other way round the cell would be empty.
    Order(int id, QString name) : ReportRecord{id, name}, id(id), name(std::move(name)) {}
    // The key by which the list finds and removes an order, so a reloaded order is found under the
    // same number.
    qint64 Key() const override { return id; }

    int id;
    QString name;
};

// Builds new objects under the same three numbers; the mark tells a reloaded order from the one
// held before.
std::vector<RecordPtr> Orders(const QString& mark = {})
{
    return {std::make_shared<Order>(1, "김" + mark), std::make_shared<Order>(2, "이" + mark),
            std::make_shared<Order>(3, "박" + mark)};
}

/// Keeps a list as the board does: an order reported gone leaves it, and a reload of all orders refills it.
class Board : public QObject
{
public:
    explicit Board(ReportList& list) : m_list(list) {}

    bool event(QEvent* event) override
    {
        if (event->type() != WM_LOG_NOTIFY)
            return QObject::event(event);
        // The cast relies on events of this type being posted as ChangeLogEvent, as Announce()
        // does.
        const auto& log = static_cast<const ChangeLogEvent&>(*event);
        if (log.kind == ChangeLogKind::AllOrders)
            m_list.SetRecords(Orders("*"));
        else
            m_list.Remove(log.targetId);
        return true;
    }

private:
    ReportList& m_list;
};

void Announce(Board& board, ChangeLogKind kind, int targetId = 0)
{
    // Posted and not sent: the event waits in the queue until an event loop runs, which here is
    // that of the open window. Qt deletes it after delivery.
    QCoreApplication::postEvent(&board, new ChangeLogEvent(WM_LOG_NOTIFY, {.targetId = targetId, .kind = kind}));
}

/// Leaves `window` to its own event loop, and runs `close` from a timer of that loop once `condition` holds.
void CloseOnceHeard(QWidget& window, std::function<bool()> condition, std::function<void()> close)
{
    LeaveWindowOpen();
    QElapsedTimer waited;
    waited.start();
    // A child of the window, so the timer can't outlive it.
    auto* poll = new QTimer(&window);
    const QString name = window.metaObject()->className();
    // Captures by copy, because this function returns long before the timer fires.
    poll->callOnTimeout([=] {
        const bool heard = condition();
        // Gives up after ten seconds: the test then fails but still closes the window, instead of
        // hanging in its loop.
        if (!heard && waited.elapsed() < 10'000)
            return;
        EXPECT_TRUE(heard) << "nothing arrived while " << name.toStdString() << " was open";
        poll->stop();
        close();
    });
    poll->start(5);
}

} // namespace

TEST(ModalLoops, TimersAndTheChangeLogGoOnWhileABoxOrADialogIsOpen)
{
    ReportList list;
    list.SetColumns({{"번호"}, {"고객"}});
    list.SetRecords(Orders());
    ShowActive(list);
    Board board(list);
    int ticks = 0;
    QTimer timer;
    timer.callOnTimeout([&] { ++ticks; });
    timer.start(5);
    // Notes the tick count when called, that is, once the window is already open, and is satisfied
    // three ticks later.
    const auto ticking = [&] {
        const int before = ticks;
        return [&, before] { return ticks >= before + 3; };
    };

    // Each handler asks first, and acts on the order it was given only if the list still has it.
    QStringList outcome;
    const auto report = [&](const std::shared_ptr<Order>& held, bool yes) {
        // The held pointer keeps the old order alive even after the list has dropped it, so only a
        // new lookup by number tells whether it is still there.
        const auto now = list.Find<Order>(held->id);
        outcome << QString("%1 %2 → %3").arg(held->name, yes ? "예" : "아니오", now ? now->name : "없음");
    };
    QObject::connect(&list, &ReportList::DoubleClicked, [&](const ReportHit& hit) {
        const auto held = hit.As<Order>();
        report(held, Confirm(QString("%1번 오더를 취소하시겠습니까?").arg(held->id)));
    });
    QObject::connect(&list, &ReportList::RightClicked, [&](const ReportHit& hit) {
        const auto held = hit.As<Order>();
        Dialog dialog("기사 배정");
        report(held, dialog.Run());
    });

    OpenNextBox();
    OnNextDialog<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText) << "a customer's name could hold markup";
        Announce(board, ChangeLogKind::Order, 2);
        CloseOnceHeard(
            box, [&, ticked = ticking()] { return ticked() && !list.Find(2); },
            [&] { box.button(QMessageBox::Yes)->click(); });
    });
    // Returns only after the box has closed. Row 1 is order 2, which the board removes while the
    // question is open.
    DoubleClickRow(list, 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("2번 오더를 취소하시겠습니까?"));
    EXPECT_EQ(list.Selected(), nullptr) << "the selection must not slip onto the next order";

    OnNextDialog<Dialog>([&](Dialog& dialog) {
        Announce(board, ChangeLogKind::AllOrders);
        CloseOnceHeard(
            dialog, [&, ticked = ticking()] { return ticked() && list.Find<Order>(3)->name == "박*"; },
            [&] { dialog.reject(); });
    });
    // With order 2 gone, row 1 is now order 3, and the reload replaces it during the dialog.
    RightClickRow(list, 1);
    // The first answer was yes, but its order no longer exists. In the second, the held order has
    // the old name and the list the reloaded one.
    EXPECT_THAT(outcome, ElementsAre("이 예 → 없음", "박 아니오 → 박*"));
    // The reload brought order 2 back, so the list has three rows again.
    EXPECT_EQ(list.RowCount(), 3);
}
