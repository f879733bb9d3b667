#pragma once

#include "kit/forms/Dialog.h"

#include <QProgressBar>

/// Shows how far a long task has come. It appears with the first caption or position and goes when it is destroyed.
/// Each step repaints it; keys and clicks wait until the task is over, but timers and posted events do arrive.
class CDlgProgress : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgProgress(QWidget* parent = nullptr);

    /// 0 to 100 at first.
    void SetRange(int first, int last);
    void SetPosition(int position);
    void SetCaption(const QString& caption);

protected:
    bool OnCancel() override { return false; }

private:
    void Refresh();

    Label m_caption;
    QProgressBar m_bar;
};
