/*
 * Turns workbook cells and pasted lines into the numbers and notes of a sending list, and words
 * the reason when a number cannot be sent.
 */
#include "messaging/office/NumberList.h"

#include "core/Formatters.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

// The number 1012345678 becomes "01012345678" before it is laid out, and so does the text "(010)
// 1234-5678". A text of blanks alone ends as "0", which RefusalOfNumber treats as no number.
QString NumberOfCell(const WorkbookCell& cell)
{
    QString number;
    switch (cell.kind) {
    case WorkbookCell::Kind::Empty: return {};
    case WorkbookCell::Kind::Number:
        // Past what a whole number holds, no telephone number either: the digits as written, to be refused.
        number = std::abs(cell.number) < 1e18 ? QString::number(qint64(std::trunc(cell.number)))
                                              : QString::number(cell.number, 'f', 0);
        break;
    case WorkbookCell::Kind::Text:
        number = cell.text;
        number.remove(QRegularExpression(R"(['():\-\s])"));
        // "1012345678.0" loses its ".0"; a dot in first place is kept, so the text is not emptied.
        if (const qsizetype dot = number.indexOf('.'); dot > 0)
            number.truncate(dot);
        break;
    }
    if (!number.startsWith('0'))
        number.prepend('0');
    return FormatPhone(number);
}

QString NoteOfCell(const WorkbookCell& cell)
{
    return cell.kind == WorkbookCell::Kind::Text ? cell.text : QString("0");
}

std::vector<QString> NumbersOfPaste(const QString& text, bool intoEmptyList)
{
    std::vector<QString> numbers;
    const QStringList lines = text.split('\n');
    if (lines.size() == 1 && !intoEmptyList)
        return numbers;
    for (QString line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        line.remove('-');
        // A single number copied from a cell comes without a line end, perhaps with a tab or more after it.
        if (lines.size() == 1)
            line.truncate(11);
        // This also drops the empty piece that follows a final line end, as well as headings and
        // other text.
        if (line.startsWith("01"))
            numbers.push_back(line);
    }
    return numbers;
}

QString RefusalOfNumber(const QString& shown)
{
    // The order decides the wording: "0abc" is refused for its letters, not for being short.
    if (shown.isEmpty() || shown == "0")
        return "전화번호가 없습니다";
    if (!std::ranges::all_of(shown, [](QChar c) { return (c >= '0' && c <= '9') || c == '-'; }))
        return "숫자가 아닌 글자가 있습니다";
    if (!IsSendableNumber(shown))
        return "전화번호가 짧습니다";
    return {};
}

QString ShownRefusedCell(const WorkbookCell& cell)
{
    return cell.kind == WorkbookCell::Kind::Text ? cell.text : NumberOfCell(cell);
}
