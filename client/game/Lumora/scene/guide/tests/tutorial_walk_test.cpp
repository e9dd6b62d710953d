// The feature tutorials walked as a player walks them on "play-guides", one
// client per family, in process against the stand-in server: the arena
// tutorial from the home's arena button through the hub, the robbery
// tutorial's three fights on the real battle scene and their board changes,
// to the real robbery board after 78 and 61; the equipment tutorial from the
// team management hub through the equipment choice (24), one-key equip (215)
// and strengthening (26) to the formation; the sect book tutorial through two
// book changes (30, 30) and the item grant (91) to the book upgrade; the
// upgrade tutorial through the class raise (86), the token's recruit (12) and
// its joining the team (16) to the stage screen; the soul tutorial from step 5
// through the item grant (91) and the family's end (78) to the home; the
// beauty hall's, interaction scene's and drinking game's tutorials each with
// its first line and the back key ignored, then the drinking one's scripted
// throw. The board before the first fight, the hub with a line over the
// equipment detail it opened and the drinking game during the throw are kept
// as screenshots under screenshots/tutorials.
#include "home_screen.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "ArenaGuideTable.h"
#include "ArenaSceneGuide.h"
#include "BeautyGuide.h"
#include "BeautyGuideTable.h"
#include "BeautyHouseGuide.h"
#include "BookSkillGuide.h"
#include "BookSkillPanel.h"
#include "CXFightScene.h"
#include "DrinkGuide.h"
#include "EquipInfoPanel.h"
#include "EquipSelectGuide.h"
#include "EquipUpgradeGuide.h"
#include "JieBiaoScene.h"
#include "GeneralMsg.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "PetManageGuide.h"
#include "PetOptGuide.h"
#include "PvpGuide.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "SoulComposePopPanel.h"
#include "SoulManageGuide.h"
#include "SoulMsg.h"
#include "SoulPanel.h"
#include "TeamGuideTables.h"
#include "TeamManageGuide.h"
#include "StandinPlayGuidesScenario.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"

namespace hometest {
namespace {

using A = ArenaGuideTable;

class TutorialWalkTest : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        // "play-guides" in place of "play".
        server().scenario().clear();
        standin::addEntries(server().scenario(), standin::playGuidesScenario());
        server().scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
        ASSERT_NE(enterHome(), nullptr);
        ASSERT_TRUE(settle());
    }
    template <class T> int lineUp(T* scene) { return scene == nullptr ? 0 : lineOf(scene, scene->m_pGuideStory); }
    // The token tutorial holds its two families' players itself.
    int lineUp(SoulManageGuide* scene) {
        if (scene == nullptr)
            return 0;
        return scene->m_pSoulStory != nullptr ? lineOf(scene, scene->m_pSoulStory)
                                              : lineOf(scene, scene->m_pUpgradeStory);
    }
    int lineOf(SceneBase* scene, StoryPlay* story) {
        if (story == nullptr)
            return 0;
        StoryDialogPanel* panel = story->m_pDialogPanel;
        return panel != nullptr && scene->hasPopComponent(panel) ? panel->getIntValue(0) : 0;
    }
    // A tap that no part of a story line takes, and the frame that closes the line.
    void tapAway() {
        screen.tap(790, 10);
        screen.tick();
    }
    bool settle() {
        return screen.pumpRequestsUntil([&] { return idle(); }) && (screen.tick(), true);
    }
    PvpGuide* hub() { return screen.currentScene<PvpGuide>(SCENE_PVP_GUIDE); }
    TeamManageGuide* teamHub() { return screen.currentScene<TeamManageGuide>(SCENE_TEAM_MANAGE_GUIDE); }
    // The team management hub in that mode, pushed, as the screens a family leaves for return to it.
    void showTeamHub(int mode) {
        TScenePara para;
        para.mode = mode;
        screen.showScene(SCENE_TEAM_MANAGE_GUIDE, &para, true);
        screen.tick();
    }
    // The commands among cmds the server saw, in the order they came.
    std::vector<uint32_t> sentAmong(std::initializer_list<uint32_t> cmds) {
        std::vector<uint32_t> sent;
        for (const standin::RecordedRequest& r : server().requests())
            if (std::find(cmds.begin(), cmds.end(), r.cmd()) != cmds.end())
                sent.push_back(r.cmd());
        return sent;
    }
    ScreenHarness::Shot shoot(const std::string& name) {
        const bool pixelsWere = screen.pixels();
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot(name, "tutorials");
        screen.setPixels(pixelsWere);
        EXPECT_TRUE(shot.ok()) << shot.problem;
        return shot;
    }
};

