#include "reception/customer/CustomerSection.h"

#include "reception/customer/PayChangeDialog.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QSignalSpy>

namespace {

/// The section as a reception holds it.
class CustomerScreens : public OfficeTest
{
protected:
    CustomerScreens()
    {
        m_window.resize(520, 600);
        ShowActive(m_window);
    }

    QWidget m_window;
    CustomerSection& m_section = *new CustomerSection(&m_window);
};

} // namespace

TEST_F(CustomerScreens, FindsTheCallerByHisPhoneOrARegisteredNumberWhateverTheDashes)
{
    QSignalSpy found(&m_section, &CustomerSection::CustomerFound);
    const QString owner = Text("SELECT CName FROM tbCustomer WHERE CustomerID = 1");

    for (const char* number : {"010-6000-0001", "01060000001", "063-555-7001"}) {
        m_section.Reset();
        m_section.Load(number, 1);
        EXPECT_EQ(m_section.CustomerId(), 1) << number;
        EXPECT_EQ(m_section.NameEdit().Value(), owner) << number;
    }
    ASSERT_EQ(found.size(), 3);
    // A landline makes the caller a business on the form; the customer list's kind is his.
    const auto lastCustomer = found.last().at(0).value<CObjCustomer>();
    EXPECT_EQ(lastCustomer.m_nKind, CustomerKind::Person);
    EXPECT_EQ(m_section.Customer().m_nKind, CustomerKind::Business);
    EXPECT_EQ(m_section.PlaceSide(), UsualPlaceSide::Start);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}
