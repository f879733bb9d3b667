#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// How many orders each staff user received over a span of order dates, with their total above the list.
class CDlgUserCnt : public Dialog
{
    Q_OBJECT
public:
    /// `wholeCentre`: count every company of the signed-in centre together.
    explicit CDlgUserCnt(bool wholeCentre, QWidget* parent = nullptr);

    void OnSearch();

private:
    bool m_bCenter;
    DateField m_from;
    DateField m_to;
    Button m_search{"조회"};
    ReportList m_list;
};
