/*
 * Shows riders with their insurance under a filter, and is the starting point for work on them:
 * editing a record, restricting or releasing riders, inquiring, listing deposits and exporting. A
 * search reads the filter fields, queries, narrows by side and refills the list. Editing replaces
 * just the one row from what the dialog returns, while restricting and releasing search again.
 * Buttons and ribbon commands call the same handlers. Column numbers tie the cell switch, the
 * column table and the export together, so they must change as one.
 */
#include "riders/insurance/FormBohum.h"

#include "controls/excel/ExportGate.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/Theme.h"
#include "kit/forms/Layout.h"
#include "riders/insurance/DlgBohumEdit.h"
#include "riders/insurance/DlgBohumMoney.h"
#include "riders/insurance/DlgRiderBohum.h"
#include "riders/logs/RiderUseStop.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

const QString kShortDate = "yy-MM-dd";

QIcon Dot(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(130));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    return QIcon(pixmap);
}

QString Yes(bool value)
{
    return value ? "예" : "";
}

/// One rider of the list, known by his id.
class CRecordBohum : public RecordOf<InsuredRider>
{
public:
    // The base gets no cells, as Cell makes them from the rider when asked.
    explicit CRecordBohum(const InsuredRider& rider) : RecordOf(rider, {}) {}

    // The case numbers are positions in kColumns, 0 to 21. 충전금 carries its number beside the
    // formatted text, while 보험료 is plain text.
    ReportCell Cell(int column) const override
    {
        // Static here and not at namespace scope, as a QPixmap can only be made once the
        // application object exists.
        static const QIcon insured = Dot(QColor(0x2e, 0xb8, 0x3c));
        static const QIcon uninsured = Dot(QColor(0xa0, 0xa0, 0xa0));
        const InsuredRider& r = Value();
        switch (column) {
        case 0: return ReportCell(r.riderId).WithIcon(r.insured ? insured : uninsured);
        case 1: return r.inGroupName;
        case 2: return r.companyName;
        case 3: return r.name;
        case 4: return r.number;
        case 5: return Yes(r.restricted);
        case 6: return r.joinedAt.toString(kShortDate);
        case 7: return r.residentNumber;
        case 8: return r.licence;
        case 9: return ReportCell(FormatMoney(r.balance), double(r.balance));
        case 10: return Yes(r.insured);
        case 11: return Yes(r.side == int(InsurerSide::Own));
        case 12: return theApp.Doc().InsuranceKinds().value(r.kind);
        case 13: return r.start.toString(kShortDate);
        case 14: return r.end.toString(kShortDate);
        case 15: return r.policy;
        case 16: return QString::number(r.premium);
        case 17: return r.memo;
        case 18: return r.companyMemo;
        case 19: return Yes(r.registered);
        case 20: return Yes(r.consent);
        case 21: return r.inquiredAt;
        default: return {};
        }
    }
    // A row rebuilt after editing has the same key as the one it replaces, since OpenRecord leaves
    // the id alone.
    qint64 Key() const override { return Value().riderId; }
};

const std::vector<ReportColumn> kColumns = {
    ReportColumn{"No", 22, Qt::AlignCenter}.Fits("0000", true),
    {"소속그룹", 85, Qt::AlignCenter},
    {"소속사", 85, Qt::AlignCenter},
    {"이름", 70},
    {"사번", 50},
    {"제한", 50},
    {"입사일", 70},
    {"주민번호", 100},
    {"운전면허", 120, Qt::AlignCenter},
    {"충전금", 70, Qt::AlignRight},
    {"보험", 50, Qt::AlignCenter},
    {"자사", 50, Qt::AlignCenter},
    {"종류", 50, Qt::AlignCenter},
    {"가입일", 70},
    {"만기일", 70},
    {"증권번호", 120},
    {"보험료", 120},
    {"보험메모", 180},
    {"회사메모", 180},
    {"보험개발원", 80, Qt::AlignCenter},
    {"개인정보동의", 80, Qt::AlignCenter},
    {"보험조회일시", 120, Qt::AlignCenter},
};

} // namespace

CFormBohum::CFormBohum()
{
    namespace C = InsuranceCommand;
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Theme::kDialogBackground);
    setPalette(colours);

    // 0 stands for all groups and is chosen at the start; the document's groups follow under their
    // own ids.
    m_group.Add("전체그룹", 0);
    const NameMap& inGroups = theApp.Doc().InGroupNames();
    for (auto name = inGroups.cbegin(); name != inGroups.cend(); ++name)
        m_group.Add(name.value(), name.key());
    m_group.SetValue(0);
    m_number.OnEnter([this] { OnSearch(); });
    // As from a ribbon's field, Down goes to the list below.
    m_number.OnDown([this] { TakeKeyboard(); });

    m_list.SetColumns(kColumns);
    m_list.SetFirstColumnFormat(Qt::AlignCenter);
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) { OpenRecord(hit.record); });

    // Restriction, release and the export come from the ribbon's buttons while the form is on display; the deposit
    // list has no button of its own.
    Column{Row{m_state, "그룹", m_group, m_kind, m_insured, m_side, "사번", Width(m_number, 60),
               new Button("검 색", [this] { OnSearch(); }), new Button("보험가입조회", [this] { OnInquiry(); }),
               Stretch},
           m_list}
        .Fill(*this);

    m_commands.On(C::Search, [this] { OnSearch(); });
    m_commands.On(C::Restrict, [this] { SetRestricted(true); });
    m_commands.On(C::Unrestrict, [this] { SetRestricted(false); });
    m_commands.On(C::ExportExcel, [this] { OnExportExcel(); });
    m_commands.On(C::Inquiry, [this] { OnInquiry(); });
    m_commands.On(C::Deposits, [this] { OnDeposits(); });
    // The insurer's applications belong to the rider screen; here the ribbon's button does nothing.
    m_commands.Rules(C::Applications).EnabledWhen([] { return false; });
    OnSearch();
}

