/*
 * Looks up transfer partners for a typed text and offers them in a popup. A choice from the list
 * and a lone match both end in `Pick`, which stores the id and text, hides the popup and emits
 * `PartnerPicked`.
 */
#include "companies/transfers/AutoFind.h"

#include "core/Formatters.h"
#include "kit/Boxes.h"

namespace {

class CRecordPartner : public RecordOf<TransferPartner>
{
public:
    explicit CRecordPartner(const TransferPartner& partner)
        : RecordOf(partner, {partner.name, FormatPhone(partner.phone)})
    {
    }
    qint64 Key() const override { return Value().id; }
};

} // namespace

CAutoFind::CAutoFind(QWidget* owner) : LookupPopup(owner)
{
    List().SetColumns({{"회사명", 120}, {"전화번호", 80}});
    connect(this, &LookupPopup::Picked, this, &CAutoFind::Pick);
}

int CAutoFind::LoadPartners(const QString& text, TransferKind kind)
{
    const WaitCursor wait;
    // The earlier pick is dropped before the search, so it cannot outlive a failed or empty one.
    m_pickedId = 0;
    m_pickedText.clear();
    // Only the part before the first slash is searched: `abc/12` looks for `abc`.
    const std::optional<std::vector<TransferPartner>> found = FindTransferPartners(kind, text.section('/', 0, 0));
    const std::vector<TransferPartner> partners = found.value_or(std::vector<TransferPartner>{});
    std::vector<RecordPtr> rows;
    for (const TransferPartner& partner : partners)
        rows.push_back(std::make_shared<CRecordPartner>(partner));
    SetRows(std::move(rows));
    // The signal goes out before this method returns. The rows must already be set, since `Pick`
    // takes its row from the list.
    if (partners.size() == 1)
        Pick(List().At(0));
    // A failed search gives -1, while 0 means that nothing matched.
    return found ? static_cast<int>(partners.size()) : -1;
}

void CAutoFind::Pick(const RecordPtr& row)
{
    const auto partner = std::dynamic_pointer_cast<CRecordPartner>(row);
    if (!partner)
        return;
    const TransferPartner& picked = partner->Value();
    m_pickedId = picked.id;
    m_pickedText =
        picked.phone.isEmpty() ? picked.name : QString("%1 (%2)").arg(picked.name, FormatPhone(picked.phone));
    hide();
    emit PartnerPicked(m_pickedId);
}
