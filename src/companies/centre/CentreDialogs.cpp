#include "companies/centre/CentreDialogs.h"

#include "companies/centre/CentreQueries.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

} // namespace

CDlgCenterSet::CDlgCenterSet(QWidget* parent) : Dialog("센터금액 설정", parent)
{
    SetBackground(kBackground);
    for (TextField* field : {&m_centreFee, &m_coverFee, &m_baseCallFee})
        field->SetValue("0");
    SetBody(Column{Form{{"센터비:", m_centreFee},
                        {"", "완료 건당 센터수수료 금액을 설정합니다."},
                        {"카바비:", m_coverFee},
                        {"", "완료 건당 카바수수료 금액을 설정합니다."},
                        {"기본 콜비:", m_baseCallFee},
                        {"", "소속사가 보유할 최저 기본 콜비를 설정합니다."}},
                   Row{Stretch, AcceptButton("확인"), RejectButton("취소")}});
}

bool CDlgCenterSet::OnOK()
{
    // The fields take digits only, so an entry that is no integer is an empty one.
    for (TextField* field : {&m_centreFee, &m_coverFee, &m_baseCallFee})
        if (field->Value().trimmed().isEmpty())
            return Refuse(*field, "정수를 입력하십시오.");
    return true;
}

int CDlgCenterSet::ValueOf(const TextField& field)
{
    return field.Value().trimmed().toInt();
}

CDlgCTISet::CDlgCTISet(QWidget* parent) : Dialog("CTI 설정", parent)
{
    SetBackground(kBackground);
    SetBody(Column{Form{{"CTI", Width(m_line, 160)}}, Row{Stretch, AcceptButton("적용"), RejectButton("닫기")}});
}

CDlgAcceptSet::CDlgAcceptSet(QWidget* parent) : Dialog("접수권한 설정", parent)
{
    SetBackground(kBackground);
    SetBody(Column{Group("접수 권한", m_accept), Row{Stretch, AcceptButton("적용"), RejectButton("취소")}});
}
