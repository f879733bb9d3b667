#pragma once

#include <functional>

namespace InputMethod {

/// Ends the syllable being composed, so that the focused edit's text holds all that was typed.
void Commit();

/// Turns Hangul input on when fcitx5 runs; otherwise does nothing.
void SwitchToHangul();

/// Turns Hangul input off when fcitx5 runs, for a field that takes only Latin letters and digits. True when it was
/// on, so that the field can turn it on again when the operator leaves it.
bool SwitchToLatin();

/// What stands in for the desktop's input method.
struct StandIn
{
    std::function<void()> commit;
    /// Turns Hangul input on or off; answers whether it was on.
    std::function<bool(bool hangul)> switchTo;
};

/// Has `standIn` answer in place of the desktop's input method; an empty one ends that.
void Redirect(StandIn standIn);

} // namespace InputMethod
