#include "messaging/NoticeQueries.h"

#include "core/App.h"

namespace {

odbc::Result RunNoticeList(NoticeKind kind)
{
    if (kind == NoticeKind::Group)
        return theApp.Query("{ call bp_notice_type1(?,?) }", theApp.m_nGroupID, theApp.m_nCompanyArea);
    if (kind == NoticeKind::Internal)
        return theApp.Query("{ call bp_notice_type2(?) }", theApp.m_nInGroupID);
    return theApp.Query("{ call bp_notice_type3(?) }", theApp.m_nCompanyID);
}

} // namespace

std::vector<Notice> LoadNoticesOf(NoticeKind kind)
{
    return RunNoticeList(kind).Rows(&Notice::id, &Notice::companyId, &Notice::author, &Notice::text, &Notice::writtenAt,
                                    &Notice::extra);
}

std::optional<int> SaveNewNotice(const NewNotice& notice)
{
    if (notice.kind == NoticeKind::Group)
        return theApp.ExecReturn("{? = call bp_SetNotice(?,?,?,?,?,?,?)}", 0, theApp.m_nCompanyID, 0, theApp.m_nGroupID,
                                 theApp.m_strUserID, notice.text, notice.areaCode);
    return theApp.ExecReturn("{? = call bp_SetNotice(?,?,?,?,?,?)}", static_cast<int>(notice.kind), theApp.m_nCompanyID,
                             theApp.m_nInGroupID, theApp.m_nGroupID, theApp.m_strUserID, notice.text);
}

bool SaveNoticeText(int noticeId, const QString& text)
{
    return theApp.ExecReturn("{? = call bp_SetNoticeText(?,?)}", noticeId, text).has_value();
}
