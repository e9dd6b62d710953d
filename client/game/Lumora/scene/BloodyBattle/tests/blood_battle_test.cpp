// The blood battle on the real client: the adventure hub's entry page, the new
// scene's difficulty choice, frame and close button, the cards, the enemy
// line-up and the fight order panel, the fight show panel before and after a
// fight, the fight's parameters, the outcome notifications (heard only while
// shown), the blessing pop-up and the rankings' least form. The fight's result
// panel reaches the scene only as its notifications; no blood battle screen
// sends a request. One client per case, rows under SCOPED_TRACE.
#include "rank_screen.h"

#include <functional>

#include "BloodBattleRankLeast.h"
#include "CBloodAnmyDetailPanel.h"
#include "CBloodBattleGuideScene.h"
#include "CBloodBattlePlayer.h"
#include "CBloodBattleScene.h"
#include "CBloodBattleShowPanel.h"
#include "CBloodBlessPanel.h"
#include "CBloodDifSelPanel.h"
#include "ChuangDangScene.h"
#include "FightDefs.h"
#include "NotificationCenter.h"
#include "Page.h"
#include "SetPetTeamPanel.h"
#include "StandinPlayScenario.h"
#include "StudioModel.h"

namespace ranktest {
namespace {

using Scene = CBloodBattleScene;

class BloodBattleTest : public RankScreen {
protected:
    void startBlood(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(start(std::move(options)));
        // What the hub and the fight order panel ask, answered as play answers it.
        standin::addEntries(server().scenario(), standin::playScenario());
    }
    Scene* blood() { return screen.currentScene<Scene>(SCENE_BLOOD_BATTLE); }
    // The blood battle made anew over the home, pushed.
    Scene* openAnew() {
        screen.showScene(SCENE_HOME, nullptr, false);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_BLOOD_BATTLE);
        screen.tick();
        screen.showScene(SCENE_BLOOD_BATTLE, nullptr, true);
        screen.tick();
        return blood();
    }
    // Every request of the whole stand-in log, so a case can tell that none went out.
    size_t allSent() { return screen.server()->requests().size(); }
    static bool onScene(Scene* s, Component* panel) { return panel != nullptr && s->getComponentIndexOf(panel) >= 0; }
    static bool onPopups(SceneBase* s, Component* panel) {
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            if (s->getPopComponent(i) == panel)
                return true;
        return false;
    }
    void tapIn(StudioWindow* window, int sprite, int x, int y) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(screen.tapSprite(window, sprite, x, y)) << "sprite " << sprite;
        screen.tick();
    }
    // A card's sprite: the panel at (0, 45), the card at its place in it.
    void tapCard(Scene* s, int card, int sprite) {
        CBloodDifSelPanel* panel = s->m_pDifSelPanel;
        ASSERT_NE(panel, nullptr);
        CBloodDifSelItem* item = panel->m_pDifSelItems[card];
        tapIn(item, sprite, panel->getX() + item->getX(), panel->getY() + item->getY());
    }
    void tapStrip(Scene* s, StudioWindow* strip, int sprite) {
        CBloodBattleShowPanel* panel = s->m_pShowPanel;
        ASSERT_NE(strip, nullptr);
        tapIn(strip, sprite, panel->getX() + strip->getX(), panel->getY() + strip->getY());
    }
    // Which of the three strips shows: 1, 2, 3, or 0 for none or more than one.
    static int stripShown(CBloodBattleShowPanel* panel) {
        const bool shown[3] = {panel->m_pBeginSub != nullptr && panel->m_pBeginSub->isVisible(),
                               panel->m_pReliveSub != nullptr && panel->m_pReliveSub->isVisible(),
                               panel->m_pDefendSub != nullptr && panel->m_pDefendSub->isVisible()};
        return shown[0] + shown[1] + shown[2] != 1 ? 0 : (shown[0] ? 1 : shown[1] ? 2 : 3);
    }
    static void post(const char* name) { NotificationCenter::sharedNotificationCenter()->postNotification(name); }
};

