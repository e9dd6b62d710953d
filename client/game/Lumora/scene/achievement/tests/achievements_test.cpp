// The achievements screen's rows, tabs and buttons, its claims and replies, and
// its guide, each table in one started client.
#include "achievement_screen.h"

#include <climits>
#include <cmath>

#include "CAction.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"

namespace achievementtest {
namespace {

using P = AchievementPlayer;

class AchievementsScreenTest : public AchievementScreen {};

TEST_F(AchievementsScreenTest, RowsTabsAndTheirButtons) {
    ASSERT_NO_FATAL_FAILURE(start());
    Achievement* s = openAnew();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sent(CMD_GET_ALL_ACHI), 1u);

    // One tab per honour type; the tabs of types 5 and 6 show objects 243 and 245.
    ASSERT_EQ(s->m_pTabList->getList().size(), static_cast<size_t>(P::kTypes));
    EXPECT_EQ(AchievementTab::iconObject(5), 243);
    EXPECT_EQ(AchievementTab::iconObject(6), 245);
    EXPECT_EQ(AchievementTab::iconObject(9), 0);
    // The copies show their objects: the icons of types 1 to 8 are 44 to 51 high, in order.
    EXPECT_EQ(s->tabAt(4)->m_pIcon->getHeight(), 48) << "object 243";
    EXPECT_EQ(s->tabAt(5)->m_pIcon->getHeight(), 49) << "object 245";
    for (size_t i = 0; i < s->m_pTabList->getList().size(); ++i) {
        AchievementTab* tab = s->tabAt(i);
        SCOPED_TRACE(i);
        ASSERT_NE(tab->m_pIcon, nullptr);
        // Each icon's frames differ in width by one: frame 1 is the selected look.
        EXPECT_EQ(tab->m_pIcon->GetSubIndex(), i == 0 ? 1 : 0);
    }
    EXPECT_EQ(s->m_nCurType, 1);
    // Counts: type 1 holds two groups to claim, type 2 one, type 3 none (hidden).
    EXPECT_TRUE(visible(s->tabAt(0)->m_pCountLabel));
    EXPECT_EQ(text(s->tabAt(0)->m_pCountLabel), "2");
    EXPECT_TRUE(visible(s->tabAt(0)->m_pNotice));
    EXPECT_EQ(text(s->tabAt(1)->m_pCountLabel), "1");
    EXPECT_FALSE(visible(s->tabAt(2)->m_pCountLabel));
    EXPECT_FALSE(visible(s->tabAt(2)->m_pNotice));

    EXPECT_EQ(text(s->m_pTotalText), "[meta fontSize=\"18\" fontColor=\"4294962587\" /]成就点 "
                                     "[meta fontSize=\"18\" fontColor=\"4294967295\" /]23");

