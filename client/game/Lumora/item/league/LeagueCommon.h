// What the league screens share: the own member record, the join-day rule and
// the one cleaning of a league edit box's text before it is sent. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ORVL {
struct TLeaguePlayersDb;
struct TLeagueDataDb;
struct TLeagueItemInfoDb;
} // namespace ORVL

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

// The announcement as the main scene shows it: "本帮派暂无公告" when empty; a GBK
// text of 25 bytes or more keeps its characters up to the last boundary at or
// before byte 24, then "..." (a two-byte character is never split); else whole.
std::string leagueNoticeText(const std::string& gbk);

// The dissolution count-down of seconds left: from one day on the days begun
// ("2天后" at 86400), below it hours:minutes:seconds without leading zeros; 0
// and less read "0:0:0". Computed in 64 bits, so any server moment fits.
std::string leagueDissolveText(int64_t left);

// A timer's seconds left as days, "天", hours, ":", minutes, ":", seconds, each
// without leading zeros (90061 reads "1天1:1:1"); less than 0 reads as 0.
// Computed in 64 bits, so any server moment fits.
std::string leagueCountDownText(int64_t left);

// The league resources that configuration cost and price lists name by type:
// 1 "帮派资金" (funds), 2 "玄武石", 3 "沉香木". Any other type has no name and
// counts as a stock of 0.
const char* leagueResourceName(int32_t type);
int32_t leagueResourceStock(const ORVL::TLeagueDataDb& league, int32_t type);

// The speed-up price of a running upgrade that started at `start` (server
// seconds) and lasts `duration`: the first funds entry (type 1) of the
// per-minute price list times the minutes begun until the end, a begun minute
// counted whole, so the first minute after the end costs nothing. An upgrade the
// server still reports longer after its end costs 0 too, never a negative
// price. No funds entry costs 0. Computed in 64 bits, clamped to int32.
int32_t leagueSpeedUpCost(int64_t start, int64_t duration, int64_t now,
                          const std::vector<ORVL::TLeagueItemInfoDb>& perMinute);

} // namespace tessel
