/*
 * Lets the company choose a palette colour for each of eight order states. The combos start from
 * the application's colours; OnOK saves all eight in one call and copies them back to the
 * application only on success.
 */
#include "shell/display/DlgColor.h"

#include "core/App.h"
#include "kit/Theme.h"
#include "shell/display/DisplayQueries.h"

namespace {

// Indexed by the number of the order state, which is also the index into m_colours and the stored
// colours: 0 is 예 약, 7 is 재 접.
const std::array<QString, 8> kStateNames{"예 약", "접 수", "배 차", "진 행", "완 료", "취 소", "대 기", "재 접"};

} // namespace

CDlgColor::CDlgColor(QWidget* parent)
    : Dialog("색상 설정", parent), m_colours{CIconComboBox(theApp.m_arrPalette), CIconComboBox(theApp.m_arrPalette),
                                             CIconComboBox(theApp.m_arrPalette), CIconComboBox(theApp.m_arrPalette),
                                             CIconComboBox(theApp.m_arrPalette), CIconComboBox(theApp.m_arrPalette),
                                             CIconComboBox(theApp.m_arrPalette), CIconComboBox(theApp.m_arrPalette)}
{
    SetBackground(Theme::kDialogBackground);
    std::vector<std::vector<LayoutItem>> lines;
    for (int state = 0; state < kStates; ++state) {
        // A stored index outside the palette shows as white, the first swatch.
        if (!m_colours[state].SetValue(theApp.m_arrStateColour[state]))
            m_colours[state].SetValue(0);
        lines.push_back({kStateNames[state], m_colours[state]});
    }
    SetBody(Column{Form(lines), Row{Stretch, AcceptButton("확인"), RejectButton("취소")}});
}

bool CDlgColor::OnOK()
{
    std::array<int, kStates> chosen{};
    for (int state = 0; state < kStates; ++state)
        chosen[state] = m_colours[state].Value();
    // A failed save keeps the dialog open with the choice intact, and the application's colours
    // unchanged.
    if (!SaveStateColours(theApp.m_nCompanyID, chosen))
        return false;
    // Replaces the first eight entries, states 0 to 7; the entry for Charged is set separately
    // below.
    std::ranges::copy(chosen, theApp.m_arrStateColour.begin());
    // 부과 shares the colour of 재접.
    theApp.m_arrStateColour[static_cast<int>(OrderState::Charged)] = chosen[static_cast<int>(OrderState::Reordered)];
    return true;
}
