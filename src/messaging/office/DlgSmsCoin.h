#pragma once

#include "kit/forms/Dialog.h"

/// Turns part of a company's call money into SMS credit: the signed-in company or one of its own companies.
class CDlgSmsCoin : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgSmsCoin(QWidget* parent = nullptr);

    /// The messages that `amount` buys at `price` won each, as the server counts them; 0 without a price.
    static int MessagesFor(int amount, double price);

private:
    void LoadCompany();
    void Recount();
    void OnConvert();

    TextField m_balance{{.readOnly = true}};
    TextField m_smsCount{{.readOnly = true}};
    ChoiceField m_company;
    IntField m_amount{0, 0, 100'000'000};
    IntField m_count;
    double m_price = 0;
};
