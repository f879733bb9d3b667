/*
 * Turns the sender's settings and one recipient into positioned texts for an envelope, sender
 * block first. Each block starts from a fixed rectangle, moved by its own offset and then stepped
 * down from line to line.
 */
#include "customers/envelopes/EnvelopeLayout.h"

AddressName SplitAddressName(const QString& address)
{
    const qsizetype open = address.indexOf('(');
    // A bracket at the very start is not split off, as no address would be left.
    const qsizetype close = open > 0 ? address.indexOf(')', open + 1) : -1;
    if (open <= 0 || close < 0)
        return {address, {}};
    // "효자동 123 (홍길동)" gives "효자동 123 ", its last space kept, and "홍길동". Text after the closing
    // bracket is dropped.
    return {address.left(open), address.mid(open + 1, close - open - 1)};
}

std::vector<EnvelopeText> LayoutEnvelope(const EnvelopeSettings& settings, const EnvelopeRecipient& recipient)
{
    std::vector<EnvelopeText> texts = SenderBlock(settings);
    for (EnvelopeText& text : RecipientBlock(settings, recipient))
        texts.push_back(std::move(text));
    return texts;
}

std::vector<EnvelopeText> SenderBlock(const EnvelopeSettings& settings)
{
    using Font = EnvelopeText::Font;
    std::vector<EnvelopeText> texts;
    QRect sender = QRect(QPoint(100, 200), QPoint(2500, 600)).translated(settings.senderOffset);
    texts.push_back({sender, settings.senderAddress, Font::Sender});
    // The steps add up: without an offset the lines begin at 200, 450 and 630.
    sender.translate(0, 250);
    texts.push_back({sender, settings.senderName, Font::Sender});
    sender.translate(0, 180);
    texts.push_back({sender, settings.senderPostCode, Font::Sender});
    return texts;
}

std::vector<EnvelopeText> RecipientBlock(const EnvelopeSettings& settings, const EnvelopeRecipient& recipient)
{
    using Font = EnvelopeText::Font;
    std::vector<EnvelopeText> texts;
    const AddressName split = SplitAddressName(recipient.address);
    // A name in brackets wins over the recipient's own; empty brackets fall back to it.
    const QString name = split.name.isEmpty() ? recipient.name : split.name;
    QRect block = QRect(QPoint(1500, 1400), QPoint(3500, 2000)).translated(settings.recipientOffset);
    texts.push_back({block, split.address, Font::Recipient, true});
    // The name and postal code stand 300 further right than the address.
    block.translate(300, 380);
    texts.push_back({block, name + "  고객님", Font::Recipient, true});
    block.translate(0, 200);
    texts.push_back({block, recipient.postCode, Font::Recipient, true});
    return texts;
}
