/*
 * Shows the waiting calls in a list that a one-second timer keeps fresh. Tick counts seconds and
 * moves the progress bar; RefreshList does the reload and sets the count of seconds back. The
 * timer, the button and both selectors all go through RefreshList, where the shared throttle and
 * the visibility check decide whether anything happens.
 */
#include "board/rider/DlgAllCall.h"

#include "board/rider/AllCallQueries.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/forms/Layout.h"
#include "platform/Clock.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

constexpr int kTicksPerRefresh = 10;
constexpr int kRefreshSeconds = 10;

/// Far enough back that the first refresh goes through at once.
const QDateTime kLongAgo{QDate(2010, 6, 10), QTime(17, 17)};

QIcon CallBall()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x9A, 0xCD, 0x32));
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(pixmap);
}

} // namespace

CRecordAllCallOrderList::CRecordAllCallOrderList(const QString& start, const QString& destination,
                                                 const QString& regionName)
    : ReportRecord{ReportCell(start).WithIcon(CallBall()), destination, regionName}
{
}

// Bgr takes its bytes as blue, green, red, so 0x0000FF is pure red.
void CRecordAllCallOrderList::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    if (drawn.cell.text.contains("Undeliverable"))
        metrics.text = Bgr(0x0000FF);
}

Interval& CDlgAllCall::Throttle()
{
    static Interval throttle{kRefreshSeconds, kLongAgo};
    return throttle;
}

CDlgAllCall::CDlgAllCall(QWidget* parent) : QWidget(parent)
{
    m_count.setAlignment(Qt::AlignRight);
    m_count.setMaximumWidth(48);
    m_count.SetValue("0");
    m_progress.setRange(0, kTicksPerRefresh);
    m_progress.setValue(0);
    m_progress.setTextVisible(false);
    m_progress.setMaximumHeight(14);
    m_list.SetColumns({{"출발지", 100}, {"도착지", 100}, {"지역", 50}});
    m_list.SetFitToWidth(true);
    // The row takes the largest of the configured height, the font's height plus 4, and 18: with
    // 16 configured and a font 15 high it is 19.
    m_list.SetMetrics(m_list.font(), std::max({theApp.m_nColHeight, m_list.fontMetrics().height() + 4, 18}));
    m_list.SortBy(0, Qt::AscendingOrder);
    // The choices are short; the pane is made wide enough for them rather than cut them.
    for (ChoiceField* choice : {&m_kind, &m_region})
        choice->setMinimumWidth(choice->sizeHint().width());
    m_kind.OnChange([this] { RefreshList(); });
    m_region.OnChange([this] { RefreshList(); });
    Column{Row{m_kind, m_region, m_count, "건", new Button("조회", [this] { RefreshList(); })}, m_list, m_progress}
        .Fill(*this);
    setMinimumSize(std::max(253, minimumSizeHint().width()), 200);

    // The throttle outlives the pane, so a new pane clears the stamp left by an earlier one.
    Throttle() = {kRefreshSeconds, kLongAgo};
    RefreshList();
    connect(&m_timer, &QTimer::timeout, this, &CDlgAllCall::Tick);
    m_timer.start(1000);
}

// A refused refresh leaves m_nTicks running, so each later second tries again and the bar stays
// full at 10. This also brings a pane up to date soon after it is shown again.
void CDlgAllCall::Tick()
{
    m_progress.setValue(std::min(m_nTicks, kTicksPerRefresh));
    ++m_nTicks;
    if (m_nTicks >= kTicksPerRefresh)
        RefreshList();
}

// A selector changed too soon after a reload takes effect with the next one that goes through.
void CDlgAllCall::RefreshList()
{
    if (!isVisible() || !IsIntervalElapsed(Throttle()))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_list.Clear();
    // Stamped before the query, so a failed query waits out the interval as well.
    Throttle().stamp = Clock::Now();
    m_nTicks = 0;
    m_progress.setValue(0);
    // Only the company that heads its group or its centre watches the area.
    if (theApp.m_nCompanyID == theApp.m_nInGroupID || theApp.m_nCompanyID == theApp.m_nCenterID) {
        // A failed query is shown like an empty one: no rows and a count of 0.
        const auto calls = LoadWaitingCalls(theApp.m_nGroupID, theApp.m_nCompanyID, m_kind.Value(), m_region.Value());
        std::vector<RecordPtr> rows;
        for (const WaitingCall& call : calls.value_or(std::vector<WaitingCall>{}))
            rows.push_back(std::make_shared<CRecordAllCallOrderList>(call.start, call.destination,
                                                                     theApp.Doc().GetLocateName(call.regionCode)));
        m_nCount = static_cast<int>(rows.size());
        m_list.SetRecords(std::move(rows));
        m_count.SetValue(QString::number(m_nCount));
    }
    QGuiApplication::restoreOverrideCursor();
}
