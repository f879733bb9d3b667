#pragma once

#include "core/model/ObjOrder.h"
#include "kit/forms/Fields.h"

class CustomerSection;
struct ReceptionOrder;

/// The buttons of a reception that reach people: ☎ dials the caller and 거부 turns his calls away, on the desk's line;
/// 고객문자 and 기사문자 write to the customer and to the order's rider, as the past orders' SMS commands do.
class ContactButtons
{
public:
    /// `window` is the reception, over which the memo and the SMS window open.
    ContactButtons(QWidget& window, CustomerSection& customer, const ReceptionOrder& order);

    /// The caller can be dialled where the desk has a line to dial on, and turned away only by the CTI server.
    void EnableForLine();
    void SmsToCustomer();
    void SmsToRider(const CObjOrder& order);

    QPushButton& DialButton() { return m_dial; }
    QPushButton& RefuseButton() { return m_refuse; }
    QPushButton& CustomerSmsButton() { return m_customerSms; }
    QPushButton& RiderSmsButton() { return m_riderSms; }

private:
    void OnDial();
    void OnCallRefusal();
    void OnCustomerSms();
    void OnRiderSms();
    void OpenSms(const QString& receiver);

    QWidget& m_window;
    CustomerSection& m_customer;
    const ReceptionOrder& m_order;
    Button m_dial{"☎"};
    Button m_refuse{"거부"};
    Button m_customerSms{"고객문자"};
    Button m_riderSms{"기사문자"};
};
