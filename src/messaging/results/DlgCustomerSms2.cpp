/*
 * Lists a company's sendings of a period and hands the chosen one back through public fields. The
 * constructor sets both dates to the previous business day and searches at once; the button
 * repeats the search for other dates. Accepting copies the selected row's id and month, with the
 * three result checks, into the fields the caller reads.
 */
#include "messaging/results/DlgCustomerSms2.h"

#include "kit/Theme.h"
#include "messaging/results/SmsResultQueries.h"
#include "platform/Clock.h"

namespace {

// Keeps the id and the time of sending beside the visible cells, since OnOK needs just these two.
class CRecordViewSmsList : public RecordOf<std::pair<int, QDateTime>>
{
public:
    CRecordViewSmsList(const SmsBatch& batch, int number)
        : RecordOf({batch.id, batch.sent},
                   {number, batch.IsText() ? "문자" : "음성", batch.sent.toString("yy-MM-dd HH:mm"), batch.total,
                    batch.delivered, batch.failed, batch.cost, batch.reply,
                    batch.IsText() ? batch.text : batch.voiceText, batch.sender})
    {
    }
};

} // namespace

CDlgCustomerSms2::CDlgCustomerSms2(QWidget* parent, int companyId)
    : Dialog("문자결과 고객검색", parent), m_nCompanyID(companyId)
{
    SetBackground(Theme::kDialogBackground);
    // A business day begins at 7:00, so 7 hours are taken off besides the 24: at 06:00 on the 10th
    // this gives the 8th, at 08:00 the 9th.
    const QDate previousDay = Clock::Now().addSecs(-(24 + 7) * 3600).date();
    m_start.SetValue(previousDay);
    m_end.SetValue(previousDay);
    m_list.SetColumns({{"No", 50},
                       {"종류", 40, Qt::AlignCenter},
                       {"발송일시", 120, Qt::AlignCenter},
                       {"전체", 40, Qt::AlignCenter},
                       {"성공", 40, Qt::AlignCenter},
                       {"실패", 40, Qt::AlignCenter},
                       {"금액", 40, Qt::AlignCenter},
                       {"회신번호", 80, Qt::AlignCenter},
                       {"내용", 200},
                       {"발송자", 55, Qt::AlignCenter}});
    m_list.SetFitToWidth(true);
    SetBody(Column{Row{"기간", m_start, "~", m_end, new Button("조 회", [this] { Search(); }), Stretch},
                   Row{m_success, m_timeout, m_otherFail, Stretch}, Grow(m_list),
                   Row{Stretch, AcceptButton("확인"), RejectButton("취소")}});
    resize(760, 420);
    Search();
}

// Covers 7:00 of the start date to 7:00 of the day after the end date, so two equal dates span one
// whole business day. The list is emptied first and stays empty when the query fails.
void CDlgCustomerSms2::Search()
{
    WaitCursor busy;
    m_list.Clear();
    // A sending to one number is no batch to search customers by. Read with the customer screen's right: the SMS
    // results screen's list needs 문자발송, which a customer manager need not hold.
    const auto batches = LoadCompanySmsBatches(m_nCompanyID, QDateTime(m_start.Value(), QTime(7, 0)),
                                               QDateTime(m_end.Value().addDays(1), QTime(7, 0)));
    if (!batches)
        return;
    std::vector<RecordPtr> rows;
    for (const SmsBatch& batch : *batches)
        rows.push_back(std::make_shared<CRecordViewSmsList>(batch, int(rows.size()) + 1));
    m_list.SetRecords(std::move(rows));
}

bool CDlgCustomerSms2::OnOK()
{
    const auto row = m_list.Selected<CRecordViewSmsList>();
    if (!row) {
        Say("데이타를 선택해 주세요.");
        return false;
    }
    if (!m_success.Value() && !m_timeout.Value() && !m_otherFail.Value()) {
        Say("검색 조건을 선택해 주세요.");
        return false;
    }
    // Written after both checks have passed, so a refused acceptance leaves the fields as they
    // were. The month comes from the sending itself, not from the date fields, which may have
    // changed since the search.
    m_nMsgID = row->Value().first;
    m_strMonth = row->Value().second.toString("yyyyMM");
    m_bSuccess = m_success.Value();
    m_bTimeout = m_timeout.Value();
    m_bOtherFail = m_otherFail.Value();
    return true;
}
