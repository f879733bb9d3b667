/*
 * Holds three dialogs on the companies around the signed-in one: fees with settlement company and
 * line, line keys alone, and a read-only organisation chart. Their static `Open` methods test the
 * user's right before the dialog is built, because the constructors already query the server. In
 * the two editing dialogs the selected row fills the fields, 적용 writes the fields to that row, and
 * the list is then read again. Their `OnOK` returns false each time, so only closing ends them.
 */
#include "companies/centre/DlgCompanyFee.h"

#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "kit/Theme.h"

#include <set>

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);
constexpr int kNoSettlement = 0;

// Keeps the whole `CompanyFeeRow` beside its drawn cells. The dialog reads ids and values back
// from it, never from the formatted texts.
class CRecordCompanyFee : public RecordOf<CompanyFeeRow>
{
public:
    CRecordCompanyFee(const CompanyFeeRow& r, const QString& settlementName)
        : RecordOf(r, {r.name, CMessageRecordItemCNumber(r.fee), settlementName, r.lineKey})
    {
    }
    qint64 Key() const override { return Value().companyId; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        RowMetricsLight(drawn, metrics);
    }
};

class CRecordCompanyCTI : public RecordOf<CompanyLineRow>
{
public:
    explicit CRecordCompanyCTI(const CompanyLineRow& r) : RecordOf(r, {r.name, r.lineKey}) {}
    qint64 Key() const override { return Value().companyId; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        RowMetricsLight(drawn, metrics);
    }
};

/// A member in the organisation chart, numbered in the order the chart was read, whatever the sorting.
class CRecordReportOrgCenter : public ReportRecord
{
public:
    // The number is fixed when the row is made, so it moves with its row when the list is sorted.
    CRecordReportOrgCenter(int number, const ChartMember& m)
        : ReportRecord{ReportCell(number).WithIcon(Theme::Icon("go-home")),
                       m.name,
                       m.representative,
                       FormatPhone(m.phone),
                       FormatPhone(m.mobile),
                       m.priNumber,
                       m.account,
                       FormatPhone(m.cancelPhone)}
    {
    }
};

void SayLineTaken(const QString& line)
{
    Say(QString("CTI 번호 %1은(는) 다른 회사가 사용하고 있습니다.").arg(line));
}

} // namespace

CDlgCompanyFee::CDlgCompanyFee(FeeMode mode, QWidget* parent)
    : Dialog(mode == FeeMode::Centre ? "센터 설정" : "내부 설정", parent), m_mode(mode)
{
    SetBackground(kBackground);
    // The settlement choices must be there before a row is shown. Otherwise `ShowSettlement` would
    // find none of them and add a makeshift entry for a company that has a proper name.
    LoadPaymentCompanies();
    m_list.SetColumns({{"회사명", 200}, {"수수료", 150, Qt::AlignRight}, {"정산회사", 150}, {"CTI", 150}});
    m_list.SetFitToWidth(true);
    // `m_apply` is null until this line, and `OnSelectionChanged` uses it without a test, so it
    // must be set before the signal is connected and before the call at the end of the
    // constructor.
    m_apply = AcceptButton("적용");
    SetBody(Column{m_list, Form{{"회사명", m_name, "수수료", m_fee}, {"정산회사", m_settlement, "CTI", m_line}},
                   Row{Stretch, m_apply, m_applyAll, RejectButton("닫기")}});
    m_fee.setAlignment(Qt::AlignRight);
    // The keyboard moves the selection as the mouse does, so the fields follow the selection itself.
    connect(&m_list, &ReportList::SelectionChanged, this, &CDlgCompanyFee::OnSelectionChanged);
    m_applyAll.OnClick([this] { OnApplyAll(); });
    LoadCompanyConfig();
    // Called once directly, so that the fields and both buttons fit the selection from the start,
    // even if loading has sent no signal.
    OnSelectionChanged();
}

void CDlgCompanyFee::Open(FeeMode mode, QWidget* parent)
{
    if (!theApp.IsCompanyAdmin())
        return Say("사용할 권한이 없습니다. 관리자에게 문의하십시오.", "알림");
    // The dialog has to be built before it can be known whether there are companies, since the
    // constructor loads them. A failed load also leaves the list empty and ends in the same
    // message.
    CDlgCompanyFee dialog(mode, parent);
    if (!dialog.HasCompanies())
        return Say("수정할 업체가 없습니다.");
    dialog.Run();
}

