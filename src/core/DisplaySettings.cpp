/*
 * Takes the stored display values over as they are and bounds them only on their way to the theme,
 * while dialogs ask for their row height separately.
 */
#include "core/DisplaySettings.h"

#include "kit/Theme.h"

#include <QFontMetrics>

#include <algorithm>

void DisplaySettings::LoadDisplaySettings()
{
    m_nColHeight = kColHeight.Get();
    m_nFontSize = kFontSize.Get();
    m_nFontBold = kFontBold.Get();
    // A stored code past the table's end, such as 4 for four faces, yields an empty label and
    // falls back to face 0.
    m_nFontShape = g_strFontFace[kFontShape.Get()].isEmpty() ? 0 : kFontShape.Get();
    m_nSound = kSound.Get();
    m_nProgramType = kProgramType.Get();
    m_nXMargin = kXMargin.Get();
    m_nYMargin = kYMargin.Get();

    // Only the theme gets the clamped values: a stored size of 50 makes a font of 30, while
    // m_nFontSize stays 50.
    m_fontApp = Theme::Font(g_strFontFace[m_nFontShape], std::clamp(m_nFontSize, 10, 30), m_nFontBold > 0);
    Theme::SetListMetrics(m_fontApp, std::clamp(m_nColHeight, 14, 40));
}

int DisplaySettings::ListRowHeight() const
{
    return std::max({m_nColHeight, QFontMetrics(m_fontApp).height() + 4, 18});
}
