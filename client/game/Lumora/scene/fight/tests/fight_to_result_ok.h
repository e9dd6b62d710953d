// A walk's fight: the battle on show, entered from `from`, plays its report to
// its end (its dialogues tapped away), then its result page's OK (sprite 1 of
// the inner panel) is tapped, which leaves the battle. Fatal failures stop the
// caller's step (ASSERT_NO_FATAL_FAILURE).
#pragma once

#include <gtest/gtest.h>

#include "CSprite.h"
#include "CXFightScene.h"
#include "FighttingResultPanel.h"
#include "SceneIndex.h"
#include "ScreenHarness.h"
#include "StudioWindow.h"

namespace fighttest {

inline void playFightToResultOk(screentest::ScreenHarness& screen, tessel::ESceneIndex from) {
    using namespace tessel;
    screen.tick();
    auto* battle = dynamic_cast<CXFightScene*>(screen.current());
    ASSERT_NE(battle, nullptr) << "the battle is on show";
    EXPECT_EQ(battle->getPreSceneIndex(), from);
    ASSERT_TRUE(screen.tickUntil(
        [&] {
            if (battle->isFightDialogShowed())
                screen.tap(400, 200);
            return battle->isFightOver();
        },
        6000));
    screen.tick(2);
    FighttingResultPanel* result = battle->getResultPanel();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->getInnerPanel(), nullptr);
    CABase* ok = result->getInnerPanel()->getScene()->GetSprite(1);
    ASSERT_NE(ok, nullptr);
    screen.tap(ok->getX() + 5, ok->getY() + 5);
    screen.tick(2);
}

} // namespace fighttest
