#pragma once

#include <QHash>
#include <QString>

class StatusBar;

/// What the main window's status bar says: the order counts, the call money, the member companies and the SMS
/// credit, and the texts that screens give it. A text given before the bar exists shows once it does.
class StatusPanes
{
public:
    static constexpr int kCount = 15;

    /// The bar to write to; the frame owns it.
    void SetBar(StatusBar* bar);
    StatusBar* Bar() const { return m_bar; }

    void SetText(int pane, const QString& text);
    QString Text(int pane) const { return m_texts.value(pane); }

    /// From the document's orders.
    void UpdateOrderCounts();
    void UpdateMoneyPanes();
    void UpdateSmsPane();
    /// Reads the company's SMS credit, call money and members again.
    void RefreshCompanyMoney();
    /// The same at the operator's asking: the money panes light up, whether their figures changed or not.
    void InquireCompanyMoney();

private:
    StatusBar* m_bar = nullptr;
    QHash<int, QString> m_texts;
};
