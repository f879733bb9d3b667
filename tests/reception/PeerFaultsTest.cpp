#include "platform/Profile.h"
#include "reception/ReceptionTesting.h"
#include "reception/maps/DlgFindAddress.h"
#include "reception/maps/MapService.h"
#include "reception/order/CardGateway.h"
#include "reception/order/DlgOrder.h"
#include "reception/order/ReceptionSlots.h"
#include "reception/telephony/DeskTelephone.h"
#include "reception/telephony/DlgCallList.h"
#include "reception/telephony/DlgSetting.h"
#include "support/Office.h"
#include "support/Peers.h"
#include "support/TestWorkspace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

/// The platform's time limit for one exchange, and a little for the rest of the work.
constexpr qint64 kTimeLimit = 5000 + 1500;

/// What the operator had typed before the peer let him down.
const std::pair<const char*, QString> kTyped[] = {
    {"customerName", "한밤손님"}, {"start", "전주역 앞"}, {"destination", "효자동 3가"}, {"fare", "18000"}};

class PeerFaults : public OfficeTest
{
protected:
    CDlgOrder& OpenTypedCall()
    {
        CDlgOrder* dialog = m_windows.Take();
        if (!dialog)
            throw std::runtime_error("no free slot");
        dialog->OpenFor({"010 7000 0055"});
        ShowActive(*dialog);
        for (const auto& [name, text] : kTyped)
            Retype(Field(*dialog, name), text);
        return *dialog;
    }

    static void ExpectTyped(CDlgOrder& dialog, std::initializer_list<const char*> names, const char* fault)
    {
        for (const auto& [name, text] : kTyped)
            if (std::ranges::find(names, std::string_view(name)) != names.end())
                EXPECT_EQ(Field(dialog, name).Value(), text) << name << " after " << fault;
    }

    /// Enter in a detail field searches the map service for its text.
    static void Search(CDlgOrder& dialog, const char* detailField, const QString& text)
    {
        TextField& edit = Field(dialog, detailField);
        Retype(edit, text);
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    QWidget m_frame;
    ReceptionSlots m_windows{m_frame};
};

} // namespace

TEST_F(PeerFaults, AFailingMapSearchIsToldOnceAndLeavesTheReceptionAsTyped)
{
    kMapSearchKey.Set("0123456789abcdef0123456789abcdef");
    for (const PeerFault fault : kWebPeerFaults) {
        const FaultyPeer peer(fault);
        // Only a page that came whole is read; every other fault ends the exchange.
        const bool failedExchange = fault != PeerFault::RubbishPage;
        kMapSearchAddress.Set(peer.Address());
        CDlgOrder& dialog = OpenTypedCall();

        QElapsedTimer clock;
        clock.start();
        Search(dialog, "startDetail", "전주시청");
        EXPECT_LT(clock.elapsed(), kTimeLimit) << Describe(fault);

        const std::vector<Box> boxes = TakeWholeBoxes();
        if (failedExchange) {
            // The platform's own words for what went wrong, once: the keyword query is not tried after it.
            ASSERT_EQ(boxes.size(), 1u) << Describe(fault);
            EXPECT_EQ(boxes[0].icon, Box::Icon::Error);
            EXPECT_FALSE(boxes[0].text.isEmpty());
        } else {
            EXPECT_THAT(boxes, IsEmpty()) << "a page without hits holds no places";
        }
        EXPECT_FALSE(dialog.findChild<CDlgFindAddress*>()->isVisible()) << Describe(fault);
        ExpectTyped(dialog, {"customerName", "start", "destination", "fare"}, Describe(fault));
        EXPECT_EQ(Field(dialog, "startDetail").Value(), "전주시청");
        dialog.reject();
        TakeBoxes();
    }
    kMapSearchKey.Set({});
}

TEST_F(PeerFaults, AFailingRouteLeavesTheFareAndTheDistanceAsTheyWere)
{
    const StandInWebServer search([](const WebRequest&) {
        return WebAnswer{MapCorpus("address.json"), 200, "application/json;charset=UTF-8"};
    });
    kMapSearchAddress.Set(search.Address());
    kMapSearchKey.Set("0123456789abcdef0123456789abcdef");
    kMapRouteKey.Set("fedcba9876543210fedcba9876543210");
    for (const PeerFault fault : kWebPeerFaults) {
        const FaultyPeer peer(fault);
        // Only a page that came whole is read; every other fault ends the exchange.
        const bool failedExchange = fault != PeerFault::RubbishPage;
        kMapRouteAddress.Set(peer.Address());
        CDlgOrder& dialog = OpenTypedCall();
        auto& found = *dialog.findChild<CDlgFindAddress*>();
        const auto choose = [&](const char* detailField) {
            Search(dialog, detailField, "시청");
            ASSERT_TRUE(found.isVisible());
            found.List().SelectRow(0);
            QTest::keyClick(&found.List().View(), Qt::Key_Return);
            ASSERT_TRUE(WaitUntil([&] { return !found.isVisible(); }, 10s));
        };
        choose("startDetail");
        EXPECT_THAT(TakeBoxes(), IsEmpty()) << "no route is asked without a destination";

        QElapsedTimer clock;
        clock.start();
        choose("destinationDetail");
        EXPECT_LT(clock.elapsed(), kTimeLimit) << Describe(fault);

        const std::vector<Box> boxes = TakeWholeBoxes();
        if (failedExchange) {
            ASSERT_EQ(boxes.size(), 1u) << Describe(fault);
            EXPECT_EQ(boxes[0].icon, Box::Icon::Error);
            EXPECT_EQ(Field(dialog, "distance").Value(), "") << Describe(fault);
        } else {
            EXPECT_THAT(boxes, IsEmpty());
            EXPECT_EQ(Field(dialog, "distance").Value(), "0.0 km") << "a reply without a route has no distance";
        }
        ExpectTyped(dialog, {"customerName", "fare"}, Describe(fault));
        EXPECT_EQ(Field(dialog, "start").Value(), QString("서울 중구 태평로1가 31")) << "the chosen place stays";
        dialog.reject();
        TakeBoxes();
    }
    kMapSearchKey.Set({});
    kMapRouteKey.Set({});
}

