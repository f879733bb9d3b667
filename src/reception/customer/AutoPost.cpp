/*
 * Looks up postal codes by district and lists them as rows, each keeping its PostCodeRow so that a
 * pick can pass the whole row on.
 */
#include "reception/customer/AutoPost.h"

namespace {

class CRecordAutoPost : public RecordOf<PostCodeRow>
{
public:
    explicit CRecordAutoPost(const PostCodeRow& row) : RecordOf(row, {row.postCode, row.address, row.lotNumber}) {}
};

} // namespace

CAutoPost::CAutoPost(QWidget* owner) : PostLookupPopup(owner)
{
    List().SetColumns({{"우편번호", 80}, {"주       소", 210}, {"번   지", 100}});
    connect(this, &LookupPopup::Picked, this, [this](const RecordPtr& row) {
        if (const auto post = std::dynamic_pointer_cast<CRecordAutoPost>(row)) {
            // Hidden before the signal, because the receiver may move the focus to another field.
            hide();
            emit PostCodePicked(post->Value());
        }
    });
}

int CAutoPost::SearchPostCode(const QString& dong)
{
    std::vector<RecordPtr> rows;
    for (const auto& row : SearchPostCodes(dong))
        rows.push_back(std::make_shared<CRecordAutoPost>(row));
    SetRows(std::move(rows));
    return RowCount();
}
