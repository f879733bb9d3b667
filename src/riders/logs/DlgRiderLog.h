#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// One rider's recorded changes, newest first. It changes nothing.
class CDlgRiderLog : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgRiderLog(int riderId, QWidget* parent = nullptr);

private:
    void LoadHistory();

    ReportList m_list;
    int m_nRiderID;
};

/// Shows the rider's history modally; a rider id of 0 (no row chosen) shows nothing.
void ShowRiderChanges(int riderId, QWidget* parent = nullptr);
