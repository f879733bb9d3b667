/*
 * Exercises the dialog and field classes through one sample dialog: layout, focus order,
 * validation on accept, input method composition, limits, and lifetimes that cross Qt's parent
 * ownership. Keys and composed text go in as an operator would give them, and the tests read field
 * values, focus and collected message boxes. A test that calls Run registers its script first,
 * because Run does not return until the dialog ends.
 */
#include "kit/forms/Dialog.h"
#include "support/Operator.h"
#include "support/Screens.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// A customer dialog with the field kinds under test. Its members are declared in another order
// than they are laid out, so a focus order taken from construction would show.
struct Sample : Dialog
{
    explicit Sample(QWidget* parent = nullptr) : Dialog("고객", parent)
    {
        // The layout refers to the member fields, so it is built in the constructor's body, when
        // their initializers have already run.
        SetBody(Column{
            Group("고객", Form{{"이름", name, "전화번호", phone},
                               {"요금", fare, "등급", grade},
                               {"일시", Row{day, time}, "결제", payment},
                               {"안내", "문자"},
                               {"메모", memo}}),
            Column{Row{sms, new Button("검색", [this] { ++searches; }), Stretch, AcceptButton(), RejectButton()}}});
    }

    using Dialog::SetEnterMovesFocus;

    // Not in the order of the layout.
    MemoField memo{3, 5};
    // Accepts 0 to 500000; the message for a value outside quotes these bounds.
    IntField fare{0, 0, 500000};
    TextField phone{{.maxLength = 4, .digitsOnly = true}};
    TextField name;
    ChoiceField grade{{"일반", "우수"}};
    DateField day;
    TimeField time;
    RadioField payment{{"현금", "카드"}};
    CheckField sms{"문자 수신"};
    // Counts presses of the search button, to show that Enter does not trigger it by accident.
    int searches = 0;
};

} // namespace

TEST(FormScreens, LinesUpAndGivesSpareRoomToTheMemo)
{
    Sample dialog;
    Inspect(dialog, "kit-form");
    EXPECT_EQ(dialog.name.x(), dialog.memo.x());
    const int memoHeight = dialog.memo.height();
    dialog.resize(dialog.size() + QSize(200, 100));
    Inspect(dialog, "kit-form-large");
    // The dialog grew by 100 pixels in height and the memo must receive all of them, leaving the
    // other rows as they were.
    EXPECT_EQ(dialog.memo.height(), memoHeight + 100);
}

TEST(Dialog, TabAndEnterFollowTheExpression)
{
    Sample dialog;
    // Without this, Enter would accept the dialog; with it, four presses walk from the name to
    // beyond the grade and the dialog stays open.
    dialog.SetEnterMovesFocus();
    ShowActive(dialog);
    for (QWidget* expected : std::vector<QWidget*>{&dialog.name, &dialog.phone, &dialog.fare, &dialog.grade}) {
        EXPECT_EQ(QApplication::focusWidget(), expected);
        Press(Qt::Key_Return);
    }
    EXPECT_TRUE(dialog.isVisible());
}

TEST(Dialog, ABadIntegerStopsTheSaveAndAGoodOneSavesTheOpenSyllable)
{
    OnNextDialog<Sample>([](Sample& dialog) {
        // Three texts fail as integers: a stray letter, nothing at all, and a number too large for
        // 32 bits. 500001 does parse, but lies one above the range and gets the other message.
        for (const char* typed : {"12x", "", "99999999999", "500001"}) {
            Retype(dialog.fare, typed);
            // Focus leaves the fare before Enter, so finding it there again proves that the
            // refusal moved it back.
            dialog.name.setFocus();
            Press(Qt::Key_Return);
            EXPECT_TRUE(dialog.fare.hasFocus());
        }
        EXPECT_THAT(TakeBoxes(), ElementsAre("정수를 입력하십시오.", "정수를 입력하십시오.", "정수를 입력하십시오.",
                                             "0에서 500000 사이의 정수를 입력하십시오."));
        Retype(dialog.fare, "15,000");
        // The syllable is still being composed when Enter arrives, so accepting has to take it in
        // or the name would be saved empty.
        Compose(dialog.name, "김");
        Press(Qt::Key_Return);
    });
    Sample dialog;
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(dialog.fare.Value(), 15000);
    EXPECT_EQ(dialog.name.text(), "김");
    EXPECT_EQ(dialog.searches, 0);
}