CFormBohum::~CFormBohum() = default;

void CFormBohum::OnShowView()
{
    Workspace::Current().ShowRowCount(m_list.RowCount());
}

InsuranceFilter CFormBohum::Filter() const
{
    // A value below 0 from a choice field is raised to 0, so the casts to State and Insured never
    // see a negative number.
    return {.inGroupId = std::max(m_group.Value(), 0),
            .state = InsuranceFilter::State(std::max(m_state.Value(), 0)),
            .kind = std::max(m_kind.Value(), 0),
            .insured = InsuranceFilter::Insured(std::max(m_insured.Value(), 0)),
            .riderNumber = ParseMoney(m_number.Value())};
}

void CFormBohum::OnSearch()
{
    m_list.Clear();
    // Not const, as the side filter removes from it: with 자사 (1) a rider whose side is 0 stays and
    // one whose side is 1 goes; with 타사 (2) it is the reverse. A choice of 0 removes nobody.
    auto riders = LoadInsuredRiders(Filter());
    if (!riders)
        return;
    // 자사 and 타사 narrow the list by the side that insured the rider.
    if (const int side = m_side.Value(); side > 0)
        std::erase_if(*riders, [side](const InsuredRider& rider) { return (rider.side != 0) != (side == 2); });
    m_list.Fill<CRecordBohum>(*riders);
    m_list.SortList();
    Workspace::Current().ShowRowCount(m_list.RowCount());
}

void CFormBohum::keyPressEvent(QKeyEvent* event)
{
    // Enter opens a record only while the focus is inside the list; otherwise the key goes on to
    // the base class.
    if (IsEnterKey(*event) && m_list.isAncestorOf(focusWidget())) {
        OpenRecord(m_list.Selected());
        return;
    }
    View::keyPressEvent(event);
}

void CFormBohum::OpenRecord(const RecordPtr& record)
{
    // A null record, or one of another class, comes out null and opens nothing. The shared pointer
    // also keeps the row's record alive while the dialog runs, even if the list is refilled.
    const auto row = std::dynamic_pointer_cast<CRecordBohum>(record);
    if (!row)
        return;
    const InsuredRider& rider = row->Value();
    CDlgBohumEdit dialog({.riderId = rider.riderId,
                          .companyName = rider.companyName,
                          .name = rider.name,
                          .number = rider.number,
                          .residentNumber = rider.residentNumber,
                          .insured = rider.insured ? 1 : 0,
                          .kind = rider.kind,
                          .policy = rider.policy,
                          .memo = rider.memo},
                         this);
    // A copy, so that fields the dialog does not hand back keep what the row had.
    InsuredRider changed = rider;
    if (!dialog.Run()) {
        // Cancelled, the row keeps what it showed, but for a premium paid meanwhile: it is paid, and the balance that
        // the row showed is no more.
        if (dialog.PaidPremium()) {
            // With 50,000 on the row and a premium of 20,000 paid, the row goes to 30,000 although
            // the record was cancelled.
            changed.balance = dialog.Balance();
            m_list.Put(std::make_shared<CRecordBohum>(changed));
        }
        return;
    }
    // The row shows what was saved, and the balance as the record last read or left it.
    const InsuranceChange& saved = dialog.Saved();
    changed.insured = saved.insured != 0;
    changed.side = int(saved.side);
    changed.kind = saved.kind;
    // The dialog gives dates and the row holds date-times, so the start of the day is taken.
    changed.start = saved.start.startOfDay();
    changed.end = saved.end.startOfDay();
    changed.policy = saved.policy;
    changed.memo = saved.memo;
    changed.balance = dialog.Balance();
    m_list.Put(std::make_shared<CRecordBohum>(changed));
}

void CFormBohum::SetRestricted(bool restricted)
{
    // Only restricting asks first; a release goes straight on.
    if (restricted && !Confirm("사용제한 하시겠습니까?"))
        return;
    std::vector<int> riderIds;
    for (const auto& row : m_list.Selection<CRecordBohum>())
        riderIds.push_back(row->Value().riderId);
    SetRidersStop(riderIds, restricted ? RiderUse::Restricted : RiderUse::Released,
                  restricted ? "보험관리사용제한" : "보험관리제한해제");
    // Reads the list anew whatever came of the call, with the filter fields as they stand now.
    OnSearch();
}

void CFormBohum::OnExportExcel()
{
    const WaitCursor busy;
    // 0, 4 and 9 are kept out of the text columns: the rider's id, 사번 and 충전금, whose cells carry
    // numbers.
    if (PassExportGate(m_list.RowCount(), "보험관리"))
        ExportListToExcel(m_list, TextColumns::AllBut({0, 4, 9}));
}

void CFormBohum::OnInquiry()
{
    const auto row = m_list.Selected<CRecordBohum>();
    if (!row) {
        Warn("기사를 선택하세요");
        return;
    }
    // Made on first use and reused for later riders; as a child of the form it is deleted with it.
    if (!m_inquiry)
        m_inquiry = new CDlgRiderBohum(this);
    // The id goes in before the load, which reads by it; the other order would show the previous
    // rider.
    m_inquiry->SetRiderId(row->Value().riderId);
    m_inquiry->LoadRiderInsurance();
    m_inquiry->Present();
}

void CFormBohum::OnDeposits()
{
    // Lives for one run, so each opening starts with a fresh search, unlike the inquiry dialog,
    // which is kept.
    CDlgBohumMoney deposits(this);
    deposits.Run();
}
