#pragma once

#include "core/model/ObjOrder.h"
#include "kit/lists/ReportRecord.h"

/// The board's columns, in the order they are declared.
namespace BoardColumn {

enum : int {
    Number,
    State,
    Share,
    CallOption,
    Company,
    MainNumber,
    Rider,
    Payment,
    Fare,
    Deposit,
    CallCount,
    Phone,
    CustomerName,
    Start,
    Destination,
    Remarks,
    Receptionist,
    CallKind,
    Date,
    ReserveTime,
    ReceiveTime,
    DispatchTime,
    DriveTime,
    FinishTime,
    CallCentre,
    CancelReason,
    Distance,
    FirstReceived,
    Elapsed,
    RiderKind,
    DestinationDetail,
};
inline constexpr int kCount = 31;

} // namespace BoardColumn

/// How a row was made. A row made when the operator widens the board reads a little differently from one that a
/// rebuild or a change made: its rider lacks the company code, its 배차 time always shows, and its elapsed minutes
/// run to the end of the ride.
enum class FillRule { Rebuilt, Widened };

// The values of a row, as rules of their own.

/// The image of the 번호 cell: waiting minutes for 접수 (30 from half an hour on), 재 badges, and so on.
int BoardIconIndex(const CObjOrder& order, const QDateTime& now);
/// "3:배차 21:05"; the leading digit sorts 대기 first and 문의 last.
QString BoardStateText(const CObjOrder& order);
/// Whole minutes since the first reception, to now or to the step the rule names.
int ElapsedMinutes(const CObjOrder& order, FillRule rule, const QDateTime& now);
/// The palette colour of the signed-in company's index; invalid for an index outside the palette.
QColor BoardRowColour(int colourIndex);

// The same rules for an order of a past period, known only by the values that its list keeps.

/// The image of the 번호 cell from the order's state, its reception and its 부과 kind.
int BoardIconIndex(OrderState state, const QDateTime& received, int chargeKind, const QDateTime& now);
/// The palette entry of the company's colour for the state; 부과 and 문의 have none and take 0.
int PastOrderColourIndex(int state);

/// One order on the board. It keeps the order as it was when the row was made, and builds its cells' texts when the
/// list asks for them, so that fifty thousand rows cost little more than their pointers.
class CRecordRefreshList : public ReportRecord
{
public:
    CRecordRefreshList(OrderPtr order, FillRule rule, const QDateTime& now);

    ReportCell Cell(int column) const override;
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
    qint64 Key() const override { return m_nOrderID; }

    int OrderId() const { return m_nOrderID; }
    OrderState State() const { return m_order->m_nState; }
    const CObjOrder& Order() const { return *m_order; }
    int IconIndex() const { return m_nIconIndex; }
    int ColourIndex() const { return m_nColourIndex; }

    /// The periodic refresh: the elapsed minutes by the rebuild's rule, to `now`.
    void SetElapsedAt(const QDateTime& now);
    /// The waiting minutes of a received order, to `now`.
    void SetWaitingAt(const QDateTime& now);

    /// The rider card of the 기사 cell; empty without a rider on the way.
    static QString RiderCard(const CObjOrder& order);

private:
    QString RiderText() const;

    OrderPtr m_order;
    int m_nOrderID;
    FillRule m_rule;
    FillRule m_elapsedRule;
    int m_nIconIndex;
    int m_nColourIndex;
    bool m_bInScope;
    QDateTime m_dtElapsedAt;
};
