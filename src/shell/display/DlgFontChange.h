#pragma once

#include "kit/forms/Dialog.h"

/// The signed-in user's own font, which the database keeps for him.
class CDlgFontChange : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgFontChange(QWidget* parent = nullptr);

    /// "변경": stores the choice, and on success takes it into the application.
    bool OnApply();

protected:
    bool OnOK() override { return OnApply(); }

private:
    static constexpr int kSmallest = 10;

    ChoiceField m_face;
    ChoiceField m_weight{{"얇게", "굵게"}};
    ChoiceField m_size{{"10", "11", "12", "13", "14", "15"}};
};
