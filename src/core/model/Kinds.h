#pragma once

// Codes as the database stores them.

enum class OrderState {
    Reserved,   ///< 예약
    Received,   ///< 접수
    Dispatched, ///< 배차
    Driving,    ///< 진행
    Finished,   ///< 종료
    Cancelled,  ///< 취소
    Waiting,    ///< 대기
    Reordered,  ///< 재접
    Charged,    ///< 부과
    Inquiry,    ///< 문의
};
inline constexpr int kOrderStateCount = 10;

/// Labelled by `g_strPayKind`.
enum class PayKind { Cash, Deferred, Pay, Card, CashAndDeferred, CashAndPay, CardAndPay };

/// Labelled by `g_strCustomerKind`.
enum class CustomerKind { Person, Business, Corporation };

/// Labelled by `g_strShareScope`.
enum class ShareScope { None, Shared, Merged, All };

/// A company's place in the tree, from the top.
enum class OrgLevel {
    Company = 1,   ///< 회사
    SituationRoom, ///< 상황실
    CallCentre,    ///< 콜센타
    HeadOffice,    ///< 본사
    District,      ///< 지부
    Branch,        ///< 지사
};

enum class UserClass { Administrator, Deputy, Staff };

enum class DepositKind { Cash, Remittance };

/// An order's `m_strCardResult`; empty when it was never paid by card.
inline constexpr char kCardPaid[] = "3001";
inline constexpr char kCardCancelled[] = "2001";
