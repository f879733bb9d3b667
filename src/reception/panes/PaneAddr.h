#pragma once

#include "kit/forms/Dialog.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"
#include "reception/panes/PaneQueries.h"

#include <QPushButton>
#include <QTabBar>
#include <QWidget>

#include <optional>

/// The phone-book pane: shared numbers, the company's work numbers and its riders' numbers on three tabs. Its row
/// menu (dialling and messages) and the Excel list are the frame's commands: the pane asks for them with its signals,
/// and the frame reads the number of the row that the menu was opened on.
class CPaneAddr : public QWidget
{
    Q_OBJECT
public:
    explicit CPaneAddr(QWidget* parent = nullptr);

    /// Reloads the shown tab; the frame calls it at start-up and for a phone-book change in the change log.
    void LoadPhoneBook();
    int CurrentTab() const { return m_tabs.currentIndex(); }
    void SetCurrentTab(int tab) { m_tabs.setCurrentIndex(tab); }
    /// Null when no row is selected.
    const AddrEntry* SelectedEntry() const;
    ReportList& List() { return m_list; }
    /// The digits of the row that the row menu was last opened on; empty when there is none, or the list has been
    /// reloaded since.
    QString MenuRowNumber() const { return m_menuRowNumber; }

signals:
    /// A right click on a row: the frame shows its menu there.
    void RowMenuRequested(const QPoint& screenPos);
    /// The list as "주소록".
    void ExcelRequested();

private:
    void Edit(const AddrEntry& entry);
    void UpdateButtons();

    QPushButton m_add{"추가"};
    QPushButton m_edit{"수정"};
    QPushButton m_delete{"삭제"};
    QPushButton m_excel{"엑셀"};
    QTabBar m_tabs;
    ReportList m_list;
    QString m_menuRowNumber;
};

/// Adds or changes one number of the phone book.
class CDlgAddrAdd : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgAddrAdd(const AddrEntry& entry, QWidget* parent = nullptr);

    RadioField& KindField() { return m_kind; }
    TextField& PhoneField() { return m_phone; }
    TextField& NameField() { return m_name; }
    TextField& MemoField() { return m_memo; }

protected:
    bool OnOK() override;

private:
    int m_id;
    RadioField m_kind{{"공유", "업무"}};
    TextField m_name{{.maxLength = 80}};
    TextField m_phone{{.maxLength = 40, .latin = true}};
    TextField m_memo{{.maxLength = 1000}};
};

/// What is left of a typed number once dashes, blanks and ")" are gone.
QString CleanAddrNumber(const QString& typed);

/// The number that the desk's line dials for a phone-book number: a long one loses the desk's own area code in front;
/// nothing when fewer than seven digits are left.
std::optional<QString> PhoneBookDialNumber(const QString& number, const QString& areaCode);
