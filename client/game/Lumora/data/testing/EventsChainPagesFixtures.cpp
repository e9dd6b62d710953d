/*
 * Fills a configuration and a player with linked rows, so that chain steps, gift packets and fates
 * refer to ids that exist. addConf has to run before a packet named by step() can be found, and
 * addPlayer decides which fate members count as owned. step() and record() only build rows and
 * leave it to the caller to store them.
 */
#include "EventsChainPagesFixtures.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "CommData.h"
#include "ConfBuilder.h"

namespace tessel {

namespace events_chain_pages_fixtures {

// Clamps before the cast, so a sum beyond the int32 range stops at the limit instead of wrapping:
// INT32_MAX + 3600 becomes INT32_MAX.
int32_t clampedTime(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, v)));
}

// Members are consecutive species: first 1 and count 2 give 8801 and 8802. A count of 0 gives a
// fate with no members.
ORVL::TFateCF fate(int32_t id, const std::string& name, int first, int count) {
    ORVL::TFateCF row;
    row.id = id;
    row.name = name;
    for (int i = 0; i < count; ++i)
        row.memberIds.push_back(EventsChainPagesFixtures::kSpeciesBase + first + i);
    return row;
}

} // namespace events_chain_pages_fixtures

void EventsChainPagesFixtures::addConf(ORVL::TConfData& conf) {
    ConfBuilder b(conf);
    for (int n = 1; n <= 10; ++n) {
        std::vector<std::pair<int32_t, int32_t>> contents;
        // Packet n holds the first n items with rising counts: packet 8763 has item 8781 ten
        // times, 8782 twenty times and 8783 thirty times.
        for (int i = 1; i <= n; ++i)
            contents.push_back({kItemBase + i, i * 10});
        b.packet(kPacketBase + n, contents).item(kPacketBase + n, "礼包" + std::to_string(n));
    }
    for (int i = 1; i <= 10; ++i)
        b.item(kItemBase + i, "物品" + std::to_string(i));
    for (int i = 1; i <= 6; ++i)
        b.species(kSpeciesBase + i, "侠客" + std::to_string(i), 3);
    b.put(&ORVL::TConfData::fates, kOwnedFate, events_chain_pages_fixtures::fate(kOwnedFate, "桃园结义", 1, 2));
    // The members are species 1 and 3, a gap that fate() cannot make, so the second is pushed by
    // hand. addPlayer grants 1 and 2, which leaves 3 as the missing one.
    ORVL::TFateCF missing = events_chain_pages_fixtures::fate(kMissingFate, "江湖双侠", 1, 1);
    missing.memberIds.push_back(kSpeciesBase + 3);
    b.put(&ORVL::TConfData::fates, kMissingFate, missing);
    b.put(&ORVL::TConfData::fates, kSixFate, events_chain_pages_fixtures::fate(kSixFate, "六合同心", 1, 6));
    conf = b.build();
}

void EventsChainPagesFixtures::addPlayer(CommData& data) {
    for (int i = 1; i <= 2; ++i) {
        ORVL::TGeneralInfo& general = data.m_stLoginData.generals[kSpeciesBase + i];
        general.general.petId = static_cast<int16_t>(kSpeciesBase + i);
    }
    data.m_stProfile.charmLvl = kCharmLevel;
}

ORVL::TChainActiveCF EventsChainPagesFixtures::step(int32_t type, int64_t now, int32_t target, int32_t contents) {
    ORVL::TChainActiveCF s;
    s.activeId = kStepBase + type;
    s.chainType = type;
    s.targetCount = target;
    // contents must be 1 to 10, the packets that addConf registers; 3 gives packet 8763.
    s.packetId = kPacketBase + contents;
    s.timeMode = 1;
    s.openTime = events_chain_pages_fixtures::clampedTime(now - kWindow);
    s.startTime = events_chain_pages_fixtures::clampedTime(now - kWindow);
    s.countdownTime = events_chain_pages_fixtures::clampedTime(now + kWindow);
    s.closeTime = events_chain_pages_fixtures::clampedTime(now + kWindow);
    return s;
}

ORVL::TChainActiveDb EventsChainPagesFixtures::record(int32_t state, bool claimed, int32_t progress) {
    ORVL::TChainActiveDb r;
    r.state = state;
    r.claimed = claimed;
    r.progress = progress;
    return r;
}

} // namespace tessel
