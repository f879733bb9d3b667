/*
 * Feeds stored and inline reply texts to the address, keyword and route parsers and checks the
 * hits, coordinates and distances they give. The stored replies are opened by a relative path, so
 * the tests must run from the directory that path starts in. The early tests compare exact values;
 * the last one damages copies of the same replies and checks only an upper bound on the number of
 * hits, because nobody can say what a mangled text should yield.
 */
#include "reception/maps/MapReplies.h"

#include "support/Operator.h"

#include <QDir>
#include <QFile>

#include <random>

namespace {

const QString kCorpus = "tests/reception/corpus";

QString Reply(const QString& name)
{
    QFile file(QDir(kCorpus).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// GoogleTest finds this overload by argument-dependent lookup, so it stands outside the anonymous
// namespace. A failed comparison then prints the hit's fields instead of its raw bytes.
void PrintTo(const PlaceHit& hit, std::ostream* out)
{
    *out << (hit.name + " | " + hit.address + " | " + hit.region).toStdString() << " " << hit.x << "," << hit.y;
}

TEST(MapReplies, AnAddressGivesItsLotNumberAndItsNamedRoadAddress)
{
    const auto hits = ParseAddressReply(Reply("address.json"));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], (PlaceHit{"", "서울 중구 태평로1가 31", "태평로1가", 126.9779692f, 37.5665f}));
    EXPECT_EQ(hits[1],
              (PlaceHit{"서울특별시청", "서울 중구 세종대로 110", "태평로1가", 126.978652258309f, 37.566826004661f}));
    EXPECT_EQ(hits[2].address, "전북 전주시 완산구 중앙동3가 1") << "no road address, one row";
    EXPECT_EQ(hits[2].name, "");

    // Through single precision, truncated.
    EXPECT_EQ(hits[0].Longitude(), 126977966);
    // The float nearest 37.5665 is about 37.5665016; a million times that is 37566501.6, and the
    // fraction is dropped. Floats of this size step by 4 and could not hold 37566501, so the
    // multiplication needs wider precision.
    EXPECT_EQ(hits[0].Latitude(), 37566501);
    EXPECT_EQ(hits[0].PlaceText(), "서울 중구 태평로1가 31");
    EXPECT_EQ(hits[1].PlaceText(), "태평로1가)서울특별시청");

    // A reply's number that no position can hold is no position.
    const auto far = ParseAddressReply(R"({"meta":{},"documents":[{"address":{"address_name":"a",)"
                                       R"("region_3depth_name":"b","x":"9999","y":"-3000"}}]})");
    // The row is kept although its position is unusable. In millionths of a degree, 9999 and -3000
    // would be 9,999,000,000 and -3,000,000,000, both outside a 32-bit integer, and each reads as
    // 0.
    ASSERT_EQ(far.size(), 1u);
    EXPECT_EQ(far[0].Longitude(), 0);
    EXPECT_EQ(far[0].Latitude(), 0);
}

TEST(MapReplies, AKeywordGivesEachPlaceWithTheThirdWordOfItsAddress)
{
    const auto hits = ParseKeywordReply(Reply("keyword.json"));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0],
              (PlaceHit{"역삼역 2호선", "서울 강남구 역삼동 804", "역삼동", 127.036508620542f, 37.5000242405515f}));
    // This address has a single word, so there is no third one to take and the region stays empty.
    EXPECT_EQ(hits[1], (PlaceHit{"세종마을", "세종", "", 127.2f, 36.5f}));
}

TEST(MapReplies, ARouteGivesItsSummarysDistanceOnlyWhenItWasFound)
{
    EXPECT_EQ(ParseRouteDistance(Reply("route.json")), 1208);
    EXPECT_EQ(ParseRouteDistance(Reply("no-route.json")), 0);
    // JSON gives the blank after the colon no meaning, yet here it alone turns a found route into
    // 0.
    EXPECT_EQ(ParseRouteDistance(R"({"result_code": 0,"summary":{"distance":1208}})"), 0) << "must be exactly 0";
    EXPECT_EQ(ParseRouteDistance(R"({"result_code":0,"sections":[]})"), 0) << "no summary";
    EXPECT_EQ(ParseRouteDistance(R"({"result_code":0,"summary":{"fare":1}})"), 0);
}

TEST(MapReplies, TextsThatAreNoRepliesGiveNothing)
{
    for (const QString name : {"cut-short.json", "error-page.html"}) {
        const QString reply = Reply(name);
        EXPECT_THAT(ParseAddressReply(reply), IsEmpty()) << name.toStdString();
        EXPECT_THAT(ParseKeywordReply(reply), IsEmpty()) << name.toStdString();
        EXPECT_EQ(ParseRouteDistance(reply), 0) << name.toStdString();
    }
}

// Under the sanitizers this is the parsers' fuzz run: every reply of the corpus, cut, spliced and sprinkled with the
// characters that the readers look for.
TEST(MapReplies, SurviveMangledReplies)
{
    QStringList corpus;
    for (const QString& name : QDir(kCorpus).entryList(QDir::Files))
        corpus << Reply(name);
    // A missing folder lists no files, and the modulo by the corpus size below would then divide
    // by zero.
    ASSERT_GE(corpus.size(), 4);

    // The fixed seed gives the same sequence in each run, so a failing text can be produced again.
    std::mt19937 random(20240105);
    const QString marks = "{}\":,xy \\";
    for (int round = 0; round < 3000; ++round) {
        QString text = corpus[random() % corpus.size()];
        // Makes one to eight changes, since the remainder 0 to 7 is counted down through 0. The
        // emptiness check protects the modulo operations by the text's size, as a cut at 0 leaves
        // nothing.
        for (int change = random() % 8; change >= 0 && !text.isEmpty(); --change) {
            const qsizetype at = random() % text.size();
            switch (random() % 4) {
            case 0: text.truncate(at); break;
            case 1: text.remove(at, random() % 40); break;
            case 2: text.insert(at, marks[random() % marks.size()]); break;
            default: text.insert(at, text.mid(random() % text.size(), random() % 60));
            }
        }
        // A hit needs an address key, so there can never be more hits than keys.
        const auto addresses = ParseAddressReply(text);
        const auto places = ParseKeywordReply(text);
        // The keys are counted in the mangled text, since splicing can double or destroy them.
        // Without its quotes the first pattern also matches inside longer keys, which makes this
        // bound the looser one.
        EXPECT_LE(addresses.size(), size_t(text.count("address_name")));
        EXPECT_LE(places.size(), size_t(text.count("\"address_name\"")));
        // What a hit's numbers become is the undefined-behaviour sanitizer's to watch.
        for (const auto& hits : {addresses, places})
            for (const PlaceHit& hit : hits) {
                (void)hit.Latitude();
                (void)hit.Longitude();
            }
        ParseRouteDistance(text);
    }
}
