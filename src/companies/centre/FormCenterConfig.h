#pragma once

#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"

#include <QWidget>

/// 센터설정: the members of the signed-in centre as a tree. The operator ticks rows and sets the fees of those ticked
/// at the top of the tree and right below it, their line key, or the reception right of those ticked at the top.
class CFormCenterConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CFormCenterConfig(QWidget* parent = nullptr);

    /// Rebuilds the tree, every tick cleared; "전체 선택" keeps its state.
    void SearchCenterConfig();
    void OnExcel();

    ReportList& List() { return m_list; }

private:
    void OnSelectAll();
    void OnSetFee();
    void OnSetCTI();
    void OnSetAccept();
    /// The ticked companies among the rows at the top of the tree and, with `withChildren`, the rows right below
    /// them; deeper rows are never set from here.
    std::vector<int> TickedCompanies(bool withChildren) const;
    /// A confirmed entry dialog turns "전체 선택" over, as a press of it would, but leaves the ticks.
    void FlipSelectAll();

    Button m_selectAll{"전체\n선택"};
    Button m_setFee{"금액\n설정"};
    Button m_setCti{"CTI\n설정"};
    Button m_setAccept{"접수권한\n설정"};
    Button m_search{"조회"};
    ReportList m_list{ReportList::Shape::Tree};
    /// A row at the top of the tree with the rows placed right below it.
    struct Branch
    {
        RecordPtr top;
        std::vector<RecordPtr> children;
    };
    /// The top of the tree in the order built, which "전체 선택" ticks.
    std::vector<Branch> m_branches;
};
