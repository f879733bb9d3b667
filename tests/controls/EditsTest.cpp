/*
 * Drives text edits, a combo box and small dialogs with simulated typing, input method events and
 * clicks. The suggestion matching is tested first as a plain function, then inside an edit while a
 * Korean syllable is still being composed, then inside a combo box. These tests share one list of
 * places, whose numbers come back as the chosen data. The remaining tests cover preset texts kept
 * in the profile, a character cell, and the look of the controls and dialogs.
 */
#include "controls/dialogs/DlgPassword.h"
#include "controls/dialogs/DlgProgress.h"
#include "controls/dialogs/DlgShortSet.h"
#include "controls/edits/ACEdit.h"
#include "controls/edits/CEdit.h"
#include "controls/edits/CellChar.h"
#include "controls/edits/ColorStatic.h"
#include "controls/edits/IconComboBox.h"
#include "platform/Profile.h"
#include "support/Operator.h"
#include "support/Screens.h"

#include <QApplication>

namespace {

// Each text has a number that the edit reports when it is highlighted or accepted. The list is
// deliberately unsorted, while the expected matches below are in order, so the sorting is tested
// as well.
const std::vector<CAData> kPlaces{{"김포시", 2}, {"김천시", 1}, {"이곡동", 3}, {"강남", 4}, {"가나다", 5},
                                  {"가격", 6},   {"가래", 7},   {"가방", 8},   {"과천", 9}, {"귀가", 10},
                                  {"달걀", 11},  {"갑사", 12},  {"xABCx", 13}};

} // namespace

// A Korean syllable changes as more keys arrive, so the last typed character also has to match
// what it can turn into. The final consonant may move on to the next syllable: 각 finds 가격, and 닭
// finds 달걀 by giving up its ㄱ. A vowel may grow: 고 becomes 과, 구 becomes 귀. A single character is
// expected to match only at the start, so 가 leaves out 귀가, whereas 천시 is found inside 김천시. ㄳ and ㅏ
// can't begin a syllable and find nothing.
TEST(Autocomplete, TheLastCharacterMatchesWhatItCouldStillBecome)
{
    const std::pair<QString, QString> cases[] = {
        {"ㄱ", "가격 가나다 가래 가방 갑사 강남 과천 귀가 김천시 김포시"},
        {"가", "가격 가나다 가래 가방 갑사 강남"},
        {"김ㅊ", "김천시"},
        {"천시", "김천시"},
        {"고", "과천"},
        {"구", "귀가"},
        {"각", "가격"},
        {"간", "가나다"},
        {"갈", "가래"},
        {"갑", "가방 갑사"},
        {"닭", "달걀"},
        {"값", "갑사"},
        {"abc", "xABCx"},
        {"ㄳ", ""},
        {"ㅏ", ""},
        {"강남ㄱ", ""},
    };
    for (const auto& [typed, expected] : cases) {
        QStringList found;
        for (const CAData& match : MatchingSuggestions(kPlaces, typed))
            found << match.text;
        // Joined in the order returned, so a wrong order fails as well as a wrong set.
        EXPECT_EQ(found.join(' '), expected) << typed.toStdString();
    }
}

