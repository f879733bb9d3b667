#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"
#include "shell/history/LoginHistoryQueries.h"

/// One sign-in as the list shows it.
class CenterLoginCheck : public ReportRecord
{
public:
    explicit CenterLoginCheck(const LoginRecord& record);
};

/// Sign-ins in one list: at sign-in, the user's others that are still open; later, the run log.
/// Load first, then run it.
class CDlgLoginHistory : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgLoginHistory(QWidget* parent = nullptr);

    /// The number of records held afterwards. After a failure it tells the operator and holds none.
    int LoadCenterLoginCheck(int companyId, const QString& userId);
    int LoadCenterLoginInfo(int companyId, const QString& userId);
    /// The signed-in user's own run log; that of every user for an identifier that begins with "$".
    int LoadRunLog();

    const std::vector<LoginRecord>& Records() const { return m_records; }

private:
    void ShowRecords();

    std::vector<LoginRecord> m_records;
    ReportList m_list;
};

/// What the sign-in does before it records a new sign-in: shows the user's open ones, if any, and goes on when the
/// window is closed.
void ShowOpenSignIns(QWidget* parent, int companyId, const QString& userId);
