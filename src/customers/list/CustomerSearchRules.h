#pragma once

#include "core/model/Kinds.h"
#include "customers/list/CustomerListQueries.h"

#include <QString>

#include <optional>

/// What the "타입" of the customer search looks for.
enum class CustomerSearchKind { Phone, Name, BusinessPhone, UseCount, PayBalance };

/// Why a search of every group must not run: a desk of a 회사 or 상황실 names a number or a name, lest it list every
/// customer of the company. Nothing when it may run.
std::optional<QString> SearchRefusal(const QString& text, bool everyGroup, int kind, OrgLevel level);

/// The use count or pay balance between two bounds, both included.
struct SearchBounds
{
    int low = 0;
    int high = 0;
};
/// "10" is 10 or more, "10~20" from 10 to 20, and an empty text anything; thousands separators and blanks are
/// allowed. Nothing for any other text, or a range that runs backwards.
std::optional<SearchBounds> ParseSearchBounds(const QString& text);
/// What the search edit shows while it is empty: how to write the bounds, for the kinds that take them.
QString SearchWordCue(int kind);
/// The complaint about a text that `ParseSearchBounds` cannot read.
QString BoundsComplaint();

/// "VIP ( 1,234 명)", or "[이름없음] ( 3 명)" for the customers of no group.
QString GroupItemText(const CustomerGroupCount& group);
