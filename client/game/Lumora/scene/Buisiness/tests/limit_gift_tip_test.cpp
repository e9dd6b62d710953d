// The limited packages tab's dot over the scene base fixture's host (no started
// client): records in key order, the first ready and untaken one with stock
// information decides.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "EventsSaleFixtures.h"
#include "GiftMsg.h"
#include "LimitedPackageScene.h"
#include "TaskMsg.h"
#include "scene_base_fixture.h"

namespace scenetest {
namespace {

using tessel::EventsSaleFixtures;
using tessel::LimitedPackageScene;

// Status stays at 1 in every record made here, so the cases differ in map key, gift id and the two
// counts.
ORVL::TGiftTaskStatusDb giftRecord(int32_t giftId, int32_t ready, int32_t taken) {
    ORVL::TGiftTaskStatusDb r;
    r.giftId = giftId;
    r.status = 1;
    r.readyCount = ready;
    r.takenCount = taken;
    return r;
}

class LimitedPackagesTip : public SceneBaseTest {};

TEST_F(LimitedPackagesTip, TheFirstReadyUntakenRecordWithStockDecides) {
    const int32_t a = EventsSaleFixtures::kFirstGift, b = EventsSaleFixtures::kSecondGift;
    struct Case {
        const char* name;
        std::map<int32_t, ORVL::TGiftTaskStatusDb> records;
        // Remaining count by gift id. A gift left out gets no entry at all, which is not the same
        // as an entry of 0: without an entry the search moves on to the next record, while 0 ends
        // it with no dot.
        std::map<int32_t, int32_t> stock;
        bool dot;
    };
    // In the key order case, key 1 holds gift b with stock 5 and key 2 holds gift a with stock 0.
    // Reaching b first lights the dot; starting from a would end on its 0 and leave it dark.
    const std::vector<Case> cases = {
        {"no records", {}, {{a, 5}}, false},
        {"a ready record with stock", {{1, giftRecord(a, 1, 0)}}, {{a, 5}}, true},
        {"the first decides: its stock is 0, a later one has some",
         {{1, giftRecord(a, 1, 0)}, {2, giftRecord(b, 1, 0)}},
         {{a, 0}, {b, 5}},
         false},
        {"key order, not gift id order", {{1, giftRecord(b, 1, 0)}, {2, giftRecord(a, 1, 0)}}, {{a, 0}, {b, 5}}, true},
        {"not ready is passed over", {{1, giftRecord(a, 0, 0)}, {2, giftRecord(b, 1, 0)}}, {{a, 0}, {b, 5}}, true},
        {"taken is passed over", {{1, giftRecord(a, 1, 1)}, {2, giftRecord(b, 1, 0)}}, {{a, 0}, {b, 5}}, true},
        {"no stock information is passed over", {{1, giftRecord(a, 1, 0)}, {2, giftRecord(b, 1, 0)}}, {{b, 5}}, true},
        {"none with stock information", {{1, giftRecord(a, 1, 0)}}, {{b, 5}}, false},
        {"negative stock", {{1, giftRecord(a, 1, 0)}}, {{a, -3}}, false},
        {"INT32_MIN stock", {{1, giftRecord(a, 1, 0)}}, {{a, INT32_MIN}}, false},
        {"INT32_MAX stock", {{1, giftRecord(a, 1, 0)}}, {{a, INT32_MAX}}, true},
        {"INT32_MIN taken counts as untaken", {{1, giftRecord(a, 1, INT32_MIN)}}, {{a, 1}}, true},
        {"INT32_MAX ready", {{1, giftRecord(a, INT32_MAX, 0)}}, {{a, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        commData->m_stProfile.taskLimitGift.giftTasks = c.records;
        // Both maps are replaced for each case. Stock left from the case before would give gift a
        // an entry where a case needs it to have none.
        commData->m_mapLimitGifts.clear();
        for (const auto& s : c.stock)
            commData->m_mapLimitGifts[s.first].remaining = s.second;
        // The tip is a static call that reads the shared data, so no page has to be built for it.
        EXPECT_EQ(LimitedPackageScene::showGetLimitGiftTip(), c.dot);
    }
}

} // namespace
} // namespace scenetest