void CDlgCompanyFee::LoadPaymentCompanies()
{
    // The entry for 0 must exist: it is what the fields show when no row is selected or a company
    // has no settlement company.
    m_settlement.Add("미지정", kNoSettlement);
    for (const SettlementCompany& company : LoadSettlementCompanies(theApp.m_nCompanyID, m_mode))
        m_settlement.Add(company.name, company.companyId);
}

void CDlgCompanyFee::LoadCompanyConfig()
{
    m_list.Clear();
    const auto rows = LoadCompanyFees(theApp.m_nCompanyID, m_mode);
    if (!rows)
        return;
    std::vector<RecordPtr> records;
    for (const CompanyFeeRow& row : *rows) {
        // The list shows "미지정" both for a row without a settlement company and for one whose
        // company has no known name. The id itself stays in the row, so the two cases remain
        // distinct when the row is selected.
        const QString name = row.settlementId == kNoSettlement ? QString() : CompanyName(row.settlementId);
        records.push_back(std::make_shared<CRecordCompanyFee>(row, name.isEmpty() ? "미지정" : name));
    }
    m_list.SetRecords(std::move(records));
}

void CDlgCompanyFee::ShowSettlement(int companyId)
{
    // An id that the choices lack, say 57, is added as "회사 57" and then chosen. This way 적용 on
    // another field writes 57 back and does not replace it. The added entry stays among the
    // choices while the dialog is open.
    if (!m_settlement.SetValue(companyId)) {
        m_settlement.Add(QString("회사 %1").arg(companyId), companyId);
        m_settlement.SetValue(companyId);
    }
}

void CDlgCompanyFee::OnSelectionChanged()
{
    // With no company chosen there is nothing to write to: the fields are empty and neither button acts.
    const auto row = m_list.Selected<CRecordCompanyFee>();
    m_apply->setEnabled(row != nullptr);
    m_applyAll.setEnabled(row != nullptr);
    if (!row) {
        m_name.SetValue({});
        m_fee.SetValue(0);
        m_settlement.SetValue(kNoSettlement);
        m_line.SetValue({});
        return;
    }
    m_name.SetValue(row->Value().name);
    m_fee.SetValue(row->Value().fee);
    ShowSettlement(row->Value().settlementId);
    m_line.SetValue(row->Value().lineKey);
}

bool CDlgCompanyFee::OnOK()
{
    // 적용 keeps the dialog open.
    OnApply();
    return false;
}

void CDlgCompanyFee::OnApply()
{
    // The right and the fields are tested before anything is read, so an entry that fails
    // `CheckFields` writes nothing.
    if (!theApp.IsCompanyAdmin() || !CheckFields(*this))
        return;
    const auto row = m_list.Selected<CRecordCompanyFee>();
    if (!row)
        return;
    const QString line = m_line.Value().trimmed();
    // Only `Taken` gets a message here. The reload follows whatever the result, so the row shows
    // what the server holds and not what was typed.
    if (SaveCompanyFee(row->Value().companyId, m_fee.Value(), m_settlement.Value(), line, m_mode) == LineResult::Taken)
        SayLineTaken(line);
    ReloadKeepingSelection();
}

void CDlgCompanyFee::OnApplyAll()
{
    if (!theApp.IsCompanyAdmin() || !CheckFields(*this))
        return;
    // The empty line key leaves the companies' own lines alone. The loop ends at the first
    // `Failed`: with five companies selected and the third failing, the first two are written and
    // the last two are not tried. `Taken` does not end it.
    for (const auto& row : m_list.Selection<CRecordCompanyFee>())
        if (SaveCompanyFee(row->Value().companyId, m_fee.Value(), m_settlement.Value(), {}, m_mode) ==
            LineResult::Failed)
            break;
    ReloadKeepingSelection();
}

