#include "messaging/DlgCuSms.h"

#include "kit/Theme.h"
#include "platform/Clock.h"

CDlgCuSms::CDlgCuSms(QWidget* parent)
    : Dialog("문자 메시지 일괄 전송", parent),
      m_editor({.counter = "%d",
                .pickCounter = "%d",
                .nothingToSave = "메시지의 내용이 없습니다. 메시지 내용을 입력 후 다시 시도하세요!"})
{
    SetBackground(Theme::kDialogBackground);
    m_remaining.setReadOnly(true);
    m_total.setReadOnly(true);
    m_day.setEnabled(false);
    m_time.setEnabled(false);
    m_reserve.OnChange([this] {
        m_day.setEnabled(m_reserve.Value());
        m_time.setEnabled(m_reserve.Value());
    });
    SetBody(Column{Row{Group("문자 전송", Column{m_editor.Message(), Row{m_editor.Counter(), "Byte", Stretch},
                                                 Form{{"회신번호", m_reply},
                                                      {"남은건수", m_remaining, "전체건수", m_total},
                                                      {m_reserve, m_day, m_time}}}),
                       Grow(m_editor.Phrases())},
                   Group("특수 문자", m_editor.Palette()),
                   Row{m_editor.SaveButton(), m_editor.DeleteButton(), Stretch, AcceptButton("문자 전송"),
                       RejectButton("닫 기")}});
}

void CDlgCuSms::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_editor.Preset(m_strMessage, 0);
    m_reply.SetValue(m_strReply);
    m_remaining.SetValue(m_nRemaining);
    m_total.SetValue(m_nTotal);
    m_editor.LoadPhrases();
    m_editor.Message().setFocus();
}

bool CDlgCuSms::OnOK()
{
    const QString message = m_editor.Message().Value();
    const QString reply = m_reply.Value();
    if (message.trimmed().size() < 2)
        return Refuse(m_editor.Message(), "SMS 내용을 입력하십시오.", "SMS 전송", Box::Icon::Information);
    if (reply.trimmed().size() < 2)
        return Refuse(m_reply, "회신 전화번호를 입력하십시오.", "SMS 전송", Box::Icon::Information);
    m_bReserve = m_reserve.Value();
    m_tmReserve =
        m_bReserve ? QDateTime(m_day.Value(), QTime(m_time.Value().hour(), m_time.Value().minute())) : Clock::Now();
    m_strMessage = message;
    m_strReply = reply;
    return true;
}
