#pragma once

#include <QDateTime>
#include <QString>

/// One rider as the riders pane shows him.
struct CObjRider
{
    int m_nRiderID = 0;
    int m_nCompanyID = 0;
    int m_nRiderNumber = 0;
    qint64 m_nBalance = 0;
    QString m_strName;
    QString m_strColumn6;
    bool m_bAtWork = false;
    int m_nOrderCount = 0;
    int m_nReReceiveCount = 0;
    QDateTime m_dtChanged;
    QString m_strDestination;
    int m_nDress = 0;

    const QString& Phone() const { return m_strColumn6; }
};

/// What a telephone number tells about the rider who calls from it.
struct RIDER
{
    int riderId = 0;
    int companyId = 0;
    int number = 0;
};
