/*
 * Gives the single-line edit and the memo one shared context menu, and the edit an optional frame.
 * The presets are read from the settings whenever a menu is built, so what the presets' dialog
 * stores shows in the next menu without any notice between the two.
 */
#include "controls/edits/CEdit.h"

#include "controls/dialogs/DlgShortSet.h"
#include "core/Formatters.h"
#include "kit/Theme.h"
#include "platform/InputMethod.h"
#include "platform/Profile.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace {

constexpr QColor kFrameColour = Bgr(0xC19AF4);

Setting<QString> PresetSetting(int index)
{
    return {"Setting", QString("SHORT_%1").arg(index)};
}

QStringList LoadPresets()
{
    QStringList presets;
    for (int index = 0; index < CDlgShortSet::kCount; ++index)
        presets << PresetSetting(index).Get();
    return presets;
}

void EditPresets()
{
    CDlgShortSet dialog(LoadPresets());
    // A dialog that is not accepted leaves the stored presets untouched.
    if (!dialog.Run())
        return;
    const QStringList presets = dialog.Texts();
    for (int index = 0; index < presets.size(); ++index)
        PresetSetting(index).Set(presets[index]);
}

/// The edit's own items, then the presets, then the presets' editor. A preset goes in through the clipboard, as a
/// paste would, so the edit's limits and its undo apply to it.
template <class Edit>
void PopUpEditMenu(Edit& edit, QPoint at, bool canUndo, bool hasSelection)
{
    InputMethod::Commit();
    const bool writable = !edit.isReadOnly();
    // On the heap, because popup() returns at once and the menu must live on until it closes.
    auto* menu = new QMenu(&edit);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("실행 취소(&U)", &edit, &Edit::undo)->setEnabled(canUndo);
    menu->addSeparator();
    menu->addAction("잘라내기(&T)", &edit, &Edit::cut)->setEnabled(writable && hasSelection);
    menu->addAction("복사(&C)", &edit, &Edit::copy)->setEnabled(hasSelection);
    menu->addAction("붙여넣기(&P)", &edit, &Edit::paste)->setEnabled(writable && !PasteFromClipboard().isEmpty());
    menu->addSeparator();
    for (const QString& preset : LoadPresets()) {
        // A single & in a caption marks a shortcut letter and vanishes, so A&B is written A&&B.
        // Only the caption is changed; the preset itself is pasted as stored.
        const QString caption = QString(preset).replace('&', "&&");
        // The preset is captured by value, since the list it comes from is gone when the item is
        // chosen. Choosing it replaces what the clipboard held.
        menu->addAction(caption, &edit,
                        [&edit, preset] {
                            CopyToClipboard(preset);
                            edit.paste();
                        })
            ->setEnabled(writable);
    }
    menu->addSeparator();
    // Queued, so that the menu is gone before the dialog opens.
    QObject::connect(menu->addAction("단축키 설정(&S)"), &QAction::triggered, &edit, EditPresets, Qt::QueuedConnection);
    menu->popup(at);
}

} // namespace

CCEdit::CCEdit(bool framed, const Options& options) : TextField(options), m_framed(framed) {}

void CCEdit::contextMenuEvent(QContextMenuEvent* event)
{
    PopUpEditMenu<QLineEdit>(*this, event->globalPos(), isUndoAvailable(), hasSelectedText());
}

void CCEdit::paintEvent(QPaintEvent* event)
{
    TextField::paintEvent(event);
    if (!m_framed)
        return;
    QPainter painter(this);
    painter.setPen(kFrameColour);
    // An outline one pixel wide reaches one pixel past its rectangle on the right and bottom,
    // which would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CCMemo::contextMenuEvent(QContextMenuEvent* event)
{
    // A memo keeps its undo state in the document and its selection in the cursor, so each caller
    // passes both in.
    PopUpEditMenu<QPlainTextEdit>(*this, event->globalPos(), document()->isUndoAvailable(),
                                  textCursor().hasSelection());
}
