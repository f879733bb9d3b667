/*
 * Lets the operator search for a candidate by name or phone number and stores the chosen one as
 * the customer's recommender. OnSearch fills the list from FindRecommenders; OnApply hands the
 * selected row's id to SetRecommender and closes the dialog only when the answer says it was
 * stored. The caller then reads the choice through Picked.
 */
#include "customers/record/DlgCFindRecommender.h"

#include "customers/record/RecommenderRows.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {

const QString kFailed = "추천인 등록에 실패하였습니다.";

} // namespace

CDlgCFindRecommender::CDlgCFindRecommender(int customerId, const QString& customerPhone, QWidget* parent)
    : Dialog("추천인검색", parent), m_nCustomerID(customerId), m_strCustomerPhone(customerPhone)
{
    BuildColumns();
    m_kind.OnChange([this] { OnKindChanged(); });
    m_search.OnEnter([this] { OnSearch(); });
    auto* apply = new Button("적용", [this] { OnApply(); });
    // findChildren sees only widgets that already belong to the dialog, so the body is set before
    // the filters are installed.
    SetBody(Column{Row{"구분", m_kind, "검색어", Grow(m_search), new Button("검색", [this] { OnSearch(); })}, m_list,
                   Row{Stretch, apply, RejectButton("닫기")}});
    // Enter searches in the search text and does nothing anywhere else: it never applies or closes.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    resize(420, 360);
}

void CDlgCFindRecommender::BuildColumns()
{
    m_list.SetColumns(
        {{"이름", 100, Qt::AlignCenter}, {"닉네임", 100, Qt::AlignCenter}, {"전화번호", 120, Qt::AlignCenter}});
    m_list.SetFitToWidth(true);
    m_list.SetMultipleSelection(false);
}

bool CDlgCFindRecommender::eventFilter(QObject* watched, QEvent* event)
{
    // The search field is exempt so that its own OnEnter still runs; for other children, returning
    // true swallows the key.
    if (event->type() == QEvent::KeyPress && watched != &m_search && IsEnterKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return Dialog::eventFilter(watched, event);
}

void CDlgCFindRecommender::ChooseKind(RecommenderSearchKind kind)
{
    m_kind.SetValue(static_cast<int>(kind));
    OnKindChanged();
}

void CDlgCFindRecommender::OnKindChanged()
{
    // A validator does not remove text already present, so text with a non-digit is cleared first:
    // "김01" goes, "0101" stays.
    if (m_kind.Value() == static_cast<int>(RecommenderSearchKind::Phone)) {
        static const QRegularExpression kDigits("\\d*");
        static const QRegularExpression kNonDigit("\\D");
        if (m_search.Value().contains(kNonDigit))
            m_search.SetValue({});
        m_search.setValidator(new QRegularExpressionValidator(kDigits, &m_search));
    } else {
        m_search.setValidator(nullptr);
    }
    m_search.setFocus();
}

void CDlgCFindRecommender::OnSearch()
{
    m_list.Clear();
    // The choice order must match RecommenderSearchKind. With nothing chosen, -1 becomes 0, a
    // search by name.
    const auto kind = static_cast<RecommenderSearchKind>(std::max(m_kind.Value(), 0));
    m_list.Fill<CRecordReportCRecommenderList>(
        FindRecommenders(m_nCustomerID, m_strCustomerPhone, kind, m_search.Value().trimmed())
            .value_or(std::vector<RecommenderCandidate>()));
}

void CDlgCFindRecommender::OnApply()
{
    const auto row = m_list.Selected<CRecordReportCRecommenderList>();
    if (!row) {
        Inform(kFailed, "알림");
        return;
    }
    const std::optional<RecommenderAnswer> answer = SetRecommender(m_nCustomerID, row->Value().customerId);
    Inform(answer && !answer->message.isEmpty() ? answer->message : kFailed, "알림");
    if (answer && answer->stored) {
        // Kept before accept, so Picked is filled once the caller resumes.
        m_picked = row->Value();
        QDialog::accept();
    }
}
