/*
 * Keeps the desk's orders, riders, companies and tariffs in memory, so that screens read maps
 * instead of asking the server. Most loaders take one path: `Read` runs the call, and once more
 * after a lost link, `ReadOrReport` shows a failure, a reader from DocumentQueries builds objects,
 * and then the cache changes. The calls take their ids from `theApp`, and the settings and cost
 * loaders write back to it. Order counts depend on the loaded companies, so `LoadCompanies` also
 * recounts the orders.
 */
#include "core/document/DriverDoc.h"

#include "core/App.h"
#include "core/AppQueries.h"
#include "core/document/DocumentQueries.h"
#include "core/document/OrderLoad.h"
#include "kit/Boxes.h"
#include "platform/Desktop.h"

namespace {

// Builds all the rows before it touches the map, so a failure keeps the old objects, while a
// successful answer without rows empties the map. Of two rows with one id the later wins.
template <class T>
bool Replace(ObjectMap<T>& objects, odbc::Result result, std::vector<T> (*read)(odbc::Result&), int T::*id)
{
    const std::vector<T> rows = read(result);
    if (!result)
        return false;
    objects.clear();
    for (const T& row : rows)
        objects[row.*id] = std::make_shared<const T>(row);
    return true;
}

// The id that stands for the company at the given level. A branch is the company itself, and a
// value outside the enum ends there too.
int AncestorAt(OrgLevel level, const CObjCompany& company)
{
    switch (level) {
    case OrgLevel::Company: return company.TopCompanyId();
    case OrgLevel::SituationRoom: return company.SituationRoomId();
    case OrgLevel::CallCentre: return company.CentreId();
    case OrgLevel::HeadOffice: return company.InGroupId();
    case OrgLevel::District: return company.ParentCompanyId();
    case OrgLevel::Branch: break;
    }
    return company.m_nCompanyID;
}

} // namespace

// The cache only stores the rule here. It first asks it when an order arrives, and by then the
// company map, which is declared after `m_orders`, exists.
CDriverDoc::CDriverDoc() : m_orders([this](const CObjOrder& order) { return IsCounted(order); }) {}

CDriverDoc::~CDriverDoc()
{
    // A document that never connected did not register itself, so it must not clear the pointer to
    // another one.
    if (theApp.m_pDoc == this)
        theApp.m_pDoc = nullptr;
}

bool CDriverDoc::OnNewDocument()
{
    if (!m_database.ConnectDB()) {
        Warn("서버에 접속할수 없습니다.");
        return false;
    }
    theApp.m_pDoc = this;
    return true;
}

template <class... Args>
odbc::Result CDriverDoc::Read(const QString& sql, const Args&... args)
{
    // One repeat at most: a second loss goes to the caller as a failed result, and when the link
    // cannot be opened again the first result does, with its diagnostics. The check comes right
    // after `Run`, so a failure met later, while rows are read, is not retried here.
    odbc::Result result = m_database.Connection().Run(sql, args...);
    if (result.LostLink() && m_database.ConnectDB())
        return m_database.Connection().Run(sql, args...);
    return result;
}

template <class... Args>
odbc::Result CDriverDoc::ReadOrReport(const QString& sql, const Args&... args)
{
    odbc::Result result = Read(sql, args...);
    result.OnFailure(ShowDiagnostics);
    return result;
}

int CDriverDoc::LoadAllOrders()
{
    // The board never shows a mixture of two loads: whatever this one cannot read is gone, and the box says so.
    m_orders.Clear();
    m_staleOrders.clear();
    // The position first: a change that falls between it and the snapshot that every part reads is then heard again,
    // never missed.
    odbc::Result position = Read("{? = call dbo.bp_GetLogPosition()}");
    position.OnFailure(ShowLoadDiagnostics);
    if (position) {
        // Copied here so that the threads that read the parts need nothing from `theApp`.
        const DeskOrders desk{.level = static_cast<int>(theApp.m_nOrgLevel),
                              .companyId = theApp.m_nCompanyID,
                              .inGroupId = theApp.m_nInGroupID,
                              .centreId = theApp.m_nCenterID,
                              .branchId = theApp.CallBranchId(),
                              .userNo = theApp.m_nUserNo,
                              .localAreaCode = theApp.m_strAreaCode,
                              .reservationLeadMinutes = theApp.m_nReserveMinutes};
        OrderLoad load;
        if (auto orders = load.Run(m_database.Connection(), DatabaseSettings(), desk)) {
            m_orders.Reserve(orders->size());
            // Each `Put` counts the order by the companies known now. The screens get one signal
            // for the whole load, not one for each order.
            for (OrderPtr& order : *orders)
                m_orders.Put(std::move(order));
            emit OrderCountsChanged();
            return position.ReturnValue();
        }
        ShowLoadDiagnostics(*load.Failure());
    }
    // The cache was emptied above, so the counts have changed although the load failed.
    emit OrderCountsChanged();
    Say("에러- bp_GetAllOrder2");
    return -1;
}

