#pragma once

#include "customers/envelopes/EnvelopeLayout.h"

class QPainter;
class QWidget;

/// Draws one envelope's texts at the painter's scale of 1/23 mm.
void PaintEnvelope(QPainter& painter, const std::vector<EnvelopeText>& texts);
/// The two blocks of a page.
void PrintSenderBlock(QPainter& painter, const EnvelopeSettings& settings);
void PrintRecipientBlock(QPainter& painter, const EnvelopeSettings& settings, const EnvelopeRecipient& recipient);

/// One envelope a page, through the print dialog. False when nothing was printed.
bool PrintEnvelopes(const EnvelopeSettings& settings, const std::vector<EnvelopeRecipient>& recipients,
                    QWidget* parent = nullptr);
