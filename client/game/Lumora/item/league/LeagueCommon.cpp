/*
 * Helpers without state of their own that turn league data into answers, texts and prices. The
 * member checks read CommData at each call; the others work only on their arguments. The two text
 * functions walk GBK byte by byte so that a two-byte character is handled as a unit, and the
 * timers and the price count in 64-bit seconds.
 */
#include "LeagueCommon.h"

#include <algorithm>
#include <limits>

#include "CommData.h"
#include "ConfLeague.h"
#include "LeagueDb.h"
#include "CommUtil.h"
#include "ReplySteps.h"

namespace tessel {

namespace {
const int32_t kLeagueCommonLeader = 6;

bool leagueCommonLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}
bool leagueCommonDigitByte(unsigned char c) {
    return c >= 0x30 && c <= 0x39;
}
} // namespace

const ORVL::TLeaguePlayersDb* leagueOwnMember(CommData& data) {
    return ownLeagueMember(data);
}

bool leagueJoinedToday(CommData& data) {
    const ORVL::TLeaguePlayersDb* own = ownLeagueMember(data);
    // A missing record and the leader both answer false before any day is compared.
    if (own == nullptr || own->position == kLeagueCommonLeader)
        return false;
    return sameDayAtZone8(own->joinTime, data.getServerNow());
}

std::string leagueBoxText(const std::string& typed) {
    std::string out;
    out.reserve(typed.size());
    size_t i = 0;
    while (i < typed.size()) {
        const auto c = static_cast<unsigned char>(typed[i]);
        // This test must come before the two-byte one. A GBK second byte is 0x40 or more, so a
        // digit there marks a four-byte sequence, which the two-byte branch would keep as two
        // halves.
        if (i + 3 < typed.size() && leagueCommonLeadByte(c) &&
            leagueCommonDigitByte(static_cast<unsigned char>(typed[i + 1])) &&
            leagueCommonLeadByte(static_cast<unsigned char>(typed[i + 2])) &&
            leagueCommonDigitByte(static_cast<unsigned char>(typed[i + 3]))) {
            i += 4;
            continue;
        }
        // Both bytes are copied together because a second byte may itself lie in 0x81 to 0xFE and
        // would otherwise be taken for a lead byte.
        if (leagueCommonLeadByte(c) && i + 1 < typed.size()) {
            out.append(typed, i, 2);
            i += 2;
            continue;
        }
        out.push_back(typed[i]);
        ++i;
    }
    return out;
}

std::string leagueNoticeText(const std::string& gbk) {
    const size_t kShownBytes = 24;
    if (gbk.empty())
        return "本帮派暂无公告";
    if (gbk.size() <= kShownBytes)
        return gbk;
    size_t kept = 0;
    while (kept < gbk.size()) {
        const auto lead = static_cast<unsigned char>(gbk[kept]);
        // A lead byte at the very end counts as one byte. With 23 ASCII bytes before a two-byte
        // character, 23 + 2 passes 24, so 23 bytes are kept.
        const size_t length = lead >= 0x81 && lead <= 0xFE && kept + 1 < gbk.size() ? 2 : 1;
        if (kept + length > kShownBytes)
            break;
        kept += length;
    }
    return gbk.substr(0, kept) + "...";
}

std::string leagueDissolveText(int64_t left) {
    const int64_t kDay = 86400;
    if (left >= kDay)
        return std::to_string(left / kDay + 1) + "天后";
    if (left < 0)
        left = 0;
    // 86399 reads "23:59:59"; the hours need no remainder because a full day has already returned
    // above.
    return std::to_string(left / 3600) + ":" + std::to_string(left / 60 % 60) + ":" + std::to_string(left % 60);
}

std::string leagueCountDownText(int64_t left) {
    if (left < 0)
        left = 0;
    // 93784 gives 1 day and rest 7384, then 2 hours and rest2 184, then 3 minutes and 4 seconds:
    // "1天2:3:4".
    const int64_t days = left / 86400;
    const int64_t rest = left - days * 86400;
    const int64_t hours = rest / 3600;
    const int64_t rest2 = rest - hours * 3600;
    const int64_t minutes = rest2 / 60;
    const int64_t seconds = rest2 - minutes * 60;
    return std::to_string(days) + "天" + std::to_string(hours) + ":" + std::to_string(minutes) + ":" +
           std::to_string(seconds);
}

const char* leagueResourceName(int32_t type) {
    switch (type) {
    case 1:
        return "帮派资金";
    case 2:
        return "玄武石";
    case 3:
        return "沉香木";
    default:
        return "";
    }
}

int32_t leagueResourceStock(const ORVL::TLeagueDataDb& league, int32_t type) {
    switch (type) {
    case 1:
        return league.funds;
    case 2:
        return league.basalt;
    case 3:
        return league.agarwood;
    default:
        return 0;
    }
}

int32_t leagueSpeedUpCost(int64_t start, int64_t duration, int64_t now,
                          const std::vector<ORVL::TLeagueItemInfoDb>& perMinute) {
    int64_t price = 0;
    for (const auto& entry : perMinute) {
        if (entry.resourceType == 1) {
            price = entry.amount;
            break;
        }
    }
    // Truncated toward zero, as the server counts: the 59 s after the end still give 0.
    const int64_t minutes = std::max<int64_t>(0, (start + duration + 59 - now) / 60);
    // The minutes of int32 start and duration times an int32 price stay far inside 64 bits.
    const int64_t cost = minutes * price;
    // Clamped before the cast: 3000 minutes at 1000000 make 3000000000, which becomes 2147483647
    // instead of wrapping.
    return static_cast<int32_t>(
        std::clamp<int64_t>(cost, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace tessel
