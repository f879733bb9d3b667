#include "platform/CodePage.h"
#include "reception/telephony/CallerIdParser.h"
#include "reception/telephony/CtiRecords.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QDateTime kNoon{{2026, 3, 2}, {12, 0}};

/// What a parser reports when the bytes arrive in those pieces.
std::vector<CallerIdNumber> FeedPieces(CallerIdParser& parser, int kind, const std::vector<QByteArray>& pieces,
                                       const QDateTime& at = kNoon)
{
    std::vector<CallerIdNumber> numbers;
    for (const QByteArray& piece : pieces)
        std::ranges::move(parser.Feed(piece, kind, at), std::back_inserter(numbers));
    return numbers;
}

/// Every way of cutting `bytes` in two, and byte by byte.
std::vector<std::vector<QByteArray>> Splits(const QByteArray& bytes)
{
    std::vector<std::vector<QByteArray>> splits{{bytes}};
    for (qsizetype cut = 1; cut < bytes.size(); ++cut)
        splits.push_back({bytes.first(cut), bytes.sliced(cut)});
    std::vector<QByteArray> single;
    for (const char c : bytes)
        single.push_back(QByteArray(1, c));
    splits.push_back(single);
    return splits;
}

QByteArray Shifted(quint8 high, const QByteArray& digits)
{
    QByteArray record(1, char(high | 0x10));
    for (const char digit : digits)
        record += char(high + quint8(digit));
    return record + char(high + 0x1F);
}

} // namespace

TEST(CallerIdRecords, EveryKindFindsEachNumberHoweverTheBytesAreCut)
{
    const struct
    {
        int kind;
        QByteArray bytes;
        std::vector<CallerIdNumber> numbers;
    } cases[] = {
        {0, "\r\nNumber: 0212345678\r\nNumber:01099998888 \r\n", {{"0212345678", 0}, {"01099998888", 0}}},
        {0, "Number: 0212345678#77\r\n", {{"0212345678", 0}}},
        // A zero byte on the line is noise, never part of the number.
        {0,
         QByteArray("Number: 0212\0"
                    "345678\r\n",
                    21),
         {{"0212345678", 0}}},
        {2,
         QByteArray("A01010\0"
                    "55556666\r\n",
                    17),
         {{"01055556666", 0}}},
        {2, "xxA0101055556666\r\nA0102077778888\r\n", {{"01055556666", 0}, {"02077778888", 0}}},
        {2, "A\r\nA0101055556666\r\n", {{"", 0}, {"01055556666", 0}}},
        {1, "[2C260302120000 01055556666][2h", {{"01055556666", 2}}},
        {1, "[1C260302120000 0101111][3C260302120000 0103333][3h[1h", {{"0103333", 3}, {"0101111", 1}}},
        // A ring record that lost its "]" neither swallows the next record nor holds back a pick-up.
        {1, "[2C260302120000 0102222[1C260302120000 0101111][1h", {{"0101111", 1}}},
        {1, "[1C260302120000 0101111][2C260302120000 0102[1h", {{"0101111", 1}}},
        {3, Shifted(0x00, "01055556666") + Shifted(0x40, "0212345678"), {{"01055556666", 0}, {"0212345678", 0}}},
        {3, Shifted(0x80, "01055556666") + Shifted(0xC0, "01077778888"), {{"01055556666", 0}, {"01077778888", 0}}},
    };
    for (const auto& [kind, bytes, numbers] : cases)
        for (const auto& pieces : Splits(bytes)) {
            CallerIdParser parser;
            EXPECT_EQ(FeedPieces(parser, kind, pieces), numbers) << kind << ": " << bytes.toPercentEncoding().data();
        }
}

TEST(CallerIdRecords, FourLineBoxReportsAPickUpOnlyWithinTheRingWindow)
{
    CallerIdParser parser;
    EXPECT_THAT(parser.Feed("[2C260302120000 01055556666]", 1, kNoon), IsEmpty());
    EXPECT_THAT(parser.Feed("[4h", 1, kNoon), IsEmpty()) << "another line";
    EXPECT_THAT(parser.Feed("[2h", 1, kNoon.addSecs(59)), ElementsAre(CallerIdNumber{"01055556666", 2}));
    EXPECT_THAT(parser.Feed("[2h", 1, kNoon.addSecs(59)), ElementsAre(CallerIdNumber{"", 2})) << "already reported";

    parser.Feed("[2C260302120000 01055556666]", 1, kNoon);
    EXPECT_THAT(parser.Feed("[2h", 1, kNoon.addSecs(60)), IsEmpty()) << "rang too long ago";
}

