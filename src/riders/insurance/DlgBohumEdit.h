#pragma once

#include "kit/forms/Dialog.h"
#include "riders/insurance/InsuranceQueries.h"

/// What the insurance screen's row gives the record before it is read.
struct InsurancePrefill
{
    int riderId = 0;
    QString companyName;
    QString name;
    int number = 0;
    QString residentNumber;
    int insured = 0;
    int kind = 0;
    QString policy;
    QString memo;
};

/// 보험 관리: one rider's insurance record. It saves on 확인; his name, resident number and licence are corrected at
/// once, and a premium is paid out of his credit. Until his record has been read, none of that can be done.
class CDlgBohumEdit : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgBohumEdit(const InsurancePrefill& prefill, QWidget* parent = nullptr);

    /// What was saved, once it ended with OK.
    const InsuranceChange& Saved() const { return m_saved; }
    /// As a premium left it, or as read.
    qint64 Balance() const { return m_balance; }
    /// A premium stays paid whether the record ends with OK or not.
    bool PaidPremium() const { return m_paidPremium; }

protected:
    bool OnOK() override;

private:
    void Load();
    void Correct(RiderCorrection field);
    void PayPremium();
    void ShowBalance();

    int m_riderId;
    qint64 m_balance = 0;
    bool m_paidPremium = false;
    InsuranceChange m_saved;
    TextField m_riderCode{{.readOnly = true}};
    TextField m_company{{.readOnly = true}};
    TextField m_name{{.maxLength = 80}};
    TextField m_number{{.readOnly = true}};
    TextField m_terminal{{.readOnly = true}};
    TextField m_mobile{{.readOnly = true}};
    TextField m_resident{{.maxLength = 14, .latin = true}};
    TextField m_licence{{.maxLength = 80, .latin = true}};
    TextField m_balanceText{{.readOnly = true}};
    ChoiceField m_insured{{"아니오", "예"}};
    RadioField m_side{{"자사", "타사"}};
    ChoiceField m_kind;
    DateField m_start;
    DateField m_end;
    TextField m_policy{{.maxLength = 80}};
    MemoField m_memo{4, 1000};
    QPushButton* m_pay = nullptr;
    std::vector<QWidget*> m_needsRecord;
};

/// 보험료 입금 처리: pays a premium out of the rider's credit, asking first. The server refuses what his credit does
/// not cover, so two desks cannot spend it twice.
class CPopBohumMoney : public Dialog
{
    Q_OBJECT
public:
    explicit CPopBohumMoney(int riderId, QWidget* parent = nullptr);

    /// The balance after the payment, once it ended with OK.
    qint64 Balance() const { return m_balance; }

protected:
    bool OnOK() override;

private:
    void ShowBalance();

    int m_riderId;
    qint64 m_balance = 0;
    TextField m_company{{.readOnly = true}};
    TextField m_number{{.readOnly = true}};
    TextField m_name{{.readOnly = true}};
    TextField m_balanceText{{.readOnly = true}};
    IntField m_amount{0, 0, 100'000'000};
    TextField m_memo{{.maxLength = 1000}};
};
