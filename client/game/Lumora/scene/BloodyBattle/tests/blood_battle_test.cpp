// The blood battle on the real client: the adventure hub's entry page, the new
// scene's difficulty choice, frame and close button, the cards, the enemy
// line-up and the fight order panel, the fight show panel before and after a
// fight, the fight's parameters, the outcome notifications (heard only while
// shown), the blessing pop-up, and the ranking pop-up with its ranking and
// award tabs. The fight's result panel reaches the scene only as its
// notifications; no blood battle screen sends a request. One client per
// case, rows under SCOPED_TRACE.
#include "rank_screen.h"

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BloodBattleRankRows.h"
#include "CBloodBattleRankPanel.h"
#include "CBloodAnmyDetailPanel.h"
#include "CBloodBattleGuideScene.h"
#include "CBloodBattlePlayer.h"
#include "CBloodBattleScene.h"
#include "CBloodBattleShowPanel.h"
#include "CBloodBlessPanel.h"
#include "CBloodDifSelPanel.h"
#include "CScene.h"
#include "ChuangDangScene.h"
#include "ConfBuilder.h"
#include "ConfigManager.h"
#include "FightDefs.h"
#include "ImageText.h"
#include "NotificationCenter.h"
#include "List.h"
#include "Page.h"
#include "ScrollList.h"
#include "SetPetTeamPanel.h"
#include "StandinPlayScenario.h"
#include "StudioModel.h"

namespace ranktest {
namespace {

using Scene = CBloodBattleScene;

// Fixture for the blood battle cases. A case calls startBlood first, then openAnew for a fresh
// scene, and drives it with the tap helpers, which turn a sprite of a nested window into a tap at
// its place on the screen.
class BloodBattleTest : public RankScreen {
protected:
    // The inner assertion returns from this function alone when the client does not start, which
    // keeps server() from being used then. Callers wrap the call in ASSERT_NO_FATAL_FAILURE so
    // that the case stops too.
    void startBlood(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(start(std::move(options)));
        // What the hub and the fight order panel ask, answered as play answers it.
        standin::addEntries(server().scenario(), standin::playScenario());
    }
    Scene* blood() { return screen.currentScene<Scene>(SCENE_BLOOD_BATTLE); }
    // The blood battle made anew over the home, pushed.
    Scene* openAnew() {
        // Home is shown first so that the blood battle is no longer the current scene when
        // clearScene drops it. The tick after each step lets the change take effect before the
        // next one. Cases that alter the configuration rely on this, as a new scene builds its
        // panels again.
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
    // The null test comes first, so a panel that has not been made yet counts as not on the scene.
    static bool onScene(Scene* s, Component* panel) { return panel != nullptr && s->getComponentIndexOf(panel) >= 0; }
    // Pop-ups are looked up in their own list, apart from the components onScene searches. A panel
    // can therefore be off the scene and still be open as a pop-up.
    static bool onPopups(SceneBase* s, Component* panel) {
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            if (s->getPopComponent(i) == panel)
                return true;
        return false;
    }
    // x and y are the window's own position on the screen, to which callers add up the offsets of
    // its parents. The tick afterwards lets the tap's effects happen before the case looks at
    // them.
    void tapIn(StudioWindow* window, int sprite, int x, int y) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(screen.tapSprite(window, sprite, x, y)) << "sprite " << sprite;
        screen.tick();
    }
    // A card's sprite: the panel at (0, 45), the card at its place in it.
    void tapCard(Scene* s, int card, int sprite) {
        // The offsets add up: card 2 stands at (525, 90) in a panel at (0, 45), so its sprites are
        // tapped from (525, 135).
        CBloodDifSelPanel* panel = s->m_pDifSelPanel;
        ASSERT_NE(panel, nullptr);
        CBloodDifSelItem* item = panel->m_pDifSelItems[card];
        tapIn(item, sprite, panel->getX() + item->getX(), panel->getY() + item->getY());
    }
    // The strips are children of the fight show panel, so the panel's position is added to the
    // strip's: the first strip, at (260, 45) in a panel at (0, 45), is tapped from (260, 90).
    void tapStrip(Scene* s, StudioWindow* strip, int sprite) {
        CBloodBattleShowPanel* panel = s->m_pShowPanel;
        ASSERT_NE(strip, nullptr);
        tapIn(strip, sprite, panel->getX() + strip->getX(), panel->getY() + strip->getY());
    }
    // Which of the three strips shows: 1, 2, 3, or 0 for none or more than one.
    static int stripShown(CBloodBattleShowPanel* panel) {
        // A strip that has not been made counts as hidden, so the helper works before all three
        // exist.
        const bool shown[3] = {panel->m_pBeginSub != nullptr && panel->m_pBeginSub->isVisible(),
                               panel->m_pReliveSub != nullptr && panel->m_pReliveSub->isVisible(),
                               panel->m_pDefendSub != nullptr && panel->m_pDefendSub->isVisible()};
        // The three flags add up as 0 or 1. {false, true, false} sums to 1 and gives 2; two strips
        // showing at once sum to 2 and give 0, so an overlap fails a case just as a missing strip
        // does.
        return shown[0] + shown[1] + shown[2] != 1 ? 0 : (shown[0] ? 1 : shown[1] ? 2 : 3);
    }
    static void post(const char* name) { NotificationCenter::sharedNotificationCenter()->postNotification(name); }
};

// Follows the player's way in from the hub, checks the layout of a scene that has just been made,
// and leaves by the close button.
TEST_F(BloodBattleTest, TheEntryPageOpensANewSceneOnTheDifficultyChoice) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    TScenePara para;
    // arg2 names the hub's page to open, so the guide is the current sub scene without a tap on
    // the hub.
    para.arg2 = SUB_SCENE_BLOOD_BATTLE;
    screen.showScene(SCENE_CHUANG_DANG, &para, true);
    screen.tick();
    auto* hub = screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG);
    ASSERT_NE(hub, nullptr);
    auto* guide = dynamic_cast<CBloodBattleGuideScene*>(hub->getCurSubScene());
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(guide->m_bClipRectSetting) << "clipped to its bounds";
    // The whole request log is counted here, after the hub has opened, so requests of the hub's
    // own opening that are already logged do not count against the blood battle.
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
    // The show panel is made when a fight is first chosen. Code that runs during the difficulty
    // choice must expect a null pointer here.
    EXPECT_EQ(s->m_pShowPanel, nullptr) << "made on first use";
    ASSERT_NE(s->m_pFrame, nullptr);
    EXPECT_EQ(s->m_pFrame->getX(), 0);
    EXPECT_EQ(s->m_pFrame->getY(), 0);
    EXPECT_EQ(s->m_pFrame->getShowPriority(), 8);
    // The frame lies over the panel with the cards. If it took the focus, it could catch the taps
    // meant for the cards below it.
    EXPECT_FALSE(s->m_pFrame->isFocusable());
    ASSERT_NE(s->m_pClose, nullptr);
    EXPECT_EQ(s->m_pClose->getX(), 732);
    EXPECT_EQ(s->m_pClose->getY(), 6);
    // One above the frame's 8, so the close button is drawn over the frame and stays reachable.
    EXPECT_EQ(s->m_pClose->getShowPriority(), 9);
    ASSERT_TRUE(screen.tapComponent(s->m_pClose));
    screen.tick();
    // The same hub object comes back, so leaving the blood battle neither made a new hub nor
    // stacked another one.
    EXPECT_EQ(screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG), hub) << "back along the history";
    // Settling first gives a late request time to reach the log; without it the count below could
    // pass too early.
    ASSERT_TRUE(settle());
    EXPECT_EQ(allSent(), before) << "no blood battle screen asks the server";
}

