#pragma once

#include "kit/lists/ReportColumn.h"
#include "kit/lists/ReportRecord.h"
#include "riders/view/RiderListQueries.h"

/// The rider list's columns, in the order they are declared.
namespace RiderColumn {

enum : int {
    Position,
    Tick,
    Id,
    Company,
    Name,
    Number,
    Terminal,
    Mobile,
    Pay,
    Coin,
    Donations,
    Server,
    DailyFee,
    Restricted,
    Dong,
    LicenceKind,
    Address,
    Location,
    BirthDate,
    Joined,
    Resigned,
    Left,
    CashScheme,
    SmsDispatch,
    LicenceNumber,
    PolicyNumber,
    Memo,
    VirtualAccount,
    Insured,
    InsuranceKind,
    InsuranceStart,
    InsuranceEnd,
    Premium,
    InsuranceMemo,
    Call,
    Cover,
    AttackLevel,
    DefenceLevel,
    PayScheme,
    Gender,
    ProgramFee,
    ManagementFee,
    Car,
    SafetyInsurance,
    Other1,
    Other2,
    Other3,
    OwnCalls,
    InsurerRegistered,
    DataConsent,
    InsuranceInquiry,
    Recommender,
    RecommenderCode,
    Approval,
    DailyPolicy,
    DailyStart,
    DailyMemo,
    Bank,
    Account,
    AccountHolder,
    DrivingCover,
    ConsignCover,
};
inline constexpr int kCount = 62;

} // namespace RiderColumn

/// The list's 62 columns as they first come.
std::vector<ReportColumn> RiderListColumns();

/// 1 "대기", 2 "완료", 3 "반려"; any other state is "미인증".
QString ApprovalLabel(int state);

/// One rider of the rider management list. It keeps the rider as the search gave him and builds its cells when the
/// list asks for them, so that a list of a whole centre costs little; the commands read the rider from it.
class CRecordRiderAddToList : public ReportRecord
{
public:
    /// `position` counts from 0, in the order the rows were added.
    CRecordRiderAddToList(RiderListRow rider, int position);
    /// A listed rider whose values come when the list needs them (`Fill`).
    CRecordRiderAddToList(int riderId, int position);

    ReportCell Cell(int column) const override;
    qint64 Key() const override { return m_nRiderID; }
    bool CellsReady() const override { return m_rider != nullptr; }
    /// The rider's values, fetched for his row.
    void Fill(RiderListRow rider);

    /// Empty, its id too, until the row is filled.
    const RiderListRow& Rider() const;
    int RiderId() const { return m_nRiderID; }
    /// From 1.
    int Sequence() const { return m_nSequence; }

private:
    int m_nRiderID;
    int m_nSequence;
    /// Null until filled: a listed rider whose row has not been on screen costs a few bytes.
    std::unique_ptr<const RiderListRow> m_rider;
};
