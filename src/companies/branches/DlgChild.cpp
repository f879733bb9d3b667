#include "companies/branches/DlgChild.h"

#include "companies/branches/BranchQueries.h"
#include "companies/branches/DlgChildAdd.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

class CRecordReportChild : public RecordOf<CallBranch>
{
public:
    explicit CRecordReportChild(const CallBranch& b)
        : RecordOf(b, {QString::number(b.branchId), b.name, b.memo, b.inUse ? "예" : "-", b.lines})
    {
    }

    qint64 Key() const override { return Value().branchId; }
};

} // namespace

CDlgChild::CDlgChild(QWidget* parent) : Dialog("콜지사 관리", parent)
{
    SetBackground(kBackground);
    m_list.SetColumns({{"지사코드", 65}, {"이 름", 75}, {"메 모", 180}, {"사용", 40}, {"회선", 180}});
    m_list.SetMultipleSelection(false);
    SetBody(Column{m_list, Row{m_add, m_edit, Stretch, AcceptButton("닫 기")}});
    m_add.OnClick([this] { OnAdd(); });
    m_edit.OnClick([this] { OnEdit(); });
    m_list.SetEnterOpensRow(true);
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        if (hit.record)
            OnEdit();
    });
    LoadBranches();
}

void CDlgChild::LoadBranches()
{
    m_list.Clear();
    if (const auto branches = ::LoadBranches(theApp.m_nCompanyID))
        m_list.Fill<CRecordReportChild>(*branches);
}

void CDlgChild::OnAdd()
{
    CDlgChildAdd entry({}, this);
    if (entry.Run() && SaveBranch(theApp.m_nCompanyID, entry.Branch())) {
        LoadBranches();
        theApp.Doc().LoadChildren();
    }
}

void CDlgChild::OnEdit()
{
    // Nothing chosen, nothing edited.
    const auto row = m_list.Selected<CRecordReportChild>();
    if (!row)
        return;
    CDlgChildAdd entry(row->Value(), this);
    if (entry.Run() && SaveBranch(theApp.m_nCompanyID, entry.Branch())) {
        LoadBranches();
        theApp.Doc().LoadChildren();
    }
}