    // Incomplete rows by descending progress (1.2, 1.1, 0), then the complete ones.
    const std::vector<int32_t> order = groupsInOrder(s);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], P::kGuide);
    EXPECT_EQ(order[1], P::kClaimSecond);
    EXPECT_EQ(order[2], P::kUntouched);
    EXPECT_TRUE((order[3] == P::kDone && order[4] == P::kZeroTarget) ||
                (order[3] == P::kZeroTarget && order[4] == P::kDone));

    struct Row {
        const char* name;
        int32_t group;
        int32_t shownLevel;
        size_t places, lit;
        int badgeFrame; // -1: hidden
        bool completed, claim;
        const char* points;
        const char* gift;
        bool giftIcon;
    } rows[] = {
        {"claimable first level", P::kGuide, 1, 3, 1, 0, false, true, "x15", "x2", true},
        {"second of two reached, the first claimed", P::kClaimSecond, 12, 3, 2, 1, false, true, "x0", "", false},
        {"all reached and claimed: the last", P::kDone, 22, 2, 2, -1, true, false, nullptr, nullptr, false},
        {"nothing reached: the first", P::kUntouched, 31, 2, 1, 0, false, false, "x50", "x3", true},
        {"target 0: complete", P::kZeroTarget, 41, 1, 1, -1, true, false, nullptr, nullptr, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AchievementItem* row = rowOf(s, r.group);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_stHonor.id, r.shownLevel);
        size_t places = 0, lit = 0;
        for (CSprite* star : row->m_vStars)
            (star->getWidth() == 42 ? places : lit) += 1;
        EXPECT_EQ(places, r.places);
        EXPECT_EQ(lit, r.lit);
        EXPECT_EQ(visible(row->m_pBadge), r.badgeFrame >= 0);
        if (r.badgeFrame >= 0)
            EXPECT_EQ(row->m_pBadge->GetSubIndex(), r.badgeFrame);
        EXPECT_EQ(visible(row->m_pCompleted), r.completed);
        EXPECT_EQ(row->isComplete() == 1, r.completed);
        EXPECT_EQ(visible(row->m_pClaim), r.claim);
        EXPECT_FALSE(visible(row->m_pGo)) << "agency level 4";
        EXPECT_EQ(visible(row->m_pPointsText), !r.completed);
        if (r.points != nullptr)
            EXPECT_EQ(text(row->m_pPointsText), r.points);
        if (r.gift != nullptr)
            EXPECT_EQ(text(row->m_pGiftText), r.gift);
        EXPECT_EQ(row->m_pGiftIcon != nullptr, r.giftIcon);
        if (row->m_pGiftIcon != nullptr)
            EXPECT_NEAR(row->m_pGiftIcon->getWidth() * row->m_pGiftIcon->getScaleX(), 25.0f, 0.5f);
    }
    EXPECT_EQ(text(rowOf(s, P::kGuide)->m_pNameText), "初出茅庐");
    {
        // The first tab as the player sees it: two claimable rows at the top.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("achievements-rows", "tasks");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    EXPECT_EQ(text(rowOf(s, P::kGuide)->m_pDescText), "通关十次");

    // The second tab: its packet is missing, so no icon and an empty gift text.
    tapTab(s, 1);
    EXPECT_EQ(s->m_nCurType, 2);
    EXPECT_EQ(s->tabAt(1)->m_pIcon->GetSubIndex(), 1);
    EXPECT_EQ(s->tabAt(0)->m_pIcon->GetSubIndex(), 0);
    ASSERT_EQ(s->rowCount(), 1u);
    EXPECT_EQ(s->rowAt(0)->m_pGiftIcon, nullptr);
    EXPECT_EQ(text(s->rowAt(0)->m_pGiftText), "");
    tapTab(s, 4);
    EXPECT_EQ(s->rowCount(), 0u) << "a type without rows";

    // Agency level 5: every row whose go scene lies in 20000 to 20111 shows it, completed rows too.
    data->m_stProfile.avatarLvl = 5;
    tapTab(s, 0);
    for (int32_t group : {P::kGuide, P::kClaimSecond, P::kDone})
        EXPECT_TRUE(visible(rowOf(s, group)->m_pGo)) << group;
    for (int32_t group : {P::kUntouched, P::kZeroTarget})
        EXPECT_FALSE(visible(rowOf(s, group)->m_pGo)) << group;

    // The go button of 20111 changes nothing; that of the shop shows it pushed, returning here.
    ASSERT_NO_FATAL_FAILURE(tapRowSprite(s, rowOf(s, P::kClaimSecond), AchievementItem::kGoSprite));
    EXPECT_EQ(achievement(), s);
    ASSERT_NO_FATAL_FAILURE(tapRowSprite(s, rowOf(s, P::kGuide), AchievementItem::kGoSprite));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_SHOP);
    EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_ACHIEVEMENT);
    EXPECT_EQ(placeholder()->getShownPara().arg, 0);
    EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_SHOP);

    // The leaderboards with every parameter 0, and the home without parameters, both pushed.
    s = openAnew();
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapSceneSprite(s->m_pRanksButton));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_RANK);
    EXPECT_TRUE(placeholder()->hasShownPara());
    EXPECT_EQ(placeholder()->getShownPara().arg, 0);
    EXPECT_EQ(placeholder()->getShownPara().arg2, 0);
    EXPECT_EQ(placeholder()->getShownPara().returnScene, 0);
    EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_RANK);
    s = openAnew();
    ASSERT_NO_FATAL_FAILURE(tapSceneSprite(s->m_pHomeButton));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
    EXPECT_FALSE(placeholder()->hasShownPara());
    EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HOME);
}

