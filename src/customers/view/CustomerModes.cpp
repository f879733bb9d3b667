/*
 * Describes each customer mode to the screen: its caption, its columns and the ribbon items it
 * shows. CustomerModeColumns picks the list for a mode, and the small builders share the columns
 * that several modes have in common. For the statistics modes the position of a column is the
 * number that the row's Cell receives, so the order here and the cases there must change together.
 * The captions and the ribbon table are built once, on first use, and handed out by reference.
 */
#include "customers/view/CustomerModes.h"

#include "controls/workspace/CommonCommands.h"
#include "customers/view/CustomerTab.h"

#include <utility>

namespace {

constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignCenter, R = Qt::AlignRight;

/// Modes 1 to 10 keep the list's own alignment of their headers.
ReportColumn Plain(QString caption, int width, Qt::Alignment alignment)
{
    return {std::move(caption), width, alignment};
}

/// The customer list's, whose headers are centred.
ReportColumn Centred(QString caption, int width, Qt::Alignment alignment)
{
    ReportColumn column{std::move(caption), width, alignment};
    column.headerAlignment = Qt::AlignCenter;
    return column;
}

std::vector<ReportColumn> CustomerListColumns()
{
    // The blank first column is made outside the table below, so it does not get the centred
    // header of the others.
    std::vector<ReportColumn> columns{{"", 20, L}};
    const struct
    {
        const char* caption;
        int width;
        Qt::Alignment alignment;
    } rest[] = {
        {"No", 55, C},
        {"ID", 80, C},
        {"소속사", 60, L},
        {"이름", 60, L},
        {"전화번호", 90, L},
        {"등급", 45, C},
        {"구분", 45, C},
        {"VL-A", 45, C},
        {"VL-B", 45, C},
        {"VL-C", 45, C},
        {"출금제한금액", 70, C},
        {"고유번호", 80, C},
        {"완료건", 45, R},
        {"취소건", 45, R},
        {"지급액", 60, R},
        {"페이", 60, R},
        {"주노코인", 60, R},
        {"기부금", 60, R},
        {"최초이용", 80, L},
        {"최근이용", 80, L},
        {"문자거부", 65, C},
        {"출발/도착", 100, L},
        {"약도", 100, L},
        {"메모", 100, L},
        {"차량정보", 80, L},
        {"계좌번호", 120, L},
        {"그룹명", 120, L},
        {"문자발송회수", 100, R},
        {"최근문자", 80, L},
        {"업소HP", 83, L},
        {"동명", 55, L},
        {"우편", 55, L},
        {"주 소", 100, L},
        {"앱고객", 60, L},
        {"추천인", 120, L},
        {"추천인코드", 120, L},
        {"추천인등록일", 100, L},
    };
    for (const auto& [caption, width, alignment] : rest)
        columns.push_back(Centred(caption, width, alignment));
    // Index 5 counts the blank column too: blank 0, No 1, ID 2, 소속사 3, 이름 4, 전화번호 5. A column put
    // in before the phone number moves this index.
    columns[5] = columns[5].Fits("000-0000-0000");
    return columns;
}

/// Modes 1, 2 and 4; `withPlace` adds 좌표 and 구 after 문자거부.
std::vector<ReportColumn> CountColumns(Qt::Alignment gradeAlignment, bool withPlace)
{
    // Ten columns, 0 to 9, come before the optional two. With 좌표 and 구 at 10 and 11 the rest
    // starts at 12, otherwise at 10, which is the same choice that CRecordCounts::Cell makes for
    // 이용건수.
    std::vector<ReportColumn> columns{
        Plain("NO", 55, C),        Plain("최근이용", 90, L),  Plain("등급", 55, gradeAlignment),
        Plain("상호/이름", 80, L), Plain("전화번호", 100, C), Plain("구분", 50, C),
        Plain("전체", 55, C),      Plain("완료건", 55, C),    Plain("취소건", 55, C),
        Plain("문자거부", 55, C)};
    if (withPlace) {
        columns.push_back(Plain("좌표", 55, C));
        columns.push_back(Plain("구", 55, C));
    }
    // Taken by value because the elements of a braced list are const and could not be moved from;
    // the copy can.
    for (ReportColumn column :
         {Plain("출발/도착", 100, L), Plain("상세정보", 100, L), Plain("최초이용", 100, C), Plain("최근광고", 70, C),
          Plain("광고문자", 55, C), Plain("그룹", 55, C), Plain("그룹명", 65, C), Plain("동명", 55, C),
          Plain("메모", 150, C), Plain("비고", 120, C), Plain("우편", 55, C), Plain("주소", 150, L)})
        columns.push_back(std::move(column));
    return columns;
}

std::vector<ReportColumn> RecentOrderColumns()
{
    // SearchStatistics fills this mode with CRecordLastOrderSearch rows, so this order has to
    // match the cells of that type.
    return {Plain("날짜", 60, L),      Plain("번호", 90, C),      Plain("상태", 100, C),     Plain("공유", 40, C),
            Plain("전화", 40, L),      Plain("접수회사", 100, L), Plain("대표번호", 90, L),  Plain("기사", 90, L),
            Plain("지불", 70, C),      Plain("금액", 50, R),      Plain("입금", 50, R),      Plain("콜수", 40, R),
            Plain("연락처", 100, L),   Plain("고객명", 80, L),    Plain("출발정보", 110, L), Plain("도착정보", 110, L),
            Plain("적요", 130, L),     Plain("접수자", 80, L),    Plain("콜구분", 40, L),    Plain("코인/주급", 60, C),
            Plain("예약", 52, L),      Plain("접수", 52, L),      Plain("배차", 52, L),      Plain("진행", 52, L),
            Plain("종료", 52, L),      Plain("지역", 52, L),      Plain("콜지사", 52, L),    Plain("취소사유", 120, L),
            Plain("고객메모", 120, L), Plain("페이", 70, R),      Plain("카드수수료", 70, R)};
}

std::vector<ReportColumn> FinishedColumns()
{
    // Has 완료건 alone where the other count modes have three counts, so 출발/도착 is already column 7.
    // CRecordsuccessCnt has its own Cell for this order.
    return {Plain("NO", 55, C),        Plain("최근이용", 90, L), Plain("등급", 55, L),   Plain("상호/이름", 80, L),
            Plain("전화번호", 100, C), Plain("구분", 50, C),     Plain("완료건", 55, C), Plain("출발/도착", 100, L),
            Plain("구", 55, C),        Plain("영업", 65, L),     Plain("그룹", 55, C),   Plain("그룹명", 65, C)};
}

/// The first nine columns of the weekday and hour modes.
std::vector<ReportColumn> PeriodCountColumns()
{
    // The order is that of LeadingCell, columns 0 to 8. Nine columns here also keep the counts on
    // odd and the shares on even numbers, by which SpreadMetrics picks the tint.
    return {Plain("NO", 55, C),        Plain("최근이용", 90, L),  Plain("등급", 55, L),
            Plain("상호/이름", 80, L), Plain("전화번호", 100, C), Plain("구분", 50, C),
            Plain("전체", 55, C),      Plain("완료", 55, C),      Plain("취소", 55, C)};
}

std::vector<ReportColumn> WeekdayColumns()
{
    std::vector<ReportColumn> columns = PeriodCountColumns();
    // The pairs follow the slots of the weekday counts, so slot 0 has to be Monday. Monday takes
    // columns 9 and 10, and Sunday, slot 6, takes 9 + 2 * 6 = 21 and 22.
    for (const auto& [count, share] :
         {std::pair{"월(건수)", "월(%)"}, std::pair{"화(건수)", "화(%)"}, std::pair{"수(건수)", "수(%)"},
          std::pair{"목(건수)", "목(%)"}, std::pair{"금(건수)", "금(%)"}, std::pair{"토(건수)", "토(%)"},
          std::pair{"일(건수)", "일(%)"}}) {
        columns.push_back(Plain(count, 65, C));
        columns.push_back(Plain(share, 50, C));
    }
    return columns;
}

std::vector<ReportColumn> HourColumns()
{
    std::vector<ReportColumn> columns = PeriodCountColumns();
    // The bands follow the slots of the hour counts and run from 07 to 07 of the next day. They
    // differ in length: the first covers eleven hours, the last two cover two each, the others
    // one. 00~01시 is slot 7, so its count is column 23 and its share column 24.
    for (const QString band : {"07~18시", "18~19시", "19~20시", "20~21시", "21~22시", "22~23시", "23~00시", "00~01시",
                               "01~02시", "02~03시", "03~05시", "05~07시"}) {
        columns.push_back(Plain(band, 60, C));
        // Only the shares may be taken off the header, and their headers are centred.
        columns.push_back(Centred("%", 50, C));
    }
    return columns;
}

std::vector<ReportColumn> NewCustomerRateColumns()
{
    // Seven columns for the seven cells that NewCustomerRows puts in each row and in the totals.
    // There is no row number, so the day is column 0.
    return {Plain("날짜", 100, C),          Plain("회사", 100, L),          Plain("총 접수건수", 100, C),
            Plain("신규고객 완료", 100, C), Plain("신규고객 취소", 100, C), Plain("신규고객 콜수", 100, C),
            Plain("신규고객율(%)", 100, C)};
}

std::vector<ReportColumn> TrendColumns(bool withCounts)
{
    std::vector<ReportColumn> columns{Plain("NO", 55, C),         Plain("최근이용", 90, L),  Plain("등급", 55, L),
                                      Plain("상호/이름", 130, L), Plain("전화번호", 100, L), Plain("구분", 50, C),
                                      Plain("전체", 50, C),       Plain("완료", 55, C),      Plain("취소", 55, C),
                                      Plain("최초이용", 100, L),  Plain("최근문자", 100, L)};
    // 이전건수 and 이후건수 become columns 11 and 12. The flag has to agree with the one each record type
    // passes to CRecordUseTrend: true for the trend, false for the stopped customers.
    if (withCounts) {
        columns.push_back(Plain("이전건수", 65, C));
        columns.push_back(Plain("이후건수", 65, C));
    }
    return columns;
}

} // namespace

