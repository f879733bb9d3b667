#pragma once

#include "kit/forms/Dialog.h"
#include "messaging/SmsEditor.h"

#include <QDateTime>

/// The text of a bulk SMS, its reply number and when to send it. It sends nothing: after `Run` the caller reads the
/// texts as they were typed, blanks included.
class CDlgCuSms : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCuSms(QWidget* parent = nullptr);

    QString m_strMessage;
    QString m_strReply;
    int m_nRemaining = 0;
    int m_nTotal = 0;
    bool m_bReserve = false;
    /// The reserved time, or the moment of confirming.
    QDateTime m_tmReserve;

protected:
    void showEvent(QShowEvent* event) override;
    bool OnOK() override;

private:
    SmsEditor m_editor;
    TextField m_reply{{.maxLength = 40, .digitsOnly = true}};
    IntField m_remaining;
    IntField m_total;
    CheckField m_reserve{"예약"};
    DateField m_day;
    TimeField m_time;
    bool m_shown = false;
};
