#pragma once

#include "customers/list/CustomerListQueries.h"
#include "kit/forms/Dialog.h"

/// 고객 상세 검색: the conditions of the condition search. It only collects them; the screen searches.
class CDlgCuSearch : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCuSearch(QWidget* parent = nullptr);

    /// Once it ended with OK: the conditions, without the company and the group, which the screen adds.
    const CustomerConditions& Conditions() const { return m_conditions; }

    CheckField& DateCheck() { return m_dateOn; }
    CheckField& CountCheck() { return m_countOn; }
    CheckField& AddressCheck() { return m_addressOn; }
    CheckField& MemoCheck() { return m_memoOn; }
    RadioField& DateKind() { return m_dateKind; }
    DateField& From() { return m_from; }
    DateField& To() { return m_to; }
    RadioField& CountKind() { return m_countKind; }
    IntField& AtLeast() { return m_atLeast; }
    IntField& AtMost() { return m_atMost; }
    TextField& AddressWord() { return m_address; }
    RadioField& AddressMatch() { return m_addressMatch; }
    TextField& MemoWord() { return m_memo; }
    RadioField& PhoneKind() { return m_phoneKind; }
    RadioField& SmsChoice() { return m_sms; }

    /// "검 색": the conditions built from the checked parts, or a box and false when none is checked.
    bool OnSearch();

protected:
    bool OnOK() override { return OnSearch(); }

private:
    /// Each check box enables the fields of its condition.
    void OnDateCheck();
    void OnUseCountCheck();
    void OnAddressCheck();
    void OnMemoCheck();

    CheckField m_dateOn{"일자", true};
    RadioField m_dateKind{{"등록일", "마지막 사용일", "기간내"}};
    DateField m_from;
    DateField m_to;
    CheckField m_countOn{"이용건수", true};
    /// A radio without a text in front of each line of counts, which its edits and their words label.
    RadioField m_countKind{{"", "", ""}};
    IntField m_atLeast{0, 0, 1000000};
    IntField m_atMost{0, 0, 1000000};
    IntField m_low{0, 0, 1000000};
    IntField m_high{0, 0, 1000000};
    CheckField m_addressOn{"주소"};
    TextField m_address{{.maxLength = 150}};
    RadioField m_addressMatch{{"단어로 시작", "단어포함"}};
    CheckField m_memoOn{"메모"};
    TextField m_memo{{.maxLength = 1000}};
    RadioField m_memoMatch{{"단어로 시작", "단어포함"}};
    CheckField m_withPay{"적립금 있는고객"};
    RadioField m_sms{{"전체", "문자허용", "문자거부"}};
    RadioField m_phoneKind{{"전체", "핸드폰", "일반전화"}, 1};
    RadioField m_customerKind{{"전체", "개인", "업소"}};
    CustomerConditions m_conditions;
};
