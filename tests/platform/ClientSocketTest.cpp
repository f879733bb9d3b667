#include "platform/net/ClientSocket.h"
#include "support/Operator.h"
#include "support/Peers.h"

TEST(ClientSocket, TellsOfArrivingDataAndOfThePeersLeaving)
{
    QByteArray heard;
    const StandInServer server([&](PeerConnection& client) {
        heard = client.Read(6);
        client.Write("#START$");
    });
    CClientSocket socket;
    QByteArray received;
    int closes = 0;
    QObject::connect(&socket, &CClientSocket::Received, [&] { received += socket.TakeReceived(); });
    QObject::connect(&socket, &CClientSocket::Closed, [&] { ++closes; });

    ASSERT_TRUE(socket.Connect("127.0.0.1", server.Port()));
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_TRUE(socket.Send("#LOGIN"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes > 0; }, 5000));
    EXPECT_EQ(heard, "#LOGIN");
    EXPECT_EQ(received, "#START$");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_FALSE(socket.Send("#LOGIN"));

    // Closing from this end is no news to the owner.
    ASSERT_TRUE(socket.Connect("127.0.0.1", server.Port()));
    socket.Close();
    QTest::qWait(50);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(socket.Connect("127.0.0.1", ClosedPort()));
}
