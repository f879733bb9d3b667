#pragma once

#include "kit/forms/Dialog.h"

/// The resident number of a rider, typed whole: 13 digits without the dash.
class CDlgRiderJumin : public Dialog
{
    Q_OBJECT
public:
    /// `existing` for a rider who is stored already.
    explicit CDlgRiderJumin(bool existing, QWidget* parent = nullptr);

    QString Number() const { return m_number.Value(); }

protected:
    bool OnOK() override;

private:
    TextField m_number{{.maxLength = 13, .digitsOnly = true}};
};
