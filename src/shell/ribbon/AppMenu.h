#pragma once

#include "kit/commands/Menu.h"

struct CompanySettings;
struct SignedInUser;

/// The drop-down of the ribbon's application button.
Menu ApplicationMenu();

/// A command that the customise sheet offers for the extra tool bar.
struct CommandChoice
{
    QString category;
    CommandId id;
    QString text;
    QString icon;
};

/// Every command of the main menus, those that no bar shows among them, in menu order and each once. The centre
/// settlement is left out for those whom it does not concern; the administrator commands are only for the top company.
std::vector<CommandChoice> CustomisableCommands(const SignedInUser& user, const CompanySettings& company);
