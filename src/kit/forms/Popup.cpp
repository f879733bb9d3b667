#include "kit/forms/Popup.h"

#include "kit/forms/Dialog.h"

#include <QGuiApplication>
#include <QScreen>

// A tool tip is the one kind of window to which no window manager gives the keyboard.
Popup::Popup(QWidget* owner) : QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            hide();
    });
}

void Popup::SetBody(const LayoutItem& body)
{
    body.FillToEdges(*this);
}

void Popup::ShowBelow(const QWidget& anchor, QSize size)
{
    if (size.width() == 0)
        size.setWidth(anchor.width());
    QRect place(anchor.mapToGlobal(QPoint(0, anchor.height())), size);
    // Pushed up from the screen's edge, it would cover what is being typed.
    if (place.bottom() > anchor.screen()->availableGeometry().bottom())
        place.moveBottom(place.top() - anchor.height() - 1);
    ShowAt(place);
}

void Popup::ShowAt(const QRect& screenRect)
{
    // Looked up now: the owner may not have been in its window when this was made.
    if (QWidget* owner = parentWidget()) {
        m_ownerWindow = owner->window();
        m_ownerWindow->installEventFilter(this);
        owner->installEventFilter(this);
    }
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    setFixedSize(screenRect.size());
    MoveWithinScreen(*this, screenRect.topLeft());
    show();
    raise();
}

bool Popup::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_ownerWindow ? type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide
                                 : watched == parent() && type == QEvent::Hide)
        hide();
    return QFrame::eventFilter(watched, event);
}
