#pragma once

#include "kit/commands/Menu.h"

#include <QToolBar>

/// A row of small buttons for commands; an item's text is its tool tip, and its caption when it has no icon.
class ToolBar : public QToolBar
{
    Q_OBJECT
public:
    ToolBar(CommandRouter& router, const std::vector<MenuItem>& items);

    void SetItems(const std::vector<MenuItem>& items);

private:
    CommandRouter& m_router;
};