TEST(CallerIdRecords, TextThatNeverBecomesARecordStaysBounded)
{
    for (const int kind : {0, 1, 2, 3, 7}) {
        CallerIdParser parser;
        for (int i = 0; i < 200; ++i)
            parser.Feed(QByteArray(100, kind == 3 ? char(0x10) : 'N'), kind, kNoon);
        EXPECT_LE(parser.Pending().size(), CallerIdParser::kMaxPending) << kind;
    }
    // An unknown kind reports nothing, even for a record of another kind.
    CallerIdParser parser;
    EXPECT_THAT(parser.Feed("Number: 0212345678\r\n", 7, kNoon), IsEmpty());
}

TEST(CtiRecords, TextRecordsAreWholeAtTheirDollarHoweverTheyArrive)
{
    const QByteArray bytes = "#START|1|201|010-5555-6666$#CID|0003|201|01055556666$#END|1|201$#ERROR|줄 없음$";
    const std::vector<CtiRecord> expected{{"START", {"1", "201", "010-5555-6666"}},
                                          {"CID", {"0003", "201", "01055556666"}},
                                          {"END", {"1", "201"}},
                                          {"ERROR", {"줄 없음"}}};
    const QByteArray ansi = WideToAnsi(QString::fromUtf8(bytes));
    for (const auto& pieces : Splits(ansi)) {
        CtiReader reader;
        std::vector<CtiRecord> records;
        for (const QByteArray& piece : pieces)
            std::ranges::move(reader.FeedText(piece), std::back_inserter(records));
        EXPECT_EQ(records, expected);
        EXPECT_FALSE(reader.HasPending());
    }
    CtiReader reader;
    EXPECT_THAT(reader.FeedText("#STA#CID|1|201|0101$"), ElementsAre(CtiRecord{"CID", {"1", "201", "0101"}}))
        << "a record cut off by the next one";
    EXPECT_THAT(reader.FeedText(QByteArray("#CID|1|201|01\0"
                                           "01$",
                                           17)),
                ElementsAre(CtiRecord{"CID", {"1", "201", "0101"}}))
        << "a zero byte is dropped";
}

TEST(CtiRecords, BinaryCallsEndAtTheirZeroByteOrWhenTheServerFallsSilent)
{
    const QByteArray first = QByteArray("\1\0\0\0\3\0\0\0"
                                        "01055556666\0",
                                        20);
    const QByteArray second = QByteArray("\0\0\0\0\xFF\xFF\xFF\xFF"
                                         "0212345678",
                                         18);
    for (const auto& pieces : Splits(first + second)) {
        CtiReader reader;
        std::vector<CtiCall> calls;
        for (const QByteArray& piece : pieces)
            std::ranges::move(reader.FeedBinary(piece), std::back_inserter(calls));
        if (const std::optional<CtiCall> last = reader.FlushBinary())
            calls.push_back(*last);
        EXPECT_THAT(calls, ElementsAre(CtiCall{3, "01055556666"}, CtiCall{-1, "0212345678"}));
    }
    CtiReader reader;
    reader.FeedBinary(QByteArray(7, '\0'));
    EXPECT_EQ(reader.FlushBinary(), std::nullopt) << "shorter than a record";
}

TEST(CtiRecords, RecordsToSendRefuseFieldsThatWouldEndThemEarly)
{
    EXPECT_EQ(FormatCtiRecord("DIAL", {"201", "9"
                                              "01055556666"}),
              QByteArray("#DIAL|201|901055556666$"));
    EXPECT_EQ(FormatCtiRecord("EJECTINS", {"0105$"}), std::nullopt);
    EXPECT_EQ(FormatCtiRecord("ANSWER", {"2|01"}), std::nullopt);
    EXPECT_EQ(CtiLineOf("0003xx"), 3);
    EXPECT_EQ(CtiLineOf("abc"), 0);
}
