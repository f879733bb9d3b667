/*
 * Runs the fare window: loads the fares for the chosen consonant, then hides the loaded rows that
 * don't fit the typed places. Adding, changing, deleting, resetting and picking a consonant all go
 * through RefreshList(), which reads the database again and ends in ApplySearch(); typing and
 * pressing Enter or 검색 only filters what is already loaded. The two place edits hold their
 * placeholder as real text, so their values must be read through Typed().
 */
#include "companies/fares/DlgCostList.h"

#include "companies/fares/DlgCostAdd.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "platform/InputMethod.h"

#include <QPushButton>

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);
const QString kFromPlaceholder = "출발지";
const QString kToPlaceholder = "도착지";

/// The placeholder words stay in the edits, grey, and give way when the operator comes in.
void UsePlaceholder(TextField& field, const QString& word)
{
    // Grey depends on the text alone: a field is grey exactly while it holds the placeholder word.
    // The callbacks keep a reference to the field, so it must live as long as they can fire; here
    // both fields are members of the dialog.
    const auto paint = [&field, word] {
        field.SetColours({}, field.Value() == word ? QColor(192, 192, 192) : QColor());
    };
    field.SetValue(word);
    paint();
    field.OnChange(paint);
    field.OnFocusIn([&field, word, paint] {
        InputMethod::SwitchToHangul();
        if (field.Value() == word)
            field.SetValue({});
        paint();
    });
    field.OnFocusOut([&field, word, paint] {
        if (field.Value().isEmpty())
            field.SetValue(word);
        paint();
    });
}

// Turns the placeholder back into an empty text, so that an untouched edit means no restriction
// and isn't searched for as a place.
QString Typed(const TextField& field, const QString& placeholder)
{
    const QString text = field.Value();
    return text == placeholder ? QString() : text;
}

} // namespace

bool FareMatches(const QString& departure, const QString& destination, const QString& from, const QString& to)
{
    // The two directions can't be mixed. A fare 서울 to 강남역 fails for the texts 서울역 and 강남: forward
    // fails on the departure, backward on the destination.
    const bool forward = departure.contains(from) && destination.contains(to);
    const bool backward = from.contains(departure) && to.contains(destination);
    if (from.isEmpty() && to.isEmpty())
        return true;
    // One empty text needs its own case, because an empty string contains no place and would spoil
    // the backward test. With 서울역 typed and no destination, a fare from 서울 passes only here.
    if (to.isEmpty())
        return departure.contains(from) || from.contains(departure);
    if (from.isEmpty())
        return destination.contains(to) || to.contains(destination);
    return forward || backward;
}

CDlgCostList::CDlgCostList(QWidget* parent) : Dialog("요금표 관리", parent), m_consonant(kAllConsonants)
{
    SetBackground(kBackground);
    UsePlaceholder(m_from, kFromPlaceholder);
    UsePlaceholder(m_to, kToPlaceholder);
    m_from.OnEnter([this] { ApplySearch(); });
    m_to.OnEnter([this] { ApplySearch(); });

    std::vector<LayoutItem> consonantRow;
    const QStringList letters{"ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ", "ㅇ",
                              "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ", "All"};
    // The button's id is its place in the list, and that id goes to LoadFares() as the consonant.
    // The letters must therefore keep this order, with All at 14, the value of kAllConsonants.
    for (int index = 0; index < letters.size(); ++index) {
        auto* button = new QPushButton(letters[index], this);
        button->setCheckable(true);
        // Otherwise Enter in one of the edits could press a letter button as the dialog's default.
        button->setAutoDefault(false);
        button->setMinimumWidth(28);
        m_consonants.addButton(button, index);
        consonantRow.emplace_back(button);
    }
    // Checking a button from code doesn't emit idClicked, so this loads nothing; the first load is
    // the RefreshList() that ends the constructor.
    m_consonants.button(kAllConsonants)->setChecked(true);
    connect(&m_consonants, &QButtonGroup::idClicked, this, &CDlgCostList::OnConsonant);

    m_list.SetColumns({{"출발지", 100}, {"도착지", 100}, {"요금", 90, Qt::AlignRight}, {"처리자", 100}});
    m_list.SetFitToWidth(true);
    m_list.SetSortable(true);
    m_list.SortBy(0, Qt::AscendingOrder);
    m_list.SetEnterOpensRow(true);
    connect(&m_list, &ReportList::DoubleClicked, this, &CDlgCostList::OnRowDblClk);

    // Without 요금표 삭제 the button shows disabled; the handler and the server refuse it all the same.
    auto* deleteFare = new Button("요금 삭제", [this] { OnDeleteFare(); });
    deleteFare->setEnabled(theApp.MayDeleteFares());
    SetBody(Column{Row{"검색 :", m_from, m_to, new Button("검색", [this] { ApplySearch(); }),
                       new Button("요금 추가", [this] { OnAddFare(); }), deleteFare,
                       new Button("초기화", [this] { OnReset(); })},
                   Tight(Row(consonantRow)), m_list});
    RefreshList();
}

void CDlgCostList::RefreshList()
{
    m_list.Fill<CReportRecordCostList>(LoadFares(theApp.m_nGroupID, theApp.m_nInGroupID, m_consonant));
    ApplySearch();
}

void CDlgCostList::ApplySearch()
{
    const QString from = Typed(m_from, kFromPlaceholder);
    const QString to = Typed(m_to, kToPlaceholder);
    // The list keeps the filter after this method returns, so the texts are captured by value. The
    // cast relies on RefreshList() filling the list with this record type alone.
    m_list.SetFilter([from, to](const ReportRecord& record) {
        const Fare& fare = static_cast<const CReportRecordCostList&>(record).GetFare();
        return FareMatches(fare.departure, fare.destination, from, to);
    });
}

void CDlgCostList::OnConsonant(int index)
{
    m_consonant = index;
    RefreshList();
}

void CDlgCostList::OnAddFare()
{
    CDlgCostAdd dialog(this);
    if (dialog.Run())
        RefreshList();
}

void CDlgCostList::OnRowDblClk(const ReportHit& hit)
{
    const auto row = hit.As<CReportRecordCostList>();
    if (!row)
        return;
    CDlgCostAdd dialog(row->GetFare(), this);
    if (dialog.Run())
        RefreshList();
}

void CDlgCostList::OnDeleteFare()
{
    const auto row = m_list.Selected<CReportRecordCostList>();
    if (!row)
        return;
    // The right is the user's, however the window was opened.
    if (!theApp.MayDeleteFares())
        return AppBase::ShowNoPermission();
    // This refers into the row's record, so it is used up before RefreshList() refills the list.
    const Fare& fare = row->GetFare();
    // One arg() call with all three texts replaces the markers in a single pass, so a place name
    // that itself contains %2 stays as it is.
    if (!Confirm(QString("출발지(%1) 도착지(%2) 요금(%3)을 삭제하시겠습니까?")
                     .arg(fare.departure, fare.destination, FormatMoney(fare.fare)),
                 "요금표 삭제"))
        return;
    if (!::DeleteFare(fare.fareId))
        return;
    Say("삭제처리 되었습니다.");
    RefreshList();
}

// Only the typed places are reset; the chosen consonant and its checked button stay, and the
// reload still goes by them.
void CDlgCostList::OnReset()
{
    m_from.SetValue(kFromPlaceholder);
    m_to.SetValue(kToPlaceholder);
    m_from.SetColours({}, QColor(192, 192, 192));
    m_to.SetColours({}, QColor(192, 192, 192));
    RefreshList();
}
