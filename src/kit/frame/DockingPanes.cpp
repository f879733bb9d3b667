#include "kit/frame/DockingPanes.h"

#include "kit/Theme.h"
#include "platform/Profile.h"

#include <QAction>
#include <QBoxLayout>
#include <QDockWidget>
#include <QMainWindow>
#include <QTimer>

namespace {

constexpr int kTitleBarExtras = 72;

Setting<QByteArray> StoredLayout(const QString& name)
{
    return {"DockingPaneLayouts", name};
}

/// Holds a pane's content, and asks for the pane's size whatever the content would like.
class PaneBody : public QWidget
{
public:
    explicit PaneBody(QSize size) : m_size(size) { (new QVBoxLayout(this))->setContentsMargins({}); }

    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

} // namespace

DockingPanes::DockingPanes(QMainWindow& frame) : m_frame(frame) {}

void DockingPanes::Add(int id, const QString& title, const QString& icon, QSize size, Qt::DockWidgetArea side)
{
    auto* dock = new QDockWidget(title, &m_frame);
    dock->setObjectName(QString("pane%1").arg(id));
    dock->setWindowIcon(Theme::Icon(icon));
    dock->setWidget(new PaneBody(size));
    // Panes open through commands, which check the operator's rights; Qt's own menu of them would not.
    dock->toggleViewAction()->setVisible(false);
    dock->setContextMenuPolicy(Qt::PreventContextMenu);
    m_frame.addDockWidget(side, dock);
    dock->hide();
    m_panes[id] = {dock, size};
}

void DockingPanes::SetContent(int id, QWidget* content)
{
    Pane& pane = m_panes.at(id);
    if (pane.content == content)
        return;
    if (pane.content) {
        pane.content->hide();
        pane.content->deleteLater();
    }
    pane.content = content;
    if (content) {
        pane.dock->widget()->layout()->addWidget(content);
        content->show();
    }
}

bool DockingPanes::HasContent(int id) const
{
    return m_panes.at(id).content;
}

void DockingPanes::SetTitle(int id, const QString& title)
{
    m_panes.at(id).dock->setWindowTitle(title);
}

QString DockingPanes::Title(int id) const
{
    return m_panes.at(id).dock->windowTitle();
}

bool DockingPanes::IsOpen(int id) const
{
    return !m_panes.at(id).dock->isHidden();
}

void DockingPanes::Open(int id)
{
    Pane& pane = m_panes.at(id);
    QDockWidget* dock = pane.dock;
    dock->show();
    dock->raise();
    if (dock->isFloating())
        dock->activateWindow();
    else
        // Once the window has laid the pane out: until then it has no place to size.
        QTimer::singleShot(0, this, [this, id] {
            if (const Pane& shown = m_panes.at(id); !shown.dock->isHidden() && !shown.dock->isFloating())
                ShareSide(shown);
        });

    QWidget* body = dock->widget();
    for (QWidget* next = body->nextInFocusChain(); next != body; next = next->nextInFocusChain()) {
        if (body->isAncestorOf(next) && next->isVisibleTo(body) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus))
            return next->setFocus();
    }
    body->setFocus();
}

void DockingPanes::ShareSide(const Pane& opened)
{
    const Qt::DockWidgetArea side = m_frame.dockWidgetArea(opened.dock);
    if (side != Qt::LeftDockWidgetArea && side != Qt::RightDockWidgetArea)
        return;
    QList<QDockWidget*> docks;
    int width = 0;
    for (const auto& [id, pane] : m_panes) {
        if (pane.dock->isHidden() || pane.dock->isFloating() || m_frame.dockWidgetArea(pane.dock) != side)
            continue;
        docks.append(pane.dock);
        // The title bar shows the icon and two buttons beside the title.
        const int title = pane.dock->fontMetrics().horizontalAdvance(pane.dock->windowTitle()) + kTitleBarExtras;
        // A long title may not take the middle of a small window from the screens.
        width = std::max(
            {width, pane.size.width(), std::min(title, m_frame.width() / 4), pane.dock->minimumSizeHint().width()});
    }
    const QWidget* centre = m_frame.centralWidget();
    const int height = centre ? centre->height() : m_frame.height();
    m_frame.resizeDocks(docks, QList<int>(docks.size(), width), Qt::Horizontal);
    m_frame.resizeDocks(docks, QList<int>(docks.size(), std::max(height / int(docks.size()), 1)), Qt::Vertical);
}

void DockingPanes::Close(int id)
{
    m_panes.at(id).dock->hide();
}

void DockingPanes::Toggle(int id)
{
    IsOpen(id) ? Close(id) : Open(id);
}

void DockingPanes::SaveLayout(const QString& name) const
{
    StoredLayout(name).Set(m_frame.saveState().toBase64());
}

bool DockingPanes::LoadLayout(const QString& name)
{
    const QByteArray before = m_frame.saveState();
    const QByteArray stored = QByteArray::fromBase64(StoredLayout(name).Get());
    if (stored.isEmpty())
        return false;
    if (m_frame.restoreState(stored))
        return true;
    // Qt may have moved some panes before it met the damage.
    m_frame.restoreState(before);
    return false;
}
