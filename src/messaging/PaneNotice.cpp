#include "messaging/PaneNotice.h"

#include "core/App.h"
#include "kit/Theme.h"
#include "kit/forms/Layout.h"
#include "messaging/DlgNotice.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <QPainter>
#include <QPixmap>

namespace {

QIcon RecentMark(bool recent)
{
    QPixmap picture(8, 18);
    picture.fill(Qt::transparent);
    if (recent) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(230, 60, 40));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(0.5, 5.5, 7, 7));
    }
    return QIcon(picture);
}

class CRecordNotice : public RecordOf<Notice>
{
public:
    explicit CRecordNotice(const Notice& notice)
        : RecordOf(
              notice,
              {ReportCell(notice.writtenAt.toString("MM/dd HH:mm"))
                   .WithIcon(RecentMark(IsRecentNotice(notice.writtenAt, Clock::Now())))
                   .WithToolTip(ToolTip(notice)),
               ReportCell(QString(notice.text).replace("\r\n", " ").replace('\n', ' ')).WithToolTip(ToolTip(notice)),
               ReportCell(notice.author).WithToolTip(ToolTip(notice))})
    {
    }
    qint64 Key() const override { return Value().id; }

private:
    static QString ToolTip(const Notice& notice)
    {
        return Format("보낸이: %s(%s)\n----------------------------------------\n%s", CompanyName(notice.companyId),
                      notice.author, notice.text);
    }
};

} // namespace

bool IsRecentNotice(const QDateTime& writtenAt, const QDateTime& now)
{
    return writtenAt.secsTo(now) <= 24 * 60 * 60;
}

CPaneNotice::CPaneNotice(QWidget* parent) : QWidget(parent)
{
    m_tabs.addTab("그룹공지");
    m_tabs.addTab("내부공지");
    m_tabs.addTab("건의사항");
    m_tabs.setExpanding(false);
    m_list.SetColumns({{"일시", 95}, {"내용", 200}, {"작성자", 60}});
    m_list.SetMultipleSelection(false);
    m_delete.setEnabled(false);
    m_new.OnClick([this] { OnNewNotice(); });
    m_edit.OnClick([this] { OnEditNotice(); });
    connect(&m_tabs, &QTabBar::currentChanged, this, [this] { LoadNotices(); });
    connect(&m_list, &ReportList::SelectionChanged, this, [this] { UpdateCommands(); });
    m_list.SetEnterOpensRow(true);
    connect(&m_list, &ReportList::DoubleClicked, this, [this] { OnEditNotice(); });
    Tight(Column{Row{m_new, m_edit, m_delete, Stretch}, m_tabs, m_list}).FillToEdges(*this);
    LoadNotices();
}

void CPaneNotice::LoadNotices()
{
    m_list.Clear();
    m_list.Fill<CRecordNotice>(LoadNoticesOf(Tab()));
    UpdateCommands();
}

void CPaneNotice::UpdateCommands()
{
    m_new.setEnabled(Tab() != NoticeKind::Group || theApp.CompanyMaySendGroupNotices());
    m_edit.setEnabled(OwnSelectedNotice().has_value());
}

std::optional<Notice> CPaneNotice::OwnSelectedNotice() const
{
    const auto selected = m_list.Selected<CRecordNotice>();
    if (!selected || selected->Value().companyId != theApp.m_nCompanyID)
        return std::nullopt;
    return selected->Value();
}

void CPaneNotice::OnNewNotice()
{
    if (!m_new.isEnabled())
        return;
    CDlgNotice editor(Tab(), theApp.m_strUserID, CompanyName(theApp.m_nCompanyID));
    editor.Run();
}

void CPaneNotice::OnEditNotice()
{
    const std::optional<Notice> notice = OwnSelectedNotice();
    if (!notice)
        return;
    CDlgNotice editor(Tab(), notice->author, CompanyName(notice->companyId), notice->id, notice->text);
    if (editor.Run())
        LoadNotices();
}
