#pragma once

#include "kit/forms/Dialog.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"

#include <QPushButton>
#include <QTabBar>
#include <QWidget>

/// A number of the phone book, or on the riders' tab a rider.
struct AddrEntry
{
    int id = 0;
    int kind = 0; ///< 0 shared by the call group, 1 the company's work numbers
    QString name;
    QString phone;
    QString memo;
};

/// The phone-book pane: shared numbers, the company's work numbers and its riders' numbers on three tabs. Dialling,
/// messages and the Excel list are the frame's: the pane asks for them with its signals.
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

signals:
    void DialRequested(const QString& phone);
    void SmsRequested(const QString& phone);
    void VoiceMessageRequested(const QString& phone);
    /// The list as "주소록".
    void ExcelRequested(ReportList& list);

private:
    void Edit(const AddrEntry& entry);
    void UpdateButtons();

    QPushButton m_add{"추가"};
    QPushButton m_edit{"수정"};
    QPushButton m_delete{"삭제"};
    QPushButton m_excel{"엑셀"};
    QTabBar m_tabs;
    ReportList m_list;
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
    TextField m_name;
    TextField m_phone;
    TextField m_memo;
};

/// What is left of a typed number once dashes, blanks and ")" are gone.
QString CleanAddrNumber(const QString& typed);
