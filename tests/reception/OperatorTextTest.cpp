/*
 * Puts text that can't be stored, or is too long, into the order, complaint and notice windows and
 * checks that saving is refused. ExpectRefused does the work for all of them: a test hands it the
 * cases, a function that opens the window, one that saves, and a query that counts the stored
 * rows. Bad characters are committed as input-method events, while overlong texts are set by the
 * program.
 */
#include "messaging/DlgNotice.h"
#include "reception/ReceptionTesting.h"
#include "reception/order/ReceptionSlots.h"
#include "riders/DlgRiderComplaints.h"
#include "support/Office.h"
#include "support/Screens.h"

namespace {

// Joined from pieces because a C string literal passed to QString would end at the NUL.
const QString kNul = QString("김") + QChar(0) + "철";
// 0xD83D is the first half of a surrogate pair. Without its second half it has no valid UTF-8
// form.
const QString kLoneSurrogate = QString("메모 ") + QChar(0xD83D) + " 끝";

/// What an input method hands over, as it stands: the test helpers' typing would mend a lone surrogate.
void CommitRaw(QWidget& field, const QString& text)
{
    field.setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    // sendEvent delivers the event before it returns, so the event may live on the stack and the
    // caller can read the field at once.
    QApplication::sendEvent(&field, &event);
}

QString ValueOf(QWidget& field)
{
    if (auto* memo = dynamic_cast<MemoField*>(&field))
        return memo->Value();
    // The cast to a reference throws std::bad_cast for a widget that is neither kind of field, so
    // a wrong name in a case can't pass unnoticed.
    return dynamic_cast<TextField&>(field).Value();
}

class OperatorText : public OfficeTest
{
protected:
    // A case fills either `typed` or `shown`; if `shown` is not empty, it is the one used.
    struct Case
    {
        const char* field;
        QString typed;     ///< committed as an input method would
        QString shown;     ///< or put in by the program, past what typing may add
        QString complaint; ///< the one box, naming the field by its label
    };

    /// Each case in a fresh window: `save` is refused with the complaint, the text stays, the field has the focus.
    template <class Open>
    void ExpectRefused(const std::vector<Case>& cases, Open open, const std::function<void(QWidget&)>& save,
                       const QString& stored)
    {
        // `stored` is a counting query. It runs again only after the last case, so a row added by
        // any of them shows.
        const int before = Number(stored);
        for (const Case& c : cases) {
            // The window must stay alive until the next call of `open`, since the field is read
            // again after saving.
            QWidget& window = open();
            auto* field = window.findChild<QWidget*>(c.field);
            // A failed ASSERT leaves only this helper; the test that called it goes on with its
            // next statement.
            ASSERT_TRUE(field) << c.field;
            if (!c.shown.isEmpty()) {
                if (auto* memo = dynamic_cast<MemoField*>(field))
                    memo->SetValue(c.shown);
                else
                    dynamic_cast<TextField&>(*field).SetValue(c.shown);
            } else {
                CommitRaw(*field, c.typed);
            }
            // The text is read back rather than taken from the case, because the field may have
            // held something before: customerName already contains the name typed by OpenCall.
            const QString kept = ValueOf(*field);
            save(window);
            EXPECT_THAT(TakeBoxes(), ElementsAre(c.complaint)) << c.field;
            EXPECT_EQ(ValueOf(*field), kept) << c.field << ": nothing typed is lost";
            EXPECT_EQ(QApplication::focusWidget(), field) << c.field;
        }
        EXPECT_EQ(Number(stored), before) << "nothing was stored";
    }

    CDlgOrder& OpenCall()
    {
        // Nothing here gives a slot back, and the reception test calls this six times, so further
        // cases need enough free slots.
        CDlgOrder* dialog = m_windows.Take();
        // An ASSERT can't be used in a function that returns a reference. GoogleTest reports the
        // exception as a failure of the test.
        if (!dialog)
            throw std::runtime_error("no free slot");
        dialog->OpenFor({"010 5555 1212"});
        ShowActive(*dialog);
        // Name and start are filled in before the case adds its text, since saving is expected to
        // bring one box only, about the case's field.
        Type(Field(*dialog, "customerName"), "홍길동");
        Type(Field(*dialog, "start"), "전주역");
        return *dialog;
    }

