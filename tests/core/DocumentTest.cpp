#include "support/Office.h"

using Document = OfficeTest;

TEST_F(Document, ShowsCustomerDetailsOnlyWithinTheDesksReachAndRight)
{
    const auto inScope = [](int companyId) {
        CObjOrder order;
        order.m_nCompanyID = companyId;
        return theApp.Doc().IsOrderInScope(order);
    };
    // Which of the companies 1 to 8 each desk reaches; 99 is no company at all.
    const struct
    {
        QString desk;
        std::vector<bool> reaches;
    } desks[] = {
        {Sample::kAdmin, {true, true, true, true, true, true, true, true}},
        {"admin3", {false, false, true, true, true, true, true, false}},
        {"admin5", {false, false, false, false, true, true, false, false}},
        {"admin6", {false, false, false, false, false, true, false, false}},
    };
    for (const auto& [desk, reaches] : desks) {
        SignIn(desk);
        for (int company = 1; company <= 8; ++company)
            EXPECT_EQ(inScope(company), reaches[company - 1]) << desk.toStdString() << " and company " << company;
        EXPECT_FALSE(inScope(99)) << desk.toStdString();

        theApp.m_nRight7 = false;
        EXPECT_FALSE(inScope(6)) << desk.toStdString() << " without 콜 접수";
    }
}

TEST_F(Document, LooksUpRidersPlacesAndCompanies)
{
    CDriverDoc& doc = theApp.Doc();
    // Rider 10 works for company 8, in another call group.
    EXPECT_EQ(doc.GetRiderByPhone("01055510001"), 1);
    EXPECT_EQ(doc.GetRiderByPhone("01055520001"), 1);
    EXPECT_EQ(doc.GetRiderByPhone("01055510010"), 0);
    EXPECT_EQ(doc.GetRiderByPhone("01055510010", true), 10);
    EXPECT_EQ(doc.GetRiderByPhone("010-5551-0001"), 0);

    Sql("INSERT INTO tbPoint (PointName, Latitude, Longitude) SELECT '간이역' || n, 0, 0 FROM generate_series(1, 148) "
        "n");
    Sql("INSERT INTO tbPoint (PointName, Latitude, Longitude) VALUES ('XABCX', 0, 0)");
    ASSERT_TRUE(doc.LoadPoints());
    std::vector<CPointItem> found;
    EXPECT_EQ(doc.SearchPoints(found, "역"), 101);
    found.clear();
    EXPECT_EQ(doc.SearchPoints(found, "역", true), 150);
    found.assign(5, {});
    EXPECT_EQ(doc.SearchPoints(found, "역"), 101);
    found.clear();
    EXPECT_EQ(doc.SearchPoints(found, "abc"), 1);
    EXPECT_EQ(found.back().name, "XABCX");
    found.clear();
    EXPECT_EQ(doc.SearchUserPoints(found, ""), 2);

    // A reload of the companies replaces the choosers' entries rather than adding to them.
    const auto own = doc.OwnCompanies().size();
    EXPECT_EQ(own, 8u);
    ASSERT_TRUE(doc.LoadCompanies());
    EXPECT_EQ(doc.OwnCompanies().size(), own);
    EXPECT_EQ(doc.CompanyOfLine("4"), 4);
    EXPECT_EQ(doc.CompanyOfMainNumber("0635550400"), 4);
    EXPECT_EQ(FormatCompanyCode(6), "2-3-4");
    EXPECT_EQ(FormatCompanyCode(1), "1");

    EXPECT_FALSE(doc.IsUnknownCompany(1));
    EXPECT_TRUE(doc.IsUnknownCompany(99));
    EXPECT_EQ(doc.GetLocateName(2), "덕진");
    EXPECT_EQ(doc.GetLocateName(99), "");
    EXPECT_THAT(doc.InsuranceKinds().mid(0, 1), ElementsAre("미정"));
}

TEST_F(Document, ReloadsKeepWhatTheyCannotReplace)
{
    CDriverDoc& doc = theApp.Doc();

    // A rider whom the pane no longer returns stays, and so does a rider whose own load finds nothing.
    ASSERT_NE(doc.FindRider(2), nullptr);
    Sql("UPDATE tbRider SET RIsOut = 1 WHERE RiderID = 2");
    EXPECT_TRUE(doc.LoadRiders());
    EXPECT_FALSE(doc.LoadRider(2));
    EXPECT_NE(doc.FindRider(2), nullptr);
    Sql("UPDATE tbRider SET RName = '새이름' WHERE RiderID = 3");
    EXPECT_TRUE(doc.LoadRider(3));
    EXPECT_EQ(doc.FindRider(3)->m_strName, "새이름");

    // The company's settings come again, the last six as start-up read them.
    Sql("UPDATE tbCompany SET CoTel = '02)123-4567', ReserveMinutes = 45, Color7 = 2, ShowsFullNumbers = 1 "
        "WHERE CoID = 1");
    ASSERT_TRUE(doc.LoadCompanySettings());
    EXPECT_EQ(theApp.m_strCompanyTel, "021234567");
    EXPECT_EQ(theApp.m_nReserveMinutes, 45);
    EXPECT_EQ(theApp.StateColour(OrderState::Charged), AppBase::m_arrPalette[2]);
    EXPECT_FALSE(theApp.ShowsFullPhoneNumbers());

    // Columns 7 and 8 of a tariff are its second band's price and step.
    Sql("UPDATE tbDistanceCost SET SecondPrice = 60, SecondStep = 70 WHERE CenterID = 1");
    ASSERT_TRUE(doc.LoadDistanceCosts());
    EXPECT_EQ(std::tie(theApp.m_distanceCost.secondStep, theApp.m_distanceCost.secondPrice), std::tuple(70, 60));

    // A failed region load shows the runner's boxes and keeps the regions.
    BreakProcedure("bp_GetLocate");
    EXPECT_FALSE(doc.LoadLocates());
    EXPECT_THAT(TakeBoxes(), testing::Not(IsEmpty()));
    EXPECT_EQ(doc.GetLocateName(2), "덕진");
}
