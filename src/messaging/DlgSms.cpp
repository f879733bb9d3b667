#include "messaging/DlgSms.h"

#include "core/App.h"
#include "kit/Theme.h"
#include "messaging/SmsQueries.h"

CDlgSms::CDlgSms(QWidget* parent)
    : Dialog("문자메세지 전송", parent),
      m_editor({.counter = "%d Byte",
                .pickCounter = "%d",
                .nothingToSave = "메시지의 내용이 없습니다. 메시지 내용을 입력 후 다시 저장하십시오."})
{
    SetBackground(Theme::kDialogBackground);
    SetBody(Column{
        Row{Group("문자 전송", Column{m_editor.Message(), Row{m_editor.Counter(), "Byte", Stretch},
                                      Form{{"전화번호", m_receiver}, {"회신번호", m_reply}}}),
            Grow(m_editor.Phrases())},
        Group("특수 문자", m_editor.Palette()),
        Row{m_editor.SaveButton(), m_editor.DeleteButton(), Stretch, AcceptButton("문자 전송"), RejectButton("닫기")}});
}

void CDlgSms::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_receiver.SetValue(m_strReceiver);
    m_receiver.setReadOnly(bool(m_sendToHidden));
    m_reply.SetValue(m_strReply);
    m_editor.Preset(m_strMessage, m_nMessageBytes);
    m_editor.LoadPhrases();
    if (m_nMessageBytes != 0)
        m_receiver.setFocus();
    else
        m_editor.Message().setFocus();
}

bool CDlgSms::OnOK()
{
    m_strMessage = m_editor.Message().Value().trimmed();
    m_strReply = m_reply.Value().trimmed();
    m_strReceiver = m_receiver.Value().trimmed();
    if (m_strMessage.size() < 2)
        return Refuse(m_editor.Message(), "SMS 내용을 입력하십시오.", "SMS 전송", Box::Icon::Information);
    if (m_strReply.size() < 2)
        return Refuse(m_reply, "회신 전화번호를 입력하십시오.", "SMS 전송", Box::Icon::Information);
    if (!m_sendToHidden && m_strReceiver.size() < 2)
        return Refuse(m_receiver, "수신 전화번호를 입력하십시오.", "SMS 전송", Box::Icon::Information);
    const std::optional<int> queued =
        m_sendToHidden ? m_sendToHidden(m_strMessage, m_strReply, m_request)
                       : QueueSingleSms(m_strMessage, m_strReceiver, m_strReply, theApp.m_nCompanyID, m_request);
    if (queued.value_or(0) == 0) {
        ShowError("SMS 전송이 실패했습니다. SMS 잔액을 확인하십시오.", "SMS 전송 오류");
        return false;
    }
    return true;
}

bool OpenSms(const QString& receiver, const QString& reply, QWidget* parent)
{
    CDlgSms dialog(parent);
    dialog.m_strReceiver = receiver;
    dialog.m_strReply = reply;
    return dialog.Run();
}