TEST_F(AchievementsScreenTest, QuantitiesAndTheGiftRuleOverServerNumbers) {
    ASSERT_NO_FATAL_FAILURE(start());
    Achievement* s = openAnew();
    ASSERT_NE(s, nullptr);

    // isCanGetGift(10001, 1): 0 before the level is reached, 1 while unclaimed, 0 once claimed.
    struct Gift {
        const char* name;
        std::vector<std::pair<int32_t, bool>> levels;
        bool entry;
        int32_t want;
    } gifts[] = {
        {"no entry for the group", {}, false, 0},
        {"nothing reached", {}, true, 0},
        {"reached, unclaimed", {{1, false}}, true, 1},
        {"reached, claimed", {{1, true}}, true, 0},
        {"another level unclaimed", {{1, true}, {2, false}}, true, 0},
    };
    for (const Gift& g : gifts) {
        SCOPED_TRACE(g.name);
        data->m_mapHonorInfos.erase("10001");
        if (g.entry)
            data->m_mapHonorInfos["10001"] = P::honour(P::kGuide, {}, g.levels);
        EXPECT_EQ(Achievement::isCanGetGift(P::kGuide, 1), g.want);
    }

    // The progress sum and the total held to 32 bits; the shown level's ratio finite.
    struct Extreme {
        const char* name;
        std::vector<int32_t> progress;
        int32_t cur;
    } extremes[] = {
        {"INT32_MAX twice", {INT32_MAX, INT32_MAX}, INT32_MAX},
        {"INT32_MIN twice", {INT32_MIN, INT32_MIN}, INT32_MIN},
        {"INT32_MAX and INT32_MIN", {INT32_MAX, INT32_MIN}, -1},
    };
    for (const Extreme& e : extremes) {
        SCOPED_TRACE(e.name);
        data->m_mapHonorInfos[std::to_string(P::kUntouched)] = P::honour(P::kUntouched, e.progress, {});
        EXPECT_EQ(s->getMyHonorCurCnt(P::kUntouched), e.cur);
        tapTab(s, 0);
        AchievementItem* row = rowOf(s, P::kUntouched);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_nCurCnt, e.cur);
        EXPECT_FALSE(std::isnan(row->progress()));
    }
    // Star counts at the ends: no more places than the row holds (eight from the first
    // place), none lit below 1, the badge left as it was.
    struct Stars {
        const char* name;
        int32_t stars;
        size_t places, lit;
    } starRows[] = {
        {"INT32_MAX stars", INT32_MAX, 8, 8},
        {"INT32_MIN stars", INT32_MIN, 3, 0},
    };
    data->m_mapHonorInfos["10001"] = P::honour(P::kGuide, {12}, {{1, false}});
    for (const Stars& r : starRows) {
        SCOPED_TRACE(r.name);
        data->m_stConfData.honorsByType[1][0].star = r.stars;
        tapTab(s, 0);
        AchievementItem* row = rowOf(s, P::kGuide);
        ASSERT_NE(row, nullptr);
        size_t places = 0, lit = 0;
        for (CSprite* star : row->m_vStars)
            (star->getWidth() == 42 ? places : lit) += 1;
        EXPECT_EQ(places, r.places);
        EXPECT_EQ(lit, r.lit);
    }
    data->m_stConfData.honorsByType[1][0].star = 1;

    data->m_stConfData.honorsByType[1][0].points = INT32_MAX;
    data->m_stConfData.honorsByType[1][3].points = INT32_MAX;
    data->m_mapHonorInfos["10001"] = P::honour(P::kGuide, {12}, {{1, true}});
    EXPECT_EQ(Achievement::getTotalHonorScore(), INT32_MAX);
    data->m_stConfData.honorsByType[1][0].points = INT32_MIN;
    data->m_stConfData.honorsByType[1][3].points = INT32_MIN;
    EXPECT_EQ(Achievement::getTotalHonorScore(), INT32_MIN);
}

