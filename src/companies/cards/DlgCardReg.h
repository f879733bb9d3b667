#pragma once

#include "companies/cards/CardQueries.h"
#include "kit/forms/Dialog.h"

/// Sends a customer's card to the gateway's billing-key page, which stores it with its billing key for the customer.
/// Writes nothing itself.
class CDlgCardReg : public Dialog
{
    Q_OBJECT
public:
    /// With an empty merchant id it loads the company's own.
    CDlgCardReg(int companyId, int customerId, const MerchantAccount& merchant, const QString& email,
                QWidget* parent = nullptr);

    void OnRegister();

private:
    int m_companyId;
    int m_customerId;
    MerchantAccount m_merchant;
    TextField m_number1{{.digitsOnly = true}};
    TextField m_number2{{.digitsOnly = true}};
    TextField m_number3{{.digitsOnly = true}};
    TextField m_number4{{.digitsOnly = true}};
    std::array<TextField*, 4> m_number{&m_number1, &m_number2, &m_number3, &m_number4};
    TextField m_month{{.digitsOnly = true}};
    TextField m_year{{.digitsOnly = true}};
    TextField m_name{{.maxLength = 80}};
    TextField m_tel{{.maxLength = 80, .latin = true}};
    TextField m_email{{.maxLength = 80}};
};
