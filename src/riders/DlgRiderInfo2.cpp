#include "riders/DlgRiderInfo2.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"

namespace {

const LabelTable kGender{"선택", "남", "여"};
const LabelTable kPaymentScheme{"코인", "주급"};
constexpr int kHidesExtraText = 100;

enum Value {
    Company,
    Name,
    Number,
    Balance,
    Terminal,
    Mobile,
    Joined,
    Left,
    Premium,
    Insurance,
    Gender,
    Grade,
    Car,
    Payment,
    Count
};

const std::array<QString, Count> kLabels{"소속회사", "이름",     "사번",   "충전금",  "단말기번호",
                                         "핸드폰",   "입사일",   "퇴사일", "보험료",  "보험종류",
                                         "성별",     "기사등급", "차종",   "납입방법"};

QString RiderCompanyName(int companyId)
{
    const auto& companies = theApp.Doc().RiderCompanies();
    const auto found = companies.find(companyId);
    return found == companies.end() || !found->second ? QString() : found->second->m_strName;
}

} // namespace

CDlgRiderInfo2::CDlgRiderInfo2(QWidget* parent) : Dialog("기사정보", parent)
{
    SetBackground(Bgr(0xFEF7ED));
    QFont valueFont("굴림");
    valueFont.setPointSize(13);
    std::vector<std::vector<LayoutItem>> lines;
    for (int i = 0; i < Count; ++i) {
        auto* value = new TextField({.readOnly = true});
        value->setFont(valueFont);
        value->setTextMargins(0, 4, 0, 6);
        if (i == Premium)
            value->setAlignment(Qt::AlignRight);
        m_values.push_back(value);
        auto* label = new QLabel(kLabels[size_t(i)]);
        label->setAutoFillBackground(true);
        label->setStyleSheet("background: #88D7E7");
        if (i % 2 == 0)
            lines.push_back({label, value});
        else
            lines.back().insert(lines.back().end(), {label, value});
    }
    m_extraLabel = new QLabel("소속회사");
    lines.push_back({m_extraLabel, m_extra});
    SetBody(Form(lines));
    const bool showsExtra = theApp.m_CallGroup != kHidesExtraText;
    m_extraLabel->setVisible(showsExtra);
    m_extra.setVisible(showsExtra);
}

void CDlgRiderInfo2::LoadRider(int riderId)
{
    WaitCursor wait;
    if (riderId <= 0 || theApp.RiderScope() == 0)
        return;
    const std::optional<RiderCard> card = LoadRiderCard(riderId);
    if (!card)
        return;
    m_card = *card;
    m_card.riderId = riderId;
    ShowCard();
}

void CDlgRiderInfo2::ShowCard()
{
    const RiderCard& c = m_card;
    const bool loaded = c.riderId > 0;
    const std::array<QString, Count> texts{loaded ? RiderCompanyName(c.companyId) : QString(),
                                           c.name,
                                           loaded ? QString::number(c.number) : QString(),
                                           loaded ? FormatMoney(c.balance) : QString(),
                                           c.terminal,
                                           c.mobile,
                                           loaded ? c.joinedAt.toString("yyyy-MM-dd") : QString(),
                                           loaded ? c.leftAt.toString("yyyy-MM-dd") : QString(),
                                           loaded ? QString::number(c.premium) : QString(),
                                           loaded ? theApp.Doc().InsuranceKinds().value(c.insuranceKind) : QString(),
                                           loaded ? kGender[c.gender] : QString(),
                                           loaded ? g_strGrade[c.grade] : QString(),
                                           c.car,
                                           loaded ? kPaymentScheme[c.paymentScheme] : QString()};
    for (int i = 0; i < Count; ++i)
        m_values[size_t(i)]->SetValue(texts[size_t(i)]);
    m_extra.SetValue(c.extraText);
}

QStringList CDlgRiderInfo2::PanelTexts() const
{
    QStringList texts;
    for (const TextField* value : m_values)
        texts.push_back(value->Value());
    return texts;
}

bool CDlgRiderInfo2::OnOK()
{
    const std::optional<int> answer = SaveRiderCard(m_card);
    if (answer && *answer > 0)
        Inform(m_card.riderId > 0 ? "수정 되었습니다." : "등록 되었습니다.", "알림");
    else if (answer && *answer == 0)
        Say("중복된 기사가 있습니다.");
    else
        ShowBox({.text = "오류가 발생 했습니다.", .title = "에러", .icon = Box::Icon::Error});
    emit RiderSaved(m_card.riderId);
    return false;
}

bool CDlgRiderInfo2::OnCancel()
{
    Reset();
    emit Closed();
    return true;
}

void CDlgRiderInfo2::Reset()
{
    m_card = RiderCard{};
    m_card.joinedAt = m_card.leftAt = QDateTime::currentDateTime();
    ShowCard();
}
