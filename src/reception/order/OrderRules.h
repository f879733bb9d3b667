#pragma once

#include "core/model/CodeTables.h"
#include "core/model/Kinds.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

struct CObjCompany;
struct CObjJoinCompany;

// The reception's rules about money, remarks, states and times. No widget and no database here.

/// The payment box's entries, in the order the operator sees them.
inline constexpr std::array<PayKind, 7> kPayChoices{PayKind::Cash,      PayKind::Deferred, PayKind::CashAndDeferred,
                                                    PayKind::Pay,       PayKind::Card,     PayKind::CashAndPay,
                                                    PayKind::CardAndPay};
QString PayChoiceText(PayKind kind);

/// Whether the kind splits the fare into a cash part and a second amount.
bool HasSecondAmount(PayKind kind);
/// The label of the second amount: "후불금액", or "Z페이" for cash and pay.
QString SecondAmountLabel(PayKind kind);

/// `percent` of `amount`, truncated toward zero.
int PercentOf(int percent, int amount);

/// The remarks without the payment note in braces, and with everything else that was there.
QString RemovePaymentBlock(const QString& remarks);
/// The note that a kind writes in front of the remarks; empty for 현금 and 신용카드+Z페이.
QString PaymentBlock(PayKind kind, int fare, int secondAmount);
/// The remarks with the note of that kind in place of any earlier one.
QString WithPaymentBlock(const QString& remarks, PayKind kind, int fare, int secondAmount);

/// A commission preset: an amount ("3300") or a share of the fare ("10%").
int FeeFromPreset(const QString& preset, int fare);
inline const QStringList kFeePresets{"3000", "3300", "3500", "3800", "4000", "10%", "20%"};

/// The commission the fare table gives a fare: the reception's company's rows, or else the signed-in company's. A
/// fare below the first band has none; above the last it takes the last band's. Receipts below 100 are percent.
int FeeFromFareTable(const std::vector<COST>& table, int companyId, int signedInCompanyId, int fare);

/// "예약" .. "문의"
QString StateName(OrderState state);
/// The state box's text as a state; nothing for a text it does not know.
std::optional<OrderState> StateFromText(const QString& text);

/// What the database keeps for a picked reservation time: that time of day less the company's lead, on the next such
/// moment from now.
QDateTime StoredReservationTime(QTime picked, int leadMinutes, const QDateTime& now);

/// The start text an order is stored with: a joined company's new orders get its prefix, and a 카바 order a "*".
QString StartToSend(const QString& start, const CObjJoinCompany* joined, bool newOrder, bool cover);

/// What the rider's phone gets for an order given to him at reception: "[21:05][15000][홍길동][전주역/효자동][…]".
QString OrderSmsText(QTime at, int fare, const QString& customerName, const QString& start, const QString& destination,
                     const QString& remarks);

/// Where a mixed payment is incomplete: the name of the missing amount's field, else empty.
QString MissingSecondAmount(PayKind kind, int secondAmount);

/// The companies a desk may take an order for, from those that belong to its own: the own company only when the
/// setting says so, else those below it by its kind of organisation.
std::vector<const CObjCompany*> ListableCompanies(const std::vector<CObjCompany>& companies, const CObjCompany& own,
                                                  bool ownCompanyOnly);
