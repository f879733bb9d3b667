/*
 * Checks the list of a customer's past orders: the icon that shows waiting time or state, the text
 * of the cells, and what clicks on a row do. In this dialog accept() loads the orders of the
 * customer set before and leaves the dialog open; a double click on a row is what ends it with
 * Accepted.
 */
#include "customers/history/DlgCuOldOrder.h"
#include "customers/history/RecordCuOldOrderList.h"
#include "orders/DlgLogOrder.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

using testing::_;

namespace {

using PastOrderScreens = OfficeTest;

} // namespace

TEST_F(PastOrderScreens, ShowHowLongAReceivedOrderWaitedElseItsState)
{
    // Taken once and passed on, so the waiting time does not shift while the cases run.
    const QDateTime now = QDateTime::currentDateTime();
    struct Case
    {
        int state;
        int secondsWaited;
        int chargeKind;
        int icon;
    };
    // A received order, state 1, shows its full minutes: 29 min 54 s gives 29. From 30 minutes on
    // it stays at 30, so 95 minutes gives 30 as well, and a time in the future gives 0. The other
    // states use the pictures after these.
    for (const Case& c : std::vector<Case>{{1, 29 * 60 + 54, 0, 29},
                                           {1, 30 * 60, 0, 30},
                                           {1, 95 * 60, 0, 30},
                                           {1, -120, 0, 0},
                                           {0, 0, 0, 31},
                                           {2, 0, 0, 32},
                                           {5, 0, 0, 35},
                                           {8, 0, 1, 39},
                                           {9, 0, 0, 40}}) {
        CuOldOrder order;
        order.state = c.state;
        order.chargeKind = c.chargeKind;
        // A negative wait puts the time of receipt after now, as when two clocks disagree.
        order.receivedAt = now.addSecs(-c.secondsWaited);
        EXPECT_EQ(PastOrderIconIndex(order, now), c.icon) << c.state << ", " << c.secondsWaited;
        // The strip ends at 39: an inquiry and a charge past it show no picture.
        EXPECT_EQ(CRecordCuOldOrderList(order).Cell(0).icon.isNull(), c.icon > 39) << c.state;
    }
}

TEST_F(PastOrderScreens, ListTheCustomersOrdersNewestFirst)
{
    Sql("INSERT INTO tbCustomer (CustomerID, CoID, CName, CHp) VALUES (900, 1, '단골', '01099990000')");
    // The orders are 2, 1 and 3 days old in the order inserted, so the expected sequence cannot
    // come from the insertion order.
    Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, State, CustomerID, RiderID, PayKind, "
        "Fare, Fee, StartPlace, Destination, Remarks, CancelReason, OrderTime) VALUES "
        "(1, 10002, 1, 'manager', 1, 4, 900, 1, 1, 20000, -3000, '전주역', '효자동', '적요', '', "
        " localtimestamp - interval '2 days'),"
        "(1, 10002, 1, 'manager', 1, 5, 900, NULL, 0, 15000, 0, '객사', '송천동', '적요', '[operator]고객취소', "
        " localtimestamp - interval '1 day'),"
        "(1, 10002, 1, 'manager', 1, 4, 900, 7, 0, 15000, 0, '객사', '송천동', '', '', "
        " localtimestamp - interval '3 days')");
    CDlgCuOldOrder dialog;
    auto& list = dialog.List();
    dialog.accept();
    EXPECT_EQ(list.RowCount(), 0) << "no customer";
    // Without a customer accept() loads nothing, and it must not close the dialog as a plain
    // QDialog would.
    EXPECT_TRUE(dialog.result() != QDialog::Accepted);

    dialog.SetCustomer(900);
    dialog.accept();
    Inspect(dialog, "past-orders");
    ASSERT_EQ(list.RowCount(), 3);
    // The cancelled order shows its reason in the column where the next row shows the remarks, and
    // having no rider it leaves the second cell empty.
    EXPECT_THAT(RowTexts(list, 0),
                ElementsAre(_, "", "객사", "[operator]고객취소", "송천동", "현금", "15,000", "0", "manager", _));
    EXPECT_THAT(RowTexts(list, 1),
                ElementsAre(_, "101", "전주역", "적요", "효자동", "법인후불", "20,000", "-3,000", "manager", _));
    const QString companyOfSeven = theApp.Doc().FindCompany(4)->m_strName;
    // Rider 1 appears as 101 alone, while rider 7, who belongs to company 4, has the company's
    // name added.
    EXPECT_EQ(RowTexts(list, 2).at(1), "107-" + companyOfSeven);
    EXPECT_THAT(list.At(1)->Cell(1).toolTip.toStdString(), testing::HasSubstr("기사번호:101"));

    // The menu pick and the handler for the log dialog are prepared first, because both are used
    // while the right click is still running.
    PickFromNextMenu("오더수정내역");
    OnNextDialog<CDlgLogOrder>([](CDlgLogOrder&) {});
    RightClickRow(list, 0);

    DoubleClickRow(list, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
