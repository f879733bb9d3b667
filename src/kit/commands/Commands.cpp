#include "kit/commands/Commands.h"

#include "kit/commands/CommandKeys.h"

#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QPointer>

namespace {

/// A day or a number typed only in part ("2026-12-1") stands in its field until the field is left, and the command
/// would read the value from before. Enter and the ribbon's buttons leave the keyboard where it is: the command takes
/// what the operator typed, as leaving the field would.
void TakeWhatIsTyped()
{
    for (QWidget* widget = QApplication::focusWidget(); widget && !widget->isWindow(); widget = widget->parentWidget())
        if (auto* field = qobject_cast<QAbstractSpinBox*>(widget))
            return field->interpretText();
}

} // namespace

Command& Command::EnabledWhen(std::function<bool()> rule)
{
    m_enabled = std::move(rule);
    return *this;
}

Command& Command::CheckedWhen(std::function<bool()> rule)
{
    m_checked = std::move(rule);
    return *this;
}

Command& CommandTarget::On(CommandId id, std::function<void()> handler)
{
    Command& command = Rules(id);
    command.m_handler = std::move(handler);
    return command;
}

Command& CommandTarget::Rules(CommandId id)
{
    return (*m_commands)[id];
}

CommandRouter::CommandRouter(std::vector<const CommandTarget*> chain)
{
    SetChain(std::move(chain));
    // A refresh that changes nothing posts no event, so the loop does go to sleep after it.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CommandRouter::Refresh);
}

void CommandRouter::SetChain(std::vector<const CommandTarget*> chain)
{
    m_chain.clear();
    for (const CommandTarget* target : chain) {
        if (target)
            m_chain.push_back(target->m_commands);
    }
    Refresh();
}

template <class Function>
const Function* CommandRouter::First(CommandId id, Function Command::*part) const
{
    for (const auto& link : m_chain) {
        const auto commands = link.lock();
        if (!commands)
            continue;
        if (const auto found = commands->find(id); found != commands->end() && found->second.*part)
            return &(found->second.*part);
    }
    return nullptr;
}

bool CommandRouter::IsEnabled(CommandId id) const
{
    return First(id, &Command::m_handler) && IsAllowed(id);
}

bool CommandRouter::IsAllowed(CommandId id) const
{
    const auto* rule = First(id, &Command::m_enabled);
    return !rule || (*rule)();
}

std::optional<bool> CommandRouter::IsChecked(CommandId id) const
{
    const auto* rule = First(id, &Command::m_checked);
    return rule ? std::optional((*rule)()) : std::nullopt;
}

bool CommandRouter::Run(CommandId id)
{
    if (!IsEnabled(id))
        return false;
    TakeWhatIsTyped();
    // The handler may delete its target, and this router with it.
    const auto handler = *First(id, &Command::m_handler);
    const QPointer self(this);
    handler();
    if (self)
        Refresh();
    return true;
}

QAction* CommandRouter::MakeAction(CommandId id, const QString& text, QObject* parent)
{
    auto* action = MakeIndicator(id, text, parent);
    connect(action, &QAction::triggered, this, [this, id] { Run(id); });
    return action;
}

QAction* CommandRouter::MakeIndicator(CommandId id, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    const auto follow = [this, id, action] {
        const auto checked = IsChecked(id);
        action->setEnabled(IsEnabled(id));
        action->setCheckable(checked.has_value());
        action->setChecked(checked.value_or(false));
    };
    follow();
    connect(this, &CommandRouter::RefreshDue, action, follow);
    return action;
}

void CommandRouter::AddKey(QWidget& scope, const QKeySequence& key, CommandId id)
{
    BindCommandKey(scope, key[0], *this, id);
}

void CommandRouter::Refresh()
{
    emit RefreshDue();
}
