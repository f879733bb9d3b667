/*
 * Drives the password gate in front of the insurance screen from a signed-in operator's desk: a
 * wrong password followed by a cancel leaves the old screen up, the right password opens the new
 * one. The fixture owns the application, and Open has to sign a user in before the frame is used.
 * Once the screen is up, the same test sends it rider commands through the frame's router and
 * reads their effect from the status bar and the message boxes.
 */
#include "riders/insurance/DlgBohumPass.h"
#include "shell/AdminDesk.h"
#include "shell/CommandIds.h"
#include "shell/Driver.h"
#include "shell/MainFrm.h"
#include "support/Office.h"
#include "support/Operator.h"

namespace {

class InsuranceGate : public DatabaseTest
{
protected:
    void Open(const QString& userId) { ASSERT_TRUE(OpenDeskAs(*this, m_app, userId)) << userId.toStdString(); }

    CMainFrame& Frame() { return *m_app.MainFrame(); }

    CDriverApp m_app;
};

} // namespace

TEST_F(InsuranceGate, AStaffUserGetsIntoTheInsuranceScreenOnlyWithItsPasswordAndItsKey)
{
    Sql("INSERT INTO tbBohumPass (GroupID, PWD) VALUES (?, fn_HashPassword('보험1234'))", Sample::kCallGroup);
    Open(Sample::kOperator);
    // Read after the sign-in, so the cancelled attempt is compared with whatever screen this desk
    // opened on.
    const int before = Frame().ViewIdOnDisplay();

    OnNextDialog<CDlgBohumPass>([](CDlgBohumPass& gate) {
        Retype(Child<TextField>(gate, 0), "보험4321");
        Click(gate, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre("비밀번호가 일치하지 않습니다."));
        Click(gate, "취소");
    });
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::Insurance));
    EXPECT_EQ(Frame().ViewIdOnDisplay(), before) << "cancelled, the screen stays";

    OnNextDialog<CDlgBohumPass>([](CDlgBohumPass& gate) {
        Retype(Child<TextField>(gate, 0), "보험1234");
        Press(Qt::Key_Return);
    });
    ShowActive(Frame());
    // The shortcut is a key event to the frame, which is why the frame is made active first and
    // the change of screen is waited for.
    QTest::keyClick(&Frame(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([this] { return Frame().ViewIdOnDisplay() == ViewId::Insurance; }));
    EXPECT_EQ(Frame().StatusText(int(StatusPane::RowCount)), "총건수: 27");

    // Shown already, the command asks nothing.
    EXPECT_TRUE(Frame().Router().Run(FrameCommand::Insurance));
    EXPECT_EQ(Frame().ViewIdOnDisplay(), ViewId::Insurance);

    // The ribbon's rider buttons reach the screen on display.
    CommandRouter& router = Frame().Router();
    AnswerNextQuestion(false);
    EXPECT_TRUE(router.Run(430));
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용제한 하시겠습니까?"));
    Sql("UPDATE tbRider SET RIsStop = 1 WHERE RiderID = 1");
    EXPECT_TRUE(router.Run(437));
    // One stopped rider takes the count from 27 to 26.
    EXPECT_EQ(Frame().StatusText(int(StatusPane::RowCount)), "총건수: 26") << "searched again";
    EXPECT_TRUE(router.Run(939));
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사를 선택하세요"));
    EXPECT_TRUE(router.Run(459));
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("권한"))) << "the operator may not export";
    EXPECT_FALSE(router.IsEnabled(566)) << "the insurer's applications belong to the rider screen";
}
