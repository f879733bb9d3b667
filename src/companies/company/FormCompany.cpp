#include "companies/company/FormCompany.h"

#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "kit/forms/Layout.h"

CFormCompany::CFormCompany(RibbonTab& /*tab*/, QWidget* parent)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    m_tabs.addTab(&m_companies, "회사정보");
    if (theApp.m_nCompanyID == theApp.m_nCenterID) {
        m_tabs.addTab(&m_centreSettings, "센터설정");
        m_centreSettings.SearchCenterConfig();
    }
    Tight(Column{m_tabs}).FillToEdges(*this);
    connect(&m_tabs, &QTabWidget::currentChanged, this, &CFormCompany::OnTabChange);

    for (const CommandId excel : {ViewCommand::RunExcel, ViewCommand::ExportExcel})
        m_commands.On(excel, [this] {
            if (ShowsCompanyList())
                m_companies.OnExcel();
            else
                m_centreSettings.OnExcel();
        });
    m_commands.On(kRegisterCompany, [this] {
        if (ShowsCompanyList())
            m_companies.OnRegisterCompany();
    });
    m_companies.OnInitialUpdate();
}

CFormCompany::~CFormCompany()
{
    disconnect(&m_tabs, nullptr, this, nullptr);
}

void CFormCompany::OnShowView()
{
    Workspace::Current().ShowRowCount(int(m_companies.List().Records().size()));
}

void CFormCompany::Reload()
{
    m_companies.SearchCompanies(m_companies.NameBox().Value(), false);
}

void CFormCompany::OnTabChange()
{
    if (ShowsCompanyList())
        m_companies.OnInitialUpdate();
    else
        m_centreSettings.SearchCenterConfig();
}
