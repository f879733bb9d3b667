/*
 * Keeps a form and a list of shop items in step with the server. A click on a row copies the item
 * into the form and remembers its id and its kind's id; adding and changing both go through Save,
 * which differs only in the id it is given. After each successful save or deletion the list is
 * loaded again, so its rows show what the server holds. The kinds are loaded once, in the
 * constructor, and the menu picks from that copy.
 */
#include "riders/app/DlgAddShopItem.h"

#include "core/App.h"
#include "riders/app/ItemIcons.h"

#include <QMenu>

namespace {

class CRecordGameShopList : public RecordOf<ShopItem>
{
public:
    // The texts follow the order of the columns that the constructor sets; one moved here must
    // move there too. A term of 30 days shows as 30일.
    explicit CRecordGameShopList(const ShopItem& s)
        : RecordOf(s, {s.name, s.purpose == 0 ? "공격용" : "방어용", s.level, QString("%1일").arg(s.days), s.price,
                       s.description})
    {
    }
    qint64 Key() const override { return Value().itemId; }
};

void Tell(const QString& text)
{
    Inform(text, "결과");
}

} // namespace

CDlgAddShopItem::CDlgAddShopItem(QWidget* parent) : Dialog("게임상품 등록", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_kindButton = new Button("…", [this] { PickKind(); });
    for (IntField* number : {&m_level, &m_price, &m_days})
        number->setAlignment(Qt::AlignRight);
    m_list.SetColumns({{"장비명", 100}, {"구분", 40}, {"레벨", 40}, {"기간", 40}, {"가격", 40}, {"비고", 120}});
    m_list.SetFitToWidth(true);
    m_list.SetMetrics(theApp.m_fontApp, theApp.ListRowHeight());
    // The id and the form change together on a click; moving the selection by keyboard alone
    // changes neither.
    connect(&m_list, &ReportList::Clicked, this, [this](const ReportHit& hit) {
        if (const auto row = hit.As<CRecordGameShopList>())
            Fill(row->Value());
    });
    SetBody(Column{m_list,
                   Form{{"종류", Row{Grow(m_kindName), m_kindButton}},
                        {"용도", m_purpose},
                        {"장비명", m_name},
                        {"레벨", m_level},
                        {"금액", m_price},
                        {"사용기간", Row{Grow(m_days), "일"}},
                        {"설명", m_description}},
                   Row{Stretch, AcceptButton("추가"), new Button("수정", [this] { Change(); }),
                       new Button("삭제", [this] { Remove(); }), RejectButton("닫기")}});
    resize(520, 640);
    LoadItemKinds();
    LoadShopItems();
}

void CDlgAddShopItem::LoadItemKinds()
{
    // Cleared first, so a failed load leaves a menu without kinds.
    m_kinds.clear();
    if (auto kinds = LoadGameItemKinds())
        m_kinds = std::move(*kinds);
}

void CDlgAddShopItem::LoadShopItems()
{
    m_list.Clear();
    // The :: reaches the query function; without it the name would mean this method, which returns
    // nothing to fill from.
    if (const auto items = ::LoadShopItems())
        m_list.Fill<CRecordGameShopList>(*items);
    // Each load sorts by the first column, the item's name, again.
    m_list.SortBy(0, Qt::AscendingOrder);
}

void CDlgAddShopItem::PickKind()
{
    QMenu menu(this);
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        QAction* action = menu.addAction(GameItemIcon(m_kinds[i].picture), m_kinds[i].name);
        // The action carries the kind's index in m_kinds, not its id, so the vector must not
        // change while the menu is open.
        action->setData(int(i));
    }
    // Opens below the button and 120 pixels to its left; the result is null when the menu is
    // closed without a choice, and the kind then stays as it was.
    const QAction* chosen = menu.exec(m_kindButton->mapToGlobal(QPoint(-120, m_kindButton->height())));
    if (!chosen)
        return;
    const GameItemKind& kind = m_kinds[size_t(chosen->data().toInt())];
    // The id is what Save sends; the field beside it only shows the name, so both must be set
    // together.
    m_nKindID = kind.kindId;
    m_kindName.SetValue(kind.name);
}

void CDlgAddShopItem::Fill(const ShopItem& item)
{
    m_nShopItemID = item.itemId;
    m_nKindID = item.kindId;
    m_kindName.SetValue(item.kindName);
    m_name.SetValue(item.name);
    // Any purpose but 0 selects the second entry, as the list shows it: a purpose of 2 appears as
    // 방어용 and would be saved as 1.
    m_purpose.setCurrentIndex(item.purpose == 0 ? 0 : 1);
    m_level.SetValue(item.level);
    m_price.SetValue(item.price);
    m_days.SetValue(item.days);
    m_description.SetValue(item.description);
}

void CDlgAddShopItem::Save(int itemId, const QString& done, const QString& failed)
{
    // A number that is no whole number has been complained of: nothing is saved.
    if (!CheckFields(*this))
        return;
    // Kind id 0 stands for none picked yet, and the term must be at least 1 day.
    if (m_nKindID == 0 || m_days.Value() <= 0) {
        Warn("종류를 선택하세요!", "경고");
        return;
    }
    const ShopItem item{.itemId = itemId,
                        .kindId = m_nKindID,
                        .name = m_name.Value(),
                        .purpose = m_purpose.currentIndex(),
                        .level = m_level.Value(),
                        .days = m_days.Value(),
                        .price = m_price.Value(),
                        .description = m_description.Value()};
    const std::optional<int> answer = SaveShopItem(item);
    // Only an answer above 0 is a success. No answer, 0 and negative ones share the failure text,
    // and the list and the form stay as they are for another try.
    if (answer && *answer > 0) {
        Tell(done);
        LoadShopItems();
    } else {
        Tell(failed);
    }
}

bool CDlgAddShopItem::OnOK()
{
    // Id 0 adds a new item even when the form was filled from an existing one, which makes a copy.
    // Returning false keeps the dialog open for the next item.
    Save(0, "등록성공", "등록실패");
    return false;
}

// The item clicked last; before any click that is id 0, which the server takes for a new item.
void CDlgAddShopItem::Change()
{
    Save(m_nShopItemID, "수정성공", "수정실패");
}

void CDlgAddShopItem::Remove()
{
    // The selected row, which the keyboard may have moved away from the item the form shows.
    const auto selected = m_list.Selected<CRecordGameShopList>();
    if (!selected)
        return;
    const std::optional<int> answer = DeleteShopItem(selected->Value().itemId);
    // A refusal, such as -1 while riders own the item, leaves the row in the list.
    if (answer && *answer > 0) {
        Tell("삭제성공");
        LoadShopItems();
    } else {
        Tell("삭제실패");
    }
}
