#include "controls/dialogs/DlgShortSet.h"

CDlgShortSet::CDlgShortSet(const QStringList& texts, QWidget* parent) : Dialog("단축키 설정", parent)
{
    std::vector<std::vector<LayoutItem>> lines;
    for (int index = 0; index < kCount; ++index) {
        m_texts[index].SetValue(texts.value(index));
        lines.push_back({QString::number(index + 1), Grow(Width(m_texts[index], 300))});
    }
    SetBody(Column{Form(lines), "*특수문자 등록은 한글 기호 + 한자키", Row{Stretch, AcceptButton(), RejectButton()}});
}

QStringList CDlgShortSet::Texts() const
{
    QStringList texts;
    for (const TextField& field : m_texts)
        texts << field.Value();
    return texts;
}
