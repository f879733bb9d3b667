/*
 * Drives the desk-font, state-colour and user-font dialogs through their own fields and buttons,
 * then checks what each one stored. The desk font goes to settings that the running program does
 * not take up, while colours and the user's font go to the database and into the application
 * object as well. Each save is also tried in a way that must fail or be cancelled, to show that
 * the old values then stay. TakeBoxes is called after the clicks that raise messages, so that each
 * comparison covers just the boxes of that step.
 */
#include "shell/display/DisplayQueries.h"
#include "shell/display/DlgColHeight.h"
#include "shell/display/DlgColor.h"
#include "shell/display/DlgFontChange.h"

#include "support/Office.h"
#include "support/Screens.h"

namespace {

using DisplaySettingsScreens = OfficeTest;
using DisplaySettings = OfficeTest;

TEST_F(DisplaySettingsScreens, TheRowHeightAndFontSizeStayWithinTheirLimits)
{
    // Values one step outside a limit (13, 41, 31) stand beside the limits themselves (14 and 40,
    // 10 and 30). An empty box text means that the dialog accepts the input.
    const struct
    {
        QString height, size, box;
    } cases[] = {
        {"13", "12", "최저값은 14이상 입니다."},
        {"41", "12", "최대값은 40이하 입니다."},
        {"20", "31", "10에서 30 사이의 정수를 입력하십시오."},
        {"14", "10", ""},
        {"40", "30", ""},
    };
    for (const auto& [height, size, box] : cases) {
        // Each case needs its own dialog, because accepted input closes it.
        CDlgColHeight dialog({.rowHeight = 23, .fontSize = 12});
        ShowActive(dialog);
        Retype(Child<QSpinBox>(dialog), height);
        Retype(Child<IntField>(dialog), size);
        Click(dialog, "확인");
        const auto boxes = TakeBoxes();
        EXPECT_EQ(boxes, box.isEmpty() ? std::vector<QString>() : std::vector{box}) << height.toStdString();
        // A refusal must leave the window open for correction, so visibility goes with the
        // message.
        EXPECT_EQ(dialog.isVisible(), !box.isEmpty()) << height.toStdString();
    }

    CDlgColHeight dialog({.rowHeight = 40, .fontSize = 12, .weight = 1, .face = 2});
    Inspect(dialog, "row-height-and-font");
    auto& spin = Child<QSpinBox>(dialog);
    // Typed text can go past the limits until 확인 checks it, but the arrow keys must stop at them:
    // 40 stays 40 and 14 stays 14.
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 40);
    spin.setValue(14);
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_EQ(spin.value(), 14);
    EXPECT_EQ(Child<ChoiceField>(dialog, 0).currentText(), "바탕체");
    EXPECT_EQ(Child<ChoiceField>(dialog, 1).currentText(), "굵게");
}

TEST_F(DisplaySettings, TheDeskFontIsKeptForTheNextStart)
{
    // The answer is registered first, because EditDeskFont itself opens the dialog.
    OnNextDialog<CDlgColHeight>([](CDlgColHeight& dialog) {
        Retype(Child<QSpinBox>(dialog), "30");
        Child<ChoiceField>(dialog, 0).SetValue(3);
        Click(dialog, "확인");
    });
    EditDeskFont();
    EXPECT_THAT(TakeBoxes(), ElementsAre("폰트설정을 적용 하시려면 프로그램 종료 후 다시 실행하세요."));
    EXPECT_EQ(kColHeight.Get(), 30);
    EXPECT_EQ(kFontShape.Get(), 3);
    EXPECT_EQ(kFontSize.Get(), 12);
    EXPECT_EQ(theApp.m_nColHeight, 23) << "The running program keeps its own";

    // 15 is a valid height, so only the cancelling can be what keeps the stored 30.
    OnNextDialog<CDlgColHeight>([](CDlgColHeight& dialog) {
        Retype(Child<QSpinBox>(dialog), "15");
        Click(dialog, "취소");
    });
    EditDeskFont();
    EXPECT_EQ(kColHeight.Get(), 30);
}

