/*
 * Builds the form for a company's five customer texts, fills it from the database and writes it
 * back as one set. The constructor lays the fields out and then calls Load; OnOK gathers the
 * fields again and saves them. Each text travels with its byte counter and the text it held before
 * the latest edit, which is what the typing limit is judged by. Two texts go out at once and three
 * at a set time, so only those three have a time field.
 */
#include "messaging/office/DlgSmsSetting.h"

#include "kit/Theme.h"
#include "messaging/SmsText.h"
#include "platform/Format.h"

#include <QRegularExpressionValidator>

namespace {

/// As wide as the stored texts.
constexpr int kMostTextLength = 2000;

} // namespace

// The change handler keeps `this`, so the object must stay where it was built, as the dialog's own
// members do.
CDlgSmsSetting::TextWithCounter::TextWithCounter(bool limited) : text(2, kMostTextLength), limited(limited)
{
    QFont font("Fixedsys");
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(12);
    text.setFont(font);
    // The texts are SMS, so they count and stop as the SMS editors do: 90 bytes of the Korean code page. What is typed
    // past the limit is cut; a stored text that is longer already keeps what it has and takes nothing more.
    text.OnChange([this] {
        const QString value = text.Value();
        const int bytes = SmsBytes(value);
        // Only an edit that makes the text longer is stopped. From 90 bytes, one more Hangul
        // syllable gives 92 and is cut back; a stored text of 120 bytes may shrink to 118, but
        // growing to 122 puts the 120 bytes back.
        if (this->limited && bytes > kSmsMaxBytes && bytes > SmsBytes(last)) {
            text.SetValue(SmsBytes(last) > kSmsMaxBytes ? last : CutToSms(value));
            // Replacing the whole text loses the typing position, so the cursor is put behind the
            // last character.
            text.moveCursor(QTextCursor::End);
        }
        // Read back from the field, because the lines above may have replaced `value`.
        last = text.Value();
        counter.setText(Format("%d Byte", SmsBytes(last)));
    });
    counter.setText("0 Byte");
}

void CDlgSmsSetting::TextWithCounter::Show(const QString& stored)
{
    text.SetValue(stored);
    // The next edit is compared with `last`, so it has to follow what was loaded.
    last = stored;
    counter.setText(Format("%d Byte", SmsBytes(stored)));
}

CDlgSmsSetting::CDlgSmsSetting(int companyId, QWidget* parent) : Dialog("해피콜 설정", parent), m_nCompanyID(companyId)
{
    SetBackground(Theme::kDialogBackground);
    // Digits only keeps a minus sign out; the pattern also matches an empty field, so the number
    // can be cleared while typing.
    m_delay.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), &m_delay));
    // Seconds are shown because the stored times keep them.
    for (TimeField* time : {&m_newAt, &m_finishedAt, &m_cancelledAt})
        time->setDisplayFormat("HH:mm:ss");
    SetBody(Column{
        "배차 성공 및 오더 취소시 상황을 핸드폰 문자 서비스로 고객님께 통지합니다.",
        Group("즉시전송", Column{Form{{"배차문자:", Line(m_dispatch, m_dispatchOn)}},
                                 Row{"사용가능 키워드: [기사번호], [기사명], [보험] ", Stretch, m_delay, "분후 전송"},
                                 Form{{"취소문자:", Line(m_cancel, m_cancelOn)}}, "사용가능 키워드: [회사명]"}),
        Group("예약전송", Column{Form{{"신규고객:", Line(m_new, m_newOn, &m_newAt)},
                                      {"완료고객:", Line(m_finished, m_finishedOn, &m_finishedAt)},
                                      {"취소고객:", Line(m_cancelled, m_cancelledOn, &m_cancelledAt)}},
                                 "사용가능 키워드: [적립금], [회사명]"}),
        "취소, 신규, 완료 문자는 익일 07시 이후에 SMS 예약건으로 등록됩니다.", "문자 우선 순위: 신규 > 완료 > 취소",
        "예를 들어 고객님이 신규 고객이면서 완료 고객이면 신규 고객용 메시지를 사용합니다.",
        "SMS 문자열 길이는 치환 문자열을 고려하여 작성해 주십시오.", "예를 들어 [보험] 키워드의 경우 약 15자 입니다.",
        Row{Stretch, AcceptButton("저장(&S)"), RejectButton("취소(&C)")}});
    Load();
}

// The memo takes the free width; the switch, the counter and, for a reserved text, the time stand
// in a column beside it. `time` stays null for the two texts sent at once.
LayoutItem CDlgSmsSetting::Line(TextWithCounter& text, CheckField& on, QWidget* time)
{
    if (time)
        return Row{Grow(text.text), Column{on, text.counter, *time}};
    return Row{Grow(text.text), Column{on, text.counter}};
}

// When nothing could be loaded, the fields keep the values they were built with.
void CDlgSmsSetting::Load()
{
    WaitCursor busy;
    const std::optional<HappyCallTexts> stored = LoadHappyCallTexts(m_nCompanyID);
    if (!stored)
        return;
    const auto show = [](TextWithCounter& field, const QString& text) { field.Show(text); };
    show(m_dispatch, stored->dispatch);
    show(m_cancel, stored->cancel);
    show(m_new, stored->newCustomer);
    show(m_finished, stored->finished);
    show(m_cancelled, stored->cancelled);
    m_dispatchOn.SetValue(stored->dispatchOn);
    m_cancelOn.SetValue(stored->cancelOn);
    m_newOn.SetValue(stored->newOn);
    m_finishedOn.SetValue(stored->finishedOn);
    m_cancelledOn.SetValue(stored->cancelledOn);
    m_newAt.setTime(stored->newAt);
    m_finishedAt.setTime(stored->finishedAt);
    m_cancelledAt.setTime(stored->cancelledAt);
    m_delay.SetValue(stored->dispatchDelay);
}

bool CDlgSmsSetting::OnOK()
{
    if (!CheckFields(*this))
        return false;
    // The save writes the whole set, so each member is filled here; one left out would be stored
    // as its default. The initialisers must keep the order in which HappyCallTexts declares its
    // members. `cancel` is the text sent at a cancellation, `cancelled` the reserved one for
    // cancelled customers.
    const HappyCallTexts texts{.dispatch = m_dispatch.text.Value(),
                               .finished = m_finished.text.Value(),
                               .cancelled = m_cancelled.text.Value(),
                               .newCustomer = m_new.text.Value(),
                               .cancel = m_cancel.text.Value(),
                               .dispatchOn = m_dispatchOn.Value(),
                               .finishedOn = m_finishedOn.Value(),
                               .cancelledOn = m_cancelledOn.Value(),
                               .newOn = m_newOn.Value(),
                               .cancelOn = m_cancelOn.Value(),
                               .finishedAt = m_finishedAt.time(),
                               .cancelledAt = m_cancelledAt.time(),
                               .newAt = m_newAt.time(),
                               .dispatchDelay = m_delay.Value()};
    // A save that failed has shown why and keeps what was typed.
    return SaveHappyCallTexts(m_nCompanyID, texts);
}
