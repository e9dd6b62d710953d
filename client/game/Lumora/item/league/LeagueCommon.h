// What the league screens share: the own member record, the join-day rule and
// the one cleaning of a league edit box's text before it is sent. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TLeaguePlayersDb;
}

namespace tessel {

class CommData;

// The own member record (the first member of the own league whose user id is the
// decimal text of the login uid); null when the league lists none, which the
// screens read as every field 0.
const ORVL::TLeaguePlayersDb* leagueOwnMember(CommData& data);

// A member who is not the leader and joined on today's day at UTC+8 (server now)
// may not dig, cut or donate yet; a player without a member record may.
bool leagueJoinedToday(CommData& data);

// The text of a league box as it is sent: the box holds GB 18030, which contains
// GBK; a four-byte sequence (a character GBK lacks, which the server cannot
// store) is dropped, every other byte kept as typed.
std::string leagueBoxText(const std::string& typed);

} // namespace tessel
