// The equipment change and strengthening scenes on the real client, headless
// through the screen harness, after the login road on the stand-in's "play",
// with the equipment player written over the model and the stand-in answering
// the scenes' commands. Helpers show a scene with its parameters, read its
// labels and let requests out.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../comm/tests/home_screen.h"
#include "../../pve/tests/road_screen.h"
#include "CommData.h"
#include "EquipPlayer.h"
#include "EquipmentInfo.h"
#include "EquipmentMsg.h"
#include "StandinEquipSceneScenario.h"

namespace equiptest {

using namespace tessel;
using roadtest::labelText;
using screentest::ScreenHarness;

class EquipScreenTest : public hometest::HomeScreenTest {
protected:
    using P = EquipPlayer;

    // The home, its requests answered, then the equipment player over the model and
    // the scenes' answers and texts.
    bool enter() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        P::fill(*data());
        standin::addEntries(server().scenario(), standin::equipSceneReplies());
        standin::addEquipSceneConf(data()->m_stConfData);
        return true;
    }
    // The record the scenes are given for the piece at a level, worn at teamPos (0 = stored).
    ORVL::TEquipmentInfo info(int32_t id, int32_t level, int32_t teamPos) {
        ORVL::TEquipmentDb db;
        db.equipId = id;
        db.level = level;
        ORVL::TEquipmentInfo out;
        EXPECT_EQ(data()->buildEquipmentInfo(teamPos, db, out), 1) << "equipment " << id;
        return out;
    }
    void setSilver(int32_t silver) { data()->m_stLoginData.items[10000] = silver; }
    // Refused requests answer code once, then the standing code-0 answers return.
    void refuseNext(int code) { standin::addEntries(server().scenario(), standin::equipSceneErrorReplies(code, true)); }
    // Lets the request out and its reply reach the screen.
    bool answered(uint32_t cmd, size_t count) {
        return pumpUntilAnswered(cmd, count) && screen.tickUntil([&] { return idle(); });
    }
};

} // namespace equiptest
