#pragma once

#include "kit/PropertyGrid.h"
#include "kit/commands/ToolBar.h"

/// The property grid that the staff, rider and customer views share, under its toolbar. It knows no record.
class CPanePropertyGrid : public QWidget
{
    Q_OBJECT
public:
    CPanePropertyGrid();

    PropertyGrid m_wndGrid;
    /// The view whose record the grid shows.
    int m_nOwnerViewId = 103;
    bool m_bSaveEnabled = false;

signals:
    void NewRequested(int ownerViewId);
    void SaveRequested(int ownerViewId);

private:
    void OnSave();

    CommandTarget m_commands;
    CommandRouter m_router{{&m_commands}};
    ToolBar m_wndToolBar{m_router, {}};
};
