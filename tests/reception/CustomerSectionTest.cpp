/*
 * Drives a customer section in a shown window through its own calls and through real key presses,
 * and compares what it holds with the rows in the database. A caller is loaded by number and
 * company: a match fills the customer, several hits open a popup to pick from, and no match starts
 * an empty customer. Saving, registering numbers and booking pay then write that customer back.
 * The tests prepare rows with plain SQL and take the message boxes after a step, so that a later
 * check sees just the boxes that came after it.
 */
#include "reception/customer/CustomerSection.h"

#include "companies/money/DlgCash.h"
#include "companies/money/DlgCashList.h"
#include "reception/customer/AutoCustomer.h"
#include "reception/customer/CallActions.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"

#include <QSignalSpy>

namespace {

/// The section as a reception holds it.
class CustomerScreens : public OfficeTest
{
protected:
    // The window is shown and activated before a test begins, because the tests press keys and
    // check focus, and both need an active window.
    CustomerScreens()
    {
        m_window.resize(520, 600);
        ShowActive(m_window);
    }

    QWidget m_window;
    // Members are built in this order, so the window exists when the section takes it as its
    // parent. The section is not deleted here, as a Qt parent deletes its children.
    CustomerSection& m_section = *new CustomerSection(&m_window);
};

} // namespace

// The three spellings are one customer's phone with and without dashes, and another number
// registered for him.
TEST_F(CustomerScreens, FindsTheCallerByHisPhoneOrARegisteredNumberWhateverTheDashes)
{
    QSignalSpy found(&m_section, &CustomerSection::CustomerFound);
    const QString owner = Text("SELECT CName FROM tbCustomer WHERE CustomerID = 1");

    for (const char* number : {"010-6000-0001", "01060000001", "063-555-7001"}) {
        // Without the reset, the second and third number could pass on the customer left by the
        // first.
        m_section.Reset();
        m_section.Load(number, 1);
        EXPECT_EQ(m_section.CustomerId(), 1) << number;
        EXPECT_EQ(m_section.NameEdit().Value(), owner) << number;
    }
    // Three loads that hit send three signals, one for each.
    EXPECT_EQ(found.size(), 3);
    Inspect(m_window, "reception-customer");

    // A landline is a business's on the form, whatever the record says.
    Sql("UPDATE tbCustomer SET CHp = '063-555-3333', CType = 0 WHERE CustomerID = 3");
    m_section.Load("0635553333", 1);
    ASSERT_EQ(m_section.CustomerId(), 3);
    EXPECT_EQ(m_section.Customer().m_nKind, CustomerKind::Business);
    // The side for the usual place goes with the kind: Start for this business.
    EXPECT_EQ(m_section.PlaceSide(), UsualPlaceSide::Start);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

// The digits 7001 end the phones given to customers 2 and 3 here and a registered number of
// customer 1, which makes three rows. Nobody is loaded until a row is taken.
TEST_F(CustomerScreens, OffersSeveralHitsAndTakesThePickedOne)
{
    Sql("UPDATE tbCustomer SET CHp = '010-2222-7001' WHERE CustomerID = 2");
    Sql("UPDATE tbCustomer SET CHp = '010-3333-7001' WHERE CustomerID = 3");
    const auto popup = [&] { return m_window.findChild<CAutoCustomer*>(); };

    // The last four digits of his phone and of his registered number.
    m_section.SetCompanyId(1);
    Retype(m_section.PhoneEdit(), "7001");
    Press(Qt::Key_Return);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(popup()->RowCount(), 3);
    ASSERT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->RowCount(), 3);
    EXPECT_EQ(m_section.CustomerId(), 0);
    // The focus stays in the phone edit while the popup is open, so the Down and Return that
    // follow are typed there and still move and take the popup's row.
    EXPECT_TRUE(m_section.PhoneEdit().hasFocus());

    Press(Qt::Key_Down);
    // The id is read before Return, because taking the row closes the popup. The test does not
    // depend on which of the three rows comes first.
    const int picked = std::dynamic_pointer_cast<RecordOf<CObjCustomer>>(popup()->SelectedRow())->Value().m_nCustomerID;
    Press(Qt::Key_Return);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(m_section.CustomerId(), picked);

    // A prefix lists the first numbers in order, as many as help.
    Retype(m_section.PhoneEdit(), "0106000");
    Press(Qt::Key_Return);
    ASSERT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->RowCount(), 30);
    EXPECT_EQ(popup()->SelectedCustomer()->m_strHp, "01060000001");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(popup()->isVisible());

    // A name search takes the single match at once; a pattern character is refused.
    const QString name = Text("SELECT CName FROM tbCustomer WHERE CustomerID = 6");
    // The name must begin just one customer's name in company 1, or the search would open the
    // popup instead of loading him at once.
    ASSERT_EQ(Number("SELECT count(*) FROM tbCustomer WHERE CoID = 1 AND CName LIKE ?", name + "%"), 1);
    Retype(m_section.NameEdit(), name);
    Press(Qt::Key_Return);
    EXPECT_EQ(m_section.CustomerId(), 6);
    // In a LIKE search the % would match whatever follows. The refusal leaves customer 6 loaded.
    Retype(m_section.NameEdit(), "김%");
    Press(Qt::Key_Return);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("바르게")));
    EXPECT_EQ(m_section.CustomerId(), 6);
}

