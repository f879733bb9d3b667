#pragma once

#include "core/model/Kinds.h"

#include <QDateTime>
#include <QString>

/// One customer as a lookup returns him. Never cached.
struct CObjCustomer
{
    int m_nCustomerID = 0;
    int m_nCompanyID = 0;
    CustomerKind m_nKind = CustomerKind::Person;
    QString m_strName;
    QString m_strGroupName;
    QString m_strHp;
    QString m_strTel;

    QString m_strDong;
    QString m_strPost;
    QString m_strAddress;
    QString m_strAddrDetail; ///< the usual place: a business's start, anyone else's destination
    QString m_strMemo;       ///< directions (약도)
    QString m_strPrivateMemo;
    QString m_strCarName;
    QString m_strAccount;
    int m_nRegionCode = 0;
    int m_nCallOption = 1;
    int m_nLatitude = 0;
    int m_nLongitude = 0;

    int m_nUseCount = 0;
    int m_nCancelCount = 0;
    int m_nPay = 0;     ///< points earned by each use
    qint64 m_nCash = 0; ///< the pay balance
    bool m_bSmsRefused = false;
    int m_nSmsCount = 0;
    int m_nBusinessID = 0; ///< who recommended him

    QDateTime m_dtFirstUse;
    QDateTime m_dtLastUse;
    QDateTime m_dtLastSms;
    QDateTime m_dtBusiness;
};
