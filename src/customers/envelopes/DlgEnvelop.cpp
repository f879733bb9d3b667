/*
 * Collects what an envelope print needs: who sends it and how far each block is shifted. The
 * constructor fills the fields from the profile and from the company's record, OnOK writes the
 * shifts back to the profile, and Settings hands everything over in the layout's units. Changes to
 * the sender's texts reach the print through Settings alone and are not stored.
 */
#include "customers/envelopes/DlgEnvelop.h"

#include "customers/bulk/CustomerBulkQueries.h"
#include "kit/Theme.h"
#include "platform/Profile.h"

namespace {

// Millimetres.
const Setting<int> kSenderX{"SETTING", "OX", 0};
// Each shift has its own key and starts at 0, which leaves the block at its place in the layout.
const Setting<int> kSenderY{"SETTING", "OY", 0};
const Setting<int> kRecipientX{"SETTING", "DX", 0};
const Setting<int> kRecipientY{"SETTING", "DY", 0};

} // namespace

CDlgEnvelop::CDlgEnvelop(int companyId, QWidget* parent) : Dialog("편지봉투 인쇄옵션", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_senderX.SetValue(kSenderX.Get());
    m_senderY.SetValue(kSenderY.Get());
    m_recipientX.SetValue(kRecipientX.Get());
    m_recipientY.SetValue(kRecipientY.Get());
    for (IntField* field : {&m_senderX, &m_senderY, &m_recipientX, &m_recipientY}) {
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(60);
    }
    m_senderAddress.setMinimumWidth(320);
    // When the sender cannot be loaded the three fields stay empty and the dialog still opens, so
    // they can be typed in.
    if (const auto sender = LoadEnvelopeSender(companyId)) {
        m_senderName.SetValue(sender->name);
        m_senderPostCode.SetValue(sender->postCode);
        m_senderAddress.SetValue(sender->address);
    }

    SetBody(Column{
        Group("발송자 정보",
              Column{Form{{"회사명", m_senderName}, {"우편번호", m_senderPostCode}, {"주소", m_senderAddress}},
                     "*발송자 정보가 정확하지 않으면 회사정보에서 입력해 주세요."}),
        Group("수신자 정보",
              Column{"주소,이름,우편번호", "*주소내에 괄호기호() 가 있을경우에 이름으로 처리됩니다.",
                     "  예) 전주시 완산구 효자동 123 (홍길동)", "*주소에 괄호기호() 가 없으면 이름란을 인쇄합니다."}),
        Group("인쇄 위치 조정",
              Column{Row{"발송자 가로위치", m_senderX, "mm", Space(12), "세로위치", m_senderY, "mm", Stretch},
                     Row{"수신자가로위치", m_recipientX, "mm", Space(12), "세로위치", m_recipientY, "mm", Stretch}}),
        Row{"*봉투는 가로방향으로 넣어주세요", Stretch, AcceptButton("확인"), RejectButton("취소")}});
}

// Only the four shifts are stored, in whole millimetres as typed and not in the layout's units.
// Cancelling leaves the profile as it was.
bool CDlgEnvelop::OnOK()
{
    // The fields have refused anything but whole numbers already.
    kSenderX.Set(m_senderX.Value());
    kSenderY.Set(m_senderY.Value());
    kRecipientX.Set(m_recipientX.Value());
    kRecipientY.Set(m_recipientY.Value());
    return true;
}

EnvelopeSettings CDlgEnvelop::Settings() const
{
    // Shifts are converted here, once. At 23 units to the millimetre, 10 mm across and 5 mm down
    // become the point (230, 115).
    return {.senderName = m_senderName.Value(),
            .senderPostCode = m_senderPostCode.Value(),
            .senderAddress = m_senderAddress.Value(),
            .senderOffset = QPoint(m_senderX.Value(), m_senderY.Value()) * kEnvelopeUnitsPerMillimetre,
            .recipientOffset = QPoint(m_recipientX.Value(), m_recipientY.Value()) * kEnvelopeUnitsPerMillimetre};
}
