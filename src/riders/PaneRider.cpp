#include "riders/PaneRider.h"

#include "companies/money/PopMoney.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"
#include "kit/forms/Layout.h"
#include "messaging/DlgSms.h"

#include <QPainter>

namespace {

/// A terminal, grey while the rider is away and coloured while he is at work.
QIcon TerminalIcon(bool atWork)
{
    static const std::array<QIcon, 2> icons = [] {
        std::array<QIcon, 2> made;
        for (int i = 0; i < 2; ++i) {
            QPixmap pixmap(20, 18);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QColor(60, 60, 60));
            painter.setBrush(i ? QColor(40, 160, 80) : QColor(170, 170, 170));
            painter.drawRoundedRect(QRectF(5.5, 1.5, 9, 15), 2, 2);
            painter.setBrush(i ? QColor(200, 240, 255) : QColor(220, 220, 220));
            painter.drawRect(QRectF(7.5, 3.5, 5, 6));
            made[i] = QIcon(pixmap);
        }
        return made;
    }();
    return icons[atWork ? 1 : 0];
}

QString JoinedCompanyName(int companyId)
{
    const auto& joined = theApp.Doc().JoinCompanies();
    const auto found = joined.find(companyId);
    return found == joined.end() || !found->second ? QString() : found->second->m_strColumn13;
}

} // namespace

