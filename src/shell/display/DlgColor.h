#pragma once

#include "controls/edits/IconComboBox.h"
#include "kit/forms/Dialog.h"

#include <array>

/// The row colour of each order state on the board, for the whole company.
class CDlgColor : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgColor(QWidget* parent = nullptr);

protected:
    /// Stores the choice; the application takes it only once the database holds it.
    bool OnOK() override;

private:
    static constexpr int kStates = 8;
    std::array<CIconComboBox, kStates> m_colours;
};
