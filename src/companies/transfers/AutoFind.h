#pragma once

#include "companies/transfers/TransferQueries.h"
#include "controls/lists/LookupPopup.h"

/// The partners of a transfer that match a search, under the search edit of the transfer dialog.
class CAutoFind : public LookupPopup
{
    Q_OBJECT
public:
    explicit CAutoFind(QWidget* owner);

    /// Searches for the text before its first "/". Forgets the last pick, fills the list and answers how many
    /// partners it found; when exactly one, that one is picked at once. -1 when the search failed (its boxes are
    /// shown).
    int LoadPartners(const QString& text, TransferKind kind);

    /// 0 while nothing is picked.
    int PickedId() const { return m_pickedId; }
    /// The partner's name with his phone.
    const QString& PickedText() const { return m_pickedText; }

signals:
    /// After `PickedId` and `PickedText` are set.
    void PartnerPicked(int id);

private:
    void Pick(const RecordPtr& row);

    int m_pickedId = 0;
    QString m_pickedText;
};
