/*
 * Runs a card payment from the reception's order window through to the board's list, against a web
 * server inside the test that answers by request path and writes the card row itself. The fixture
 * points the relay settings at that server and hands the order window a function that opens the
 * payment dialog. One test registers, charges and cancels, comparing request bodies and the
 * board's text on the way; the other registers and charges, then searches log and profile for
 * secrets. Handlers for dialogs are queued before the click that opens them.
 */
#include "board/BoardPolling.h"
#include "board/RecordRefreshList.h"
#include "board/ViewMain.h"
#include "companies/cards/DlgCardPayment.h"
#include "companies/cards/DlgCardReg.h"
#include "core/ChangeLog.h"
#include "reception/order/CardGateway.h"
#include "reception/order/DlgOrder.h"
#include "reception/order/ReceptionSlots.h"
#include "support/Lists.h"
#include "support/Logs.h"
#include "support/Office.h"
#include "support/Peers.h"
#include "support/TestWorkspace.h"

#include <QRegularExpression>
#include <QUrl>

// A card's whole life against a stand-in gateway: registered from the payment window, charged from the reception,
// cancelled from it again, and the board following each step.
class CardPaymentFlow : public OfficeTest
{
protected:
    CardPaymentFlow()
    {
        Sql("INSERT INTO tbCardMerchant (CoID, MID, EncodeKey, BuyerEmail) VALUES (1, 'mid-1', 'key-1', 'desk@co.kr')");
        Sql("UPDATE tbOrder SET CustomerID = 3, PayKind = 3, Fare = 20000 WHERE OrderID = ?", kOrder);
        kCardRelayHost.Set("http://127.0.0.1");
        kCardRelayPort.Set(QUrl(m_gateway.Address()).port());
        kCardCancelPassword.Set("12345678");
        CDlgOrder::SetCardPaymentDialog([](int company, int customer, int order, int amount) {
            CDlgCardPayment payment(company, customer, order, amount);
            return payment.Run();
        });
    }
    // The hook is set by a static call and would stay for later tests, so an empty function
    // replaces it.
    ~CardPaymentFlow() override { CDlgOrder::SetCardPaymentDialog({}); }

    // A target other than registration or payment gets the cancellation answer, so it is the
    // tests' checks of path and request count that show a cancel went where it should.
    WebAnswer Answer(const WebRequest& request)
    {
        if (request.target == kCardRegisterPath) {
            // The real page stores the card with the billing key it issued.
            const QString customer =
                QRegularExpression("CustomerID=(\\d+)").match(QString::fromUtf8(request.body)).captured(1);
            // The card goes to the customer named in the body, 3 in these tests; without a match
            // toInt would give 0. BK-77 is what the charge must later send as BID.
            Connect(true).Run("INSERT INTO tbCard (CoID, CustomerID, BuyerName, CardNumber, BillingKey) "
                              "VALUES (1, ?, '홍길동', '4111-****-****-1234', 'BK-77')",
                              customer.toInt());
            return {R"({"ResultCode":"F100","ResultMsg":"등록 완료"})", 200, "application/json"};
        }
        if (request.target == kCardPayPath)
            return {R"({"ResultCode":"3001","ResultMsg":"카드 결제 성공","TID":"TID-55"})", 200, "application/json"};
        return {R"({"ResultCode":"2001","ResultMsg":"취소 완료"})", 200, "application/json"};
    }

    /// Registers the test card from the payment window, typed into the registration window as the operator would.
    static void RegisterCard(CDlgCardPayment& payment)
    {
        // The 16 digits and 0929 are typed as one run. The focused widget is looked up again for
        // each key, so the focus has to move on by itself as the boxes fill; the request then
        // carries ExpMonth=09 and ExpYear=29.
        OnNextDialog<CDlgCardReg>([](CDlgCardReg& registration) {
            for (const QChar key : QString("4111111111111234"
                                           "0929"))
                Type(*QApplication::focusWidget(), key);
            Click(registration, "카드등록");
        });
        Click(payment, "카드등록");
    }

    // Each poll starts from the log position the last one returned, so m_lastLog must first be set
    // from LoadAllOrders. An order missing from the list gives an empty text.
    QString BoardPayment(CViewMain& board)
    {
        m_lastLog = PollBoard(board, m_lastLog);
        const auto row = board.List().Find<CRecordRefreshList>(kOrder);
        return row ? row->Cell(BoardColumn::Payment).text : QString();
    }

