#include "customers/list/GroupChoice.h"

#include "customers/list/CustomerListQueries.h"
#include "customers/list/CustomerSearchRules.h"
#include "kit/forms/Fields.h"

void FillGroupChoice(ChoiceField& combo, std::vector<QString>& names, int companyId)
{
    combo.clear();
    names.clear();
    combo.Add("전체 그룹", 0);
    // Each item keeps the group's own name beside the text that counts its customers.
    for (const CustomerGroupCount& group : LoadCustomerGroups(companyId).value_or(std::vector<CustomerGroupCount>())) {
        names.push_back(group.name);
        combo.Add(GroupItemText(group), static_cast<int>(names.size()));
    }
    combo.setCurrentIndex(0);
}