TEST(Autocomplete, SuggestsDuringACompositionAndAcceptsByKeyOrClick)
{
    QWidget window;
    CACEdit edit;
    TextField next;
    Column{edit, next}.Fill(window);
    edit.SetSuggestions(kPlaces);
    std::vector<int> accepted;
    std::vector<int> highlighted;
    QObject::connect(&edit, &CACEdit::Accepted, [&](int data) { accepted.push_back(data); });
    QObject::connect(&edit, &CACEdit::Highlighted, [&](int data) { highlighted.push_back(data); });
    edit.SetCueText("지역 검색");
    // The other field gets the focus first, because the cue shows only while the edit is without
    // it.
    next.setFocus();
    ShowActive(window);
    EXPECT_TRUE(edit.placeholderText() == "지역 검색" && edit.font().italic() && edit.GetText().isEmpty());
    edit.setFocus();
    EXPECT_TRUE(edit.placeholderText().isEmpty() && !edit.font().italic()) << "the cue goes with the focus";
    auto& list = *edit.findChild<CACListWnd*>();
    auto& rows = *list.findChild<QListWidget*>();
    const auto shown = [&] {
        QStringList texts;
        for (int row = 0; row < rows.count(); ++row)
            texts << rows.item(row)->text();
        return texts.join(' ');
    };

    // Each step of the input method narrows the list, which leaves the syllable open and the keyboard in the edit.
    const std::pair<QString, QString> steps[] = {
        {"ㄱ", "가격 가나다 가래 가방 갑사 강남 과천 귀가 김천시 김포시"},
        {"가", "가격 가나다 가래 가방 갑사 강남"},
        {"갑", "가방 갑사"},
    };
    for (const auto& [syllable, expected] : steps) {
        Compose(edit, syllable);
        // Lets pending window and focus events run, so that a list that took the focus or the
        // activation would be noticed below.
        QApplication::processEvents();
        EXPECT_TRUE(list.isVisible()) << syllable.toStdString();
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(edit.text(), "") << "nothing may end the composition";
        EXPECT_TRUE(edit.hasFocus() && QApplication::activeWindow() == &window);
    }
    // Commits 갑 as real text before the next syllable opens, the way an input method does between
    // two syllables.
    QInputMethodEvent finished;
    finished.setCommitString("갑");
    QApplication::sendEvent(&edit, &finished);
    Compose(edit, "사");
    EXPECT_EQ(shown(), "갑사");
    // Value() includes the open syllable 사, which text() would not yet hold.
    EXPECT_EQ(edit.Value(), "갑사");
    Press(Qt::Key_Escape);
    Retype(edit, "");

    Compose(edit, "김");
    QApplication::processEvents();
    EXPECT_TRUE(list.isVisible() && edit.hasFocus());
    EXPECT_EQ(edit.text(), "") << "the syllable is still open";
    // Two places match 김, and Up lands on the last of them, 김포시, whose number 2 is then
    // highlighted.
    Press(Qt::Key_Up);
    EXPECT_EQ(edit.Value(), "김포시");
    EXPECT_THAT(highlighted, ElementsAre(2));
    // Return accepts the highlighted row, closes the list and moves the focus to the next field.
    Press(Qt::Key_Return);
    EXPECT_TRUE(!list.isVisible() && next.hasFocus());
    EXPECT_EQ(edit.GetText(), "김포시");

    std::vector<int> seenOnChange;
    // Records the selection from inside the change handler, to prove that it is already up to date
    // when the handler runs and not only afterwards.
    edit.OnChange([&] { seenOnChange.push_back(edit.SelectedData()); });
    Retype(edit, "갑");
    EXPECT_EQ(seenOnChange.back(), 8) << "가방, the first match, is already chosen";
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(rows.item(1)).center());
    EXPECT_EQ(edit.GetText(), "갑사");

    Retype(edit, "");
    Press(Qt::Key_Return);
    // 2 came from Return on 김포시, 12 from the click on 갑사, and -1 from Return in an empty edit. The
    // earlier Escape added nothing.
    EXPECT_THAT(accepted, ElementsAre(2, 12, -1));

    // An open list must close when its window moves; the wait allows for the move event arriving
    // later.
    Type(edit, "가");
    window.move(300, 300);
    EXPECT_TRUE(WaitUntil([&] { return !list.isVisible(); }));
}

