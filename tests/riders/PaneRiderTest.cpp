#include "riders/PaneRider.h"

#include "companies/money/PopMoney.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"
#include "messaging/DlgSms.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

using testing::_;

namespace {

using RidersPaneScreens = OfficeTest;

std::vector<int> ListedRiders(const CPaneRider& pane)
{
    std::vector<int> riders;
    for (const auto& row : const_cast<CPaneRider&>(pane).List().Records())
        riders.push_back(int(row->Key()));
    std::ranges::sort(riders);
    return riders;
}

std::vector<int> CachedRiders(const std::function<bool(const CObjRider&)>& test)
{
    std::vector<int> riders;
    for (const auto& [id, rider] : theApp.Doc().Riders())
        if (test(*rider))
            riders.push_back(id);
    return riders;
}

} // namespace

TEST_F(RidersPaneScreens, ShowEachModesRidersWithAllNineColumns)
{
    CPaneRider pane;
    pane.resize(600, 400);
    pane.RebuildRows();
    Inspect(pane, "riders-pane");
    EXPECT_EQ(ListedRiders(pane), CachedRiders([](const CObjRider&) { return true; }));

    const CObjRider& four = *theApp.Doc().FindRider(4);
    const int row = RowOf(pane.List(), CPaneRider::kRiderIdColumn, "4");
    ASSERT_GE(row, 0);
    EXPECT_THAT(RowTexts(pane.List(), row),
                ElementsAre(QString("104 (%1)").arg(four.m_strName), four.m_dtChanged.toString("HH:mm"),
                            four.m_strDestination, FormatMoney(four.m_nOrderCount), FormatMoney(four.m_nBalance), _,
                            "한빛대리", GetDressLabel(four.m_nDress), "4"));

    EXPECT_TRUE(pane.Router().Run(CPaneRider::ShowAtWork));
    EXPECT_EQ(pane.Router().IsChecked(CPaneRider::ShowAtWork), true);
    EXPECT_EQ(ListedRiders(pane), CachedRiders([](const CObjRider& r) { return r.m_bAtWork; }));
    EXPECT_EQ(RowOf(pane.List(), CPaneRider::kRiderIdColumn, "4"), -1) << "away, with an order in hand";

    EXPECT_TRUE(pane.Router().Run(CPaneRider::ShowOnDuty));
    EXPECT_EQ(ListedRiders(pane), CachedRiders([](const CObjRider& r) { return r.m_bAtWork || r.m_nOrderCount > 0; }));
    EXPECT_GE(RowOf(pane.List(), CPaneRider::kRiderIdColumn, "4"), 0);

    DoubleClickRow(pane.List(), 0);
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre(HasText("OpenRiderOrders(")));
}

TEST_F(RidersPaneScreens, FollowTheRidersChangesRowByRow)
{
    CPaneRider pane;
    pane.SetMode(CPaneRider::Mode::AtWork);
    const int listed = pane.List().RowCount();
    ASSERT_TRUE(theApp.Doc().FindRider(1)->m_bAtWork);
    ASSERT_FALSE(theApp.Doc().FindRider(8)->m_bAtWork);
    // As the main window follows the change log: the document takes the change, and the pane shows the rider.
    CDriverDoc& doc = theApp.Doc();
    const auto atWork = [&](int riderId, bool on) { pane.SetRiderConnected(riderId, on); };
    const auto reload = [&](int riderId, bool load) {
        if (doc.RefreshRider(riderId, load))
            pane.UpdateRiderRow(riderId);
    };

    atWork(1, false);
    EXPECT_EQ(pane.List().Find(1), nullptr);
    atWork(8, true);
    ASSERT_NE(pane.List().Find(8), nullptr);
    EXPECT_EQ(pane.List().Find(8)->Cell(8).text, "8");

    // A reload rewrites the same row, and keeps its number and name.
    const QString first = pane.List().Find(8)->Cell(0).text;
    Sql("UPDATE tbRider SET RName = '새이름' WHERE RiderID = 8");
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark, tDate) "
        "SELECT RiderID, 1, 1000, RCoID, 'admin', '충전', localtimestamp FROM tbRider WHERE RiderID = 8");
    const int balance = theApp.Doc().FindRider(8)->m_nBalance;
    Sql("UPDATE tbRider SET AtWork = 1 WHERE RiderID = 8");
    reload(8, false);
    EXPECT_EQ(pane.List().RowCount(), listed);
    EXPECT_EQ(pane.List().Find(8)->Cell(0).text, first);
    EXPECT_EQ(pane.List().Find(8)->Cell(4).text, FormatMoney(balance + 1000));

    // A rider who is not cached comes only when the change asks for his load.
    Sql("INSERT INTO tbRider (RiderID, RCoID, RNum, RName, AtWork) VALUES (900, 1, 900, '신입', 1)");
    reload(900, false);
    atWork(900, true);
    EXPECT_EQ(pane.List().Find(900), nullptr);
    reload(900, true);
    ASSERT_NE(pane.List().Find(900), nullptr);
    EXPECT_EQ(pane.List().Find(900)->Cell(7).text, "편한복") << "dress code 0";
}

