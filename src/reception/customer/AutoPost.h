#pragma once

#include "reception/customer/CustomerQueries.h"
#include "reception/customer/LookupPopup.h"

/// The postal codes of the districts that begin with what was typed in the district field.
class CAutoPost : public LookupPopup
{
    Q_OBJECT
public:
    explicit CAutoPost(QWidget* owner);

    /// Gives the number of rows; the first is selected.
    int SearchPostCode(const QString& dong);

signals:
    void PostCodePicked(const PostCodeRow& row);
};
