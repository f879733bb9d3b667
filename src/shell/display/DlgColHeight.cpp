/*
 * Lets the operator edit this desk's list row height and font. EditDeskFont fills the dialog from
 * the values in use, and OnOK refuses a height out of bounds. After an accepted dialog the choice
 * goes to the settings only, not to theApp.
 */
#include "shell/display/DlgColHeight.h"

#include "core/App.h"
#include "kit/Theme.h"

CDlgColHeight::HeightBox::HeightBox()
{
    // Wider than the allowed 14 to 40, so that a typed 50 stays in the box for OnOK to refuse with
    // its reason.
    setRange(0, 999);
    setAlignment(Qt::AlignCenter);
}

void CDlgColHeight::HeightBox::stepBy(int steps)
{
    // The arrows land within the bounds from any typed value: 5 and one step up gives 14, 50 and
    // one step down gives 40.
    setValue(std::clamp(value() + steps, kLowest, kHighest));
}

CDlgColHeight::CDlgColHeight(const DeskFont& values, QWidget* parent) : Dialog("폰트 설정", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_face.SetItems(g_strFontFace.All());
    m_rowHeight.setValue(values.rowHeight);
    m_fontSize.SetValue(values.fontSize);
    // SetValue is false for a value that the list does not offer; the first choice then stands in
    // for it.
    if (!m_face.SetValue(values.face))
        m_face.SetValue(0);
    if (!m_weight.SetValue(values.weight))
        m_weight.SetValue(0);
    SetBody(Column{Form{{"행높이 설정:", m_rowHeight, "*최저 14, 최대 40"},
                        {"글자크기:", m_fontSize},
                        {"글꼴변경:", m_face},
                        {"글자굵기:", m_weight}},
                   Row{Stretch, AcceptButton("확인"), RejectButton("취소")}});
}

DeskFont CDlgColHeight::Values() const
{
    // Designated initialisers must keep the order in which DeskFont declares its members.
    return {.rowHeight = m_rowHeight.value(),
            .fontSize = m_fontSize.Value(),
            .weight = m_weight.Value(),
            .face = m_face.Value()};
}

bool CDlgColHeight::OnOK()
{
    if (m_rowHeight.value() < kLowest)
        return Refuse(m_rowHeight, "최저값은 14이상 입니다.", {}, Box::Icon::Information);
    if (m_rowHeight.value() > kHighest)
        return Refuse(m_rowHeight, "최대값은 40이하 입니다.", {}, Box::Icon::Information);
    return true;
}

void EditDeskFont(QWidget* parent)
{
    CDlgColHeight dialog({.rowHeight = theApp.m_nColHeight,
                          .fontSize = theApp.m_nFontSize,
                          .weight = theApp.m_nFontBold,
                          .face = theApp.m_nFontShape},
                         parent);
    if (!dialog.Run())
        return;
    const DeskFont values = dialog.Values();
    kColHeight.Set(values.rowHeight);
    kFontSize.Set(values.fontSize);
    kFontBold.Set(values.weight);
    kFontShape.Set(values.face);
    // The running program keeps its font; every list and window would have to be rebuilt.
    Inform("폰트설정을 적용 하시려면 프로그램 종료 후 다시 실행하세요.");
}
