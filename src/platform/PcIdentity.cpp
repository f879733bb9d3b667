/*
 * Identifies the PC by the first candidate file that can be read and is not blank.
 */
#include "platform/PcIdentity.h"

#include <QDir>
#include <QSysInfo>

QString PcIdentity::ComputerName()
{
    return QSysInfo::machineHostName();
}

QString PcIdentity::DiskSerial()
{
    const QDir disks("/sys/block");
    QStringList files;
    // The place is the outer loop: sdb's "/serial" is tried before sda's "/device/serial", and the
    // machine id after both.
    for (const char* place : {"/serial", "/device/serial"})
        for (const QString& disk : disks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            files << disks.filePath(disk) + place;
    files << "/etc/machine-id";

    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QFile::ReadOnly))
            continue;
        const QString serial = QString::fromLatin1(file.readAll()).simplified().remove(' ');
        if (!serial.isEmpty())
            return serial;
    }
    return ComputerName();
}
