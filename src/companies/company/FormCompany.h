#pragma once

#include "companies/centre/FormCenterConfig.h"
#include "companies/company/FormCompanyInfoNew.h"
#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"

#include <QTabWidget>

/// The command of the company tab that registers a company.
inline constexpr CommandId kRegisterCompany = 172;

/// 회사 관리: the company list in its tab 회사정보 and, for a centre, the centre's settings in 센터설정. The ribbon's
/// list commands go to the tab on display.
class CFormCompany : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 836;
    /// Its tab's groups are the frame's: the registration and the tools every list has.
    static std::vector<RibbonGroup> RibbonGroups() { return {}; }

    explicit CFormCompany(RibbonTab& tab, QWidget* parent = nullptr);
    /// The tabs, taken down one by one, would otherwise show the next tab's page after it is gone.
    ~CFormCompany() override;

    void OnShowView() override;
    /// The company list searched again with its box's text, as after a change that another desk made.
    void Reload();

    CFormCompanyInfoNew& CompanyList() { return m_companies; }
    CFormCenterConfig& CentreSettings() { return m_centreSettings; }
    QTabWidget& Tabs() { return m_tabs; }

private:
    /// Adds `view` as the last tab and loads its list.
    void AddTabView(QWidget& view, const QString& caption);
    void LoadTab(QWidget& view);
    void OnTabChange();
    /// Only the company list registers; on the centre's settings the command does nothing.
    void OnCompanyNew();
    bool ShowsCompanyList() const { return m_tabs.currentWidget() == &m_companies; }

    QTabWidget m_tabs;
    CFormCompanyInfoNew m_companies;
    /// Only a centre has the tab.
    CFormCenterConfig m_centreSettings;
};
