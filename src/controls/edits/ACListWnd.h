#pragma once

#include "kit/forms/Popup.h"

#include <QListWidget>

#include <optional>
#include <vector>

/// One suggestion.
struct CAData
{
    QString text;
    int data = 0;
};

/// The suggestions that match `typed`, whatever the case, sorted by text.
std::vector<CAData> MatchingSuggestions(const std::vector<CAData>& all, const QString& typed);

/// The list of suggestions under an autocomplete edit.
class CACListWnd : public Popup
{
    Q_OBJECT
public:
    explicit CACListWnd(QWidget& edit);

    /// Shows the matches with the first one selected; hides when there are none.
    void Search(const std::vector<CAData>& all, const QString& typed);
    /// Moves the selection for an arrow, page, Home or End key. False for any other key.
    bool SelectByKey(int key);

    QString GetSelectedText() const;
    /// -1 when nothing matched.
    int GetSelectedData() const;

signals:
    void Clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int RowHeight() const;

    QListWidget m_rows;
    std::optional<QSize> m_userSize;
    std::optional<QPoint> m_gripOffset; ///< while the corner is dragged: from the pointer to that corner
};