    static constexpr int kOrder = Sample::kReceivedOrder;
    int m_lastLog = 0;
    StandInWebServer m_gateway{[this](const WebRequest& request) { return Answer(request); }};
    QWidget m_frame;
    ReceptionSlots m_windows{m_frame};
};

TEST_F(CardPaymentFlow, RegisterChargeAndCancelReachTheGatewayAndTheBoard)
{
    m_lastLog = theApp.Doc().LoadAllOrders();
    CViewMain& board = Frame().ShowView<CViewMain>();
    EXPECT_EQ(BoardPayment(board), "신용카드");

    CDlgOrder* order = m_windows.Take();
    order->OpenEdit(kOrder, 0, 1);
    ShowActive(*order);
    OnNextDialog<CDlgCardPayment>([](CDlgCardPayment& payment) {
        RegisterCard(payment);
        EXPECT_THAT(TakeBoxes(), ElementsAre("등록성공"));
        ClickRow(Child<ReportList>(payment), 0);
        Click(payment, "결제승인");
    });
    Click(*order, "카드결제");
    EXPECT_THAT(TakeBoxes(), testing::Contains("카드 결제 성공(3001)"));
    // Taking the requests also empties the server's list, which is why the cancel is later counted
    // as 1 and not 3.
    std::vector<WebRequest> requests = m_gateway.TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, kCardRegisterPath);
    EXPECT_THAT(QString(requests[0].body), HasText("CoID=1&CustomerID=3&UserID=admin&BuyerTel=&BuyerEmail=&"
                                                   "CardNo=4111111111111234&ExpMonth=09&ExpYear=29&MID=mid-1&"));
    EXPECT_EQ(requests[1].target, kCardPayPath);
    // arg fills the lowest-numbered marker, here %1, so the percent-encoded bytes such as %61 or
    // %2D stay as written.
    EXPECT_THAT(QString(requests[1].body),
                HasText(QString("CoID=1&CustomerID=3&UserID=%61%64%6D%69%6E&BID=BK-77&MID=mid-1&"
                                "EncodeKey=%6B%65%79%2D%31&Moid=%1&GoodsName=대리운전&Amt=")
                            .arg(kOrder)));
    EXPECT_EQ(BoardPayment(board), "신용카드(결제)");

    ASSERT_EQ(m_windows.Take(), order);
    order->OpenEdit(kOrder, 0, 1);
    ShowActive(*order);
    Click(*order, "카드결제취소");
    EXPECT_THAT(TakeBoxes(), testing::Contains("취소 완료"));
    requests = m_gateway.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, kCardCancelPath);
    // The TID was issued in the answer to the charge, so it must have been kept between the two
    // openings of the order window.
    EXPECT_THAT(QString(requests[0].body), HasText("MID=mid-1&EncodeKey=%6B%65%79%2D%31&TID=TID-55&"));
    EXPECT_EQ(BoardPayment(board), "신용카드(취소)");
}

TEST_F(CardPaymentFlow, TheCardsNumberAndKeysReachNoLogNorTheProfile)
{
    const LogCapture logs(*this);
    SignIn(Sample::kAdmin);
    CDlgOrder* order = m_windows.Take();
    order->OpenEdit(kOrder, 0, 1);
    ShowActive(*order);
    OnNextDialog<CDlgCardPayment>([](CDlgCardPayment& payment) {
        RegisterCard(payment);
        ClickRow(Child<ReportList>(payment), 0);
        Click(payment, "결제승인");
    });
    Click(*order, "카드결제");
    EXPECT_THAT(TakeBoxes(), testing::Contains("카드 결제 성공(3001)"));
    ASSERT_EQ(m_gateway.TakeRequests().size(), 2u);

    const QString logged = logs.Text();
    // Shows that the capture works; on an empty log the checks below would pass without proving
    // anything.
    EXPECT_THAT(logged, HasText("bp_SetPaymentResult"));
    for (const QString& secret : QStringList{"4111111111111234", "BK-77", "key-1", "12345678", Sample::Password()}) {
        EXPECT_THAT(logged, testing::Not(HasText(secret)));
        EXPECT_THAT(ProfileText(), testing::Not(HasText(secret)));
    }
}
