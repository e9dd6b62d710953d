// Replays the reply fuzz entry over deterministic mutations of valid inputs, so
// the sanitizer build checks the game's reply decoders and the reply dispatch
// against hostile replies on every run.
#include "CommandTable.h"
#include "LeagueDb.h"
#include "ReplySteps.h"
#include "jce_fuzz_replay.h"
#include "reply_fuzz_entry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

void run(const std::string& s) {
    replyFuzzOne(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

} // namespace

// Each dispatch input renews a whole model, so its seeds take every fifth
// prefix and fewer rounds of mutations.
TEST(ReplyFuzzReplay, PrefixesOfEverySeed) {
    ASSERT_FALSE(replyFuzzRecordSeeds().empty());
    ASSERT_GT(replyFuzzDispatchSeeds().size(), 2 * 254u) << "two seeds for every handled command and more";
    for (const std::string& seed : replyFuzzSeeds())
        ASSERT_GT(seed.size(), 1u);
    jceFuzzReplayPrefixes(replyFuzzRecordSeeds(), run);
    jceFuzzReplayPrefixes(replyFuzzDispatchSeeds(), run, 5);
}

TEST(ReplyFuzzReplay, MutatedSeeds) {
    jceFuzzReplayMutations(replyFuzzRecordSeeds(), 1500, run);
    jceFuzzReplayMutations(replyFuzzDispatchSeeds(), 30, run);
}

// Numbers at the int32 ends in every number field of every seed reply: the class
// of input that made a handler negate INT32_MIN, run whole through the dispatch.
TEST(ReplyFuzzReplay, NumbersAtTheInt32EndsInEveryField) {
    const std::vector<std::string> seeds = replyFuzzEndNumberSeeds();
    // A league upgrade whose costs hold INT32_MIN is among them.
    tessel::TBareReply<ORVL::TUpdateBuildOut> upgrade;
    upgrade.value.buildingId = upgrade.value.fundsCost = upgrade.value.basaltCost = upgrade.value.agarwoodCost =
        upgrade.value.level = upgrade.value.upgradeStartTime = INT32_MIN;
    const std::string data = taf::jceBytes(upgrade);
    bool found = false;
    for (const std::string& seed : seeds)
        found = found || (seed.size() > data.size() && seed.compare(seed.size() - data.size(), data.size(), data) == 0);
    EXPECT_TRUE(found);
    EXPECT_GT(seeds.size(), 4 * 254u) << "every handled command for every number but 0, and more";
    for (const std::string& seed : seeds)
        run(seed);
}

// Every handler on data that is not its record, with a zero and a non-zero status.
TEST(ReplyFuzzReplay, EveryHandlerOnHostileData) {
    const std::string hostile[] = {std::string(5000, '\x0A'), std::string("\x09\x02\x7F\xFF\xFF\xFF", 6),
                                   std::string("\x0A\x08\x02\x7F\xFF\xFF\xFF", 7), std::string(1, '\x0C')};
    // The dispatch input's index byte picks a handler, counted among the routed ones.
    int handlers = 0;
    for (int cmd = tessel::kFirstRoutedCmd; cmd <= tessel::kLastRoutedCmd; ++cmd) {
        const tessel::TCommandRoute* route = tessel::findCommandRoute(cmd);
        handlers += route != nullptr && route->route == tessel::ROUTE_HANDLER ? 1 : 0;
    }
    ASSERT_LE(handlers, 256) << "one index byte must reach every handler";
    for (int index = 0; index < handlers; ++index)
        for (const char* status : {"\x00\x00", "\xFF\xFF"})
            for (const std::string& data : hostile)
                run(std::string(1, '\x01') + static_cast<char>(index) + std::string(status, 2) + data);
}
