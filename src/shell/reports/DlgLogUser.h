#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// The order changes that one receptionist made over a span of business days.
class CDlgLogUser : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgLogUser(const QString& userId, QWidget* parent = nullptr);

    /// Clears and refills the list for the picked days.
    void LoadUserLog(const QString& userId);
    void OnSearch();

private:
    QString m_strUserID;
    DateField m_from;
    DateField m_to;
    Button m_search{"검색"};
    ReportList m_list;
};
