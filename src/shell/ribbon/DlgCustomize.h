#pragma once

#include "kit/forms/Dialog.h"
#include "shell/ribbon/AppMenu.h"

#include <QListWidget>

/// The customise sheet: which commands the extra tool bar holds, and in what order.
class CDlgCustomize : public Dialog
{
    Q_OBJECT
public:
    CDlgCustomize(std::vector<CommandChoice> offered, const std::vector<CommandId>& chosen, QWidget* parent = nullptr);

    std::vector<CommandId> Chosen() const;

private:
    void ShowCategory();
    void AddCurrent();
    void RemoveCurrent();
    void MoveCurrent(int step);
    QListWidgetItem* MakeItem(const CommandChoice& choice) const;

    std::vector<CommandChoice> m_offered;
    ChoiceField m_category;
    QListWidget m_available;
    QListWidget m_chosen;
};
