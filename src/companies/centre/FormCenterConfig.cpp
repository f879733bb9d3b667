#include "companies/centre/FormCenterConfig.h"

#include "companies/centre/CentreDialogs.h"
#include "companies/centre/CentreQueries.h"
#include "controls/excel/ExportGate.h"
#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"

#include <QPainter>

#include <unordered_map>

namespace {

constexpr int kTickColumn = 0;
constexpr int kTreeColumn = 2;

/// A green tick: the member may take orders.
QIcon AcceptIcon()
{
    static const QIcon icon = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(30, 150, 60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{3, 8.5}, {6.5, 12}, {13, 4}}));
        return QIcon(pixmap);
    }();
    return icon;
}

ReportCell AcceptCell(bool mayTakeOrders)
{
    if (!mayTakeOrders)
        return {};
    ReportCell cell = ReportCell().WithIcon(AcceptIcon());
    cell.iconMeansYes = true;
    return cell;
}

class CReportRecordCenterConfig : public ReportRecord
{
public:
    explicit CReportRecordCenterConfig(const CentreMember& m)
        : ReportRecord{CMessageRecordItemCheck(),
                       m.companyId,
                       m.name,
                       m.representative,
                       FormatPhone(m.phone),
                       FormatMoney(m.baseCallMoney),
                       m.centreFee,
                       m.coverFee,
                       m.lineKey,
                       AcceptCell(m.mayTakeOrders != 0)},
          m_nCompanyID(m.companyId)
    {
    }

    qint64 Key() const override { return m_nCompanyID; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        RowMetricsLight(drawn, metrics);
    }

    int m_nCompanyID;
};

const std::vector<ReportColumn> kColumns = {
    {"", 30},
    {"ID", 60},
    {"회사명", 120},
    {"대표자명", 80},
    {"지역/전화번호", 110},
    {"기본충전금", 80, Qt::AlignRight},
    {"센터비", 80, Qt::AlignRight},
    {"지사비", 90, Qt::AlignRight},
    {"CTI", 120},
    {.caption = "접수권한", .width = 60, .alignment = Qt::AlignCenter, .iconAlignment = Qt::AlignCenter},
};

} // namespace

CFormCenterConfig::CFormCenterConfig(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    m_selectAll.setCheckable(true);
    m_list.SetColumns(kColumns);
    m_list.SetTreeColumn(kTreeColumn);
    Column{Row{m_selectAll, m_setFee, m_setCti, m_setAccept, Stretch, m_search}, m_list}.Fill(*this);
    m_selectAll.OnClick([this] { OnSelectAll(); });
    m_setFee.OnClick([this] { OnSetFee(); });
    m_setCti.OnClick([this] { OnSetCTI(); });
    m_setAccept.OnClick([this] { OnSetAccept(); });
    m_search.OnClick([this] { SearchCenterConfig(); });
}

void CFormCenterConfig::SearchCenterConfig()
{
    m_list.Clear();
    m_topRows.clear();
    m_selectAll.setChecked(false);
    const auto members = LoadCentreMembers(theApp.m_nCompanyID);
    if (!members)
        return;
    // Each row comes after its parent; one whose parent is not listed stands at the top.
    std::unordered_map<int, RecordPtr> placed;
    for (const CentreMember& member : *members) {
        auto row = std::make_shared<CReportRecordCenterConfig>(member);
        const auto parent = placed.find(member.parentId);
        if (parent == placed.end())
            m_topRows.push_back(row);
        m_list.Add(row, parent == placed.end() ? nullptr : parent->second);
        placed[member.companyId] = row;
    }
    m_list.ExpandAll();
}

void CFormCenterConfig::OnSelectAll()
{
    // The rows below keep their own ticks.
    const bool ticked = m_selectAll.isChecked();
    for (const auto& row : m_topRows) {
        row->SetTick(kTickColumn, ticked);
        m_list.Refresh(row);
    }
}

std::vector<int> CFormCenterConfig::TickedCompanies() const
{
    std::vector<int> companies;
    for (const auto& row : m_list.Ticked<CReportRecordCenterConfig>())
        companies.push_back(row->m_nCompanyID);
    if (companies.empty())
        Say("설정할 회사를 선택하세요.");
    return companies;
}

void CFormCenterConfig::OnSetFee()
{
    const std::vector<int> companies = TickedCompanies();
    if (companies.empty())
        return;
    CDlgCenterSet entry(this);
    if (!entry.Run())
        return;
    for (const int company : companies)
        if (!SetCompanyFees(company, entry.CenterFee(), entry.CoverFee(), entry.BaseCallFee()))
            break;
    SearchCenterConfig();
}

void CFormCenterConfig::OnSetCTI()
{
    // A line opens the reception of one company, so it is given to one company at a time.
    const std::vector<int> companies = TickedCompanies();
    if (companies.empty())
        return;
    if (companies.size() > 1) {
        Say("CTI 번호는 한 회사씩 설정합니다. 한 회사만 선택하세요.");
        return;
    }
    CDlgCTISet entry(this);
    if (!entry.Run())
        return;
    if (SetCompanyLine(companies.front(), entry.Line()) == LineResult::Taken)
        Say(QString("CTI 번호 %1은(는) 다른 회사가 사용하고 있습니다.").arg(entry.Line()));
    SearchCenterConfig();
}

void CFormCenterConfig::OnSetAccept()
{
    const std::vector<int> companies = TickedCompanies();
    if (companies.empty())
        return;
    CDlgAcceptSet entry(this);
    if (!entry.Run())
        return;
    for (const int company : companies)
        if (!SetCompanyAccept(company, entry.MayTakeOrders()))
            break;
    SearchCenterConfig();
}

void CFormCenterConfig::OnExcel()
{
    if (!theApp.MayExportExcel())
        return;
    WaitCursor busy;
    if (PassExportGate(int(m_list.Records().size()), "회사설정"))
        ExportReportToExcel(m_list, TextColumns::All());
}
