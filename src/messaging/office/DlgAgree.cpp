#include "messaging/office/DlgAgree.h"

#include "kit/Theme.h"

#include <QGridLayout>
#include <QLabel>

QString CDlgAgree::AgreementText()
{
    const char* pieces[] = {
        "① [신청자]의 권리와 의무는 다음 각 호 와 같습니다.",
        "    1. [신청자]는 직접 또는 제3자를 이용하여 [SPAM 메시지]를 전송하는 등 정보 통신망 이용촉진 및 정보보호등에 "
        "관한 법률 등 관련법령에 위반하거나 [서비스]를 이용하여 제3자의 권리를 침해하여서는 아니되며,",
        " [서비스] 이용과 관련하여 제3자와 분쟁이 발생한 경우 [마루엘]는 이에 대하여 책임이 없으며 모든 책임은 "
        "[신청자]에게 있습니다. ",
        "    2. 본계약에 기하여 [신청자] 가 전송하는 정보의 내용과 관련하여 메시지 수신자 또는 제3자가 [마루엘]에 "
        "대하여 손해배상 등의 청구 를 한경우, 이에 대한 모든 책임은 [신청자]에게 있습니다. ",
        "    3. [신청자]는 관련 법령에 따라 메시지 전송에 대하여 수신자로 부터 사전 동의를 받을 경우 수신자의 동의서 "
        "및 동의철회 등 관련자료를 자체 보관관리하여야 합니다. ",
        "    4. [신청자]가 [마루엘]를 면책시키지 못할경우, 이로 인한 [마루엘]의 모든 손해에 대해서 [신청자]가 이를 "
        "배상합니다. ",
        "    5. [신청자]는 정보통신망이용촉진 및 정보보호등에 관한 법률 등 관련법령에 위반하여 [SPAM 메시지] 전송에 "
        "따른 모든 민형사상 책임을 부담합니다. ",
        "이경우 [마루엘]는 [신청자]에 대한 서비스를 중단할수 있습니다.",
    };
    QStringList p;
    for (const char* piece : pieces)
        p.push_back(QString::fromUtf8(piece));
    return p[0] + "\n\n" + p[1] + p[2] + "\n\n" + p[3] + "\n\n" + p[4] + "\n\n" + p[5] + "\n" + p[6] + "\n\n" + p[7];
}

CDlgAgree::CDlgAgree(QWidget* parent) : Dialog("문자메세지 발송 동의서", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_text.setReadOnly(true);
    m_text.SetValue(AgreementText());
    m_text.setMinimumWidth(520);
    SetBody(Column{"*아래의 사항을 검토후 발송 바랍니다.", m_text,
                   Row{Stretch, AcceptButton("동의함"), RejectButton("취소")}});
}

const std::vector<CDlgSmsResultCode::Code>& CDlgSmsResultCode::Codes()
{
    static const std::vector<Code> codes{
        {"0", "전달대기중"},
        {"1", "전송중"},
        {"2", "전송 성공"},
        {"3", " 기타 에러"},
        {"4", " 무응답,단말기 꺼짐, 음영지역,시간초과,FULL"},
        {"5", " 메세지저장개수 초과"},
        {"6", " 잘못된 전화번호"},
        {"8", " 일시 서비스 정지"},
        {"20", " 기타 단말기 문제"},
        {"21", " 착신 거절"},
        {"22", " 기타"},
        {"23", " 이통사 SMC형식 오류"},
        {"24", " IB자체 형식 오류"},
        {"25", " sms불가 단말기"},
        {"32", " 핸드폰 호 불가 상태"},
        {"33", " SMC 운영자가 메시지 삭제"},
        {"35", " 이통사 내부 메시지 개수 초과"},
        {"36", " 이통사에서 Spam처리"},
        {"l", " Spam 사이트 동록된 번호"},
        {"m", " 자체 Spam처리"},
        {"n", " 이용건수 초과(서비스 일시장애)"},
        {"o", " 메시지의 길이 초과"},
        {"p", " 폰번호가 형식에 어긋난 경우"},
        {"q", " 필드 형식이 잘못된 경우"},
    };
    return codes;
}

CDlgSmsResultCode::CDlgSmsResultCode(QWidget* parent) : Dialog("SMS 결과 코드표", parent)
{
    SetBackground(Theme::kDialogBackground);
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    grid->setSpacing(0);
    int row = 0;
    for (const auto& [code, meaning] : Codes()) {
        auto* codeLabel = new QLabel(QString::fromUtf8(code));
        codeLabel->setAlignment(Qt::AlignCenter);
        codeLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
        codeLabel->setMinimumWidth(40);
        auto* meaningLabel = new QLabel(QString::fromUtf8(meaning));
        meaningLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
        meaningLabel->setTextFormat(Qt::PlainText);
        grid->addWidget(codeLabel, row, 0);
        grid->addWidget(meaningLabel, row, 1);
        ++row;
    }
    SetBody(Column{table, Row{Stretch, AcceptButton("닫기")}});
}
