#pragma once

#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"
#include "shell/CommandIds.h"
#include "shell/staff/StaffUser.h"

/// Where a company's administrator keeps his staff: every receptionist and sales person in one list, with every right
/// each holds. The selected one is edited in the shared property grid, and saved from there.
class CViewUser : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 160;
    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewUser(RibbonTab& tab, QWidget* parent = nullptr);

    /// The selected staff user in the grid, or the empty form; and the number of staff in the status bar.
    void OnShowView() override;
    /// "신규": the empty form.
    void FillPropertyGrid() override;
    /// "저장": the grid, checked and stored.
    void SavePropertyGrid() override;

    void LoadUserList();
    /// Leaves the grid as it was, and not to be saved, when the staff user cannot be read.
    void LoadUser(int serialNo);
    /// The empty new-user form; the grid shows it after `ShowEditFields`.
    void ResetEditFields();
    void OnDeleteUser();

    const StaffUser& EditFields() const { return m_user; }

private:
    void ShowEditFields();
    void SetDefaultColumns();
    void OnListClick(const ReportHit& hit);
    void OnListDblClick(const ReportHit& hit);
    void OnShowDetail();
    void OnUserOrderLog();
    void OnExportExcel();
    int SelectedSerialNo() const;

    bool m_bShowRetired = false;
    ReportList m_wndReport;
    StaffUser m_user;
};