bool CDriverDoc::LoadOrder(int orderId)
{
    odbc::Result result =
        Read("{ call dbo.bp_GetOrderByID4(?,?,?,?,?,?,?) }", orderId, theApp.m_nOrgLevel, theApp.m_nCompanyID,
             theApp.m_nInGroupID, theApp.m_nCenterID, theApp.CallBranchId(), theApp.m_nUserNo);
    const OrderPtr order = ReadOrder(result);
    // Tested before `order`: a null order means that this desk no longer sees it only when the
    // read itself succeeded.
    if (!result) {
        // One box for an outage, not one for each order that changed just before it.
        const bool first = m_staleOrders.empty();
        m_staleOrders.insert(orderId);
        // If orders 11, 12 and 13 fail in turn, only 11 brings a box. `TakeStaleOrders` empties
        // the set, so the next failure after it speaks again.
        if (first)
            Say("에러- bp_GetOrderByIDNew");
        return false;
    }
    m_staleOrders.erase(orderId);
    if (!order) {
        if (m_orders.Remove(orderId))
            emit OrderCountsChanged();
        return false;
    }

    // The company may be missing from the cache; then only an order of the signed-in company
    // itself counts as ours.
    const auto company = FindCompany(order->m_nCompanyID);
    const bool ours =
        order->m_nCompanyID == theApp.m_nCompanyID || (company && company->CentreId() == theApp.m_nCompanyID);
    if (theApp.m_nSound && ours && order->m_nState == OrderState::Driving)
        Desktop::PlaySound("ding.wav");

    const bool isNew = m_orders.Put(order);
    emit OrderCountsChanged();
    return isNew;
}

// The cache subtracts by this rule what it added by it, so whatever changes the answers must be
// followed by `Recount`. Say an order is put while its company is not loaded, and is not counted:
// were the company then loaded without a recount, removing the order would take its state's count
// from 0 to -1.
bool CDriverDoc::IsCounted(const CObjOrder& order) const
{
    if (order.m_nPickup)
        return false;
    const auto company = FindCompany(order.m_nCompanyID);
    return order.m_nCompanyID == theApp.m_nCompanyID || (company && company->BelongsTo(theApp.m_nCompanyID));
}

bool CDriverDoc::IsOrderInScope(const CObjOrder& order) const
{
    // Unlike in `IsCounted`, an order whose company is not cached is out of scope, even one of the
    // signed-in company. A user at call centre level signed in as 5 sees the orders of company 5
    // and of those whose `CentreId()` is 5.
    const auto company = FindCompany(order.m_nCompanyID);
    return company && theApp.MayTakeCalls() &&
           (theApp.m_nCompanyID == company->m_nCompanyID ||
            theApp.m_nCompanyID == AncestorAt(theApp.m_nOrgLevel, *company));
}

bool CDriverDoc::LoadRiders()
{
    odbc::Result result = ReadOrReport("{ call bp_RiderPaneObj(?) }", theApp.m_nCompanyID);
    const std::vector<CObjRider> riders = ReadRiders(result);
    if (!result) {
        Say("에러- bp_RiderPaneObj");
        return false;
    }
    // A rider whom the call no longer returns stays on the pane until the program starts again.
    for (const CObjRider& rider : riders)
        m_riders[rider.m_nRiderID] = std::make_shared<const CObjRider>(rider);
    return true;
}

bool CDriverDoc::LoadRider(int riderId)
{
    odbc::Result result = ReadOrReport("{ call bp_RiderObjRiderID(?,?) }", riderId, theApp.m_nCompanyID);
    const std::vector<CObjRider> riders = ReadRiders(result);
    if (!result)
        Say("에러- bp_RiderObjRiderID");
    // An empty list comes from a failure or from a rider whom the call does not return for this
    // company; only the failure brings a box.
    if (riders.empty())
        return false;
    m_riders[riderId] = std::make_shared<const CObjRider>(riders.front());
    return true;
}

bool CDriverDoc::RefreshRider(int riderId, bool load)
{
    // The short circuit spares the server a call for each logged rider whom nobody here has
    // loaded.
    return (load || FindRider(riderId)) && LoadRider(riderId);
}

void CDriverDoc::SetRiderAtWork(int riderId, bool atWork)
{
    if (const auto cached = FindRider(riderId)) {
        // Cached riders are shared and const, so the change goes into a copy that takes over the
        // slot; a pointer handed out earlier still shows the old state. The server is not told.
        auto rider = std::make_shared<CObjRider>(*cached);
        rider->m_bAtWork = atWork;
        m_riders[riderId] = std::move(rider);
    }
}

