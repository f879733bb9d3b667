#pragma once

#include "controls/lists/LookupPopup.h"

/// The places of the customer's earlier orders, beside the reception, for the field being entered.
class CAutoMemo : public LookupPopup
{
    Q_OBJECT
public:
    explicit CAutoMemo(QWidget* owner);

    /// Each row is a place and the index of its order.
    void Fill(const std::vector<std::pair<QString, int>>& rows);

signals:
    void MemoPicked(int index);
};
