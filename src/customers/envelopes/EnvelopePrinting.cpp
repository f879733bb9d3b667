/*
 * Prints one envelope a page. The preparation takes the ticked customers as the page list, the
 * begin step makes both fonts, and each page then paints the sender's block and that page's
 * recipient. The blocks paint only while the fonts exist, so between the begin and the end of a
 * run; the page list stays until the next preparation replaces it.
 */
#include "customers/envelopes/EnvelopePrinting.h"

#include <QPainter>

namespace {

QFont EnvelopeFont(const QString& face, QFont::StyleHint hint, int height)
{
    QFont font(face);
    font.setStyleHint(hint);
    // Sized in pixels, not points, since one painter unit is 1/23 mm here: 90 comes to about 3.9
    // mm and 110 to about 4.8 mm.
    font.setPixelSize(height);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

void PaintEnvelope(QPainter& painter, const std::vector<EnvelopeText>& texts, const QFont& senderFont,
                   const QFont& recipientFont)
{
    painter.setPen(Qt::black);
    for (const EnvelopeText& text : texts) {
        painter.setFont(text.font == EnvelopeText::Font::Sender ? senderFont : recipientFont);
        painter.drawText(text.rect, Qt::AlignLeft | Qt::AlignTop | (text.wraps ? Qt::TextWordWrap : 0), text.text);
    }
}

bool EnvelopePrinting::OnPreparePrinting(PrintInfo& info)
{
    m_pages = m_ticked();
    if (m_pages.empty())
        return false;
    info.minPage = 1;
    info.maxPage = int(m_pages.size());
    info.docName = "편지봉투";
    return DoPreparePrinting(info);
}

void EnvelopePrinting::OnBeginPrinting(QPainter&, PrintInfo&)
{
    m_fonts = Fonts{EnvelopeFont("굴림체", QFont::SansSerif, kSenderFontHeight),
                    EnvelopeFont("바탕체", QFont::Serif, kRecipientFontHeight)};
}

void EnvelopePrinting::OnPrepareDC(QPainter& painter, PrintInfo& info)
{
    SetUnitsPerMillimetre(painter, *info.printer, kEnvelopeUnitsPerMillimetre);
}

void EnvelopePrinting::OnPrint(QPainter& painter, PrintInfo& info)
{
    PrintSenderBlock(painter);
    PrintRecipientBlock(painter, info.currentPage);
}

void EnvelopePrinting::OnEndPrinting(QPainter&, PrintInfo&)
{
    m_fonts.reset();
}

void EnvelopePrinting::PrintSenderBlock(QPainter& painter)
{
    if (m_fonts)
        PaintEnvelope(painter, SenderBlock(m_settings), m_fonts->sender, m_fonts->recipient);
}

void EnvelopePrinting::PrintRecipientBlock(QPainter& painter, int page)
{
    // Pages count from 1 and the list from 0, so page 1 takes the first customer; a page outside
    // the list paints nothing.
    if (m_fonts && page >= 1 && page <= int(m_pages.size()))
        PaintEnvelope(painter, RecipientBlock(m_settings, m_pages[page - 1]), m_fonts->sender, m_fonts->recipient);
}
