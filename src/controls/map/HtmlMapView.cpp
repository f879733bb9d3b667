#include "controls/map/HtmlMapView.h"

#include <QTimer>
#include <QWebEngineView>

CHtmlMapView::CHtmlMapView()
{
    connect(this, &BrowserView::LoadFinished, this, [this] {
        KeepOutOfTabChain();
        emit MapLoaded();
    });
}

bool CHtmlMapView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
        QTimer::singleShot(0, this, &CHtmlMapView::KeepOutOfTabChain);
    return BrowserView::eventFilter(watched, event);
}

void CHtmlMapView::showEvent(QShowEvent* event)
{
    BrowserView::showEvent(event);
    KeepOutOfTabChain();
}

// A page keeps Tab among its own links for ever, so the keyboard would never come back to the host's fields. The map
// is worked with the mouse.
void CHtmlMapView::KeepOutOfTabChain()
{
    for (auto* engine : findChildren<QWebEngineView*>()) {
        // The engine makes the widget that takes the keys when it renders its first page.
        engine->installEventFilter(this);
        engine->setFocusPolicy(Qt::ClickFocus);
        for (QWidget* part : engine->findChildren<QWidget*>())
            part->setFocusPolicy(Qt::ClickFocus);
    }
}
