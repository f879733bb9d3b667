#include "support/Office.h"

namespace {

using TextWidths = DatabaseTest;

const QString kSaveCustomer = "{? = call bp_CustomerSave2 (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}";

/// A new customer of company 1 with that name and memo, as the reception stores him.
odbc::Result SaveCustomer(odbc::Connection& desk, const QString& name, const QString& memo = {})
{
    return desk.Run(kSaveCustomer, 1, 0, name, "010-4444-9999", "", "", "", 0, 0, 0, 0, 0, "", "", 0, 0, "", memo, "",
                    0, 0);
}

QString StateAndMessage(const odbc::Result& result)
{
    if (result || result.Diagnostics().empty())
        return "stored";
    return result.Diagnostics().front().state + " " + result.Diagnostics().front().message;
}

} // namespace

// The driver would cut a text at U+0000, and UTF-8 has no form for half of a surrogate pair: either would be stored
// altered. Such an argument fails the call before anything is sent.
TEST_F(TextWidths, TheOdbcLayerRefusesATextThatCannotBeStoredAsItStands)
{
    odbc::Connection desk = Connect();
    const int before = Number("SELECT count(*) FROM tbCustomer");
    const struct
    {
        QString name;
        const char* why;
    } refused[] = {
        {QString("김") + QChar(0) + "철", "U+0000"},
        {QString("김") + QChar(0xD83D), "surrogate"},                        // a high half at the end
        {QString(QChar(0xDE00)) + "철", "surrogate"},                        // a low half with none before it
        {QString("김") + QChar(0xDE00) + QChar(0xD83D) + "철", "surrogate"}, // two halves in the wrong order
    };
    for (const auto& [name, why] : refused) {
        const odbc::Result result = SaveCustomer(desk, name);
        EXPECT_FALSE(result);
        ASSERT_FALSE(result.Diagnostics().empty());
        EXPECT_EQ(result.Diagnostics().front().state, "22021");
        EXPECT_THAT(result.Diagnostics().front().message, HasText(why));
    }
    EXPECT_EQ(Number("SELECT count(*) FROM tbCustomer"), before) << "nothing stored";

    // A character beyond the basic plane is a whole pair and goes through as it is.
    const QString whole = "김철 😀";
    EXPECT_TRUE(SaveCustomer(desk, whole));
    EXPECT_EQ(Text("SELECT CName FROM tbCustomer WHERE CustomerID = (SELECT max(CustomerID) FROM tbCustomer)"), whole);
}

// A name of a million characters failed on the name's index; now the save refuses it first, naming the field, and
// the tables hold every operator's text to its width whoever writes it.
TEST_F(TextWidths, TheDatabaseRefusesTextLongerThanItsField)
{
    odbc::Connection desk = Connect();
    const int before = Number("SELECT count(*) FROM tbCustomer");
    const struct
    {
        QString name, memo, answer;
    } cases[] = {
        {QString(1'000'000, u'가'), "", "고객명은 최대 40자까지 입력할 수 있습니다."},
        {QString(41, 'x'), "", "고객명은 최대 40자까지 입력할 수 있습니다."},
        {"김철", QString(1001, u'메'), "메모는 최대 1000자까지 입력할 수 있습니다."},
    };
    for (const auto& [name, memo, answer] : cases) {
        const QString refusal = StateAndMessage(SaveCustomer(desk, name, memo));
        EXPECT_TRUE(refusal.startsWith("22001 ")) << refusal.toStdString();
        EXPECT_THAT(refusal, HasText(answer));
    }
    EXPECT_EQ(Number("SELECT count(*) FROM tbCustomer"), before);
    EXPECT_EQ(StateAndMessage(SaveCustomer(desk, QString(40, u'가'), QString(1000, u'메'))), "stored");

    odbc::Connection owner = Connect(true);
    const QString tooLong[] = {
        "UPDATE tbOrder SET Remarks = repeat('x', 1001) WHERE OrderID = (SELECT min(OrderID) FROM tbOrder)",
        "UPDATE tbRider SET RName = repeat('x', 81) WHERE RiderID = 1",
        "INSERT INTO tbNotice (MType, WCoID, UserID, Msg) VALUES (1, 1, 'admin', repeat('x', 2001))",
    };
    for (const QString& sql : tooLong)
        EXPECT_THAT(StateAndMessage(owner.Run(sql)), HasText("23514")) << sql.toStdString();
}
