/*
 * Exports lists and pay tables to workbooks and reads the result back as text rows, where quotes
 * mark strings and @ marks cells kept as text. The tests cover which columns and values are
 * written, which texts may become numbers, and what happens when rows vanish during a long export.
 * They also cover failures: a folder that can't be written and a workbook that no program opens.
 * Simulated desktop requests and message boxes show what the operator would have met.
 */
#include "controls/excel/ExcelExport.h"

#include "controls/excel/Workbook.h"
#include "controls/lists/ReportItems.h"
#include "platform/Paths.h"
#include "support/Lists.h"
#include "support/Operator.h"
#include "support/Workbooks.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressDialog>
#include <QTableView>

namespace {

// Wraps the cells in a shared record, the form in which a list takes its rows and totals.
RecordPtr Row(std::vector<ReportCell> cells)
{
    return std::make_shared<ReportRecord>(std::move(cells));
}

} // namespace

TEST(ExcelExport, HasTheVisibleColumnsAsDisplayedWithTotalsFirst)
{
    ReportList list;
    list.SetColumns({{"No"}, {"숨김"}, {"코드"}, {"금액"}, {"메모"}});
    // Hides one column and drags the amount to the front, so that the displayed order differs from
    // the order in which the columns were defined.
    list.SetColumnVisible(1, false);
    static_cast<QTableView&>(list.View()).horizontalHeader()->moveSection(3, 0);
    ReportCell yes;
    yes.iconMeansYes = true;
    list.SetRecords({Row({CMessageRecordItemIndex(), "x", "0012", CMessageRecordItemCNumber(1234567), "=1+1"}),
                     Row({CMessageRecordItemIndex(), "y", "77", CMessageRecordItemCNumber(-1000), yes})});
    list.SetTotals({Row({"합계", "", "", CMessageRecordItemCNumber(1233567)})});
    list.SortBy(3, Qt::AscendingOrder);

    // Column 2 is kept as text, since 0012 would lose its zeros as a number. Sorting by amount
    // puts -1000 first, so that row gets No 1. "=1+1" must arrive as a string and not as a
    // formula, and the icon cell as True.
    ExportReportToExcel(list, {2});
    EXPECT_THAT(TakeExportedRows(), ElementsAre("'금액'|'No'|@'코드'|'메모'", "1233567|'합계'|@|", "-1000|1|@'77'|True",
                                                "1234567|2|@'0012'|'=1+1'"));
    // This export ignores the view's columns: the hidden "x" is back and the order is the defined
    // one. All columns but the first are text, so the amount appears as displayed, 1,234,567.
    ExportListToExcel(list, TextColumns::AllBut({0}));
    EXPECT_EQ(TakeExportedRows().back(), "2|@'x'|@'0012'|@'1,234,567'|@'=1+1'");
}

// Grouped digits and a lone zero before the point are numbers. Dates, a leading zero as in
// 01012345678, and 16 digits are not, because a spreadsheet keeps only 15 significant digits.
TEST(ExcelExport, LeavesAsTextWhatANumberWouldSpoil)
{
    EXPECT_EQ(ExportedNumber(u"0"), 0);
    EXPECT_EQ(ExportedNumber(u"-0.25"), -0.25);
    EXPECT_EQ(ExportedNumber(u"9,876,543,210"), 9876543210.0);
    for (const QString text :
         {"", "-", "홍길동", "12동", "2024-01-05", "2024.01.05", "01012345678", "1234567812345678"})
        EXPECT_EQ(ExportedNumber(text), std::nullopt) << text.toStdString();
}

TEST(ExcelExport, PayListHasPlatesAndWon)
{
    // An empty list opens no workbook at all.
    ExportPayListToExcel({});
    EXPECT_THAT(TakeDesktopRequests(), IsEmpty());
    // Amounts are given in thousands: 15 becomes 15,000, and 3,000,000 becomes 3,000,000,000, more
    // than a signed 32-bit integer holds. The plate is cut out of the car's text if there is one;
    // otherwise the text stays whole.
    ExportPayListToExcel({{"0123", "소나타 12가3456", 15}, {"국민 1", "그랜저", 3'000'000}});
    EXPECT_THAT(TakeExportedRows(), ElementsAre("@'은행'|@'차량정보'|'지급액'", "@'0123'|@'12가3456'|15000",
                                                "@'국민 1'|@'그랜저'|3000000000"));
}

