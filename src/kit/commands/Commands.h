#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QWidget;

using CommandId = int;

/// What one target does about one command.
class Command
{
public:
    Command& EnabledWhen(std::function<bool()> rule);
    Command& CheckedWhen(std::function<bool()> rule);

private:
    friend class CommandTarget;
    friend class CommandRouter;
    std::function<void()> m_handler;
    std::function<bool()> m_enabled;
    std::function<bool()> m_checked;
};

/// The commands that a view, a window or the application answers, each in one declaration:
///
///     m_commands.On(StaffTab::Refresh, [this] { LoadUserList(); })
///         .EnabledWhen([] { return theApp.IsCompanyAdmin(); });
///
/// Rules are asked whenever the program falls idle: keep them cheap, and away from the database.
class CommandTarget
{
public:
    CommandTarget() = default;
    Q_DISABLE_COPY_MOVE(CommandTarget)

    Command& On(CommandId id, std::function<void()> handler);
    /// Rules for a command whose handler lies with another target, or that has none yet.
    Command& Rules(CommandId id);

private:
    friend class CommandRouter;
    using Table = std::map<CommandId, Command>;
    std::shared_ptr<Table> m_commands = std::make_shared<Table>();
};

/// Leads a command along a chain of targets (the active view, the frame, the application). The first handler runs,
/// the first enable rule and the first check rule decide, and a command without a handler is disabled.
class CommandRouter : public QObject
{
    Q_OBJECT
public:
    explicit CommandRouter(std::vector<const CommandTarget*> chain = {});

    /// A target that is deleted drops out by itself.
    void SetChain(std::vector<const CommandTarget*> chain);

    bool IsEnabled(CommandId id) const;
    /// The enable rule alone, for a control that is of use without a handler.
    bool IsAllowed(CommandId id) const;
    /// Nothing when no target has a check rule.
    std::optional<bool> IsChecked(CommandId id) const;
    /// False, and nothing happens, when the command is disabled.
    bool Run(CommandId id);

    /// An action that runs the command and follows its rules by itself.
    QAction* MakeAction(CommandId id, const QString& text, QObject* parent);
    /// An action that only follows the rules; running the command is left to the caller.
    QAction* MakeIndicator(CommandId id, const QString& text, QObject* parent);
    /// A key that runs the command while the focus is within `scope`. A plain letter works with Hangul input on,
    /// and never fires inside an edit.
    void AddKey(QWidget& scope, const QKeySequence& key, CommandId id);
    /// Brings every action up to date now; otherwise that happens whenever the program falls idle.
    void Refresh();

signals:
    /// Whatever shows a command asks its rules again.
    void RefreshDue();

private:
    template <class Function>
    const Function* First(CommandId id, Function Command::*part) const;

    std::vector<std::weak_ptr<const CommandTarget::Table>> m_chain;
};
