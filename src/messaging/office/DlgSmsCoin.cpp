#include "messaging/office/DlgSmsCoin.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "messaging/office/OfficeQueries.h"
#include "platform/Format.h"

#include <cmath>

CDlgSmsCoin::CDlgSmsCoin(QWidget* parent) : Dialog("콜비 SMS 전환 서비스", parent)
{
    SetBackground(Theme::kDialogBackground);
    SetEnterMovesFocus();
    m_count.setReadOnly(true);
    m_company.Add(theApp.m_strCompanyName, theApp.m_nCompanyID);
    for (const CompanyInfo& company : theApp.Doc().OwnCompanies())
        if (company.m_nCompanyID != theApp.m_nCompanyID)
            m_company.Add(company.m_strName, company.m_nCompanyID);
    m_company.setCurrentIndex(0);
    m_company.OnChange([this] {
        LoadCompany();
        Recount();
    });
    m_amount.OnFocusOut([this] { Recount(); });
    m_amount.OnChange([this] { Recount(); });
    auto* request = new Button("요청(&O)", [this] { OnConvert(); });
    SetBody(Column{Group("요청 내역", Form{{"회사:", m_company},
                                           {"현재 콜비 잔액:", m_balance},
                                           {"현재 문자 건수:", m_smsCount},
                                           {"문자 충전 금액:", m_amount},
                                           {"문자 충전 건수:", m_count}}),
                   Row{Stretch, request, RejectButton("취소(&C)")}});
    LoadCompany();
}

int CDlgSmsCoin::MessagesFor(int amount, double price)
{
    // The price is kept to the jeon: counting in jeon buys 4 messages with 102 won at 25.50, as the server does.
    const qint64 jeon = std::llround(price * 100);
    return jeon > 0 && amount > 0 ? int(qint64(amount) * 100 / jeon) : 0;
}

void CDlgSmsCoin::LoadCompany()
{
    const int companyId = m_company.Value();
    if (companyId <= 0)
        return;
    if (const std::optional<SmsInfo> info = LoadSmsInfo(companyId)) {
        m_price = info->unitPrice;
        m_balance.SetValue(FormatMoney(info->callMoney));
        m_smsCount.SetValue(FormatMoney(info->smsCount));
    }
}

void CDlgSmsCoin::Recount()
{
    m_count.SetValue(MessagesFor(m_amount.Value(), m_price));
}

void CDlgSmsCoin::OnConvert()
{
    const int companyId = m_company.Value();
    if (companyId <= 0 || !CheckFields(*this))
        return;
    Recount();
    const int amount = m_amount.Value();
    if (m_price <= 0) {
        ShowError("현재 SMS건당 금액이 설정되어 있지 않습니다. 관리자에게 문의하세요.");
        return;
    }
    if (amount <= 0 || amount > ParseMoney(m_balance.Value())) {
        ShowError("현재 콜비잔액 보다 많은 금액을 입력 하였습니다.");
        m_amount.setFocus();
        return;
    }
    if (m_count.Value() == 0) {
        ShowError("0건은 충전할 수 없습니다.");
        return;
    }
    const QString before = m_smsCount.Value();
    const std::optional<SmsConversion> done =
        ConvertCallMoneyToSms(theApp.m_nCompanyID, companyId, amount, m_company.currentText() + " 콜비이전");
    if (!done)
        return; // the runner has shown why
    switch (done->result) {
    case SmsConversionResult::ShortOfMoney: ShowError("현재 콜비잔액 보다 많은 금액을 입력 하였습니다."); return;
    case SmsConversionResult::NoMessage: ShowError("0건은 충전할 수 없습니다."); return;
    case SmsConversionResult::Converted: break;
    }
    m_balance.SetValue(FormatMoney(done->callMoney));
    m_smsCount.SetValue(FormatMoney(done->smsCount));
    if (companyId == theApp.m_nCompanyID) {
        theApp.m_nCallMoney = done->callMoney;
        theApp.m_nSmsCount = done->smsCount;
    }
    LoadCompany();
    Recount();
    Inform(Format("기존 SMS %s건에서 %s건으로 충전되었습니다.", before, FormatMoney(done->smsCount)),
           "충전금 전환 완료");
}
