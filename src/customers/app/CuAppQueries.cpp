/*
 * Reads, saves and deletes the banners, pop-ups and FAQ questions of the customers' app through
 * stored procedures. The loaders turn a failed call into nothing, so an empty list means that the
 * call worked and gave no rows. The savers send the entry's own id along with `theApp.m_nUserNo`.
 */
#include "customers/app/CuAppQueries.h"

#include "core/App.h"

namespace {

// Month and day are filled up with zeros, so the fifth of March ends in 0305; an invalid date
// gives an empty text.
QString DayText(QDate day)
{
    return day.toString("yyyyMMdd");
}

/// A change of a pop-up sends its days with dashes; its first save and every banner's do not.
QString DashedDayText(QDate day)
{
    return day.toString("yyyy-MM-dd");
}

} // namespace

std::optional<std::vector<CuAppEntry>> LoadCuAppBanners()
{
    using E = CuAppEntry;
    odbc::Result result = theApp.ExecProc("bp_SearchCuAppBannerList()");
    // The members stand in the order of the procedure's columns. `kind` comes last here but sixth
    // for pop-ups, so the two lists cannot be exchanged. `content` is not read and stays empty for
    // a banner.
    auto rows = result.Rows(&E::entryId, &E::firstDay, &E::lastDay, &E::link, &E::title, &E::image, &E::shown,
                            &E::kept1, &E::kept2, &E::registered, &E::changed, &E::kind);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

std::optional<std::vector<CuAppEntry>> LoadCuAppPopups()
{
    using E = CuAppEntry;
    odbc::Result result = theApp.ExecProc("bp_SearchCuAppPopupList()");
    auto rows = result.Rows(&E::entryId, &E::firstDay, &E::lastDay, &E::link, &E::title, &E::kind, &E::image,
                            &E::content, &E::shown, &E::kept1, &E::kept2, &E::registered, &E::changed);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

std::optional<std::vector<CuAppQuestion>> LoadCuAppQuestions(int filter)
{
    using Q = CuAppQuestion;
    odbc::Result result = theApp.ExecProc("bp_SearchCuAppFaqList(?)", filter);
    auto rows = result.Rows(&Q::questionId, &Q::kind, &Q::title, &Q::content, &Q::registered);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

std::optional<int> SaveCuAppBanner(const CuAppEntry& b)
{
    return theApp.ExecReturn("{? = call bp_SetCuAppBanner(?,?,?,?,?,?,?,?,?) }", b.entryId, b.shown, b.title, b.link,
                             b.image, DayText(b.firstDay), DayText(b.lastDay), theApp.m_nUserNo, b.kind);
}

std::optional<int> SaveCuAppPopup(const CuAppEntry& p, bool change)
{
    // Both helpers have the same signature, so one function pointer serves the first and the last
    // day alike.
    const auto day = change ? DashedDayText : DayText;
    // The parameters go by position: `kind` stands second here, while a banner sends it last,
    // after the user number.
    return theApp.ExecReturn("{? = call bp_SetCuAppPopup(?,?,?,?,?,?,?,?,?,?) }", p.entryId, p.kind, p.shown, p.title,
                             p.content, p.link, p.image, day(p.firstDay), day(p.lastDay), theApp.m_nUserNo);
}

std::optional<int> SaveCuAppQuestion(const CuAppQuestion& q)
{
    return theApp.ExecReturn("{? = call bp_SetCuAppFaq(?,?,?,?,?) }", q.questionId, q.kind, q.title, q.content,
                             theApp.m_nUserNo);
}

std::optional<int> DeleteCuAppBanner(int bannerId)
{
    return theApp.ExecReturn("{? = call bp_DelCuAppBanner(?) }", bannerId);
}

std::optional<int> DeleteCuAppPopup(int popupId)
{
    return theApp.ExecReturn("{? = call bp_DelCuAppPopup(?) }", popupId);
}

std::optional<int> DeleteCuAppQuestion(int questionId)
{
    return theApp.ExecReturn("{? = call bp_DelCuAppFaq(?) }", questionId);
}
