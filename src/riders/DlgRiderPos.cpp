#include "riders/DlgRiderPos.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

} // namespace

CDlgRiderPos::CDlgRiderPos(QWidget* parent) : Dialog("기사위치정보", parent)
{
    SetBackground(kBackground);
    m_list.SetColumns({{"사번", 60}, {"출발", 120}, {"도착", 120}, {"상태", 60}, {"시간", 60}});
    for (QWidget* control : std::initializer_list<QWidget*>{&m_all, &m_add, &m_delete, &m_reset})
        control->setEnabled(false);
    SetBody(Column{Row{m_all, Stretch, m_add, m_delete, m_reset}, m_list});
    resize(470, 300);
}

QPoint CDlgRiderPos::PlaceOn(const QRect& screen, int windowWidth, int captionHeight)
{
    return {screen.left() + screen.width() - windowWidth - 100, screen.top() + captionHeight + 200};
}
