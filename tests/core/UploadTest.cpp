/*
 * Runs UploadFile against small local servers and checks the bytes it sends, the code it returns
 * and how long a failing server can hold it up. A request is a header of six 32-bit words, then
 * the file name with a closing zero, then the file's bytes; the reply is three words with the
 * result in the middle. The tests reach UploadFile through the profile, so the host and port must
 * be written before each upload to a new server.
 */
#include "core/Upload.h"
#include "core/App.h"
#include "platform/CodePage.h"
#include "platform/Profile.h"
#include "support/Operator.h"
#include "support/Peers.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Fixes the byte order to little-endian whatever the host uses, at four bytes a word, so the six
// header words make 24 bytes and a full reply 12.
QByteArray Words(std::initializer_list<qint32> words)
{
    QByteArray bytes;
    for (const qint32 word : words) {
        const qint32 little = qToLittleEndian(word);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    }
    return bytes;
}

constexpr qint32 kMarker = 0xFAFE;

} // namespace

class Upload : public testing::Test
{
protected:
    // The third header word expected below is this user number.
    Upload() { m_app.m_nUserNo = 77; }

    /// A file of the folder, with these bytes.
    QString File(const QByteArray& bytes)
    {
        // The path is the same on each call and WriteOnly truncates, so a second call replaces the
        // first file. The local QFile closes on return, which flushes the bytes before UploadFile
        // opens the path.
        const QString path = m_folder.filePath("image.png");
        QFile file(path);
        EXPECT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    void UseServer(int port)
    {
        Profile::Write("Upload", "Host", "127.0.0.1");
        Profile::Write("Upload", "Port", port);
    }

    AppBase m_app;
    QTemporaryDir m_folder;
};

TEST_F(Upload, SendsOneFrameAndReadsTheReplyEvenInPieces)
{
    const QString name = "배너_똠.png";
    // The explicit length keeps the zero byte and what follows it; without it the array would end
    // after four bytes.
    const QByteArray image("\x89PNG\0\r\n", 7);
    for (const QByteArray& data : {image, QByteArray()}) {
        // Declared before the server, whose handler writes to it by reference, so it outlives the
        // server.
        QByteArray received;
        const StandInServer server([&](PeerConnection& client) {
            // The header has to be read first: its fourth and fifth words, at offsets 12 and 16,
            // tell how many bytes follow.
            received = client.Read(24);
            const qint32 nameLength = qFromLittleEndian<qint32>(received.constData() + 12);
            const qint32 dataSize = qFromLittleEndian<qint32>(received.constData() + 16);
            received += client.Read(nameLength + dataSize);
            const QByteArray reply = Words({kMarker, 41, kMarker});
            // Twelve separate one-byte writes make the client gather the reply over several reads.
            for (const char byte : reply) {
                client.Write(QByteArray(1, byte));
                std::this_thread::sleep_for(2ms);
            }
            client.Hang();
        });
        UseServer(server.Port());

        EXPECT_EQ(UploadFile(UploadKind::RiderBanner, name, File(data)), 41);
        // The length in the header counts the converted bytes and the closing zero, not the
        // characters of the QString.
        const QByteArray ansiName = WideToAnsi(name) + '\0';
        EXPECT_EQ(received,
                  Words({kMarker, 102, 77, qint32(ansiName.size()), qint32(data.size()), kMarker}) + ansiName + data)
            << data.size() << " bytes";
    }
}

TEST_F(Upload, GivesMinusOneForABadOrShortReplyOrAFailedSend)
{
    // In turn: a wrong first marker, a wrong last marker, 8 of the 12 bytes, and no bytes at all.
    const QByteArray replies[] = {
        Words({0xFAFF, 41, kMarker}),
        Words({kMarker, 41, 0xFEFA}),
        Words({kMarker, 41}),
        {},
    };
    for (const QByteArray& reply : replies) {
        const StandInServer server([&](PeerConnection& client) {
            client.Read(24 + 6 + 3); // the header, "a.png" and its zero, "abc"
            client.Write(reply);
        });
        UseServer(server.Port());
        EXPECT_EQ(UploadFile(UploadKind::CustomerBanner, "a.png", File("abc")), kUploadBadReply)
            << reply.toHex().toStdString();
    }

    // A peer that leaves at once, while a large frame is still going out.
    const StandInServer rude([](PeerConnection&) {});
    UseServer(rude.Port());
    // 8 << 20 is 8,388,608 bytes, enough that the peer can be gone before the whole frame is out.
    EXPECT_EQ(UploadFile(UploadKind::CustomerPopup, "big.png", File(QByteArray(8 << 20, 'x'))), kUploadBadReply);
}

TEST_F(Upload, ReadsTheFileBeforeItConnects)
{
    std::atomic<int> connections = 0;
    const StandInServer server([&](PeerConnection&) { ++connections; });
    UseServer(server.Port());
    EXPECT_EQ(UploadFile(UploadKind::CustomerBanner, "a.png", m_folder.filePath("missing.png")), kUploadUnreadable);
    EXPECT_EQ(UploadFile(UploadKind::CustomerBanner, "a.png", m_folder.path()), kUploadUnreadable);
    // Gives a stray connection time to reach the handler and be counted before zero is expected.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(connections, 0);

    UseServer(ClosedPort());
    EXPECT_EQ(UploadFile(UploadKind::CustomerBanner, "a.png", File("abc")), kUploadNoServer);
    Profile::Write("Upload", "Host", "");
    EXPECT_EQ(UploadFile(UploadKind::CustomerBanner, "a.png", File("abc")), kUploadNoServer);
}

TEST_F(Upload, AFailingServerEndsTheUploadWithinTheTimeLimit)
{
    // A peer that never gets as far as a connection gives kUploadNoServer; one that connects but
    // sends no valid reply gives kUploadBadReply.
    const struct
    {
        PeerFault fault;
        int result;
    } cases[] = {
        {PeerFault::Refuses, kUploadNoServer},
        {PeerFault::NeverAccepts, kUploadNoServer},
        {PeerFault::Silent, kUploadBadReply},
        {PeerFault::Rubbish, kUploadBadReply},
    };
    for (const auto& [fault, result] : cases) {
        const FaultyPeer peer(fault);
        UseServer(peer.Port());
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(UploadFile(UploadKind::CustomerBanner, "a.png", File("abc")), result) << Describe(fault);
        // Five seconds is the limit under test, and the extra second is slack for a slow machine.
        EXPECT_LT(clock.elapsed(), 5000 + 1000) << Describe(fault);
    }
}
