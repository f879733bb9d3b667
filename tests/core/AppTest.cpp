/*
 * Checks what signing in and reloading leave in theApp: the user's rights, the company's settings
 * and place in the organisation, and the colours and font. The sign-ins of a test follow one
 * another on the same theApp, so a value that is not replaced shows up as the previous user's. The
 * last test changes stored values and calls the loading methods directly, without a new sign-in.
 */
#include "support/Office.h"

using App = OfficeTest;

TEST_F(App, EachUserSignsInWithTheRightsOfHisRecord)
{
    // The branch's operator is given management rights that his branch takes away again.
    Sql("UPDATE tbUser SET MayManageRiders = 1, MayManageCustomers = 1, MayCompanySettle = 1, MayRiderSettle = 1, "
        "MaySharedSettle = 1, OrderScope = 2 WHERE UserID = ?",
        Sample::kBranchOperator);

    const struct
    {
        QString user;
        // manageRiders is checked against three rights, those for riders, customers and the shared
        // settlement, because they agree for each user of the table.
        bool admin, manageRiders, companySettlement, takeCalls, exportExcel, openBoardOrder, seeBusinessPhones;
        int branch, orderScope;
    } users[] = {
        {Sample::kAdmin, true, true, true, true, true, true, true, 0, 0},
        {Sample::kManager, false, true, true, true, true, true, true, 0, 0},
        {Sample::kOperator, false, false, false, true, false, true, true, 0, 0},
        {Sample::kTrainee, false, false, false, false, false, false, false, 0, 0},
        {Sample::kBranchOperator, false, false, true, true, false, true, true, 1, 2},
    };
    // The order of the users helps: the trainee, who has none of the listed rights, comes straight
    // after an operator who has some, so a right left standing would be noticed.
    for (const auto& u : users) {
        SignIn(u.user);
        const std::string who = u.user.toStdString();
        EXPECT_EQ(theApp.IsCompanyAdmin(), u.admin) << who;
        EXPECT_EQ(theApp.MayManageRiders(), u.manageRiders) << who;
        EXPECT_EQ(theApp.MayManageCustomers(), u.manageRiders) << who;
        EXPECT_EQ(theApp.MayViewSharedSettlement(), u.manageRiders) << who;
        EXPECT_EQ(theApp.MayViewCompanySettlement(), u.companySettlement) << who;
        EXPECT_EQ(theApp.MayTakeCalls(), u.takeCalls) << who;
        EXPECT_EQ(theApp.MayExportExcel(), u.exportExcel) << who;
        EXPECT_EQ(theApp.MayOpenBoardOrder(), u.openBoardOrder) << who;
        EXPECT_EQ(theApp.MaySeePhone(CustomerKind::Business), u.seeBusinessPhones) << who;
        EXPECT_EQ(theApp.CallBranchId(), u.branch) << who;
        EXPECT_EQ(theApp.OrderViewScope(), u.orderScope) << who;
        // Viewing the board needs none of the rights above, as the trainee has it too.
        EXPECT_TRUE(theApp.MayViewBoard()) << who;
    }
}

TEST_F(App, TheCompanySettingsFollowTheOrganisation)
{
    const struct
    {
        QString desk;
        OrgLevel level;
        // A desk that is itself a centre has its own number as centre and as in-group, as admin3
        // and admin8 do. admin6 lies lower and has a different number for each: centre 3, in-group
        // 4, room 2, district 5.
        int centre, inGroup, room, top, district;
    } desks[] = {
        {Sample::kAdmin, OrgLevel::Company, 1, 1, 1, 1, 0},
        {"admin3", OrgLevel::CallCentre, 3, 3, 2, 1, 0},
        {"admin6", OrgLevel::Branch, 3, 4, 2, 1, 5},
        {"admin8", OrgLevel::CallCentre, 8, 8, 1, 1, 0},
    };
    for (const auto& d : desks) {
        SignIn(d.desk);
        const std::string who = d.desk.toStdString();
        EXPECT_EQ(theApp.m_nOrgLevel, d.level) << who;
        EXPECT_EQ(theApp.m_nCenterID, d.centre) << who;
        EXPECT_EQ(theApp.m_nInGroupID, d.inGroup) << who;
        EXPECT_EQ(theApp.SituationRoomId(), d.room) << who;
        EXPECT_EQ(theApp.m_nHeadCompanyID, d.top) << who;
        EXPECT_EQ(theApp.DistrictId(), d.district) << who;
        EXPECT_EQ(theApp.m_nLogCompanyID, theApp.m_nCompanyID) << who;
        EXPECT_EQ(theApp.m_CallGroup, theApp.m_nGroupID) << who;
        EXPECT_EQ(theApp.CompanyMaySendGroupNotices(), d.level == OrgLevel::Company) << who;
    }
    // The loop has ended with admin8, so the values from here on are those of that desk.
    // Reordering the table would change them.
    EXPECT_EQ(theApp.m_nGroupID, 10003);
    EXPECT_EQ(theApp.m_strAreaCode, "063");
    EXPECT_EQ(theApp.m_nReserveMinutes, 30);
    EXPECT_EQ(theApp.DefaultFare(), 15000);
    EXPECT_EQ(theApp.DefaultState(), OrderState::Received);
    EXPECT_EQ(theApp.m_nSmsCount, 1000);
    EXPECT_EQ(theApp.m_nCallMoney, 500'000);
    EXPECT_EQ(theApp.m_strCompanyTel, "0635550800");
}

TEST_F(App, AStoredValueOutsideItsTableGivesWhiteOrTheFirstFace)
{
    // Color0, Color1, Color2 and Color7 belong to the reserved, received, dispatched and charged
    // states. 12, -1 and 9 name no palette entry and fall back to entry 0, while 3 is used as it
    // is.
    Sql("UPDATE tbCompany SET Color0 = 12, Color1 = -1, Color2 = 9, Color7 = 3 WHERE CoID = 1");
    ASSERT_TRUE(theApp.InitCompanySettings());
    const QColor white = AppBase::m_arrPalette[0];
    EXPECT_EQ(theApp.StateColour(OrderState::Reserved), white);
    EXPECT_EQ(theApp.StateColour(OrderState::Received), white);
    EXPECT_EQ(theApp.StateColour(OrderState::Dispatched), white);
    EXPECT_EQ(theApp.StateColour(OrderState::Charged), AppBase::m_arrPalette[3]);
    // Reordered orders have no colour of their own here: they follow the one set for charged
    // orders.
    EXPECT_EQ(theApp.StateColour(OrderState::Reordered), AppBase::m_arrPalette[3]);
    EXPECT_EQ(theApp.StateColour(OrderState::Inquiry), white);
    // The state itself may be unknown too. The casts produce values without a colour, above and
    // below the range, and both must give white.
    EXPECT_EQ(theApp.StateColour(static_cast<OrderState>(10)), white);
    EXPECT_EQ(theApp.StateColour(static_cast<OrderState>(-1)), white);

    // Face 2 is kept, while 7 and -1 become 0 when the settings are loaded, so m_nFontShape holds
    // a usable face afterwards.
    for (const auto& [stored, face] : {std::pair{2, 2}, {7, 0}, {-1, 0}}) {
        kFontShape.Set(stored);
        theApp.LoadDisplaySettings();
        EXPECT_EQ(theApp.m_nFontShape, face) << stored;
    }
}