TEST_F(TutorialWalkTest, TheArenaTutorialFromTheHomesButtonFightsThreeTimesAndEndsOnTheBoard) {
    const ORVL::TProfileDb& profile = data()->m_stProfile;
    ASSERT_EQ(profile.arenaGuideStep, 0);
    ASSERT_FALSE(profile.sendGift.arenaGuideDone);

    // The home's arena button opens the arena tutorial.
    CNewHomeScene* h = home();
    ASSERT_NE(h, nullptr);
    h->removeAllPopComponent(); // the first-visit panels
    tapSprite(h, 1);
    screen.tick();
    ASSERT_NE(hub(), nullptr);
    ASSERT_TRUE(settle());
    // Step 1's line while silver waits (its collection follows), else step 3's at once.
    if (lineUp(hub()) == A::kLineBase + 1) {
        tapAway();
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_PVP_MONEY).size(), 1u);
    }
    ASSERT_EQ(lineUp(hub()), A::kLineBase + 3);
    EXPECT_EQ(profile.arenaGuideStep, 2);

    // Step 4: the robbery tutorial, pushed, on its built board.
    tapAway();
    screen.tick();
    auto* board = screen.currentScene<ArenaSceneGuide>(SCENE_ARENA_GUIDE);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(history().back(), SCENE_ARENA_GUIDE);
    ASSERT_EQ(lineUp(board), A::kLineBase + 5);
    shoot("robbery-board-first-fight");

    // The three fights: each battle plays to its end and comes back, its board change
    // runs, and the next line shows.
    for (int step : {6, 8, 10}) {
        SCOPED_TRACE(step);
        tapAway();
        EXPECT_EQ(profile.arenaGuideStep, step);
        ASSERT_NE(dynamic_cast<CXFightScene*>(screen.current()), nullptr) << "the battle is on show";
        ASSERT_TRUE(screen.tickUntil([&] { return dynamic_cast<CXFightScene*>(screen.current()) == nullptr; }, 6000));
        ASSERT_EQ(screen.current(), board) << "back on the robbery tutorial";
        ASSERT_TRUE(screen.tickUntil([&] { return lineUp(board) != 0; }, 600)) << "after the board change";
        EXPECT_EQ(lineUp(board), A::kLineBase + step + 1);
    }

    // Step 12, the gift flag; step 14, 78 {uid, 14, 1}, whose answer opens the real
    // board, pushed, which asks for itself (61).
    tapAway();
    EXPECT_TRUE(profile.sendGift.arenaGuideDone);
    ASSERT_EQ(lineUp(board), A::kLineBase + 13);
    const size_t boards = requestsOf(CMD_JU_ZHEN).size();
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size(), 1u);
    const auto end = recordOf<ORVL::TSetGuideIdWithTypeParamIn>(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE)[0]);
    EXPECT_EQ(end.uid, std::to_string(data()->m_stLoginParam.uid));
    EXPECT_EQ(end.guideId, 14);
    EXPECT_EQ(end.guideType, 1);
    EXPECT_NE(screen.currentScene<JieBiaoScene>(SCENE_JIE_BIAO), nullptr);
    EXPECT_EQ(history().back(), SCENE_JIE_BIAO);
    EXPECT_GT(requestsOf(CMD_JU_ZHEN).size(), boards);
}

