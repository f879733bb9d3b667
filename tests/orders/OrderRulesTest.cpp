/*
 * Checks the order rules as plain functions, without a desk or a database. Most tests are tables
 * of inputs and expected results, run through one loop that names the failing case. Rules that
 * depend on the time receive now as an argument, so the real clock plays no part. The rules for
 * keys and for menu entries both take a command, an order and the desk's rights, which is why the
 * cases build small orders from a state and a rider.
 */
#include "orders/OrderRules.h"
#include "controls/map/MapDistance.h"
#include "orders/SafeNumber.h"

#include <gmock/gmock.h>

namespace {

// The dates share one month, so a move to the next day shows as 10 becoming 11.
QDateTime At(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
}

// A riderId of 0 means that the order has no rider, which decides the RiderCharge and Finish
// cases.
CObjOrder OrderIn(OrderState state, int riderId = 0)
{
    CObjOrder order;
    order.m_nOrderID = 1;
    order.m_nState = state;
    order.m_nRiderID = riderId;
    return order;
}

} // namespace

TEST(ReservationTime, TakesTheLeadOffAndMovesMorningTimesPickedInTheEveningToTheNextDay)
{
    // An early time picked late in the evening means tomorrow: 05:30 picked at 22:00 goes to day
    // 11, while 08:00 picked at 22:00 and 05:30 picked at 07:40 stay on day 10. The day is settled
    // before the lead comes off: 07:10 picked at 23:00 first moves to day 11 and then becomes
    // 06:40.
    const struct
    {
        QDateTime picked, now;
        // Minutes taken off the picked time: 21:00 with a lead of 30 is stored as 20:30.
        int lead;
        QDateTime stored;
    } cases[] = {
        {At(10, 5, 30), At(10, 22, 0), 0, At(11, 5, 30)},
        {At(10, 8, 0), At(10, 22, 0), 0, At(10, 8, 0)},
        {At(10, 5, 30), At(10, 7, 40), 0, At(10, 5, 30)},
        {At(10, 21, 0), At(10, 20, 0), 30, At(10, 20, 30)},
        // The result lies on the evening before, but the picked time is tomorrow's 00:10.
        {At(10, 0, 10), At(10, 23, 0), 30, At(10, 23, 40)},
        {At(10, 7, 10), At(10, 23, 0), 30, At(11, 6, 40)},
    };
    // The picked time gets 17 seconds that no expected value has, so the rule must cut it to the
    // whole minute.
    for (const auto& [picked, now, lead, stored] : cases)
        EXPECT_EQ(ReservationTimeToStore(picked.addSecs(17), now, lead), stored) << picked.toString().toStdString();
}