    // Declared before the slots, which are given a reference to it: it is constructed first and
    // destroyed last.
    QWidget m_frame;
    ReceptionSlots m_windows{m_frame};
};

} // namespace

TEST_F(OperatorText, TheReceptionRefusesUnstorableAndOverlongTextNamingTheField)
{
    // The overlong texts are one character past the limit, such as 1001 for 1000 and 81 for 80, so
    // a limit off by one would be caught.
    const std::vector<Case> customerCases{
        {"customerName", kNul, {}, "고객명에 사용할 수 없는 글자가 있습니다."},
        {"memo", kLoneSurrogate, {}, "메모에 사용할 수 없는 글자가 있습니다."},
        {"sketch", {}, QString(1001, u'가'), "약도는 최대 1000자까지 입력할 수 있습니다."},
        {"dong", {}, QString(81, 'd'), "동명은 최대 80자까지 입력할 수 있습니다."},
    };
    const auto open = [this]() -> QWidget& { return OpenCall(); };
    ExpectRefused(
        customerCases, open, [](QWidget& window) { Click(window, "고객정보저장"); }, "SELECT count(*) FROM tbCustomer");

    const std::vector<Case> orderCases{
        {"note", kLoneSurrogate, {}, "적요에 사용할 수 없는 글자가 있습니다."},
        {"destinationDetail", {}, QString(151, u'동'), "도착상세는 최대 150자까지 입력할 수 있습니다."},
    };
    // The key goes to the active window, which OpenCall has just made this one, so the save
    // function ignores its argument.
    ExpectRefused(
        orderCases, open, [](QWidget&) { Press(Qt::Key_F5); }, "SELECT count(*) FROM tbOrder");
}

TEST_F(OperatorText, ComplaintsAndNoticesRefuseItToo)
{
    CDlgRiderComplaints complaints;
    complaints.SetSubject([] { return ComplaintsDialog::Subject{1, "101-김기사"}; });
    complaints.LoadComplaints();
    // ExpectRefused finds fields by object name, so the memo is given the name that the cases use.
    Child<MemoField>(complaints).setObjectName("complaint");
    const auto openComplaints = [&]() -> QWidget& {
        ShowActive(complaints);
        // Both cases share this one window, so the text refused in the first must be cleared
        // before the second.
        Child<MemoField>(complaints).SetValue({});
        return complaints;
    };
    ExpectRefused(
        {{"complaint", kNul, {}, "민원입력에 사용할 수 없는 글자가 있습니다."},
         {"complaint", {}, QString(1001, 'x'), "민원입력은 최대 1000자까지 입력할 수 있습니다."}},
        openComplaints, [](QWidget& window) { Click(window, "등록"); }, "SELECT count(*) FROM tbRiderComplaint");

    // Held outside the function so that the window outlives the call that opens it. The next call
    // replaces it with a new one.
    std::unique_ptr<CDlgNotice> notice;
    const auto openNotice = [&]() -> QWidget& {
        notice = std::make_unique<CDlgNotice>(NoticeKind::Internal, "admin", "한빛대리");
        Child<MemoField>(*notice).setObjectName("notice");
        ShowActive(*notice);
        return *notice;
    };
    ExpectRefused(
        {{"notice", kLoneSurrogate, {}, "공지 내용에 사용할 수 없는 글자가 있습니다."},
         {"notice", {}, QString(2001, u'공'), "공지 내용은 최대 2000자까지 입력할 수 있습니다."}},
        openNotice, [](QWidget& window) { Click(window, "저장"); }, "SELECT count(*) FROM tbNotice");
}
