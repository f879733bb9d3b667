#pragma once

#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"
#include "messaging/results/SmsResultQueries.h"

/// The SMS that were sent: the sendings of a period above, and the chosen sending's result per number below. From
/// the results an administrator moves the dead numbers' customers to "[결번그룹]" or cancels a reservation in time,
/// and a user who manages customers puts the ticked numbers' customers into a group.
class CViewReportSms : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 155;

    explicit CViewReportSms(RibbonTab& tab, QWidget* parent = nullptr);

    void OnShowView() override;
    void OnSearch();
    /// Shows the results of that sending, which the result commands then act on.
    void SearchResults(const SmsBatch& batch);
    void OnDeadNumbers();
    void OnCancelReserved();
    void OnChangeGroup();
    void OnExcel();

    ReportList& Batches() { return m_batches; }
    ReportList& Results() { return m_results; }
    /// The company whose sendings are listed: the chosen one, the signed-in company for "전체회사".
    int ListedCompanyId() const;

private:
    void DeclareCommands();
    void FillCompanyChoice();
    void SearchBatches();
    void OnBatchClick(const ReportHit& hit);
    /// An order reception for the number, as for a call from it.
    void OnResultDblClick(const ReportHit& hit);
    /// Only chooses: the next search lists the company's sendings.
    void OnCompanyChanged();
    /// The balance that the main window keeps, with no query.
    void OnShowBalance();
    void OnDepositHistory();
    void OnResultCodes();
    /// The customers of those numbers moved into `group` in one call: how many moved.
    std::optional<int> ChangeCustomerGroup(int companyId, const std::vector<QString>& phones, const QString& group);

    RibbonTab& m_tab;
    ReportList m_batches;
    ReportList m_results;
    int m_nCompanyID = 0; ///< 0 for "전체회사"
    bool m_bTwoOrMore = true;
    bool m_bThreeOrMore = true;
    /// The sending whose results the lower list shows.
    std::optional<SmsBatch> m_shown;
};
