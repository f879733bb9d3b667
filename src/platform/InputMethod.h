#pragma once

#include <functional>

namespace InputMethod {

/// Ends the syllable being composed, so that the focused edit's text holds all that was typed.
void Commit();

/// Turns Hangul input on when fcitx5 runs; otherwise does nothing.
void SwitchToHangul();

/// Has `commit` stand in for the desktop's input method; an empty one ends that.
void Redirect(std::function<void()> commit);

} // namespace InputMethod
