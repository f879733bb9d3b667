/*
 * Shows the centre's members as a tree with tick boxes and sets fees, line key or order permission
 * for the ticked ones. `SearchCenterConfig` builds the rows and, beside them, `m_branches`, which
 * records the top rows and the rows directly under them. The set actions ask for values in a
 * dialog, collect company ids from the branches through `TickedCompanies`, write company by
 * company and then search again. That search replaces the rows, so ticks must be read before it.
 */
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

#include <algorithm>
#include <unordered_map>

namespace {

constexpr int kTickColumn = 0;
// Both numbers are positions in `kColumns`, counted from 0: the tick box comes first and the tree
// is drawn in the company name. Inserting a column before them means changing them as well.
constexpr int kTreeColumn = 2;

/// A green tick: the member may take orders.
QIcon AcceptIcon()
{
    // The icon is drawn on the first call and shared by later ones. A `QPixmap` needs the running
    // GUI application, so this must not be called while globals are being set up.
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
    // The ten cells follow the order of `kColumns`, where the base money stands before the two
    // fees, unlike in `SetCompanyFees`. The company id is also kept as a number, so that actions
    // need not read it from a cell.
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

// Nothing is loaded here; the list stays empty until `SearchCenterConfig` runs, from the search
// button or from a caller.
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
    // The branches point at rows of the old list, so they are emptied together with it. After a
    // failed load both stay empty and the set actions find no company.
    m_branches.clear();
    const auto members = LoadCentreMembers(theApp.m_nCompanyID);
    if (!members)
        return;
    // Rows come in tree order: a row of level 1 goes under the last row of level 0, one of level 2 under the last of
    // level 1 when that is its parent and else under the last of level 0; without such a row it stands at the top.
    RecordPtr lastTop, lastMiddle;
    int lastMiddleId = 0;
    const auto addTop = [this](const RecordPtr& row) {
        m_branches.push_back({row, {}});
        m_list.Add(row);
    };
    // `lastTop` is set only right after its own branch was appended, and later branches come only
    // from another level 0 row. So once `lastTop` is set, `m_branches.back()` is its branch.
    // Before that, rows go to the top as branches of their own and leave `lastTop` null.
    const auto addUnderTop = [&](const RecordPtr& row) {
        if (!lastTop)
            return addTop(row);
        m_branches.back().children.push_back(row);
        m_list.Add(row, lastTop);
    };
    for (const CentreMember& member : *members) {
        auto row = std::make_shared<CReportRecordCenterConfig>(member);
        switch (member.treeLevel) {
        case 0:
            addTop(row);
            lastTop = row;
            // Forgetting the middle row keeps a level 2 row that follows directly from being hung
            // under a row of the previous branch.
            lastMiddle = nullptr;
            break;
        case 1:
            addUnderTop(row);
            lastMiddle = row;
            lastMiddleId = member.companyId;
            break;
        case 2:
            // Take rows 10 (level 0), 11 (level 1, below 10) and then two of level 2 with parents
            // 11 and 12. The first goes under 11; the second does not match `lastMiddleId` and
            // goes under 10.
            if (lastMiddle && lastMiddleId == member.parentId)
                m_list.Add(row, lastMiddle);
            else
                addUnderTop(row);
            break;
        // A row with any other level is left out of the list.
        default: break;
        }
    }
    m_list.ExpandAll();
}

void CFormCenterConfig::OnSelectAll()
{
    // The rows below keep their own ticks.
    const bool ticked = m_selectAll.isChecked();
    for (const Branch& branch : m_branches) {
        branch.top->SetTick(kTickColumn, ticked);
        // The tick is changed on the record, so the list is asked to draw that row again.
        m_list.Refresh(branch.top);
    }
}

void CFormCenterConfig::FlipSelectAll()
{
    m_selectAll.setChecked(!m_selectAll.isChecked());
}

// Rows are compared by pointer, so the ids come from the very rows now in the list. They follow
// the order of the branches, each top row before its children, whatever order the ticks were made
// in. The cast holds because `SearchCenterConfig` puts only `CReportRecordCenterConfig` rows into
// the branches.
std::vector<int> CFormCenterConfig::TickedCompanies(bool withChildren) const
{
    const auto ticked = m_list.Ticked();
    const auto isTicked = [&ticked](const RecordPtr& row) {
        return std::find(ticked.begin(), ticked.end(), row) != ticked.end();
    };
    const auto companyOf = [](const RecordPtr& row) {
        return std::static_pointer_cast<CReportRecordCenterConfig>(row)->m_nCompanyID;
    };
    std::vector<int> companies;
    for (const Branch& branch : m_branches) {
        if (isTicked(branch.top))
            companies.push_back(companyOf(branch.top));
        if (withChildren)
            for (const RecordPtr& child : branch.children)
                if (isTicked(child))
                    companies.push_back(companyOf(child));
    }
    return companies;
}

// With nothing ticked a confirmed dialog sets nothing and the list is built again all the same. A company the server
// refuses has shown its boxes; the others are set still.
void CFormCenterConfig::OnSetFee()
{
    CDlgCenterSet entry(this);
    if (!entry.Run())
        return;
    FlipSelectAll();
    // The ids are collected once, before the first write, and all three fees from the dialog go to
    // each of these companies.
    for (const int company : TickedCompanies(true))
        SetCompanyFees(company, entry.CenterFee(), entry.CoverFee(), entry.BaseCallFee());
    SearchCenterConfig();
}

// A line opens the reception of one company: the first ticked company takes it, and the server refuses it to each
// one after, each refusal said.
void CFormCenterConfig::OnSetCTI()
{
    CDlgCTISet entry(this);
    if (!entry.Run())
        return;
    FlipSelectAll();
    for (const int company : TickedCompanies(true))
        if (SetCompanyLine(company, entry.Line()) == LineResult::Taken)
            Say(QString("CTI 번호 %1은(는) 다른 회사가 사용하고 있습니다.").arg(entry.Line()));
    SearchCenterConfig();
}

void CFormCenterConfig::OnSetAccept()
{
    CDlgAcceptSet entry(this);
    if (!entry.Run())
        return;
    FlipSelectAll();
    // Only top rows count here: a ticked row below one is passed over, unlike with the fees and
    // the line. A row that stands at the top for want of a level 0 row before it is a top row too.
    for (const int company : TickedCompanies(false))
        SetCompanyAccept(company, entry.MayTakeOrders());
    SearchCenterConfig();
}

void CFormCenterConfig::OnExcel()
{
    if (!theApp.MayExportExcel())
        return;
    WaitCursor busy;
    // The gate is given the number of rows about to leave and can still stop the export; the file
    // is written only after it agrees.
    if (PassExportGate(int(m_list.Records().size()), "회사설정"))
        ExportReportToExcel(m_list, TextColumns::All());
}