TEST_F(BloodBattleTest, TheEntryPageOpensANewSceneOnTheDifficultyChoice) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    TScenePara para;
    para.arg2 = SUB_SCENE_BLOOD_BATTLE;
    screen.showScene(SCENE_CHUANG_DANG, &para, true);
    screen.tick();
    auto* hub = screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG);
    ASSERT_NE(hub, nullptr);
    auto* guide = dynamic_cast<CBloodBattleGuideScene*>(hub->getCurSubScene());
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(guide->m_bClipRectSetting) << "clipped to its bounds";
    const size_t before = allSent();
    tapIn(guide, CBloodBattleGuideScene::kEnterSprite, hub->getX() + guide->getX(), hub->getY() + guide->getY());
    Scene* s = blood();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(history().back(), SCENE_BLOOD_BATTLE);
    EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_DIF_SEL);

    // The difficulty panel at (0, 45) with its three cards; the frame and the close button over it.
    ASSERT_NE(s->m_pDifSelPanel, nullptr);
    EXPECT_TRUE(onScene(s, s->m_pDifSelPanel));
    EXPECT_EQ(s->m_pDifSelPanel->getX(), 0);
    EXPECT_EQ(s->m_pDifSelPanel->getY(), 45);
    const int cardX[] = {35, 275, 525};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s->m_pDifSelPanel->m_pDifSelItems[i]->getX(), cardX[i]);
        EXPECT_EQ(s->m_pDifSelPanel->m_pDifSelItems[i]->getY(), 90);
    }
    EXPECT_EQ(s->m_pShowPanel, nullptr) << "made on first use";
    ASSERT_NE(s->m_pFrame, nullptr);
    EXPECT_EQ(s->m_pFrame->getX(), 0);
    EXPECT_EQ(s->m_pFrame->getY(), 0);
    EXPECT_EQ(s->m_pFrame->getShowPriority(), 8);
    EXPECT_FALSE(s->m_pFrame->isFocusable());
    ASSERT_NE(s->m_pClose, nullptr);
    EXPECT_EQ(s->m_pClose->getX(), 732);
    EXPECT_EQ(s->m_pClose->getY(), 6);
    EXPECT_EQ(s->m_pClose->getShowPriority(), 9);
    ASSERT_TRUE(screen.tapComponent(s->m_pClose));
    screen.tick();
    EXPECT_EQ(screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG), hub) << "back along the history";
    ASSERT_TRUE(settle());
    EXPECT_EQ(allSent(), before) << "no blood battle screen asks the server";
}

