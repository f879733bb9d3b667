#pragma once

#include <QString>

/// The desk's line, as screens use it: a caller-ID box on a serial port, or a CTI server.
class Telephone
{
public:
    virtual ~Telephone() = default;

    /// The keyphone type is 1.
    virtual bool UsesCtiServer() const = 0;
    virtual bool IsCtiConnected() const = 0;
    /// One of the four ports is set.
    virtual bool HasSerialPort() const = 0;

    // These send nothing, and give false, when the line is down or a text holds a character that would end the record.

    virtual bool DialOnSerialPort(const QString& number) = 0;
    virtual bool DialOnCti(const QString& dialPrefix, const QString& number) = 0;
    /// Has the CTI server turn that caller away, or let him through again.
    virtual bool SetRefused(const QString& number, bool refused) = 0;
};
