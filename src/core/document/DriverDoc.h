#pragma once

#include "core/document/OrderCache.h"
#include "core/document/ReferenceData.h"
#include "core/model/ObjCompany.h"

#include <QObject>

#include <map>
#include <set>

/// Objects by id. They never change; a reload replaces them, so a pointer stays good across any box or dialog.
template <class T>
using ObjectMap = std::map<int, std::shared_ptr<const T>>;

/// What every screen reads in place of asking the database: `theApp.Doc()`. It has a connection of its own, which it
/// opens again after a lost link. A loader that fails says so and leaves its cache as it was.
/// For the user-interface thread only.
class CDriverDoc : public QObject, public ReferenceData
{
    Q_OBJECT
public:
    CDriverDoc();
    ~CDriverDoc() override;

    /// Connects and becomes `theApp.Doc()`. False, after saying so, when there is no server.
    bool OnNewDocument();

    // Orders

    /// The change-log position from which the loaded orders must be followed; -1 after a failure.
    int LoadAllOrders();
    /// Refreshes one order, or drops it when this desk no longer sees it. True when it is new here.
    bool LoadOrder(int orderId);
    /// The orders whose `LoadOrder` failed since the last call, to be tried again.
    std::set<int> TakeStaleOrders() { return std::exchange(m_staleOrders, {}); }
    const OrderMap& Orders() const { return m_orders.Orders(); }
    OrderPtr FindOrder(int orderId) const { return m_orders.Find(orderId); }
    /// Of the orders of the signed-in company and those below it, pick-ups left out.
    const StateCounts& OrderCounts() const { return m_orders.Counts(); }
    /// Whether the user may see the order's customer details.
    bool IsOrderInScope(const CObjOrder& order) const;

    // Riders

    bool LoadRiders();
    /// False, and the cached rider stays, when no row comes.
    bool LoadRider(int riderId);
    /// After the change log named the rider: loads him again when he is cached or `load` asks for it. True when the
    /// cache took his new state.
    bool RefreshRider(int riderId, bool load);
    void SetRiderAtWork(int riderId, bool atWork);
    const ObjectMap<CObjRider>& Riders() const { return m_riders; }
    std::shared_ptr<const CObjRider> FindRider(int riderId) const { return Find(m_riders, riderId); }

    // Companies

    bool LoadCompanies();
    bool LoadOvgCompanyNames();
    bool LoadRiderCompanies();
    bool LoadJoinCompanies();
    bool LoadChildren();
    const ObjectMap<CObjCompany>& Companies() const { return m_companies; }
    const ObjectMap<CObjCompany>& RiderCompanies() const { return m_riderCompanies; }
    const ObjectMap<CObjJoinCompany>& JoinCompanies() const { return m_joinCompanies; }
    const ObjectMap<CObjChild>& Children() const { return m_children; }
    std::shared_ptr<const CObjCompany> FindCompany(int companyId) const { return Find(m_companies, companyId); }
    std::shared_ptr<const CObjJoinCompany> FindJoinCompany(int id) const { return Find(m_joinCompanies, id); }
    std::shared_ptr<const CObjChild> FindChild(int childId) const { return Find(m_children, childId); }
    /// The signed-in company and those that belong to it, for the choosers.
    const std::vector<CompanyInfo>& OwnCompanies() const { return m_ownCompanies; }
    /// 0 when no company has that line key, or that main number (digits only).
    int CompanyOfLine(const QString& lineKey) const { return m_companyOfLine.value(lineKey); }
    int CompanyOfMainNumber(const QString& number) const { return m_companyOfMainNumber.value(number); }
    bool IsUnknownCompany(int companyId) const;

    // What the application object holds

    bool LoadCompanySettings();
    bool LoadCostTable();
    bool LoadDistanceCosts();
    /// All 0 for a centre without a tariff.
    DISTANCE_COST DistanceCost(int centreId) const { return m_distanceCosts.value(centreId); }

signals:
    void OrderCountsChanged();
    void CompaniesChanged();

private:
    template <class T>
    static std::shared_ptr<const T> Find(const ObjectMap<T>& objects, int id)
    {
        const auto entry = objects.find(id);
        return entry == objects.end() ? nullptr : entry->second;
    }

    /// Runs a statement that only reads, and so may run twice; shows nothing.
    template <class... Args>
    odbc::Result Read(const QString& sql, const Args&... args);
    template <class... Args>
    odbc::Result ReadOrReport(const QString& sql, const Args&... args);
    bool IsCounted(const CObjOrder& order) const;

    Database m_database;
    OrderCache m_orders;
    std::set<int> m_staleOrders;
    ObjectMap<CObjRider> m_riders;
    ObjectMap<CObjCompany> m_companies;
    ObjectMap<CObjCompany> m_riderCompanies;
    ObjectMap<CObjJoinCompany> m_joinCompanies;
    ObjectMap<CObjChild> m_children;
    std::vector<CompanyInfo> m_ownCompanies;
    QHash<QString, int> m_companyOfLine;
    QHash<QString, int> m_companyOfMainNumber;
    NameMap m_otherCompanyNames;
    QHash<int, DISTANCE_COST> m_distanceCosts;
};
