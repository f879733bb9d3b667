#pragma once

#include <QString>

#include <vector>

/// The running processes whose program file has exactly that name, lowest id first.
std::vector<int> FindProcessIds(const QString& fileName);