TEST_F(TutorialWalkTest, TheEquipmentTutorialChoosesEquipsAllStrengthensAndEndsOnTheFormation) {
    namespace tg = tessel::teamguide;
    // The formation where the family ends keeps its placeholder, so its parameters are read.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    const int32_t family = ORVL::GUIDE_TYPE_EQUIPMENT;
    const ORVL::TProfileDb& profile = data()->m_stProfile;

    showTeamHub(1);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 1));
    // Step 2: the equipment choice; step 4 wears its first piece (24), whose answer
    // comes back to the hub.
    tapAway();
    auto* select = screen.currentScene<EquipSelectGuide>(SCENE_EQUIP_SELECT_GUIDE);
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(lineUp(select), tg::lineId(family, 3));
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_EQUIP_CHANGE).size(), 1u);
    ASSERT_NE(teamHub(), nullptr);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 5));
    // Step 6: the stage screen, pushed; it returns with mode 6.
    tapAway();
    EXPECT_EQ(profile.equipGuideStep, 6);
    EXPECT_NE(screen.currentScene(SCENE_POINTS), nullptr);
    showTeamHub(6);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 7));
    // Step 8: one-key equip (215), its toast, the story on.
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_EQUIP_ONE_KEY).size(), 1u);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 9));
    // Step 10: the weapon's detail under the next line.
    tapAway();
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 11));
    EXPECT_TRUE(teamHub()->m_pEquipInfoPanel->isOpen());
    shoot("team-hub-line-and-equipment-detail");
    // Step 12: the strengthening tutorial; step 14 sets the count, 16 strengthens (26),
    // whose effect ends before the story goes on.
    tapAway();
    auto* strong = screen.currentScene<EquipUpgradeGuide>(SCENE_EQUIP_UPGRADE_GUIDE);
    ASSERT_NE(strong, nullptr);
    ASSERT_EQ(lineUp(strong), tg::lineId(family, 13));
    tapAway();
    ASSERT_EQ(lineUp(strong), tg::lineId(family, 15));
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_EQUIP_UPGRADE).size(), 1u);
    ASSERT_TRUE(screen.tickUntil([&] { return lineUp(strong) != 0; }, 600)) << "after the effect";
    ASSERT_EQ(lineUp(strong), tg::lineId(family, 17));
    // Step 18: the formation {1, 1, mode 100}. The requests went out in the order 24, 215, 26.
    tapAway();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
    EXPECT_EQ(placeholder()->getShownPara().arg, 1);
    EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
    EXPECT_EQ(placeholder()->getShownPara().mode, 100);
    EXPECT_EQ(profile.equipGuideStep, 18);
    EXPECT_EQ(sentAmong({CMD_EQUIP_CHANGE, CMD_EQUIP_ONE_KEY, CMD_EQUIP_UPGRADE}),
              (std::vector<uint32_t>{CMD_EQUIP_CHANGE, CMD_EQUIP_ONE_KEY, CMD_EQUIP_UPGRADE}));
}

TEST_F(TutorialWalkTest, TheSectBookTutorialSetsTwoBooksGrantsTheItemAndEndsOnTheBookUpgrade) {
    namespace tg = tessel::teamguide;
    // The book upgrade where the family ends keeps its placeholder, so its parameters are read.
    SceneRegistry::registerScene(SCENE_BOOK_UPGRADE, {});
    const int32_t family = ORVL::GUIDE_TYPE_ESCOTERICA;
    const ORVL::TProfileDb& profile = data()->m_stProfile;
    // The book the sect's study tutorial left pending, one the player holds.
    const ORVL::TEscotericaLvl* held = nullptr;
    for (const auto& [sect, prestige] : data()->m_stLoginData.prestiges)
        for (const ORVL::TEscotericaLvl& book : prestige.books)
            held = &book;
    ASSERT_NE(held, nullptr) << "the player holds a secret book";
    const ORVL::TEscotericaLvl book = *held;
    data()->m_nPendingEscotericaId = book.bookId;
    // Steps 2 and 8: the book change tutorial on the slot of the round; steps 4 and 10
    // set its first book (30), whose answer comes back to the hub.
    auto changeBook = [&](int lineStep, int slot) {
        SCOPED_TRACE(lineStep);
        tapAway();
        auto* change = screen.currentScene<BookSkillGuide>(SCENE_BOOK_SKILL_GUIDE);
        ASSERT_NE(change, nullptr);
        ASSERT_EQ(lineUp(change), tg::lineId(family, lineStep));
        const size_t sent = requestsOf(CMD_ESCOTERICA_CHANGE).size();
        tapAway();
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_ESCOTERICA_CHANGE).size(), sent + 1);
        const auto in = recordOf<ORVL::TSetEscotericaParamIn>(requestsOf(CMD_ESCOTERICA_CHANGE).back());
        EXPECT_EQ(in.bookSlot, slot);
        EXPECT_EQ(in.bookId, data()->m_nPendingBookSkillId);
        ASSERT_NE(teamHub(), nullptr) << "back on the hub";
        ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, lineStep + 2));
    };

    showTeamHub(5);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 1));
    changeBook(3, 1);
    if (HasFatalFailure())
        return;
    // Step 6: the stage screen, pushed; it returns with mode 5.
    tapAway();
    EXPECT_EQ(profile.bookSkillGuideStep, 6);
    EXPECT_NE(screen.currentScene(SCENE_POINTS), nullptr);
    showTeamHub(5);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 7));
    changeBook(9, 3);
    if (HasFatalFailure())
        return;
    // Step 12: item 13 five times (91); its answer flags the gift and goes on.
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_ADD_ITEM).size(), 1u);
    const auto grant = recordOf<ORVL::TAddItemByClientParamIn>(requestsOf(CMD_ADD_ITEM)[0]);
    EXPECT_EQ(grant.uid, std::to_string(data()->m_stLoginParam.uid));
    EXPECT_EQ(grant.itemId, 13);
    EXPECT_EQ(grant.count, 5);
    EXPECT_TRUE(profile.sendGift.teamGiftSent);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 13));
    // Step 14: book slot 3's action; the hub stays under the next line.
    tapAway();
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 15));
    // Step 16: the book upgrade {arg2 1, mode 11} with the pending book's record.
    TeamManageGuide* last = teamHub();
    tapAway();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_BOOK_UPGRADE);
    EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
    EXPECT_EQ(placeholder()->getShownPara().mode, 11);
    ASSERT_EQ(placeholder()->getShownPara().extra, &last->m_stBookRecord);
    EXPECT_EQ(last->m_stBookRecord.bookId, book.bookId);
    EXPECT_EQ(last->m_stBookRecord.level, book.level);
    EXPECT_FALSE(last->m_pBookSkillPanel->isOpen());
    EXPECT_EQ(sentAmong({CMD_ESCOTERICA_CHANGE, CMD_ADD_ITEM}),
              (std::vector<uint32_t>{CMD_ESCOTERICA_CHANGE, CMD_ESCOTERICA_CHANGE, CMD_ADD_ITEM}));
}

