#include "reception/telephony/CallerIdParser.h"
#include "reception/telephony/CtiRecords.h"

#include <QDir>
#include <QFile>

#include <random>

namespace {

/// One input of the fuzz driver: its first byte picks the parser (below 0x10 a caller-ID kind, including kinds
/// that do not exist; 0x10 CTI text records; 0x11 CTI binary records), the rest arrives in chunks whose lengths the
/// bytes themselves decide. Whatever comes, nothing may crash, loop or keep more than its bound.
void FeedParsers(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    const quint8 target = quint8(input[0]);
    const QByteArrayView data = input.sliced(1);
    CallerIdParser callerId;
    CtiReader cti;
    QDateTime at{{2026, 3, 2}, {12, 0}};
    for (qsizetype from = 0; from < data.size();) {
        const qsizetype size = std::min<qsizetype>(1 + quint8(data[from]) % 17, data.size() - from);
        const QByteArrayView chunk = data.sliced(from, size);
        from += size;
        at = at.addSecs(quint8(chunk[0]) % 7);
        if (target < 0x10) {
            for (const CallerIdNumber& found : callerId.Feed(chunk, target % 8, at)) {
                ASSERT_LE(found.number.size(), CallerIdParser::kMaxPending);
                ASSERT_GE(found.line, 0);
                ASSERT_LE(found.line, 4);
            }
            ASSERT_LE(callerId.Pending().size(), CallerIdParser::kMaxPending);
        } else if (target % 2 == 0) {
            for (const CtiRecord& record : cti.FeedText(chunk))
                ASSERT_FALSE(record.command.contains('$'));
        } else {
            cti.FeedBinary(chunk);
        }
    }
    if (target >= 0x10 && target % 2 == 1)
        cti.FlushBinary();
}

} // namespace

TEST(ParserFuzz, ReplaysTheCorpus)
{
    const QDir corpus("tests/reception/corpus");
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << "run from the source folder";
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray input = file.readAll();
        // Each file also runs through every other parser.
        for (int target = 0; target < 0x12; ++target) {
            QByteArray variant = input;
            variant[0] = char(target);
            FeedParsers(variant);
        }
    }
}

TEST(ParserFuzz, SurvivesRandomBytes)
{
    // Bytes that mean something to one parser or another turn up far more often than chance would have them.
    const QByteArray alphabet = "Number:AC h]#$|\r\n0123456789\x10\x1F\x50\x5F\x70\x90\x9F\xB0\xD0\xDF\xF0";
    std::mt19937 random(20260302);
    for (int round = 0; round < 3000; ++round) {
        QByteArray input(1, char(random() % 0x12));
        const int length = int(random() % 2000);
        for (int i = 0; i < length; ++i)
            input += random() % 4 == 0 ? char(random()) : alphabet[qsizetype(random() % alphabet.size())];
        FeedParsers(input);
        if (testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "input: " << input.toHex().toStdString();
            return;
        }
    }
}
