#pragma once

#include <QString>

#include <vector>

class ChoiceField;

/// Fills a chooser of a company's customer groups: "전체 그룹" (0), then each group with its count of customers,
/// item n standing for `names[n - 1]`, the group's own name. "전체 그룹" is chosen.
void FillGroupChoice(ChoiceField& combo, std::vector<QString>& names, int companyId);
