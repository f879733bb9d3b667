#include "reception/order/CompanyStrip.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "reception/order/OrderRules.h"

CompanyStrip::CompanyStrip(TextField& caller) : m_caller(caller)
{
    m_company.Init(25, Bgr(0xFE9966));
    ShowBlinkPhase();
    m_company.setObjectName("company");
    m_introduction.setObjectName("introduction");
    connect(&m_company, &CACEdit::Accepted, this, &CompanyStrip::Accepted);
    m_blinkTimer.setInterval(700);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] {
        m_bBlinkLit = !m_bBlinkLit;
        ShowBlinkPhase();
    });
}

void CompanyStrip::FillCompanyList()
{
    const std::vector<CompanyInfo>& companies = theApp.Doc().OwnCompanies();
    const auto own = std::ranges::find(companies, theApp.m_nCompanyID, &CompanyInfo::m_nCompanyID);
    if (own == companies.end())
        return;
    std::vector<CAData> suggestions;
    for (const CObjCompany* company : ListableCompanies(companies, *own, theApp.ReceivesOwnCompanyOnly()))
        suggestions.push_back({company->m_strName, company->m_nCompanyID});
    m_company.SetSuggestions(std::move(suggestions));
}

std::shared_ptr<const CObjCompany> CompanyStrip::Show(int companyId)
{
    auto company = theApp.Doc().FindCompany(companyId);
    if (company) {
        m_company.SetText(company->m_strName);
        m_companyPhone.SetValue(FormatPhone(company->Phone()));
        m_introduction.SetValue(company->Introduction());
    }
    return company;
}

void CompanyStrip::SetEditable(bool editable)
{
    m_company.setReadOnly(!editable);
    m_company.HideList();
}

void CompanyStrip::Reset()
{
    SetBlinking(false);
    m_company.SetText({});
    for (TextField* text : {&m_introduction, &m_companyPhone})
        text->SetValue({});
}

void CompanyStrip::SetBlinking(bool on)
{
    if (on && !m_blinkTimer.isActive())
        m_blinkTimer.start();
    if (!on) {
        m_blinkTimer.stop();
        m_bBlinkLit = false;
        ShowBlinkPhase();
    }
}

void CompanyStrip::ShowBlinkPhase()
{
    const QColor background = Bgr(m_bBlinkLit ? 0x880088 : 0xFE9966);
    m_company.SetColours(background, Bgr(0x66FFFF));
    m_caller.SetColours(background, Bgr(0x66FFFF));
}
