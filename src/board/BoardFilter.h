#pragma once

#include "core/document/DriverDoc.h"

#include <QDateTime>

#include <array>

/// The board's switches, in the order of its ribbon toggles.
enum class BoardFlag {
    Reserved,   ///< 예약
    Received,   ///< 접수
    Dispatched, ///< 배차
    Driving,    ///< 진행
    Finished,   ///< 종료
    Cancelled,  ///< 취소
    Waiting,    ///< 대기
    Reordered,  ///< 재접, which also stands for 부과
    Inquiry,    ///< 문의
    Taken,      ///< 받음: orders of other companies driven by our riders
    Pickup,     ///< 지원
    Consign,    ///< 탁송
};
inline constexpr int kBoardFlagCount = 12;
/// The nine that 전체 and F1 set together.
inline constexpr int kStateFlagCount = 9;

/// The flag that lists orders of that state.
BoardFlag FlagOfState(OrderState state);

/// Which field the search text is looked for in, as the ribbon's 타입 lists them.
enum class SearchField { Phone, CustomerName, Start, Destination, Remarks };

/// Everything the board narrows its list by.
struct BoardFilter
{
    std::array<bool, kBoardFlagCount> flags{true, true,  true,  true,  true,  true,
                                            true, false, false, false, false, false};
    int companyId = 0; ///< 0 for every company
    /// 0 전체, then the customer kind plus 1.
    int customerKindChoice = 0;
    /// 0 전체, then the pay kind plus 1.
    int payChoice = 0;
    QString riderText;
    int searchField = 0;
    QString searchText;
    /// An order is listed while its reception lies less than this far back.
    qint64 windowSeconds = 24 * 3600;
    bool mayViewFinished = false;
    /// 본인콜: when set, only the orders that this user took.
    QString ownCallsOf;

    bool Flag(BoardFlag flag) const { return flags[static_cast<size_t>(flag)]; }
    void SetFlag(BoardFlag flag, bool on) { flags[static_cast<size_t>(flag)] = on; }
};

/// Who is looking: the signed-in company, its place in the tree, and the companies the desk knows.
struct BoardViewer
{
    int companyId = 0;
    int orgLevel = 1;
    const ObjectMap<CObjCompany>* companies = nullptr;
};

/// Whether the order belongs on the board.
bool PassesFilters(const CObjOrder& order, const BoardFilter& filter, const BoardViewer& viewer, const QDateTime& now);
/// The part of it that follows from the organisation: whose orders a company of each level sees.
bool IsInReach(const CObjOrder& order, bool taken, const BoardViewer& viewer);
