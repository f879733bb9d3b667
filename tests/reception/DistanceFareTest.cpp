/*
 * Checks how a trip is priced: the distance between two map points, the fare a tariff gives for
 * metres and hour, and the tariff that holds for an order's company. The first two are plain
 * functions fed from tables of cases. The last reads the database, so its table is changed first
 * and the desk signs in again before asking.
 */
#include "reception/maps/Distance.h"

#include "controls/map/MapDistance.h"
#include "support/Office.h"

namespace {

// 15,000 covers 3,000 m. Up to 10,000 m each begun 1,000 m adds 1,000, and beyond that each begun
// 2,000 m adds 1,500.
const DISTANCE_COST kCityTariff{.centreId = 3,
                                .baseDistance = 3000,
                                .baseFare = 15000,
                                .firstStep = 1000,
                                .firstPrice = 1000,
                                .firstBandEnd = 10000,
                                .secondStep = 2000,
                                .secondPrice = 1500,
                                .nightSurcharge = 5000,
                                .nightFromHour = 23,
                                .nightUntilHour = 5};

} // namespace

// Coordinates are degrees times 1,000,000. A hundredth of a degree north counts as 0.88 km, just
// as one east does, because both are scaled by the cosine of the first latitude; from latitude 0
// nothing shrinks.
TEST(DistanceKm, ScalesBothDifferencesByTheFirstPointsLatitude)
{
    const struct
    {
        int lat1, lng1, lat2, lng2;
        float km;
    } cases[] = {
        {37566535, 126977969, 37556535, 126977969, 0.882350f},
        {37566535, 126977969, 37566535, 126987969, 0.882350f},
        {37500000, 127000000, 37400000, 127100000, 12.489456f},
        {37500000, 127000000, 37500000, 127000000, 0},
        {0, 0, 37500000, 127000000, 14740.69f},
    };
    for (const auto& [lat1, lng1, lat2, lng2, km] : cases)
        EXPECT_NEAR(DistanceKm(lat1, lng1, lat2, lng2), km, km * 1e-6) << lat1 << "," << lng1;
}

// 14,000 m cost 15,000 + 7 x 1,000 + 2 x 1,500 = 25,000. Below the base distance the fare steps
// down, so 2,000 m cost 14,000. The night includes 23:30 and 4:10 but ends at 5:00 sharp.
TEST(DistanceFare, StepsUpPerBandAndAddsTheNightSurcharge)
{
    const struct
    {
        int metres;
        QTime at;
        std::optional<int> won;
    } cases[] = {
        {3000, {12, 0}, 15000},  {3001, {12, 0}, 16000},  {10000, {12, 0}, 22000},    {10001, {12, 0}, 23500},
        {14000, {12, 0}, 25000}, {2000, {12, 0}, 14000},  {3000, {23, 30}, 20000},    {3000, {4, 10}, 20000},
        {3000, {5, 0}, 15000},   {3000, {22, 59}, 15000}, {0, {12, 0}, std::nullopt},
    };
    for (const auto& [metres, at, won] : cases)
        EXPECT_EQ(FareByDistance(kCityTariff, metres, at), won) << metres << " m at " << at.hour();
}

TEST(DistanceFare, ABandWithoutAStepAndANightThatNeverBeginsAddNothing)
{
    // A step of 0 must not be divided by, and a night from 23 until 23 is empty, so the base fare
    // is all that remains.
    DISTANCE_COST tariff = kCityTariff;
    tariff.firstStep = tariff.secondStep = 0;
    tariff.nightFromHour = tariff.nightUntilHour = 23;
    EXPECT_EQ(FareByDistance(tariff, 14000, {23, 30}), 15000);

    // A distance no trip has, with a metre's step: no fare, rather than one that has wrapped.
    tariff.secondStep = 1;
    EXPECT_EQ(FareByDistance(tariff, 1'000'000, {12, 0}), 15000 + 990'000 * 1500);
    EXPECT_EQ(FareByDistance(tariff, INT_MAX, {12, 0}), std::nullopt);
}

using DistanceTariffs = OfficeTest;

TEST_F(DistanceTariffs, AnotherCentresOrderUsesThatCentresTariffWhenItHasOne)
{
    // Company 1 signs in as its own centre; company 8 is a centre of its own.
    Sql("UPDATE tbDistanceCost SET BaseFare = 30000 WHERE CenterID = 8");
    SignIn("admin");
    EXPECT_EQ(TariffForCompany(8)->baseFare, 30000);
    EXPECT_EQ(TariffForCompany(1)->baseFare, 15000);

    Sql("DELETE FROM tbDistanceCost WHERE CenterID = 8");
    SignIn("admin");
    EXPECT_EQ(TariffForCompany(8)->baseFare, 15000) << "the signed-in centre's";

    Sql("DELETE FROM tbDistanceCost");
    SignIn("admin");
    EXPECT_EQ(TariffForCompany(8), std::nullopt);
}
