#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// Today's exports: who took which list, and on which PC.
class CDlgLogExcell : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgLogExcell(QWidget* parent = nullptr);

private:
    void LoadLog();

    ReportList m_list;
};
