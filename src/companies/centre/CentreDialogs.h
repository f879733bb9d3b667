#pragma once

#include "kit/forms/Dialog.h"

/// Asks for the three fees of the ticked members, each 0 at opening; each field must hold an integer.
class CDlgCenterSet : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCenterSet(QWidget* parent = nullptr);

    int CenterFee() const { return ValueOf(m_centreFee); }
    int CoverFee() const { return ValueOf(m_coverFee); }
    int BaseCallFee() const { return ValueOf(m_baseCallFee); }

protected:
    bool OnOK() override;

private:
    static int ValueOf(const TextField& field);

    TextField m_centreFee{{.maxLength = 9, .digitsOnly = true}};
    TextField m_coverFee{{.maxLength = 9, .digitsOnly = true}};
    TextField m_baseCallFee{{.maxLength = 9, .digitsOnly = true}};
};

/// Asks for the line key of the ticked members.
class CDlgCTISet : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCTISet(QWidget* parent = nullptr);

    /// The line as typed, without blanks at either end; an empty one takes the company's line away.
    QString Line() const { return m_line.Value().trimmed(); }

private:
    TextField m_line{{.maxLength = 40}};
};

/// Asks whether the ticked members may take orders.
class CDlgAcceptSet : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgAcceptSet(QWidget* parent = nullptr);

    bool MayTakeOrders() const { return m_accept.Value() == 1; }

private:
    RadioField m_accept{{"아니오", "예"}};
};
