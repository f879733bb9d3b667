#pragma once

#include "kit/forms/Dialog.h"
#include "riders/RiderCardQueries.h"

/// The rider card of the order reception: fourteen values of the order's rider, read-only. Enter writes the card
/// back to the rider's profile; Esc clears and hides it.
class CDlgRiderInfo2 : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgRiderInfo2(QWidget* parent = nullptr);

    /// Nothing happens for id 0 or less, or when the company keeps no riders.
    void LoadRider(int riderId);
    /// The values shown, top to bottom, left to right.
    QStringList PanelTexts() const;
    const RiderCard& Card() const { return m_card; }

signals:
    /// Hidden by Esc, for the owner's button.
    void Closed();
    /// After every save attempt.
    void RiderSaved(int riderId);

protected:
    bool OnOK() override;
    bool OnCancel() override;

private:
    void Reset();
    void ShowCard();

    RiderCard m_card;
    std::vector<TextField*> m_values;
    TextField m_extra{{.readOnly = true}};
    QLabel* m_extraLabel = nullptr;
};
