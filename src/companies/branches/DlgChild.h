#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// 콜지사 관리: the signed-in company's call branches, added and edited; nothing deletes one. After a save the
/// document's branches are loaded again, so the board and the reception name a new branch at once.
class CDlgChild : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgChild(QWidget* parent = nullptr);

    ReportList& List() { return m_list; }

private:
    void LoadBranches();
    void OnAdd();
    void OnEdit();

    ReportList m_list;
    Button m_add{"등 록"};
    Button m_edit{"수 정"};
};
