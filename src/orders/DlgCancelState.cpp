#include "orders/DlgCancelState.h"

#include "core/App.h"

CDlgCancelState::CDlgCancelState(QWidget* parent) : Dialog("취소상태 설정", parent)
{
    // A reason that the company left empty is not offered; the others keep their own index.
    for (int index = 0; index < static_cast<int>(theApp.m_strCancelReason.size()); ++index) {
        if (!theApp.m_strCancelReason[index].isEmpty())
            m_reasons.Add(theApp.m_strCancelReason[index], index);
    }
    m_reasons.Add("기타사유", kTypedReason);
    m_reasons.Add("타사처리(적립)", kOtherCompany);
    m_reasons.setCurrentIndex(0);
    SetBackground(QColor(0xD0, 0xD4, 0xDD));
    SetBody(Column{Form{{"취소사유 선택 :", m_reasons}}, Row{Stretch, AcceptButton(), RejectButton()}});
}