// Customer 1 is loaded first and not reset, so the empty name, balance and phone list show that
// the unknown number cleared him.
TEST_F(CustomerScreens, ANewCallerStartsAnEmptyCustomerOfTheCompanyWhoseNumberHeCalls)
{
    QSignalSpy newCustomer(&m_section, &CustomerSection::NewCustomer);
    m_section.Load("01060000001", 1);
    ASSERT_EQ(m_section.CustomerId(), 1);

    m_section.Load("010-9999-0000", 1);
    EXPECT_EQ(m_section.CustomerId(), 0);
    EXPECT_EQ(m_section.NameEdit().Value(), "");
    EXPECT_EQ(m_section.Customer().m_nCash, 0);
    EXPECT_EQ(m_section.Customer().m_nKind, CustomerKind::Person);
    EXPECT_EQ(m_section.PhoneList().count(), 0);
    ASSERT_EQ(newCustomer.size(), 1);
    // The signal's first argument is 1, the company that was passed to Load.
    EXPECT_EQ(newCustomer.last().at(0).toInt(), 1);

    // Without a company, a number that is a company's main number gives that company.
    m_section.Reset();
    // Company 0 means that none is known. This number leads to company 4, while the one after it
    // belongs to no company and falls back to the head company.
    m_section.Load("063-555-0400", 0);
    EXPECT_EQ(m_section.CompanyId(), 4);
    EXPECT_EQ(m_section.Customer().m_nKind, CustomerKind::Business);
    m_section.Reset();
    m_section.Load("010-9999-0000", 0);
    EXPECT_EQ(m_section.CompanyId(), theApp.m_nHeadCompanyID);
}

