#pragma once

#include "customers/envelopes/EnvelopeLayout.h"
#include "kit/print/Printable.h"

#include <QFont>

#include <functional>
#include <optional>

/// Draws one envelope's texts at the painter's scale of 1/23 mm, in the sender's and the recipient's font.
void PaintEnvelope(QPainter& painter, const std::vector<EnvelopeText>& texts, const QFont& senderFont,
                   const QFont& recipientFont);

/// The customer screen's printing: an envelope a page for each ticked customer of its list, in the list's order, with
/// the envelope settings as they stand. 봉투 인쇄 sets them from its options; until then the sender block is empty and
/// both blocks stand where offsets of 0 put them.
class EnvelopePrinting : public Printable
{
public:
    /// `ticked` answers the ticked customers of the list, in its current order.
    explicit EnvelopePrinting(std::function<std::vector<EnvelopeRecipient>()> ticked) : m_ticked(std::move(ticked)) {}

    void SetSettings(EnvelopeSettings settings) { m_settings = std::move(settings); }
    const EnvelopeSettings& Settings() const { return m_settings; }

    /// A page for each ticked customer, as they stand now: a later change of the list moves nothing that is printing.
    /// With none ticked nothing prints and no dialog shows.
    bool OnPreparePrinting(PrintInfo& info) override;
    void OnBeginPrinting(QPainter& painter, PrintInfo& info) override;
    void OnPrepareDC(QPainter& painter, PrintInfo& info) override;
    void OnPrint(QPainter& painter, PrintInfo& info) override;
    void OnEndPrinting(QPainter& painter, PrintInfo& info) override;

    /// The two blocks of a page, with the fonts of the run.
    void PrintSenderBlock(QPainter& painter);
    void PrintRecipientBlock(QPainter& painter, int page);

private:
    struct Fonts
    {
        QFont sender, recipient;
    };

    std::function<std::vector<EnvelopeRecipient>()> m_ticked;
    EnvelopeSettings m_settings;
    /// The customer of each page, from the preparation to the end of a run.
    std::vector<EnvelopeRecipient> m_pages;
    std::optional<Fonts> m_fonts;
};
