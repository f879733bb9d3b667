/*
 * Wraps the stored procedures for the company's state colours and the user's font. A failed call
 * counts as 0 in SaveStateColours, while ChangeUserFont hands the empty optional on to its caller.
 */
#include "shell/display/DisplayQueries.h"

#include "core/App.h"

bool SaveStateColours(int companyId, const std::array<int, 8>& colours)
{
    const auto& c = colours;
    return theApp
               .ExecReturn("{? = call bp_SetStateColours(?,?,?,?,?,?,?,?,?)}", companyId, c[0], c[1], c[2], c[3], c[4],
                           c[5], c[6], c[7])
               .value_or(0) > 0;
}

bool LoadUserFont()
{
    struct UserFont
    {
        int face = 0;
        int bold = 0;
        int size = 0;
    };
    // The columns are read in the order of these members, so it must match the procedure's result.
    const auto font = theApp.Query("{ call bp_GetUserFont(?) }", theApp.m_nUserNo)
                          .Row(&UserFont::face, &UserFont::bold, &UserFont::size);
    if (!font)
        return false;
    // Written only after a row was read, so a failure leaves all three values as they were.
    theApp.m_nUserFontFace = font->face;
    theApp.m_bUserFontBold = font->bold != 0;
    theApp.m_nUserFontSize = font->size;
    return true;
}

std::optional<int> ChangeUserFont(int userNo, int face, int weight, int size)
{
    return theApp.ExecReturn("{? = call bp_FontChange(?,?,?,?)}", userNo, face, weight, size);
}