const QStringList& CustomerModeCaptions()
{
    // The captions stand in the order of the modes, 0 to 10, so a new mode needs its caption at
    // the same place.
    static const QStringList captions{"전체고객",   "문자거부고객", "고객등급",   "최근접수내역",
                                      "이용건수",   "완료건수",     "요일별건수", "시간별건수",
                                      "신규고객율", "이용증감",     "이용중단"};
    return captions;
}

std::vector<ReportColumn> CustomerModeColumns(CustomerMode mode)
{
    switch (mode) {
    case CustomerMode::Customers: return CustomerListColumns();
    // 문자거부고객 and 고객등급 share their columns and differ only in how the grade is aligned.
    case CustomerMode::SmsRefusers: return CountColumns(L, false);
    case CustomerMode::Levels: return CountColumns(C, false);
    case CustomerMode::RecentOrders: return RecentOrderColumns();
    case CustomerMode::UseCount: return CountColumns(L, true);
    case CustomerMode::Finished: return FinishedColumns();
    case CustomerMode::ByWeekday: return WeekdayColumns();
    case CustomerMode::ByHour: return HourColumns();
    case CustomerMode::NewCustomerRate: return NewCustomerRateColumns();
    case CustomerMode::UseTrend: return TrendColumns(true);
    case CustomerMode::Stopped: return TrendColumns(false);
    }
    // Reached only by a value that is none of the modes above; it gets no columns.
    return {};
}

