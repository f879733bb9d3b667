#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// What the insurer's relay is asked to do for a rider.
enum class RelayCommand : quint8 { Register = 10, Inquire = 12, Delete = 13 };

/// The 12 bytes of a request: start of text, the command, two reserved bytes, the rider's id in little-endian, end
/// of text and three reserved bytes.
QByteArray InsuranceRelayRequest(RelayCommand command, int riderId);
/// The reply's text: its bytes up to the first NUL, in the Korean code page.
QString InsuranceRelayReplyText(const QByteArray& reply);

/// One request on a connection of its own. The reply's text, empty when the relay answered nothing usable; nothing
/// when it could not be reached or the request not sent. Shows nothing.
std::optional<QString> AskInsuranceRelay(RelayCommand command, int riderId);

// The operator's requests: each shows the relay's reply, or "통신오류!" when there is none, and gives 1 for a reply
// shown, else 0. None asks anything first.
int InsuranceRelayRegister(int riderId);
int InsuranceRelayInquire(int riderId);
int InsuranceRelayDelete(int riderId);
