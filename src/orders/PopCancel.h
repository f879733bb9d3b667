#pragma once

#include "kit/forms/Dialog.h"

/// Asks for a typed cancel reason.
class CPopCancel : public Dialog
{
    Q_OBJECT
public:
    explicit CPopCancel(int orderId, QWidget* parent = nullptr);

    /// After OK; may be empty.
    QString Reason() const { return m_reason.Value(); }

protected:
    bool OnOK() override;

private:
    TextField m_orderId{{.readOnly = true}};
    MemoField m_reason{3, 1000};
};
