#pragma once

#include <QRect>
#include <QString>

#include <vector>

/// What an envelope's options give: the sender block, and where both blocks go, in units of 1/23 mm.
struct EnvelopeSettings
{
    QString senderName;
    QString senderPostCode;
    QString senderAddress;
    QPoint senderOffset;
    QPoint recipientOffset;
};

/// The customer that one envelope goes to, as the list keeps him.
struct EnvelopeRecipient
{
    QString name;
    QString postCode;
    QString address;
};

/// One text of an envelope: where it goes, in units of 1/23 mm, and how.
struct EnvelopeText
{
    enum class Font { Sender, Recipient };
    QRect rect;
    QString text;
    Font font = Font::Sender;
    bool wraps = false; ///< within the rectangle; otherwise only at the text's own line breaks
};

/// An address that ends with a name in brackets, "전주시 효자동 12 (홍길동)", parts into the address before the
/// bracket, its blank kept, and the name; any other address stays whole and gives no name.
struct AddressName
{
    QString address;
    QString name;
};
AddressName SplitAddressName(const QString& address);

/// The texts of one envelope: the sender's address, name and postal code at the top left; the recipient's address,
/// his name with "고객님" (the name in his address's brackets, else his own) and postal code in the middle.
std::vector<EnvelopeText> LayoutEnvelope(const EnvelopeSettings& settings, const EnvelopeRecipient& recipient);
/// Its two halves: the sender's block, the same on every page, and the recipient's.
std::vector<EnvelopeText> SenderBlock(const EnvelopeSettings& settings);
std::vector<EnvelopeText> RecipientBlock(const EnvelopeSettings& settings, const EnvelopeRecipient& recipient);

/// The units of the layout: the offsets are the millimetres of the options times this.
inline constexpr int kEnvelopeUnitsPerMillimetre = 23;
/// The fonts, in the same units.
inline constexpr int kSenderFontHeight = 90;
inline constexpr int kRecipientFontHeight = 110;
