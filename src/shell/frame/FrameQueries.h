#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct CompanyMoney
{
    qint64 smsCount = 0;
    qint64 callMoney = 0;
    int memberCount = 0;
};

/// Nothing after a failure, which says so and connects afresh.
std::optional<CompanyMoney> LoadCompanyMoney(int companyId);

struct WorkingRiders
{
    int groupAtWork = 0;
    int inGroupAtWork = 0;
    int companyAtWork = 0;
    int groupRiders = 0;
    int inGroupRiders = 0;
    int companyRiders = 0;
};

std::optional<WorkingRiders> LoadWorkingRiders(int callGroupId, int inGroupId, int companyId);

struct NoticeRow
{
    int kind = 0;
    int writerCompanyId = 0;
    int inGroupId = 0;
    QString userId;
    QString message;
    QDateTime written;
    int area = 0;
};

/// Nothing when the call failed or the notice is gone.
std::optional<NoticeRow> LoadNotice(int noticeId);

struct VersionRow
{
    int version = 0;
    QDateTime serverTime;
    QString installerSha256;
};

/// The program's row; a missing row is version 0. Nothing after a failure.
std::optional<VersionRow> LoadVersionRow();

/// The id of the app order waiting for that caller; 0 when there is none or the call failed, which has been shown.
int FindAppOrder(const QString& phone);
