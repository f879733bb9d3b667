#include "riders/insurance/InsuranceRelay.h"

#include "kit/Boxes.h"
#include "platform/CodePage.h"
#include "platform/Profile.h"
#include "platform/net/ClientSocket.h"

#include <QtEndian>

namespace {

// The relay speaks no authentication: it trusts whoever reaches its port (docs/architecture.md).
const Setting<QString> kHost{"InsuranceRelay", "Host"};
const Setting<int> kPort{"InsuranceRelay", "Port", 9123};

constexpr char kStartOfText = 2;
constexpr char kEndOfText = 3;
constexpr qsizetype kReplyLimit = 256;
/// How long connecting may take.
constexpr std::chrono::seconds kConnectWait{2};
/// The relay answers within 700 ms, or at the one more look 200 ms later; a reply that comes later is not read.
constexpr std::chrono::milliseconds kReplyWait{700 + 200};
/// A reply's later pieces follow at once; a pause this long ends it.
constexpr std::chrono::milliseconds kReplyPause{200};

int ShowReply(RelayCommand command, int riderId)
{
    const std::optional<QString> reply = AskInsuranceRelay(command, riderId);
    if (!reply || reply->isEmpty()) {
        ShowBox({.text = "통신오류!", .title = "ERROR", .icon = Box::Icon::Error});
        return 0;
    }
    Warn(*reply);
    return 1;
}

} // namespace

QByteArray InsuranceRelayRequest(RelayCommand command, int riderId)
{
    QByteArray request(12, '\0');
    request[0] = kStartOfText;
    request[1] = static_cast<char>(command);
    qToLittleEndian<qint32>(riderId, request.data() + 4);
    request[8] = kEndOfText;
    return request;
}

QString InsuranceRelayReplyText(const QByteArray& reply)
{
    const qsizetype end = reply.indexOf('\0');
    return AnsiToWide(QByteArrayView(reply).first(end < 0 ? reply.size() : end));
}

std::optional<QString> AskInsuranceRelay(RelayCommand command, int riderId)
{
    const QString host = kHost.Get();
    if (host.isEmpty())
        return std::nullopt;
    CClientSocket socket(kConnectWait);
    if (!socket.Connect(host, kPort.Get()) || !socket.Send(InsuranceRelayRequest(command, riderId)))
        return std::nullopt;
    return InsuranceRelayReplyText(socket.ReceiveUpTo(kReplyLimit, kReplyWait, kReplyPause));
}

int InsuranceRelayRegister(int riderId)
{
    return ShowReply(RelayCommand::Register, riderId);
}

int InsuranceRelayInquire(int riderId)
{
    return ShowReply(RelayCommand::Inquire, riderId);
}

int InsuranceRelayDelete(int riderId)
{
    return ShowReply(RelayCommand::Delete, riderId);
}