TEST_F(RidersPaneScreens, RefreshOnceInFifteenSeconds)
{
    CPaneRider pane;
    pane.RebuildRows();
    const int listed = pane.List().RowCount();
    Sql("INSERT INTO tbRider (RiderID, RCoID, RNum, RName) VALUES (900, 1, 900, '신입')");
    EXPECT_TRUE(pane.Router().Run(CPaneRider::Refresh));
    EXPECT_EQ(pane.List().RowCount(), listed + 1);
    Sql("INSERT INTO tbRider (RiderID, RCoID, RNum, RName) VALUES (901, 1, 901, '신입')");
    EXPECT_TRUE(pane.Router().Run(CPaneRider::Refresh));
    EXPECT_EQ(pane.List().RowCount(), listed + 1) << "locked";
    EXPECT_FALSE(pane.RefreshAllowed());
}

TEST_F(RidersPaneScreens, StayEmptyForACompanyOutsideTheCentreAndTheInGroupHead)
{
    SignIn("admin6");
    ASSERT_FALSE(theApp.IsCentre() || theApp.HeadsInGroup());
    CPaneRider pane;
    pane.RebuildRows();
    EXPECT_EQ(pane.List().RowCount(), 0);
    const int rider = theApp.Doc().Riders().begin()->first;
    pane.UpdateRiderRow(rider);
    EXPECT_NE(pane.List().Find(rider), nullptr) << "a change still shows";
}

TEST_F(RidersPaneScreens, OfferDepositsOnlyWithTheChargeRight)
{
    CPaneRider pane;
    const auto texts = [&] {
        std::vector<QString> items;
        if (const auto menu = pane.RowMenu(1))
            for (const MenuItem& item : menu->Items())
                items.push_back(item.text);
        return items;
    };
    EXPECT_THAT(texts(), ElementsAre("현금 입금...", "송금 입금...", "문자 메시지 보내기..."));
    theApp.m_bFlag17 = false;
    EXPECT_THAT(texts(), ElementsAre("문자 메시지 보내기..."));
    theApp.m_nRight5 = false;
    EXPECT_THAT(texts(), IsEmpty()) << "without the rider-settlement right";
    theApp.m_nRight5 = true;
    theApp.m_nSetting30 = 0;
    EXPECT_THAT(texts(), IsEmpty()) << "a rider manager of a company that may not charge";
}

TEST_F(RidersPaneScreens, DepositToAndTextTheRiderRightClicked)
{
    CPaneRider pane;
    pane.RebuildRows();
    const int row = RowOf(pane.List(), CPaneRider::kRiderIdColumn, "1");
    ASSERT_GE(row, 0);
    const int balance = Number("SELECT MISU FROM tbRider WHERE RiderID = 1");

    PickFromNextMenu("송금 입금...");
    OnNextDialog<CPopMoney>([](CPopMoney& popup) {
        EXPECT_EQ(popup.Kind(), DepositKind::Remittance);
        Retype(*QApplication::focusWidget(), "3000");
        Click(popup, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("3,000 원")));
    });
    RightClickRow(pane.List(), row);
    EXPECT_EQ(pane.ClickedRider(), 1);
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = 1"), balance + 3000);

    // A cash deposit asks for the rider-management right, and does nothing without it.
    theApp.m_nRight2 = false;
    ASSERT_FALSE(theApp.MayManageRiders());
    EXPECT_TRUE(pane.Router().Run(CPaneRider::CashDeposit));

    OnNextDialog<CDlgSms>([](CDlgSms& dialog) {
        EXPECT_EQ(dialog.m_strReceiver, theApp.Doc().FindRider(1)->Phone());
        EXPECT_EQ(dialog.m_strReply, theApp.m_strCompanyTel);
    });
    EXPECT_TRUE(pane.Router().Run(CPaneRider::SendSms));
}