TEST_F(BloodBattleTest, ACardLeadsToTheFightShowPanelAndItsButtons) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    Scene* s = openAnew();
    ASSERT_NE(s, nullptr);
    const size_t before = allSent();
    for (int card = 0; card < 3; ++card) {
        SCOPED_TRACE(card);
        s->setBloodBattleState(Scene::BLOODBATTLE_STATE_DIF_SEL);
        ASSERT_NO_FATAL_FAILURE(tapCard(s, card, CBloodDifSelItem::kSelectSprite));
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_FIGHT_BEGIN);
        EXPECT_FALSE(onScene(s, s->m_pDifSelPanel));
        CBloodBattleShowPanel* panel = s->m_pShowPanel;
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(onScene(s, panel));
        EXPECT_EQ(panel->getX(), 0);
        EXPECT_EQ(panel->getY(), 45);
        EXPECT_EQ(stripShown(panel), 1);
        EXPECT_EQ(panel->m_pBeginSub->getX(), 260);
        EXPECT_EQ(panel->m_pBeginSub->getY(), 45);
        EXPECT_EQ(panel->m_pSelfPlayer->getX(), 50);
        EXPECT_EQ(panel->m_pSelfPlayer->getY(), 65);
        EXPECT_EQ(panel->m_pEnemyPlayer->getX(), 505);
        EXPECT_EQ(panel->m_pEnemyPlayer->getY(), 65);
        // One ability item per action of sprite 1778, every showing afresh.
        Page* grid = panel->m_pSelfPlayer->m_pSelfPage;
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->getItemCount(), 6);
        for (int i = 0; i < 6; ++i) {
            auto* item = dynamic_cast<CBloodBattleAbilityItem*>(grid->getItemByIndex(i));
            ASSERT_NE(item, nullptr);
            // Made 80 x 80 (its number across the bottom), standing in the grid's cells of 30 x 80, four a line.
            EXPECT_EQ(item->m_pValueText->getY(), 64);
            EXPECT_EQ(item->m_pValueText->getWidth(), 80);
            EXPECT_EQ(item->getX(), 50 * (i % 4));
            EXPECT_EQ(text(item->m_pValueText), "0");
        }
        EXPECT_EQ(panel->m_pEnemyPlayer->m_pEnemyPage->getItemCount(), 0);
        EXPECT_EQ(panel->m_pEnemyPlayer->m_pSelfPage, nullptr);
    }
    CBloodBattleShowPanel* panel = s->m_pShowPanel;
    // The enemy's scout does nothing; the card's scout toasts each time.
    CBloodBattlePlayer* enemy = panel->m_pEnemyPlayer;
    Toast::hide();
    tapIn(enemy, CBloodBattlePlayer::kDetectSprite, panel->getX() + enemy->getX(), panel->getY() + enemy->getY());
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(s->getPopComponentsCount(), 0);
    EXPECT_EQ(stripShown(panel), 1);
    s->setBloodBattleState(Scene::BLOODBATTLE_STATE_DIF_SEL);
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        Toast::hide();
        ASSERT_NO_FATAL_FAILURE(tapCard(s, 1, CBloodDifSelItem::kDetectSprite));
        EXPECT_EQ(toast(), "侦查");
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_DIF_SEL);
    }
    ASSERT_NO_FATAL_FAILURE(tapCard(s, 2, CBloodDifSelItem::kSelectSprite));
    EXPECT_EQ(panel->m_pSelfPlayer->m_pSelfPage->getItemCount(), 6) << "six again on the next showing";

    // The fight: 20008 pushed, back to 20102, fight type 9 from the blood battle.
    ASSERT_NO_FATAL_FAILURE(tapStrip(s, panel->m_pBeginSub, CBloodBattlePkShowSub1::kFightSprite));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FIGHT);
    EXPECT_EQ(history().back(), SCENE_FIGHT);
    const TScenePara& fight = placeholder()->getShownPara();
    EXPECT_EQ(fight.returnScene, SCENE_BLOOD_BATTLE);
    EXPECT_EQ(fight.arg, 0);
    EXPECT_EQ(fight.arg2, 0);
    EXPECT_EQ(fight.mode, 0);
    const auto* f = static_cast<const tag_FightPara*>(fight.extra);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_nFightType, 9);
    EXPECT_EQ(f->m_nSkipType, 0);
    EXPECT_EQ(f->m_eBattleFrom, 8);
    EXPECT_EQ(f->m_nBgIndex, -1);
    SceneManager::getInstance()->backScene(nullptr);
    screen.tick();
    ASSERT_EQ(blood(), s);
    EXPECT_EQ(stripShown(panel), 1) << "shown again in the before-fight form";

    // The generals button: 20012 pushed with mode 107.
    ASSERT_NO_FATAL_FAILURE(tapIn(panel, CBloodBattleShowPanel::kGeneralsSprite, panel->getX(), panel->getY()));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
    EXPECT_EQ(placeholder()->getShownPara().mode, 107);
    EXPECT_EQ(history().back(), SCENE_PET_MAIN);
    SceneManager::getInstance()->backScene(nullptr);
    screen.tick();
    ASSERT_EQ(blood(), s);
    ASSERT_TRUE(settle());
    EXPECT_EQ(allSent(), before) << "no blood battle screen asks the server";
}

