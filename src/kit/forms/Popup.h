#pragma once

#include "kit/forms/Layout.h"

#include <QFrame>
#include <QPointer>

/// A borderless window over its owner that never takes the focus, so typing, and a syllable being composed, goes on
/// in the edit it serves. It hides when its owner moves or hides, or the application is left.
class Popup : public QFrame
{
    Q_OBJECT
public:
    explicit Popup(QWidget* owner);

    void SetBody(const LayoutItem& body);
    /// Under `anchor`, left edges in line, kept on the screen. A width of 0 means the anchor's.
    void ShowBelow(const QWidget& anchor, QSize size);
    void ShowAt(const QRect& screenRect);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_ownerWindow;
};
