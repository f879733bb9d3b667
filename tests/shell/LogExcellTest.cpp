/*
 * Checks the export log dialog against three stored rows and one export passed through the gate
 * just before the dialog opens.
 */
#include "shell/logs/DlgLogExcell.h"

#include "controls/excel/ExportGate.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

using testing::_;

using ExcelLogScreens = OfficeTest;

TEST_F(ExcelLogScreens, ListsTodaysExportsOfTheCompanyLatestFirst)
{
    // The first row falls one second before today and the second belongs to company 8, so both
    // must be missing. The third row and the export below make the two rows expected.
    Sql("INSERT INTO tbLogExcell (CoID, Title, RowCount, Extra, UserID, PcName, HddSerial, WDate) VALUES "
        "(1, '어제', 1, 0, 'manager', 'desk2', 'other', current_date - interval '1 second'),"
        "(8, '다른 센터', 1, 0, 'admin8', 'desk8', 'other', localtimestamp),"
        "(1, '주소록', 7, 0, 'manager', 'desk2', 'other', localtimestamp)");
    PassNextPasswordCheck();
    ASSERT_TRUE(PassExportGate(50'000, "직원's 관리"));

    CDlgLogExcell dialog;
    Inspect(dialog, "excel-log");
    const auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_THAT(RowTexts(list, 0),
                ElementsAre(_, "직원's 관리", "50,000", "한빛대리", "admin", theApp.m_strPcName, "현재 PC"));
    EXPECT_THAT(RowTexts(list, 1), ElementsAre(_, "주소록", "7", "한빛대리", "manager", "desk2", "다른 PC"));
}
