// The team management hub (20052) on the real client, headless through the
// screen harness, after the login road on "play", with the team tutorials'
// player and the five families' guide tables written over the player: the mode
// table and the back key, every action step of the five families, and the
// replies. The scenes the steps open are placeholders here, so the parameters
// they were given can be read; each table runs on one client.
#include "home_screen.h"

#include <functional>

#include "BookSkillPanel.h"
#include "EquipInfoPanel.h"
#include "FightTeamItem.h"
#include "FightTeamPanel.h"
#include "List.h"
#include "ReplySteps.h"
#include "SceneRegistry.h"
#include "StandinFormationScenario.h"
#include "StoryDialogPanel.h"
#include "StudioDialog.h"
#include "TeamGuidePlayer.h"
#include "TeamGuideTables.h"
#include "TeamManageGuide.h"
#include "ConfDefs.h"

namespace hometest {
namespace tutorialteam {

namespace tg = tessel::teamguide;

const char kTeamNetworkError[] = "网络异常，请重新登录！";

// The scenes the hub's steps open, kept as placeholders.
const ESceneIndex kHubTargets[] = {SCENE_POINTS,           SCENE_SOUL,           SCENE_BOOK_UPGRADE,
                                SCENE_EQUIP_SELECT_GUIDE, SCENE_SOUL_MANAGE_GUIDE, SCENE_PET_MANAGE_GUIDE,
                                SCENE_EQUIP_UPGRADE_GUIDE, SCENE_BEAUTY_CHANGE_GUIDE, SCENE_BOOK_SKILL_GUIDE,
                                SCENE_PET_OPT_GUIDE};

class TutorialTeamHubTest : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        for (ESceneIndex index : kHubTargets)
            SceneRegistry::registerScene(index, {});
        // The hub as the game makes it, remembered for the checks.
        SceneRegistry::registerScene(SCENE_TEAM_MANAGE_GUIDE, [this](CProject* project) {
            m_pHub = new TeamManageGuide(project);
            return m_pHub;
        });
        ASSERT_NE(enterHome(), nullptr);
        TeamGuidePlayer::fill(*data());
    }
    ORVL::TProfileDb& profile() { return data()->m_stProfile; }
    int32_t& stepOf(int32_t family) {
        switch (family) {
        case ORVL::GUIDE_TYPE_EQUIPMENT:
            return profile().equipGuideStep;
        case ORVL::GUIDE_TYPE_SOUL:
            return profile().soulGuideStep;
        case ORVL::GUIDE_TYPE_UPGRADE:
            return profile().upgradeGuideStep;
        case ORVL::GUIDE_TYPE_BEAUTYCHANGE:
            return profile().beautyChangeGuideStep;
        default:
            return profile().bookSkillGuideStep;
        }
    }
    static int modeOf(int32_t family) {
        switch (family) {
        case ORVL::GUIDE_TYPE_EQUIPMENT:
            return 1;
        case ORVL::GUIDE_TYPE_SOUL:
            return 2;
        case ORVL::GUIDE_TYPE_UPGRADE:
            return 3;
        case ORVL::GUIDE_TYPE_BEAUTYCHANGE:
            return 4;
        default:
            return 5;
        }
    }
    // The hub shown afresh with the mode and the selected position. Shown without a push
    // it is dropped when the next scene shows, pushed it stays cached. Without the tick,
    // a step that leaves the hub leaves it still allocated (its deletion waits for the
    // end of the frame), so its state can be read through m_pHub.
    TeamManageGuide* hubWith(int mode, int position, bool tick = true, bool push = false) {
        if (dynamic_cast<TeamManageGuide*>(screen.current()) != nullptr) {
            screen.showScene(kNeutralScene, nullptr, false);
            screen.tick();
        }
        TScenePara para;
        para.mode = mode;
        para.arg = position;
        screen.showScene(SCENE_TEAM_MANAGE_GUIDE, &para, push);
        if (tick)
            screen.tick();
        return m_pHub;
    }
    // The family at a stored step, shown with its mode.
    TeamManageGuide* hubAt(int32_t family, int32_t step, int position, bool tick = true, bool push = false) {
        stepOf(family) = step;
        return hubWith(modeOf(family), position, tick, push);
    }
    TeamManageGuide* hub() { return screen.currentScene<TeamManageGuide>(SCENE_TEAM_MANAGE_GUIDE); }
    // The latest hub made; it lives while the scene manager keeps it.
    TeamManageGuide* m_pHub = nullptr;
    // The line on the pop-ups of the scene, or 0.
    static int lineUp(TeamManageGuide* scene) {
        if (scene == nullptr || scene->m_pGuideStory == nullptr)
            return 0;
        StoryDialogPanel* panel = scene->m_pGuideStory->m_pDialogPanel;
        return panel != nullptr && scene->hasPopComponent(panel) ? panel->getIntValue(0) : 0;
    }
    // A tap where no child of a story line takes it, and the frame that closes the line.
    void tapAway() {
        screen.tap(790, 10);
        screen.tick();
    }
    bool showsText(Component* from, const std::string& text) {
        for (StringItem* item : screen.findAll<StringItem>(from))
            if (item->getString() != nullptr && text == item->getString())
                return true;
        return false;
    }
    bool errorDialogUp(TeamManageGuide* scene) {
        return scene->m_pOkDialog != nullptr && scene->hasPopComponent(scene->m_pOkDialog) &&
               showsText(scene->m_pOkDialog, kTeamNetworkError);
    }
    void closeErrorDialog(TeamManageGuide* scene) {
        if (scene->m_pOkDialog != nullptr && scene->hasPopComponent(scene->m_pOkDialog))
            scene->removePopComponent(scene->m_pOkDialog);
    }
    void queueReply(uint32_t cmd, const standin::ScenarioEntry& e) { server().scenario().queueReply(cmd, e.reply); }
    void setReply(uint32_t cmd, const standin::ScenarioEntry& e) { server().scenario().setReply(cmd, e.reply); }
    static standin::ScenarioEntry failing(uint32_t cmd, standin::Fault fault) {
        standin::ScenarioEntry e = standin::bareReply(cmd, ORVL::TDataNotify());
        e.reply.fault = fault;
        return e;
    }
    static standin::ScenarioEntry guideReply(int status) {
        return standin::recordReply(CMD_SET_GUIDE_ID_WITH_TYPE, TBareReply<ORVL::TDataNotify>(), status);
    }
    // Waits until the queue has delivered every reply.
    bool settle() {
        return screen.pumpRequestsUntil([&] { return idle(); }) && (screen.tick(), true);
    }
    // A request sent bound to no scene, as the scene before the hub sends one just before it switches.
    template <class R> void sendUnbound(int cmd, R in) {
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        root()->m_pProtocolTransfer->addTask(data()->m_pProtocolData->genRequestString(cmd, in), cmd, false, false);
    }
};

