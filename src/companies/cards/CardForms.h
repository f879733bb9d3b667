#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Reads `"name":"value"` from the gateway's reply, starting at `from`, which then stands past the value. The value
/// runs to its closing quote, so a last value or one with a comma comes whole; an unquoted value runs to the next
/// comma or brace. Empty when the name is not there.
QString FindReplyValue(const QString& reply, const QString& name, qsizetype& from);

/// The gateway's answer to a form: its result code and message, and where its further values are read from.
struct CardReply
{
    QString text;
    QString code;
    QString message;
    qsizetype next = 0;
};

/// Reads the result out of the gateway's reply; nothing when the reply has no result code.
std::optional<CardReply> ReadCardReply(const QByteArray& reply);

/// Posts a form to one of the card gateway's pages and gives the reply body; nothing when the exchange failed.
std::optional<QByteArray> PostCardForm(const QString& path, const QString& form);

struct CardPayment
{
    int companyId = 0;
    int customerId = 0;
    QString userId;
    QString billingKey;
    QString merchantId;
    QString merchantKey;
    int orderId = 0;
    int amount = 0;
    QString buyerName;
    QString buyerTel;
    QString buyerEmail;
    QString cancelPassword;
    QString cardNumber;
};

/// The payment page's form, in its field order. Every value is percent-encoded.
QString PaymentForm(const CardPayment& payment);

struct CardRegistration
{
    int companyId = 0;
    int customerId = 0;
    QString userId;
    QString buyerTel;
    QString buyerEmail;
    QString cardNumber;
    QString expiryMonth;
    QString expiryYear;
    QString merchantId;
    QString merchantKey;
    QString buyerName;
};

/// The billing-key page's form, in its field order; the phone without dashes. Every value is percent-encoded.
QString RegistrationForm(const CardRegistration& card);

/// A card number as the desk may show it: every digit but the last four hidden.
QString MaskCardNumber(const QString& number);
