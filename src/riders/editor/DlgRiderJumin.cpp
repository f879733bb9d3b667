/*
 * Asks for a resident number and accepts OK only for exactly thirteen digits, so the caller can
 * rely on the length of what Number returns.
 */
#include "riders/editor/DlgRiderJumin.h"

#include "kit/Theme.h"

CDlgRiderJumin::CDlgRiderJumin(bool existing, QWidget* parent) : Dialog("주민번호", parent)
{
    SetBackground(Theme::kDialogBackground);
    SetBody(Column{"※ 가운데 '-' 없이 주민번호13자리를 입력하세요.",
                   Form{{existing ? "주민번호 수정 :" : "주민번호 입력 :", m_number}},
                   Row{Stretch, AcceptButton(existing ? "수정" : "입력"), RejectButton("취소")}});
}

bool CDlgRiderJumin::OnOK()
{
    // Static, so the pattern is built just once.
    static const QRegularExpression thirteenDigits("^[0-9]{13}$");
    if (!thirteenDigits.match(m_number.Value()).hasMatch())
        return Refuse(m_number, "주민번호 13자리를 숫자로 입력하십시오.", "알림");
    return true;
}
