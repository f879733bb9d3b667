/*
 * Checks the list controls from outside: the colours that a code gives a cell, the keys by which
 * texts sort, and the order of rows after header clicks. The first two are asked for directly. The
 * other tests fill a list, show it active and click a header, then read the rows back, so they
 * depend on the window being shown before the click.
 */
#include "controls/lists/OrderListCtrl.h"
#include "controls/lists/QWListCtrl.h"
#include "kit/Theme.h"
#include "support/Lists.h"
#include "support/Operator.h"

TEST(PlainLists, ColourCodes)
{
    const struct
    {
        int code, column;
        unsigned background, text;
    } cases[] = {
        {23, 7, 0xC7E2D9, 0},         {15, 7, 0xFFC9E0, 0x0000FF},  {15, 6, 0xFFC9E0, 0},  {31, 7, 0xFCE5D1, 0xFF0000},
        {104, 0, 0xD6D4FF, 0},        {104, 5, 0xD16B39, 0xFFFFFF}, {250, 0, 0xFFFFFF, 0}, {250, 4, 0x66C800, 0x7F0000},
        {75, 17, 0xAAFFFB, 0x0000FF}, {110, 7, 0xFFFFFF, 0},        {9, 0, 0xFFFFFF, 0},   {-13, 7, 0xFFFFFF, 0},
    };
    // The column matters as well as the code: code 15 gives the text colour 0x0000FF in column 7
    // but 0 in column 6. Codes such as 9 and -13 come out black on white.
    for (const auto& [code, column, background, text] : cases) {
        EXPECT_EQ(ColoursOfCode(code, column).background, Bgr(background)) << code;
        EXPECT_EQ(ColoursOfCode(code, column).text, Bgr(text)) << code;
    }
}

TEST(PlainLists, TextsAreReadAsTheirSortType)
{
    EXPECT_EQ(CSortClass(SortType::Integer).KeyOf("12abc"), 12);
    EXPECT_EQ(CSortClass(SortType::Integer).KeyOf("abc"), 0);
    EXPECT_EQ(CSortClass(SortType::Decimal).KeyOf("-1,010.25"), -1010.25);
    const CSortClass dates(SortType::Date);
    // An empty optional compares less than any value, so value() is needed here: it throws if the
    // left date fails to parse, where a plain comparison would pass.
    EXPECT_LT(dates.KeyOf("2024-9-30").value(), dates.KeyOf("2024/10/01 00:00").value());
    EXPECT_EQ(dates.KeyOf("2024-10-01 오후 1:05:00"), dates.KeyOf("2024-10-01 13:05").value());
    EXPECT_EQ(dates.KeyOf("어제"), std::nullopt);
}

TEST(PlainLists, TheOwnerDecidesWhichColumnsAreNumbers)
{
    const auto sorted = [](int owner, int column) {
        CQWListCtrl list(owner);
        list.SetColumns({{"기사번호"}, {"변경"}});
        for (const char* text : {"9 (나)", "100 (가)", "10 (다)"})
            list.Put(std::make_shared<ColourCodedRecord>(std::vector<ReportCell>{text, text}));
        ShowActive(list);
        ClickHeader(list, column);
        return ColumnTexts(list, column);
    };
    // As numbers, 9 < 10 < 100. Column 1 sorts as text, where "1" precedes "9" and the space in
    // "10 (" precedes the last 0 of "100".
    EXPECT_THAT(sorted(CQWListCtrl::kRidersPane, 0), ElementsAre("9 (나)", "10 (다)", "100 (가)"));
    EXPECT_THAT(sorted(CQWListCtrl::kRidersPane, 1), ElementsAre("10 (다)", "100 (가)", "9 (나)"));
    EXPECT_THAT(sorted(137, 0), ElementsAre("9 (나)", "100 (가)", "10 (다)"));
}

TEST(PlainLists, TheOrderListTurnsRoundOnEveryClick)
{
    COrderListCtrl list;
    list.SetColumns({{"출발"}, {"요금"}});
    list.SetDecimalColumns({1});
    list.InsertOrderItem(0, 1, {"나", "10.25"});
    list.InsertOrderItem(1, 2, {"가", "9"});
    ShowActive(list);
    ClickHeader(list, 0);
    EXPECT_EQ(list.At<OrderItemRecord>(0)->Value(), 2);
    // The direction turns although this is another column: the first click sorted ascending, this
    // one descends. 10.25 before 9 also shows that the column is compared as decimals, since
    // descending text would put "9" first.
    ClickHeader(list, 1);
    EXPECT_THAT(ColumnTexts(list, 1), ElementsAre("10.25", "9"));
}
