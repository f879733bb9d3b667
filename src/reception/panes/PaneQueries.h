#pragma once

#include <QString>

#include <optional>
#include <vector>

/// A number of the phone book, or on the riders' tab a rider.
struct AddrEntry
{
    int id = 0;
    int kind = 0; ///< 0 shared by the call group, 1 the company's work numbers
    QString name;
    QString phone;
    QString memo;
};

/// The fare of one named place for one company.
struct PlaceFare
{
    int id = 0;
    int companyId = 0;
    QString place;
    QString destination;
    int fare = 0;
};

/// Tab 0: the call group's shared numbers; 1: the company's work numbers; 2: the company's riders.
std::vector<AddrEntry> LoadPhoneBook(int tab, int callGroupId, int companyId);
/// Stores an entry (a new one when its id is 0) in the signed-in user's name; false when it failed, which has been
/// shown.
bool SaveAddrEntry(const AddrEntry& entry, int companyId, int callGroupId);

/// The fares of the places of the in-group's companies whose name lies in the consonant tab's range, by place.
std::vector<PlaceFare> LoadPlaceFares(int inGroupId, int tab);
