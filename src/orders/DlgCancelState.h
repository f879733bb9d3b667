#pragma once

#include "kit/forms/Dialog.h"

/// Picks one of the company's cancel reasons, a reason to type, or handling by another company.
class CDlgCancelState : public Dialog
{
    Q_OBJECT
public:
    static constexpr int kTypedReason = 9;
    static constexpr int kOtherCompany = 10;

    explicit CDlgCancelState(QWidget* parent = nullptr);

    /// After OK: 0 to 8 the index of the company's reason, or one of the two above.
    int Choice() const { return m_reasons.Value(); }

private:
    ChoiceField m_reasons;
};
