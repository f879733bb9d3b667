#include "reception/telephony/TelephonySettings.h"

#include "platform/Profile.h"

namespace {

const QString kSection = "SETTING";

template <class T>
T Read(const QString& key, const T& fallback)
{
    return Setting<T>{kSection, key, fallback}.Get();
}

template <class T>
void Write(const QString& key, const T& value)
{
    Setting<T>{kSection, key, value}.Set(value);
}

} // namespace

TelephonySettings TelephonySettings::Load()
{
    TelephonySettings s;
    s.cidKind = Read("CIDKIND", 0);
    for (int i = 0; i < 4; ++i)
        s.ports[i] = Read(QString("PORT%1").arg(i + 1), 0);
    s.useKeyphone = Read("USEKEY", 0) != 0;
    s.checkRing = Read("CHECKRING", 1) != 0;
    s.serverIp = Read<QString>("SERVERIP", "127.0.0.1");
    s.keyphoneType = Read("IP_KEYPHONE_TYPE", 0);
    s.extension = Read<QString>("KEYID0", {});
    s.tapiUse = Read("IP_TAPI_USE", 0) != 0;
    s.tapiIp = Read<QString>("TAPIIP", "127.0.0.1");
    s.ipPort = Read("IP_PORT", 0);
    s.extension2 = Read<QString>("KEYID1", {});
    return s;
}

void TelephonySettings::Save() const
{
    Write("CIDKIND", cidKind);
    for (int i = 0; i < 4; ++i)
        Write(QString("PORT%1").arg(i + 1), ports[i]);
    Write("USEKEY", int(useKeyphone));
    Write("CHECKRING", int(checkRing));
    Write("SERVERIP", serverIp);
    Write("IP_KEYPHONE_TYPE", keyphoneType);
    Write("KEYID0", extension);
    Write("TAPIIP", tapiIp);
    Write("IP_PORT", ipPort);
    Write("IP_TAPI_USE", int(tapiUse));
    Write("KEYID1", extension2);
}

QString SerialDeviceOf(int portNumber)
{
    if (portNumber > 20)
        return Setting<QString>{"SerialDevices", "TELNET", {}}.Get();
    return Setting<QString>{"SerialDevices", QString("COM%1").arg(portNumber),
                            QString("/dev/ttyS%1").arg(portNumber - 1)}
        .Get();
}

std::array<int, 4> AddressBytes(const QString& address)
{
    std::array<int, 4> bytes{};
    const QStringList parts = address.split('.');
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        bytes[i] = parts[i].trimmed().toInt() & 0xFF;
    return bytes;
}

QString DottedAddress(const std::array<int, 4>& bytes)
{
    return QString("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}
