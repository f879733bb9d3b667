#include "companies/dividends/DlgDividend.h"

#include "core/App.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

/// From top to bottom as the dialog shows them: VIP stands above 고객 본인.
const std::pair<DividendParty, const char*> kShown[] = {
    {DividendParty::Company, "회사"}, {DividendParty::Centre, "센터"},     {DividendParty::Head, "본사"},
    {DividendParty::Pick, "찍기"},    {DividendParty::SecondHead, "본사"}, {DividendParty::District, "지부"},
    {DividendParty::Branch, "지사"},  {DividendParty::Vip, "VIP"},         {DividendParty::Customer, "고객 본인"},
    {DividendParty::Kin, "1촌"},      {DividendParty::Donation, "기부금"},
};

} // namespace

struct CDlgDividend::ShareFields
{
    IntField value{0};
    ChoiceField unit{{"원", "%"}};
};

CDlgDividend::CDlgDividend(QWidget* parent) : Dialog("배당금 설정", parent)
{
    SetBackground(kBackground);
    for (auto& share : m_shares)
        share = std::make_unique<ShareFields>();
    std::vector<std::vector<LayoutItem>> lines{{"지역", Span(m_region, 2)}};
    for (const auto& [party, label] : kShown) {
        ShareFields& share = *m_shares[size_t(party)];
        lines.push_back({label, Width(share.value, 100), share.unit});
    }
    SetBody(Column{Form(lines), Row{Stretch, AcceptButton("등록"), RejectButton("취소")}});
}

CDlgDividend::~CDlgDividend() = default;

void CDlgDividend::SetData(const DividendSetting& setting)
{
    m_dividendId = setting.dividendId;
    m_region.SetValue(setting.region);
    for (int i = 0; i < kDividendParties; ++i) {
        m_shares[i]->value.SetValue(setting.shares[i].value);
        m_shares[i]->unit.SetValue(int(setting.shares[i].unit));
    }
}

// The answer is not examined: the list read again shows what was stored. A call that failed has said so, and keeps
// what was typed.
bool CDlgDividend::OnOK()
{
    DividendSetting setting{m_dividendId, m_region.Value(), {}};
    for (int i = 0; i < kDividendParties; ++i) {
        const ShareFields& share = *m_shares[i];
        setting.shares[i] = {share.value.Value(), share.unit.Value() == 1 ? ShareUnit::Percent : ShareUnit::Won};
    }
    return SaveDividend(theApp.m_nCompanyID, setting).has_value();
}