TEST_F(DisplaySettingsScreens, StateColoursAreStoredForTheCompanyAndTakenOnlyOnceStored)
{
    Sql("UPDATE tbCompany SET Color2 = 99 WHERE CoID = 1");
    // The settings are read again so that the application meets the 99 just written.
    ASSERT_TRUE(theApp.InitCompanySettings());
    EXPECT_EQ(theApp.StateColour(OrderState::Dispatched), QColor(Qt::white));

    CDlgColor dialog;
    Inspect(dialog, "state-colours");
    EXPECT_EQ(Child<CIconComboBox>(dialog, 2).Value(), 0) << "A stored index outside the palette shows as white";
    for (int state = 0; state < 8; ++state)
        Child<CIconComboBox>(dialog, state).SetValue(3);

    // The save now fails with 42501, PostgreSQL's code for a missing privilege, until the GRANT
    // below gives the right back.
    BreakProcedure("bp_SetStateColours");
    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("SQLSTATE:42501")));
    EXPECT_TRUE(dialog.isVisible());
    // The old colour 5 is still in memory: the application takes the new colours only after the
    // database has accepted them.
    EXPECT_EQ(theApp.m_arrStateColour[0], 5);

    // PostgreSQL finds a function by its argument types, so all nine integers must be listed.
    Sql("GRANT EXECUTE ON FUNCTION bp_SetStateColours(integer, integer, integer, integer, integer, integer, integer, "
        "integer, integer) TO korvel");
    Click(dialog, "확인");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Text("SELECT concat_ws(',', Color0, Color1, Color2, Color3, Color4, Color5, Color6, Color7) "
                   "FROM tbCompany WHERE CoID = 1"),
              "3,3,3,3,3,3,3,3");
    EXPECT_EQ(Number("SELECT Color0 FROM tbCompany WHERE CoID = 2"), 5);
    // The array has one entry more than the dialog has choices, and index 8 must follow too.
    for (int state = 0; state <= 8; ++state)
        EXPECT_EQ(theApp.m_arrStateColour[state], 3) << state;
}

TEST_F(DisplaySettingsScreens, TheUsersFontIsStoredForHim)
{
    CDlgFontChange dialog;
    Inspect(dialog, "user-font");
    auto& face = Child<ChoiceField>(dialog, 0);
    auto& weight = Child<ChoiceField>(dialog, 1);
    auto& size = Child<ChoiceField>(dialog, 2);
    EXPECT_EQ(face.currentText(), "굴림체");
    EXPECT_EQ(weight.currentText(), "얇게");
    EXPECT_EQ(size.currentText(), "12");

    face.SetValue(3);
    weight.SetValue(1);
    // SetValue takes the choice's value and not its text: 5 here is stored as size 15.
    size.SetValue(5);
    const int userNo = theApp.m_nUserNo;
    // With user number 0 the save fails, and the dialog must stay open with the size in memory
    // still 12.
    theApp.m_nUserNo = 0;
    Click(dialog, "변경");
    EXPECT_THAT(TakeBoxes(), ElementsAre("폰트설정 변경 실패했습니다."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(theApp.m_nUserFontSize, 12);

    theApp.m_nUserNo = userNo;
    Click(dialog, "변경");
    EXPECT_THAT(TakeBoxes(), ElementsAre("폰트설정 변경 완료하였습니다"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Text("SELECT concat_ws(',', FontFace, FontBold, FontSize) FROM tbUser WHERE UserNo = ?", userNo),
              "3,1,15");
    EXPECT_EQ(theApp.m_nUserFontFace, 3);
    EXPECT_TRUE(theApp.m_bUserFontBold);
    EXPECT_EQ(theApp.m_nUserFontSize, 15);

    // The next sign-in finds it again.
    SignIn(Sample::kAdmin);
    ASSERT_TRUE(LoadUserFont());
    // A new dialog shows what LoadUserFont read back, so face 3 appears by its name and size as
    // 15.
    CDlgFontChange again;
    EXPECT_EQ(Child<ChoiceField>(again, 0).currentText(), "궁서체");
    EXPECT_EQ(Child<ChoiceField>(again, 1).currentText(), "굵게");
    EXPECT_EQ(Child<ChoiceField>(again, 2).currentText(), "15");
}

} // namespace
