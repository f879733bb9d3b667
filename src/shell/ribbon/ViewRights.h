#pragma once

#include "kit/commands/Commands.h"

#include <vector>

struct CompanySettings;
struct SignedInUser;

/// Whether the user may bring up the main screen of that view id. A screen's command and its ribbon tab share this
/// rule, so that no tab opens a screen that its command keeps shut. False for an id that names no screen.
bool MayShowView(int viewId, const SignedInUser& user, const CompanySettings& company);

/// A command that brings up a main screen, and that screen.
struct ScreenCommand
{
    CommandId command;
    int viewId;
};
/// Every command that brings up a main screen, but for the three web pages of the menu, which the ribbon answers.
const std::vector<ScreenCommand>& ScreenCommands();

/// The centre settlement belongs to the administrators of the two head companies alone.
bool HasCentreSettlement(const SignedInUser& user);
