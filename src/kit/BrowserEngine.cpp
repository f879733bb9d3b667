#include "kit/BrowserView.h"

#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QLoggingCategory>

// Apart from the view, so that a program that shows no page does not load the engine's libraries.
void BrowserView::PrepareEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // Our pages are plain, and office PCs have all sorts of graphics drivers, or none. Drawing in software also
    // spares the window around a view from being made anew for OpenGL when its first page is shown.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --log-level=3 " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));

    // The engine's start lists its settings for anyone to read; an operator takes that for an error.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");

    // The engine refuses to start its sandbox for root.
    if (Desktop::RunsAsRoot())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
