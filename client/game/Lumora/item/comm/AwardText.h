// Names, colours and descriptions of award entries that the award icons and the
// item detail panel share, read from the scene host's model and configuration.
// Entries are taken as rewritten by getRealAwardWithAwardItem. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TAwardCF;
struct TSkillCF;
} // namespace ORVL

namespace tessel {

// The name colour of a rewritten entry by its type (white for the rest).
int32_t awardNameColour(const ORVL::TAwardCF& real);
// The skill a secret book teaches at level 1; false, out untouched, when any row is missing.
bool bookFirstSkill(int32_t bookId, ORVL::TSkillCF& out);
// The display name of a rewritten entry.
std::string awardName(const ORVL::TAwardCF& real);

} // namespace tessel
