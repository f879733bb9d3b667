#pragma once

#include "kit/lists/ReportList.h"

#include <QTabBar>
#include <QWidget>

/// A number of the phone book.
struct AddrEntry
{
    int id = 0;
    int kind = 0; ///< 0 shared by the call group, 1 the company's work numbers, 2 riders
    QString name;
    QString phone;
    QString memo;
};

/// The phone-book pane: shared numbers, the company's work numbers and its riders' numbers on three tabs. Dial, SMS
/// and Excel are carried out by the frame on `SelectedPhones()`.
class CPaneAddr : public QWidget
{
    Q_OBJECT
public:
    explicit CPaneAddr(QWidget* parent = nullptr);

    /// Reloads the shown tab; the frame calls it for a phone-book change in the change log.
    void Reload();
    std::vector<AddrEntry> SelectedEntries() const;

signals:
    void DialRequested(const QString& phone);
    void SmsRequested(const QStringList& phones);

private:
    QTabBar m_tabs;
    ReportList m_list;
    std::vector<AddrEntry> m_entries;
};
