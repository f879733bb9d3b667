#include "controls/workspace/Workspace.h"

#include "platform/Format.h"

namespace {

Workspace* g_current = nullptr;

} // namespace

Workspace& Workspace::Current()
{
    Q_ASSERT(g_current);
    return *g_current;
}

Workspace::Workspace()
{
    Q_ASSERT(!g_current);
    g_current = this;
}

Workspace::~Workspace()
{
    g_current = nullptr;
}

void Workspace::ShowRowCount(int rows)
{
    SetStatusText(StatusPane::RowCount, Format("총건수: %d", rows));
}