// All three cards must lead to the same before-fight form. The case then tries the buttons that
// leave the scene and comes back after each, so it also checks what the scene keeps while it is
// covered.
TEST_F(BloodBattleTest, ACardLeadsToTheFightShowPanelAndItsButtons) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    Scene* s = openAnew();
    ASSERT_NE(s, nullptr);
    const size_t before = allSent();
    for (int card = 0; card < 3; ++card) {
        SCOPED_TRACE(card);
        // Returns to the choice before each card. From the second pass on the show panel already
        // exists, so those passes check that it is reused in a proper state.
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
        // Still 6 on the second and third pass: the page has to be emptied before it is filled, or
        // it would hold 12 and then 18 items.
        ASSERT_EQ(grid->getItemCount(), 6);
        for (int i = 0; i < 6; ++i) {
            auto* item = dynamic_cast<CBloodBattleAbilityItem*>(grid->getItemByIndex(i));
            ASSERT_NE(item, nullptr);
            // Made 80 x 80 (its number across the bottom), standing in the grid's cells of 30 x 80, four a line.
            EXPECT_EQ(item->m_pValueText->getY(), 64);
            EXPECT_EQ(item->m_pValueText->getWidth(), 80);
            // The column is i % 4: items 0 to 3 stand at x 0, 50, 100 and 150, and items 4 and 5
            // start the next line at 0 and 50.
            EXPECT_EQ(item->getX(), 50 * (i % 4));
            EXPECT_EQ(text(item->m_pValueText), "0");
        }
        // Both columns are the same class in two roles. The enemy's has an enemy page, still
        // empty, and no own page, so code shared by the roles must allow for a null m_pSelfPage.
        EXPECT_EQ(panel->m_pEnemyPlayer->m_pEnemyPage->getItemCount(), 0);
        EXPECT_EQ(panel->m_pEnemyPlayer->m_pSelfPage, nullptr);
    }
    CBloodBattleShowPanel* panel = s->m_pShowPanel;
    // The enemy's scout does nothing; the card's scout toasts each time.
    CBloodBattlePlayer* enemy = panel->m_pEnemyPlayer;
    // Any older toast is hidden first, so the empty text below shows that this tap raised none.
    Toast::hide();
    tapIn(enemy, CBloodBattlePlayer::kDetectSprite, panel->getX() + enemy->getX(), panel->getY() + enemy->getY());
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(s->getPopComponentsCount(), 0);
    EXPECT_EQ(stripShown(panel), 1);
    s->setBloodBattleState(Scene::BLOODBATTLE_STATE_DIF_SEL);
    // The second tap shows that the toast is not a one-time hint. It is hidden before each tap, or
    // the text of the first would satisfy the second check.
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
    // A placeholder stands where the fight scene would be and keeps the parameters it was shown
    // with. The case can so check what was handed over without running a fight.
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FIGHT);
    EXPECT_EQ(history().back(), SCENE_FIGHT);
    const TScenePara& fight = placeholder()->getShownPara();
    EXPECT_EQ(fight.returnScene, SCENE_BLOOD_BATTLE);
    EXPECT_EQ(fight.arg, 0);
    EXPECT_EQ(fight.arg2, 0);
    EXPECT_EQ(fight.mode, 0);
    // extra has no type of its own; for the fight scene it points to a tag_FightPara, and both
    // sides must agree on that.
    const auto* f = static_cast<const tag_FightPara*>(fight.extra);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_nFightType, 9);
    EXPECT_EQ(f->m_nSkipType, 0);
    EXPECT_EQ(f->m_eBattleFrom, 8);
    EXPECT_EQ(f->m_nBgIndex, -1);
    SceneManager::getInstance()->backScene(nullptr);
    screen.tick();
    // The same scene object returns and still shows the first strip, because no outcome was posted
    // while it was away. Coming back does not by itself count as a fight result.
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

