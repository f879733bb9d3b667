#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// The rider log of the running business day: who joined, left, was restricted or released, by whom and from which
/// PC. It loads once as it opens.
class CDlgLogRider : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgLogRider(QWidget* parent = nullptr);

private:
    void LoadLog();

    ReportList m_list;
};

/// The work type's label; any type beyond the five is an edit of the record.
QString RiderWorkLabel(int workType);