TEST_F(TutorialWalkTest, TheUpgradeTutorialCultivatesComposesJoinsTheTeamAndEndsOnTheStageScreen) {
    namespace tg = tessel::teamguide;
    // The stage screen where the family ends keeps its placeholder, so its parameters are read.
    SceneRegistry::registerScene(SCENE_POINTS, {});
    const int32_t family = ORVL::GUIDE_TYPE_UPGRADE;
    const ORVL::TProfileDb& profile = data()->m_stProfile;

    showTeamHub(3);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 1));
    const int32_t general = teamHub()->m_nCurPetId;
    // Step 2: the cultivation tutorial; step 4 raises the selected general's class (86),
    // whose ceremony ends back on the hub.
    tapAway();
    auto* opt = screen.currentScene<PetOptGuide>(SCENE_PET_OPT_GUIDE);
    ASSERT_NE(opt, nullptr);
    ASSERT_EQ(lineUp(opt), tg::lineId(family, 3));
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_ROLE_LV_UP).size(), 1u);
    EXPECT_EQ(recordOf<ORVL::TUpgradeGeneralClassParamIn>(requestsOf(CMD_ROLE_LV_UP)[0]).generalId, general);
    ASSERT_TRUE(screen.tickUntil([&] { return lineUp(teamHub()) != 0; }, 1200)) << "after the ceremony";
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 5));
    // Step 6: the stage screen, pushed; it returns with mode 3.
    tapAway();
    EXPECT_EQ(profile.upgradeGuideStep, 6);
    EXPECT_NE(screen.currentScene(SCENE_POINTS), nullptr);
    showTeamHub(3);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 7));
    // Step 8: the token tutorial; step 10 selects the guide's token, 12 recruits its
    // general (12), whose ceremony ends before the story goes on, 14 closes the result.
    tapAway();
    auto* soul = screen.currentScene<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE);
    ASSERT_NE(soul, nullptr);
    ASSERT_EQ(lineUp(soul), tg::lineId(family, 9));
    tapAway();
    ASSERT_EQ(lineUp(soul), tg::lineId(family, 11));
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_PET_COMPOSE).size(), 1u);
    EXPECT_EQ(recordOf<ORVL::TComposePetParamIn>(requestsOf(CMD_PET_COMPOSE)[0]).generalId, standin::kGuidesToken);
    ASSERT_TRUE(screen.tickUntil([&] { return lineUp(soul) != 0; }, 1200)) << "after the ceremony";
    ASSERT_EQ(lineUp(soul), tg::lineId(family, 13));
    tapAway();
    ASSERT_EQ(lineUp(soul), tg::lineId(family, 15));
    // Step 16 comes back to the hub; step 18 opens the roster, where step 20 puts the
    // new general into the team (16), whose answer comes back to the hub.
    tapAway();
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 17));
    tapAway();
    auto* roster = screen.currentScene<PetManageGuide>(SCENE_PET_MANAGE_GUIDE);
    ASSERT_NE(roster, nullptr);
    ASSERT_EQ(lineUp(roster), tg::lineId(family, 19));
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_MODIFY_TEAM).size(), 1u);
    const auto join = recordOf<ORVL::TModifyGeneralTeamParamIn>(requestsOf(CMD_MODIFY_TEAM)[0]);
    EXPECT_EQ(join.generalId, standin::kGuidesToken);
    EXPECT_EQ(join.opType, 1);
    ASSERT_NE(teamHub(), nullptr);
    ASSERT_EQ(lineUp(teamHub()), tg::lineId(family, 23));
    EXPECT_EQ(profile.upgradeGuideStep, 22);
    // The family's end: the stage screen {arg 1, return 20015, mode 3}, pushed. The
    // requests went out in the order 86, 12, 16.
    tapAway();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_POINTS);
    EXPECT_EQ(placeholder()->getShownPara().arg, 1);
    EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_SOUL);
    EXPECT_EQ(placeholder()->getShownPara().mode, 3);
    EXPECT_EQ(history().back(), SCENE_POINTS);
    EXPECT_EQ(sentAmong({CMD_ROLE_LV_UP, CMD_PET_COMPOSE, CMD_MODIFY_TEAM}),
              (std::vector<uint32_t>{CMD_ROLE_LV_UP, CMD_PET_COMPOSE, CMD_MODIFY_TEAM}));
}

