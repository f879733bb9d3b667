#pragma once

#include <QString>

#include <array>

/// This desk's caller-ID boxes and CTI server, from section "SETTING" of the profile.
struct TelephonySettings
{
    /// Every CTI server listens here.
    static constexpr int kCtiPort = 8600;

    int cidKind = 0;
    /// Port numbers of terminals 1 to 4; 0 = not used.
    std::array<int, 4> ports{};
    bool useKeyphone = false;
    bool checkRing = true;
    QString serverIp = "127.0.0.1";
    /// 0: the server sends binary call records and dialling goes to the serial box; otherwise text records.
    int keyphoneType = 0;
    QString extension;
    bool tapiUse = false;
    QString tapiIp = "127.0.0.1";
    int ipPort = 0;
    QString extension2;

    static TelephonySettings Load();
    void Save() const;
};

/// The serial device behind port number n ("COM3" elsewhere): key COMn of section "SerialDevices", by default
/// /dev/ttyS(n-1); from 21 on, the one device of key TELNET.
QString SerialDeviceOf(int portNumber);

/// Four dotted bytes of a typed address; missing or unreadable parts are 0.
std::array<int, 4> AddressBytes(const QString& address);
QString DottedAddress(const std::array<int, 4>& bytes);
