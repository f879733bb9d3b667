#include "controls/edits/ACEdit.h"

#include "kit/Theme.h"
#include "platform/InputMethod.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace {

constexpr int kLargestPlainPoints = 14;
constexpr int kFocusLift = 10;
constexpr QColor kCueColour = Bgr(0xC0C0C0);

} // namespace

CACEdit::CACEdit()
{
    OnChange([this] { OnTextChange(); });
    OnFocusIn([this] {
        ShowBackground(true);
        ShowCue();
    });
    OnFocusOut([this] {
        ShowBackground(false);
        ShowCue();
        HideList();
    });
    connect(&m_list, &CACListWnd::Clicked, this, &CACEdit::Accept);
}

void CACEdit::Init(int fontPoints, const QColor& background)
{
    setFont(Theme::Font("굴림체", fontPoints * 96 / 72, fontPoints > kLargestPlainPoints));
    m_background = background;
    ShowBackground(hasFocus());
}

CACEdit& CACEdit::InCombo(QComboBox& combo)
{
    auto* edit = new CACEdit;
    combo.setEditable(true);
    combo.setLineEdit(edit);
    // The combo would otherwise complete from its own items, and add what is typed to them.
    combo.setCompleter(nullptr);
    combo.setInsertPolicy(QComboBox::NoInsert);
    edit->m_comboList = combo.view()->window();
    edit->m_comboList->installEventFilter(edit);
    // The combo keeps the keyboard and takes the arrows before it hands its edit the rest.
    combo.installEventFilter(edit);
    return *edit;
}

bool CACEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_comboList && event->type() == QEvent::Show)
        HideList();
    if (watched == parent() && event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return TextField::eventFilter(watched, event);
}

void CACEdit::SetCueText(const QString& cue)
{
    m_cue = cue;
    ShowCue();
}

void CACEdit::SetSuggestions(std::vector<CAData> suggestions)
{
    m_suggestions = std::move(suggestions);
}

void CACEdit::SetText(const QString& text)
{
    SetValue(text);
    ShowCue();
    HideList();
    // Two entries may share a text: the one already chosen stays chosen.
    const auto chosen = [&](const CAData& entry) { return entry.text == text && entry.data == m_selectedData; };
    if (std::ranges::none_of(m_suggestions, chosen)) {
        const auto same = std::ranges::find(m_suggestions, text, &CAData::text);
        m_selectedData = same == m_suggestions.end() ? -1 : same->data;
    }
}

QString CACEdit::GetText() const
{
    return Value().trimmed();
}

bool CACEdit::event(QEvent* event)
{
    // Here, since Tab never gets as far as keyPressEvent.
    if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return TextField::event(event);
}

bool CACEdit::HandleKey(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    if (IsEnterKey(key) || key.key() == Qt::Key_Tab) {
        Accept();
    } else if (m_list.isVisible() && key.key() == Qt::Key_Escape) {
        InputMethod::Commit();
        HideList();
        focusNextChild();
    } else if (m_list.isVisible() && m_list.SelectByKey(key.key())) {
        TakeSelection();
        emit Highlighted(m_selectedData);
    } else {
        return false;
    }
    return true;
}

void CACEdit::OnTextChange()
{
    m_list.Search(m_suggestions, Value());
    m_selectedData = m_list.GetSelectedData();
}

void CACEdit::TakeSelection()
{
    m_selectedData = m_list.GetSelectedData();
    SetValue(m_list.GetSelectedText());
}

void CACEdit::Accept()
{
    if (m_list.isVisible())
        TakeSelection();
    else
        InputMethod::Commit();
    HideList();
    const QPointer alive(this);
    emit Accepted(m_selectedData);
    if (alive && window()->focusWidget() == this)
        focusNextChild();
}

void CACEdit::ShowBackground(bool focused)
{
    if (!m_background.isValid())
        return;
    const auto lift = [&](int part) { return std::min(part + (focused ? kFocusLift : 0), 255); };
    SetColours({lift(m_background.red()), lift(m_background.green()), lift(m_background.blue())});
    ShowCue();
}

void CACEdit::ShowCue()
{
    const bool shown = !m_cue.isEmpty() && !hasFocus();
    setPlaceholderText(shown ? m_cue : QString());
    QFont shape = font();
    shape.setItalic(shown && text().isEmpty());
    setFont(shape);
    QPalette colours = palette();
    colours.setColor(QPalette::PlaceholderText, kCueColour);
    setPalette(colours);
}