TEST_F(TutorialWalkTest, TheSoulTutorialFromStepFiveGrantsTheItemEndsTheFamilyAndGoesHome) {
    namespace tg = tessel::teamguide;
    // The home where the family ends is its placeholder, so its parameters are read: the
    // real one leaves the scene cache.
    SceneRegistry::registerScene(SCENE_HOME, {});
    SceneManager::getInstance()->clearScene(SCENE_HOME);
    const int32_t family = ORVL::GUIDE_TYPE_SOUL;
    ORVL::TProfileDb& profile = data()->m_stProfile;

    // Back from the recipes scene at step 5 on the token the player holds; step 6 raises
    // its count at once.
    profile.soulGuideStep = 5;
    TScenePara para;
    para.arg = standin::kGuidesToken;
    para.mode = 7;
    screen.showScene(SCENE_SOUL_MANAGE_GUIDE, &para, false);
    screen.tick();
    auto* soul = screen.currentScene<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE);
    ASSERT_NE(soul, nullptr);
    ASSERT_NE(soul->m_pSelectedSoul, nullptr);
    EXPECT_EQ(soul->m_pSelectedSoul->m_nSpeciesId, standin::kGuidesToken);
    EXPECT_EQ(soul->m_pSelectedSoul->m_nCount, standin::kGuidesTokenHeld + 5);
    ASSERT_EQ(lineUp(soul), tg::lineId(family, 7));
    // Steps 8 to 16 keep the token selected under each line.
    for (int step : {8, 10, 12, 14, 16}) {
        SCOPED_TRACE(step);
        tapAway();
        EXPECT_EQ(profile.soulGuideStep, step);
        ASSERT_EQ(lineUp(soul), tg::lineId(family, step + 1));
    }
    // Step 18: item 20012 (91), whose answer plays the scripted compose; its pop-up,
    // closed by its button, lets the story go on.
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_ADD_ITEM).size(), 1u);
    const auto grant = recordOf<ORVL::TAddItemByClientParamIn>(requestsOf(CMD_ADD_ITEM)[0]);
    EXPECT_EQ(grant.uid, std::to_string(data()->m_stLoginParam.uid));
    EXPECT_EQ(grant.itemId, 20012);
    EXPECT_EQ(grant.count, 1);
    SoulComposePopPanel* result = soul->m_pSoulComposePopPanel;
    ASSERT_TRUE(screen.tickUntil([&] { return result != nullptr && soul->hasPopComponent(result); }, 600))
        << "after the compose effect";
    EXPECT_EQ(lineUp(soul), 0) << "the story waits for the pop-up";
    tapSprite(result, SoulComposePopPanel::kCloseTag, result->getX(), result->getY());
    screen.tick();
    ASSERT_EQ(lineUp(soul), tg::lineId(family, 19));
    // Step 20 ends the family (78 {uid, 20, 7}), whose answer goes home {arg 20, mode 9},
    // pushed. The requests went out in the order 91, 78.
    tapAway();
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size(), 1u);
    const auto end = recordOf<ORVL::TSetGuideIdWithTypeParamIn>(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE)[0]);
    EXPECT_EQ(end.uid, std::to_string(data()->m_stLoginParam.uid));
    EXPECT_EQ(end.guideId, 20);
    EXPECT_EQ(end.guideType, family);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
    EXPECT_EQ(placeholder()->getShownPara().arg, 20);
    EXPECT_EQ(placeholder()->getShownPara().mode, 9);
    EXPECT_EQ(history().back(), SCENE_HOME);
    EXPECT_EQ(sentAmong({CMD_ADD_ITEM, CMD_SET_GUIDE_ID_WITH_TYPE}),
              (std::vector<uint32_t>{CMD_ADD_ITEM, CMD_SET_GUIDE_ID_WITH_TYPE}));
}

