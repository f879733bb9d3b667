#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"
#include "riders/app/RiderAppQueries.h"

/// The items of the riders' app's shop: listed, filled into the form by a click on a row, added, changed and deleted.
/// The kind is picked from a menu of the kinds with their icons.
class CDlgAddShopItem : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgAddShopItem(QWidget* parent = nullptr);

    /// The kinds of the kind menu, once for each opening.
    void LoadItemKinds();
    void LoadShopItems();
    void PickKind();
    void Change();
    void Remove();

    ReportList& List() { return m_list; }
    const TextField& KindField() const { return m_kindName; }
    ChoiceField& PurposeField() { return m_purpose; }
    TextField& NameField() { return m_name; }
    IntField& LevelField() { return m_level; }
    IntField& PriceField() { return m_price; }
    IntField& DaysField() { return m_days; }
    MemoField& DescriptionField() { return m_description; }
    const std::vector<GameItemKind>& Kinds() const { return m_kinds; }

protected:
    /// 추가, also for Enter.
    bool OnOK() override;

private:
    void Fill(const ShopItem& item);
    void Save(int itemId, const QString& done, const QString& failed);

    std::vector<GameItemKind> m_kinds;
    int m_nShopItemID = 0;
    int m_nKindID = 0;
    TextField m_kindName{{.readOnly = true}};
    QPushButton* m_kindButton;
    ChoiceField m_purpose{{"공격용", "방어용"}};
    TextField m_name{{.maxLength = 80}};
    IntField m_level;
    IntField m_price;
    IntField m_days;
    MemoField m_description{3, 1000};
    ReportList m_list;
};
