#pragma once

#include "customers/list/CustomerListQueries.h"
#include "kit/PropertyGrid.h"

/// "고객 정보" with the eighteen items of the customer, all read-only: the grid mirrors the list's row, and customers
/// are changed in their record. Without a customer the category stands empty.
std::vector<PropertyCategory> CustomerGridCategories(const CustomerListRow* customer);
