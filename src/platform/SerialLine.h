#pragma once

#include <QObject>
#include <QSerialPort>

/// One serial device, read on the user-interface thread: whatever arrives is a signal, in the order it came.
class SerialLine : public QObject
{
    Q_OBJECT
public:
    explicit SerialLine(QObject* parent = nullptr);
    ~SerialLine() override;

    /// 8 data bits, no parity, one stop bit, XON/XOFF, DTR and RTS held on. Closes first.
    bool Open(const QString& devicePath, int baudRate);
    /// Does nothing on a closed line.
    void Close();
    bool IsOpen() const { return m_port.isOpen(); }

    /// False when the line is closed or not every byte went out within a second.
    bool Write(const QByteArray& bytes);

signals:
    void Received(const QByteArray& bytes);

private:
    QSerialPort m_port;
    bool m_closing = false;
};
