/*
 * Works out what a list cell shows for an order: its state image, the rider's texts and a time,
 * and whether the order may be shown whole. Nothing is kept between calls. The company rules
 * compare with the signed-in company in theApp and look others up in its document, so the same
 * order can read differently at another company.
 */
#include "orders/history/OrderRowTexts.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "platform/Format.h"

namespace {

constexpr int kReservedImage = 31;
constexpr int kLongWaitImage = 30;
constexpr int kChargedImage = 38;
constexpr int kStateImageBase = 30;

} // namespace

int OrderStateImage(const CObjOrder& order, const QDateTime& now, int inquiryImage)
{
    switch (order.m_nState) {
    case OrderState::Reserved: return kReservedImage;
    case OrderState::Received: {
        // Rounded to the second, then cut to whole minutes.
        const qint64 seconds = order.m_dtReceive.isValid() ? order.m_dtReceive.secsTo(now) : 0;
        // A reception time ahead of `now` counts as 0 minutes. A wait of 1799 seconds gives image
        // 29, and from 1800 seconds on it stays at 30.
        const qint64 minutes = std::max<qint64>(0, seconds / 60);
        return minutes < kLongWaitImage ? static_cast<int>(minutes) : kLongWaitImage;
    }
    case OrderState::Charged: return kChargedImage + order.ChargeKind();
    case OrderState::Inquiry: return inquiryImage;
    // The image follows the enum's number, so renumbering OrderState would also shift the images.
    default: return kStateImageBase + static_cast<int>(order.m_nState);
    }
}

bool IsOrderVisibleInFull(const CObjOrder& order)
{
    if (order.m_nCompanyID == theApp.m_nCompanyID)
        return true;
    const auto company = theApp.Doc().FindCompany(order.m_nCompanyID);
    if (!company)
        return false;
    // The parent link is enough by itself, while the centre link counts only when the signed-in
    // company is a centre.
    return company->ParentCompanyId() == theApp.m_nCompanyID ||
           (theApp.IsCentre() && company->CentreId() == theApp.m_nCompanyID);
}

QString RiderLabel(int riderId, int riderNumber, int riderCompanyId)
{
    if (riderId <= 0)
        return {};
    if (riderCompanyId == theApp.m_nCompanyID)
        return QString::number(riderNumber);
    if (const auto company = theApp.Doc().FindCompany(riderCompanyId))
        return Format("%d-%s", riderNumber, company->m_strName);
    return Format("(이름없음)%4d", riderNumber);
}

QString RiderCard(int riderNumber, const QString& name, int riderCompanyId, const QString& pda, const QString& phone)
{
    const auto company = theApp.Doc().FindCompany(riderCompanyId);
    // For a company the document lacks, the card leaves the company's name blank.
    return Format("소 속 사:%s\n기사번호:%d\n기 사 명:%s\nPDA번호:%s\n전화번호:%s",
                  company ? company->m_strName : QString(), riderNumber, name, FormatPhone(pda), FormatPhone(phone));
}

QString TimeFromState(const CObjOrder& order, const QDateTime& time, OrderState from)
{
    // States are compared by number, so a state numbered at or above `from` shows the time.
    if (static_cast<int>(order.m_nState) < static_cast<int>(from) || !time.isValid())
        return {};
    return time.toString("HH:mm");
}