TEST(Dialog, OutlivesAnOwnerThatIsDestroyedWhileItRuns)
{
    auto owner = std::make_unique<QWidget>();
    Sample dialog(owner.get());
    // A QWidget deletes its children, but this child lives on the stack, so the dialog must leave
    // its owner before the owner goes. Run then ends with false.
    OnNextDialog<Sample>([&](Sample&) { owner.reset(); });
    EXPECT_FALSE(dialog.Run());
}

TEST(Dialog, ASideWindowFollowsItsOwnerAndEscOnlyHidesIt)
{
    Sample owner;
    ShowActive(owner);
    Sample side(&owner);
    side.PresentBeside({300, 20});
    owner.move(100, 100);
    // The offset from the owner is kept: (100, 100) plus (300, 20) gives (400, 120). The wait is
    // there because window moves may be delivered later.
    EXPECT_TRUE(WaitUntil([&] { return side.pos() == QPoint(400, 120); }));
    Type(side.name, "홍");
    QTest::keyClick(&side, Qt::Key_Escape);
    EXPECT_FALSE(side.isVisible());
    // An offset far beyond the screen is pulled back until the right edge fits. What was typed
    // before Esc is still there, since hiding does not reset the fields.
    side.PresentBeside({5000, 0});
    EXPECT_EQ(side.name.Value(), "홍");
    EXPECT_LE(side.x() + side.width(), side.screen()->geometry().width());
    owner.hide();
    EXPECT_FALSE(side.isVisible());
}

TEST(Layout, APageMayDieBeforeTheMembersOnIt)
{
    TextField field;
    {
        QWidget page;
        // Fill gives the page the field as its child. The page dies first, so it must release the
        // field, which would otherwise be deleted as a child and again at the end of the scope.
        Group("쪽", field).Fill(page);
        ShowActive(page);
    }
    EXPECT_EQ(field.parent(), nullptr);
}

TEST(Fields, ValueHoldsTheOpenSyllableAndSetValueLeavesNoneBehind)
{
    Sample dialog;
    ShowActive(dialog);
    // Generic because the line and the memo are different classes that must behave alike.
    const auto check = [&](auto& field) {
        int changes = 0;
        field.OnChange([&] { ++changes; });
        Type(field, "김수");
        // Left puts the cursor between 김 and 수, so the open syllable 철 belongs in the middle:
        // Value must give 김철수 and not append it.
        Press(Qt::Key_Left);
        Compose(field, "철");
        EXPECT_EQ(field.Value(), "김철수");
        field.SetValue("박");
        // If SetValue had left the composition open, a remnant of 철 could appear beside 박 after
        // this check.
        EXPECT_TRUE(CheckFields(dialog));
        EXPECT_EQ(field.Value(), "박");
        EXPECT_EQ(changes, 3);
    };
    check(dialog.name);
    check(dialog.memo);
}

