#pragma once

#include "companies/dividends/DividendQueries.h"
#include "kit/forms/Dialog.h"

#include <memory>

/// Edits one dividend setting of the signed-in company and saves it itself; a refused save keeps it open with what
/// was typed.
class CDlgDividend : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgDividend(QWidget* parent = nullptr);
    ~CDlgDividend() override;

    /// For a change: the listed setting, each share in its own party's fields.
    void SetData(const DividendSetting& setting);

protected:
    bool OnOK() override;

private:
    struct ShareFields;

    int m_dividendId = 0;
    TextField m_region{{.maxLength = 80}};
    std::array<std::unique_ptr<ShareFields>, kDividendParties> m_shares;
};
