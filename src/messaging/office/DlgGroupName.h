#pragma once

#include "kit/forms/Dialog.h"

#include <QComboBox>

/// Asks for one name for many customers: a group, picked from the company's or typed, or a customer's name.
class CDlgGroupName : public Dialog
{
    Q_OBJECT
public:
    enum class Mode { Group, CustomerName };

    explicit CDlgGroupName(int companyId, Mode mode = Mode::Group, QWidget* parent = nullptr);

    /// The name as typed, blanks kept; set once the dialog ended with OK.
    QString m_strName;
    QComboBox& Names() { return m_names; }

protected:
    bool OnOK() override;

private:
    /// The company's group names, the first of them in the edit.
    void FillGroupNames(int companyId);

    Mode m_mode;
    QComboBox m_names;
};
