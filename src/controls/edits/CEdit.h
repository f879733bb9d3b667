#pragma once

#include "kit/forms/Fields.h"

/// An edit whose context menu also offers the operator's ten preset texts.
class CCEdit : public TextField
{
    Q_OBJECT
public:
    /// `framed` draws a pink line around it.
    explicit CCEdit(bool framed = false, const Options& options = {});

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_framed;
};

/// A memo whose context menu also offers the operator's ten preset texts.
class CCMemo : public MemoField
{
    Q_OBJECT
public:
    using MemoField::MemoField;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
