#include "reception/telephony/DlgCallList.h"

#include "core/Formatters.h"
#include "kit/Theme.h"
#include "platform/Clock.h"
#include "reception/telephony/CallListQueries.h"

namespace {

class CReportRecordCallList : public RecordOf<ReceivedCall>
{
public:
    explicit CReportRecordCallList(const ReceivedCall& call)
        : RecordOf(call, {call.time.toString("MM-dd HH:mm"), FormatPhone(call.phone), call.line, call.customerName,
                          call.operatorName})
    {
    }

    qint64 Key() const override { return Value().callId; }
};

} // namespace

CDlgCallList::CDlgCallList(QWidget* parent) : Dialog("수신 목록", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_timePick.setDisplayFormat("yyyy-MM-dd HH:mm");
    m_timePick.setCalendarPopup(true);
    m_timePick.setDateTime(Clock::Now());
    m_range.addItems({"10분", "20분", "30분", "1시간", "2시간", "3시간", "하루"});
    m_range.setCurrentIndex(int(CallRange::Day));
    for (QPushButton* button : {&m_allButton, &m_mineButton}) {
        button->setCheckable(true);
        button->setAutoDefault(false);
    }
    m_mineButton.setChecked(true);
    // The column that once showed a region shows the time of the call.
    m_list.SetColumns(
        {{"지역", 100}, {"전화번호", 110}, {"CTI", 60, Qt::AlignRight}, {"고객명", 100}, {"상담원", 100}});
    SetBody(Column{Row{m_timePick, "시간", m_range, m_allButton, m_mineButton, Stretch}, m_list});

    connect(&m_allButton, &QPushButton::clicked, this, [this] { ShowAllCalls(true); });
    connect(&m_mineButton, &QPushButton::clicked, this, [this] { ShowAllCalls(false); });
    connect(&m_timePick, &QDateTimeEdit::dateChanged, this, &CDlgCallList::OnDateChange);
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        if (const auto row = hit.As<CReportRecordCallList>())
            emit Picked(QString("%1#%2#").arg(row->Value().phone).arg(row->Value().customerId), row->Value().line);
    });
    LoadCalls();
}

void CDlgCallList::LoadCalls()
{
    m_list.Fill<CReportRecordCallList>(
        LoadReceivedCalls(m_bAllCalls, m_timePick.dateTime(), CallRange(m_range.currentIndex())));
}

void CDlgCallList::AddCall(int callId, int line, const QString& phone, const QDateTime& at, int customerId)
{
    m_list.Put(std::make_shared<CReportRecordCallList>(ReceivedCall{callId, line, phone, {}, at, {}, customerId}));
}

void CDlgCallList::SetCustomerName(int callId, const QString& name)
{
    for (const auto& row : m_list.Records<CReportRecordCallList>())
        if (row->Value().callId == callId) {
            row->SetCell(3, name);
            m_list.Refresh(row);
        }
}

void CDlgCallList::ShowAllCalls(bool all)
{
    m_bAllCalls = all;
    m_allButton.setChecked(all);
    m_mineButton.setChecked(!all);
    LoadCalls();
}

// Another day is searched whole; the short spans only make sense up to now.
void CDlgCallList::OnDateChange()
{
    const bool today = m_timePick.date() == Clock::Today();
    if (!today)
        m_range.setCurrentIndex(int(CallRange::Day));
    m_range.setEnabled(today);
}
