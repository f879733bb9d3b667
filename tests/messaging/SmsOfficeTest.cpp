/*
 * Tests the SMS office from its number and workbook readers up to its windows. The plain tests
 * feed cells, pasted text and worksheet XML to the parsing functions, while the fixture tests
 * click through the dialogs and compare lists, message boxes and database rows. Real workbooks are
 * written by a Python process, so the readers meet files made by other libraries. Anything that
 * answers a nested dialog, file choice or password check is armed before the click that triggers
 * it, and the message boxes are taken after each step so that the next check sees only its own.
 */
#include "core/Formatters.h"
#include "kit/FileChooser.h"
#include "messaging/DlgCuSms.h"
#include "messaging/office/DlgAgree.h"
#include "messaging/office/DlgGroupName.h"
#include "messaging/office/DlgRefusals.h"
#include "messaging/office/DlgSmsCoin.h"
#include "messaging/office/DlgSmsExcell.h"
#include "messaging/office/DlgSmsInput2.h"
#include "messaging/office/DlgSmsSetting.h"
#include "messaging/office/NumberList.h"
#include "messaging/office/Workbook.h"
#include "messaging/results/DlgComfirmSMSCancellation.h"
#include "messaging/results/DlgCustomerSms2.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Cell = WorkbookCell;

// In the plain tests this name builds a cell. In the fixture tests further down, Text("SELECT
// ...") runs a query instead, and Number is used in the same two ways.
Cell Text(const QString& text)
{
    return {Cell::Kind::Text, text};
}
Cell Number(double number)
{
    return {Cell::Kind::Number, {}, number};
}

/// Writes a workbook with another program, as an office's spreadsheet would: rows of cells given as Python values.
QString MakeWorkbook(const QTemporaryDir& folder, const QString& name, const QString& rows)
{
    const QString path = folder.filePath(name);
    // The suffix decides which library writes the file: openpyxl for .xlsx, xlwt for .xls. The
    // script evaluates `rows` as a Python expression, so None stands for a cell without a value.
    const QString script = name.endsWith(".xlsx") ? R"(
import sys, openpyxl
book = openpyxl.Workbook()
for row in eval(sys.argv[2]):
    book.active.append(row)
book.save(sys.argv[1])
)"
                                                  : R"(
import sys, xlwt
book = xlwt.Workbook()
sheet = book.add_sheet('Sheet1')
for r, row in enumerate(eval(sys.argv[2])):
    for c, value in enumerate(row):
        if value is not None:
            sheet.write(r, c, value)
book.save(sys.argv[1])
)";
    QProcess python;
    // The UTF-8 switch keeps the Korean text intact whatever the locale of the machine is. Script,
    // path and rows are passed as separate arguments, so quotes inside the rows need no shell
    // escaping.
    python.start("/usr/bin/python3", {"-X", "utf8", "-c", script, path, rows});
    // Throwing here makes a missing interpreter or library appear as a failure to build the
    // workbook, with Python's own error text, and not as a reader that found the wrong rows.
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        throw std::runtime_error("no workbook: " + python.readAllStandardError().toStdString());
    return path;
}

} // namespace

TEST(SmsNumberList, ACellGivesTheNumberLaidOutWithItsLeadingZero)
{
    // 1012345678 gets its zero back and becomes 010-1234-5678. Brackets, quotes and spaces around
    // the digits of a text cell are dropped from the number, but the note keeps that text
    // untouched. For the numeric and empty cells here the note is "0".
    const struct
    {
        Cell cell;
        QString number, note;
    } cases[] = {
        {Number(1012345678), "010-1234-5678", "0"},   // a mobile number stored as a number lost its zero
        {Number(1012345678.0), "010-1234-5678", "0"}, // whole numbers however the workbook wrote them
        {Text("010)1234-5678 "), "010-1234-5678", "010)1234-5678 "},
        {Text("'(063):555-0100"), "063-555-0100", "'(063):555-0100"},
        {Text("01012345678.5"), "010-1234-5678", "01012345678.5"},
        {Cell{}, "", "0"},
    };
    for (const auto& [cell, number, note] : cases) {
        EXPECT_EQ(NumberOfCell(cell), number) << cell.text.toStdString() << cell.number;
        EXPECT_EQ(NoteOfCell(cell), note);
    }
}

TEST(SmsNumberList, APasteTakesEveryLineThatBeginsWith01)
{
    // A line is judged by its digits once the dashes are gone, and only 11 of them are taken:
    // 010-1111-2222-9999 gives 01011112222. Lines that do not begin with 01, such as a heading or
    // a landline number, are skipped without an error.
    const struct
    {
        QString text;
        std::vector<QString> numbers;
    } cases[] = {
        {"010-1111-2222\r\n010-3333-4444\r\n", {"01011112222", "01033334444"}},
        {"010-1111-2222\r\n010-3333-4444", {"01011112222", "01033334444"}}, // the last line counts too
        {"01011112222\n01033334444\n", {"01011112222", "01033334444"}},     // a line end without CR keeps its digits
        {"063-555-0100\r\n전화번호\r\n", {}},
        {"010-1111-2222-9999", {"01011112222"}}, // one copied cell: dashes first, then 11 characters
        {"", {}},
    };
    for (const auto& [text, numbers] : cases)
        EXPECT_EQ(NumbersOfPaste(text, true), numbers) << text.toStdString();
    // The flag tells whether the list is still empty. A single number without a line end is taken
    // only then; the line end in the next check turns the same number into a copied line, which is
    // accepted in either case.
    EXPECT_THAT(NumbersOfPaste("010-1111-2222", false), IsEmpty()) << "one copied cell goes into an empty list alone";
    EXPECT_EQ(NumbersOfPaste("010-1111-2222\n", false), std::vector<QString>{"01011112222"});
    EXPECT_FALSE(IsSendableNumber("0123-4567"));
    EXPECT_TRUE(IsSendableNumber("010-1234-5678"));
}

