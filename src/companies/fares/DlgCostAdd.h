#pragma once

#include "companies/fares/FareQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportRecord.h"

/// Adds one fare, or changes the one it is given. Saves it itself.
class CDlgCostAdd : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCostAdd(QWidget* parent = nullptr);
    /// Changes that fare.
    explicit CDlgCostAdd(const Fare& fare, QWidget* parent = nullptr);

protected:
    bool OnOK() override;

private:
    bool IsChange() const { return m_nCostID >= 1; }

    int m_nCostID = 0;
    TextField m_from{{.maxLength = 150}};
    TextField m_to{{.maxLength = 150}};
    IntField m_cost{0};
};

/// A row of the fare table.
class CReportRecordCostList : public ReportRecord
{
public:
    explicit CReportRecordCostList(const Fare& fare);

    const Fare& GetFare() const { return m_fare; }

private:
    Fare m_fare;
};
