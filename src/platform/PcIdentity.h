#pragma once

#include <QString>

/// How the database knows this PC. scripts/db finds the same two values.
namespace PcIdentity {

QString ComputerName();
/// The first disk's serial number, else the machine id, else the computer's name.
QString DiskSerial();

} // namespace PcIdentity
