#pragma once

#include "companies/centre/CentreQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// 센터 소속사 환경 설정: the centre's members with the switches that their desks read; a double click or 설정 opens
/// one member's switches. The member's desk follows from the change log.
class CDlgCenterCompanySetting : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCenterCompanySetting(QWidget* parent = nullptr);

    /// Every user of the centre sees the switches; its administrator or deputy alone changes them.
    static bool MayChange();
    ReportList& List() { return m_list; }

private:
    void LoadList();
    void OnEdit();

    ReportList m_list;
    Button m_edit{"설정"};
};

/// One member's switches.
class CDlgCenterCompanySettingDetail : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCenterCompanySettingDetail(const MemberSwitches& member, QWidget* parent = nullptr);

protected:
    bool OnOK() override;

private:
    MemberSwitches m_member;
    CheckField m_riderPositions{"기사 위치 보기"};
    ChoiceField m_riderMoneyMode;
    ChoiceField m_riderScope;
    CheckField m_ownCompanyOnly{"자사 접수만"};
    CheckField m_sharedSettlement{"공유 정산"};
    CheckField m_hidesCancelMenu{"취소 메뉴 숨김"};
    CheckField m_forceDispatch{"강제 배차"};
    CheckField m_fullNumbers{"전화번호 전체 보기"};
};
