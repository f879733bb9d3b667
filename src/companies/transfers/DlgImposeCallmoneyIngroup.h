#pragma once

#include "companies/transfers/TransferQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// Amount and memo of an in-group withdrawal.
class CDlgImposeCallmoneyDetail : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgImposeCallmoneyDetail(QWidget* parent = nullptr);

    int Amount() const { return m_amount.Value(); }
    /// As typed, trimmed.
    QString GetMemo() const { return m_memo.Value().trimmed(); }

protected:
    bool OnOK() override;

private:
    IntField m_amount{0};
    TextField m_memo{{.maxLength = 1000}};
};

/// The head of an in-group takes one amount of call money from each member that the operator ticks, in one step.
class CDlgImposeCallmoneyIngroup : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgImposeCallmoneyIngroup(QWidget* parent = nullptr);

    void LoadCompanies();
    void OnWithdraw();

protected:
    bool OnOK() override
    {
        OnWithdraw();
        return false;
    }

private:
    CheckField m_all{"전체"};
    ReportList m_list;
    PendingRequest m_pending;
};
