#include "customers/envelopes/EnvelopePrinting.h"

#include "kit/print/PrintJob.h"

#include <QFont>
#include <QPainter>

namespace {

QFont EnvelopeFont(EnvelopeText::Font font)
{
    const bool sender = font == EnvelopeText::Font::Sender;
    QFont result(sender ? "굴림체" : "바탕체");
    result.setStyleHint(sender ? QFont::SansSerif : QFont::Serif);
    result.setPixelSize(sender ? kSenderFontHeight : kRecipientFontHeight);
    result.setWeight(QFont::Normal);
    return result;
}

} // namespace

void PaintEnvelope(QPainter& painter, const std::vector<EnvelopeText>& texts)
{
    painter.setPen(Qt::black);
    for (const EnvelopeText& text : texts) {
        painter.setFont(EnvelopeFont(text.font));
        painter.drawText(text.rect, Qt::AlignLeft | Qt::AlignTop | (text.wraps ? Qt::TextWordWrap : 0), text.text);
    }
}

void PrintSenderBlock(QPainter& painter, const EnvelopeSettings& settings)
{
    PaintEnvelope(painter, SenderBlock(settings));
}

void PrintRecipientBlock(QPainter& painter, const EnvelopeSettings& settings, const EnvelopeRecipient& recipient)
{
    PaintEnvelope(painter, RecipientBlock(settings, recipient));
}

bool PrintEnvelopes(const EnvelopeSettings& settings, const std::vector<EnvelopeRecipient>& recipients, QWidget* parent)
{
    if (recipients.empty())
        return false;
    const PrintJob job{
        .title = "편지봉투", .pageCount = int(recipients.size()), .paintPage = [&](QPainter& painter, int page) {
            PrintSenderBlock(painter, settings);
            PrintRecipientBlock(painter, settings, recipients[page - 1]);
        }};
    return Print(job, parent);
}
