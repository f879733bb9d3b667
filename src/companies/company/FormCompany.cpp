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
    Tight(Column{m_tabs}).FillToEdges(*this);
    AddTabView(m_companies, "회사정보");
    if (theApp.m_nCompanyID == theApp.m_nCenterID)
        AddTabView(m_centreSettings, "센터설정");
    connect(&m_tabs, &QTabWidget::currentChanged, this, &CFormCompany::OnTabChange);
    // From the name box, as from a ribbon's field, Down goes to the list below.
    m_companies.NameBox().OnDown([this] { TakeKeyboard(); });

    for (const CommandId excel : {ViewCommand::RunExcel, ViewCommand::ExportExcel})
        m_commands.On(excel, [this] {
            if (ShowsCompanyList())
                m_companies.OnExcel();
            else
                m_centreSettings.OnExcel();
        });
    m_commands.On(kRegisterCompany, [this] { OnCompanyNew(); });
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

void CFormCompany::AddTabView(QWidget& view, const QString& caption)
{
    m_tabs.addTab(&view, caption);
    LoadTab(view);
}

void CFormCompany::LoadTab(QWidget& view)
{
    if (&view == &m_companies)
        m_companies.OnInitialUpdate();
    else
        m_centreSettings.SearchCenterConfig();
}

void CFormCompany::OnTabChange()
{
    if (QWidget* view = m_tabs.currentWidget())
        LoadTab(*view);
}

void CFormCompany::OnCompanyNew()
{
    if (ShowsCompanyList())
        m_companies.OnRegisterCompany();
}
