#include "orders/history/ReceptionHistoryRows.h"
#include "platform/Clock.h"
#include "support/Office.h"

#include <QPointer>

using ReceptionHistoryRows = OfficeTest;

namespace {

std::vector<QString> Texts(const ReportRecord& row, int columns)
{
    std::vector<QString> texts;
    for (int column = 0; column < columns; ++column)
        texts.push_back(row.Cell(column).text);
    return texts;
}

} // namespace

TEST_F(ReceptionHistoryRows, PayMovementsGoUnderPaidInOrTakenBySign)
{
    const struct
    {
        const char* amount;
        const char* paid;
        const char* taken;
    } cases[] = {
        {"5000", "5000", ""}, {"-3000", "", "-3000"}, {"0", "", ""}, {"12,000", "12,000", ""}, {"abc", "", ""},
    };
    for (const auto& [amount, paid, taken] : cases) {
        const CRecordFindCUMisu row({"12-28 23:00", "김고객", amount, "1000", "6000", "메모"});
        EXPECT_THAT(Texts(row, 7), ElementsAre("12-28 23:00", "김고객", paid, taken, "1000", "6000", "메모")) << amount;
    }
}

TEST_F(ReceptionHistoryRows, PastOrdersShowWaitingRiderAndPayment)
{
    const QDateTime now = Clock::Now();
    CObjOrder order;
    order.m_nCompanyID = 1;
    order.m_dtOrder = now.addSecs(-600);
    order.m_nState = OrderState::Received;
    order.m_dtReceive = now.addSecs(-12 * 60 - 40);
    order.m_nRiderID = 0;
    order.m_nPayKind = PayKind::Card;
    const CReportRecordCuPastOrder waiting(order, now);
    EXPECT_EQ(waiting.Cell(1).text, "");
    EXPECT_EQ(waiting.Cell(2).text, "");
    EXPECT_EQ(waiting.Cell(6).text, "카드");

    order.m_nState = OrderState::Driving;
    order.m_dtProgress = QDateTime(now.date(), QTime(22, 15));
    order.m_nRiderID = 99;
    order.m_nRiderNumber = 17;
    order.m_nRiderCompanyID = 999;
    const CReportRecordCuPastOrder driving(order, now);
    EXPECT_EQ(driving.Cell(1).text, "22:15");
    EXPECT_EQ(driving.Cell(2).text, "(이름없음)  17");
    order.m_nRiderCompanyID = 1;
    EXPECT_EQ(CReportRecordCuPastOrder(order, now).Cell(2).text, "17");
    order.m_nRiderCompanyID = 7;
    EXPECT_EQ(CReportRecordCuPastOrder(order, now).Cell(2).text, "17-모악대리");
}

TEST_F(ReceptionHistoryRows, OldOrdersAreGreyAndDeferredPayOrANegativeFeeRedBold)
{
    const QDateTime now = Clock::Now();
    CObjOrder order;
    order.m_nState = OrderState::Driving;
    order.m_nPayKind = PayKind::Deferred;
    order.m_nColumn9 = -500;
    order.m_dtOrder = now.addSecs(-13 * 3600);
    const CReportRecordCuPastOrder old(order, now);
    const auto metrics = [&](const ReportRecord& row, int column) {
        const ReportCell cell = row.Cell(column);
        ItemMetrics result;
        row.GetItemMetrics({0, column, cell}, result);
        return result;
    };
    EXPECT_EQ(metrics(old, 0).background, Bgr(0xE7E7E7));
    EXPECT_EQ(metrics(old, 6).text, Bgr(0x0000FF));
    EXPECT_TRUE(metrics(old, 6).bold);
    EXPECT_TRUE(metrics(old, 8).bold);
    EXPECT_FALSE(metrics(old, 7).bold);

    order.m_dtOrder = now.addSecs(-3600);
    EXPECT_EQ(metrics(CReportRecordCuPastOrder(order, now), 0).background, theApp.StateColour(OrderState::Driving));
}

TEST_F(ReceptionHistoryRows, TheCustomersOrdersTextsAndPayComeFromTheDatabase)
{
    const auto orders = LoadCustomerPastOrders(1, 1);
    ASSERT_TRUE(orders);
    ASSERT_FALSE(orders->empty());
    EXPECT_EQ(orders->front().CustomerId(), 1);
    const auto pay = LoadCustomerPayMovements(1, 1);
    ASSERT_TRUE(pay && !pay->empty());
    EXPECT_EQ(CRecordFindCUMisu(pay->back()).Cell(2).text, "20000");
    EXPECT_TRUE(LoadCustomerSms(1, 1));
}
