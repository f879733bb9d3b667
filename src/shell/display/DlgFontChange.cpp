/*
 * Edits the signed-in user's font, starting from the application's values; OnApply stores it and
 * updates those values only on success.
 */
#include "shell/display/DlgFontChange.h"

#include "core/App.h"
#include "kit/Theme.h"
#include "shell/display/DisplayQueries.h"

CDlgFontChange::CDlgFontChange(QWidget* parent) : Dialog("글꼴 설정", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_face.SetItems(g_strFontFace.All());
    if (!m_face.SetValue(theApp.m_nUserFontFace))
        m_face.SetValue(0);
    m_weight.SetValue(theApp.m_bUserFontBold ? 1 : 0);
    // The field holds an index, not a size: 12 becomes 2, and OnApply adds 10 again. A stored 20
    // gives index 10, beyond the six choices, so 10 is shown.
    if (!m_size.SetValue(theApp.m_nUserFontSize - kSmallest))
        m_size.SetValue(0);
    SetBody(Column{Form{{"글꼴", m_face}, {"굵기", m_weight}, {"크기", m_size}},
                   Row{Stretch, AcceptButton("변경"), RejectButton("취소")}});
}

bool CDlgFontChange::OnApply()
{
    const int face = m_face.Value();
    const int weight = m_weight.Value();
    const int size = m_size.Value() + kSmallest;
    // A failed call and a result of 0 or less end alike, with the dialog still open.
    if (ChangeUserFont(theApp.m_nUserNo, face, weight, size).value_or(0) <= 0) {
        ShowError("폰트설정 변경 실패했습니다.", "글꼴설정 실패");
        return false;
    }
    Inform("폰트설정 변경 완료하였습니다", "글꼴설정 완료");
    theApp.m_nUserFontFace = face;
    theApp.m_bUserFontBold = weight != 0;
    theApp.m_nUserFontSize = size;
    return true;
}