// Outcomes are posted by hand instead of being fought out, since the scene learns of a result
// through the two notifications and the stored report. The steps build on each other: the hidden
// part uses the blessing panel made by the wins.
TEST_F(BloodBattleTest, OutcomesMoveTheStateOnlyWhileShownAndTheBlessingsCloseLeavingTheChoice) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    Scene* s = openAnew();
    ASSERT_NE(s, nullptr);
    const size_t before = allSent();
    // Two wins: the difficulty panel with the blessing pop-up over it, three cards each time.
    for (int win = 0; win < 2; ++win) {
        // The second win checks that the blessing pop-up holds three cards again and not six, and
        // closes it in the other way.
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
        // The pop-up is centred from its own size, so the check holds whatever size its studio
        // scene gives it.
        EXPECT_EQ(bless->getX(), (s->getWidth() - bless->getWidth()) / 2);
        EXPECT_EQ(bless->getY(), (s->getHeight() - bless->getHeight()) / 2);
        ASSERT_EQ(bless->m_pPage->getItemCount(), 3);
        if (win == 0) {
            // Taking the second blessing closes the pop-up.
            auto* card = dynamic_cast<CBloodBlessItem*>(bless->m_pPage->getItemByIndex(1));
            ASSERT_NE(card, nullptr);
            // Three positions add up here: the pop-up on the screen, the page in the pop-up, and
            // the card in the page. Leaving one out would tap beside the card.
            ASSERT_TRUE(screen.tapSprite(card, CBloodBlessItem::kSelectSprite,
                                         bless->getX() + bless->m_pPage->getX() + card->getX(),
                                         bless->getY() + bless->m_pPage->getY() + card->getY()));
        } else {
            ASSERT_TRUE(screen.tapSprite(bless, CBloodBlessPanel::kCloseSprite, bless->getX(), bless->getY()));
        }
        screen.tick();
        EXPECT_FALSE(onPopups(s, bless));
        // Closing the pop-up must take off nothing but itself; the panel beneath was already put
        // back by the win.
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
        // The result goes into the report before the post, because the scene picks its strip from
        // the report when it hears of the loss.
        data->m_stPkReport.result = r.result;
        post("FIGHT_RESULT_LOSS");
        screen.tick();
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_FIGHT_END);
        CBloodBattleShowPanel* panel = s->m_pShowPanel;
        ASSERT_EQ(stripShown(panel), r.strip);
        // The relive strip has two buttons but each of them leaves it. Relive is tapped first,
        // then the loss is posted again so that back can be tried from the same strip.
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
        // Both branches end at the difficulty choice, which is where the next row's tapCard has to
        // start.
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_DIF_SEL);
        EXPECT_TRUE(onScene(s, s->m_pDifSelPanel));
        EXPECT_FALSE(onScene(s, panel));
    }

    // Hidden: neither notification changes anything; left after a loss, the scene comes back after the fight.
    data->m_stPkReport.result = 1;
    // The scene is brought to the fight-end state by a loss and then covered by the home scene. A
    // heard win would move the state to the difficulty choice, so the unchanged state shows that
    // it was ignored.
    ASSERT_NO_FATAL_FAILURE(tapCard(s, 0, CBloodDifSelItem::kSelectSprite));
    post("FIGHT_RESULT_LOSS");
    screen.showScene(SCENE_HOME, nullptr, true);
    screen.tick();
    for (const char* name : {"FIGHT_RESULT_WIN", "FIGHT_RESULT_LOSS"}) {
        SCOPED_TRACE(name);
        post(name);
        EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_FIGHT_END);
        // The panel exists here from the wins above, so this tests a real pointer and does not
        // pass merely because it is null.
        EXPECT_FALSE(onPopups(s, s->m_pBlessPanel));
    }
    SceneManager::getInstance()->backScene(nullptr);
    screen.tick();
    ASSERT_EQ(blood(), s);
    EXPECT_TRUE(onScene(s, s->m_pShowPanel));
    // The stored result is still 1, so the back-only strip shows again. Together with the return
    // in the fight-begin state, this shows that the form follows the state the scene was left in.
    EXPECT_EQ(stripShown(s->m_pShowPanel), 3);

    // A reply reaching the scene is taken without effect; no payload or another event is not.
    TTransNotify reply;
    reply.cmd = CMD_GET_RANK_LIST;
    // The return value tells whether the event was taken: a reply with its payload is, a null
    // payload and an unknown event number are not. None of the three may move the state or the
    // strip.
    EXPECT_TRUE(s->execute(EVENT_NET_REPLY, &reply));
    EXPECT_FALSE(s->execute(EVENT_NET_REPLY, nullptr));
    EXPECT_FALSE(s->execute(9999, nullptr));
    EXPECT_EQ(s->m_nState, Scene::BLOODBATTLE_STATE_FIGHT_END);
    EXPECT_EQ(stripShown(s->m_pShowPanel), 3);

    // A state outside 0 to 2 is only stored.
    s->setBloodBattleState(static_cast<Scene::BLOODBATTLESTATE>(7));
    // 7 is stored but brings no panel on or off, so the show panel of the earlier state stays.
    // After such a value the stored state no longer tells which panel is showing.
    EXPECT_EQ(s->m_nState, 7);
    EXPECT_TRUE(onScene(s, s->m_pShowPanel));
    EXPECT_FALSE(onScene(s, s->m_pDifSelPanel));

    // The ranking button shows the same pop-up each time; the back key closes it.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        // This pointer hides the request count of the same name until the loop ends; the last
        // check of the case reads the count. On the first pass no ranking panel has been made, so
        // reuse is checked on the second pass.
        CBloodBattleRankPanel* before = s->m_pRankPanel;
        ASSERT_NO_FATAL_FAILURE(tapIn(s, Scene::kRankSprite, 0, 0));
        ASSERT_NE(s->m_pRankPanel, nullptr);
        if (tap == 1)
            EXPECT_EQ(s->m_pRankPanel, before);
        EXPECT_TRUE(onPopups(s, s->m_pRankPanel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(onPopups(s, s->m_pRankPanel));
    }
    ASSERT_TRUE(settle());
    EXPECT_EQ(allSent(), before) << "no blood battle screen asks the server";
}

