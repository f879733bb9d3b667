#pragma once

#include "customers/envelopes/EnvelopeLayout.h"
#include "kit/forms/Dialog.h"

/// The options of an envelope print: the sender block, read afresh from the company each time and editable for this
/// print only, and where the sender and recipient blocks go, in millimetres, kept in the profile from one print to the
/// next.
class CDlgEnvelop : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgEnvelop(int companyId, QWidget* parent = nullptr);

    /// Once the dialog ended with OK: the offsets in units of 1/23 mm.
    EnvelopeSettings Settings() const;

    TextField& SenderName() { return m_senderName; }
    IntField& SenderX() { return m_senderX; }

protected:
    bool OnOK() override;

private:
    TextField m_senderName{{.maxLength = 40}};
    TextField m_senderPostCode{{.maxLength = 40}};
    TextField m_senderAddress{{.maxLength = 512}};
    IntField m_senderX, m_senderY, m_recipientX, m_recipientY;
};
