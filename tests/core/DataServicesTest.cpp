/*
 * Holds theApp's calls for bookings, logs and single values against the tables themselves. A
 * refused booking returns false, leaves a box and changes no balance; a lookup of an unknown id
 * quietly gives 0 or an empty text. Written lines are read back as the newest by NID, so each
 * check has to come before another call writes to the same table. Taking the boxes also empties
 * them, which is why each group takes its own.
 */
#include "core/Formatters.h"
#include "support/Office.h"

using DataServices = OfficeTest;

TEST_F(DataServices, RiderMoneyIsBookedOrRefusedWithTheProceduresReason)
{
    constexpr int kOwnRider = 1, kOtherInGroupsRider = 7;
    const auto balance = [&](int rider) { return Number("SELECT MISU FROM tbRider WHERE RiderID = ?", rider); };
    const int before = balance(kOwnRider);
    // The apostrophe would end a string literal if the remark were pasted into the SQL text, so it
    // must come back from the table unchanged.
    EXPECT_TRUE(theApp.SaveRiderMoney(DepositKind::Cash, 15'000, kOwnRider, "O'Neil 입금"));
    EXPECT_EQ(balance(kOwnRider), before + 15'000);
    EXPECT_EQ(Text("SELECT Remark FROM tbTongjang WHERE RiderID = ? ORDER BY NID DESC LIMIT 1", kOwnRider),
              "O'Neil 입금");
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    // Another in-group's rider is charged from the company's call money, which cannot pay more than it holds.
    EXPECT_FALSE(theApp.SaveRiderMoney(DepositKind::Cash, -1'000, kOtherInGroupsRider, ""));
    // The company holds 500,000 of call money. 500,001 is refused by a single won, and the full
    // 500,000 below is accepted and leaves exactly 0.
    EXPECT_FALSE(theApp.SaveRiderMoney(DepositKind::Remittance, 500'001, kOtherInGroupsRider, ""));
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("타기사의 콜비는 차감할 수 없습니다.", "콜비가 부족하여 타기사 충전을 할 수 없습니다."));
    EXPECT_TRUE(theApp.SaveRiderMoney(DepositKind::Remittance, 500'000, kOtherInGroupsRider, ""));
    EXPECT_EQ(theApp.GetCallMoney(1), 0);

    // A call that never ran is no booking.
    EXPECT_FALSE(theApp.SaveRiderMoney(DepositKind::Cash, 15'000, 999'999, ""));
    BreakProcedure("bp_RSaveMoney");
    EXPECT_FALSE(theApp.SaveRiderMoney(DepositKind::Cash, 15'000, kOwnRider, ""));
    const auto boxes = TakeWholeBoxes();
    // The two failures differ: an unknown rider is the procedure's own refusal, whereas the broken
    // procedure gives a diagnostic box with a title of its own. 42501 is PostgreSQL's code for
    // insufficient privilege.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_THAT(boxes[0].text, HasText("기사를 찾을 수 없습니다."));
    EXPECT_THAT(boxes[1].text, HasText("SQLSTATE:42501"));
    EXPECT_EQ(boxes[1].title, "진단 정보");
    // Still the balance after the first booking: neither failure has moved it.
    EXPECT_EQ(balance(kOwnRider), before + 15'000);
}

TEST_F(DataServices, LogsKeepTheOperatorsTextsAsTyped)
{
    // Each part can go wrong in its own way: the quote and the backslash in SQL literals, the
    // percent sign in format strings, and 똠 in EUC-KR, which lacks that syllable.
    const QString memo = "O'Neil's \\ 100% 똠";
    // The arguments are rider, company, work type and memo, while the line read back below begins
    // with the company: 1|3|5.
    theApp.LogRiderWork(3, 1, 5, memo);
    theApp.LogRiderInsurance(4, memo);
    theApp.SaveExcelLog(120, memo, 7);
    theApp.SaveSearchLog(memo);
    const QString userAndPc = theApp.m_strUserID + '|' + theApp.m_strPcName + '|' + theApp.m_strHddSerial;
    // concat_ws leaves out NULL columns, so a column that was not filled shortens the text and
    // fails the comparison.
    EXPECT_EQ(Text("SELECT concat_ws('|', CoID, RiderID, WorkType, UserID, PcName, HddSerial, Memo) FROM tbLogRider "
                   "ORDER BY NID DESC LIMIT 1"),
              "1|3|5|" + userAndPc + '|' + memo);
    // The caller gives neither company nor work type here; the line is written with 0 and 11.
    EXPECT_EQ(Text("SELECT concat_ws('|', CoID, RiderID, WorkType, UserID, PcName, HddSerial, Memo) "
                   "FROM tbLogRiderBH ORDER BY NID DESC LIMIT 1"),
              "0|4|11|" + userAndPc + '|' + memo);
    EXPECT_EQ(Text("SELECT concat_ws('|', CoID, CoName, Description) FROM tbLogSearch ORDER BY NID DESC LIMIT 1"),
              "1|" + theApp.m_strCompanyName + '|' + memo);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(DataServices, LooksUpSingleValues)
{
    EXPECT_EQ(theApp.GetSmsMoney(1), 1'000);
    EXPECT_EQ(theApp.GetCallMoney(1), 500'000);
    EXPECT_EQ(theApp.GetCompanyTel(1), Text("SELECT CoTel FROM tbCompany WHERE CoID = 1"));
    EXPECT_EQ(theApp.GetSmsMoney(999), 0);
    EXPECT_EQ(theApp.GetCompanyTel(999), "");

    const int bank = Number("SELECT min(BankCode) FROM tbBank");
    EXPECT_EQ(theApp.GetBankName(bank), Text("SELECT BankName FROM tbBank WHERE BankCode = ?", bank));
    EXPECT_EQ(theApp.GetBankName(-5), "");

    // An in-group without its row gets one, once.
    Sql("DELETE FROM tbInGroup WHERE InGroupID = ?", theApp.m_nInGroupID);
    // The lookup that finds no row creates it and still returns an empty phone. The UPDATE below
    // depends on that row, and the count shows that the second lookup adds no other.
    EXPECT_EQ(theApp.GetInGroupMasterPhone(), "");
    Sql("UPDATE tbInGroup SET MasterHp = '01012345678' WHERE InGroupID = ?", theApp.m_nInGroupID);
    EXPECT_EQ(theApp.GetInGroupMasterPhone(), "01012345678");
    EXPECT_EQ(Number("SELECT count(*) FROM tbInGroup WHERE InGroupID = ?", theApp.m_nInGroupID), 1);
    EXPECT_EQ(Text("SELECT InGroupName || GroupID FROM tbInGroup WHERE InGroupID = ?", theApp.m_nInGroupID),
              theApp.m_strCompanyName + QString::number(theApp.m_nGroupID));
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    // The situation room, the centre and the in-group, as far as the company lies below them.
    const std::pair<int, QString> codes[] = {{1, "1"},     {2, "2"},     {3, "2-3"}, {8, "1-8"},
                                             {4, "2-3-4"}, {6, "2-3-4"}, {999, ""}};
    for (const auto& [company, code] : codes)
        EXPECT_EQ(FormatCompanyCode(company), code) << company;
}

TEST(UrlEncodeUtf8, EncodesEveryByte)
{
    // Letters and digits are encoded as well, unlike in usual percent-encoding, and a space
    // becomes %20 rather than a plus sign. 가 takes three bytes in UTF-8 and so gives three groups.
    const std::pair<QString, QString> cases[] = {
        {"a", "%61"}, {"가", "%EA%B0%80"}, {"\n", "%0A"}, {"", ""}, {"A 1", "%41%20%31"}};
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(UrlEncodeUtf8(text), encoded) << text.toStdString();
}