TEST(Fields, WhatTheProgramFilledInIsReplacedByTypingHoweverTheFieldIsReached)
{
    Sample dialog;
    dialog.SetEnterMovesFocus();
    ShowActive(dialog);
    // A second window that takes the activation, so that the dialog can lose and regain it.
    QWidget elsewhere;
    // The fare follows the phone. Each road reaches it after the program filled it in while the focus was away.
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"Enter", [&] { Press(Qt::Key_Return); }},
        {"Tab", [&] { Press(Qt::Key_Tab); }},
        {"the program moving on", [&] { dialog.fare.setFocus(); }},
        {"the window coming back",
         [&] {
             dialog.fare.setFocus();
             ShowActive(elsewhere);
             dialog.fare.SetValue(15000);
             ShowActive(dialog);
         }},
        // Shown again, a dialog tells the field it was left in that it has the focus; the program puts it elsewhere
        // before the window is active.
        {"the program moving on in a dialog shown again",
         [&] {
             dialog.fare.setFocus();
             dialog.hide();
             ShowActive(elsewhere);
             dialog.fare.SetValue(15000);
             dialog.show();
             dialog.phone.setFocus();
             ShowActive(dialog);
             // A fatal assertion inside the lambda leaves only the lambda; the loop below still
             // checks the focus for itself.
             ASSERT_TRUE(dialog.phone.hasFocus());
             QApplication::processEvents(); // the operator takes a moment: a line without the focus drops its selection
             dialog.fare.setFocus();
         }},
    };
    for (const auto& [road, reach] : roads) {
        // Both lines set the same start for each road: focus on the phone, and a fare filled in by
        // the program while the focus is elsewhere.
        dialog.phone.setFocus();
        dialog.fare.SetValue(15000);
        reach();
        ASSERT_TRUE(dialog.fare.hasFocus()) << road;
        QTest::keyClicks(QApplication::focusWidget(), "2");
        // The filled-in 15000 must be selected on arrival, so that typing 2 gives 2 and not 150002
        // or 215000.
        EXPECT_EQ(dialog.fare.Value(), 2) << road;
    }

    // Set while the operator is in it, the cursor stands after the new text; a memo takes typing after its lines.
    dialog.fare.SetValue(15000);
    // The fare still has the focus from the last road. With the cursor at the end and nothing
    // selected, 0 turns 15000 into 150000.
    QTest::keyClicks(QApplication::focusWidget(), "0");
    EXPECT_EQ(dialog.fare.Value(), 150000);
    dialog.memo.SetValue("정문");
    dialog.memo.setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "!");
    EXPECT_EQ(dialog.memo.Value(), "정문!");
    dialog.memo.SetValue("정문");
    QTest::keyClicks(QApplication::focusWidget(), "?");
    EXPECT_EQ(dialog.memo.Value(), "정문?");
}

TEST(Fields, LimitsHoldForTypingButNeverCutAStoredValue)
{
    Sample dialog;
    Type(dialog.phone, "1a2-3456");
    Type(dialog.memo, "abcd가나e");
    // Letters and the hyphen are dropped before the limit counts: 1a2-3456 leaves 123456, of which
    // four digits fit. The memo counts characters, so 가 is its fifth and last.
    EXPECT_EQ(dialog.phone.Value(), "1234");
    EXPECT_EQ(dialog.memo.Value(), "abcd가");
    dialog.phone.SetValue("01012345678");
    dialog.memo.SetValue("abcdefgh");
    // The stored texts are already over their limits. A further key is refused, but must not trim
    // them to 4 or 5 characters.
    Type(dialog.phone, "9");
    Type(dialog.memo, "9");
    EXPECT_EQ(dialog.phone.Value(), "01012345678");
    EXPECT_EQ(dialog.memo.Value(), "abcdefgh");
}

TEST(Fields, AComplaintNamesTheFieldByTheLabelBesideIt)
{
    Sample dialog;
    ShowActive(dialog);
    // One case for each kind of complaint: six digits where four fit, a NUL character, and a high
    // surrogate without its partner.
    const struct
    {
        QWidget* field;
        QString value;
        QString complaint;
    } cases[] = {
        {&dialog.phone, "012345", "전화번호는 최대 4자까지 입력할 수 있습니다."},
        {&dialog.memo, QString("가") + QChar(0) + "나", "메모에 사용할 수 없는 글자가 있습니다."},
        {&dialog.name, QString("이") + QChar(0xDBFF), "이름에 사용할 수 없는 글자가 있습니다."},
    };
    for (const auto& [field, value, complaint] : cases) {
        // The two field classes are told apart by cast. The reference cast throws std::bad_cast if
        // a case names a field that is neither.
        if (auto* memo = dynamic_cast<MemoField*>(field))
            memo->SetValue(value);
        else
            dynamic_cast<TextField&>(*field).SetValue(value);
        Click(dialog, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre(complaint));
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays";
        EXPECT_EQ(QApplication::focusWidget(), field);
        // Emptied again, so that the next case meets no complaint but its own.
        if (auto* memo = dynamic_cast<MemoField*>(field))
            memo->SetValue({});
        else
            dynamic_cast<TextField&>(*field).SetValue({});
    }

    // A label that the screen renames names the field as it reads; a frame that a field fills alone names it too.
    QWidget host;
    Label side("도착지");
    TextField place;
    TextField sketch;
    Column{Form{{side, place}}, Group("약도", sketch)}.Fill(host);
    place.SetValue(QString(QChar(0xDC00)));
    EXPECT_EQ(place.Complaint(), "도착지에 사용할 수 없는 글자가 있습니다.");
    // The complaint uses the label's text at that moment and leaves out the trailing space and
    // colon.
    side.setText("출발지 :");
    EXPECT_EQ(place.Complaint(), "출발지에 사용할 수 없는 글자가 있습니다.");
    sketch.SetValue(QString(1, QChar(0)));
    EXPECT_EQ(sketch.Complaint(), "약도에 사용할 수 없는 글자가 있습니다.");
    sketch.SetValue("😀");
    EXPECT_EQ(sketch.Complaint(), "") << "a whole pair is one character";
}

