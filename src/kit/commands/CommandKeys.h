#pragma once

#include "kit/commands/Commands.h"

/// What `CommandRouter::AddKey` is made of. Where scopes nest, the innermost one with an enabled command wins.
void BindCommandKey(QWidget& scope, QKeyCombination key, CommandRouter& router, CommandId id);
