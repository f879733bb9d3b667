#pragma once

#include "kit/forms/Dialog.h"
#include "kit/forms/Fields.h"

/// "거부메모": why a caller's number is being refused. The memo may be empty.
class CDlgNoanswerMemo : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgNoanswerMemo(QWidget* parent = nullptr);

    /// After OK.
    QString Memo() const { return m_memo.Value(); }

private:
    MemoField m_memo{3, 1000};
};