bool CDriverDoc::LoadCompanies()
{
    constexpr int kShortestMainNumber = 8;
    if (!Replace(m_companies, ReadOrReport("{ call bp_ObjCompany1(?) }", theApp.m_nHeadCompanyID), ReadCompanies,
                 &CObjCompany::m_nCompanyID))
        return false;

    // A line key or main number that no company has any more still leads to the one that had it.
    m_ownCompanies.clear();
    // The map runs by ascending id, so when two companies share a line key or main number, the
    // higher id gets it.
    for (const auto& [id, company] : m_companies) {
        if (!company->LineKey().isEmpty())
            m_companyOfLine[company->LineKey()] = id;
        if (company->MainNumber().size() >= kShortestMainNumber)
            m_companyOfMainNumber[company->MainNumber()] = id;
        if (company->BelongsTo(theApp.m_nCompanyID))
            m_ownCompanies.push_back(*company);
    }
    // Only after the new companies are in place, since `IsCounted` looks them up, and before the
    // signal that makes screens read the counts.
    m_orders.Recount();
    emit CompaniesChanged();
    emit OrderCountsChanged();
    return true;
}

bool CDriverDoc::LoadOvgCompanyNames()
{
    odbc::Result result = ReadOrReport("{ call bp_InitOvgCompany(?) }", theApp.m_nCompanyID);
    const auto companies = result.Rows(&NamedCode::code, &NamedCode::name);
    if (!result)
        return false;
    m_otherCompanyNames.clear();
    for (const auto& [id, name] : companies)
        m_otherCompanyNames[id] = name;
    return true;
}

bool CDriverDoc::LoadRiderCompanies()
{
    // These go into a map of their own, which `FindCompany` does not search.
    return Replace(m_riderCompanies,
                   ReadOrReport("{ call bp_SearchRiderCompany(?,?,?,?,?,?) }", theApp.m_nGroupID, theApp.m_nCenterID,
                                theApp.m_nInGroupID, theApp.DistrictId(), theApp.m_nCompanyID, theApp.m_nHeadCompanyID),
                   ReadRiderCompanies, &CObjCompany::m_nCompanyID);
}

bool CDriverDoc::LoadJoinCompanies()
{
    return Replace(m_joinCompanies,
                   ReadOrReport("{ call bp_JoinAllCompany(?,?) }", theApp.m_nInGroupID, theApp.m_nCenterID),
                   ReadJoinCompanies, &CObjJoinCompany::m_nJoinID);
}

bool CDriverDoc::LoadChildren()
{
    return Replace(m_children, ReadOrReport("{ call bp_ChildObj(?) }", theApp.m_nCenterID), ReadChildren,
                   &CObjChild::m_nChildID);
}

bool CDriverDoc::IsUnknownCompany(int companyId) const
{
    // Until `LoadOvgCompanyNames` has succeeded, the companies that only it names count as
    // unknown.
    return !InCompanyNames().contains(companyId) && !m_otherCompanyNames.contains(companyId);
}

bool CDriverDoc::LoadCompanySettings()
{
    const auto settings = ReadCompanySettings(ReadOrReport(kCompanySettingsCall, theApp.m_nCompanyID));
    if (!settings)
        return false;
    // The last six settings are the start-up's: the menus and the change-log filter were chosen by them.
    CompanySettings& current = theApp;
    // `current` is the settings part of `theApp` itself, so the copy must be taken before the
    // assignment overwrites it. Another setting that has to keep its start-up value needs its own
    // line below.
    const CompanySettings kept = current;
    current = *settings;
    current.m_bShowHomeFirst = kept.m_bShowHomeFirst;
    current.m_fSmsUnitPrice = kept.m_fSmsUnitPrice;
    current.m_bSetting46 = kept.m_bSetting46;
    current.m_nHeadCompanyID = kept.m_nHeadCompanyID;
    current.m_strSetting48 = kept.m_strSetting48;
    current.m_nLogCompanyID = kept.m_nLogCompanyID;
    return true;
}

bool CDriverDoc::LoadCostTable()
{
    const auto table = ReadCostTable(ReadOrReport(kCostTableQuery, theApp.m_nCenterID));
    if (table)
        theApp.m_arrCost = *table;
    return table.has_value();
}

bool CDriverDoc::LoadDistanceCosts()
{
    odbc::Result result = ReadOrReport("{ call bp_InitDistanceCost(?) }", theApp.m_nCompanyID);
    // Tariffs are added or overwritten by centre and never cleared, so a centre that the answer
    // leaves out keeps its earlier one.
    for (const DISTANCE_COST& tariff : ReadDistanceCosts(result))
        m_distanceCosts[tariff.centreId] = tariff;
    theApp.m_distanceCost = DistanceCost(theApp.m_nCenterID);
    return static_cast<bool>(result);
}
