#include "companies/branches/DlgChildAdd.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

} // namespace

CDlgChildAdd::CDlgChildAdd(const CallBranch& branch, QWidget* parent)
    : Dialog(branch.branchId > 0 ? "콜 지사 수정" : "콜지사 등록", parent), m_nChID(branch.branchId)
{
    SetBackground(kBackground);
    m_id.SetValue(QString::number(branch.branchId));
    m_name.SetValue(branch.name);
    m_memo.SetValue(branch.memo);
    m_use.SetValue(branch.inUse != 0);
    m_lines.SetValue(branch.lines);
    SetBody(Column{Form{{"지사코드", Row{Width(m_id, 80), "*자동부여", Stretch}},
                        {"콜지사명", m_name},
                        {"지사설명", m_memo},
                        {"사용유무", m_use},
                        {"전화회선", m_lines},
                        {"", "*콤마(,)로 구분해서 입력해주세요"}},
                   Row{Stretch, AcceptButton(), RejectButton()}});
}

CallBranch CDlgChildAdd::Branch() const
{
    return {m_nChID, m_name.Value().trimmed(), m_memo.Value(), m_use.Value() ? 1 : 0, m_lines.Value()};
}

bool CDlgChildAdd::OnOK()
{
    if (m_name.Value().trimmed().isEmpty())
        return Refuse(m_name, "지사명을 입력해 주세요");
    return true;
}
