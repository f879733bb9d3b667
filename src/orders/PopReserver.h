#pragma once

#include "kit/forms/Dialog.h"

#include <QTimeEdit>

/// Asks for the time of a reservation, on the day it opens.
class CPopReserver : public Dialog
{
    Q_OBJECT
public:
    explicit CPopReserver(int orderId, QWidget* parent = nullptr);

    /// After OK: today at the chosen hour and minute.
    QDateTime Time() const;
    QTimeEdit& Picker() { return m_picker; }

private:
    TextField m_orderId{{.readOnly = true}};
    QTimeEdit m_picker;
    QDate m_day;
};
