#include "controls/dialogs/DlgProgress.h"

#include <QCoreApplication>

CDlgProgress::CDlgProgress(QWidget* parent) : Dialog("처리중 입니다.", parent), m_caption(windowTitle())
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_bar.setValue(0);
    SetBody(Column{m_caption, Row{Grow(Width(m_bar, 380))}});
}

void CDlgProgress::SetRange(int first, int last)
{
    m_bar.setRange(first, std::max(last, first + 1)); // an empty range would mean "busy"
}

void CDlgProgress::SetPosition(int position)
{
    m_bar.setValue(std::clamp(position, m_bar.minimum(), m_bar.maximum()));
    Refresh();
}

void CDlgProgress::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    m_caption.setText(caption);
    Refresh();
}

void CDlgProgress::Refresh()
{
    show();
    // A new window cannot be painted until the window system has answered.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}
