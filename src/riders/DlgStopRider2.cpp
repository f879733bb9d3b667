#include "riders/DlgStopRider2.h"

#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "kit/Theme.h"
#include "riders/DlgRiderStop.h"

namespace {

const QString kTimeFormat = "yyyy-MM-dd HH:mm";

class CRecordStopRiderSearchDay : public RecordOf<RiderStop>
{
public:
    CRecordStopRiderSearchDay(const RiderStop& stop, bool perCustomer) : RecordOf(stop, {}), m_perCustomer(perCustomer)
    {
    }
    ReportCell Cell(int column) const override
    {
        const RiderStop& stop = Value();
        const QString time = stop.registeredAt.toString(kTimeFormat);
        if (!m_perCustomer) {
            switch (column) {
            case 0: return ReportCell(stop.stopId).WithIcon(QIcon::fromTheme("im-ban-user"));
            case 1: return time;
            case 2: return CompanyName(stop.registrarId);
            case 3: return CompanyName(stop.riderCompanyId);
            case 4: return stop.rider;
            case 5: return stop.orderId;
            case 6: return stop.days;
            case 7: return stop.reason;
            default: return {};
            }
        }
        switch (column) {
        case 0: return ReportCell(stop.stopId).WithIcon(QIcon::fromTheme("im-ban-user"));
        case 1: return time;
        case 2: return stop.customerName;
        case 3: return stop.customerPhone;
        case 4: return CompanyName(stop.riderCompanyId);
        case 5: return stop.rider;
        case 6: return stop.orderId;
        case 7: return stop.reason;
        default: return {};
        }
    }
    qint64 Key() const override { return Value().stopId; }

private:
    bool m_perCustomer;
};

} // namespace

CDlgStopRider2::CDlgStopRider2(QWidget* parent) : Dialog("불량 기사 관리", parent)
{
    SetBackground(Theme::kDialogBackground);
    auto* add = new QPushButton("불량기사 등록하기");
    m_release = new QPushButton("제한 해제(&R)");
    for (QPushButton* button : {add, m_release})
        button->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &CDlgStopRider2::Register);
    connect(m_release, &QPushButton::clicked, this, &CDlgStopRider2::Release);
    m_owner.OnChange([this] { OwnerChanged(); });
    m_kind.OnChange([this] {
        BuildColumns();
        Search();
    });
    SetBody(Column{Row{m_owner, Space(20), m_kind, Stretch}, m_list,
                   Row{add, m_release, Stretch, RejectButton("닫기(&C)")}});
    // Only the centre releases; the owner choice starts at its own registrations.
    m_release->setEnabled(theApp.IsCentre());
    BuildColumns();
    Search();
}

void CDlgStopRider2::BuildColumns()
{
    if (m_kind.Value() == 0)
        m_list.SetColumns({{"등록번호", 100},
                           {"등록일시", 110},
                           {"등록센터", 80},
                           {"소속회사", 80},
                           {"기사명(번호)", 80},
                           {"접수번호", 80},
                           {"기간(일)", 80},
                           {"등록사유", 80}});
    else
        m_list.SetColumns({{"등록번호", 100},
                           {"등록일시", 110},
                           {"고객이름", 80},
                           {"고객전화번호", 100},
                           {"소속회사", 100},
                           {"기사명(번호)", 110},
                           {"접수번호", 65},
                           {"등록사유", 300}});
}

void CDlgStopRider2::Search()
{
    m_list.Clear();
    const bool perCustomer = m_kind.Value() == 1;
    const auto owner = StopOwner(m_owner.Value());
    const auto stops = perCustomer ? LoadRiderStopsByCustomer(theApp.m_nCenterID, owner)
                                   : LoadRiderStopsByDays(theApp.m_nCenterID, owner);
    if (stops)
        m_list.Fill<CRecordStopRiderSearchDay>(*stops, perCustomer);
}

void CDlgStopRider2::OwnerChanged()
{
    m_release->setEnabled(m_owner.Value() == 0 && theApp.IsCentre());
    Search();
}

void CDlgStopRider2::Register()
{
    CDlgRiderStop dialog(this);
    const std::optional<RiderStopChoice> choice = dialog.Ask();
    if (choice && RegisterRestriction(*choice, 0))
        Search();
}

void CDlgStopRider2::Release()
{
    const auto selected = m_list.Selected<CRecordStopRiderSearchDay>();
    if (!selected) {
        Inform("먼저 해제할 항목을 선택하십시오.", "알림");
        return;
    }
    if (m_owner.Value() == 0)
        ReleaseRiderStop(selected->Value().stopId);
    Search();
}
