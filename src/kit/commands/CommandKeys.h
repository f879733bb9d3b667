#pragma once

#include "kit/commands/Commands.h"

#include <optional>

class QKeyEvent;

/// What `CommandRouter::AddKey` is made of. Where scopes nest, the innermost one with an enabled command wins.
void BindCommandKey(QWidget& scope, QKeyCombination key, CommandRouter& router, CommandId id);

/// The key as a command key reads it: a jamo of the two-set Hangul keyboard is the Latin letter of its key, Enter is
/// Return, and the keypad is the main keyboard.
QKeyCombination CommandKeyOf(const QKeyEvent& event);
/// The letter on the key that types `jamo`; nothing for any other text.
std::optional<Qt::Key> LetterKeyOf(const QString& jamo);

/// The live widget that a watcher of the whole application is sent an event for, found by its address alone; null
/// for any other object. Such a watcher is sent the objects of every library, and the browser engine's own carry no
/// run-time type information: not even a call such as `isWidgetType` may be made on them under the sanitizers.
QWidget* LiveWidget(QObject* receiver);
