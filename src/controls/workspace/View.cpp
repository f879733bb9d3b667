#include "controls/workspace/View.h"

#include "controls/workspace/CommonCommands.h"
#include "kit/Boxes.h"
#include "kit/lists/ReportList.h"
#include "kit/print/Printable.h"

#include <QAbstractItemView>

void View::DeclareLayoutCommands(ReportList& list, const QString& section, std::function<void()> resetColumns)
{
    DeclareLayoutCommands([&list]() -> ReportList& { return list; }, [section] { return section; },
                          std::move(resetColumns));
}

void View::DeclareLayoutCommands(std::function<ReportList&()> shownList, std::function<QString()> section,
                                 std::function<void()> resetColumns)
{
    m_commands.On(ViewCommand::SaveLayout,
                  [shownList, section] { SaveLayoutIfAgreed([&] { shownList().SaveLayout(section()); }); });
    m_commands.On(ViewCommand::ResetLayout, [shownList, section, resetColumns = std::move(resetColumns)] {
        ResetLayoutIfAgreed([&] {
            ReportList& list = shownList();
            list.Clear();
            resetColumns();
            list.SaveLayout(section());
        });
    });
}

void View::SaveLayoutIfAgreed(const std::function<void()>& save)
{
    if (!Confirm("현재 설정한 항목을 저장하시겠습니까?"))
        return;
    save();
    Say("저장 되었습니다.", "설장 저장");
}

void View::ResetLayoutIfAgreed(const std::function<void()>& reset)
{
    if (Confirm("현재 설정되어있는 항목을 초기화하시겠습니까?"))
        reset();
}

void View::DeclarePrintCommands(Printable& printable)
{
    m_printable = &printable;
    m_commands.On(ViewCommand::Print, [this] { OnFilePrint(); });
    m_commands.On(ViewCommand::PrintPreview, [this] { OnFilePrintPreview(); });
}

void View::OnFilePrint()
{
    if (m_printable)
        FilePrint(*m_printable, window());
}

void View::OnFilePrintPreview()
{
    if (m_printable)
        FilePrintPreview(*m_printable, window());
}

void View::TakeKeyboard()
{
    for (QAbstractItemView* list : findChildren<QAbstractItemView*>()) {
        if (!list->isVisible() || !list->isEnabled() || list->focusPolicy() == Qt::NoFocus)
            continue;
        list->setFocus(Qt::TabFocusReason);
        if (!list->currentIndex().isValid() && list->model() && list->model()->rowCount() > 0)
            list->setCurrentIndex(list->model()->index(0, 0));
        return;
    }
    focusNextChild();
}