bool FitsColumnsToWidth(CustomerMode mode)
{
    return mode == CustomerMode::Levels || mode == CustomerMode::UseCount;
}

const std::vector<ModeRibbonItem>& CustomerModeRibbon()
{
    using namespace CustomerTab;
    // Short names for shown and not shown, so that each row below reads as a line of marks under
    // the mode numbers. Being constants, they can be used in the lambda without a capture.
    constexpr bool o = true, _ = false;
    //                                                  0  1  2  3  4  5  6  7  8  9  10
    static const std::vector<ModeRibbonItem> table = [] {
        // PeriodGroup is on for modes 2 to 8 and 10, exactly those in which one of the period
        // commands added below is on. A change to the modes of those commands has to be made in
        // the group's row as well.
        std::vector<ModeRibbonItem> rows{
            {Company, false, {o, o, o, o, o, o, o, o, o, o, o}},
            {CustomerGroup, false, {o, _, _, _, _, _, _, _, _, _, _}},
            {SearchKind, false, {o, o, o, o, o, o, o, o, _, _, o}},
            {SearchWord, false, {o, o, o, o, o, o, o, o, _, _, o}},
            {SmsConsent, false, {o, _, _, _, o, o, _, _, _, _, _}},
            {Grade, false, {_, _, o, _, _, _, _, _, _, _, _}},
            {CustomerChoice, false, {o, o, o, o, o, o, o, o, _, o, o}},
            {PeriodGroup, true, {_, _, o, o, o, o, o, o, o, _, o}},
            {TrendGroup, true, {_, _, _, _, _, _, _, _, _, o, _}},
            {ButtonGroup, true, {o, _, _, _, _, _, _, _, _, _, _}},
            {ViewCommand::SaveLayout, false, {o, _, _, _, _, _, _, _, _, _, _}},
            {ViewCommand::ResetLayout, false, {o, _, _, _, _, _, _, _, _, _, _}},
        };
        for (const CommandId id : {Search, ConditionSearch, Duplicates, SmsResults})
            rows.push_back({id, false, {o, o, _, _, _, _, _, _, _, _, _}});
        // The first three periods belong to modes 2 to 8.
        for (const CommandId id : {Periods[0], Periods[1], Periods[2]})
            rows.push_back({id, false, {_, _, o, o, o, o, o, o, o, _, _}});
        // The periods from the fourth on belong to 이용중단, mode 10, alone. A period appended to
        // Periods lands here without further change, while one put among the first three pushes
        // another into this group.
        for (const CommandId id : std::span(Periods).subspan(3))
            rows.push_back({id, false, {_, _, _, _, _, _, _, _, _, _, o}});
        return rows;
    }();
    return table;
}
