#include "messaging/DlgNotice.h"

#include "core/App.h"
#include "kit/Theme.h"

namespace {

QString NewNoticeTitle(NoticeKind kind)
{
    switch (kind) {
    case NoticeKind::Group: return "그룹공지 작성";
    case NoticeKind::Internal: return "내부공지 작성";
    case NoticeKind::Suggestion: break;
    }
    return "건의사항 작성";
}

} // namespace

int NoticeAreaCode(bool jeonju, bool iksan, bool gunsan)
{
    return gunsan ? 400 : iksan ? 300 : jeonju ? 100 : 0;
}

CDlgNotice::CDlgNotice(NoticeKind kind, const QString& author, const QString& companyName, int noticeId,
                       const QString& text, QWidget* parent)
    : Dialog(noticeId > 0 ? "공지사항 수정" : NewNoticeTitle(kind), parent), m_kind(kind), m_noticeId(noticeId)
{
    SetBackground(Theme::kDialogBackground);
    m_text.SetValue(text);
    m_author.SetValue(author);
    m_company.SetValue(companyName);
    const bool picksArea = noticeId <= 0 && kind == NoticeKind::Group;
    QPushButton* save = AcceptButton(noticeId > 0 ? "수정(&S)" : "저장(&S)");
    SetFieldLabel(m_text, "공지 내용");
    SetBody(Column{Form{{"등록회사:", m_company, "등록자:", m_author}}, m_text,
                   picksArea ? LayoutItem(Row{m_jeonju, m_iksan, m_gunsan, Stretch}) : LayoutItem(),
                   Row{Stretch, save, RejectButton("닫기(&C)")}});
    if (!picksArea) {
        m_jeonju.hide();
        m_iksan.hide();
        m_gunsan.hide();
    }
    save->setEnabled(kind != NoticeKind::Group || theApp.CompanyMaySendGroupNotices());
}

bool CDlgNotice::OnOK()
{
    if (m_text.Value().isEmpty())
        return Refuse(m_text, "공지 내용을 입력하십시오.", "알림", Box::Icon::Information);
    const bool isNew = m_noticeId <= 0;
    const int area = NoticeAreaCode(m_jeonju.Value(), m_iksan.Value(), m_gunsan.Value());
    if (isNew && m_kind == NoticeKind::Group && area == 0)
        return Refuse(m_jeonju, "그룹 공지는 전주, 익산 및 군산 중 한 지역을 반드시 선택하십시오.", "알림",
                      Box::Icon::Information);
    // The board has always kept single quotes as double ones.
    const QString text = QString(m_text.Value()).replace('\'', '"');
    if (!isNew) {
        SaveNoticeText(m_noticeId, text);
        return true;
    }
    if (m_kind == NoticeKind::Group && !theApp.CompanyMaySendGroupNotices()) {
        Say("그룹공지 전송 권한이 없습니다.", "알림");
        return true;
    }
    const int saved = SaveNewNotice({m_kind, text, area}).value_or(0);
    if (m_kind == NoticeKind::Suggestion && saved != 0)
        Say("등록완료 되었습니다.");
    return true;
}