TEST_F(BloodBattleTest, OutcomesMoveTheStateOnlyWhileShownAndTheBlessingsCloseLeavingTheChoice) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    Scene* s = openAnew();
    ASSERT_NE(s, nullptr);
    const size_t before = allSent();
    // Two wins: the difficulty panel with the blessing pop-up over it, three cards each time.
    for (int win = 0; win < 2; ++win) {
        SCOPED_TRACE(win);
        ASSERT_NO_FATAL_FAILURE(tapCard(s, 0, CBloodDifSelItem::kSelectSprite));
        post("FIGHT_RESULT_WIN");
        screen.tick();
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_DIF_SEL);
        EXPECT_TRUE(onScene(s, s->m_pDifSelPanel));
        EXPECT_FALSE(onScene(s, s->m_pShowPanel));
        CBloodBlessPanel* bless = s->m_pBlessPanel;
        ASSERT_NE(bless, nullptr);
        EXPECT_TRUE(onPopups(s, bless));
        EXPECT_TRUE(s->m_bPopMaskEnabled);
        EXPECT_EQ(s->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(bless->getX(), (s->getWidth() - bless->getWidth()) / 2);
        EXPECT_EQ(bless->getY(), (s->getHeight() - bless->getHeight()) / 2);
        ASSERT_EQ(bless->m_pPage->getItemCount(), 3);
        if (win == 0) {
            // Taking the second blessing closes the pop-up.
            auto* card = dynamic_cast<CBloodBlessItem*>(bless->m_pPage->getItemByIndex(1));
            ASSERT_NE(card, nullptr);
            ASSERT_TRUE(screen.tapSprite(card, CBloodBlessItem::kSelectSprite,
                                         bless->getX() + bless->m_pPage->getX() + card->getX(),
                                         bless->getY() + bless->m_pPage->getY() + card->getY()));
        } else {
            ASSERT_TRUE(screen.tapSprite(bless, CBloodBlessPanel::kCloseSprite, bless->getX(), bless->getY()));
        }
        screen.tick();
        EXPECT_FALSE(onPopups(s, bless));
        EXPECT_TRUE(onScene(s, s->m_pDifSelPanel)) << "the difficulty choice stays";
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_DIF_SEL);
    }

    // Losses: result 2 offers the relive strip, another result the back-only strip.
    struct Row {
        const char* what;
        int32_t result;
        int strip;
    } rows[] = {{"result 2: relive", 2, 2},
                {"result 1: back only", 1, 3},
                {"result INT32_MIN", INT32_MIN, 3},
                {"result INT32_MAX", INT32_MAX, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_NO_FATAL_FAILURE(tapCard(s, 1, CBloodDifSelItem::kSelectSprite));
        data->m_stPkReport.result = r.result;
        post("FIGHT_RESULT_LOSS");
        screen.tick();
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_FIGHT_END);
        CBloodBattleShowPanel* panel = s->m_pShowPanel;
        ASSERT_EQ(stripShown(panel), r.strip);
        if (r.strip == 2) {
            ASSERT_NO_FATAL_FAILURE(tapStrip(s, panel->m_pReliveSub, CBloodBattlePkShowSub2::kReliveSprite));
            EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_FIGHT_BEGIN);
            EXPECT_EQ(stripShown(panel), 1) << "the before-fight form";
            data->m_stPkReport.result = 2;
            post("FIGHT_RESULT_LOSS");
            ASSERT_NO_FATAL_FAILURE(tapStrip(s, panel->m_pReliveSub, CBloodBattlePkShowSub2::kBackSprite));
        } else {
            ASSERT_NO_FATAL_FAILURE(tapStrip(s, panel->m_pDefendSub, CBloodBattlePkShowSub3::kBackSprite));
        }
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_DIF_SEL);
        EXPECT_TRUE(onScene(s, s->m_pDifSelPanel));
        EXPECT_FALSE(onScene(s, panel));
    }

    // Hidden: neither notification changes anything; left after a loss, the scene comes back after the fight.
    data->m_stPkReport.result = 1;
    ASSERT_NO_FATAL_FAILURE(tapCard(s, 0, CBloodDifSelItem::kSelectSprite));
    post("FIGHT_RESULT_LOSS");
    screen.showScene(SCENE_HOME, nullptr, true);
    screen.tick();
    for (const char* name : {"FIGHT_RESULT_WIN", "FIGHT_RESULT_LOSS"}) {
        SCOPED_TRACE(name);
        post(name);
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_FIGHT_END);
        EXPECT_FALSE(onPopups(s, s->m_pBlessPanel));
    }
    SceneManager::getInstance()->backScene(nullptr);
    screen.tick();
    ASSERT_EQ(blood(), s);
    EXPECT_TRUE(onScene(s, s->m_pShowPanel));
    EXPECT_EQ(stripShown(s->m_pShowPanel), 3);

    // A reply reaching the scene is taken without effect; no payload or another event is not.
    TTransNotify reply;
    reply.cmd = CMD_GET_RANK_LIST;
    EXPECT_TRUE(s->execute(EVENT_NET_REPLY, &reply));
    EXPECT_FALSE(s->execute(EVENT_NET_REPLY, nullptr));
    EXPECT_FALSE(s->execute(9999, nullptr));
    EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_FIGHT_END);
    EXPECT_EQ(stripShown(s->m_pShowPanel), 3);

    // A state outside 0 to 2 is only stored.
    s->setBloodBattleState(static_cast<Scene::BLOODBATTLESTATE>(7));
    EXPECT_EQ(s->m_nState, 7);
    EXPECT_TRUE(onScene(s, s->m_pShowPanel));
    EXPECT_FALSE(onScene(s, s->m_pDifSelPanel));

    // The ranking button shows the same pop-up each time: its least form for now.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        CBloodBattleRankPanel* before = s->m_pRankPanel;
        ASSERT_NO_FATAL_FAILURE(tapIn(s, Scene::kRankSprite, 0, 0));
        ASSERT_NE(s->m_pRankPanel, nullptr);
        if (tap == 1)
            EXPECT_EQ(s->m_pRankPanel, before);
        EXPECT_TRUE(s->m_pRankPanel->isOpen());
        EXPECT_EQ(s->m_pRankPanel->countOf("show()"), tap + 1);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(s->m_pRankPanel->isOpen());
    }
    ASSERT_TRUE(settle());
    EXPECT_EQ(allSent(), before) << "no blood battle screen asks the server";
}

