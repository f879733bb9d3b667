#include "companies/branches/DlgCancel.h"

#include "companies/branches/BranchQueries.h"
#include "core/App.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

} // namespace

CDlgCancel::CDlgCancel(QWidget* parent) : Dialog("취소 사유 설정", parent)
{
    SetBackground(kBackground);
    std::vector<std::vector<LayoutItem>> lines;
    for (size_t i = 0; i < m_reasons.size(); ++i) {
        m_reasons[i].setMaxLength(80);
        m_reasons[i].SetValue(theApp.m_strCancelReason[i]);
        lines.push_back({QString("사유%1").arg(i + 1), Width(m_reasons[i], 220)});
    }
    // The typed reason has no stored text.
    lines.push_back({"사유0", "기타 사유"});
    SetBody(Column{Form(lines), Row{Stretch, AcceptButton(), RejectButton()}});
}

bool CDlgCancel::OnOK()
{
    std::array<QString, 9> reasons;
    for (size_t i = 0; i < reasons.size(); ++i)
        reasons[i] = m_reasons[i].Value();
    if (!SaveCancelReasons(theApp.m_nCompanyID, reasons))
        return false;
    theApp.LoadCancelReasons();
    return true;
}