// The line-up pop-up can be opened from a card and from the enemy column. Each opener holds a
// pop-up of its own, and both have to show five rows.
TEST_F(BloodBattleTest, TheEnemyLineUpShowsFiveRowsAndLeadsToTheFightOrder) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    Scene* s = openAnew();
    ASSERT_NE(s, nullptr);
    // The lambda returns nothing, as the assertion inside needs; the loop wraps the call again so
    // that a failed tap ends the case.
    auto open = [&] { ASSERT_NO_FATAL_FAILURE(tapCard(s, 2, CBloodDifSelItem::kDetailSprite)); };
    struct Row {
        const char* what;
        int sprite;
    } rows[] = {{"sprite 1 closes", CBloodAnmyDetailPanel::kCloseSprite},
                {"sprite 3 closes", CBloodAnmyDetailPanel::kBackSprite},
                {"sprite 2 closes and opens the fight order", CBloodAnmyDetailPanel::kAnswerSprite}};
    // The two plain closing sprites come before the answer sprite, because their branch expects
    // that no fight order panel has been made yet.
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
            // Row i shows frame i of the head sprite, so the five heads run from frame 0 to 4. The
            // power value stays blank beside its caption.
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
            // The order panel is hidden again, or it would still lie over the scene when the next
            // part taps a card.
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
    // The column's button is tapped through the show panel's offset, and the pop-up is then read
    // from the column itself, not from the difficulty panel used above.
    tapIn(enemy, CBloodBattlePlayer::kDetailSprite, panel->getX() + enemy->getX(), panel->getY() + enemy->getY());
    ASSERT_NE(enemy->m_pAnmyDetailPanel, nullptr);
    EXPECT_TRUE(onPopups(s, enemy->m_pAnmyDetailPanel));
    EXPECT_EQ(enemy->m_pAnmyDetailPanel->m_pPage->getItemCount(), 5);
}

