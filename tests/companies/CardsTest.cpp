#include "companies/cards/CardForms.h"
#include "companies/cards/CardSettings.h"
#include "companies/cards/DlgCardPayment.h"
#include "companies/cards/DlgCardReg.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Peers.h"
#include "support/Screens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUrl>

TEST(CardReply, ValuesRunToTheirClosingQuote)
{
    const QString reply = R"({"ResultCode":"3001","ResultMsg":"승인, 완료","Amt": 15000,"TID":"T-9"})";
    qsizetype at = 0;
    EXPECT_EQ(FindReplyValue(reply, "ResultCode", at), "3001");
    EXPECT_EQ(FindReplyValue(reply, "ResultMsg", at), "승인, 완료");
    EXPECT_EQ(FindReplyValue(reply, "Amt", at), "15000");
    EXPECT_EQ(FindReplyValue(reply, "TID", at), "T-9");
    EXPECT_EQ(FindReplyValue(reply, "ResultCode", at), "") << "reads on from the last value";
    qsizetype again = 0;
    EXPECT_EQ(FindReplyValue(R"("TID":"unterminated)", "TID", again), "");
    EXPECT_EQ(MaskCardNumber("4111-1111-1111-1234"), "****-****-****-1234");
    EXPECT_EQ(MaskCardNumber("4111-****-****-1234"), "****-****-****-1234");
}

TEST(CardReply, TypedValuesCannotAddFieldsToTheForm)
{
    const QString form = PaymentForm({.companyId = 1,
                                      .customerId = 2,
                                      .userId = "kim",
                                      .billingKey = "BK1",
                                      .merchantId = "mid",
                                      .merchantKey = "k-1",
                                      .orderId = 7,
                                      .amount = 15000,
                                      .buyerName = "홍길동&Amt=1",
                                      .buyerTel = "010 1234",
                                      .buyerEmail = "a@b.kr",
                                      .cancelPassword = "12345678",
                                      .cardNumber = "1234"});
    EXPECT_EQ(form,
              "CoID=1&CustomerID=2&UserID=%6B%69%6D&BID=BK1&MID=mid&EncodeKey=%6B%2D%31&Moid=7&GoodsName=대리운전&"
              "Amt=15000&BuyerName=%ED%99%8D%EA%B8%B8%EB%8F%99%26Amt%3D1&BuyerTel=010%201234&"
              "BuyerEmail=%61%40%62%2E%6B%72&CardQuota=00&CancelPwd=12345678&CardNo=%31%32%33%34");
}

class CardScreens : public OfficeTest
{
protected:
    CardScreens()
    {
        Sql("INSERT INTO tbCardMerchant (CoID, MID, EncodeKey, BuyerEmail) VALUES (1, 'mid-1', 'key-1', 'desk@co.kr')");
        kCardRelayHost.Set("http://127.0.0.1");
        kCardRelayPort.Set(QUrl(m_gateway.Address()).port());
        kCardCancelPassword.Set("12345678");
    }

    /// The gateway's pages: registration stores the card for the customer, as the real page does.
    WebAnswer Answer(const WebRequest& request)
    {
        if (request.target == kCardRegisterPath) {
            odbc::Connection owner = Connect(true);
            owner.Run("INSERT INTO tbCard (CoID, CustomerID, BuyerName, BuyerTel, BuyerEmail, CardNumber, CardKind, "
                      "Issuer, BillingKey) VALUES (1, 3, '홍길동', '01012345678', 'hong@x.kr', '4111-****-****-1234', "
                      "'신용', '국민', 'BK-77')");
            return {R"({"ResultCode":"F100","ResultMsg":"등록 완료","BID":"BK-77"})", 200, "application/json"};
        }
        return {m_payAnswer, 200, "application/json"};
    }

    QByteArray m_payAnswer = R"({"ResultCode":"3001","ResultMsg":"카드 결제 성공","TID":"TID-55"})";
    StandInWebServer m_gateway{[this](const WebRequest& request) { return Answer(request); }};
};

TEST_F(CardScreens, ACardRegisteredAtTheGatewayPaysTheOrder)
{
    const int order = Sample::kReceivedOrder;
    CDlgCardPayment payment(1, 3, order, 20000);
    ShowActive(payment);
    Inspect(payment, "card-payment");
    auto& list = Child<ReportList>(payment);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_FALSE(ButtonIn(payment, "결제승인").isEnabled());

    OnNextDialog<CDlgCardReg>([](CDlgCardReg& registration) {
        Inspect(registration, "card-registration");
        // Each full group hands the keys on to the next field.
        for (const QChar key : QString("4111111111111234"
                                       "0929"))
            Type(*QApplication::focusWidget(), key);
        Type(*QApplication::focusWidget(), "홍길동");
        Type(Child<TextField>(registration, 7), "010-1234-5678");
        Click(registration, "카드등록");
        EXPECT_THAT(TakeBoxes(), ElementsAre("등록성공"));
        EXPECT_FALSE(registration.isVisible());
    });
    Click(payment, "카드등록");
    std::vector<WebRequest> requests = m_gateway.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body,
              QString("CoID=1&CustomerID=3&UserID=admin&BuyerTel=01012345678&BuyerEmail=&CardNo=4111111111111234&"
                      "ExpMonth=09&ExpYear=29&MID=mid-1&EncodeKey=%6B%65%79%2D%31&GoodsName=대리운전요금&"
                      "BuyerName=%ED%99%8D%EA%B8%B8%EB%8F%99")
                      .toUtf8() +
                  '\0');
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_THAT(RowTexts(list, 0),
                ElementsAre("홍길동", "01012345678", "hong@x.kr", "****-****-****-1234", "신용", "국민", testing::_));

    ClickRow(list, 0);
    Retype(Child<TextField>(payment, 4), "");
    Click(payment, "결제승인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("카드 결제 성공(3001)"));
    EXPECT_EQ(payment.result(), QDialog::Accepted);
    requests = m_gateway.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, kCardPayPath);
    EXPECT_THAT(QString(requests[0].body), HasText("&BID=BK-77&MID=mid-1&EncodeKey=%6B%65%79%2D%31&Moid=2&"));
    EXPECT_THAT(QString(requests[0].body), HasText("&BuyerEmail=%64%65%73%6B%40%63%6F%2E%6B%72&CardQuota=00&"
                                                   "CancelPwd=12345678&"));
    EXPECT_EQ(Text("SELECT CardTID || ' ' || CardResult FROM tbOrder WHERE OrderID = ?", order), "TID-55 3001");
}

