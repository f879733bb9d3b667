#pragma once

#include "kit/forms/Dialog.h"

/// This desk's list row height and font, which take effect at the next start.
struct DeskFont
{
    int rowHeight = 0;
    int fontSize = 0;
    int weight = 0; ///< 0 thin, 1 bold
    int face = 0;   ///< in `g_strFontFace`
};

/// Edits the desk's row height and font. Its caller stores them.
class CDlgColHeight : public Dialog
{
    Q_OBJECT
public:
    static constexpr int kLowest = 14;
    static constexpr int kHighest = 40;

    explicit CDlgColHeight(const DeskFont& values, QWidget* parent = nullptr);

    DeskFont Values() const;

protected:
    bool OnOK() override;

private:
    /// Its arrows stay within the allowed heights; a typed height outside them is refused on 확인.
    class HeightBox : public QSpinBox
    {
    public:
        HeightBox();
        void stepBy(int steps) override;
    };

    HeightBox m_rowHeight;
    IntField m_fontSize{12, 10, 30};
    ChoiceField m_face;
    ChoiceField m_weight{{"얇게", "굵게"}};
};

/// The command "폰트 설정": edits the desk's font and row height and keeps them in the profile.
void EditDeskFont(QWidget* parent = nullptr);