TEST(Autocomplete, DrivesTheEditOfACombo)
{
    QWidget window;
    ChoiceField combo({"직접 입력", "강남"});
    Column{combo}.Fill(window);
    CACEdit& edit = CACEdit::InCombo(combo);
    edit.SetSuggestions(kPlaces);
    ShowActive(window);
    auto& list = *edit.findChild<CACListWnd*>();

    Retype(edit, "가");
    ASSERT_TRUE(list.isVisible());
    // 가격, the first match, is already chosen, so one Down leads to the second, 가나다. The combo's
    // own index must stay put, although arrows normally change it.
    Press(Qt::Key_Down);
    EXPECT_EQ(edit.Value(), "가나다") << "the arrow belongs to the suggestions";
    EXPECT_EQ(combo.currentIndex(), 0);
    // The combo's own popup replaces the suggestions, but the choice made among them survives:
    // Return afterwards still yields 5, the number of 가나다.
    combo.showPopup();
    EXPECT_FALSE(list.isVisible());
    combo.hidePopup();
    Press(Qt::Key_Return);
    EXPECT_EQ(combo.count(), 2) << "nothing typed becomes an item";
    EXPECT_EQ(edit.SelectedData(), 5);
}

TEST(PresetEdit, StoresPresetsOnlyOnOkAndPastesThem)
{
    CCEdit edit;
    ShowActive(edit);
    // Cancel has to come first: the profile must still be empty after it, which could no longer be
    // seen once OK had stored the text.
    for (const bool ok : {false, true}) {
        bool answered = false;
        // The menu choice and the dialog's handler are set up before the menu opens, so that both
        // are ready when it appears.
        PickFromNextMenu("단축키 설정");
        OnNextDialog<CDlgShortSet>([&](CDlgShortSet& dialog) {
            Type(Child<TextField>(dialog, 3), "정문 앞");
            Click(dialog, ok ? "확인" : "취소");
            answered = true;
        });
        OpenContextMenu(edit);
        ASSERT_TRUE(WaitUntil([&] { return answered; }));
        EXPECT_EQ(Profile::Read("Setting", "SHORT_3").toString(), ok ? "정문 앞" : "");
    }
    Type(edit, "역 ");
    // The start of the preset is enough to pick its menu entry, and the whole text goes in behind
    // what was typed.
    PickFromNextMenu("정문");
    OpenContextMenu(edit);
    EXPECT_TRUE(WaitUntil([&] { return edit.Value() == "역 정문 앞"; }));
}

TEST(CellChar, HandsOnItsCharacterAsItIsPressed)
{
    CCellChar cell(u'★');
    QStringList picked;
    QObject::connect(&cell, &CCellChar::Picked, [&](QChar character) { picked << character; });
    ShowActive(cell);
    QTest::mousePress(&cell, Qt::LeftButton);
    EXPECT_THAT(picked, ElementsAre("★"));
    // The release must not report the character a second time.
    QTest::mouseRelease(&cell, Qt::LeftButton);
    EXPECT_EQ(picked.size(), 1);
}

TEST(ControlScreens, EditsAndSmallDialogs)
{
    QWidget window;
    CACEdit company;
    company.Init(12, Qt::white);
    company.SetSuggestions(kPlaces);
    const QColor colours[] = {Qt::white, Qt::cyan};
    Column{company, new CCEdit(true),
           Row{new CCellChar(u'★'), new CColorStatic("거점미등록", Qt::white, Qt::red), new CIconComboBox(colours)}}
        .Fill(window);
    Inspect(window, "small-controls");
    // Typing opens the suggestion list, which has to be showing before it can be inspected.
    Type(company, "가");
    Inspect(*company.findChild<CACListWnd*>(), "suggestions");

    CDlgShortSet presets;
    Inspect(presets, "preset-texts");
    CDlgProgress progress;
    progress.SetPosition(40);
    Inspect(progress, "progress");
    CDlgPassword password;
    Inspect(password, "password");
    Type(Child<TextField>(password), "secret");
    Click(password, "취소");
    // After Cancel the typed text must not come back from the dialog.
    EXPECT_EQ(password.GetPassword(), "");
}
