#include "reception/telephony/CallerIdPorts.h"

#include "platform/Clock.h"
#include "reception/telephony/TelephonySettings.h"

CallerIdPorts::CallerIdPorts(QObject* parent) : QObject(parent)
{
    for (int i = 0; i < kCount; ++i) {
        m_ports[i].line = new SerialLine(this);
        connect(m_ports[i].line, &SerialLine::Received, this,
                [this, i](const QByteArray& bytes) { Receive(i, bytes); });
    }
}

bool CallerIdPorts::Open(int index, int portNumber)
{
    Port& port = m_ports[index];
    port.line->Close();
    port.parser = {};
    return portNumber > 0 && port.line->Open(SerialDeviceOf(portNumber), BaudRateOf(m_kind));
}

void CallerIdPorts::CloseAll()
{
    for (Port& port : m_ports)
        port.line->Close();
}

bool CallerIdPorts::AnyOpen() const
{
    return std::ranges::any_of(m_ports, [](const Port& port) { return port.line->IsOpen(); });
}

bool CallerIdPorts::WriteToFirst(const QByteArray& bytes)
{
    return m_ports[0].line->Write(bytes);
}

void CallerIdPorts::Receive(int index, QByteArrayView chunk)
{
    for (const CallerIdNumber& found : m_ports[index].parser.Feed(chunk, m_kind, Clock::Now()))
        emit NumberReceived(found.number, found.line);
}
