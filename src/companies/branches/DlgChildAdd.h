#pragma once

#include "companies/branches/BranchQueries.h"
#include "kit/forms/Dialog.h"

/// 콜지사 등록, or 콜 지사 수정 for a branch that has its id: the values only; the list stores them.
class CDlgChildAdd : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgChildAdd(const CallBranch& branch = {}, QWidget* parent = nullptr);

    CallBranch Branch() const;

protected:
    bool OnOK() override;

private:
    int m_nChID;
    TextField m_id{{.readOnly = true}};
    TextField m_name{{.maxLength = 80}};
    MemoField m_memo{3, 80};
    CheckField m_use{"사용", true};
    TextField m_lines{{.maxLength = 80}};
};