TEST_F(TutorialTeamHubTest, TheModeChoosesTheFamilyAndEveryKeyIsConsumed) {
    // Shown without parameters after construction: no story, the formation as usual.
    showAfresh(SCENE_TEAM_MANAGE_GUIDE, nullptr, false);
    TeamManageGuide* guide = hub();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->m_nGuideType, 1);
    EXPECT_EQ(guide->m_pGuideStory, nullptr);
    EXPECT_EQ(guide->m_nCurPetId, TeamGuidePlayer::kHeroId);
    EXPECT_EQ(guide->getPopComponentsCount(), 0);
    {
        SCOPED_TRACE("the formation's one-key equip button");
        setReply(CMD_EQUIP_ONE_KEY, standin::oneKeyEquipReply(data()->m_stLoginData, 0));
        tapSprite(guide, 30);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_EQUIP_ONE_KEY).size(), 1u);
        EXPECT_EQ(recordOf<ORVL::TOneKeyEquipmentParamIn>(requestsOf(CMD_EQUIP_ONE_KEY)[0]).teamSlot, 1);
        EXPECT_EQ(toastText(), "一键装备成功！");
        Toast::hide();
    }
    // The back key and any other key do nothing, with no pop-up open.
    const std::vector<ESceneIndex> before = history();
    for (int key : {SceneBase::kKeyBack, 19}) {
        SCOPED_TRACE(key);
        screen.pressKey(key);
        screen.tick();
        EXPECT_EQ(screen.current(), guide);
        EXPECT_EQ(history(), before);
    }

    // Modes 1 to 5 run the families from their stored steps (0: the line of step 1);
    // mode 6 runs the equipment family from step 6; other modes and no parameters
    // keep the last family.
    struct Row {
        int mode;
        int32_t family;
        int32_t stored; // the family's step before the show; -1 keeps it
        int32_t line;   // the step whose line shows
    } rows[] = {
        {1, ORVL::GUIDE_TYPE_EQUIPMENT, 0, 1},     {2, ORVL::GUIDE_TYPE_SOUL, 0, 1},
        {3, ORVL::GUIDE_TYPE_UPGRADE, 0, 1},       {4, ORVL::GUIDE_TYPE_BEAUTYCHANGE, 0, 1},
        {5, ORVL::GUIDE_TYPE_ESCOTERICA, 0, 1},    {0, ORVL::GUIDE_TYPE_ESCOTERICA, -1, 1},
        {100, ORVL::GUIDE_TYPE_ESCOTERICA, -1, 1}, {6, ORVL::GUIDE_TYPE_EQUIPMENT, 2, 7},
        {-1, ORVL::GUIDE_TYPE_EQUIPMENT, -1, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode);
        if (r.stored >= 0)
            stepOf(r.family) = r.stored;
        if (r.mode >= 0) {
            guide = hubWith(r.mode, 0, true, true);
        } else {
            showAfresh(SCENE_TEAM_MANAGE_GUIDE, nullptr, true);
            guide = hub();
        }
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->m_nGuideType, r.family);
        ASSERT_NE(guide->m_pGuideStory, nullptr);
        EXPECT_EQ(guide->m_pGuideStory->m_nSceneIndex, SCENE_TEAM_MANAGE_GUIDE);
        EXPECT_EQ(lineUp(guide), tg::lineId(r.family, r.line));
        if (r.mode == 6)
            EXPECT_EQ(profile().equipGuideStep, 6) << "stored before the story";
    }
    // The story player is the family's.
    EXPECT_NE(dynamic_cast<EquipmentGuideStoryPlay*>(hubWith(1, 0)->m_pGuideStory), nullptr);
    EXPECT_NE(dynamic_cast<SoulGuideStoryPlay*>(hubWith(2, 0)->m_pGuideStory), nullptr);
    EXPECT_NE(dynamic_cast<UpgradeGuideStoryPlay*>(hubWith(3, 0)->m_pGuideStory), nullptr);
    EXPECT_NE(dynamic_cast<BeautyChangeGuideStoryPlay*>(hubWith(4, 0)->m_pGuideStory), nullptr);
    guide = hubWith(5, 0);
    EXPECT_NE(dynamic_cast<SectBookGuideStoryPlay*>(guide->m_pGuideStory), nullptr);

    // Keys do nothing with a line up either; closing the line goes on with the family.
    ASSERT_EQ(lineUp(guide), tg::lineId(ORVL::GUIDE_TYPE_ESCOTERICA, 1));
    for (int key : {SceneBase::kKeyBack, 19}) {
        SCOPED_TRACE(key);
        const std::vector<ESceneIndex> kept = history();
        screen.pressKey(key);
        screen.tick();
        EXPECT_EQ(screen.current(), guide);
        EXPECT_EQ(history(), kept);
        EXPECT_EQ(lineUp(guide), tg::lineId(ORVL::GUIDE_TYPE_ESCOTERICA, 1));
    }
    tapAway();
    screen.tick();
    EXPECT_EQ(profile().bookSkillGuideStep, 2);
    ASSERT_NE(placeholder(), nullptr) << "step 2 opens the book tutorial";
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_BOOK_SKILL_GUIDE);
}

