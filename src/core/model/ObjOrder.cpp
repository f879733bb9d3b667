/*
 * Fits one order to a desk in place; a second call would add the reservation lead again.
 */
#include "core/model/ObjOrder.h"

void CObjOrder::AdaptToDesk(const QString& localAreaCode, int reservationLeadMinutes)
{
    // With area code 02, "02-1234-5678" becomes "1234-5678"; a number of 8 characters or fewer
    // stays whole even if it begins alike.
    if (!localAreaCode.isEmpty() && m_strPhone.size() > 8 && m_strPhone.startsWith(localAreaCode)) {
        m_strPhone.remove(0, localAreaCode.size());
        // The reception stores numbers with their dashes.
        if (m_strPhone.startsWith('-'))
            m_strPhone.remove(0, 1);
    }
    if (reservationLeadMinutes != 0)
        m_dtReserve = m_dtReserve.addSecs(reservationLeadMinutes * 60);

    if (m_nRiderID == 0) {
        m_nRiderNumber = m_nRiderCompanyID = 0;
        m_strRiderName = m_strRiderPda = m_strRiderPhone = {};
    }
}
