// The consume turntable's notice dot as the hub's tab and the home's events icon
// ask it, over the scene base fixture's host (no started client): one table of
// worlds around one server second.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "CommData.h"
#include "ConfActivities.h"
#include "EventsHubTurntableFixtures.h"
#include "ProfileDb.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "TurntableScene2.h"
#include "scene_base_fixture.h"

namespace scenetest {
namespace {

using tessel::EventsHubTurntableFixtures;
using tessel::TurntableScene2;

// Fixes the zone and the server second before each case, so marker keys and display windows are
// compared with known values.
class TurntableTip : public SceneBaseTest {
protected:
    static constexpr int32_t kZone = 7;
    static constexpr int64_t kNow = 1797436800;

    void SetUp() override {
        SceneBaseTest::SetUp();
        commData->m_nZoneId = kZone;
        // appGetCurTime counts milliseconds, so it is divided before the subtraction. With a local
        // clock at 1000000 seconds the offset is 1796436800, and the two add up to kNow.
        commData->m_llServerTimeOffset = kNow - static_cast<int64_t>(appGetCurTime() / 1000);
    }
};

TEST_F(TurntableTip, DotByCurrentRowSeenMarkerAndTheRecord) {
    using F = EventsHubTurntableFixtures;
    auto& conf = commData->m_stConfData;
    auto& charge = commData->m_stProfile.charge;
    auto& local = commData->m_mapLocalConfig;
    // The marker is keyed by name and zone; worlds that set it leave the result to the draw
    // record.
    auto seen = [&] { local["turnTable"][kZone] = 1; };
    struct Row {
        const char* name;
        std::function<void()> world;
        bool want;
    } rows[] = {
        {"no current row, even with draws left", [&] { conf.consumeActives.clear(); }, false},
        {"a row past its display window", [&] { conf.consumeActives[0].closeTime = static_cast<int32_t>(kNow); },
         false},
        {"a row before its display window", [&] { conf.consumeActives[0].openTime = static_cast<int32_t>(kNow + 1); },
         false},
        {"current and not seen in this zone", [] {}, true},
        {"seen in another zone only", [&] { local["turnTable"][kZone + 1] = 1; }, true},
        {"seen, the record's row with draws left", seen, true},
        {"seen, no draws left",
         [&] {
             seen();
             charge.consumeDraws = 0;
         },
         false},
        {"seen, draws at INT32_MIN",
         [&] {
             seen();
             charge.consumeDraws = INT32_MIN;
         },
         false},
        {"seen, draws at INT32_MAX",
         [&] {
             seen();
             charge.consumeDraws = INT32_MAX;
         },
         true},
        {"seen, the record counts for another activity",
         [&] {
             seen();
             // Only the id moves off kConsumeId; the draw count is left alone, so a check of the
             // count by itself would fail here.
             charge.consumeTurntableId = F::kConsumeId + 1;
         },
         false},
        {"seen, the first current row decides",
         [&] {
             seen();
             // The inserted row is built around kNow and goes first, while the record is
             // untouched. Searching on for a row that matches the record would wrongly give true.
             conf.consumeActives.insert(conf.consumeActives.begin(), F::consumeRow(F::kConsumeId + 1, kNow));
         },
         false},
        {"seen, a row outside its window before the current one",
         [&] {
             seen();
             auto old = F::consumeRow(F::kConsumeId + 1, kNow);
             // Closing one second before kNow makes this front row expired; it has to be skipped
             // so that the row behind it decides.
             old.closeTime = static_cast<int32_t>(kNow - 1);
             conf.consumeActives.insert(conf.consumeActives.begin(), old);
         },
         true},
        {"seen, only the charge turntable's fields",
         [&] {
             seen();
             charge.consumeDraws = 0;
             charge.chargeDraws = 5;
             charge.aux16 = F::kConsumeId;
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Assigned in place, because the lambdas hold references to this object; each row thus
        // starts without the previous one's configuration edits.
        conf = ORVL::TConfData();
        local.clear();
        EventsHubTurntableFixtures::addConf(conf, kNow);
        EventsHubTurntableFixtures::addPlayer(*commData);
        // Runs after the fill, since some worlds index consumeActives[0] and a later fill could
        // overwrite their edits.
        row.world();
        EXPECT_EQ(TurntableScene2::checkTurnTableNeedTip(), row.want);
    }
}

} // namespace
} // namespace scenetest
