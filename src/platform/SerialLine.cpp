#include "platform/SerialLine.h"

SerialLine::SerialLine(QObject* parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, [this] {
        if (const QByteArray bytes = m_port.readAll(); !bytes.isEmpty())
            emit Received(bytes);
    });
    // A device that goes away (a box unplugged) leaves the line closed rather than spinning on errors.
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError)
            Close();
    });
}

SerialLine::~SerialLine()
{
    Close();
}

bool SerialLine::Open(const QString& devicePath, int baudRate)
{
    Close();
    if (devicePath.isEmpty())
        return false;
    m_port.setPortName(devicePath);
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    const bool set = m_port.setBaudRate(baudRate) && m_port.setDataBits(QSerialPort::Data8) &&
                     m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop) &&
                     m_port.setFlowControl(QSerialPort::SoftwareControl);
    if (!set) {
        m_port.close();
        return false;
    }
    m_port.setDataTerminalReady(true);
    m_port.setRequestToSend(true);
    m_port.clear();
    return true;
}

void SerialLine::Close()
{
    // Lowering the line of a device that has gone reports another error, which lands here again: close only once.
    if (!m_port.isOpen() || m_closing)
        return;
    m_closing = true;
    m_port.setDataTerminalReady(false);
    m_port.clear();
    m_port.close();
    m_closing = false;
}

bool SerialLine::Write(const QByteArray& bytes)
{
    if (!m_port.isOpen() || m_port.write(bytes) != bytes.size())
        return false;
    return m_port.waitForBytesWritten(1000) || m_port.bytesToWrite() == 0;
}
