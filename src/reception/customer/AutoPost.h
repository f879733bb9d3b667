#pragma once

#include "controls/grid/CustomItemPost.h"
#include "reception/customer/CustomerQueries.h"

/// The postal codes of the districts that begin with what was typed in a district field: the reception's, or a
/// record's 동명 line in the property grid.
class CAutoPost : public PostLookupPopup
{
    Q_OBJECT
public:
    explicit CAutoPost(QWidget* owner);

    /// Gives the number of rows; the first is selected.
    int SearchPostCode(const QString& dong) override;

signals:
    void PostCodePicked(const PostCodeRow& row);
};
