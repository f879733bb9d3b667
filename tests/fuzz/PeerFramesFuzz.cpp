// What the upload server and the insurer's relay may send back on a real loopback connection, however TCP cuts it.
// The first byte picks the peer (even: the relay, odd: the upload server); the rest is the reply, sent in pieces
// whose lengths the bytes decide, and then the peer leaves. The desk must read what came, up to what it takes of a
// reply, exactly as the reply's own reader reads those bytes: never more, never a crash or a stall.
#include "core/App.h"
#include "core/Upload.h"
#include "platform/Profile.h"
#include "riders/insurance/InsuranceRelay.h"

#include <QFile>
#include <QTemporaryDir>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <thread>

namespace {

constexpr qsizetype kRelayReplyLimit = 256;
constexpr qsizetype kUploadReplySize = 12;

struct Peer
{
    Peer()
    {
        qputenv("KORVEL_HOME", home.path().toUtf8());
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 4) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        const int port = ntohs(address.sin_port);
        for (const char* section : {"InsuranceRelay", "Upload"}) {
            Profile::Write(section, "Host", "127.0.0.1");
            Profile::Write(section, "Port", port);
        }
        image = home.filePath("image.png");
        QFile file(image);
        if (!file.open(QFile::WriteOnly) || file.write("\x89PNG") != 4)
            std::abort();
        app.emplace();
    }

    QTemporaryDir home;
    int listener = -1;
    QString image;
    std::optional<AppBase> app;
};

bool ReadExactly(int connection, qsizetype size, QByteArray& into)
{
    const qsizetype from = into.size();
    into.resize(from + size);
    for (qsizetype done = 0; done < size;) {
        const ssize_t got = recv(connection, into.data() + from + done, size_t(size - done), 0);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

/// Takes one connection, reads the request whole (so that leaving sends an end, not a reset), sends the reply in
/// its pieces and leaves.
void Answer(int listener, bool upload, QByteArrayView reply)
{
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0)
        std::abort();
    const int on = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    QByteArray request;
    bool read = ReadExactly(connection, upload ? 24 : 12, request);
    if (read && upload) {
        qint32 name = 0;
        qint32 data = 0;
        memcpy(&name, request.constData() + 12, sizeof name);
        memcpy(&data, request.constData() + 16, sizeof data);
        read = ReadExactly(connection, name + data, request);
    }
    if (!read)
        std::abort();
    for (qsizetype from = 0; from < reply.size();) {
        const qsizetype length = std::min<qsizetype>(1 + quint8(reply[from]) % 13, reply.size() - from);
        if (send(connection, reply.data() + from, size_t(length), MSG_NOSIGNAL) != length)
            break; // the desk took what it wanted and left
        from += length;
    }
    shutdown(connection, SHUT_WR);
    // Waits for the desk to leave, so that nothing it has yet to read is lost to a reset.
    char rest;
    while (recv(connection, &rest, 1, 0) > 0) {
    }
    close(connection);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Peer peer;
    if (size == 0)
        return 0;
    const bool upload = data[0] % 2 == 1;
    const QByteArray reply(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    std::thread server(Answer, peer.listener, upload, QByteArrayView(reply));
    if (upload) {
        const int result = UploadFile(UploadKind::CustomerBanner, "배너.png", peer.image);
        if (result != UploadResultOf(reply.first(std::min(reply.size(), kUploadReplySize))))
            std::abort();
    } else {
        const std::optional<QString> text = AskInsuranceRelay(RelayCommand::Inquire, 7);
        if (!text || *text != InsuranceRelayReplyText(reply.first(std::min(reply.size(), kRelayReplyLimit))))
            std::abort();
    }
    server.join();
    return 0;
}
