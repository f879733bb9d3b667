#pragma once

#include "kit/commands/Ribbon.h"

struct CompanySettings;
struct SignedInUser;

/// One tab of the main window's ribbon, as declared: its screen's view id, its caption and colour and its groups.
struct MainTab
{
    int id;
    QString caption;
    Ribbon::TabColour colour;
    std::vector<RibbonGroup> groups;
};

/// The twelve tabs in the order they stand, fitted to the user and the company: the centre settlement only for the
/// administrators of the head companies, the company register not below the 지부, the SMS number clean-up and
/// reservation cancelling for administrators alone.
std::vector<MainTab> MainTabs(const SignedInUser& user, const CompanySettings& company);
