/*
 * Sends one notice to a set of riders fixed when the dialog opens. The constructor builds the list
 * rows from `m_arrRiders`, and `OnOK` later takes the recipients' ids from that same vector, so
 * the list shows exactly whom the notice names.
 */
#include "riders/logs/DlgRiderMsg.h"

#include "controls/lists/ReportItems.h"
#include "messaging/notices/TerminalNoticeQueries.h"

namespace {

struct CReportRecordRiderMsg : ReportRecord
{
    CReportRecordRiderMsg(int position, const tagRiderMsg& rider)
        : ReportRecord{position, rider.riderNumber, rider.name, rider.terminal}, riderId(rider.riderId)
    {
    }
    qint64 Key() const override { return riderId; }

    int riderId;
};

} // namespace

CDlgRiderMsg::CDlgRiderMsg(std::vector<tagRiderMsg> riders, QWidget* parent)
    : Dialog("기사 메세지", parent), m_arrRiders(std::move(riders))
{
    m_list.SetColumns({{"No", 50, Qt::AlignRight}, {"사번", 60}, {"이름", 100}, {"단말기", 120}});
    m_list.SetFitToWidth(true);
    std::vector<RecordPtr> rows;
    for (size_t i = 0; i < m_arrRiders.size(); ++i)
        rows.push_back(std::make_shared<CReportRecordRiderMsg>(int(i), m_arrRiders[i]));
    m_list.SetRecords(std::move(rows));
    // Enter sends from the text as well; a notice is one paragraph on a terminal's screen.
    m_strContent.OnEnter([this] { accept(); });
    SetBody(Column{m_list, Form{{"제목", m_strTitle}, {"내용", m_strContent}},
                   Row{Stretch, AcceptButton("전송"), RejectButton()}});
}

bool CDlgRiderMsg::OnOK()
{
    // Stored as typed; only a text of blanks counts as none.
    const QString title = m_strTitle.Value();
    // The checks run from the title down, and the first that fails ends the attempt before
    // anything is sent.
    const QString content = m_strContent.Value();
    if (title.trimmed().isEmpty())
        return Refuse(m_strTitle, "제목을 입력하세요!");
    if (content.trimmed().isEmpty())
        return Refuse(m_strContent, "공지 내용을 입력해 주세요.");
    // Counts UTF-16 units of the untrimmed text, so blanks at the ends count too: 510 pass, 511
    // are refused.
    if (content.size() > kMaxContent)
        return Refuse(m_strContent, "공지 내용이 너무 깁니다. 줄여 주세요.");

    // Kind, importance and validity keep their defaults: named riders, normal, one day.
    TerminalNotice notice{.title = title, .content = content};
    for (const tagRiderMsg& rider : m_arrRiders)
        notice.riderIds.push_back(rider.riderId);
    const auto sent = SendTerminalNotice(notice);
    if (!sent)
        return false;
    // The count is the server's number of recipient rows, not the length of `m_arrRiders`.
    Say(QString("%1 건이 발송되었습니다.").arg(sent->recipients));
    return true;
}

void SendRiderNotice(const std::vector<tagRiderMsg>& riders, QWidget* parent)
{
    if (riders.empty()) {
        Say("선택된 기사가 없습니다.");
        return;
    }
    CDlgRiderMsg dialog(riders, parent);
    dialog.Run();
}
