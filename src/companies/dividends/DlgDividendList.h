#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// 수익 배당금 리스트: the signed-in company's dividend settings, added and changed in `CDlgDividend` and deleted
/// here after a question.
class CDlgDividendList : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgDividendList(QWidget* parent = nullptr);

    ReportList& List() { return m_list; }

protected:
    bool OnOK() override;

private:
    void LoadList();
    void OnAdd();
    void OnEdit();
    void OnRowDblClk(const ReportHit& hit);
    void OnDelete();

    ReportList m_list;
    Button m_edit{"수정"};
    Button m_delete{"삭제"};
};