TEST_F(CardScreens, AnApprovedChargeThatCannotBeRecordedOrAFailedExchangeIsAnError)
{
    Sql("INSERT INTO tbCard (CoID, CustomerID, BuyerName, CardNumber, BillingKey) VALUES (1, 3, '홍', '1234', 'BK')");
    CDlgCardPayment payment(1, 3, 999'999, 20000);
    ShowActive(payment);
    auto& list = Child<ReportList>(payment);
    ClickRow(list, 0);
    Click(payment, "결제승인");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("does not exist"), HasText("거래번호: TID-55")));
    EXPECT_EQ(payment.result(), QDialog::Rejected);

    CDlgCardPayment again(1, 3, Sample::kReceivedOrder, 20000);
    ShowActive(again);
    ClickRow(Child<ReportList>(again), 0);
    m_payAnswer = "<html>busy</html>";
    Click(again, "결제승인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("결과값이 없습니다. 다시 시도하세요!"));
    kCardRelayPort.Set(ClosedPort());
    Click(again, "결제승인");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("통신하지 못했습니다")));
    EXPECT_TRUE(again.isVisible());

    // The stored phone changes only on 예; the card stays selected.
    auto& tel = Child<TextField>(again, 3);
    Retype(tel, "01099998888");
    AnswerNextQuestion(false);
    Click(again, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("전화번호를 변경하시겠습니까?"));
    EXPECT_EQ(Text("SELECT BuyerTel FROM tbCard"), "");
    Click(again, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("전화번호를 변경하시겠습니까?", "전화번호를 변경하였습니다."));
    EXPECT_EQ(Text("SELECT BuyerTel FROM tbCard"), "01099998888");
    EXPECT_EQ(tel.Value(), "01099998888");

    AnswerNextQuestion(false);
    Click(again, "카드삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("카드를 삭제하시겠습니까?"));
    Click(again, "카드삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("카드를 삭제하시겠습니까?"));
    EXPECT_EQ(Child<ReportList>(again).RowCount(), 0);
    EXPECT_FALSE(ButtonIn(again, "결제승인").isEnabled());
}

TEST_F(CardScreens, AGatewayThatFailsKeepsThePaymentAndTheTypedCardOpenForAnotherTry)
{
    Sql("INSERT INTO tbCard (CoID, CustomerID, BuyerName, CardNumber, BillingKey) VALUES (1, 3, '홍', '1234', 'BK')");
    for (const PeerFault fault : kWebPeerFaults) {
        const FaultyPeer peer(fault);
        kCardRelayPort.Set(peer.Port());
        const bool failedExchange = fault != PeerFault::RubbishPage;
        CDlgCardPayment payment(1, 3, Sample::kReceivedOrder, 20000);
        ShowActive(payment);
        ClickRow(Child<ReportList>(payment), 0);

        QElapsedTimer clock;
        clock.start();
        Click(payment, "결제승인");
        EXPECT_LT(clock.elapsed(), 5000 + 1500) << Describe(fault);
        EXPECT_THAT(TakeBoxes(), ElementsAre(failedExchange ? HasText("카드사와 통신하지 못했습니다")
                                                            : HasText("결과값이 없습니다")))
            << Describe(fault);
        EXPECT_TRUE(payment.isVisible()) << Describe(fault);
        EXPECT_EQ(Text("SELECT CardResult FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder), "");

        OnNextDialog<CDlgCardReg>([&](CDlgCardReg& registration) {
            for (const QChar key : QString("4111111111111234"
                                           "0929"))
                Type(*QApplication::focusWidget(), key);
            Type(*QApplication::focusWidget(), "홍길동");
            Click(registration, "카드등록");
            // Unlike a charge, a registration that failed on the way shows nothing.
            if (failedExchange)
                EXPECT_THAT(TakeBoxes(), testing::IsEmpty()) << Describe(fault);
            else
                EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("결과값이 없습니다"))) << Describe(fault);
            EXPECT_TRUE(registration.isVisible()) << Describe(fault);
            QStringList typed;
            for (int field = 0; field < 7; ++field)
                typed << Child<TextField>(registration, field).Value();
            EXPECT_EQ(typed.join(' '), "4111 1111 1111 1234 09 29 홍길동") << Describe(fault);
        });
        Click(payment, "카드등록");
        EXPECT_EQ(Number("SELECT count(*) FROM tbCard"), 1);
    }
}
