// The fight report request a bracket window builds for a clicked match: the own
// uid, the viewed tournament, the match's two uids and the round (1 to 3 in a
// best-of-three pairing, else 0); the second text stays empty. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "TournamentMsg.h"

namespace tessel {

class CSymposiumScene;

ORVL::TGetWulinPkReport550ParamIn symposiumReportRequest(CSymposiumScene& scene, const ORVL::TMatchPlayerDb& match,
                                                        int32_t round);
// The logged-in player's uid as decimal text; empty without a player model.
std::string symposiumOwnUid(CSymposiumScene& scene);

} // namespace tessel