TEST(OrderKeys, AreHeldToTheRightsAndSettingsOfTheirMenuCommands)
{
    // The flags are set by position. In the cases below ForceDispatch needs the first two and
    // RiderCharge the last three.
    const DeskRights everything{true, true, true, true, true};
    using V = KeyGuard::Verdict;
    const struct
    {
        OrderCommand command;
        CObjOrder order;
        DeskRights rights;
        // Ignore drops the key without a word, as for a missing right. Refuse carries a text for
        // the user, as for an order whose state rules the change out.
        V verdict;
        QString text;
    } cases[] = {
        {OrderCommand::ForceDispatch, OrderIn(OrderState::Received), everything, V::Run, ""},
        {OrderCommand::ForceDispatch, OrderIn(OrderState::Received), {false, true, true, true, true}, V::Ignore, ""},
        {OrderCommand::ForceDispatch, OrderIn(OrderState::Received), {true, false, true, true, true}, V::Ignore, ""},
        {OrderCommand::ForceDispatch, OrderIn(OrderState::Inquiry), everything, V::Ignore, ""},
        {OrderCommand::RiderCharge, OrderIn(OrderState::Driving, 5), everything, V::Run, ""},
        {OrderCommand::RiderCharge, OrderIn(OrderState::Driving), everything, V::Ignore, ""},
        {OrderCommand::RiderCharge, OrderIn(OrderState::Driving, 5), {true, true, false, true, true}, V::Ignore, ""},
        {OrderCommand::RiderCharge, OrderIn(OrderState::Driving, 5), {true, true, true, false, true}, V::Ignore, ""},
        {OrderCommand::RiderCharge, OrderIn(OrderState::Driving, 5), {true, true, true, true, false}, V::Ignore, ""},
        {OrderCommand::Receive, OrderIn(OrderState::Dispatched, 5), everything, V::Refuse,
         "진행중인 오더는 접수상태로 변경할 수 없습니다!"},
        {OrderCommand::Reserve, OrderIn(OrderState::Finished, 5), everything, V::Refuse,
         "종료상태에서 예약상태로 변경할 수 없습니다!"},
        {OrderCommand::Finish, OrderIn(OrderState::Waiting), everything, V::Refuse,
         "현재상태에서 종료상태로 변경할 수 없습니다!"},
        {OrderCommand::Wait, OrderIn(OrderState::Waiting), everything, V::Refuse, "현재 대기상태 입니다!"},
    };
    for (const auto& [command, order, rights, verdict, text] : cases) {
        const KeyGuard guard = GuardOfKey(command, order, rights);
        EXPECT_EQ(guard.verdict, verdict) << static_cast<int>(command);
        EXPECT_EQ(guard.refusal, text);
    }
    EXPECT_EQ(GuardOfKey(OrderCommand::Progress, OrderIn(OrderState::Cancelled), everything).confirmation,
              "진행상태로 변경하시겠습니까?");
    // Lower case finds the same command as upper case, and a letter without a command gives
    // nullopt.
    EXPECT_EQ(CommandOfKey('d'), OrderCommand::RiderCharge);
    EXPECT_EQ(CommandOfKey('Z'), std::nullopt);
}

TEST(OrderMenu, EnablesEachCommandInItsStates)
{
    // The third right is off, so RiderCharge stays disabled below although the order is driving
    // and has a rider.
    const DeskRights rights{true, true, false, true, true};
    CObjOrder card = OrderIn(OrderState::Received);
    card.m_nPayKind = PayKind::Card;
    // An order that is already merged cannot be shared again.
    CObjOrder merged = OrderIn(OrderState::Received);
    merged.m_nShare = ShareScope::Merged;
    // Finish from Waiting turns on the rider alone: enabled with rider 3, disabled without one.
    // ReReceive is refused for the card order because of how it is paid.
    const struct
    {
        OrderCommand command;
        CObjOrder order;
        bool enabled;
    } cases[] = {
        {OrderCommand::Reserve, OrderIn(OrderState::Inquiry), true},
        {OrderCommand::Reserve, OrderIn(OrderState::Dispatched, 3), false},
        {OrderCommand::Finish, OrderIn(OrderState::Waiting, 3), true},
        {OrderCommand::Finish, OrderIn(OrderState::Waiting), false},
        {OrderCommand::ReReceive, OrderIn(OrderState::Waiting), true},
        {OrderCommand::ReReceive, card, false},
        {OrderCommand::Share, merged, false},
        {OrderCommand::RiderCharge, OrderIn(OrderState::Driving, 3), false},
        {OrderCommand::ForceDispatch, OrderIn(OrderState::Charged, 3), false},
    };
    for (const auto& [command, order, enabled] : cases)
        EXPECT_EQ(IsCommandEnabled(command, order, rights), enabled) << static_cast<int>(command);
}

TEST(OrderLock, StartsFifteenWholeMinutesAfterTheStartInTheLockingCallGroup)
{
    CObjOrder order = OrderIn(OrderState::Driving, 5);
    const QDateTime now = At(10, 23, 0);
    // 20 minutes and 30 seconds are reported as 20, since only whole minutes count.
    order.m_dtProgress = now.addSecs(-20 * 60 - 30);
    EXPECT_EQ(LockedMinutes(order, kLockingCallGroup, now), 20);
    EXPECT_EQ(LockedMinutes(order, kLockingCallGroup + 1, now), std::nullopt);
    // One second short of fifteen minutes counts as 14 and leaves the order open.
    order.m_dtProgress = now.addSecs(-14 * 60 - 59);
    EXPECT_EQ(LockedMinutes(order, kLockingCallGroup, now), std::nullopt);
    // A full hour does not lock a dispatched order: the limit applies to driving.
    order.m_nState = OrderState::Dispatched;
    order.m_dtProgress = now.addSecs(-60 * 60);
    EXPECT_EQ(LockedMinutes(order, kLockingCallGroup, now), std::nullopt);
}