// The section still holds the customer as he was when loaded. A save that wrote that whole copy
// back would undo what was booked after the load.
TEST_F(CustomerScreens, SavingKeepsTheLiveBalanceCountsAndPositionAndEveryCharacter)
{
    m_section.Load("01060000001", 1);
    ASSERT_EQ(m_section.CustomerId(), 1);
    // Read before the movement is inserted. The row in tbCash raises CCash by itself, so after the
    // save the balance must be this number plus 5000.
    const int balance = Number("SELECT CCash FROM tbCustomer WHERE CustomerID = 1");
    Sql("UPDATE tbCustomer SET Latitude = 35800000, Longitude = 127100000 WHERE CustomerID = 1");
    // Meanwhile another desk books pay and a finished order.
    Sql("INSERT INTO tbCash (CustomerID, Amount, CoID, UserID) VALUES (1, 5000, 1, 'operator')");
    Sql("UPDATE tbCustomer SET CUseCnt = CUseCnt + 1 WHERE CustomerID = 1");
    const int uses = Number("SELECT CUseCnt FROM tbCustomer WHERE CustomerID = 1");

    const QString odd = "김'\"%\\_😀";
    Retype(m_section.NameEdit(), odd);
    // The syllable is still being composed when the save comes, and the stored name must end in
    // it.
    Compose(m_section.NameEdit(), "민");
    // The context changes the record on its way to the database. A position of 0 stands for none,
    // so the stored latitude of 35800000 must outlast it.
    m_section.SetSaveContext([](CObjCustomer& customer) {
        customer.m_nLatitude = 0;
        customer.m_nLongitude = 0;
    });
    ASSERT_TRUE(m_section.SaveCustomer());
    EXPECT_EQ(Text("SELECT CName FROM tbCustomer WHERE CustomerID = 1"), odd + "민");
    EXPECT_EQ(Number("SELECT CCash FROM tbCustomer WHERE CustomerID = 1"), balance + 5000);
    EXPECT_EQ(Number("SELECT CUseCnt FROM tbCustomer WHERE CustomerID = 1"), uses);
    EXPECT_EQ(Number("SELECT Latitude FROM tbCustomer WHERE CustomerID = 1"), 35800000);

    // A new customer typed without his area code is stored with it.
    m_section.Load("5551234", 1);
    Retype(m_section.NameEdit(), "새손님");
    ASSERT_TRUE(m_section.SaveCustomer());
    EXPECT_GT(m_section.CustomerId(), 0);
    EXPECT_EQ(Text("SELECT CHp FROM tbCustomer WHERE CustomerID = ?", m_section.CustomerId()), "0635551234");
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

// The list on the screen and the rows in tbCuTel are counted side by side, so that neither may
// change without the other.
TEST_F(CustomerScreens, RegistersAndRemovesNumbersOnlyWhenTheDatabaseDid)
{
    m_section.Load("01060000001", 1);
    ASSERT_EQ(m_section.PhoneList().count(), 1);
    const auto registered = [&] { return Number("SELECT count(*) FROM tbCuTel WHERE CustomerID = 1"); };

    // Six digits, or seven characters with the dash, fall short of eight either way.
    m_section.SetCallerPhone("555-700");
    m_section.AddPhone();
    EXPECT_THAT(TakeBoxes(), ElementsAre("전화번호는 8자이상입니다."));
    m_section.SetCallerPhone("063-555-7001");
    m_section.AddPhone();
    EXPECT_THAT(TakeBoxes(), ElementsAre("이미 등록된 전화번호입니다."));
    EXPECT_EQ(m_section.PhoneList().count(), 1);

    // With the procedure broken, a number added to the list before the answer came would stay
    // there without a row behind it. The text of the box is left open; one must appear.
    BreakProcedure("bp_CustomerAddCuTel");
    m_section.SetCallerPhone("063-555-7002");
    m_section.AddPhone();
    EXPECT_THAT(TakeBoxes(), testing::SizeIs(testing::Gt(0)));
    EXPECT_EQ(m_section.PhoneList().count(), 1);
    EXPECT_EQ(registered(), 1);

    m_section.PhoneList().clearSelection();
    m_section.DeletePhone();
    EXPECT_THAT(TakeBoxes(), ElementsAre("전화번호를 선택해주세요"));
    m_section.PhoneList().setCurrentRow(0);
    m_section.DeletePhone();
    EXPECT_EQ(m_section.PhoneList().count(), 0);
    EXPECT_EQ(registered(), 0);
}

TEST_F(CustomerScreens, PayChangesAreBookedAndReportedOnlyWhenBooked)
{
    m_section.Load("01060000001", 1);
    const int before = Number("SELECT CCash FROM tbCustomer WHERE CustomerID = 1");

    // The handler is set before UsePay, because the dialog runs inside that call and nothing after
    // it is reached until the dialog closes.
    OnNextDialog<CDlgCash>([](CDlgCash& dialog) {
        Retype(Child<IntField>(dialog), "3000");
        dialog.accept();
    });
    m_section.UsePay();
    EXPECT_THAT(TakeBoxes(), ElementsAre("적립금 변경 완료"));
    // The operator types 3000 and the movement is booked as -3000, since using pay takes it from
    // the balance.
    EXPECT_EQ(Number("SELECT Amount::integer FROM tbCash WHERE CustomerID = 1 ORDER BY NID DESC LIMIT 1"), -3000);
    EXPECT_EQ(m_section.Customer().m_nCash, before - 3000);

    BreakProcedure("bp_SetCash");
    OnNextDialog<CDlgCash>([](CDlgCash& dialog) {
        // The other choice of the dialog with another amount. As the booking fails, the shown
        // balance must stay at before - 3000 and the success text must not appear.
        Child<RadioField>(dialog).SetValue(1);
        Retype(Child<IntField>(dialog), "50000");
        dialog.accept();
    });
    m_section.UsePay();
    const auto boxes = TakeBoxes();
    EXPECT_THAT(boxes, testing::Not(testing::Contains("적립금 변경 완료")));
    EXPECT_EQ(m_section.Customer().m_nCash, before - 3000);

    std::vector<QString> amounts;
    OnNextDialog<CDlgCashList>([&](CDlgCashList& history) {
        history.Search();
        // The texts are copied out while the dialog is open and checked after it has closed.
        amounts = ColumnTexts(Child<ReportList>(history), 1);
        history.reject();
    });
    m_section.ShowCashHistory();
    EXPECT_THAT(amounts, testing::Contains("-3000.0000")) << "the customer's movements, the change above among them";

    // With no customer both calls give the same box, and no dialog handler is waiting because none
    // may open.
    m_section.Reset();
    m_section.UsePay();
    m_section.ShowCashHistory();
    EXPECT_THAT(TakeBoxes(), ElementsAre("고객이 선택되지 않았습니다.", "고객이 선택되지 않았습니다."));
}

// Return searches the district, Down and Return take the first hit. That fills the address and the
// postal code and moves the focus on to the address.
TEST_F(CustomerScreens, FindsPostalCodesOfTheDistrict)
{
    Retype(m_section.DongEdit(), "효자");
    Press(Qt::Key_Return);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(m_section.AddressEdit().Value(), "전북 전주시 완산구 효자동2가");
    EXPECT_EQ(m_section.Customer().m_strPost, "55002");
    EXPECT_TRUE(m_section.AddressEdit().hasFocus());
}

TEST_F(CustomerScreens, RefusesANumbersCallsOnce)
{
    // The number is stored without its dashes, which is how the second call, written without them,
    // is recognised as the same number. The quotes in the name must come back unchanged.
    EXPECT_EQ(RefuseCalls(1, "010-6000-0001", "admin", "손님 '1'", 1, "욕설"), RefusalOutcome::Registered);
    EXPECT_EQ(Text("SELECT Phone || '|' || CName || '|' || Memo || '|' || CustomerID FROM tbCallEject"),
              "01060000001|손님 '1'|욕설|1");
    EXPECT_EQ(RefuseCalls(1, "01060000001", "admin", "", 0, ""), RefusalOutcome::AlreadyRegistered);
    EXPECT_EQ(RefusalMessage(RefusalOutcome::AlreadyRegistered), "이미 등록된 전화번호입니다");
    // Another company may refuse the same number.
    EXPECT_EQ(RefuseCalls(4, "01060000001", "admin", "", 0, ""), RefusalOutcome::Registered);
}

TEST_F(CustomerScreens, TheCallersNumberFromARidersWindowAlsoFindsRegisteredNumbers)
{
    QSignalSpy newCustomer(&m_section, &CustomerSection::NewCustomer);
    m_section.LoadByCaller("0635557001", 1);
    EXPECT_EQ(m_section.CustomerId(), 1);
    m_section.Reset();
    m_section.LoadByCaller("0635550999", 1);
    EXPECT_EQ(m_section.CustomerId(), 0);
    EXPECT_EQ(m_section.Customer().m_nKind, CustomerKind::Business);
    // One signal for two loads: the caller who was found sends none.
    EXPECT_EQ(newCustomer.size(), 1);
}
