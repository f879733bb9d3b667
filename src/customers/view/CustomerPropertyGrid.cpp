/*
 * Turns one row of the customer list into what a property grid displays: a single category, filled
 * from the row's own fields and then locked item by item. A null row is an accepted input and
 * still yields the category, so the heading remains.
 */
#include "customers/view/CustomerPropertyGrid.h"

#include "core/Labels.h"

std::vector<PropertyCategory> CustomerGridCategories(const CustomerListRow* c, const MakePostLookup& postLookup)
{
    PropertyCategory category{"고객 정보", {}};
    if (!c)
        return {category};
    const QStringList& kinds = g_strCustomerKind.All();
    // The two dates are held as ISO text; QDate::fromString gives an invalid date for text that is
    // empty or malformed.
    std::vector<PropertyItem> items{
        PropertyItem::Integer(622, "일련번호", c->customerId),
        PropertyItem::Text(623, "고객명", c->name),
        PropertyItem::Text(646, "전화번호", c->phone).Described("연락처"),
        PropertyItem::Choice(636, "구분", kinds, g_strCustomerKind[c->kind]),
        PropertyItem::Integer(637, "건수", c->finishedCount),
        PropertyItem::Integer(645, "취소건수", c->cancelledCount),
        PropertyItem::Integer(638, "지급액", c->paidAmount),
        PropertyItem::Integer(639, "적립금", c->payBalance),
        PropertyItem::Date(640, "최초이용", QDate::fromString(c->firstUse, Qt::ISODate)),
        PropertyItem::Date(641, "최근이용", QDate::fromString(c->lastUse, Qt::ISODate)),
        PropertyItem::YesNo(644, "SMS 거부", c->smsRefused),
        PropertyItem::Text(642, "메모", c->memo),
        PropertyItem::Text(626, "차량명", c->carName),
        PropertyItem::Text(647, "계좌번호", c->account).Described("고객의 계좌번호 등록"),
        PropertyItem::Text(624, "업소HP", c->businessPhone).Described("문자수신용 휴대번호"),
        CCustomItemPost(632, "동명", c->dong, postLookup),
        PropertyItem::Text(633, "우편번호", c->postCode),
        PropertyItem::Text(634, "주소", c->address),
    };
    // Locking happens in this one place, so an item added to the list above becomes read-only too.
    // The items are moved out, so `items` is not to be read afterwards.
    for (PropertyItem& item : items)
        category.items.push_back(std::move(item).ReadOnly());
    return {category};
}