TEST_F(TutorialTeamHubTest, EveryActionStepOfTheFiveFamilies) {
    const int32_t mapId = TeamGuidePlayer::kStageMap;
    const int32_t generalA = TeamGuidePlayer::kGeneralA;
    const int32_t hero = TeamGuidePlayer::kHeroId;
    const int32_t kKept = -1; // the step is not written
    struct Jump {
        const char* name;
        int32_t family;
        int32_t step;
        int position;     // the position shown
        int32_t written;  // the step field after the step
        ESceneIndex target;
        bool withPara;
        int arg, arg2, returnScene, mode;
        bool push;
        std::function<void()> before = {};
        std::function<void(TeamManageGuide*, const TScenePara&)> check = {};
    };
    const std::vector<Jump> jumps = {
        {"equipment 2", ORVL::GUIDE_TYPE_EQUIPMENT, 2, 1, 2, SCENE_EQUIP_SELECT_GUIDE, true, 1, 0, 0, 0, false},
        {"equipment 6", ORVL::GUIDE_TYPE_EQUIPMENT, 6, 1, 6, SCENE_POINTS, true, mapId, 0, 20053, 3, true},
        {"equipment 20", ORVL::GUIDE_TYPE_EQUIPMENT, 20, 1, 20, SCENE_POINTS, true, mapId, 0, 20053, 3, true},
        {"soul 2", ORVL::GUIDE_TYPE_SOUL, 2, 1, 2, SCENE_SOUL_MANAGE_GUIDE, true, 24, 0, 0, 7, false},
        {"soul 9", ORVL::GUIDE_TYPE_SOUL, 9, 1, 9, SCENE_PET_MANAGE_GUIDE, false, 0, 0, 0, 0, false,
         [&] { data()->m_stConfData.guideStoryGroups[ORVL::GUIDE_TYPE_SOUL].erase(9); },
         [&](TeamManageGuide*, const TScenePara&) { EXPECT_EQ(data()->m_nPendingTeamPos, 2); }},
        // Step 20 is written, and the soul play's end of the guide opens the stage screen.
        {"soul 20", ORVL::GUIDE_TYPE_SOUL, 20, 1, 20, SCENE_POINTS, false, 0, 0, 0, 0, false},
        {"upgrade 2", ORVL::GUIDE_TYPE_UPGRADE, 2, 1, 2, SCENE_PET_OPT_GUIDE, true, 3, generalA, 0, 0, false},
        {"upgrade 6", ORVL::GUIDE_TYPE_UPGRADE, 6, 1, 6, SCENE_POINTS, true, 1, 0, 20052, 8, true},
        {"upgrade 8", ORVL::GUIDE_TYPE_UPGRADE, 8, 1, 8, SCENE_SOUL_MANAGE_GUIDE, true, 8, 1, 0, 8, false},
        {"upgrade 18 with three generals", ORVL::GUIDE_TYPE_UPGRADE, 18, 1, 18, SCENE_PET_MANAGE_GUIDE, true, 4,
         generalA, 0, 0, false, nullptr,
         [&](TeamManageGuide* g, const TScenePara&) {
             EXPECT_EQ(g->m_nSelIndex, 3);
         }},
        {"upgrade 32", ORVL::GUIDE_TYPE_UPGRADE, 32, 1, 32, SCENE_SOUL, true, 42, 1, 20052, 8, false},
        {"upgrade 32, master 1", ORVL::GUIDE_TYPE_UPGRADE, 32, 1, 32, SCENE_SOUL, true, 44, 1, 20052, 8, false,
         [&] { profile().masterId = 1; }},
        {"beauty change 2", ORVL::GUIDE_TYPE_BEAUTYCHANGE, 2, 1, 2, SCENE_BEAUTY_CHANGE_GUIDE, true, generalA, 0, 0, 0,
         false},
        {"beauty change 8", ORVL::GUIDE_TYPE_BEAUTYCHANGE, 8, 1, 8, SCENE_BEAUTY_CHANGE_GUIDE, true, generalA, 0, 0, 0,
         false},
        {"sect book 2", ORVL::GUIDE_TYPE_ESCOTERICA, 2, 0, 2, SCENE_BOOK_SKILL_GUIDE, true, hero, 1, 0, 0, false},
        {"sect book 6", ORVL::GUIDE_TYPE_ESCOTERICA, 6, 0, 6, SCENE_POINTS, true, mapId, 0, 20060, 3, true},
        {"sect book 8", ORVL::GUIDE_TYPE_ESCOTERICA, 8, 0, 8, SCENE_BOOK_SKILL_GUIDE, true, hero, 3, 0, 0, false},
        {"sect book 16, the later of two records", ORVL::GUIDE_TYPE_ESCOTERICA, 16, 0, kKept, SCENE_BOOK_UPGRADE,
         true, 0, 1, 0, 11, false, nullptr,
         [&](TeamManageGuide* g, const TScenePara& para) {
             ASSERT_EQ(para.extra, &g->m_stBookRecord);
             EXPECT_EQ(g->m_stBookRecord.bookId, TeamGuidePlayer::kPendingBook);
             EXPECT_EQ(g->m_stBookRecord.level, TeamGuidePlayer::kPendingLaterLevel);
             EXPECT_FALSE(g->m_pBookSkillPanel->isOpen());
         }},
        {"sect book 16, no record", ORVL::GUIDE_TYPE_ESCOTERICA, 16, 0, kKept, SCENE_BOOK_UPGRADE, true, 0, 1, 0, 11,
         false, [&] { data()->m_nPendingEscotericaId = 999; },
         [&](TeamManageGuide*, const TScenePara& para) { EXPECT_EQ(para.extra, nullptr); }},
    };
    for (const Jump& j : jumps) {
        SCOPED_TRACE(j.name);
        TeamGuidePlayer::fill(*data());
        if (j.before)
            j.before();
        const std::vector<ESceneIndex> before = history();
        TeamManageGuide* guide = hubAt(j.family, j.step - 1, j.position, false);
        PlaceholderScene* target = placeholder();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->getSceneIndex(), j.target);
        ASSERT_EQ(target->hasShownPara(), j.withPara);
        const TScenePara& para = target->getShownPara();
        if (j.withPara) {
            EXPECT_EQ(para.arg, j.arg);
            EXPECT_EQ(para.arg2, j.arg2);
            EXPECT_EQ(para.returnScene, j.returnScene);
            EXPECT_EQ(para.mode, j.mode);
        }
        std::vector<ESceneIndex> expected = before;
        if (j.push && (expected.empty() || expected.back() != j.target))
            expected.push_back(j.target);
        EXPECT_EQ(history(), expected);
        EXPECT_EQ(stepOf(j.family), j.written == kKept ? j.step - 1 : j.written);
        if (j.check)
            j.check(guide, para);
        screen.tick();
    }

    // Equipment 10: the detail of the weapon the position wears, for its general with
    // the replace buttons, then the story; a position without a weapon opens nothing.
    TeamGuidePlayer::fill(*data());
    // Pushed, so that the hub and its panel stay cached for step 12.
    TeamManageGuide* guide = hubAt(ORVL::GUIDE_TYPE_EQUIPMENT, 9, 1, true, true);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(profile().equipGuideStep, 10);
    EquipInfoPanel* detail = guide->m_pEquipInfoPanel;
    ASSERT_TRUE(detail->isOpen());
    EXPECT_EQ(detail->m_stInfo.equipId, TeamGuidePlayer::kOwnPartEquip);
    EXPECT_EQ(detail->m_nGeneralId, generalA);
    EXPECT_TRUE(detail->m_bShowButtons);
    EXPECT_EQ(lineUp(guide), tg::lineId(ORVL::GUIDE_TYPE_EQUIPMENT, 11));
    // Equipment 12: the strengthening tutorial with the panel's piece, the panel hidden.
    {
        SCOPED_TRACE("equipment 12");
        guide = hubAt(ORVL::GUIDE_TYPE_EQUIPMENT, 11, 1, false);
        EXPECT_EQ(profile().equipGuideStep, 12);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_EQUIP_UPGRADE_GUIDE);
        const TScenePara& para = placeholder()->getShownPara();
        EXPECT_EQ(para.arg, 1);
        ASSERT_EQ(para.extra, &guide->m_pEquipInfoPanel->m_stInfo);
        EXPECT_EQ(guide->m_pEquipInfoPanel->m_stInfo.equipId, TeamGuidePlayer::kOwnPartEquip);
        EXPECT_FALSE(guide->m_pEquipInfoPanel->isOpen());
        screen.tick();
    }
    guide = hubAt(ORVL::GUIDE_TYPE_EQUIPMENT, 9, 2);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->m_nCurPetId, TeamGuidePlayer::kGeneralB);
    EXPECT_FALSE(guide->m_pEquipInfoPanel->isOpen()) << "general B wears no weapon";
    EXPECT_EQ(lineUp(guide), tg::lineId(ORVL::GUIDE_TYPE_EQUIPMENT, 11));

    // Sect book 14: the book panel of slot 3 (the pending book the hero wears), then the story.
    guide = hubAt(ORVL::GUIDE_TYPE_ESCOTERICA, 13, 0);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(profile().bookSkillGuideStep, 14);
    ASSERT_TRUE(guide->m_pBookSkillPanel->isOpen());
    EXPECT_EQ(guide->m_pBookSkillPanel->m_nSlot, 3);
    EXPECT_EQ(guide->m_pBookSkillPanel->m_stBook.bookId, TeamGuidePlayer::kPendingBook);
    EXPECT_EQ(lineUp(guide), tg::lineId(ORVL::GUIDE_TYPE_ESCOTERICA, 15));

    // The two requests, as the stand-in decoded them: equipment 8 one-key equips the
    // edited position; sect book 12 asks for five of item 13.
    setReply(CMD_EQUIP_ONE_KEY, standin::oneKeyEquipReply(data()->m_stLoginData, 0));
    guide = hubAt(ORVL::GUIDE_TYPE_EQUIPMENT, 7, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(profile().equipGuideStep, 8);
    ASSERT_EQ(requestsOf(CMD_EQUIP_ONE_KEY).size(), 1u);
    const auto equip = recordOf<ORVL::TOneKeyEquipmentParamIn>(requestsOf(CMD_EQUIP_ONE_KEY)[0]);
    EXPECT_EQ(equip.uid, std::to_string(data()->m_stLoginParam.uid));
    EXPECT_EQ(equip.teamSlot, 2);

    setReply(CMD_ADD_ITEM, standin::recordReply(CMD_ADD_ITEM, ORVL::TAddItemByClientParamOut()));
    guide = hubAt(ORVL::GUIDE_TYPE_ESCOTERICA, 11, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(profile().bookSkillGuideStep, 12);
    ASSERT_EQ(requestsOf(CMD_ADD_ITEM).size(), 1u);
    const auto grant = recordOf<ORVL::TAddItemByClientParamIn>(requestsOf(CMD_ADD_ITEM)[0]);
    EXPECT_EQ(grant.uid, std::to_string(data()->m_stLoginParam.uid));
    EXPECT_EQ(grant.itemId, 13);
    EXPECT_EQ(grant.count, 5);
    EXPECT_EQ(grant.extraText, "");
}

TEST_F(TutorialTeamHubTest, RepliesToastFocusGrantAndRetryTheGuideStep) {
    // With no family running there is no guide step to store: a network failure of the
    // formation's own one-key equip shows the network error dialog and sends no 78.
    showAfresh(SCENE_TEAM_MANAGE_GUIDE, nullptr, false);
    TeamManageGuide* plain = hub();
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->m_pGuideStory, nullptr);
    queueReply(CMD_EQUIP_ONE_KEY, failing(CMD_EQUIP_ONE_KEY, standin::Fault::TruncatedFrame));
    tapSprite(plain, 30);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(errorDialogUp(plain));
    EXPECT_EQ(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size(), 0u);
    closeErrorDialog(plain);

    // 215 code 0: the toast, the edited position focused in the team list, the story on.
    setReply(CMD_EQUIP_ONE_KEY, standin::oneKeyEquipReply(data()->m_stLoginData, 0));
    TeamManageGuide* guide = hubAt(ORVL::GUIDE_TYPE_EQUIPMENT, 7, 1);
    ASSERT_NE(guide, nullptr);
    for (Component* row : guide->m_pFightTeamPanel->m_pList->getList())
        if (auto* item = dynamic_cast<FightTeamItem*>(row))
            item->setItemFocus(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(toastText(), "一键装备成功！");
    bool focused = false;
    for (Component* row : guide->m_pFightTeamPanel->m_pList->getList())
        if (auto* item = dynamic_cast<FightTeamItem*>(row); item != nullptr && item->m_nIndex == 1)
            focused = item->m_pFocusMark != nullptr && item->m_pFocusMark->isVisible();
    EXPECT_TRUE(focused);
    EXPECT_EQ(lineUp(guide), tg::lineId(ORVL::GUIDE_TYPE_EQUIPMENT, 9));
    Toast::hide();
    // A refused 215: no toast, the story on.
    setReply(CMD_EQUIP_ONE_KEY, standin::bareReply(CMD_EQUIP_ONE_KEY, ORVL::TDataNotify(), 5));
    guide = hubAt(ORVL::GUIDE_TYPE_EQUIPMENT, 7, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(toastText(), "");
    EXPECT_EQ(lineUp(guide), tg::lineId(ORVL::GUIDE_TYPE_EQUIPMENT, 9));
    EXPECT_FALSE(guide->hasPopComponent(guide->m_pOkDialog));

    // 91 code 0: gift flag tag 2, the story on; refused: the dialog at once, no 78.
    setReply(CMD_ADD_ITEM, standin::recordReply(CMD_ADD_ITEM, ORVL::TAddItemByClientParamOut()));
    guide = hubAt(ORVL::GUIDE_TYPE_ESCOTERICA, 11, 0);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(profile().sendGift.teamGiftSent);
    EXPECT_FALSE(profile().sendGift.soulGiftSent);
    EXPECT_EQ(lineUp(guide), tg::lineId(ORVL::GUIDE_TYPE_ESCOTERICA, 13));
    profile().sendGift.teamGiftSent = false;
    setReply(CMD_ADD_ITEM, standin::recordReply(CMD_ADD_ITEM, ORVL::TAddItemByClientParamOut(), 5));
    guide = hubAt(ORVL::GUIDE_TYPE_ESCOTERICA, 11, 0);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(profile().sendGift.teamGiftSent);
    EXPECT_TRUE(errorDialogUp(guide));
    EXPECT_EQ(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size(), 0u);
    closeErrorDialog(guide);
    // A refused 16 (the roster tutorial's, arriving here): the dialog at once.
    guide = hubAt(ORVL::GUIDE_TYPE_UPGRADE, 22, 1);
    ASSERT_EQ(lineUp(guide), tg::lineId(ORVL::GUIDE_TYPE_UPGRADE, 23));
    queueReply(CMD_MODIFY_TEAM, standin::recordReply(CMD_MODIFY_TEAM, ORVL::TModifyGeneralTeamParamOut(), 5));
    ORVL::TModifyGeneralTeamParamIn team;
    team.generalId = 8;
    team.opType = 1;
    team.teamSlot = 2;
    sendUnbound(CMD_MODIFY_TEAM, team);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(errorDialogUp(guide));
    EXPECT_EQ(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size(), 0u);
    EXPECT_EQ(profile().upgradeGuideStep, 22);
    closeErrorDialog(guide);

    // 78 code 0 (the stage screen's, arriving here): the story goes on: step 23's group
    // ends, and the upgrade play's end of the guide opens the stage screen, pushed.
    queueReply(CMD_SET_GUIDE_ID_WITH_TYPE, guideReply(0));
    ORVL::TSetGuideIdWithTypeParamIn stage;
    stage.guideId = 22;
    stage.guideType = ORVL::GUIDE_TYPE_UPGRADE;
    const std::vector<ESceneIndex> kept = history();
    sendUnbound(CMD_SET_GUIDE_ID_WITH_TYPE, stage);
    ASSERT_TRUE(settle());
    EXPECT_EQ(profile().upgradeGuideStep, 23);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_POINTS);
    EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_SOUL);
    EXPECT_EQ(history().size(), kept.size() + 1);

    // A refused 78, or a network failure of any request: 78 again with the player's
    // step and the family, without the waiting dialog, twice; then the network error
    // dialog. The count only grows over the scene's life, so each row starts it afresh.
    struct Failure {
        const char* name;
        int32_t family;
        int32_t stored;
        bool refused78; // else the show's own 215 fails on the network
        size_t sent78;  // the row's 78 requests, a refused first one included
        int32_t guideId;
    } failures[] = {
        {"a refused 78", ORVL::GUIDE_TYPE_UPGRADE, 4, true, 3, 5},
        {"a failed 215", ORVL::GUIDE_TYPE_EQUIPMENT, 7, false, 2, 8},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        const size_t before78 = requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size();
        if (TeamManageGuide* shown = hub()) {
            shown->m_nRetryCount = 0;
            closeErrorDialog(shown);
        }
        if (!f.refused78)
            queueReply(CMD_EQUIP_ONE_KEY, failing(CMD_EQUIP_ONE_KEY, standin::Fault::TruncatedFrame));
        for (size_t i = 0; i < f.sent78; ++i)
            queueReply(CMD_SET_GUIDE_ID_WITH_TYPE, guideReply(5));
        guide = hubAt(f.family, f.stored, 1);
        ASSERT_NE(guide, nullptr);
        if (f.refused78) {
            ORVL::TSetGuideIdWithTypeParamIn in;
            in.guideId = f.stored;
            in.guideType = f.family;
            sendUnbound(CMD_SET_GUIDE_ID_WITH_TYPE, in);
        }
        bool waiting = false;
        ProtocolTransfer* queue = root()->m_pProtocolTransfer;
        ASSERT_TRUE(screen.pumpRequestsUntil([&] {
            if (queue->isBusy() && queue->m_stCurTask.cmd == CMD_SET_GUIDE_ID_WITH_TYPE)
                waiting = waiting || queue->m_stCurTask.showWaiting;
            for (TTransTaskParam* t : queue->m_vTasks)
                waiting = waiting || (t->cmd == CMD_SET_GUIDE_ID_WITH_TYPE && t->showWaiting);
            return idle() && requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size() >= before78 + f.sent78;
        }));
        screen.tick();
        EXPECT_FALSE(waiting);
        const auto sent = requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE);
        ASSERT_EQ(sent.size(), before78 + f.sent78);
        for (size_t i = sent.size() - 2; i < sent.size(); ++i) {
            const auto in = recordOf<ORVL::TSetGuideIdWithTypeParamIn>(sent[i]);
            EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
            EXPECT_EQ(in.guideId, f.guideId);
            EXPECT_EQ(in.guideType, f.family);
        }
        EXPECT_EQ(guide->m_nRetryCount, 3);
        EXPECT_TRUE(errorDialogUp(guide));
    }
}

} // namespace tutorialteam
} // namespace hometest
