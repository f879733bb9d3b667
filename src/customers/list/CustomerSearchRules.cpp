/*
 * Holds the rules of the customer search that need neither window nor database: whether a search
 * may run, how its bounds are read, and the texts that go with them. `SearchWordCue`,
 * `BoundsComplaint` and `ParseSearchBounds` describe the same way of writing bounds and must
 * change together.
 */
#include "customers/list/CustomerSearchRules.h"

#include "core/Formatters.h"

#include <QRegularExpression>

#include <limits>

std::optional<QString> SearchRefusal(const QString& text, bool everyGroup, int kind, OrgLevel level)
{
    // Any one of these lets the search run: a word, a single group, a kind that takes bounds, or a
    // level of call centre or above. The switch below therefore sees only the first three kinds,
    // or a number below 0, which gets the general message.
    if (!text.isEmpty() || !everyGroup || kind >= static_cast<int>(CustomerSearchKind::UseCount) ||
        level >= OrgLevel::CallCentre)
        return std::nullopt;
    switch (static_cast<CustomerSearchKind>(kind)) {
    case CustomerSearchKind::Phone:
        return "전체 그룹에 대한 조회는 검색할 고객 핸드폰 번호를 반드시 입력 해야만 합니다.";
    case CustomerSearchKind::Name: return "전체 그룹에 대한 조회는 검색할 고객명을 반드시 입력 해야만 합니다.";
    case CustomerSearchKind::BusinessPhone:
        return "전체 그룹에 대한 조회는 검색할 업소 핸드폰 번호를 반드시 입력 해야만 합니다.";
    default: return "검색조건을 다시 설정하십시오.";
    }
}

std::optional<SearchBounds> ParseSearchBounds(const QString& text)
{
    QString plain = text;
    // Blanks and commas go first, so "1,000 ~ 2,000" is read as "1000~2000".
    plain.remove(QRegularExpression("[\\s,]"));
    if (plain.isEmpty())
        return SearchBounds{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    static const QRegularExpression kForm("^(-?\\d+)(?:~(-?\\d+))?$");
    const QRegularExpressionMatch match = kForm.match(plain);
    if (!match.hasMatch())
        return std::nullopt;
    bool lowRead = false;
    // Starts as true because a missing upper bound is no error: "10" gives 10 up to the largest
    // int.
    bool highRead = true;
    const int low = match.captured(1).toInt(&lowRead);
    const int high = match.hasCaptured(2) ? match.captured(2).toInt(&highRead) : std::numeric_limits<int>::max();
    // `toInt` fails on a number too large for an int, so "3000000000" is refused, as is "20~10";
    // "10~10" passes.
    if (!lowRead || !highRead || high < low)
        return std::nullopt;
    return SearchBounds{low, high};
}

QString SearchWordCue(int kind)
{
    const auto searched = static_cast<CustomerSearchKind>(kind);
    return searched == CustomerSearchKind::UseCount || searched == CustomerSearchKind::PayBalance
               ? "10 (이상) 또는 10~20"
               : QString();
}

QString BoundsComplaint()
{
    return "이용횟수와 적립금은 10 (10 이상) 또는 10~20 (10부터 20까지) 처럼 입력해 주십시오.";
}

QString GroupItemText(const CustomerGroupCount& group)
{
    const QString count = FormatMoney(group.customers);
    // Both texts go in with one `arg` call, so a group name that itself contains "%2" is not
    // filled in by the count.
    return group.name.isEmpty() ? QString("[이름없음] ( %1 명)").arg(count)
                                : QString("%1 ( %2 명)").arg(group.name, count);
}
