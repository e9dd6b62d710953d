// The charge and consume tabs' notice dot as the home and the hub ask it, over
// the scene base fixture's host (no started client): one table of worlds of an
// event, the zone's seen marker and the player's charge state.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "CCostActiveScene.h"
#include "ConfActivities.h"
#include "EventsCostFixtures.h"
#include "ProfileDb.h"
#include "ShopMsg.h"
#include "scene_base_fixture.h"

namespace scenetest {
namespace {

using tessel::CCostActiveScene;
using Fx = tessel::EventsCostFixtures;

class CostActiveTip : public SceneBaseTest {
protected:
    static constexpr int32_t kZone = 7;
    static constexpr int64_t kNow = 1797436800;

    void SetUp() override {
        SceneBaseTest::SetUp();
        commData->m_nZoneId = kZone;
        commData->m_llServerTimeOffset = kNow - static_cast<int64_t>(appGetCurTime() / 1000);
    }
};

TEST_F(CostActiveTip, TheDotFollowsTheOpenEventTheZonesMarkerAndTheReachedGifts) {
    const int32_t own = Fx::kChargeEvent, other = Fx::kConsumeEvent;
    const struct {
        const char* name;
        int64_t open, close; // the event's offer window
        bool notBegunFirst;  // a not yet offered event before it
        int marker;          // -1: none, 0: another zone's only, 1: this zone's
        int32_t stateEvent;
        std::map<int32_t, int32_t> reached; // need: taken
        bool tip;
    } cases[] = {
        {"no event open", kNow - 20, kNow - 10, false, -1, own, {{100, 0}}, false},
        {"open, not seen here", kNow - 10, kNow + 10, false, -1, other, {}, true},
        {"seen in another zone only", kNow - 10, kNow + 10, false, 0, other, {}, true},
        {"seen, the state names another event", kNow - 10, kNow + 10, false, 1, other, {{100, 0}}, false},
        {"seen, a reached gift waits", kNow - 10, kNow + 10, false, 1, own, {{100, 1}, {500, 0}}, true},
        {"seen, every reached gift taken", kNow - 10, kNow + 10, false, 1, own, {{100, 1}, {500, 2}}, false},
        {"seen, nothing reached", kNow - 10, kNow + 10, false, 1, own, {}, false},
        {"opens now: begin inclusive", kNow, kNow + 10, false, -1, own, {}, true},
        {"closes now: end exclusive", kNow - 10, kNow, false, -1, own, {}, false},
        {"a not begun event first is skipped", kNow - 10, kNow + 10, true, 1, own, {{100, 0}}, true},
        {"INT32_MIN to INT32_MAX", INT32_MIN, INT32_MAX, false, 1, own, {{100, 0}}, true},
        {"INT32_MAX to INT32_MAX: never open", INT32_MAX, INT32_MAX, false, -1, own, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        commData->m_stConfData = ORVL::TConfData();
        commData->m_mapLocalConfig.clear();
        if (c.notBegunFirst) {
            ORVL::TChargeAndConsumeActiveCF ahead = Fx::event(other, 1, kNow);
            ahead.openTime = static_cast<int32_t>(kNow + 100);
            Fx::addEvent(commData->m_stConfData, ahead);
        }
        ORVL::TChargeAndConsumeActiveCF row = Fx::event(own, 1, kNow);
        row.openTime = static_cast<int32_t>(c.open);
        row.closeTime = static_cast<int32_t>(c.close);
        Fx::addEvent(commData->m_stConfData, row);
        if (c.marker >= 0)
            commData->m_mapLocalConfig[CCostActiveScene::kSeenKey][c.marker == 1 ? kZone : kZone + 1] = 1;
        commData->m_stProfile.charge = Fx::chargeState(c.stateEvent, 600, c.reached);
        EXPECT_EQ(CCostActiveScene::checkCostNeedTip(), c.tip);
    }
}

} // namespace
} // namespace scenetest
