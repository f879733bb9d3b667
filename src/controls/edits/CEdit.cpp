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
    if (!dialog.Run())
        return;
    const QStringList presets = dialog.Texts();
    for (int index = 0; index < presets.size(); ++index)
        PresetSetting(index).Set(presets[index]);
}

} // namespace

CCEdit::CCEdit(bool framed, const Options& options) : TextField(options), m_framed(framed) {}

void CCEdit::contextMenuEvent(QContextMenuEvent* event)
{
    InputMethod::Commit();
    const bool writable = !isReadOnly();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("실행 취소(&U)", this, &QLineEdit::undo)->setEnabled(isUndoAvailable());
    menu->addSeparator();
    menu->addAction("잘라내기(&T)", this, &QLineEdit::cut)->setEnabled(writable && hasSelectedText());
    menu->addAction("복사(&C)", this, &QLineEdit::copy)->setEnabled(hasSelectedText());
    menu->addAction("붙여넣기(&P)", this, &QLineEdit::paste)->setEnabled(writable && !PasteFromClipboard().isEmpty());
    menu->addSeparator();
    for (const QString& preset : LoadPresets()) {
        const QString caption = QString(preset).replace('&', "&&");
        menu->addAction(caption, this, [this, preset] { PastePreset(preset); })->setEnabled(writable);
    }
    menu->addSeparator();
    // Queued, so that the menu is gone before the dialog opens.
    connect(menu->addAction("단축키 설정(&S)"), &QAction::triggered, this, EditPresets, Qt::QueuedConnection);
    menu->popup(event->globalPos());
}

void CCEdit::paintEvent(QPaintEvent* event)
{
    TextField::paintEvent(event);
    if (!m_framed)
        return;
    QPainter painter(this);
    painter.setPen(kFrameColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CCEdit::PastePreset(const QString& text)
{
    CopyToClipboard(text);
    paste();
}