CPaneRider::CPaneRider()
{
    const auto mode = [this](CommandId id, Mode value) {
        m_commands.On(id, [this, value] { SetMode(value); }).CheckedWhen([this, value] { return m_mode == value; });
    };
    mode(ShowAll, Mode::All);
    mode(ShowAtWork, Mode::AtWork);
    mode(ShowOnDuty, Mode::OnDuty);
    m_commands.On(Refresh, [this] { RefreshCache(); });
    m_commands.On(CashDeposit, [this] {
        if (theApp.MayManageRiders())
            Deposit(DepositKind::Cash);
    });
    m_commands.On(RemittanceDeposit, [this] { Deposit(DepositKind::Remittance); });
    m_commands.On(SendSms, [this] { SendText(); });

    m_toolBar.SetItems({{ShowAll, "전체", "view-list-details"},
                        {ShowAtWork, "접속", "network-transmit-receive"},
                        {ShowOnDuty, "출근", "user-available"},
                        {Refresh, "검색", "view-refresh"}});
    const std::map<CommandId, QString> tips{{ShowAll, "전체 기사를 표시합니다."},
                                            {ShowAtWork, "현재 접속된 기사를 표시합니다."},
                                            {ShowOnDuty, "출근기사를 표시합니다."},
                                            {Refresh, "기사현황을 업데이트합니다."}};
    m_toolBar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const std::array<CommandId, 4> order{ShowAll, ShowAtWork, ShowOnDuty, Refresh};
    for (int i = 0; i < int(order.size()) && i < int(m_toolBar.actions().size()); ++i)
        m_toolBar.actions()[i]->setToolTip(tips.at(order[size_t(i)]));

    m_list.SetColumns({{"기사번호", 120},
                       {"변경", 42},
                       {"도착지", 70},
                       {"건수", 40, Qt::AlignRight},
                       {"잔액", 65, Qt::AlignRight},
                       {"재접", 40, Qt::AlignRight},
                       {"소속사", 80},
                       {"복장", 80},
                       {"No", 0, Qt::AlignRight}});
    m_list.SetMultipleSelection(false);
    m_list.SortBy(0, Qt::AscendingOrder);
    connect(&m_list, &ReportList::DoubleClicked, this, [](const ReportHit& hit) {
        const int riderId = hit.record ? hit.record->Cell(kRiderIdColumn).text.toInt() : 0;
        if (riderId >= 1)
            Workspace::Current().OpenRiderOrders(riderId, {});
    });
    connect(&m_list, &ReportList::RightClicked, this, &CPaneRider::OnRightClick);

    m_refreshLock.setSingleShot(true);
    m_refreshLock.setInterval(15'000);
    connect(&m_refreshLock, &QTimer::timeout, this, [this] { m_refreshAllowed = true; });

    Tight(Column{m_toolBar, m_list}).FillToEdges(*this);
}

bool CPaneRider::Qualifies(const CObjRider& rider) const
{
    switch (m_mode) {
    case Mode::AtWork: return rider.m_bAtWork;
    case Mode::OnDuty: return rider.m_bAtWork || rider.m_nOrderCount > 0;
    case Mode::All: break;
    }
    return true;
}

RecordPtr CPaneRider::MakeRow(const CObjRider& rider, const QString& numberAndName) const
{
    const QString first =
        numberAndName.isNull() ? QString("%1 (%2)").arg(rider.m_nRiderNumber, 3).arg(rider.m_strName) : numberAndName;
    return std::make_shared<ColourCodedRecord>(
        std::vector<ReportCell>{ReportCell(first).WithIcon(TerminalIcon(rider.m_bAtWork)),
                                rider.m_dtChanged.toString("HH:mm"), rider.m_strDestination,
                                FormatMoney(rider.m_nOrderCount), FormatMoney(rider.m_nBalance),
                                FormatMoney(rider.m_nReReceiveCount), JoinedCompanyName(rider.m_nCompanyID),
                                GetDressLabel(rider.m_nDress), QString::number(rider.m_nRiderID)},
        rider.m_nRiderID);
}

void CPaneRider::RebuildRows()
{
    m_list.Clear();
    if (!theApp.IsCentre() && !theApp.HeadsInGroup())
        return;
    std::vector<RecordPtr> rows;
    for (const auto& [id, rider] : theApp.Doc().Riders())
        if (rider && Qualifies(*rider))
            rows.push_back(MakeRow(*rider));
    m_list.SetRecords(std::move(rows));
}

void CPaneRider::UpdateRiderRow(int riderId)
{
    const auto rider = theApp.Doc().FindRider(riderId);
    if (!rider)
        return;
    const RecordPtr row = m_list.Find(riderId);
    if (!Qualifies(*rider)) {
        if (row)
            m_list.Remove(row);
        return;
    }
    // A row keeps the number and name it was made with.
    m_list.Put(MakeRow(*rider, row ? row->Cell(0).text : QString()));
}

void CPaneRider::SetRiderConnected(int riderId, bool atWork)
{
    theApp.Doc().SetRiderAtWork(riderId, atWork);
    UpdateRiderRow(riderId);
}

void CPaneRider::SetMode(Mode mode)
{
    m_mode = mode;
    RebuildRows();
}

void CPaneRider::RefreshCache()
{
    if (!m_refreshAllowed)
        return;
    theApp.Doc().LoadRiders();
    RebuildRows();
    m_refreshAllowed = false;
    m_refreshLock.start();
}

std::optional<Menu> CPaneRider::RowMenu(int riderId) const
{
    if (!theApp.MayViewRiderSettlement() || (theApp.RiderMoneyMode() == 0 && theApp.MayManageRiders()) || riderId < 1)
        return std::nullopt;
    Menu menu{{CashDeposit, "현금 입금..."}, {RemittanceDeposit, "송금 입금..."}, {SendSms, "문자 메시지 보내기..."}};
    if (!theApp.MayChargeRiders())
        menu.Remove({CashDeposit, RemittanceDeposit});
    return menu;
}

void CPaneRider::Deposit(DepositKind kind)
{
    // The booking shows its own refusals; the change log brings the new balance to the row.
    if (const auto charge = AskRiderCharge(m_nClickedRider, kind, this))
        theApp.SaveRiderMoney(charge->kind, charge->amount, m_nClickedRider, charge->memo);
}

void CPaneRider::SendText()
{
    const auto rider = theApp.Doc().FindRider(m_nClickedRider);
    OpenSms(rider ? rider->Phone() : QString(), theApp.m_strCompanyTel, this);
}

void CPaneRider::OnRightClick(const ReportHit& hit)
{
    if (!hit.record)
        return;
    const int riderId = hit.record->Cell(kRiderIdColumn).text.toInt();
    const std::optional<Menu> menu = RowMenu(riderId);
    if (!menu)
        return;
    m_nClickedRider = riderId;
    menu->Popup(m_router, hit.screenPos);
}
