#pragma once

#include "core/Labels.h"
#include "platform/Profile.h"

#include <QFont>

inline const Setting<int> kColHeight{g_strSettingSection, "COLHEIGHT", 23};
inline const Setting<int> kFontSize{g_strSettingSection, "FONTSIZE", 12};
inline const Setting<int> kFontBold{g_strSettingSection, "FONTBOLD", 0};
inline const Setting<int> kFontShape{g_strSettingSection, "FONTSHAPE", 0};
inline const Setting<int> kSound{g_strSettingSection, "SOUND", 1};
inline const Setting<int> kProgramType{g_strSettingSection, "PROGRAMTYPE", 0};
inline const Setting<int> kXMargin{g_strSettingSection, "XMARGIN", 0};
inline const Setting<int> kYMargin{g_strSettingSection, "YMARGIN", 0};

/// This desk's look and sound, as read at start-up.
struct DisplaySettings
{
    int m_nColHeight = kColHeight.fallback;
    int m_nFontSize = kFontSize.fallback;
    int m_nFontBold = 0;
    int m_nFontShape = 0;
    int m_nSound = kSound.fallback;
    int m_nProgramType = 0;
    int m_nXMargin = 0;
    int m_nYMargin = 0;
    QFont m_fontApp;

    /// The user's own choice, which the database keeps.
    int m_nUserFontSize = 12;
    bool m_bUserFontBold = false;
    int m_nUserFontFace = 0;

    /// The row height of a dialog's list in the desk's font: the height set, and never less than the font needs.
    int ListRowHeight() const;

    /// Reads the profile, and gives the font and row height to every list.
    void LoadDisplaySettings();
};
