/*
 * Answers a pawn by working out what the player has left and sending it as change notices. The
 * thresholds and gems come from the species rows, the counts from the login data and the gem total
 * from the profile. For play, addPlayExchangeConf and addPlayExchangePlayer must therefore run
 * before the replies are built. Each reply is fixed from the holdings passed in, and building it
 * changes none of them.
 */
#include "StandinExchangeScenario.h"

#include <algorithm>
#include <map>
#include <string>

#include "NoticeMsg.h"
#include "ShopMsg.h"

namespace standin {

namespace standin_exchange_scenario {

// Notify kinds and the profile code of the gems.
const int32_t kExchangeNotifyProfile = 1;
const int32_t kExchangeNotifySouls = 3;
const int32_t kExchangeGemsCode = 62;
const int32_t kExchangeFirstQuality = 3;
const int32_t kExchangeLastQuality = 5;
const int32_t kExchangeNeeds[3] = {10, 20, 30};
const int32_t kExchangeGainedGems[3] = {5, 40, 100};
// As the demo art captions their portraits.
const char* const kExchangeNames[3] = {"杨过", "无崖子", "扫地僧"};

// Also guards the lookups in kExchangeNeeds and kExchangeGainedGems: qualities 3 to 5 less 3 give
// indexes 0 to 2, and any other quality would fall outside the arrays.
bool exchangePawnable(const ORVL::TSpeciesInfoCF& row) {
    return row.quality >= kExchangeFirstQuality && row.quality <= kExchangeLastQuality;
}

} // namespace standin_exchange_scenario

using namespace standin_exchange_scenario;

// The notices carry new totals, not differences. With play's holdings, token 31 goes from 14 to 4
// at a threshold of 10, and the gems go from 120 to 125. Whether the threshold is met is not
// checked here; exchangeReplies does that before it calls.
ORVL::TBuyMysticShopGemParamOut exchangeReply(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login,
                                              const ORVL::TConfData& conf, int32_t tokenId, int32_t serverTime) {
    ORVL::TBuyMysticShopGemParamOut out;
    out.serverTime = serverTime;
    auto row = conf.speciesInfos.find(tokenId);
    if (row == conf.speciesInfos.end())
        return out;
    auto held = login.petSouls.find(tokenId);
    const int64_t count = held == login.petSouls.end() ? 0 : held->second;
    // Worked out in 64 bits so that neither the subtraction nor the sum below can overflow before
    // the result is limited to the 32-bit range.
    const int64_t left = std::max<int64_t>(0, count - row->second.param21);
    const int64_t gems = static_cast<int64_t>(profile.tokenCount) + row->second.param22;
    out.notify.changes[kExchangeNotifySouls][tokenId] = std::to_string(std::min<int64_t>(left, INT32_MAX));
    out.notify.changes[kExchangeNotifyProfile][kExchangeGemsCode] =
        std::to_string(std::clamp<int64_t>(gems, INT32_MIN, INT32_MAX));
    return out;
}

std::vector<ScenarioEntry> exchangeReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login,
                                           const ORVL::TConfData& conf, int32_t serverTime) {
    std::vector<ScenarioEntry> out;
    ORVL::TBuyMysticShopGemParamOut empty;
    empty.serverTime = serverTime;
    // This entry has no key and stands for every token that the loop skips. It carries the server
    // time but no changes.
    out.push_back(atNow(0, 0, recordReply(kExchangeCommand, empty)));
    for (const auto& [id, count] : login.petSouls) {
        auto row = conf.speciesInfos.find(id);
        // The test for 0 is needed on its own, since a species with a threshold of 0 would
        // otherwise let a token with none held through. Of play's own three tokens only 31 passes:
        // 46 has 12 of 20 and 51 has 9 of 30.
        if (row == conf.speciesInfos.end() || !exchangePawnable(row->second) || count == 0 ||
            count < row->second.param21)
            continue;
        out.push_back(
            keyedBy(1, std::to_string(id),
                    atNow(0, 0, recordReply(kExchangeCommand, exchangeReply(profile, login, conf, id, serverTime)))));
    }
    return out;
}

// First sets the threshold and gems on the existing species of quality 3 to 5, then adds play's
// own three. A species of quality 4, for example, takes index 1: a threshold of 20 and 40 gems.
void addPlayExchangeConf(ORVL::TConfData& conf) {
    for (auto& [id, row] : conf.speciesInfos) {
        if (!exchangePawnable(row))
            continue;
        row.param21 = kExchangeNeeds[row.quality - kExchangeFirstQuality];
        row.param22 = kExchangeGainedGems[row.quality - kExchangeFirstQuality];
    }
    for (int i = 0; i < 3; ++i) {
        ORVL::TSpeciesInfoCF row;
        row.id = kPlayExchangeTokens[i];
        row.speciesType = 1;
        row.name = kExchangeNames[i];
        row.petName = kExchangeNames[i];
        row.quality = kExchangeFirstQuality + i;
        row.param21 = kExchangeNeeds[i];
        row.param22 = kExchangeGainedGems[i];
        // Replaces any row already stored under this id, so play's species wins over one loaded
        // earlier.
        conf.speciesInfos[row.id] = row;
    }
    // A zone's own settings replace the shared ones, so every set carries the key.
    conf.commConf["compose_openlvl"] = kPlayComposeOpenLevel;
    for (auto& zone : conf.commConfByZone)
        zone.second["compose_openlvl"] = kPlayComposeOpenLevel;
}

// Sets counts for play's three tokens and leaves other tokens held as they are. The gem total is
// overwritten, not added to.
void addPlayExchangePlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login) {
    for (int i = 0; i < 3; ++i)
        login.petSouls[kPlayExchangeTokens[i]] = kPlayExchangeHeld[i];
    profile.tokenCount = kPlayExchangeGems;
}

std::vector<ScenarioEntry> playExchangeReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login,
                                               const ORVL::TConfData& conf, int32_t serverTime) {
    return exchangeReplies(profile, login, conf, serverTime);
}

} // namespace standin