TEST_F(PeerFaults, AFailingCardCancelIsToldAndTheOrderStaysPaid)
{
    kCardRelayHost.Set("http://127.0.0.1");
    kCardCancelPassword.Set("12345678");
    Sql("UPDATE tbOrder SET PayKind = 3, Fare = 20000, CardFee = 600, CardTID = 'T1', CardResult = '3001' "
        "WHERE OrderID = ?",
        Sample::kReceivedOrder);
    Sql("INSERT INTO tbPayment (OrderID, TID, ResultCode, CardNumber) VALUES (?, 'T1', '3001', '4111-****')",
        Sample::kReceivedOrder);
    for (const PeerFault fault : kWebPeerFaults) {
        const FaultyPeer peer(fault);
        // Only a page that came whole is read; every other fault ends the exchange.
        const bool failedExchange = fault != PeerFault::RubbishPage;
        kCardRelayPort.Set(peer.Port());
        CDlgOrder& dialog = *m_windows.Take();
        dialog.OpenEdit(Sample::kReceivedOrder, 0, 1);
        ShowActive(dialog);
        Retype(Field(dialog, "customerName"), "한밤손님");

        QElapsedTimer clock;
        clock.start();
        Click(dialog, "카드결제취소");
        EXPECT_LT(clock.elapsed(), kTimeLimit) << Describe(fault);

        const std::vector<QString> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 2u) << Describe(fault);
        EXPECT_EQ(boxes[0], "금액: 20,600 카드결제를 취소하시겠습니까?");
        EXPECT_EQ(boxes[1], failedExchange ? "카드사와 통신하지 못했습니다. 취소 여부를 확인한 후 다시 시도하세요."
                                           : "결과값이 없습니다. 다시 시도하세요!");
        EXPECT_EQ(Text("SELECT CardResult FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder), "3001");
        EXPECT_TRUE(dialog.isVisible()) << Describe(fault);
        EXPECT_EQ(Field(dialog, "customerName").Value(), "한밤손님") << Describe(fault);
        dialog.reject();
        TakeBoxes();
    }
}

TEST_F(PeerFaults, ACtiServerThatFailsIsToldInTheConnectingWindowAndRubbishOpensNoCall)
{
    Profile::Write("SETTING", "USEKEY", 1);
    Profile::Write("SETTING", "IP_KEYPHONE_TYPE", 1);
    Profile::Write("SETTING", "KEYID0", "201");
    const struct
    {
        PeerFault fault;
        bool connects;
    } cases[] = {
        {PeerFault::Refuses, false},
        {PeerFault::NeverAccepts, false},
        {PeerFault::Silent, true},
        {PeerFault::Rubbish, true},
    };
    for (const auto& [fault, connects] : cases) {
        const FaultyPeer peer(fault);
        DeskTelephone desk(Frame().Window());
        desk.Link().SetOptions({.server = "127.0.0.1", .port = peer.Port(), .extension = "201", .keyphoneType = 1});
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(desk.ConnectCtiServer());
        // The window goes once the link is made; after a failure it stays and offers another try.
        const QPointer<CDlgCtiCon> connecting = Frame().Window().findChild<CDlgCtiCon*>();
        ASSERT_NE(connecting, nullptr);
        const auto failed = [&] { return connecting && connecting->windowTitle() == "CID 서버 접속 실패"; };
        ASSERT_TRUE(WaitUntil([&] { return !connecting || !connecting->isVisible() || failed(); }, 10s))
            << Describe(fault);
        EXPECT_LT(clock.elapsed(), kTimeLimit) << Describe(fault);

        EXPECT_EQ(desk.IsCtiConnected(), connects) << Describe(fault);
        EXPECT_EQ(failed(), !connects) << Describe(fault);
        if (connects) {
            QTest::qWait(300); // for the rubbish to arrive and be read
            EXPECT_TRUE(desk.IsCtiConnected()) << Describe(fault);
        } else {
            EXPECT_TRUE(ButtonIn(*connecting, "재시도").isEnabled());
        }
        EXPECT_THAT(Frame().TakeRequests(), IsEmpty()) << Describe(fault);
        EXPECT_THAT(TakeBoxes(), IsEmpty()) << Describe(fault);
        EXPECT_THAT(desk.Popups().Made(), IsEmpty()) << Describe(fault);
        desk.Link().Close();
        delete connecting;
    }
}