TEST(SmsNumberList, ARowThatCanNeverBeSentSaysWhy)
{
    // An empty refusal means that the number can be sent. For a refused row the text shown depends
    // on the kind of cell: text appears as written, while a numeric cell gets its leading zero, so
    // -5 shows as 05 and infinity as 0inf.
    const struct
    {
        Cell cell;
        QString shown, refusal;
    } cases[] = {
        {Text("abc"), "abc", "숫자가 아닌 글자가 있습니다"}, // shown as written, not as "0abc"
        {Text("010-12ab-5678"), "010-12ab-5678", "숫자가 아닌 글자가 있습니다"},
        {Cell{}, "", "전화번호가 없습니다"},
        {Text("'"), "'", "전화번호가 없습니다"},
        {Text("0123-4567"), "0123-4567", "전화번호가 짧습니다"},
        {Number(-5), "05", "전화번호가 짧습니다"},
        {Number(std::numeric_limits<double>::infinity()), "0inf", "숫자가 아닌 글자가 있습니다"},
        {Number(1012345678), "", ""},
        {Text("010)1234-5678 "), "", ""},
    };
    for (const auto& [cell, shown, refusal] : cases) {
        // The refusal is judged on the number after it was laid out, not on the raw cell. That is
        // why 010)1234-5678 with its stray bracket passes.
        EXPECT_EQ(RefusalOfNumber(NumberOfCell(cell)), refusal) << cell.text.toStdString() << " " << cell.number;
        // The shown text matters for refused rows alone; for sendable ones the table leaves it
        // empty and it is not compared.
        if (!refusal.isEmpty())
            EXPECT_EQ(ShownRefusedCell(cell), shown) << cell.text.toStdString();
    }
    EXPECT_EQ(RefusalOfNumber("01060000009"), "") << "a pasted line is judged alike";
    EXPECT_EQ(RefusalOfNumber("01abc"), "숫자가 아닌 글자가 있습니다");
}

TEST(SmsWorkbooks, AFileIsReadByTheCellsItHoldsAndRefusedPastTheLimits)
{
    const auto sheet = [](const QString& rows) {
        return QString("<worksheet><sheetData>%1</sheetData></worksheet>").arg(rows).toUtf8();
    };
    // Puts a lone mobile number into the given row. The row number is 64 bits wide so that the
    // table can go past the largest 32-bit value.
    const auto cellAt = [](qint64 row) { return QString("<row r=\"%1\"><c><v>1060000001</v></c></row>").arg(row); };
    QString manyCells;
    // The loop runs up to and including the limit, so the row holds one cell too many. The shared
    // strings further down are built in the same way.
    for (int cell = 0; cell <= kMostWorksheetCells; ++cell)
        manyCells += "<c/>";
    // The title row is not counted, so a number in row 100,001 gives exactly 100,000 rows, the
    // empty rows above it included, and row 100,002 is one too many. Row numbers that no sheet can
    // have are refused with the number as the file wrote it, even 2147483648, which would not fit
    // a signed 32-bit integer. A row without a number follows the one before it, so after 1048576
    // it counts as 1048577.
    const struct
    {
        QByteArray part;
        qsizetype rows;
        QString error;
    } cases[] = {
        {sheet(cellAt(kMostWorkbookRows + 1)), kMostWorkbookRows, {}}, // the last row a list may have
        {sheet(cellAt(2) + "<row r=\"900000\"><c r=\"C900000\"><v>1</v></c></row>"), 1, {}}, // far, but no number
        {sheet(cellAt(kMostWorkbookRows + 2)), 0, "목록이 100,000행을 넘습니다(100,002행에 값이 있습니다)."},
        {sheet(cellAt(2000000000) + cellAt(2147483647)), 0,
         "시트에 없는 행 번호(2000000000)가 있습니다. 시트의 행은 1,048,576행까지입니다."},
        {sheet(cellAt(2147483648LL)), 0,
         "시트에 없는 행 번호(2147483648)가 있습니다. 시트의 행은 1,048,576행까지입니다."},
        {sheet("<row r=\"x\"/>"), 0, "시트에 없는 행 번호(x)가 있습니다. 시트의 행은 1,048,576행까지입니다."},
        {sheet("<row r=\"1048576\"/><row/>"), 0,
         "시트에 없는 행 번호(1048577)가 있습니다. 시트의 행은 1,048,576행까지입니다."}, // one after the last
        {sheet("<row r=\"2\">" + manyCells + "</row>"), 0, "시트의 셀이 1,000,000개를 넘습니다."},
    };
    for (const auto& [part, rows, error] : cases) {
        QString said;
        QElapsedTimer clock;
        // The time limit catches a reader that first fills in all the rows a file claims and looks
        // at the limits afterwards.
        clock.start();
        const auto read = ReadWorksheetPart(part, {}, said);
        EXPECT_LT(clock.elapsed(), 10000) << "no stall, even under the sanitizers: " << error.toStdString();
        EXPECT_EQ(said, error);
        // A refused part gives no sheet at all, which the table writes as 0 rows.
        EXPECT_EQ(read ? qsizetype(read->rows.size()) : 0, rows) << error.toStdString();
    }
    // Shared strings live in a part of their own and have their own check against the same limit
    // of 1,000,000, so this list too is one entry over it.
    QString manyStrings = "<sst>";
    for (int string = 0; string <= kMostWorksheetCells; ++string)
        manyStrings += "<si/>";
    QString said;
    EXPECT_FALSE(ReadSharedStrings((manyStrings + "</sst>").toUtf8(), said));
    EXPECT_EQ(said, "통합 문서의 문자열이 1,000,000개를 넘습니다.");
}

