/*
 * Collects the conditions of a detailed customer search and checks them before handing them on.
 * Four tick boxes (date, use count, address, memo) each switch their own fields on and off through
 * a change handler. OnSearch turns the fields into one CustomerConditions, in which a group that
 * is not ticked is marked by its "no" value.
 */
#include "customers/search/DlgCuSearch.h"

#include "core/App.h"
#include "platform/Clock.h"

CDlgCuSearch::CDlgCuSearch(QWidget* parent) : Dialog("고객 상세 검색", parent)
{
    const QDate today = BusinessDayOf(Clock::Now());
    m_from.SetValue(today);
    m_to.SetValue(today);
    m_dateOn.OnChange([this] { OnDateCheck(); });
    m_countOn.OnChange([this] { OnUseCountCheck(); });
    m_addressOn.OnChange([this] { OnAddressCheck(); });
    m_memoOn.OnChange([this] { OnMemoCheck(); });
    for (IntField* number : {&m_atLeast, &m_atMost, &m_low, &m_high}) {
        number->setAlignment(Qt::AlignRight);
        number->setFixedWidth(60);
    }

    // Its choices stand in the lines of counts; the field itself only groups them.
    m_countKind.setParent(this);
    m_countKind.hide();
    SetBody(Column{Form{{m_dateOn, m_dateKind},
                        {"", Row{m_from, "~", m_to, Stretch}},
                        {m_countOn, Row{m_countKind.Choice(0), m_atLeast, "회이상", Stretch}},
                        {"", Row{m_countKind.Choice(1), m_atMost, "회이하", Stretch}},
                        {"", Row{m_countKind.Choice(2), m_low, "~", m_high, "회", Stretch}},
                        {m_addressOn, Row{Grow(m_address), m_addressMatch}},
                        {m_memoOn, Row{Grow(m_memo), m_memoMatch}},
                        {"", m_withPay},
                        {"문자 거부:", m_sms},
                        {"전화 구분:", m_phoneKind},
                        {"고객 구분:", m_customerKind}},
                   Row{Stretch, AcceptButton("검 색"), RejectButton("취소")}});
    // The handlers run on a change only, so each is called once here to bring the fields into line
    // with the boxes' starting state.
    OnDateCheck();
    OnUseCountCheck();
    OnAddressCheck();
    OnMemoCheck();
}

void CDlgCuSearch::OnDateCheck()
{
    for (QWidget* field : std::initializer_list<QWidget*>{&m_dateKind, &m_from, &m_to})
        field->setEnabled(m_dateOn.Value());
}

void CDlgCuSearch::OnUseCountCheck()
{
    for (QWidget* field :
         std::initializer_list<QWidget*>{&m_countKind.Choice(0), &m_countKind.Choice(1), &m_countKind.Choice(2),
                                         &m_atLeast, &m_atMost, &m_low, &m_high})
        field->setEnabled(m_countOn.Value());
}

void CDlgCuSearch::OnAddressCheck()
{
    m_address.setEnabled(m_addressOn.Value());
    m_addressMatch.setEnabled(m_addressOn.Value());
}

void CDlgCuSearch::OnMemoCheck()
{
    m_memo.setEnabled(m_memoOn.Value());
    m_memoMatch.setEnabled(m_memoOn.Value());
}

bool CDlgCuSearch::OnSearch()
{
    // Only the four ticked groups count as a condition. Choosing just a phone kind or a customer
    // kind, for example, is still refused.
    if (!m_dateOn.Value() && !m_countOn.Value() && !m_addressOn.Value() && !m_memoOn.Value()) {
        Say("조건을 한가지 이상 선택해 주세요");
        return false;
    }
    // Checked after trimming, so a word of blanks alone is refused as well.
    if (m_addressOn.Value() && m_address.Value().trimmed().isEmpty())
        return Refuse(m_address, "주소에 단어를 입력해 주세요");
    if (m_memoOn.Value() && m_memo.Value().trimmed().isEmpty())
        return Refuse(m_memo, "메모에 단어를 입력해 주세요");

    // Filled as a local and copied to m_conditions at the end, so a refused search leaves the
    // earlier conditions untouched.
    CustomerConditions c;
    // The choice's number is cast straight to the enum, so the order of the choices and the enum
    // values must agree. The count and match kinds below rely on the same.
    c.dateKind =
        m_dateOn.Value() ? static_cast<CustomerConditions::DateKind>(m_dateKind.Value()) : CustomerConditions::NoDate;
    // Copied even when the date box is off; NoDate is what tells that they do not apply.
    c.from = m_from.Value();
    c.to = m_to.Value();
    c.countKind = m_countOn.Value() ? static_cast<CustomerConditions::CountKind>(m_countKind.Value())
                                    : CustomerConditions::NoCount;
    // Only the limits of the chosen kind are filled. "At least 5" sets low to 5 and leaves high at
    // its default.
    switch (c.countKind) {
    case CustomerConditions::AtLeast: c.low = m_atLeast.Value(); break;
    case CustomerConditions::AtMost: c.high = m_atMost.Value(); break;
    case CustomerConditions::Between:
        c.low = m_low.Value();
        c.high = m_high.Value();
        break;
    case CustomerConditions::NoCount: break;
    }
    c.addressMatch = m_addressOn.Value() ? static_cast<CustomerConditions::Match>(m_addressMatch.Value())
                                         : CustomerConditions::NoWord;
    c.address = m_address.Value().trimmed();
    c.memoMatch =
        m_memoOn.Value() ? static_cast<CustomerConditions::Match>(m_memoMatch.Value()) : CustomerConditions::NoWord;
    c.memo = m_memo.Value().trimmed();
    c.withPay = m_withPay.Value();
    c.smsChoice = m_sms.Value();
    c.phoneKind = m_phoneKind.Value();
    c.customerChoice = m_customerKind.Value();
    m_conditions = c;
    return true;
}
