/*
 * Pins down what the formatting, parsing and label functions return for ordinary and for odd
 * input. They are called directly, with no database or window behind them. Parsing makes the best
 * of what it is given, phone numbers of an unexpected length stay as they are, and a stored code
 * outside its table gives an empty or a default label, so callers can pass on what they have read.
 */
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/model/Kinds.h"
#include "platform/odbc/Timestamp.h"
#include "support/Operator.h"

TEST(Formatters, MoneyGetsItsSeparatorsAndComesBack)
{
    const struct
    {
        qint64 won;
        QString text;
    } money[] = {{0, "0"},
                 {-5, "-5"},
                 {999, "999"},
                 {-999, "-999"},
                 {1000, "1,000"},
                 {-1000, "-1,000"},
                 {123456, "123,456"},
                 {-1234567, "-1,234,567"},
                 {2147483647, "2,147,483,647"}};
    // Each text goes both ways, so formatting and parsing must undo each other. The pair -999 and
    // -1,000 shows that the minus sign is not counted as a digit when the separators are placed.
    for (const auto& [won, text] : money) {
        EXPECT_EQ(FormatMoney(won), text) << won;
        EXPECT_EQ(FormatLong(won), text) << won;
        EXPECT_EQ(ParseMoney(text), won) << text.toStdString();
    }

    const struct
    {
        QString text;
        int won;
    } typed[] = {{"-1,234", -1234}, {"1,234)", 1234},           {"", 0}, {"12abc", 12}, {"abc", 0},
                 {" 3,000 ", 3000}, {"99999999999", 2147483647}};
    // Commas and outer blanks are skipped and reading stops at the first other character, so
    // "12abc" gives 12 and "abc" gives 0. A number too large for an int is held at 2147483647.
    for (const auto& [text, won] : typed)
        EXPECT_EQ(ParseMoney(text), won) << text.toStdString();
    EXPECT_EQ(ParseDouble("-1,234.5"), -1234.5);
    EXPECT_EQ(ParseDouble("x"), 0);
}

TEST(Formatters, PhoneNumbersGetTheirDashes)
{
    const struct
    {
        QString typed, formatted, withoutSeoulRule;
    } phones[] = {
        {"0212345678", "02-1234-5678", "021-234-5678"},
        {"021234567", "02-123-4567", "021-23-4567"},
        {"01012345678", "010-1234-5678", "010-1234-5678"},
        {"05051234567", "0505-123-4567", "0505-123-4567"},
        {"12345678", "1234-5678", "1234-5678"},
        {"(031)555-1234", "031-555-1234", "031-555-1234"},
        {"02)1234-5678", "02-1234-5678", "021-234-5678"},
        {"1234", "1234", "1234"},
        {"123456789012", "123456789012", "123456789012"},
        {"", "", ""},
    };
    // Anything but digits is dropped first, then the length decides the split. The functions
    // differ for 02 numbers: FormatPhone cuts after two digits, FormatPhoneNo02 after three,
    // giving 021-23-4567 for nine digits. With 4 or 12 digits the number gets no dashes.
    for (const auto& [typed, formatted, withoutSeoulRule] : phones) {
        EXPECT_EQ(FormatPhone(typed), formatted) << typed.toStdString();
        EXPECT_EQ(FormatPhoneNo02(typed), withoutSeoulRule) << typed.toStdString();
    }
    EXPECT_EQ(StripPhone("(02)123-4567,"), "021234567");
}

TEST(Formatters, DatesAndTimestamps)
{
    EXPECT_EQ(FormatDateNumber(20240105), "2024/01/05");
    // A number with a two-digit year is not taken for a date and comes back as plain digits.
    EXPECT_EQ(FormatDateNumber(990105), "990105");
    EXPECT_EQ(DateNumber({2024, 1, 5}), 20240105);

    EXPECT_EQ(TimestampToTime({}), QDateTime({1950, 1, 1}, {0, 0, 0}));
    // Each field is limited by itself: year 2150 to 2099, month 13 to 12, day 40 to 31, and so on.
    // The empty timestamp above is raised to the lower limits in the same way.
    EXPECT_EQ(TimestampToTime({2150, 13, 40, 25, 61, 61}), QDateTime({2099, 12, 31}, {23, 59, 59}));
    EXPECT_EQ(TimestampToTime({2026, 12, 24, 21, 30, 5}), QDateTime({2026, 12, 24}, {21, 30, 5}));
    // Every field is within its limits, but the date does not exist. It stays invalid and does not
    // roll over into March.
    EXPECT_FALSE(TimestampToTime({2026, 2, 31}).isValid());
    // Despite its name the function returns seconds since 1970, not a count of days.
    EXPECT_EQ(TimestampToOleDate({2026, 12, 24, 21, 30, 5}), QDateTime({2026, 12, 24}, {21, 30, 5}).toSecsSinceEpoch());
}

TEST(Labels, AStoredCodeOutsideItsTableGivesAnEmptyLabel)
{
    EXPECT_EQ(g_strOrderState[OrderState::Charged], "8:부과");
    // Inquiry is a named state and still has no label, so an empty text does not prove that a code
    // is unknown.
    EXPECT_EQ(g_strOrderState[OrderState::Inquiry], "");
    EXPECT_EQ(g_strOrgKind[0], "회사");
    EXPECT_EQ(g_strOrgKind[5], "지사");
    EXPECT_EQ(g_strPayKind[PayKind::CardAndPay], "신용카드+Z페이");
    EXPECT_EQ(g_strShareScope[ShareScope::None], "");
    EXPECT_EQ(g_strFontFace[3], "궁서체");
    for (const int code : {-1, 7, 65535}) {
        EXPECT_EQ(g_strPayKind[code], "") << code;
        EXPECT_EQ(g_strFontFace[code], "") << code;
        EXPECT_EQ(g_strCustomerKind[code], "") << code;
    }

    const struct
    {
        int code;
        QString dress, customerKind, payScheme;
    } small[] = {{0, "편한복", "개인", "코인"}, {1, "케쥬얼", "업소", "주급"}, {2, "준정장", "법인", "주급"},
                 {5, "편한복", "개인", "주급"}, {7, "편한복", "개인", "주급"}, {-1, "편한복", "개인", "주급"}};
    // Unlike the tables above, these functions never answer the codes tried here with an empty
    // text. Unknown dress and customer codes get the label of 0, while for the pay scheme 0 alone
    // means 코인 and the others give 주급.
    for (const auto& [code, dress, customerKind, payScheme] : small) {
        EXPECT_EQ(GetDressLabel(code), dress) << code;
        EXPECT_EQ(GetCustomerKindLabel(code), customerKind) << code;
        EXPECT_EQ(GetPayKindLabel(code), payScheme) << code;
    }
}
