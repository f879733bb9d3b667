#pragma once

#include "controls/lists/LookupPopup.h"
#include "core/model/ObjCustomer.h"

/// The customers that a lookup found, for the operator to pick one.
class CAutoCustomer : public LookupPopup
{
    Q_OBJECT
public:
    explicit CAutoCustomer(QWidget* owner);

    /// Shows nothing yet; gives the number of rows.
    int Fill(const std::vector<CObjCustomer>& customers);
    /// Nothing when no row is selected.
    const CObjCustomer* SelectedCustomer() const;

signals:
    void CustomerPicked(const CObjCustomer& customer);
};

/// "개인", "업소" or "법인".
QString CustomerKindLabel(int kind);