TEST_F(AchievementsScreenTest, ClaimsRepliesAndRefusals) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Past the guide, so closing the award panel starts no story.
    data->m_stProfile.achievementGuideStep = 1;
    Achievement* s = openAnew();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sent(CMD_GET_ALL_ACHI), 1u);
    // Shown again within 5 s of server time: no second 105.
    screen.advance(3000);
    screen.showScene(SCENE_HOME, nullptr, false);
    screen.tick();
    screen.showScene(SCENE_ACHIEVEMENT, nullptr, true);
    screen.tick();
    settle();
    s = achievement();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sent(CMD_GET_ALL_ACHI), 1u);
    // Past 5 s the states are asked for again.
    screen.advance(3000);
    screen.showScene(SCENE_HOME, nullptr, false);
    screen.tick();
    screen.showScene(SCENE_ACHIEVEMENT, nullptr, true);
    screen.tick();
    settle();
    s = achievement();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sent(CMD_GET_ALL_ACHI), 2u);

    // A claim raising the points by 15: item 19 with 15 first, then the reply's awards.
    answerClaim(1, {{P::kGiftItem, P::kGiftCount}});
    ASSERT_NO_FATAL_FAILURE(tapRowSprite(s, rowOf(s, P::kGuide), AchievementItem::kClaimSprite));
    settle();
    ASSERT_EQ(sent(CMD_GET_ACHI_AWARD), 1u);
    auto claim = lastRecord<ORVL::TGetHonorAwardParamIn>(CMD_GET_ACHI_AWARD);
    EXPECT_EQ(claim.uid, std::to_string(kUid));
    EXPECT_EQ(claim.typeId, P::kGuide);
    EXPECT_EQ(claim.honorId, 1);
    EXPECT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
    const std::vector<std::vector<int32_t>> first = {{1, 19, P::kGuidePoints}, {1, P::kGiftItem, P::kGiftCount}};
    EXPECT_EQ(panelAwards(s->m_pAwardPanel), first);
    EXPECT_EQ(data->m_nShownHonorScore, P::kClaimedPoints + P::kGuidePoints);
    EXPECT_EQ(text(s->m_pTotalText).substr(text(s->m_pTotalText).size() - 2), "38");
    EXPECT_EQ(Achievement::isCanGetGift(P::kGuide, 1), 0);
    // The claimed group's row is bound again at its next level, not moved.
    EXPECT_EQ(s->rowAt(0)->m_stHonor.chainId, P::kGuide);
    EXPECT_EQ(s->rowAt(0)->m_stHonor.id, 2);
    EXPECT_FALSE(visible(s->rowAt(0)->m_pClaim));
    EXPECT_EQ(text(s->tabAt(0)->m_pCountLabel), "1");
    s->m_pAwardPanel->hide();
    screen.tick();

    // A second claim adding no points (level 12 is worth 0): only the reply's awards.
    answerClaim(12, {{6, 4}});
    ASSERT_NO_FATAL_FAILURE(tapRowSprite(s, rowOf(s, P::kClaimSecond), AchievementItem::kClaimSprite));
    settle();
    ASSERT_EQ(sent(CMD_GET_ACHI_AWARD), 2u);
    EXPECT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
    const std::vector<std::vector<int32_t>> second = {{1, 6, 4}};
    EXPECT_EQ(panelAwards(s->m_pAwardPanel), second);
    EXPECT_EQ(rowOf(s, P::kClaimSecond)->m_stHonor.id, 13);
    s->m_pAwardPanel->hide();
    screen.tick();

    // Nothing to claim: a toast, no request.
    hideToast();
    rowOf(s, P::kUntouched)->m_pClaim->setVisible(true);
    ASSERT_NO_FATAL_FAILURE(tapRowSprite(s, rowOf(s, P::kUntouched), AchievementItem::kClaimSprite));
    EXPECT_EQ(toast(), "暂无奖励可领取");
    EXPECT_EQ(sent(CMD_GET_ACHI_AWARD), 2u);

    // A refusal shows the server's text in a notice dialog and changes nothing.
    data->m_stConfData.errorMessages[731] = "成就未达成";
    answerClaim(51, {{6, 1}}, 731);
    tapTab(s, 1);
    ASSERT_NO_FATAL_FAILURE(tapRowSprite(s, rowOf(s, P::kSecondType), AchievementItem::kClaimSprite));
    settle();
    EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
    EXPECT_NE(okDialogText(s).find("成就未达成"), std::string::npos) << okDialogText(s);
    EXPECT_FALSE(s->hasPopComponent(s->m_pAwardPanel));
    EXPECT_EQ(Achievement::isCanGetGift(P::kSecondType, 51), 1);

    // A failed 78: the application-exit dialog on the root scene.
    server().scenario().queueReply(CMD_SET_GUIDE_ID_WITH_TYPE,
                                   standin::bareReply(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TDataNotify(), 5, true).reply);
    s->setAchievementGuideId();
    settle();
    EXPECT_EQ(data->m_stProfile.achievementGuideStep, 1);
    auto* root = dynamic_cast<SceneBase*>(SystemManager::getRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_nOkDialogValue, DLG_EXIT_APP);
    ASSERT_NE(root->m_pOkDialog, nullptr);
    EXPECT_EQ(root->m_pOkDialog->getIntValue(0), DLG_EXIT_APP) << "its confirmation quits";
    EXPECT_NE(okDialogText(root).find("网络异常，请重新登录！"), std::string::npos) << okDialogText(root);
}