// The own column makes one ability item per action of its sprite. With the actions gone it must
// end up with an empty page, and the rest of the panel must still be shown.
TEST_F(BloodBattleTest, ASpriteWithoutActionsLeavesTheOwnAbilitiesEmpty) {
    ScreenHarness::Options options;
    // The project is edited through the start options, so the change is in place before any scene
    // is built from it. The size test keeps the index valid when a project has fewer sprites.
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

namespace ranktest {
namespace {

// The ranking pop-up: its two ranking tabs of empty rows, its award tab over
// the weekly award table under key 102 with the sect contest's claim state,
// and the award list's scroll to the claimable row.
class BloodBattleRankTest : public BloodBattleTest {
protected:
    using Panel = CBloodBattleRankPanel;
    static constexpr int32_t kAwardKey = 102;
    static constexpr int32_t kSect = 104;

    // Null stands for both a missing panel and one that is not showing, so one check in the caller
    // covers the two. EXPECT is used for the tap because a function with a return value cannot use
    // the ASSERT form.
    Panel* openRanks(Scene* s) {
        EXPECT_NO_FATAL_FAILURE(tapIn(s, Scene::kRankSprite, 0, 0));
        return s->m_pRankPanel != nullptr && onPopups(s, s->m_pRankPanel) ? s->m_pRankPanel : nullptr;
    }
    void tapTab(Panel* p, int sprite) { ASSERT_NO_FATAL_FAILURE(tapIn(p, sprite, p->getX(), p->getY())); }
    // The award tab of a new blood battle, read from the configuration as it stands.
    BloodBattleRankAwardContainer* openAwards() {
        // The award list is filled when its tab is first visited and kept after that. A case that
        // changes the table or the claim state must therefore go through here again to see the
        // effect.
        Scene* s = openAnew();
        if (s == nullptr)
            return nullptr;
        Panel* p = openRanks(s);
        if (p == nullptr)
            return nullptr;
        EXPECT_NO_FATAL_FAILURE(tapTab(p, Panel::kAwardTabSprite));
        return p->m_pAwardList;
    }
    // Frame 1 marks the chosen tab and 0 the others, in the order today, last day, award: {0, 1,
    // 0} means that the last day's tab is chosen.
    static std::vector<int> tabFrames(Panel* p) {
        return {p->m_pTodayTab->m_nSubIndex, p->m_pLastDayTab->m_nSubIndex, p->m_pAwardTab->m_nSubIndex};
    }
    static std::vector<bool> contentShown(Panel* p) {
        // A list is made on the first visit to its tab, so null counts as not shown.
        auto shown = [](Component* c) { return c != nullptr && c->isVisible(); };
        return {shown(p->m_pTodayRankList), shown(p->m_pLastDayRankList), shown(p->m_pAwardList)};
    }
    // A component of another type stays in the result as null instead of being dropped. The size
    // then still counts the whole list and positions match the screen; callers check each pointer
    // before using it.
    template <typename Row, typename ListOf> static std::vector<Row*> rowsOf(ListOf* list) {
        std::vector<Row*> out;
        for (Component* c : list->getList())
            out.push_back(dynamic_cast<Row*>(c));
        return out;
    }
    // Null covers a window without a scene, and shown() turns that into hidden, so the checks on
    // markers and buttons can be written without a test of their own.
    static CABase* spriteOf(StudioWindow* w, int type) {
        return w->getScene() != nullptr ? w->getScene()->GetSprite(type) : nullptr;
    }
    static bool shown(CABase* c) { return c != nullptr && c->isVisible(); }
    // Twenty rows of the empty record, the honour line reading `honour`.
    void expectEmptyRows(BloodBattleRankContainer* c, const std::string& honour) {
        ASSERT_NE(c, nullptr);
        std::vector<BloodyBattleRankItem*> rows = rowsOf<BloodyBattleRankItem>(c->m_pList);
        // The size is asserted before the loop: an empty list would otherwise run no check and
        // pass.
        ASSERT_EQ(rows.size(), 20u);
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            BloodyBattleRankItem* row = rows[i];
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(text(row->m_pRankText), "第0名") << "(joined)";
            EXPECT_TRUE(row->m_pRankText->isVisible());
            EXPECT_STREQ(row->m_pLevelNumber->getString(), "0");
            ASSERT_NE(row->m_pHeadAction, nullptr) << "the figure of general 0";
            CABase* base = row->getBaseInLayout(0, BloodyBattleRankItem::kPictureBase);
            ASSERT_NE(base, nullptr);
            // The height is the divisor of the expected scale, so zero has to be ruled out first.
            // A base 60 high and a figure 120 high would give a scale of 0.5.
            ASSERT_GT(row->m_pHeadAction->getHeight(), 0);
            EXPECT_FLOAT_EQ(row->m_pHeadAction->getScaleX(), static_cast<float>(base->getHeight()) /
                                                                 static_cast<float>(row->m_pHeadAction->getHeight()));
            EXPECT_EQ(row->m_pHeadAction->getX(), base->getX());
            ASSERT_NE(row->m_pNameText, nullptr);
            EXPECT_EQ(text(row->m_pNameText), "");
            EXPECT_EQ(row->m_pNameText->getFrontColor(), 0xFFFFFFFFu);
            EXPECT_EQ(text(row->m_pScoreText), "9999");
            EXPECT_EQ(text(row->m_pHonorText), honour) << "(joined)";
            EXPECT_EQ(row->m_pHonorText->getFrontColor(), 0xFF00FF00u);
            EXPECT_EQ(text(row->m_pPowerText), "0");
            auto* back = dynamic_cast<CSprite*>(spriteOf(row, BloodyBattleRankItem::kBackSprite));
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->m_nSubIndex, BloodyBattleRankItem::kBackFrame);
            // The row's background must not take touches.
            EXPECT_FALSE(back->isFocusable());
        }
    }
    // from belongs to the range and end does not: week(4, 11, p) covers the ranks 4 to 10 and is
    // listed as such.
    static ORVL::TPvpWeekAward week(int32_t from, int32_t end, int32_t packet) {
        ORVL::TPvpWeekAward row;
        row.rankFrom = from;
        row.rankEnd = end;
        row.packetId = packet;
        return row;
    }
    // The same half-open range as above: pay(0, 1, 25) covers rank 0 alone, and pay(1, 5, 9) does
    // not cover it.
    static ORVL::TPvpCDAward pay(int32_t from, int32_t end, int32_t honor) {
        ORVL::TPvpCDAward row;
        row.rankFrom = from;
        row.rankEnd = end;
        row.honor = honor;
        return row;
    }
    // The player holds the award's rank `rank` in the sect, settled in the
    // period around now, in `state`; claimed in the period when `claimed`.
    void holdAward(int32_t rank, int32_t state, bool claimed = false, int32_t awardSect = kSect) {
        // A reference, so the profile itself changes. Every field of the claim is written on each
        // call, which keeps one table row from leaking into the next.
        ORVL::TRankDb& r = data->m_stProfile.rank;
        // The period starts 100 seconds ago and ends a day after its start. With a server time of
        // 1000000 it runs from 999900 to 1086300, and a claim made in it is dated 999910; an
        // unclaimed award has the time 0, which lies before the period.
        const int32_t start = static_cast<int32_t>(data->getServerNow() - 100);
        r.sectId = kSect;
        // The player's sect stays the same while the award's sect can differ. That difference is
        // what the row settled for another sect tests.
        r.weekAwardSectId = awardSect;
        r.weekAwardRank = rank;
        r.weekAwardState = state;
        r.weekStart = start;
        r.weekEnd = start + 86400;
        r.lastWeekAwardTime = claimed ? start + 10 : 0;
    }
};

// Walks through the three tabs and back, comparing component pointers to show that a visited tab
// keeps its rows and is not filled anew.
TEST_F(BloodBattleRankTest, TheRankingTabsShowTwentyEmptyRowsAndTheTabsKeepTheirContent) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    // Two ranges without a packet are enough: the award tab must then hold two rows. They are set
    // before the scene is made, since the list is built from the table as it stands on the first
    // visit.
    data->m_stConfData.pvpWeekAwards[kAwardKey] = {week(1, 2, 0), week(2, 11, 0)};
    Scene* s = openAnew();
    ASSERT_NE(s, nullptr);
    const size_t before = allSent();
    Panel* p = openRanks(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(s->m_nPopMaskColor, 0xA0000000u);
    EXPECT_TRUE(s->m_bPopMaskEnabled);
    EXPECT_EQ(p->getX(), (s->getWidth() - p->getWidth()) / 2);
    EXPECT_EQ(p->getY(), (s->getHeight() - p->getHeight()) / 2);
    EXPECT_EQ(text(p->m_pMyRankKey), "我的排名：");
    EXPECT_EQ(text(p->m_pMyRankText), "第0名");
    EXPECT_EQ(p->m_pCurTab, p->m_pTodayTab);
    EXPECT_EQ(tabFrames(p), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(contentShown(p), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(p->m_pLastDayRankList, nullptr) << "made on its first visit";
    EXPECT_EQ(p->m_pAwardList, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectEmptyRows(p->m_pTodayRankList, "0"));
    CABase* content = p->getBaseInLayout(0, Panel::kContentBase);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(p->m_pTodayRankList->getX(), content->getX());
    EXPECT_EQ(p->m_pTodayRankList->getY(), content->getY());

    ASSERT_NO_FATAL_FAILURE(tapTab(p, Panel::kLastDayTabSprite));
    EXPECT_EQ(tabFrames(p), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(contentShown(p), (std::vector<bool>{false, true, false}));
    ASSERT_NO_FATAL_FAILURE(expectEmptyRows(p->m_pLastDayRankList, "0"));
    // Two separate lists: with one list shared by both tabs, hiding the one would hide the other.
    EXPECT_NE(p->m_pLastDayRankList, p->m_pTodayRankList);

    ASSERT_NO_FATAL_FAILURE(tapTab(p, Panel::kAwardTabSprite));
    EXPECT_EQ(tabFrames(p), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(contentShown(p), (std::vector<bool>{false, false, true}));
    ASSERT_NE(p->m_pAwardList, nullptr);
    // A copy of the row pointers, not a reference to the list. Comparing it later shows that the
    // same row objects are still there, which an equal count would not show.
    const std::vector<Component*> awards = p->m_pAwardList->m_pList->getList();
    EXPECT_EQ(awards.size(), 2u);

    // A return to a tab shows the list it made, and the award rows as they were.
    BloodBattleRankContainer* today = p->m_pTodayRankList;
    // Taken while the tab is hidden, so the comparison after the return covers both the hiding and
    // the showing.
    const std::vector<Component*> todayRows = today->m_pList->getList();
    ASSERT_NO_FATAL_FAILURE(tapTab(p, Panel::kTodayTabSprite));
    EXPECT_EQ(tabFrames(p), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(contentShown(p), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(p->m_pTodayRankList, today);
    EXPECT_EQ(today->m_pList->getList(), todayRows);
    ASSERT_NO_FATAL_FAILURE(tapTab(p, Panel::kAwardTabSprite));
    EXPECT_EQ(p->m_pAwardList->m_pList->getList(), awards);

    // The close sprite takes it off; the button shows the same pop-up on the tab it left.
    ASSERT_NO_FATAL_FAILURE(tapTab(p, Panel::kCloseSprite));
    EXPECT_FALSE(onPopups(s, p));
    // Opening the pop-up again does not reset it: the award tab that was showing when it closed is
    // still the chosen one.
    ASSERT_EQ(openRanks(s), p);
    EXPECT_EQ(tabFrames(p), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(p->m_pAwardList->m_pList->getList(), awards);
    ASSERT_TRUE(settle());
    EXPECT_EQ(allSent(), before) << "no blood battle screen asks the server";

    // The tabs bind the empty record; a row bound to a player shows the name as typed, in the row's own run.
    const uint32_t blue = static_cast<uint32_t>(ConfigManager::getColorByLevel(3));
    // A new row is made for each text, because a row keeps the name of its first bind. Appearance
    // 3 colours the name with level 3, where the empty record above showed it white.
    for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
        SCOPED_TRACE(t.what);
        ORVL::TArenaUserData user;
        user.name = t.typed;
        user.appearance = 3;
        BloodyBattleRankItem row(s);
        row.bindData(user);
        EXPECT_EQ(ScreenHarness::textRuns(row.m_pNameText), ScreenHarness::typedRuns(row.m_pNameText, t, 18, blue));
    }
}

// The empty record has sect 0 and rank 0, so its honour line depends on the pay rows under key 0
// that cover rank 0.
TEST_F(BloodBattleRankTest, TheHonourLineFollowsTheHalfHourPayOfRankZeroAndAFigureScalesToItsBase) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    // In the row with three ranges, [1, 5) does not cover 0, [-3, 3) does and gives 12, and the 40
    // behind it is not reached. The plus sign is fixed text, which is why a negative honour reads
    // +-2147483648.
    struct Row {
        const char* name;
        std::map<int32_t, std::vector<ORVL::TPvpCDAward>> table;
        const char* honour;
    } rows[] = {
        {"no pay rows", {}, "0"},
        {"a row under key 0 covering rank 0", {{0, {pay(0, 1, 25)}}}, "30分钟+25荣誉"},
        {"the first covering row counts", {{0, {pay(1, 5, 9), pay(-3, 3, 12), pay(0, 1, 40)}}}, "30分钟+12荣誉"},
        {"rows under key 0 not covering rank 0", {{0, {pay(1, 5, 9)}}}, "0"},
        {"a covering row under another sect", {{kSect, {pay(0, 1, 25)}}}, "0"},
        {"INT32_MAX honour over the widest range",
         {{0, {pay(INT32_MIN, INT32_MAX, INT32_MAX)}}},
         "30分钟+2147483647荣誉"},
        {"INT32_MIN honour", {{0, {pay(0, 1, INT32_MIN)}}}, "30分钟+-2147483648荣誉"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The table is replaced as a whole before the scene is made anew, so no pay row of the
        // previous case is left over.
        data->m_stConfData.pvpCDAwards = r.table;
        Scene* s = openAnew();
        ASSERT_NE(s, nullptr);
        Panel* p = openRanks(s);
        ASSERT_NE(p, nullptr);
        ASSERT_NO_FATAL_FAILURE(expectEmptyRows(p->m_pTodayRankList, r.honour));
        ASSERT_NO_FATAL_FAILURE(tapTab(p, Panel::kLastDayTabSprite));
        // The last day's tab fills its own list, so the same honour line has to be checked there
        // as well.
        ASSERT_NO_FATAL_FAILURE(expectEmptyRows(p->m_pLastDayRankList, r.honour));
    }
    {
        SCOPED_TRACE("a general with a figure: scaled to the height of the picture's base");
        Scene* s = blood();
        ASSERT_NE(s, nullptr);
        // A row of its own on the stack, bound directly, as the tabs show nothing but empty
        // records.
        BloodyBattleRankItem row(s);
        ORVL::TArenaUserData user;
        user.petId = 1002;
        user.appearance = 3;
        user.rank = 7;
        user.name = "血战者";
        user.topListValue = 45;
        user.fightPower = INT32_MAX;
        row.bindData(user);
        ASSERT_NE(row.m_pHeadAction, nullptr);
        ASSERT_GT(row.m_pHeadAction->getHeight(), 0);
        CABase* base = row.getBaseInLayout(0, BloodyBattleRankItem::kPictureBase);
        ASSERT_NE(base, nullptr);
        EXPECT_FLOAT_EQ(row.m_pHeadAction->getScaleX(),
                        static_cast<float>(base->getHeight()) / static_cast<float>(row.m_pHeadAction->getHeight()));
        EXPECT_EQ(row.m_pHeadAction->getX(), base->getX());
        EXPECT_EQ(row.m_pHeadAction->getY(), base->getY());
        EXPECT_EQ(text(row.m_pRankText), "第7名") << "(joined)";
        EXPECT_EQ(text(row.m_pNameText), "血战者");
        EXPECT_STREQ(row.m_pLevelNumber->getString(), "45");
        EXPECT_EQ(text(row.m_pPowerText), "2147483647");
        // A second bind keeps the first picture and name.
        CAction* head = row.m_pHeadAction;
        // The second bind changes three fields at once. Picture and name must stay as first bound
        // while the fight power follows, so a row cannot be handed to another player by binding it
        // again.
        user.petId = 0;
        user.name = "别人";
        user.fightPower = INT32_MIN;
        row.bindData(user);
        EXPECT_EQ(row.m_pHeadAction, head);
        EXPECT_EQ(text(row.m_pNameText), "血战者");
        EXPECT_EQ(text(row.m_pPowerText), "-2147483648");
    }
    {
        SCOPED_TRACE("a general without a figure: the empty picture keeps scale 1");
        BloodyBattleRankItem bare(blood());
        ORVL::TArenaUserData nobody;
        // A general number without a figure gives a picture of height 0. Scaling to the base would
        // divide by that height, so the scale has to be left at 1.
        nobody.petId = 30999;
        bare.bindData(nobody);
        ASSERT_NE(bare.m_pHeadAction, nullptr);
        EXPECT_EQ(bare.m_pHeadAction->getHeight(), 0);
        EXPECT_FLOAT_EQ(bare.m_pHeadAction->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(bare.m_pHeadAction->getScaleY(), 1.0f);
    }
}

// First the text and the packet entries of each row, then the claim state, which depends on rank,
// state, sect, claim time and period together.
TEST_F(BloodBattleRankTest, TheAwardTabListsTheRangesLastFirstWithTwoPacketEntriesAndTheClaimState) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    const int32_t kThree = 9101, kOne = 9102, kMissing = 9199;
    const int32_t kItem = 60, kShovel = 16, kToken = 29;
    ORVL::TConfData& conf = data->m_stConfData;
    // Three entries, of which the row shows the first two. The middle one carries INT32_MAX to
    // check that the count is printed in full.
    conf.packetInfos[kThree] = confPacket(kThree, {{kShovel, 4}, {kItem, INT32_MAX}, {kToken, 1}});
    conf.packetInfos[kOne] = confPacket(kOne, {{kItem, 2}});
    // The entry is removed to be sure that the packet does not exist. Its row must still be
    // listed, with a range and no parts.
    conf.packetInfos.erase(kMissing);
    conf.pvpWeekAwards[kAwardKey] = {week(3, 4, kThree), week(4, 11, kOne), week(11, 51, kMissing),
                                     week(INT32_MIN, INT32_MAX, kOne)};
    // A decoy under the sect's own key: if the list read this key as well, it would hold more than
    // the four rows expected.
    conf.pvpWeekAwards[kSect] = {week(1, 2, kOne)};
    // State 0 means that nothing can be claimed, so all four rows show the marker although the
    // widest range covers rank 0.
    holdAward(0, 0);
    {
        SCOPED_TRACE("ranges, last first, and their entries");
        BloodBattleRankAwardContainer* c = openAwards();
        ASSERT_NE(c, nullptr);
        std::vector<BloodBattleRankAwardItem*> rows = rowsOf<BloodBattleRankAwardItem>(c->m_pList);
        ASSERT_EQ(rows.size(), 4u);
        // The end is exclusive, so [11, 51) reads 11~50 and [3, 4) reads as the single rank 3.
        // Each packet entry makes four parts: one entry gives 4, two give 8, and the missing
        // packet gives 0.
        struct Expect {
            const char* label;
            size_t parts;
            std::vector<std::string> counts;
        } expects[] = {{"排名-2147483648~2147483646", 4, {"x2"}},
                       {"排名11~50", 0, {}},
                       {"排名4~10", 4, {"x2"}},
                       {"排名3", 8, {"x4", "x2147483647"}}};
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(expects[i].label);
            ASSERT_NE(rows[i], nullptr);
            EXPECT_EQ(text(rows[i]->m_pRankText), expects[i].label) << "(joined)";
            EXPECT_EQ(rows[i]->m_vParts.size(), expects[i].parts) << "icon, frame, name and count per entry";
            std::vector<std::string> counts;
            for (Component* part : rows[i]->m_vParts) {
                // Icons and frames fail the cast and are passed over. Among the labels a leading x
                // tells a count from a name.
                auto* label = dynamic_cast<StringItem*>(part);
                if (label != nullptr && text(label).rfind("x", 0) == 0)
                    counts.push_back(text(label));
            }
            EXPECT_EQ(counts, expects[i].counts);
            EXPECT_TRUE(shown(spriteOf(rows[i], BloodBattleRankAwardItem::kMarkerSprite)));
            EXPECT_FALSE(shown(spriteOf(rows[i], BloodBattleRankAwardItem::kClaimSprite)));
            EXPECT_FALSE(rows[i]->m_bCanClaim);
        }
        ASSERT_NE(rows[3], nullptr);
        // What is left after the counts are the names: two, for a packet of three entries.
        std::vector<std::string> names;
        for (Component* part : rows[3]->m_vParts)
            if (auto* label = dynamic_cast<StringItem*>(part))
                if (text(label).rfind("x", 0) != 0)
                    names.push_back(text(label));
        EXPECT_EQ(names.size(), 2u) << "the packet's third entry is not shown";
    }
    {
        SCOPED_TRACE("claim states of the row holding the award's rank ([4, 11))");
        // Rank 11 lies in none of the three ranges.
        struct Row {
            const char* name;
            int32_t rank, state;
            bool claimed;
            int32_t awardSect;
            bool claimShown, claimable, marker;
        } table[] = {
            {"state 1: the claim button", 5, 1, false, kSect, true, true, false},
            {"another non-zero state: the claim button", 5, 7, false, kSect, true, true, false},
            {"claimed in the period: frame 3, untouchable", 5, 1, true, kSect, true, false, false},
            {"state 0: the marker", 5, 0, false, kSect, false, false, true},
            {"settled for another sect: the marker", 5, 1, false, 105, false, false, true},
            {"the range's exclusive end", 11, 1, false, kSect, false, false, true},
            {"INT32_MAX rank", INT32_MAX, 1, false, kSect, false, false, true},
            {"INT32_MIN rank", INT32_MIN, 1, false, kSect, false, false, true},
        };
        // The new table drops the range that covered nearly every rank. With it, rank 11 and
        // INT32_MIN would find a row, and the cases outside all ranges would test nothing.
        conf.pvpWeekAwards[kAwardKey] = {week(1, 4, kOne), week(4, 11, kOne), week(12, 13, kOne)};
        for (const Row& r : table) {
            SCOPED_TRACE(r.name);
            // The claim state is set before the tab is opened, since the rows take it up when they
            // are made.
            holdAward(r.rank, r.state, r.claimed, r.awardSect);
            BloodBattleRankAwardContainer* c = openAwards();
            ASSERT_NE(c, nullptr);
            std::vector<BloodBattleRankAwardItem*> rows = rowsOf<BloodBattleRankAwardItem>(c->m_pList);
            ASSERT_EQ(rows.size(), 3u);
            // The range [4, 11) is the middle one of three, so it is row 1 even though the list
            // runs last first.
            BloodBattleRankAwardItem* row = rows[1];
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(shown(spriteOf(row, BloodBattleRankAwardItem::kClaimSprite)), r.claimShown);
            EXPECT_EQ(shown(spriteOf(row, BloodBattleRankAwardItem::kMarkerSprite)), r.marker);
            EXPECT_EQ(row->m_bCanClaim, r.claimable);
            // Frame and focus matter when the button shows. An award already claimed keeps its
            // button on another frame and without focus, so it can be seen but not tapped.
            if (r.claimShown) {
                auto* claim = dynamic_cast<CSprite*>(spriteOf(row, BloodBattleRankAwardItem::kClaimSprite));
                ASSERT_NE(claim, nullptr);
                EXPECT_EQ(claim->m_nSubIndex, r.claimable ? 0 : BloodBattleRankAwardItem::kClaimedFrame);
                EXPECT_EQ(claim->isFocusable(), r.claimable);
            }
            // The rows around it must keep their markers: an award belongs to the one row whose
            // range holds its rank.
            for (BloodBattleRankAwardItem* other : {rows[0], rows[2]}) {
                EXPECT_TRUE(shown(spriteOf(other, BloodBattleRankAwardItem::kMarkerSprite)));
                EXPECT_FALSE(other->m_bCanClaim);
            }
        }
        // Past the period's end state 1 has lapsed.
        holdAward(5, 1);
        // Written after holdAward, which would otherwise set the end a day ahead again. The period
        // now ended one second ago, while rank, state and sect still match, so the time alone
        // decides.
        data->m_stProfile.rank.weekEnd = static_cast<int32_t>(data->getServerNow() - 1);
        BloodBattleRankAwardContainer* c = openAwards();
        ASSERT_NE(c, nullptr);
        // at() throws when the list is too short, where an index would read past its end.
        BloodBattleRankAwardItem* row = rowsOf<BloodBattleRankAwardItem>(c->m_pList).at(1);
        EXPECT_FALSE(row->m_bCanClaim);
        EXPECT_TRUE(shown(spriteOf(row, BloodBattleRankAwardItem::kMarkerSprite)));
    }
}

TEST_F(BloodBattleRankTest, TheAwardListScrollsToTheFirstClaimableRow) {
    ASSERT_NO_FATAL_FAILURE(startBlood());
    const int32_t kPacket = 9102;
    data->m_stConfData.packetInfos[kPacket] = confPacket(kPacket, {{60, 1}});
    // Listed last first: rank 5 at x 0, 4 at 200, 3 at 400, 2 at 600, 1 at 800.
    const std::vector<ORVL::TPvpWeekAward> five = {week(1, 2, kPacket), week(2, 3, kPacket), week(3, 4, kPacket),
                                                   week(4, 5, kPacket), week(5, 6, kPacket)};
    // The view is 400 wide and each row 200, so rows at x 0 and 200 need no scrolling. Beyond that
    // the row's left edge goes to the middle: 400 - 200 gives 200, and 600 - 200 gives 400. For
    // the last, 800 - 200 gives 600, which is also the end, as five rows take 1000.
    struct Row {
        const char* name;
        std::vector<ORVL::TPvpWeekAward> table;
        int32_t heldRank;
        int viewX;
    } rows[] = {
        {"the first row, in view", five, 5, 0},
        {"the second (x 200 = L - w), in view", five, 4, 0},
        {"the third (x 400): its left edge to the middle", five, 3, 200},
        {"the fourth (x 600): its left edge to the middle", five, 2, 400},
        {"the last (x 800): the rows from it fill at most half, the end", five, 1, 600},
        {"none claimable", five, 9, 0},
        {"no rows under the key", {}, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        data->m_stConfData.pvpWeekAwards[kAwardKey] = r.table;
        // State 1 makes the award claimable, so the held rank alone picks the row. Rank 9 lies
        // outside all five ranges and leaves the list at its start.
        holdAward(r.heldRank, 1);
        BloodBattleRankAwardContainer* c = openAwards();
        ASSERT_NE(c, nullptr);
        // The expected offsets hold for a list 400 wide and rows 200 wide, so these sizes are
        // asserted first. A changed layout then fails here and not with a puzzling scroll
        // position.
        ASSERT_EQ(c->m_pList->getWidth(), 400);
        ASSERT_EQ(c->m_pList->getList().size(), r.table.size());
        for (Component* row : c->m_pList->getList())
            ASSERT_EQ(row->getWidth(), 200);
        EXPECT_EQ(c->m_pList->m_nViewPortX, r.viewX);
    }
}

} // namespace
} // namespace ranktest