void CDlgCompanyFee::ReloadKeepingSelection()
{
    // The next 적용 acts on the same companies, whose fields stay on show.
    std::set<int> selected;
    // The ids are collected before the reload because it replaces the records, and the old
    // pointers would match none of the new rows. A company that is gone after the reload simply
    // drops out of the selection.
    for (const auto& row : m_list.Selection<CRecordCompanyFee>())
        selected.insert(row->Value().companyId);
    LoadCompanyConfig();
    std::vector<RecordPtr> again;
    for (const auto& row : m_list.Records<CRecordCompanyFee>())
        if (selected.contains(row->Value().companyId))
            again.push_back(row);
    m_list.SelectRows(again);
}

CDlgCTI::CDlgCTI(QWidget* parent) : Dialog("CTI 설정", parent)
{
    SetBackground(kBackground);
    m_list.SetColumns({{"회사명", 200}, {"CTI", 150}});
    m_list.SetFitToWidth(true);
    m_list.SetMultipleSelection(false);
    SetBody(Column{m_list, Form{{"회사", m_name}, {"CTI", m_line}},
                   Row{Stretch, AcceptButton("적용"), RejectButton("닫기")}});
    // With no row selected the fields keep their last contents; `OnOK` does not rely on them alone
    // but needs a selected row.
    connect(&m_list, &ReportList::SelectionChanged, this, [this] {
        if (const auto row = m_list.Selected<CRecordCompanyCTI>()) {
            m_name.SetValue(row->Value().name);
            m_line.SetValue(row->Value().lineKey);
        }
    });
    LoadCompanyCTI();
}

void CDlgCTI::Open(QWidget* parent)
{
    if (!theApp.IsCompanyAdmin())
        return Say("사용할 권한이 없습니다. 관리자에게 문의하십시오.", "알림");
    CDlgCTI dialog(parent);
    if (dialog.List().RowCount() == 0)
        return Say("수정할 업체가 없습니다.");
    dialog.Run();
}

void CDlgCTI::LoadCompanyCTI()
{
    m_list.Clear();
    if (const auto rows = LoadCompanyLines(theApp.m_nCompanyID))
        m_list.Fill<CRecordCompanyCTI>(*rows);
}

bool CDlgCTI::OnOK()
{
    // 적용 keeps the dialog open.
    const auto row = m_list.Selected<CRecordCompanyCTI>();
    if (!row)
        return false;
    const QString line = m_line.Value().trimmed();
    // The line is sent even when the field is blank, so clearing the field and pressing 적용 is a
    // change too. The list is read again after any result, including a refused line.
    if (SetCompanyLine(row->Value().companyId, line) == LineResult::Taken)
        SayLineTaken(line);
    LoadCompanyCTI();
    return false;
}

CDlgOrgCenter::CDlgOrgCenter(QWidget* parent) : Dialog("센터 조직도", parent)
{
    SetBackground(kBackground);
    m_list.SetColumns({{"INDEX", 54},
                       {"상호명", 100},
                       {"대표자", 100},
                       {"전화번호", 100},
                       {"핸드폰", 100},
                       {"PRI 번호", 100},
                       {"계좌번호", 100},
                       {"캔슬번호", 100}});
    m_list.SetFitToWidth(true);
    SetBody(Column{m_list, Row{Stretch, AcceptButton("닫기(&C)")}});
    WaitCursor busy;
    const auto members = LoadCentreChart(theApp.m_nCenterID, theApp.m_nCompanyID);
    // After a failed load the dialog still opens, with its columns and no rows.
    if (!members)
        return;
    std::vector<RecordPtr> records;
    int number = 0;
    for (const ChartMember& m : *members)
        records.push_back(std::make_shared<CRecordReportOrgCenter>(++number, m));
    m_list.SetRecords(std::move(records));
}

bool CDlgOrgCenter::MayOpen()
{
    // Both parts are needed: an administrator of a member company is refused, and so is an
    // ordinary user of the centre.
    return theApp.IsCentre() && theApp.IsAdminOrDeputy();
}

void CDlgOrgCenter::Open(QWidget* parent)
{
    if (!MayOpen())
        return Inform("소속 센터 관리자만 조회할 수 있습니다.", "알림");
    CDlgOrgCenter(parent).Run();
}