TEST(ExcelExport, ALongOneShowsProgressAndOutlivesItsRows)
{
    ReportList list;
    list.SetColumns(std::vector<ReportColumn>(50, {"값"}));
    for (int row = 0; row < 2000; ++row)
        list.Put(Row(std::vector<ReportCell>(50, row)));
    // Empties the list while the progress dialog is up. The workbook must still get all 2,000
    // rows, so the export can't depend on the list keeping them.
    OnNextDialog<QProgressDialog>([&](QProgressDialog&) { list.Clear(); });
    ExportReportToExcel(list);
    EXPECT_EQ(list.RowCount(), 0);
    const std::vector<QString> rows = TakeExportedRows();
    ASSERT_EQ(rows.size(), 2001u);
    // Row 0 of the workbook is the header, hence the offset of one.
    for (const int row : {0, 1000, 1999})
        EXPECT_EQ(rows[row + 1], QStringList(50, QString::number(row)).join('|'));
}

TEST(ExcelExport, SaysSoWhenItCannotWrite)
{
    // A plain file takes the place of the exports folder, so no workbook can be created in it. The
    // real folder has to go first, or the file could not be opened under that name.
    QFile obstacle(Paths::CacheFolder() + "/exports");
    QDir(obstacle.fileName()).removeRecursively();
    ASSERT_TRUE(obstacle.open(QFile::WriteOnly));
    ExportPayListToExcel({{"1", "2", 3}});
    // Removed right after the export, so that later exports find the path free again.
    obstacle.remove();
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("저장하지 못했습니다")));
    EXPECT_THAT(TakeDesktopRequests(), IsEmpty());
}

// Kept in the documents under its screen's name and time, each apart; the private copy goes.
TEST(ExcelExport, KeepsAWorkbookThatNoProgramOpensInTheDocumentsAndSaysWhere)
{
    // A screen without a name falls back to 엑셀, and characters that a file name can't hold, such
    // as / and :, become underscores.
    const struct
    {
        QString screen, name;
    } cases[]{{"", "엑셀_"}, {"회사정산-접수 내역 조회", "회사정산-접수 내역 조회_"}, {"a/b:c", "a_b_c_"}};
    for (const auto& c : cases) {
        // Both settings apply to the next export only, so they are repeated in each round.
        FailNextDesktopRequest();
        NameNextExport(c.screen);
        ExportPayListToExcel({{"1", "2", 3}});
        const std::vector<Desktop::Request> opened = TakeDesktopRequests();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_FALSE(QFileInfo::exists(opened[0].target)) << "the private copy goes";
        const std::vector<QString> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        const QString told = "[엑셀] 프로그램을 실행할 수 없습니다.\n파일은 다음 위치에 저장되었습니다:\n";
        ASSERT_TRUE(boxes[0].startsWith(told)) << boxes[0].toStdString();
        // The path is cut out of the message itself, which proves that the place told to the
        // operator is where the file really is.
        const QFileInfo file(boxes[0].mid(told.size()));
        EXPECT_TRUE(file.isFile());
        EXPECT_EQ(file.absolutePath(), QFileInfo(Paths::DocumentsFolder()).absoluteFilePath());
        EXPECT_TRUE(file.fileName().startsWith(c.name)) << file.fileName().toStdString();
        EXPECT_TRUE(file.fileName().endsWith(".xlsx"));
    }
    // The same screen again, within the same second or not, is a file of its own.
    FailNextDesktopRequest();
    // No name is set this time, so the file is called 엑셀 again and not after the last screen.
    ExportPayListToExcel({{"1", "2", 3}});
    (void)TakeDesktopRequests();
    (void)TakeBoxes();
    // One file is from the first case above and one from this export; a clash of names would have
    // left a single file.
    EXPECT_EQ(QDir(Paths::DocumentsFolder()).entryList({"엑셀_*.xlsx"}).size(), 2);

    // A workbook that a program opens is left to it, and named after nothing.
    ExportPayListToExcel({{"1", "2", 3}});
    const std::vector<Desktop::Request> opened = TakeDesktopRequests();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(QFileInfo(opened[0].target).isFile());
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}