TEST(SmsWorkbooks, ReadColumnsAAndBOfTheFirstSheetBelowItsTitlesInBothFormats)
{
    QTemporaryDir folder;
    // The title row is dropped, the empty row in the middle stays as a blank pair, and the empty
    // row at the end disappears. Six written rows therefore come back as four.
    const QString rows = R"([["전화번호", "이름"], [1012345678, "김손님"], ["010)2222-3333 ", 7], [None, None], )"
                         R"(["01044445555", None], [None, None]])";
    // Both formats are compared with the same expected cells: a number must stay a number and a
    // text a text, whichever reader was used.
    for (const QString& name : {QString("list.xlsx"), QString("list.xls")}) {
        QString error;
        const auto sheet = ReadWorkbook(MakeWorkbook(folder, name, rows), error);
        ASSERT_TRUE(sheet) << error.toStdString();
        EXPECT_TRUE(sheet->hasSecondColumn) << name.toStdString();
        ASSERT_EQ(sheet->rows.size(), 4u) << name.toStdString();
        EXPECT_EQ(sheet->rows[0], std::pair(Number(1012345678), Text("김손님"))) << name.toStdString();
        EXPECT_EQ(sheet->rows[1], std::pair(Text("010)2222-3333 "), Number(7))) << name.toStdString();
        EXPECT_EQ(sheet->rows[2], std::pair(Cell{}, Cell{})) << name.toStdString();
        EXPECT_EQ(sheet->rows[3].first, Text("01044445555")) << name.toStdString();
    }
    QString error;
    // With one column in use the flag is false, which lets the window leave the notes empty where
    // it would otherwise show a value for them.
    const auto single = ReadWorkbook(MakeWorkbook(folder, "single.xlsx", R"([["번호"], ["01099990000"]])"), error);
    ASSERT_TRUE(single);
    EXPECT_FALSE(single->hasSecondColumn);

    // A writer of its own: no cell references, an inline string, no shared strings at all.
    const QString bare = folder.filePath("bare.xlsx");
    // The sheet is reachable only through the relationship rId7 and has an unusual file name, so a
    // reader that assumes a fixed path finds nothing. Cells without references take their columns
    // from their order, and the two runs of the name have to be joined into one text.
    QProcess python;
    python.start("/usr/bin/python3", {"-c", R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.writestr('xl/workbook.xml', '<workbook xmlns:r="r"><sheets><sheet name="a" r:id="rId7"/></sheets></workbook>')
    z.writestr('xl/_rels/workbook.xml.rels', '<Relationships><Relationship Id="rId7" Target="worksheets/s.xml"/>'
               '</Relationships>')
    z.writestr('xl/worksheets/s.xml', '<worksheet><sheetData><row><c t="inlineStr"><is><t>No</t></is></c></row>'
               '<row><c><v>1012345678</v></c><c t="inlineStr"><is><r><t>김</t></r><r><t>손님</t></r></is></c></row>'
               '</sheetData></worksheet>')
)",
                                      bare});
    ASSERT_TRUE(python.waitForFinished(-1) && python.exitCode() == 0);
    const auto plain = ReadWorkbook(bare, error);
    ASSERT_TRUE(plain) << error.toStdString();
    ASSERT_EQ(plain->rows.size(), 1u);
    EXPECT_EQ(plain->rows[0], std::pair(Number(1012345678), Text("김손님")));

    // A plain text file under an .xlsx name must be recognised by its content and refused with a
    // message; the suffix alone does not make it a workbook.
    QFile text(folder.filePath("numbers.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("01012345678\n");
    text.close();
    EXPECT_FALSE(ReadWorkbook(text.fileName(), error));
    EXPECT_EQ(error, "엑셀 파일(.xls, .xlsx)이 아닙니다.");
}

class SmsOfficeScreens : public OfficeTest
{
protected:
    int CallMoney(int company = 1)
    {
        return Number("SELECT CallMoney::integer FROM tbCompany WHERE CoID = ?", company);
    }
    // Arms the answer to the next compose window, so it has to be called before the click that
    // sends. The text is captured by value because the handler runs after this function has
    // returned.
    static void Compose(const QString& text)
    {
        OnNextDialog<CDlgCuSms>([text](CDlgCuSms& dialog) {
            Type(Child<MemoField>(dialog), text);
            Click(dialog, "문자 전송");
        });
    }
};

TEST_F(SmsOfficeScreens, AWorkbookAndPastedNumbersGoOutAsOneSendingOfTheTickedNumbers)
{
    QTemporaryDir folder;
    CDlgSmsExcell dialog;
    ShowActive(dialog);
    // The first column mixes a number without its zero, a number that is too short and a dashed
    // one. All three count as found, since the count covers rows and not sendable numbers.
    ChooseNextFile(MakeWorkbook(folder, "list.xls",
                                R"([["번호", "메모"], [1060000001, "단골"], )"
                                R"(["0123-4567", None], ["010-6000-0003", "x"]])"));
    Click(dialog, "엑셀파일");
    EXPECT_EQ(dialog.FoundCount(), 3);
    // The list hands out its view under a more general type. The cast to a reference throws if the
    // view is no table, which ends the test there and keeps it from reading through a null
    // pointer.
    const auto& view = dynamic_cast<QTableView&>(dialog.List().View());
    EXPECT_GE(view.horizontalHeader()->sectionSize(2),
              std::max(90, view.fontMetrics().horizontalAdvance("010-6000-0001")))
        << "the number is shown whole";
    QFile notAWorkbook(folder.filePath("numbers.xls"));
    ASSERT_TRUE(notAWorkbook.open(QIODevice::WriteOnly));
    notAWorkbook.write("01012345678\n");
    notAWorkbook.close();
    // Called directly to pass the file without going through the chooser. The list must be
    // replaced only once a file was read successfully, so this failed read leaves all three rows
    // in place.
    dialog.ReadWorkbookFile(notAWorkbook.fileName());
    EXPECT_THAT(TakeBoxes(), ElementsAre("Database error: numbers.xls: 엑셀 파일(.xls, .xlsx)이 아닙니다."));
    EXPECT_EQ(dialog.List().RowCount(), 3) << "a file that is no workbook loses none of the list";
    EXPECT_EQ(dialog.FoundCount(), 3);
    dialog.ReadWorkbookFile(MakeWorkbook(folder, "list.xlsx", R"([["번호"], [1060000001], ["0123-4567"]])"));
    EXPECT_EQ(dialog.FoundCount(), 2) << "a workbook replaces the list";
    // The workbook has no second column, so the last field is empty. An empty cell in a column
    // that exists would have given the note "0".
    EXPECT_EQ(RowTexts(dialog.List(), 0), (std::vector<QString>{"", "1", "010-6000-0001", ""}));
    QApplication::clipboard()->setText("010-6000-0009");
    QTest::keyClick(&dialog, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialog.List().RowCount(), 2) << "Ctrl+Shift+V pastes nothing";
    QTest::keyClick(&dialog.List().View(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.List().RowCount(), 2) << "one copied cell goes into an empty list alone";
    // The line end makes this a copied line, which is added to a list that already has rows,
    // unlike the bare number before it.
    QApplication::clipboard()->setText("010-6000-0009\r\n");
    QTest::keyClick(&dialog.List().View(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dialog.List().RowCount(), 3);
    // A null clipboard stands for one that could not be opened. The user gets a message and the
    // rows stay.
    dialog.PasteClipboard(nullptr);
    EXPECT_THAT(TakeBoxes(), ElementsAre("클립보드를 여는데 실패했습니다."));
    EXPECT_EQ(dialog.List().RowCount(), 3);
    // A pasted number is shown as bare digits, while a number from a workbook is laid out with
    // dashes.
    EXPECT_EQ(RowTexts(dialog.List(), 2)[2], "01060000009");
    // The last line lacks a line end but still counts, because another line comes before it. The
    // list grows from 3 to 5.
    dialog.Paste("010-6000-0002\r\n010-6000-0004");
    ASSERT_EQ(dialog.List().RowCount(), 5);

    Click(dialog, "발송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("발송할 자료가 0건입니다.\n발송할 자료를 선택해 주세요"));
    // This box ticks all the rows that can be sent, which leaves out the short number. The first
    // attempt to send, made before it, found nothing ticked.
    Child<CheckField>(dialog).click();
    OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) { compose.reject(); });
    Click(dialog, "발송");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.List().RowCount(), 5) << "a cancelled sending leaves the list as it was";

    // Marks customer 4 as refusing messages. Of the five rows the short number is never ticked, so
    // four are handed over; the refuser is then dropped and three are queued, which the message
    // spells out as 4, 1 and 3.
    Sql("UPDATE tbCustomer SET CNSms = 1 WHERE CustomerID = 4");
    Compose("엑셀 안내");
    Click(dialog, "발송");
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("4건 전송이완료 되었습니다.\n수신거부 번호 1건은 보내지 않았습니다.\n보낸 문자 3건"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Text("SELECT string_agg(Phone, ',' ORDER BY Phone) FROM tbSmsQueue"),
              "01060000001,01060000002,01060000009")
        << "the short number stays out, and so does the refuser";
    // Only queued messages are charged: 3 × 20 won, not 4 × 20.
    EXPECT_EQ(Number("SELECT Cost FROM tbSmsMsg"), 60) << "three messages at 20 won";
}

TEST_F(SmsOfficeScreens, AHostileWorkbookIsRefusedAtOnceByNameAndQueuesNothing)
{
    QTemporaryDir folder;
    // Tiny files that claim far more than they hold: rows numbered past any sheet, a sheet that unpacks to more than
    // any list needs, and older workbooks that declare the largest sheet their format has, more rows than any sheet
    // has, or sheets that together pass the limit, or are damaged: a record past its stream, dimensions in a record
    // too short for them, or twice in a sheet, or a shared string longer than its record.
    QProcess python;
    python.start("/usr/bin/python3", {"-c", R"(
import sys, zipfile
def book(path, sheet):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('xl/workbook.xml', '<workbook xmlns:r="r"><sheets><sheet name="a" r:id="rId1"/></sheets></workbook>')
        z.writestr('xl/_rels/workbook.xml.rels', '<Relationships><Relationship Id="rId1" Target="worksheets/s.xml"/>'
                   '</Relationships>')
        z.writestr('xl/worksheets/s.xml', sheet)
book(sys.argv[1] + '/far.xlsx', '<worksheet><sheetData><row r="2000000000"><c r="A2000000000"><v>1060000001</v></c>'
     '</row><row r="2147483647"><c r="A2147483647"><v>1060000002</v></c></row></sheetData></worksheet>')
book(sys.argv[1] + '/vast.xlsx', '<worksheet><sheetData>' + ' ' * (65 << 20) + '</sheetData></worksheet>')
import struct, xlwt
old = xlwt.Workbook()
sheet = old.add_sheet('a')
sheet.write(0, 0, 'n')
sheet.write(1, 0, 1060000001)
old.save(sys.argv[1] + '/wide.xls')
with open(sys.argv[1] + '/wide.xls', 'r+b') as f:
    data = bytearray(f.read())
    dimensions = data.find(b'\x00\x02\x0e\x00')
    struct.pack_into('<IIHH', data, dimensions + 4, 0, 65536, 0, 256)
    f.seek(0)
    f.write(data)
    struct.pack_into('<IIHH', data, dimensions + 4, 0, 2147483647, 0, 1)
    open(sys.argv[1] + '/tall.xls', 'wb').write(data)
    # A record that says it runs far past the end of the workbook.
    struct.pack_into('<IIHH', data, dimensions + 4, 0, 2, 0, 1)
    first = data.find(b'\x09\x08\x10\x00')
    data[first + 2:first + 4] = b'\xff\xff'
    open(sys.argv[1] + '/damaged.xls', 'wb').write(data)
    # Dimensions in a record too short to hold them, which the library would fill from the record before.
    data[first + 2:first + 4] = b'\x10\x00'
    mode = data.find(b'\x0d\x00\x02\x00', data.find(b'\x09\x08\x10\x00', first + 1))
    data[mode:mode + 2] = b'\x00\x02'
    open(sys.argv[1] + '/short.xls', 'wb').write(data)
    # A sheet with a second record of its dimensions.
    data[mode:mode + 2] = b'\x0d\x00'
    setup = data.find(b'\xa1\x00\x22\x00')
    data[setup:setup + 2] = b'\x00\x02'
    struct.pack_into('<IIHH', data, setup + 4, 0, 2, 0, 1)
    open(sys.argv[1] + '/twice.xls', 'wb').write(data)
# Two sheets, each within the limit, that together declare more.
two = xlwt.Workbook()
for name in 'ab':
    two.add_sheet(name).write(0, 0, 'n')
two.save(sys.argv[1] + '/sheets.xls')
with open(sys.argv[1] + '/sheets.xls', 'r+b') as f:
    data = bytearray(f.read())
    at = data.find(b'\x00\x02\x0e\x00')
    while at >= 0:
        struct.pack_into('<IIHH', data, at + 4, 0, 600000, 0, 1)
        at = data.find(b'\x00\x02\x0e\x00', at + 1)
    f.seek(0)
    f.write(data)
# A shared string that says it has more characters than its record holds.
import re
strings = xlwt.Workbook()
strings.add_sheet('a').write(0, 0, 'n')
strings.save(sys.argv[1] + '/strings.xls')
with open(sys.argv[1] + '/strings.xls', 'r+b') as f:
    data = bytearray(f.read())
    sst = re.search(rb'\xfc\x00.\x00\x01\x00\x00\x00\x01\x00\x00\x00', data, re.S).start()
    struct.pack_into('<H', data, sst + 12, 65282)
    f.seek(0)
    f.write(data)
)",
                                      folder.path()});
    ASSERT_TRUE(python.waitForFinished(-1) && python.exitCode() == 0) << python.readAllStandardError().toStdString();
    // The two size checks make sure that the files really are tiny. If they were large, a refusal
    // could come from their size on disk and would prove nothing about what they claim to contain.
    // The second file unpacks to 65 MB of blanks, one more than the reader allows.
    ASSERT_LT(QFileInfo(folder.filePath("far.xlsx")).size(), 1536);
    ASSERT_LT(QFileInfo(folder.filePath("vast.xlsx")).size(), 512 * 1024);

    CDlgSmsExcell dialog;
    ShowActive(dialog);
    // One pasted row serves as a witness: every refused file has to leave it in the list.
    dialog.Paste("010-6000-0009\r\n");
    // The box names the file and the reason. The declared area is what counts for the old format:
    // 65,536 × 256 is 16,777,216 cells, although just two were written. In sheets.xls each sheet
    // declares 600,000 cells and passes alone, but the 1,200,000 together do not. The damaged
    // files share one message.
    const struct
    {
        QString file, box;
    } cases[] = {
        {"far.xlsx",
         "Database error: far.xlsx: 시트에 없는 행 번호(2000000000)가 있습니다. 시트의 행은 1,048,576행까지입니다."},
        {"vast.xlsx", "Database error: vast.xlsx: 통합 문서의 시트가 64MB를 넘습니다."},
        {"wide.xls", "Database error: wide.xls: 시트가 65,536행 256열에 걸쳐 있어 1,000,000칸을 넘습니다."},
        {"tall.xls", "Database error: tall.xls: 시트가 2,147,483,647행 1열에 걸쳐 있어 1,000,000칸을 넘습니다."},
        {"damaged.xls", "Database error: damaged.xls: 엑셀 파일이 손상되어 읽을 수 없습니다."},
        {"short.xls", "Database error: short.xls: 엑셀 파일이 손상되어 읽을 수 없습니다."},
        {"twice.xls", "Database error: twice.xls: 엑셀 파일이 손상되어 읽을 수 없습니다."},
        {"sheets.xls", "Database error: sheets.xls: 통합 문서의 시트를 모두 합쳐 1,000,000칸을 넘습니다."},
        {"strings.xls", "Database error: strings.xls: 엑셀 파일이 손상되어 읽을 수 없습니다."},
    };
    for (const auto& [file, box] : cases) {
        ChooseNextFile(folder.filePath(file));
        // The measured time covers the whole click, from the file choice to the refusal. A reader
        // that set aside memory or looped over the declared area would exceed it.
        QElapsedTimer clock;
        clock.start();
        Click(dialog, "엑셀파일");
        EXPECT_LT(clock.elapsed(), 3000) << file.toStdString();
        EXPECT_THAT(TakeBoxes(), ElementsAre(box));
        EXPECT_EQ(dialog.List().RowCount(), 1) << "the list stays as it was";
    }
    // The pasted row was never ticked, so sending finds nothing and opens no compose window. The
    // two empty tables confirm that no file left anything behind.
    Click(dialog, "발송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("발송할 자료가 0건입니다.\n발송할 자료를 선택해 주세요"));
    EXPECT_EQ(Number("SELECT count(*) FROM tbSmsQueue"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbSmsMsg"), 0);
}

TEST_F(SmsOfficeScreens, ARowThatIsNoNumberIsShownRefusedWithItsReasonAndCountedApart)
{
    QTemporaryDir folder;
    CDlgSmsExcell dialog;
    ShowActive(dialog);
    // The blank row lies between filled ones, so it counts as a row: five are found, of which
    // three are refused, namely the word, the blank and the short number.
    ChooseNextFile(MakeWorkbook(folder, "list.xlsx",
                                R"([["번호", "메모"], [1060000001, "단골"], ["abc", "x"], [None, None], )"
                                R"(["0123-4567", None], ["010-6000-0002", "y"]])"));
    Click(dialog, "엑셀파일");
    EXPECT_EQ(dialog.FoundCount(), 5);
    EXPECT_EQ(dialog.RefusedCount(), 3);
    // A refused row keeps its place and its running number, and the reason takes the place of the
    // note. The user can thus find the row again in the workbook.
    EXPECT_EQ(RowTexts(dialog.List(), 1), (std::vector<QString>{"", "2", "abc", "제외: 숫자가 아닌 글자가 있습니다"}));
    EXPECT_EQ(RowTexts(dialog.List(), 2), (std::vector<QString>{"", "3", "", "제외: 전화번호가 없습니다"}));
    EXPECT_EQ(RowTexts(dialog.List(), 3), (std::vector<QString>{"", "4", "0123-4567", "제외: 전화번호가 짧습니다"}));
    EXPECT_EQ(RowTexts(dialog.List(), 4), (std::vector<QString>{"", "5", "010-6000-0002", "y"}));
    dialog.Paste("010-12ab-5678\r\n");
    EXPECT_EQ(dialog.RefusedCount(), 4) << "a pasted line is judged alike";
    Inspect(dialog, "sms-excel-list-refused");

    // The select-all box ticks what can go out, and says so.
    Child<CheckField>(dialog).click();
    // Six rows are listed by now and four of them are refused, so the select-all box ticks two.
    EXPECT_EQ(dialog.SelectedCount(), 2);
    EXPECT_EQ(dialog.List().Ticked().size(), 2u);
    // A refused row ticked by hand still stays out: its digits alone would make another number.
    dialog.List().At(5)->SetTick(0, true);
    Compose("엑셀 안내");
    Click(dialog, "발송");
    // Three rows are ticked at this point, but the message and the queue speak of two.
    EXPECT_THAT(TakeBoxes(), ElementsAre("2건 전송이완료 되었습니다."));
    EXPECT_EQ(Text("SELECT string_agg(Phone, ',' ORDER BY Phone) FROM tbSmsQueue"), "01060000001,01060000002");

    // The next file dialog opens where the list came from; once that folder is gone, in the user's documents.
    EXPECT_EQ(StartingFolder(), QFileInfo(folder.path()).absoluteFilePath());
    // Once the folder is deleted the remembered path leads nowhere. The fallback is the documents
    // folder if it exists and the home folder if not, so the check below works on machines without
    // a documents folder.
    ASSERT_TRUE(folder.remove());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(StartingFolder(), QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

TEST_F(SmsOfficeScreens, TheAgreementShowsTheTermsAndTheCodeTableItsLetters)
{
    CDlgAgree agree;
    EXPECT_THAT(CDlgAgree::AgreementText(), HasText("\n\n    2. 본계약에"));
    EXPECT_TRUE(CDlgAgree::AgreementText().endsWith("서비스를 중단할수 있습니다."));
    // The prepared answer rejects the window, and Run must pass that on as false. A caller can
    // therefore go ahead on true alone.
    OnNextDialog<CDlgAgree>([](CDlgAgree& dialog) { dialog.reject(); });
    EXPECT_FALSE(CDlgAgree().Run());
    // The table goes from digits to letters between these two entries. The second code is a
    // lower-case letter L, not the digit 1, and the two are easily confused in many fonts.
    const auto& codes = CDlgSmsResultCode::Codes();
    ASSERT_EQ(codes.size(), 24u);
    EXPECT_STREQ(codes[17].code, "36");
    EXPECT_STREQ(codes[18].code, "l");
}

TEST_F(SmsOfficeScreens, ConvertsCallMoneyToMessagesAndTheDepositListShowsIt)
{
    Sql("UPDATE tbCompany SET SmsUnitPrice = 30 WHERE CoID = 1");
    // A booking and its refund, older than the conversions: as text, "-20", "1,000", "100", "20", "3" sort wrong.
    Sql("INSERT INTO tbSmscoin (coid, coin, memo) VALUES (1, 20, '입금'), (1, -20, '반환')");
    CDlgSmsCoin dialog;
    ShowActive(dialog);
    auto& amount = Child<IntField>(dialog, 0);
    auto& count = Child<IntField>(dialog, 1);
    const struct
    {
        int amount, messages;
    } recounts[] = {{30, 1}, {29, 0}, {100, 3}, {3000, 100}};
    // Typing an amount must refresh the count field at once, and the field has to agree with the
    // static function. At 30 won, 30 gives 1 message, 29 gives none and 100 gives 3.
    for (const auto& [won, messages] : recounts) {
        Retype(amount, QString::number(won));
        EXPECT_EQ(CDlgSmsCoin::MessagesFor(won, 30), messages);
        EXPECT_EQ(count.Value(), messages) << won;
    }
    // The amount is still 3,000 from the last round of the loop, so 100 messages are added to the
    // 1,000 already there. Reordering the cases above would change this step.
    Click(dialog, "요청(O)");
    EXPECT_THAT(TakeBoxes(), ElementsAre("기존 SMS 1,000건에서 1,100건으로 충전되었습니다."));
    amount.SetValue(100);
    Click(dialog, "요청(O)");
    EXPECT_THAT(TakeBoxes(), ElementsAre("기존 SMS 1,100건에서 1,103건으로 충전되었습니다."));
    // The second request was for 100 won, but its three messages cost 90, so 3,090 won have left
    // the balance in all.
    EXPECT_EQ(CallMoney(), 500'000 - 3000 - 90);
    // 20 won is below the price of one message and gets its own box. The 600,000 won that follow
    // exceed the balance and are turned down for that reason.
    amount.SetValue(20);
    Click(dialog, "요청(O)");
    EXPECT_THAT(TakeBoxes(), ElementsAre("0건은 충전할 수 없습니다."));
    amount.SetValue(600'000);
    Click(dialog, "요청(O)");
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 콜비잔액 보다 많은 금액을 입력 하였습니다."));

    // From here on the procedure fails. The window has to show some message, but never the one
    // that reports a successful charge.
    BreakProcedure("bp_MoneyChange");
    amount.SetValue(300);
    Click(dialog, "요청(O)");
    const auto boxes = TakeBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_THAT(boxes, testing::Not(testing::Contains(HasText("충전되었습니다")))) << "a failed call is no success";

    CDlgSmsInput2 deposits;
    ShowActive(deposits);
    ASSERT_EQ(deposits.List().RowCount(), Number("SELECT count(*)::integer FROM tbSmscoin WHERE coid = 1"));
    // The latest booking is on top: 3 messages, after which the credit stood at 1,103.
    EXPECT_EQ(RowTexts(deposits.List(), 0)[1], "3");
    EXPECT_EQ(RowTexts(deposits.List(), 0)[2], "1,103");
    EXPECT_EQ(RowTexts(deposits.List(), 0)[3], "한빛대리 콜비이전");
    EXPECT_EQ(RowTexts(deposits.List(), 1)[1], "100");
    // The texts are turned back into numbers before the comparison, so "1,000" counts as 1000.
    // Sorted as text, that entry would not come last.
    ClickHeader(deposits.List(), 1);
    std::vector<int> amounts;
    for (const QString& text : ColumnTexts(deposits.List(), 1))
        amounts.push_back(ParseMoney(text));
    EXPECT_THAT(amounts, ElementsAre(-20, 3, 20, 100, 1000)) << "amounts sort by value, rising on the first click";
}

TEST_F(SmsOfficeScreens, TheHappyCallTextsCountBytesAndComeBackWhole)
{
    {
        // The block closes the first window before a second one is built, so the values checked
        // afterwards must have come from the database.
        CDlgSmsSetting dialog(1);
        ShowActive(dialog);
        auto& dispatch = Child<MemoField>(dialog, 0);
        auto& cancel = Child<MemoField>(dialog, 1);
        // A Korean syllable counts as two bytes here: 46 of them need 92 bytes and the limit is
        // 90, so the last one typed is not accepted.
        Type(dispatch, QString("가").repeated(46));
        EXPECT_EQ(dispatch.Value(), QString("가").repeated(45)) << "90 bytes, as an SMS holds";
        // Five characters repeated 20 times make 100, more than the other field would take. The
        // apostrophes also have to survive the round trip.
        cancel.SetValue(QString("취소's ").repeated(20));
        EXPECT_EQ(cancel.Value().size(), 100) << "the cancel text has no limit";
        Child<CheckField>(dialog, 0).click();
        auto& finishedAt = Child<TimeField>(dialog, 1);
        finishedAt.setTime({7, 5, 30});
        // The delay takes digits alone, and any number of minutes.
        Retype(Child<IntField>(dialog), "-2,880");
        // The sign and the comma are ignored while typing, which leaves 2880, two full days in
        // minutes.
        EXPECT_EQ(Child<IntField>(dialog).Value(), 2880);
        Click(dialog, "저장(S)");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    CDlgSmsSetting again(1);
    EXPECT_EQ(Child<IntField>(again).Value(), 2880);
    EXPECT_EQ(Child<MemoField>(again, 0).Value(), QString("가").repeated(45));
    EXPECT_EQ(Child<MemoField>(again, 1).Value(), QString("취소's ").repeated(20));
    EXPECT_TRUE(Child<CheckField>(again, 0).Value());
    EXPECT_EQ(Child<TimeField>(again, 1).time(), QTime(7, 5, 30));

    // A stored text longer than an SMS loads and saves whole: typing is what the limit stops.
    const QString stored = QString("가").repeated(50);
    Sql("UPDATE tbHappyCall SET Msg = ? WHERE CoID = 1 AND Occasion = 0", stored);
    {
        // The 50 stored syllables take 100 bytes and are already over the limit. Loading must not
        // cut them, further typing must add nothing, and saving must write back all 50.
        CDlgSmsSetting dialog(1);
        ShowActive(dialog);
        auto& dispatch = Child<MemoField>(dialog, 0);
        EXPECT_EQ(dispatch.Value(), stored);
        Type(dispatch, "나");
        EXPECT_EQ(dispatch.Value(), stored) << "nothing more is typed into it";
        Click(dialog, "저장(S)");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Text("SELECT Msg FROM tbHappyCall WHERE CoID = 1 AND Occasion = 0"), stored);

    // The window may close only after a successful write. With the procedure broken, the save has
    // to show a message and leave the window open.
    BreakProcedure("bp_SMS_WriteTextOption");
    ShowActive(again);
    Click(again, "저장(S)");
    EXPECT_FALSE(TakeBoxes().empty());
    EXPECT_TRUE(again.isVisible()) << "a failed save keeps what was typed";
}

TEST_F(SmsOfficeScreens, DeletingARefusalTellsTheCtiServerItsDigits)
{
    auto desk = Connect();
    // The refusals are stored with dashes in their numbers. The request to the CTI server checked
    // below has to carry the digits alone.
    desk.Run("{? = call bp_CallEjectReg2(?,?,?,?,?,?)}", 1, "010-7000-0001", "admin", "손님", 0, "욕설");
    desk.Run("{? = call bp_CallEjectReg2(?,?,?,?,?,?)}", 1, "010-7000-0002", "admin", "손님2", 0, "");
    CDlgUnsubscribeDel dialog(Frame().Phone());
    ShowActive(dialog);
    ASSERT_EQ(dialog.List().RowCount(), 2);
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("먼저 삭제할 항목을 선택하십시오."));
    const int row = RowOf(dialog.List(), 3, "010-7000-0001");
    ClickRow(dialog.List(), row, 1);
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제 되었습니다."));
    // The second value, 0, lifts the refusal. Just the selected number is sent, and the other
    // refusal stays in the list.
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre("SetRefused(01070000001, 0)"));
    EXPECT_EQ(ColumnTexts(dialog.List(), 3), (std::vector<QString>{"010-7000-0002"}));

    // The deletion in the database does not depend on the phone connection. It is still carried
    // out and confirmed, and a second box then tells the user that the CTI server is not
    // connected.
    Frame().ctiConnected = false;
    ClickRow(dialog.List(), 0, 1);
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제 되었습니다.", HasText("CTI 서버에 연결되어 있지 않아")));

    CDlgSpamLogList log;
    EXPECT_EQ(log.List().RowCount(), 2) << "lifted refusals stay in the log";
    EXPECT_EQ(log.ResultText(), "총 2 건이 조회되었습니다.");
    // The export asks for a password first, so the answer must be armed before the click.
    PassNextPasswordCheck();
    Click(log, "엑셀출력(E)");
    EXPECT_EQ(TakeExportedRows().size(), 3u) << "the heading and both refusals";
    // The export log counts data rows without the heading: 2 here, against the 3 rows in the file.
    EXPECT_EQ(Text("SELECT RowCount || '/' || Title FROM tbLogExcell ORDER BY NID DESC LIMIT 1"), "2/수신거부목록");
    // A start 91 days before the end is refused. The search then clears the earlier result text as
    // well, so an old count is not left beside a new period.
    log.Start().SetValue(log.End().Value().addDays(-91));
    log.Search();
    EXPECT_THAT(TakeBoxes(), ElementsAre("조회기간은 최대 3달(92일)을 넘을 수 없습니다."));
    EXPECT_EQ(log.ResultText(), "검색 결과가 없습니다.");
    // From 1 January 00:00 to 1 April 23:00 it is 90 days and 23 hours, which still passes.
    EXPECT_TRUE(CDlgSpamLogList::CheckPeriod(QDateTime({2026, 1, 1}, {0, 0}), QDateTime({2026, 4, 1}, {23, 0})));
}

TEST_F(SmsOfficeScreens, TheGroupDialogOffersTheCompanysGroupsAndRefusesAnEmptyName)
{
    // The other customers get an empty group, which must not appear among the choices. The two
    // names are offered in alphabetical order, so 골프 comes before 택시 although it belongs to the
    // later customer.
    Sql("UPDATE tbCustomer SET GroupName = CASE CustomerID WHEN 1 THEN '택시' WHEN 2 THEN '골프' ELSE '' END");
    CDlgGroupName dialog(1);
    ShowActive(dialog);
    EXPECT_EQ(dialog.Names().count(), 2);
    EXPECT_EQ(dialog.Names().currentText(), "골프");
    dialog.Names().setEditText("");
    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("그룹명을 입력해주세요"));
    // The leading space is part of the name and reaches the caller unchanged; only an empty name
    // is refused.
    dialog.Names().setEditText(" 새 그룹");
    Click(dialog, "확인");
    EXPECT_EQ(dialog.m_strName, " 새 그룹");
}

TEST_F(SmsOfficeScreens, TheResultSearchOffersTheSendingsOfTheBusinessDaysToManyNumbers)
{
    // Writes just the header row of a sending, with a time and total of its own choosing. The
    // search offers sendings from that row, so no queued messages are needed.
    const auto sending = [&](int total, const QString& at) {
        return Number("INSERT INTO tbSmsMsg (CoID, STime, TotalSend, RETTEL, Msg) VALUES (1, ?::timestamp, ?, '063', "
                      "'안내') RETURNING MID",
                      at, total);
    };
    // The search below asks for 28 February, a day that runs from 07:00 until 07:00 on 1 March.
    // 06:30 still falls into it, while the sending made at exactly 07:00 already belongs to the
    // next day.
    const int early = sending(2, "2025-03-01 06:30");
    sending(1, "2025-03-01 10:00");
    sending(5, "2025-03-01 07:00");
    CDlgCustomerSms2 dialog;
    ShowActive(dialog);
    dialog.Start().SetValue({2025, 2, 28});
    dialog.End().SetValue({2025, 2, 28});
    dialog.Search();
    ASSERT_EQ(dialog.List().RowCount(), 1) << "06:30 belongs to the day before; a single number never shows";
    EXPECT_EQ(RowTexts(dialog.List(), 0)[2], "25-03-01 06:30");

    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("데이타를 선택해 주세요."));
    ClickRow(dialog.List(), 0, 1);
    // Clears every condition first, so the check does not depend on which boxes the window ticks
    // by default. Ticking the second one alone then sets the timeout flag and leaves the success
    // flag off.
    for (CheckField* box : dialog.findChildren<CheckField*>())
        box->SetValue(false);
    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("검색 조건을 선택해 주세요."));
    dialog.findChildren<CheckField*>().at(1)->SetValue(true);
    Click(dialog, "확인");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_nMsgID, early);
    // The month comes from the sending's own time in March, not from the February day that was
    // searched. Taking it from the search field would give 202502.
    EXPECT_EQ(dialog.m_strMonth, "202503");
    EXPECT_FALSE(dialog.m_bSuccess);
    EXPECT_TRUE(dialog.m_bTimeout);
}

TEST_F(SmsOfficeScreens, EveryWindowOfTheOfficeShowsWholeAndTabReachesItsFields)
{
    // One stored refusal, so that the windows that list refusals have a row whose layout can be
    // looked at.
    Sql("INSERT INTO tbCallEject (CoID, Phone, CName, Memo, UserID) VALUES (1, '01070000001', '손님', '욕설', "
        "'admin')");
    {
        CDlgSmsExcell dialog;
        dialog.Paste("010-6000-0001\r\n010-6000-0002\r\n");
        Inspect(dialog, "sms-excel-list");
    }
    // The forwarding reference takes temporary dialogs as well as the named one at the end. A
    // temporary lives until the call returns, which is long enough for the inspection.
    const auto look = [](auto&& dialog, const char* name) { Inspect(dialog, name); };
    look(CDlgAgree(), "sms-agreement");
    look(CDlgSmsResultCode(), "sms-result-codes");
    look(CDlgSmsCoin(), "sms-coin");
    look(CDlgSmsSetting(1), "sms-happy-call");
    look(CDlgSmsInput2(), "sms-deposits");
    look(CDlgSpamLogList(), "sms-refusal-log");
    look(CDlgUnsubscribeDel(Frame().Phone()), "sms-refusal-delete");
    look(CDlgGroupName(1), "customer-group-name");
    look(CDlgCustomerSms2(), "sms-result-search");
    // This window needs its reservation number before it is shown, so it is built as a variable
    // and not passed as a temporary.
    CDlgComfirmSMSCancellation cancel;
    cancel.m_strReserveNo = "12,345";
    look(cancel, "sms-reservation-cancel");
}
