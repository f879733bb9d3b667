/*
 * Drives one RingPopups through ringing, connecting, the buttons and the server's end, with a
 * lambda that records each command sent. The steps build on each other: a pop-up taken early must
 * still be taken later.
 */
#include "reception/telephony/RingPopups.h"
#include "support/Operator.h"

TEST(RingPopups, TenCallsRingAtOnceAndOnlyTheServersEndFreesOne)
{
    QWidget owner;
    std::vector<QString> sent;
    RingPopups popups(owner, [&](const QString& command) { sent.push_back(command); });
    // Keys run from 200 to 210, so 210 finds all ten pop-ups taken.
    for (int i = 0; i < 11; ++i)
        popups.OnRinging(QString::number(200 + i), QString("010-0000-%1").arg(i));
    ASSERT_EQ(popups.Made().size(), 10u) << "the eleventh call shows nothing";
    CDlgRingTon& first = *popups.Made()[0];
    EXPECT_EQ(first.Text(), "010-0000-0 전화가 왔습니다.");

    // No pop-up rings for 999, so this must change nothing.
    popups.OnConnected("999");
    popups.OnConnected("201");
    EXPECT_EQ(popups.Made()[1]->Text(), "통화 연결됨........");
    EXPECT_EQ(first.Text(), "010-0000-0 전화가 왔습니다.");

    // Both buttons act for the desk's own extension; 통화종료 hides the pop-up but keeps it for its call.
    ButtonIn(first, "전화받기").click();
    ButtonIn(first, "통화종료").click();
    EXPECT_THAT(sent, ElementsAre("ANSWER", "DROP"));
    EXPECT_FALSE(first.isVisible());
    popups.OnRinging("300", "010-3000-0000");
    EXPECT_EQ(popups.Made()[0]->CallKey(), "200");

    popups.OnEnded("200");
    EXPECT_TRUE(first.IsFree());
    popups.OnRinging("300", "010-3000-0000");
    EXPECT_EQ(first.CallKey(), "300");
    EXPECT_TRUE(first.isVisible());
}
