#pragma once

#include "controls/grid/CustomItemPost.h"
#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"
#include "riders/editor/DlgRiderInfo.h"
#include "riders/insurance/RiderInsuranceEntries.h"
#include "riders/logs/DlgRiderMsg.h"
#include "riders/view/RecordRiderAddToList.h"
#include "riders/view/RiderRegistrationForm.h"

/// The rider management screen: the riders of the chosen company, or of every company whose riders the signed-in
/// company manages, filtered by state and a typed text, in one list of 62 columns. Its ribbon tab carries the filters
/// and the commands; a rider's new balance or state reaches his row through the change log. It registers riders
/// through the property grid.
class CViewRider : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 158;
    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewRider(RibbonTab& tab, QWidget* parent = nullptr);

    void OnShowView() override { ShowRiderCount(); }
    void FillPropertyGrid() override;
    void SavePropertyGrid() override;

    /// The postal-code lookup of the form's 거주지 동 line, which the frame gives.
    void SetPostLookup(MakePostLookup lookup) { m_postLookup = std::move(lookup); }

    /// Rebuilds the list from the database with the ribbon's filters, in the list's order.
    void SearchRiders();
    /// The chooser's companies, by the company's rider scope; it picks the one the list starts with.
    void FillCompanyCombo();
    /// "총건수: %d" with every row of the list.
    void ShowRiderCount();
    /// The rider's row afresh, when the list holds him; the list drops him when he is no longer to be shown.
    void UpdateRiderRow(int riderId);

    int SelectedCompanyId() const { return m_nCompanyID; }
    ReportList& List() { return m_wndReport; }
    /// The profile editor, kept hidden between uses.
    CDlgRiderInfo& Editor() { return m_editor; }

private:
    void DeclareCommands();
    /// The last search's riders again, in the order that the list now asks for.
    void ResortRiders();
    /// The ids of `m_search`'s riders, in the list's order, as its rows.
    void ListRiders();
    /// The listed rider's row: the one the list holds, or one whose values come when it is shown.
    void AddRiderRow(std::vector<RecordPtr>& rows, int riderId) const;
    /// Fills the rows that the list is about to show or give out, in one call.
    void FetchRows(const std::vector<RecordPtr>& records);
    void SetColumns();
    /// The columns as last saved with 설정 저장.
    void LoadListLayout();
    RiderFormOptions FormOptions() const;
    std::shared_ptr<CRecordRiderAddToList> FirstSelected() const;
    std::vector<int> SelectedRiderIds() const;
    std::vector<RiderInsuranceEntries::Row> SelectedInsuranceRows() const;

    void OnRegisterRider();
    void OnEditRiderInfo();
    void OnRiderInfo();
    void OnCompanyChanged();
    void OnChargeRider();
    /// Only a 회사 charges riders one by one from this screen.
    bool OnUpdateChargeRider() const;
    /// The rider of the first selected row, once the right and the company's money mode allow it.
    void ChargeRider();
    void OnRowDblClk(const ReportHit& hit);
    /// How a hidden editor opens: 기사 등록 shows what it holds, 기사정보 수정 loads the selected rider if there is
    /// one, 상세정보 opens only for a selected rider.
    enum class EditorOpening { AsItIs, SelectedIfAny, SelectedOnly };
    /// Hides a shown editor, or opens a hidden one.
    void ToggleEditor(EditorOpening opening);
    void ShowSelectedInEditor();
    void OnRiderSaved(int riderId);
    void OnRowRightClick(const ReportHit& hit);
    void OnStopRider();
    void OnReleaseRider();
    void RestrictSelected(bool restrict);
    void OnBatchCharge();
    std::vector<tagRiderMsg> SelectedNoticeRiders() const;
    void OnSendSms();
    void OnLicenceCheck();
    void OnExcel();
    void OnAccountIssue();
    void OnAccountWithdraw();
    void ChangeAccount(bool issue);
    void OnAccountSms();
    void OnCheckSelected();
    void OnUncheckSelected();
    void TickSelected(bool ticked);
    void OnRiderScore();
    void OnRiderLog();
    void OnRiderNotice();
    void OnRefundRequest();

    RibbonTab& m_tab;
    ReportList m_wndReport;
    CDlgRiderInfo m_editor{this};
    MakePostLookup m_postLookup;
    /// 0 for every company of the chooser.
    int m_nCompanyID = 0;
    /// What the list holds, as last searched.
    RiderSearch m_search;
    /// The rows of this listing could not be fetched: they stay empty until the next search.
    bool m_bRowsFailed = false;
    /// 보험가입 조회, KB손해보험 청약관리 and the row menu's insurance entries.
    RiderInsuranceEntries m_insurance{*this, [this] { return SelectedInsuranceRows(); }, [this] { SearchRiders(); }};
};
