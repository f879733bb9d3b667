#include "companies/company/FormCompanyInfoNew.h"

#include "companies/company/CompanyQueries.h"
#include "companies/company/DlgCompany.h"
#include "controls/excel/ExportGate.h"
#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"
#include "kit/forms/Layout.h"
#include "platform/InputMethod.h"

#include <unordered_map>

namespace {

constexpr int kTreeColumn = 1;

/// A number with three decimals, sorted by its value.
ReportCell Decimals(double value)
{
    return {QString::number(value, 'f', 3), value};
}

QString CompanyCode(int companyId)
{
    // A company that the document could not load yet still shows its number.
    const QString code = FormatCompanyCode(companyId);
    return code.isEmpty() ? QString::number(companyId) : code;
}

class CReportRecordCompany : public ReportRecord
{
public:
    explicit CReportRecordCompany(const CompanyListRow& c)
        : ReportRecord{CMessageRecordItemCheck(),
                       CompanyCode(c.companyId),
                       g_strOrgKind[c.orgKind - 1],
                       c.name,
                       c.representative,
                       FormatPhone(c.mainNumber),
                       FormatPhone(c.phone),
                       c.fax,
                       FormatPhoneNo02(c.mobile),
                       FormatPhone(c.cancelPhone),
                       c.ctiNumber,
                       theApp.GetBankName(c.bankCode) + ' ' + c.account,
                       c.holder,
                       CMessageRecordItemCNumber(c.payBalance),
                       Decimals(c.coin),
                       Decimals(c.donation),
                       c.virtualAccount,
                       c.remittanceName,
                       CMessageRecordItemCNumber(c.withdrawalLimit),
                       c.memo},
          m_nCoID(c.companyId),
          m_strName(c.name)
    {
    }

    qint64 Key() const override { return m_nCoID; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        RowMetricsLight(drawn, metrics);
    }

    int m_nCoID;
    QString m_strName;
};

const std::vector<ReportColumn> kColumns = {
    {"", 20},
    {"ID", 130, Qt::AlignRight},
    {"구분", 140, Qt::AlignRight},
    {"회사명", 120},
    {"대표자명", 80},
    {"대표번호", 100},
    {"지역/전화번호", 100},
    {"팩스", 100},
    {"휴대폰", 100},
    {"캔슬 번호", 100},
    {"CTI", 90},
    {"계좌번호", 120},
    {"예금주", 80},
    {"주노페이", 60, Qt::AlignRight},
    {"주노코인", 60, Qt::AlignRight},
    {"기부금", 60, Qt::AlignRight},
    {"가상계좌", 135},
    {"송금기관명", 135},
    {"출금제한금액", 80, Qt::AlignRight},
    {"메모", 300},
};

} // namespace

CFormCompanyInfoNew::CFormCompanyInfoNew(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    m_list.SetColumns(kColumns);
    m_list.SetTreeColumn(kTreeColumn);
    m_list.SetMultipleSelection(false);
    Column{Row{"회사명", Width(m_name, 160), m_search, Stretch}, m_list}.Fill(*this);
    m_search.OnClick([this] { SearchCompanies(m_name.Value()); });
    m_name.OnEnter([this] { SearchCompanies(m_name.Value()); });
    m_list.SetEnterOpensRow(true);
    connect(&m_list, &ReportList::DoubleClicked, this, &CFormCompanyInfoNew::OnRowDblClick);
}

void CFormCompanyInfoNew::OnInitialUpdate()
{
    m_name.setFocus();
    InputMethod::SwitchToHangul();
    SearchCompanies(m_name.Value());
}

void CFormCompanyInfoNew::SearchCompanies(const QString& name, bool focusName)
{
    m_list.Clear();
    const auto companies = ::SearchCompanies(theApp.m_nCompanyID, name);
    if (!companies)
        return;
    // Parents come first; a row whose parent did not come stands at the top.
    std::unordered_map<int, RecordPtr> placed;
    for (const CompanyListRow& company : *companies) {
        auto row = std::make_shared<CReportRecordCompany>(company);
        const auto parent = placed.find(company.parentId);
        m_list.Add(row, parent == placed.end() ? nullptr : parent->second);
        placed[company.companyId] = row;
    }
    m_list.ExpandAll();
    if (focusName)
        m_name.setFocus();
}

void CFormCompanyInfoNew::OnRowDblClick(const ReportHit& hit)
{
    const auto row = hit.As<CReportRecordCompany>();
    if (row && CDlgCompany(row->m_nCoID, CDlgCompany::Mode::Existing, this).Run())
        ShowSavedCompanies();
}

void CFormCompanyInfoNew::OnRegisterCompany()
{
    if (CDlgCompany(0, CDlgCompany::Mode::Register, this).Run())
        ShowSavedCompanies();
}

void CFormCompanyInfoNew::ShowSavedCompanies()
{
    // The IDs are formatted from the document's companies, which learn of the save only at the poller's next tick.
    theApp.Doc().LoadCompanies();
    SearchCompanies(m_name.Value());
}

void CFormCompanyInfoNew::OnExcel()
{
    if (!theApp.MayExportExcel())
        return;
    WaitCursor busy;
    if (PassExportGate(int(m_list.Records().size()), "회사정보"))
        ExportReportToExcel(m_list, TextColumns::All());
}
