/*
 * Runs the map searches, the route request and the pricing of a route against a local web server,
 * and checks both what is sent and what comes back. The fixture points the service addresses at
 * its own server and sets the keys; a test then makes its calls and takes the recorded requests to
 * compare them. Addresses and keys are settings shared by all tests in the process, so a test that
 * needs another value sets it before its call. The pricing test has a different base class and
 * therefore builds its own server.
 */
#include "reception/maps/MapService.h"

#include "core/App.h"
#include "platform/Format.h"
#include "reception/maps/RouteFare.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Peers.h"

#include <QFile>

using testing::HasSubstr;

namespace {

QByteArray Corpus(const QString& name)
{
    QFile file("tests/reception/corpus/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class MapService : public testing::Test
{
protected:
    MapService()
    {
        // Members are initialized before the constructor's body runs, so the server declared
        // further down already has an address here.
        kMapSearchAddress.Set(m_server.Address());
        kMapRouteAddress.Set(m_server.Address());
        kMapSearchKey.Set("0123456789abcdef0123456789abcdef");
        kMapRouteKey.Set("fedcba9876543210fedcba9876543210");
    }
    ~MapService() override
    {
        // The settings outlive the fixture. With the search key emptied, SearchAddress sends no
        // request.
        kMapSearchKey.Set({});
        kMapRouteKey.Set({});
    }

    // Answers are chosen by the start of the path alone, so a wrong query would still get a good
    // reply; the tests check queries on the recorded requests. A path that matches none of the
    // three gets a 400.
    StandInWebServer m_server{[](const WebRequest& request) {
        if (request.target.startsWith("/v2/local/search/address.json"))
            return WebAnswer{Corpus("address.json"), 200, "application/json;charset=UTF-8"};
        if (request.target.startsWith("/v2/local/search/keyword.json"))
            return WebAnswer{Corpus("keyword.json"), 200, "application/json;charset=UTF-8"};
        if (request.target.startsWith("/v1/directions"))
            return WebAnswer{Corpus("route.json"), 200, "application/json"};
        return WebAnswer{R"({"errorType":"InvalidArgument"})", 400, "application/json;charset=UTF-8"};
    }};
};

} // namespace

TEST_F(MapService, SpeaksTheServicesRequestsWithTheKeyAndReadsTheHits)
{
    const auto places = SearchAddress("시청 a");
    const auto keywords = SearchKeyword("역삼역");
    ASSERT_TRUE(places && keywords);
    EXPECT_EQ(places->size(), 3u);
    EXPECT_EQ(keywords->front().name, "역삼역 2호선") << "decoded as UTF-8";

    const auto requests = m_server.TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    // Each byte of the UTF-8 text is percent-encoded, even the plain letter: "a" becomes %61, the
    // blank %20 and not a plus sign, and a Hangul syllable three groups.
    EXPECT_EQ(requests[0].target, "/v2/local/search/address.json?query=%EC%8B%9C%EC%B2%AD%20%61");
    EXPECT_EQ(requests[1].target, "/v2/local/search/keyword.json?query=%EC%97%AD%EC%82%BC%EC%97%AD");
    for (const WebRequest& request : requests) {
        EXPECT_THAT(request.head.toStdString(),
                    HasSubstr("Authorization: KakaoAK 0123456789abcdef0123456789abcdef\r\n"));
        EXPECT_THAT(request.head.toStdString(), HasSubstr("User-Agent: Korvel\r\n"));
        EXPECT_THAT(request.head.toStdString(), HasSubstr("Content-Type: application/json; charset=\"utf-8\"\r\n"));
    }
}

TEST_F(MapService, AsksTheRouteWithSixDecimalsLongitudeFirst)
{
    // The digits sent are those of the nearest float: 126.977969 goes out as 126.977966, 37.566535
    // as 37.566536 and 127.1 as 127.099998.
    EXPECT_EQ(GetRouteDistance(float(126977969 / 1e6), float(37566535 / 1e6), 127.1f, 35.8f), 1208);
    const auto requests = m_server.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/v1/directions?origin=126.977966,37.566536&destination=127.099998,35.799999"
                                  "&waypoints=&priority=RECOMMEND&car_fuel=GASOLINE&car_hipass=false"
                                  "&alternatives=false&road_details=false");
    EXPECT_THAT(requests[0].head.toStdString(), HasSubstr("Authorization: KakaoAK fedcba9876543210fedcba9876543210"));
}

TEST_F(MapService, WithoutAKeyAsksNothingAndWithTheServiceDownSaysWhy)
{
    kMapSearchKey.Set({});
    // The result still holds a list, only an empty one, so a missing key is not reported as a
    // failure.
    EXPECT_THAT(*SearchAddress("시청"), IsEmpty());
    EXPECT_THAT(m_server.TakeRequests(), IsEmpty());
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    kMapRouteAddress.Set(Format("http://127.0.0.1:%d", ClosedPort()));
    // An unreachable service gives no value at all, unlike the 0 that ParseRouteDistance gives
    // when no route was found, so a caller can tell the two apart.
    EXPECT_EQ(GetRouteDistance(127, 37, 127.1f, 37.1f), std::nullopt);
    const auto boxes = TakeWholeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, Box::Icon::Error);
}

TEST(MapReplyText, IsUtf8OnlyWhenTheHeaderSaysSo)
{
    const QByteArray body = QString("역삼").toUtf8();
    EXPECT_EQ(DecodeReply("Content-Type: application/json;charset=UTF-8\r\n", body), "역삼");
    // 0xBF can't begin a UTF-8 character, so these bytes give the right text only if they are read
    // in the code page.
    EXPECT_EQ(DecodeReply("Content-Type: text/plain\r\n", QByteArray("\xbf\xaa\xbb\xef")), "역삼") << "the code page";
}

using RoutePrices = OfficeTest;

TEST_F(RoutePrices, AFoundRouteIsPricedAndAFailedOneLeavesTheFare)
{
    StandInWebServer server([](const WebRequest& request) {
        // The first destination, 127.1, is sent as 127.099998 and matches; the second, 127.2, is
        // sent as 127.199997 and gets the reply without a route.
        const bool found = request.target.contains("destination=127.09");
        return WebAnswer{found ? Corpus("route.json") : Corpus("no-route.json"), 200, "application/json"};
    });
    kMapRouteAddress.Set(server.Address());
    kMapRouteKey.Set("fedcba9876543210fedcba9876543210");

    // Positions are passed in millionths of a degree with the latitude first, the reverse of the
    // order in the route request.
    const auto found = PriceRoute(1, 37394470, 127110150, 37401960, 127100000, {12, 0});
    ASSERT_TRUE(found);
    // The reply's distance of 1208 is divided by a thousand and shown with one decimal.
    EXPECT_EQ(found->distance, "1.2");
    EXPECT_EQ(found->fare, 14000) << "a real distance below the base distance stays as the tariff says";

    const auto none = PriceRoute(1, 37394470, 127110150, 37401960, 127200000, {12, 0});
    // A failed route still gives a result, with distance "0.0" and no fare, so that the caller can
    // leave the fare as it is. Only a missing start, passed as 0 and 0, gives no result at all.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->distance, "0.0");
    EXPECT_EQ(none->fare, std::nullopt);

    EXPECT_EQ(PriceRoute(1, 0, 0, 37401960, 127100000, {12, 0}), std::nullopt) << "no start yet";
    kMapRouteKey.Set({});
}
