// A snapshot of every member of a player model, for checks that a reply
// changed nothing but what it should: records (and lists and maps of them) are
// kept as their JCE bytes, every other member by value, each under its member
// name. The model's own pointers (its protocol client and configuration store)
// are left out. Tests only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CommData.h"

namespace tessel {

class CommDataSnapshot {
public:
    static CommDataSnapshot take(CommData& data);

    // Names of the members whose value differs between the two snapshots, in name order.
    std::vector<std::string> changedSince(const CommDataSnapshot& before) const;

    // The member names a snapshot holds (the model's private rank lists under
    // "rankListByTab(N)" and "rankExtraByTab(N)").
    std::vector<std::string> memberNames() const;

private:
    std::map<std::string, std::string> m_values; // member name -> canonical bytes
};

} // namespace tessel