TEST_F(AchievementsScreenTest, TheGuideClaimsTheFirstHonourAndEndsOnce) {
    ASSERT_NO_FATAL_FAILURE(start());
    auto storyOn = [&](Achievement* a) {
        StoryPlay* play = a->m_pStoryPlay;
        return play != nullptr && a->hasPopComponent(play->m_pDialogPanel) ? play->m_pDialogPanel : nullptr;
    };
    auto closeLine = [&](Achievement* a, int32_t group) {
        StoryDialogPanel* line = storyOn(a);
        ASSERT_NE(line, nullptr) << "no line of group " << group;
        EXPECT_EQ(a->m_pStoryPlay->m_stStoryGroup.id, group);
        ASSERT_TRUE(screen.tapComponent(line));
        screen.tick();
    };
    TScenePara para;
    para.arg = 1;
    para.arg2 = 1;
    Achievement* s = openAnew(&para);
    ASSERT_NE(s, nullptr);
    // The story of (1, 1); its end claims honour 1 of group 10001.
    answerClaim(1, {{P::kGiftItem, P::kGiftCount}});
    ASSERT_NO_FATAL_FAILURE(closeLine(s, P::kStoryGroups[0]));
    settle();
    ASSERT_EQ(sent(CMD_GET_ACHI_AWARD), 1u);
    auto claim = lastRecord<ORVL::TGetHonorAwardParamIn>(CMD_GET_ACHI_AWARD);
    EXPECT_EQ(claim.typeId, P::kGuide);
    EXPECT_EQ(claim.honorId, 1);
    ASSERT_TRUE(s->hasPopComponent(s->m_pAwardPanel));

    // The award panel closing with guide step 0 starts (2, 1); its end hides the panel,
    // sets the step and sends 78 {uid, 1, 3}; the reply starts (3, 1).
    s->m_pAwardPanel->hide();
    screen.tick();
    ASSERT_NO_FATAL_FAILURE(closeLine(s, P::kStoryGroups[1]));
    EXPECT_EQ(data->m_stProfile.achievementGuideStep, 1);
    EXPECT_FALSE(s->hasPopComponent(s->m_pAwardPanel));
    settle();
    ASSERT_EQ(sent(CMD_SET_GUIDE_ID_WITH_TYPE), 1u);
    auto guide = lastRecord<ORVL::TSetGuideIdWithTypeParamIn>(CMD_SET_GUIDE_ID_WITH_TYPE);
    EXPECT_EQ(guide.uid, std::to_string(kUid));
    EXPECT_EQ(guide.guideId, 1);
    EXPECT_EQ(guide.guideType, 3);
    ASSERT_NO_FATAL_FAILURE(closeLine(s, P::kStoryGroups[2]));
    EXPECT_EQ(storyOn(s), nullptr);

    // Closing the award panel again starts nothing.
    answerClaim(12, {{6, 1}});
    ASSERT_NO_FATAL_FAILURE(tapRowSprite(s, rowOf(s, P::kClaimSecond), AchievementItem::kClaimSprite));
    settle();
    ASSERT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
    s->m_pAwardPanel->hide();
    screen.tick();
    EXPECT_EQ(storyOn(s), nullptr);
    EXPECT_EQ(sent(CMD_SET_GUIDE_ID_WITH_TYPE), 1u);
}

} // namespace
} // namespace achievementtest
