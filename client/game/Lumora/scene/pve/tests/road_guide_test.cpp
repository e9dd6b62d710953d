// The stage road's tutorial guide step on the real client: for each map,
// progress, last guide map, fight under way and last started story, the story
// the road's story player is asked for, the road view's story picture, the
// scroll to the top with its end, and the story animation; then the map
// preview test on object 1104 as the project holds it.
#include "loop_screen.h"

#include "CABase.h"
#include "PanelLayout.h"
#include "PveStoryPanle.h"

namespace roadtest {

class RoadGuideTest : public RoadLoopTest {
protected:
    static constexpr std::pair<int, int> kNoStory{-7, -7};
    // Where a case leaves the road of `map`: the record at progress p with tag
    // 3 = tag3, the last guide map and last story as given, nothing on show.
    PointsScene* arrange(int map, int p, int tag3, int lastGuideMap, TLastTrigStory last) {
        PointsScene* r = road() != nullptr && road()->m_nMapId == map ? road() : showRoad(map);
        resetStory();
        ORVL::TPveMapDb& record = data()->m_stProfile.pveStat.maps[map];
        record.passedCount = p;
        record.aux3 = tag3;
        r->m_nProgress = p;
        data()->m_stProfile.pveLvlGuideStep = lastGuideMap;
        data()->m_stLastTrigStory = last;
        NotificationCenter::sharedNotificationCenter()->removeObserver(r, PointsScene::kMoveTop);
        removeFightObserver(r);
        r->m_pPveMap->hideStoryPic();
        // Scrolled down a little, so that a scroll to the top takes ticks.
        r->m_pPveMap->m_nOffset = -100;
        if (r->m_pStoryPanel != nullptr)
            r->m_pStoryPanel->setIntValue(0, -1);
        markStoryKeys();
        return r;
    }
    void removeFightObserver(PointsScene* r) {
        NotificationCenter::sharedNotificationCenter()->removeObserver(r, PointsScene::kFightWin);
    }
    int stages(int map) {
        ORVL::TPveMapCF row;
        root()->m_pConfigManager->getPveMapCF(map, row);
        return static_cast<int>(row.levels.size());
    }
    int storyAnim(PointsScene* r) { return r->m_pStoryPanel != nullptr ? r->m_pStoryPanel->getIntValue(0) : -1; }
};

TEST_F(RoadGuideTest, GuideStepTable) {
    ASSERT_NE(enterRoad(17), nullptr);
    screen.setPixels(false);
    const int kNone = -1;
    struct Row {
        const char* name;
        int map, p, tag3, lastGuideMap;
        TLastTrigStory last;
        bool fight;
        std::pair<int, int> story; // kNoStory: none asked
        int pic, picX, picY;       // the story picture's type and where it stands (kNone: none)
        bool toTop;                // the road scrolls to the top, and at its end the map's story goes on
        int anim;                  // the story animation shown (kNone: none)
    };
    const int n1 = stages(1), n2 = stages(2), n3 = stages(3), n9 = stages(9);
    ASSERT_GT(n1, 3);
    const Row rows[] = {
        {"map 1 p 2 hides the picture", 1, 2, 0, 0, {}, false, {2, 2}, kNone, 0, 0, false, kNone},
        {"map 1 p 3", 1, 3, 0, 0, {}, false, {2, 3}, 4, 127, 115, false, kNone},
        {"map 1 at its end", 1, n1, 0, 5, {}, false, {2, n1}, kNone, 0, 0, false, kNone},
        {"map 1 at its end in a fight", 1, n1, 0, 0, {}, true, kNoStory, kNone, 0, 0, false, kNone},
        {"map 1 p 1", 1, 1, 0, 0, {}, false, {3, 1}, 1, 370, 750, false, kNone},
        {"map 1 p 0", 1, 0, 0, 0, {}, false, {3, 0}, 1, 370, 750, false, kNone},
        {"map 2 p 3", 2, 3, 0, 0, {}, false, {2, 103}, 3, 460, 95, false, kNone},
        {"map 2 at its end, last guide map 1", 2, n2, 0, 1, {}, false, {2, n2 + 100}, kNone, 0, 0, false, kNone},
        {"map 2 at its end, last guide map 2", 2, n2, 0, 2, {}, false, kNoStory, kNone, 0, 0, false, kNone},
        {"map 2 at its end in a fight", 2, n2, 0, 0, {}, true, kNoStory, kNone, 0, 0, false, kNone},
        {"map 2 p 1 to the top", 2, 1, 0, 0, {2, 100}, false, {2, 101}, 3, 460, 95, true, 2},
        {"map 2 p 1 after (2, 101)", 2, 1, 0, 0, {2, 101}, false, kNoStory, kNone, 0, 0, false, kNone},
        {"map 2 p 1 with tag 3 at 1", 2, 1, 1, 0, {}, false, kNoStory, kNone, 0, 0, false, kNone},
        {"map 3 p 3", 3, 3, 0, 0, {}, false, {2, 203}, 6, 132, 219, false, kNone},
        {"map 3 at its end, last guide map 2", 3, n3, 0, 2, {}, false, {2, n3 + 200}, kNone, 0, 0, false, kNone},
        {"map 3 at its end, last guide map 3", 3, n3, 0, 3, {}, false, kNoStory, kNone, 0, 0, false, kNone},
        {"map 3 p 1 to the top", 3, 1, 0, 0, {}, false, {3, 201}, 5, 80, 215, true, 3},
        {"map 3 p 1 after (3, 201)", 3, 1, 0, 0, {3, 201}, false, kNoStory, kNone, 0, 0, false, kNone},
        {"map 7 p 5", 7, 5, 0, 9, {}, true, {2, 130}, kNone, 0, 0, false, kNone},
        {"map 7 p 3 as other maps", 7, 3, 0, 0, {}, false, {2, 603}, kNone, 0, 0, false, kNone},
        {"map 4 p 1: the animation, then the story", 4, 1, 0, 0, {}, false, {3, 301}, kNone, 0, 0, false, 4},
        {"map 4 p 1 after (3, 301)", 4, 1, 0, 0, {3, 301}, false, {3, 301}, kNone, 0, 0, false, kNone},
        {"map 4 p 1 with tag 3 at 1", 4, 1, 1, 0, {}, false, {3, 301}, kNone, 0, 0, false, kNone},
        {"map 5 p 1", 5, 1, 0, 0, {}, false, {3, 401}, kNone, 0, 0, false, kNone},
        {"map 9 p 4", 9, 4, 0, 0, {}, false, {2, 804}, kNone, 0, 0, false, kNone},
        {"map 9 at its end, last guide map 8", 9, n9, 0, 8, {}, false, {2, n9 + 800}, kNone, 0, 0, false, kNone},
        {"map 9 at its end, last guide map 9", 9, n9, 0, 9, {}, false, kNoStory, kNone, 0, 0, false, kNone},
        {"map 9 at its end in a fight", 9, n9, 0, 0, {}, true, kNoStory, kNone, 0, 0, false, kNone},
        {"map 9 past its end", 9, n9 + 1, 0, 0, {}, false, kNoStory, kNone, 0, 0, false, kNone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PointsScene* r = arrange(row.map, row.p, row.tag3, row.lastGuideMap, row.last);
        // A picture of another type on show, which the step replaces, hides or keeps.
        r->m_pPveMap->showStoryPic(2, 10, 10);
        if (row.fight)
            NotificationCenter::sharedNotificationCenter()->addObserver(
                r, notification_selector(PointsScene::returnFromFightWin), PointsScene::kFightWin, nullptr);
        r->doPveLvlGuide();
        const bool keptPicture = row.pic == kNone && !(row.map == 1 && row.p == 2);
        if (row.pic != kNone) {
            EXPECT_EQ(r->m_pPveMap->m_nStoryPicType, row.pic);
            ASSERT_NE(r->m_pPveMap->m_pStoryPic, nullptr);
            EXPECT_EQ(r->m_pPveMap->m_pStoryPic->getX(), row.picX);
            EXPECT_EQ(r->m_pPveMap->m_pStoryPic->getIntValue(0), row.picY);
        } else {
            EXPECT_EQ(r->m_pPveMap->m_nStoryPicType, keptPicture ? 2 : -1);
        }
        if (row.toTop) {
            EXPECT_TRUE(observes(PointsScene::kMoveTop));
            EXPECT_EQ(storyKeys(), kNoStory) << "no story before the top";
            EXPECT_EQ(r->m_pPveMap->m_nTargetOffset, 0);
            EXPECT_EQ(r->m_pPveMap->m_nState, PveMap::STATE_TO_END);
            ASSERT_TRUE(screen.tickUntil([&] { return !observes(PointsScene::kMoveTop); }, 600));
        } else {
            EXPECT_FALSE(observes(PointsScene::kMoveTop));
        }
        EXPECT_EQ(storyKeys(), row.story);
        EXPECT_EQ(storyAnim(r), row.anim);
        removeFightObserver(r);
    }
    {
        SCOPED_TRACE("a map without a record");
        PointsScene* r = arrange(9, 4, 0, 0, {});
        data()->m_stProfile.pveStat.maps.erase(9);
        r->m_pPveMap->showStoryPic(2, 10, 10);
        r->doPveLvlGuide();
        EXPECT_EQ(storyKeys(), kNoStory);
        EXPECT_EQ(r->m_pPveMap->m_nStoryPicType, 2);
        EXPECT_FALSE(observes(PointsScene::kMoveTop));
    }
}

TEST_F(RoadGuideTest, MapPreviewOnObject1104) {
    ASSERT_NE(enterRoad(17), nullptr);
    screen.setPixels(false);
    CABase* previews = panelProjectSprite(road()->getProject(), PointsScene::kPreviewSprite);
    ASSERT_NE(previews, nullptr);
    // The demo object: action 1 (map 2) is 0 wide; its last action is 40 x 30.
    const int count = previews->GetActionCount();
    ASSERT_GE(count, 3);
    CABase* small = previews->GetAction(count - 1);
    ASSERT_EQ(small->getWidth(), 40);
    ASSERT_EQ(small->getHeight(), 30);
    ASSERT_EQ(previews->GetAction(1)->getWidth(), 0);
    struct Row {
        const char* name;
        std::function<void()> arrange, restore;
        bool moves;
    };
    auto swapSecond = [&] { std::swap(previews->m_pActions[1], previews->m_pActions[count - 1]); };
    const Row rows[] = {
        {"action 1 is 40 x 30: the preview takes over", swapSecond, swapSecond, false},
        {"action 1 is 0 wide: no preview", [] {}, [] {}, true},
        {"a single action: no preview", [&] { previews->m_nActionCount = 1; },
         [&] { previews->m_nActionCount = count; }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PointsScene* r = arrange(2, 1, 0, 0, {});
        row.arrange();
        EXPECT_EQ(r->hasMapPreview(2), !row.moves);
        r->doPveLvlGuide();
        EXPECT_EQ(observes(PointsScene::kMoveTop), row.moves);
        EXPECT_EQ(r->m_pPveMap->m_nStoryPicType, row.moves ? 3 : -1);
        row.restore();
        if (row.moves)
            ASSERT_TRUE(screen.tickUntil([&] { return !observes(PointsScene::kMoveTop); }, 600));
        EXPECT_EQ(storyKeys(), row.moves ? std::make_pair(2, 101) : kNoStory);
    }
}

} // namespace roadtest
