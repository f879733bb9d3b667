#pragma once

#include "core/database/Database.h"
#include "core/model/CodeTables.h"
#include "core/model/ObjRider.h"

#include <QHash>
#include <QMap>

/// Texts by id, in the order of the ids.
using NameMap = QMap<int, QString>;

/// The part of the document that is loaded once, at start-up, on the application's connection: names, code tables,
/// riders' numbers and places. A loader that fails says so, returns false and leaves its table as it was.
class ReferenceData
{
public:
    bool LoadInGroupNames();
    bool LoadGroupCompanyNames();
    bool LoadInCompanyNames();
    bool LoadCenterNames();
    bool LoadAllCompanyNames();
    bool LoadTelGroups();
    bool LoadInsuranceKinds();
    bool LoadRiderPhones();
    bool LoadLocates();
    bool LoadAccount();
    bool LoadPoints();
    bool LoadUserPoints();
    bool LoadBankCodes();
    bool LoadPeriodCodes();

    const NameMap& InGroupNames() const { return m_inGroupNames; }
    /// The companies of the call group, and the second text (the phone) of each.
    const NameMap& GroupCompanyNames() const { return m_groupCompanyNames; }
    const NameMap& GroupCompanyTexts() const { return m_groupCompanyTexts; }
    /// The companies of the in-group.
    const NameMap& InCompanyNames() const { return m_inCompanyNames; }
    /// The companies of the centre.
    const NameMap& CenterNames() const { return m_centreNames; }
    const NameMap& AllCompanyNames() const { return m_allCompanyNames; }
    bool IsUnknownTelGroup(int companyId) const { return !m_telGroups.contains(companyId); }

    /// "미정" first.
    const QStringList& InsuranceKinds() const { return m_insuranceKinds; }
    const std::vector<BANK_CODE>& BankCodes() const { return m_bankCodes; }
    const std::vector<PERIOD_CODE>& PeriodCodes() const { return m_periodCodes; }
    const QString& Account() const { return m_account; }

    /// The rider who calls from exactly that number, among the own call group's riders or the others'; 0 for none.
    int GetRiderByPhone(const QString& phone, bool otherCompanies = false) const;

    const std::vector<Locate>& Locates() const { return m_locates; }
    QString GetLocateName(int code) const { return m_locateNames.value(code); }
    std::optional<int> GetLocateCode(const QString& name) const;

    const std::vector<CPointItem>& Points() const { return m_points; }
    const std::vector<CPointItem>& UserPoints() const { return m_userPoints; }
    /// Appends the base points whose name holds `text`, in any case, until `found` has more than 100, or all of them.
    /// Gives the size of `found`.
    int SearchPoints(std::vector<CPointItem>& found, const QString& text, bool takeAll = false) const;
    int SearchUserPoints(std::vector<CPointItem>& found, const QString& text) const;
    void AddUserPoint(const CPointItem& point) { m_userPoints.push_back(point); }
    void RemoveUserPoint(int id);

private:
    NameMap m_inGroupNames;
    NameMap m_groupCompanyNames;
    NameMap m_groupCompanyTexts;
    NameMap m_inCompanyNames;
    NameMap m_centreNames;
    NameMap m_allCompanyNames;
    NameMap m_telGroups;
    QStringList m_insuranceKinds{"미정"};
    std::vector<BANK_CODE> m_bankCodes;
    std::vector<PERIOD_CODE> m_periodCodes;
    QString m_account;
    QHash<QString, RIDER> m_ownRiderPhones;
    QHash<QString, RIDER> m_otherRiderPhones;
    std::vector<Locate> m_locates;
    QHash<int, QString> m_locateNames;
    QHash<QString, int> m_locateCodes;
    std::vector<CPointItem> m_points;
    std::vector<CPointItem> m_userPoints;
};
