/*
 * Sends one file to the upload server as a single framed message and reads back a fixed-size
 * reply. The file is read completely before connecting, so a local read error never reaches the
 * server. Host and port come from the profile at each upload.
 */
#include "core/Upload.h"

#include "core/App.h"
#include "platform/CodePage.h"
#include "platform/net/ClientSocket.h"

#include <QFile>
#include <QtEndian>

namespace {

const Setting<QString> kHost{"Upload", "Host"};
const Setting<int> kPort{"Upload", "Port", 8658};

constexpr qint32 kMarker = 0xFAFE;

QByteArray Frame(UploadKind kind, const QByteArray& name, const QByteArray& data)
{
    // The name's length counts its closing zero byte: a 5-byte name with 1000 bytes of data gives
    // lengths 6 and 1000, and 24 + 6 + 1000 = 1030 bytes in all.
    const std::array words{qint32_le(kMarker),
                           qint32_le(static_cast<qint32>(kind)),
                           qint32_le(theApp.m_nUserNo),
                           qint32_le(static_cast<qint32>(name.size() + 1)),
                           qint32_le(static_cast<qint32>(data.size())),
                           qint32_le(kMarker)};
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words) + name + '\0' + data;
}

constexpr int kReplySize = 3 * sizeof(qint32);

} // namespace

int UploadResultOf(const QByteArray& reply)
{
    // Checked first because the words are read straight from the buffer, and a shorter reply would
    // be read past its end.
    if (reply.size() != kReplySize)
        return kUploadBadReply;
    const auto word = [&](int index) { return qFromLittleEndian<qint32>(reply.constData() + index * sizeof(qint32)); };
    return word(0) == kMarker && word(2) == kMarker ? word(1) : kUploadBadReply;
}

int UploadFile(UploadKind kind, const QString& name, const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return kUploadUnreadable;
    const QByteArray data = file.readAll();
    // readAll has no error result of its own, so a failed read would otherwise pass for a short or
    // empty file.
    if (file.error() != QFile::NoError)
        return kUploadUnreadable;

    CClientSocket socket;
    if (!socket.Connect(kHost.Get(), kPort.Get()))
        return kUploadNoServer;
    if (!socket.Send(Frame(kind, WideToAnsi(name), data)))
        return kUploadBadReply;

    return UploadResultOf(socket.Receive(kReplySize));
}