TEST_F(BloodBattleTest, TheEnemyLineUpShowsFiveRowsAndLeadsToTheFightOrder) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    Scene* s = openAnew();
    ASSERT_NE(s, nullptr);
    auto open = [&] { ASSERT_NO_FATAL_FAILURE(tapCard(s, 2, CBloodDifSelItem::kDetailSprite)); };
    struct Row {
        const char* what;
        int sprite;
    } rows[] = {{"sprite 1 closes", CBloodAnmyDetailPanel::kCloseSprite},
                {"sprite 3 closes", CBloodAnmyDetailPanel::kBackSprite},
                {"sprite 2 closes and opens the fight order", CBloodAnmyDetailPanel::kAnswerSprite}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_NO_FATAL_FAILURE(open());
        CBloodAnmyDetailPanel* enemies = s->m_pDifSelPanel->m_pAnmyDetailPanel;
        ASSERT_NE(enemies, nullptr);
        EXPECT_TRUE(onPopups(s, enemies));
        EXPECT_EQ(s->m_nPopMaskColor, 0xA0000000u);
        ASSERT_EQ(enemies->m_pPage->getItemCount(), 5);
        for (int i = 0; i < 5; ++i) {
            auto* row = dynamic_cast<CBloodAnmyItem*>(enemies->m_pPage->getItemByIndex(i));
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->m_pHeadSprite, nullptr);
            EXPECT_EQ(row->m_pHeadSprite->GetSubIndex(), i);
            EXPECT_EQ(text(row->m_pPowerKey), "战力");
            EXPECT_EQ(text(row->m_pPowerValue), "");
        }
        ASSERT_TRUE(screen.tapSprite(enemies, r.sprite, enemies->getX(), enemies->getY()));
        screen.tick();
        EXPECT_FALSE(onPopups(s, enemies));
        EXPECT_TRUE(onScene(s, s->m_pDifSelPanel)) << "the difficulty choice as it was";
        if (r.sprite == CBloodAnmyDetailPanel::kAnswerSprite) {
            SetPetTeamPanel* order = enemies->m_pPetTeamPanel;
            ASSERT_NE(order, nullptr);
            EXPECT_TRUE(onPopups(s, order));
            EXPECT_EQ(order->m_nTeamKind, TEAM_ITEM_MAIN);
            order->hide();
            screen.tick();
        } else {
            EXPECT_EQ(enemies->m_pPetTeamPanel, nullptr);
        }
    }
    // The enemy column's line-up button opens its own pop-up, five rows again.
    ASSERT_NO_FATAL_FAILURE(tapCard(s, 0, CBloodDifSelItem::kSelectSprite));
    CBloodBattleShowPanel* panel = s->m_pShowPanel;
    CBloodBattlePlayer* enemy = panel->m_pEnemyPlayer;
    tapIn(enemy, CBloodBattlePlayer::kDetailSprite, panel->getX() + enemy->getX(), panel->getY() + enemy->getY());
    ASSERT_NE(enemy->m_pAnmyDetailPanel, nullptr);
    EXPECT_TRUE(onPopups(s, enemy->m_pAnmyDetailPanel));
    EXPECT_EQ(enemy->m_pAnmyDetailPanel->m_pPage->getItemCount(), 5);
}

TEST_F(BloodBattleTest, ASpriteWithoutActionsLeavesTheOwnAbilitiesEmpty) {
    ScreenHarness::Options options;
    options.editDemoProject = [](StudioProject& project) {
        if (project.sprites.size() > static_cast<size_t>(CBloodBattlePlayer::kAbilitySprite))
            project.sprites[CBloodBattlePlayer::kAbilitySprite].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(startBlood(options));
    Scene* s = openAnew();
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapCard(s, 0, CBloodDifSelItem::kSelectSprite));
    ASSERT_NE(s->m_pShowPanel, nullptr);
    EXPECT_EQ(s->m_pShowPanel->m_pSelfPlayer->m_pSelfPage->getItemCount(), 0);
    EXPECT_EQ(stripShown(s->m_pShowPanel), 1);
}

} // namespace
} // namespace ranktest
