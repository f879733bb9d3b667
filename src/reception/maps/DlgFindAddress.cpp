#include "reception/maps/DlgFindAddress.h"

#include "reception/maps/MapService.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

class CRecordReportAddrList : public ReportRecord
{
public:
    explicit CRecordReportAddrList(PlaceHit hit) : ReportRecord{hit.name, hit.address}, m_hit(std::move(hit)) {}
    PlaceHit m_hit;
};

} // namespace

CDlgFindAddress::CDlgFindAddress(QWidget* owner) : Popup(owner)
{
    m_list.SetColumns({{"상호", 70}, {"주소", 120}});
    m_list.SetFitToWidth(true);
    m_list.SetMultipleSelection(false);
    SetBody(m_list);
    m_list.View().installEventFilter(this);
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        if (const auto row = std::dynamic_pointer_cast<CRecordReportAddrList>(hit.record))
            Choose(row->m_hit);
    });
}

bool CDlgFindAddress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_list.View() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (const auto row = m_list.Selected<CRecordReportAddrList>())
                Choose(row->m_hit);
            return true;
        }
    }
    return Popup::eventFilter(watched, event);
}

void CDlgFindAddress::Add(const std::vector<PlaceHit>& hits)
{
    for (const PlaceHit& hit : hits)
        m_list.Put(std::make_shared<CRecordReportAddrList>(hit));
}

int CDlgFindAddress::SearchAddress(const QString& text)
{
    m_list.Clear();
    m_strName.clear();
    m_strRegion.clear();
    m_strAddress.clear();
    m_nLat = m_nLng = 0;
    const auto hits = ::SearchAddress(text);
    if (!hits)
        return -1;
    Add(*hits);
    return static_cast<int>(hits->size());
}

int CDlgFindAddress::SearchKeyword(const QString& text)
{
    const auto hits = ::SearchKeyword(text);
    if (!hits)
        return -1;
    Add(*hits);
    return static_cast<int>(hits->size());
}

bool CDlgFindAddress::Search(const QString& text)
{
    const int addresses = SearchAddress(text);
    // A request that could not be made has been told; the second would only fail again.
    if (addresses < 0)
        return false;
    return SearchKeyword(text) > 0 || addresses > 0;
}

void CDlgFindAddress::Choose(const PlaceHit& hit)
{
    m_strAddress = hit.address;
    m_strRegion = hit.region;
    m_strName = hit.name;
    m_nLat = hit.Latitude();
    m_nLng = hit.Longitude();
    // Told after the handler of the key or the click has returned, as the owner hides this list.
    QMetaObject::invokeMethod(
        this, [this, target = m_nTarget] { emit AddressChosen(target); }, Qt::QueuedConnection);
}