TEST(RiderDistance, WeighsLatitudeAndLongitudeAlikeAtTheFirstPointsScale)
{
    // A step of 10,000 gives the same 0.88 km in latitude and in longitude. A step ten times as
    // long in both directions at once gives about 8.8 times the square root of two, the 12.49 of
    // the third case.
    const struct
    {
        int lat1, lon1, lat2, lon2;
        float km;
        const char* shown;
    } cases[] = {
        {37566535, 126977969, 37556535, 126977969, 0.882350F, "0.88"},
        {37566535, 126977969, 37566535, 126987969, 0.882350F, "0.88"},
        {37500000, 127000000, 37400000, 127100000, 12.489456F, "12.49"},
        {37500000, 127000000, 37500000, 127000000, 0.0F, "0.00"},
        {0, 0, 37500000, 127000000, 14740.69F, "14740.69"},
    };
    for (const auto& c : cases) {
        const float km = DistanceKm(c.lat1, c.lon1, c.lat2, c.lon2);
        EXPECT_NEAR(km, c.km, 0.01F) << c.shown;
        // The number may be off by a hundredth, but the two decimals a user reads must match
        // exactly.
        EXPECT_EQ(QString::asprintf("%.2f", km), c.shown);
    }
}

TEST(PhoneNumbers, DialOnlyWhatIsLongEnoughAndCannotBreakARecord)
{
    // Hyphens and spaces are dropped before the length is judged: 555-1 2 leaves five digits and
    // is rejected, 063 555 1234 leaves ten and passes. The characters |, $, ] and a carriage
    // return are not stripped; they reject the whole number, because they could break the record
    // it is put into.
    const struct
    {
        QString stored;
        std::optional<QString> dialled;
    } cases[] = {
        {"010-1234-5678", "01012345678"}, {"555-1 2", std::nullopt},      {"063 555 1234", "0635551234"},
        {"0101234|5678", std::nullopt},   {"01012345678$", std::nullopt}, {"010]12345678", std::nullopt},
        {"010\r12345678", std::nullopt},
    };
    for (const auto& [stored, dialled] : cases)
        EXPECT_EQ(DialableNumber(stored), dialled) << stored.toStdString();

    EXPECT_TRUE(IsBulkSmsReceiver("010-123-4567"));
    EXPECT_TRUE(IsBulkSmsReceiver("0101234567"));
    // Nine digits are too few even with the prefix 010, and the next number has its ten digits but
    // the wrong prefix.
    EXPECT_FALSE(IsBulkSmsReceiver("010123456"));
    EXPECT_FALSE(IsBulkSmsReceiver("0312345678"));
    EXPECT_FALSE(IsRiderMobileNumber("0212345678"));
}

TEST(SafeNumber, EncodesEveryValueAndReadsTheResultCode)
{
    // Spaces are removed, and characters with a meaning in a query are encoded: & becomes %26, =
    // becomes %3D and # becomes %23. The text &x=1 therefore stays inside CFNum1 and does not add
    // a parameter of its own.
    EXPECT_EQ(SafeNumberReleaseAddress("safe.example", 5050, "010 1234 5678&x=1", "0504#12", "ab cd"),
              "http://safe.example:5050/?Command=Release&CFNum1=01012345678%26x%3D1&SafeNum=0504%2312&key=abcd");
    EXPECT_TRUE(IsSafeNumberReleased("<Reply><ResultCode>0000</ResultCode></Reply>"));
    EXPECT_FALSE(IsSafeNumberReleased("<Reply><ResultCode>0013</ResultCode></Reply>"));
    // The code counts only inside its ResultCode element.
    EXPECT_FALSE(IsSafeNumberReleased("<Reply>0000</Reply>"));
}
