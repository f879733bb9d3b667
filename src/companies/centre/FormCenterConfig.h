#pragma once

#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"

#include <QWidget>

/// 센터설정: the members of the signed-in centre as a tree. The operator ticks rows and sets, for every ticked row,
/// the fees or the reception right, or gives one member its line key.
class CFormCenterConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CFormCenterConfig(QWidget* parent = nullptr);

    /// Rebuilds the tree, every tick cleared.
    void SearchCenterConfig();
    void OnExcel();

    ReportList& List() { return m_list; }

private:
    void OnSelectAll();
    void OnSetFee();
    void OnSetCTI();
    void OnSetAccept();
    /// The ticked rows' companies, top to bottom; with none ticked, says so.
    std::vector<int> TickedCompanies() const;

    Button m_selectAll{"전체\n선택"};
    Button m_setFee{"금액\n설정"};
    Button m_setCti{"CTI\n설정"};
    Button m_setAccept{"접수권한\n설정"};
    Button m_search{"조회"};
    ReportList m_list{ReportList::Shape::Tree};
    /// The rows that stand at the top of the tree, which "전체 선택" ticks.
    std::vector<RecordPtr> m_topRows;
};
