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
