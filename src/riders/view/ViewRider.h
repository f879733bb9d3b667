#pragma once

#include "controls/grid/CustomItemPost.h"
#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"
#include "riders/editor/DlgRiderInfo.h"
#include "riders/insurance/RiderInsuranceEntries.h"
#include "riders/view/RecordRiderAddToList.h"
#include "riders/view/RiderListFill.h"
#include "riders/view/RiderMenuCommands.h"
#include "riders/view/RiderRegistrationForm.h"
#include "riders/view/RiderTabCommands.h"

/// The rider management screen: the riders of the chosen company, or of every company whose riders the signed-in
/// company manages, filtered by state and a typed text, in one list of 62 columns. Its ribbon tab carries the filters
/// and the commands; a rider's new balance or state reaches his row through the change log. It registers riders
/// through the property grid. The view keeps the filters, the list's layout and the editor; `RiderListFill` fills the
/// list, `RiderTabCommands`, `RiderMenuCommands` and `RiderInsuranceEntries` act on its riders.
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

    /// Rebuilds the list from the database with the ribbon's filters, in the list's order: 검색, the filters, and
    /// every command that changed riders.
    void OnSearch();
    /// The chooser's companies, by the company's rider scope; it picks the one the list starts with.
    void FillCompanyCombo();
    /// "총건수: %d" with every row of the list.
    void ShowRiderCount() { m_fill.ShowRiderCount(); }
    /// The rider's row afresh, when the list holds him; the list drops him when he is no longer to be shown.
    void UpdateRiderRow(int riderId) { m_fill.UpdateRiderRow(riderId); }

    int SelectedCompanyId() const { return m_nCompanyID; }
    ReportList& List() { return m_wndReport; }
    /// The profile editor, kept hidden between uses.
    CDlgRiderInfo& Editor() { return m_editor; }

private:
    void DeclareCommands();
    void SetColumns();
    /// The columns as last saved with 설정 저장.
    void LoadListLayout();
    void SaveListLayout();
    void OnSaveLayout();
    /// The columns as they first came, the riders searched again and that layout saved.
    void OnResetLayout();
    /// The column menu: "항목 보기" and "정렬" for the clicked column; nothing beside the columns.
    void OnHeaderRightClick(const ReportHit& hit);
    RiderFormOptions FormOptions() const;
    std::vector<RiderInsuranceEntries::Row> SelectedInsuranceRows() const;

    void OnCompanyChanged();
    void OnRegisterRider();
    void OnEditRiderInfo();
    void OnRiderInfo();
    void OnRowDblClk(const ReportHit& hit);
    /// How a hidden editor opens: 기사 등록 shows what it holds, 기사정보 수정 loads the selected rider if there is
    /// one, 상세정보 opens only for a selected rider.
    enum class EditorOpening { AsItIs, SelectedIfAny, SelectedOnly };
    /// Hides a shown editor, or opens a hidden one.
    void ToggleEditor(EditorOpening opening);
    void ShowSelectedInEditor();
    void OnRiderSaved(int riderId);
    /// 보험가입 조회, of the ribbon and of the row menu: the first selected rider's insurance.
    void OnInsuranceInquiry();
    /// KB손해보험 청약관리.
    void OnInsurerResults();
    /// 보험 처리 요청, for the selected riders who are not insured.
    void OnInsuranceRequest();

    RibbonTab& m_tab;
    ReportList m_wndReport;
    RiderListFill m_fill{m_wndReport};
    CDlgRiderInfo m_editor{this};
    MakePostLookup m_postLookup;
    /// 0 for every company of the chooser.
    int m_nCompanyID = 0;
    RiderTabCommands m_tabCommands{*this, m_wndReport, [this] { return m_nCompanyID; }, [this] { OnSearch(); }};
    RiderMenuCommands m_menuCommands{*this, m_wndReport, [this] { OnSearch(); }};
    /// What the insurance commands open, and the row menu's relay requests.
    RiderInsuranceEntries m_insurance{*this, [this] { return SelectedInsuranceRows(); }, [this] { OnSearch(); }};
};
