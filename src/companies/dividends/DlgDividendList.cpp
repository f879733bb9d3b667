#include "companies/dividends/DlgDividendList.h"

#include "companies/dividends/DividendQueries.h"
#include "companies/dividends/DlgDividend.h"
#include "core/App.h"
#include "core/Labels.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

QString ShareText(const DividendShare& share)
{
    return QString::number(share.value) + g_strAmountUnit[share.unit];
}

class CReportRecordDividendList : public RecordOf<DividendSetting>
{
public:
    explicit CReportRecordDividendList(const DividendSetting& s)
        : RecordOf(s, {s.region, ShareText(s.Share(DividendParty::Company)), ShareText(s.Share(DividendParty::Centre)),
                       ShareText(s.Share(DividendParty::Head)), ShareText(s.Share(DividendParty::Pick)),
                       ShareText(s.Share(DividendParty::SecondHead)), ShareText(s.Share(DividendParty::District)),
                       ShareText(s.Share(DividendParty::Branch)), ShareText(s.Share(DividendParty::Customer)),
                       ShareText(s.Share(DividendParty::Vip)), ShareText(s.Share(DividendParty::Kin))})
    {
    }

    qint64 Key() const override { return Value().dividendId; }
};

std::vector<ReportColumn> Columns()
{
    std::vector<ReportColumn> columns;
    for (const char* caption : {"지역", "관리자(원)", "센터(원)", "본사(원)", "찍기(원)", "본사(%)", "지부(%)",
                                "지사(%)", "고객본인(%)", "VIP(%)", "고객1촌"})
        columns.push_back({.caption = caption, .width = 100, .headerAlignment = Qt::AlignCenter});
    columns.front().alignment = Qt::AlignRight;
    return columns;
}

} // namespace

CDlgDividendList::CDlgDividendList(QWidget* parent) : Dialog("수익 배당금 리스트", parent)
{
    SetBackground(kBackground);
    m_list.SetColumns(Columns());
    m_list.SetFitToWidth(true);
    m_list.SetMultipleSelection(false);
    QPushButton* add = AcceptButton("추가");
    SetBody(Column{m_list, Row{add, m_edit, m_delete, Stretch, RejectButton("닫기")}});
    m_edit.OnClick([this] { OnEdit(); });
    m_delete.OnClick([this] { OnDelete(); });
    m_list.SetEnterOpensRow(true);
    connect(&m_list, &ReportList::DoubleClicked, this, &CDlgDividendList::OnRowDblClk);
    LoadList();
}

bool CDlgDividendList::OnOK()
{
    // 추가 is the default button: Enter adds a setting, and the list stays open.
    OnAdd();
    return false;
}

void CDlgDividendList::LoadList()
{
    m_list.Clear();
    if (const auto settings = LoadDividends(theApp.m_nCompanyID))
        m_list.Fill<CReportRecordDividendList>(*settings);
}

void CDlgDividendList::OnRowDblClk(const ReportHit& hit)
{
    if (hit.record)
        OnEdit();
}

void CDlgDividendList::OnAdd()
{
    CDlgDividend(this).Run();
    LoadList();
}

void CDlgDividendList::OnEdit()
{
    const auto row = m_list.Selected<CReportRecordDividendList>();
    if (!row)
        return;
    CDlgDividend dialog(this);
    dialog.SetData(row->Value());
    dialog.Run();
    LoadList();
}

void CDlgDividendList::OnDelete()
{
    const auto row = m_list.Selected<CReportRecordDividendList>();
    if (!row)
        return;
    DeleteDividend(theApp.m_nCompanyID, row->Value().dividendId);
    LoadList();
}
