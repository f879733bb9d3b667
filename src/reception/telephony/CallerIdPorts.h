#pragma once

#include "platform/SerialLine.h"
#include "reception/telephony/CallerIdParser.h"

#include <QObject>

#include <array>

/// The desk's four caller-ID terminals. Each port keeps its own unfinished record; every number found is a signal.
class CallerIdPorts : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCount = 4;

    explicit CallerIdPorts(QObject* parent = nullptr);

    /// The device kind takes effect at the next chunk; what a port has collected is kept.
    void SetKind(int kind) { m_kind = kind; }
    /// (Re)opens terminal `index` (0 to 3) on that port number at the kind's speed. False when it cannot be opened.
    bool Open(int index, int portNumber);
    void CloseAll();
    bool IsOpen(int index) const { return m_ports[index].line->IsOpen(); }
    bool AnyOpen() const;

    /// Writes to the first terminal. False when it is closed.
    bool WriteToFirst(const QByteArray& bytes);

    /// Hands a chunk to terminal `index` as if its box had sent it.
    void Receive(int index, QByteArrayView chunk);

signals:
    void NumberReceived(const QString& number, int line);

private:
    struct Port
    {
        SerialLine* line = nullptr;
        CallerIdParser parser;
    };

    std::array<Port, kCount> m_ports;
    int m_kind = 0;
};
