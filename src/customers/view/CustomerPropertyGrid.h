#pragma once

#include "controls/grid/CustomItemPost.h"
#include "customers/list/CustomerListQueries.h"
#include "kit/PropertyGrid.h"

/// "고객 정보" with the eighteen items of the customer, all read-only: the grid mirrors the list's row, and customers
/// are changed in their record. The neighbourhood is a postal-code line, whose lookup a read-only line never opens.
/// Without a customer the category stands empty.
std::vector<PropertyCategory> CustomerGridCategories(const CustomerListRow* customer, const MakePostLookup& postLookup);