TEST(Fields, AReadOnlyFieldTakesNoTextFromTheKeysNorFromTheInputMethod)
{
    TextField line({.readOnly = true});
    MemoField memo;
    memo.setReadOnly(true);
    for (QWidget* field : std::initializer_list<QWidget*>{&line, &memo}) {
        const auto shown = [&] { return field == &line ? line.Value() : memo.Value(); };
        if (field == &line)
            line.SetValue("1,500");
        else
            memo.SetValue("1,500");
        ShowActive(*field);
        field->setFocus();
        // Text can enter by three ways, tried in turn: a composition in progress, a committed
        // string and an ordinary key. Blocking keys alone would let Hangul through.
        QInputMethodEvent composing("ㅁ", {});
        QApplication::sendEvent(field, &composing);
        QInputMethodEvent committed;
        committed.setCommitString("ㅁ");
        QApplication::sendEvent(field, &committed);
        QTest::keyClick(field, Qt::Key_A);
        EXPECT_EQ(shown(), "1,500") << field->metaObject()->className();
        field->hide();
    }
}

TEST(Boxes, AShortTextLeavesRoomForTheWholeTitle)
{
    const QString title = "회사코드 중복검사 - 한빛대리운전 관리자";
    int width = 0;
    OpenNextBox();
    OnNextDialog<QMessageBox>([&](QMessageBox& box) {
        // The width is read once the box is shown, when its layout has settled. The text is far
        // shorter than the title, so the title must determine the width.
        box.show();
        width = box.width();
        box.accept();
    });
    Say("확인", title);
    EXPECT_THAT(TakeBoxes(), ElementsAre("확인"));
    QFont caption = QApplication::font();
    caption.setBold(true);
    EXPECT_GE(width, QFontMetrics(caption).horizontalAdvance(title) + 100) << "the caption beside its buttons";
}

// Qt makes a window whose layout may grow at least 100 pixels tall: a short dialog would end in an empty strip.
TEST(Dialogs, AShortDialogEndsUnderItsButtons)
{
    struct Short : Dialog
    {
        explicit Short(bool prompt) : Dialog("CTI 설정")
        {
            if (prompt)
                SetBody(Column{"선택하신 작업을 위해서 비밀번호를 입력하여 주십시오.", line,
                               Row{Stretch, AcceptButton("확인"), RejectButton("취소")}});
            else
                SetBody(
                    Column{Form{{"CTI", Width(line, 160)}}, Row{Stretch, AcceptButton("적용"), RejectButton("닫기")}});
        }
        TextField line;
    };
    for (const bool modal : {false, true}) {
        for (const bool prompt : {false, true}) {
            SCOPED_TRACE(testing::Message() << (modal ? "run" : "shown") << (prompt ? " with a prompt" : ""));
            QWidget owner;
            ShowActive(owner);
            Short dialog(prompt);
            // Starts negative, so that the lower bound below fails if the measurement never ran.
            int gap = -1;
            const auto measure = [&] {
                const QWidget* button = &ButtonIn(dialog, prompt ? "확인" : "적용");
                // QRect::bottom() is the last row inside the button, hence the extra 1: in a
                // dialog 100 high with bottom at 91, rows 92 to 99 remain and the gap is 8.
                gap = dialog.height() - button->geometry().bottom() - 1;
            };
            if (modal) {
                // Run and show are separate ways to open a dialog, and the height must be right
                // for both.
                OnNextDialog<Short>([&](Short&) { measure(); });
                dialog.Run();
            } else {
                dialog.show();
                measure();
            }
            EXPECT_GE(gap, 0);
            EXPECT_LE(gap, 12) << "the margin under the buttons, and no more";
        }
    }
    Short sized(false);
    sized.resize(300, 200);
    sized.show();
    EXPECT_EQ(sized.height(), 200) << "a size that the program gives stays";
}