TEST_F(TutorialWalkTest, TheBeautyTutorialsPlayTheirFirstLinesKeepTheBackKeyAndTheDrinkingOneThrows) {
    // The tutorial's beauty, the one the player holds.
    const int beauty = 1001;
    ASSERT_EQ(data()->m_stLoginData.beauties.count(beauty), 1u);
    ORVL::TProfileDb& profile = data()->m_stProfile;
    auto lineOn = [&](SceneBase* s) {
        if (auto* hall = dynamic_cast<BeautyHouseGuide*>(s))
            return lineUp(hall);
        if (auto* guide = dynamic_cast<BeautyGuide*>(s))
            return lineUp(guide);
        return lineUp(dynamic_cast<DrinkGuide*>(s));
    };
    auto showAt = [&](ESceneIndex index, int32_t step) {
        profile.beautyHouseGuideStep = step;
        TScenePara para;
        para.arg = beauty;
        screen.showScene(index, &para, true);
        screen.tick();
    };
    // The hall, the interaction scene and the drinking game, each at the step before
    // its first line; the back key leaves the scene, the history, the step and the line.
    const struct Row {
        ESceneIndex index;
        int32_t stored, line;
    } rows[] = {{SCENE_BEAUTY_HOUSE_GUIDE, 0, 1}, {SCENE_BEAUTY_GUIDE, 2, 3}, {SCENE_DRINK_GUIDE, 4, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        showAt(r.index, r.stored);
        ASSERT_TRUE(settle());
        SceneBase* s = screen.currentScene<SceneBase>(r.index);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(lineOn(s), tessel::beautyguide::lineId(r.line));
        const std::vector<ESceneIndex> before = history();
        const int32_t step = profile.beautyHouseGuideStep;
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(screen.current(), s);
        EXPECT_EQ(history(), before);
        EXPECT_EQ(profile.beautyHouseGuideStep, step);
        EXPECT_EQ(lineOn(s), tessel::beautyguide::lineId(r.line));
    }

    // Step 5's line closes: step 6, her scripted throw, the story held until it and its
    // favour toast end.
    auto* drink = screen.currentScene<DrinkGuide>(SCENE_DRINK_GUIDE);
    ASSERT_NE(drink, nullptr);
    tapAway();
    EXPECT_EQ(profile.beautyHouseGuideStep, 6);
    screen.tick(10);
    ASSERT_LT(drink->m_nStoryDelay, 0) << "the throw still plays";
    EXPECT_EQ(drink->m_nInputLockCount, 1);
    EXPECT_EQ(lineUp(drink), 0);
    shoot("drinking-scripted-throw");
    ASSERT_TRUE(screen.tickUntil([&] { return lineUp(drink) != 0; }, 600)) << "after the throw";
    EXPECT_EQ(lineUp(drink), tessel::beautyguide::lineId(7));
    EXPECT_TRUE(requestsOf(CMD_DRINK).empty()) << "a scripted throw sends nothing";
}

} // namespace
} // namespace hometest
