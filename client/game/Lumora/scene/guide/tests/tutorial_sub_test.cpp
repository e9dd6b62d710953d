// The outfitting, general and token tutorials on the real client, headless
// through the screen harness against the stand-in server, after the login road
// on "play", over the team tutorials' player and guide tables. Each table runs
// in one started client: the scenes are shown with the parameters the team
// tutorial gives them, at a stored step of their family, and the stand-in
// answers the guided requests with the case's codes. The team tutorial (20052),
// the formation, the recipes scene and the home are their placeholders here, so
// the returns can be read from the parameters they were shown with.
#include "../../comm/tests/home_screen.h"

#include <string>
#include <vector>

#include "BeautyChangeGuide.h"
#include "BeautyMsg.h"
#include "BookSkillGuide.h"
#include "BookSkillItem.h"
#include "ConfDefs.h"
#include "EquipCommInfo.h"
#include "EquipItem.h"
#include "EquipSelectGuide.h"
#include "EquipUpgradeGuide.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "List.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "PetComposePopPanel.h"
#include "PetManageGuide.h"
#include "PetOptGuide.h"
#include "SceneRegistry.h"
#include "SoulComposePopPanel.h"
#include "SoulManageGuide.h"
#include "SoulMsg.h"
#include "SoulPanel.h"
#include "StoryDialogPanel.h"
#include "StudioDialog.h"
#include "SubGuidePlayer.h"
#include "TeamGuideTables.h"
#include "app_render.h"
#include "app_os.h"

namespace subguidetest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;

using teamguide::lineId;
using P = SubGuidePlayer;

const char kNetworkError[] = "网络异常，请重新登录！";
const int32_t kSoulToken = P::kSoulToken;
const int32_t kSoulTokenHeld = P::kSoulTokenHeld;
const int kRefused = 7;

class TutorialSubTest : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        // The returns are read on the placeholders of their targets.
        for (ESceneIndex index : {SCENE_TEAM_MANAGE_GUIDE, SCENE_PET_MAIN, SCENE_TARGET})
            SceneRegistry::registerScene(index, {});
        ASSERT_NE(enterHome(), nullptr);
        ASSERT_TRUE(settle());
        P::fill(*data());
        data()->m_stProfile.masterId = 0;
        data()->m_nPendingTeamPos = 1;
        ORVL::TComposePetParamOut composed;
        composed.general.general.petId = P::kToken;
        const std::vector<standin::ScenarioEntry> answers = {
            standin::bareReply(CMD_EQUIP_CHANGE, ORVL::TDataNotify()),
            standin::recordReply(CMD_EQUIP_UPGRADE, ORVL::TUpgradeEquipmentParamOut()),
            standin::bareReply(CMD_ESCOTERICA_CHANGE, ORVL::TDataNotify()),
            standin::bareReply(CMD_BEAUTY_CHANGE, ORVL::TDataNotify()),
            standin::recordReply(CMD_MODIFY_BEAUTY_GUIDE_END, ORVL::TModifyBeautyGuideldParamOut()),
            standin::recordReply(CMD_ROLE_LV_UP, ORVL::TUpgradeGeneralClassParamOut()),
            standin::recordReply(CMD_MODIFY_TEAM, ORVL::TModifyGeneralTeamParamOut()),
            standin::recordReply(CMD_PET_COMPOSE, composed),
            standin::recordReply(CMD_ADD_ITEM, ORVL::TAddItemByClientParamOut()),
            standin::bareReply(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TDataNotify()),
        };
        standin::addEntries(server().scenario(), answers);
    }

    // The tutorial shown afresh with these parameters, not pushed.
    template <class T>
    T* show(ESceneIndex index, int32_t arg, int32_t arg2 = 0, int32_t mode = 0, void* extra = nullptr) {
        TScenePara para;
        para.arg = arg;
        para.arg2 = arg2;
        para.mode = mode;
        para.extra = extra;
        showAfresh(index, &para, false);
        return screen.currentScene<T>(index);
    }
    // The line on the scene's pop-ups, or 0.
    int lineUp(SceneBase* scene, GuideStoryPlay* play) {
        StoryDialogPanel* panel = play != nullptr ? play->m_pDialogPanel : nullptr;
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
    bool showsNetworkError(SceneBase* scene) {
        return scene->m_pOkDialog != nullptr && scene->hasPopComponent(scene->m_pOkDialog) &&
               showsText(scene->m_pOkDialog, kNetworkError);
    }
    // The next answers of cmd: refused, a network failure, refused, ...
    void failNext(uint32_t cmd, int times) {
        for (int i = 0; i < times; ++i) {
            standin::ScenarioEntry e = standin::bareReply(cmd, ORVL::TDataNotify(), kRefused);
            if (i % 2 == 1)
                e.reply.fault = standin::Fault::TruncatedFrame;
            server().scenario().queueReply(cmd, e.reply);
        }
    }
    bool settle() {
        return screen.pumpRequestsUntil([&] { return idle(); }) && (screen.tick(), true);
    }
    std::string uid() { return std::to_string(data()->m_stLoginParam.uid); }
    // The placeholder on show for index, with the parameters it was shown with.
    const TScenePara* shownOn(ESceneIndex index) {
        PlaceholderScene* scene = placeholder();
        if (scene == nullptr || scene->getSceneIndex() != index || !scene->hasShownPara())
            return nullptr;
        return &scene->getShownPara();
    }
    // Expects 20052 on show with these parameters, not pushed.
    void expectTeamManage(int32_t arg, int32_t mode, const std::vector<ESceneIndex>& before) {
        const TScenePara* para = shownOn(SCENE_TEAM_MANAGE_GUIDE);
        ASSERT_NE(para, nullptr) << "the team tutorial is not on show";
        EXPECT_EQ(para->arg, arg);
        EXPECT_EQ(para->arg2, 0);
        EXPECT_EQ(para->returnScene, 0);
        EXPECT_EQ(para->mode, mode);
        EXPECT_EQ(para->extra, nullptr);
        EXPECT_EQ(history(), before) << "not pushed";
    }
    // Drops whatever an earlier row left on the scene's pop-ups.
    static void clearPops(SceneBase* scene) { scene->removeAllPopComponent(); }
};

TEST_F(TutorialSubTest, TheOutfittingTutorialsWearStrengthenEquipBooksAndPlaceBeauties) {
    ORVL::TProfileDb& profile = data()->m_stProfile;

    // The equipment choice: the line of step 3, then step 4 focuses the first listed
    // piece and wears it for the edited slot; code 0 returns at step 4 with every
    // parameter 0.
    {
        SCOPED_TRACE("equipment choice");
        profile.equipGuideStep = 2;
        auto* select = show<EquipSelectGuide>(SCENE_EQUIP_SELECT_GUIDE, 1);
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(lineUp(select, select->m_pGuideStory), lineId(ORVL::GUIDE_TYPE_EQUIPMENT, 3));
        ASSERT_FALSE(select->m_pList->getList().empty());
        auto* first = dynamic_cast<EquipItem*>(select->m_pList->getList().front());
        ASSERT_NE(first, nullptr);
        const ORVL::TEquipmentInfo piece = first->m_stInfo;
        const std::vector<ESceneIndex> before = history();
        tapAway();
        EXPECT_TRUE(first->m_bFocused);
        EXPECT_EQ(profile.equipGuideStep, 4);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_EQUIP_CHANGE).size(), 1u);
        const auto in = recordOf<ORVL::TSetEquipmentParamIn>(requestsOf(CMD_EQUIP_CHANGE).back());
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.teamSlot, 1);
        EXPECT_EQ(in.equipId, piece.equipId);
        EXPECT_EQ(in.level, piece.level);
        EXPECT_EQ(data()->m_stPendingEquip.equipId, piece.equipId);
        expectTeamManage(0, 0, before);
        EXPECT_EQ(profile.equipGuideStep, 4);

        // Refused, failed, refused: resent twice with the player's step, then the dialog.
        failNext(CMD_EQUIP_CHANGE, 3);
        profile.equipGuideStep = 3;
        select = show<EquipSelectGuide>(SCENE_EQUIP_SELECT_GUIDE, 1);
        ASSERT_NE(select, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_EQUIP_CHANGE).size(), 4u);
        EXPECT_EQ(profile.equipGuideStep, 4);
        EXPECT_EQ(screen.current(), select);
        EXPECT_TRUE(showsNetworkError(select));
        clearPops(select);

        // With nothing in the list: no request, one log line, and the return a success makes.
        data()->m_mapEquipStoreByType.erase(1);
        profile.equipGuideStep = 3;
        const std::vector<ESceneIndex> emptyBefore = history();
        testing::internal::CaptureStderr();
        select = show<EquipSelectGuide>(SCENE_EQUIP_SELECT_GUIDE, 1);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_EQUIP_CHANGE).size(), 4u) << "nothing sent";
        size_t lines = 0;
        for (size_t at = log.find("EquipSelectGuide:"); at != std::string::npos;
             at = log.find("EquipSelectGuide:", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << log;
        expectTeamManage(0, 0, emptyBefore);
        EXPECT_EQ(profile.equipGuideStep, 4);
        P::fill(*data());
    }

    // The strengthening: step 14 takes the most levels offered, step 16 sends 26, whose
    // success toasts, plays the effect under the input lock at the summary's icon and
    // marks "equip2strong"; the story goes on when the effect ends; step 18 ends on
    // the plain formation.
    {
        SCOPED_TRACE("strengthening");
        ORVL::TEquipmentDb worn;
        worn.equipId = P::kHeroWorn[0];
        worn.level = P::kHeroWornLevel[0];
        ORVL::TEquipmentInfo piece;
        ASSERT_NE(data()->buildEquipmentInfo(1, worn, piece), 0);
        profile.equipGuideStep = 13;
        data()->m_mapLocalConfig.erase(EquipUpgradeGuide::kLocalKey);
        auto* strong = show<EquipUpgradeGuide>(SCENE_EQUIP_UPGRADE_GUIDE, 1, 0, 0, &piece);
        ASSERT_NE(strong, nullptr);
        ASSERT_GT(strong->m_nMaxUpgradeCount, 1) << "the player can afford more than one level";
        EXPECT_EQ(profile.equipGuideStep, 14);
        EXPECT_EQ(strong->m_nUpgradeCount, strong->m_nMaxUpgradeCount);
        EXPECT_FLOAT_EQ(strong->m_pSlider->m_fValue, static_cast<float>(strong->m_nMaxUpgradeCount));
        EXPECT_EQ(std::string(strong->m_pAfterLvText->getString()),
                  "Lv." + std::to_string(piece.level + strong->m_nMaxUpgradeCount));
        EXPECT_EQ(lineUp(strong, strong->m_pGuideStory), lineId(ORVL::GUIDE_TYPE_EQUIPMENT, 15));
        const int32_t count = strong->m_nUpgradeCount;
        tapAway();
        EXPECT_EQ(profile.equipGuideStep, 16);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_EQUIP_UPGRADE).size(), 1u);
        const auto in = recordOf<ORVL::TUpgradeEquipmentParamIn>(requestsOf(CMD_EQUIP_UPGRADE).back());
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.teamSlot, 1);
        EXPECT_EQ(in.levels, count);
        EXPECT_EQ(in.equipId, piece.equipId);
        EXPECT_EQ(in.level, piece.level);
        EXPECT_EQ(toastText(), "强化成功");
        ASSERT_NE(strong->m_pEffect, nullptr);
        EXPECT_EQ(strong->m_nInputLockCount, 1);
        ASSERT_NE(strong->m_pEquipCommInfo->m_pIcon, nullptr);
        EXPECT_EQ(strong->m_pEffect->getX(),
                  strong->m_pEquipCommInfo->getX() + strong->m_pEquipCommInfo->m_pIcon->getX());
        EXPECT_EQ(strong->m_pEffect->getY(),
                  strong->m_pEquipCommInfo->getY() + strong->m_pEquipCommInfo->m_pIcon->getY());
        EXPECT_EQ(data()->m_mapLocalConfig[EquipUpgradeGuide::kLocalKey], (std::map<int32_t, int32_t>{{2, 105}}));
        EXPECT_EQ(lineUp(strong, strong->m_pGuideStory), 0) << "the story waits for the effect";
        ASSERT_TRUE(screen.tickUntil([&] { return strong->m_nInputLockCount == 0; }, 600));
        EXPECT_EQ(lineUp(strong, strong->m_pGuideStory), lineId(ORVL::GUIDE_TYPE_EQUIPMENT, 17));
        const std::vector<ESceneIndex> before = history();
        tapAway();
        const TScenePara* formation = shownOn(SCENE_PET_MAIN);
        ASSERT_NE(formation, nullptr);
        EXPECT_EQ(formation->arg, 1);
        EXPECT_EQ(formation->arg2, 1);
        EXPECT_EQ(formation->mode, 100);
        EXPECT_EQ(formation->returnScene, 0);
        EXPECT_EQ(history(), before);
        EXPECT_EQ(profile.equipGuideStep, 18);

        // A second success keeps what "equip2strong" holds under key 2.
        data()->m_mapLocalConfig[EquipUpgradeGuide::kLocalKey][2] = 99;
        profile.equipGuideStep = 15;
        strong = show<EquipUpgradeGuide>(SCENE_EQUIP_UPGRADE_GUIDE, 1, 0, 0, &piece);
        ASSERT_NE(strong, nullptr);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_EQUIP_UPGRADE).size(), 2u);
        EXPECT_EQ(data()->m_mapLocalConfig[EquipUpgradeGuide::kLocalKey], (std::map<int32_t, int32_t>{{2, 99}}));
        ASSERT_TRUE(screen.tickUntil([&] { return strong->m_nInputLockCount == 0; }, 600));

        // A negative maximum counts as 0.
        strong->m_nMaxUpgradeCount = -3;
        strong->guideNotify(14);
        EXPECT_EQ(strong->m_nUpgradeCount, 0);
        EXPECT_FLOAT_EQ(strong->m_pSlider->m_fValue, 0.0f);

        // Refused, failed, refused: resent twice, then the dialog.
        clearPops(strong);
        failNext(CMD_EQUIP_UPGRADE, 3);
        profile.equipGuideStep = 15;
        strong = show<EquipUpgradeGuide>(SCENE_EQUIP_UPGRADE_GUIDE, 1, 0, 0, &piece);
        ASSERT_NE(strong, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_EQUIP_UPGRADE).size(), 5u);
        EXPECT_EQ(profile.equipGuideStep, 16);
        EXPECT_TRUE(showsNetworkError(strong));
        clearPops(strong);
    }

    // The secret book: step 4 focuses the first listed book and equips it; any reply
    // returns with the own hero's team position and mode 5; an empty list names book
    // 5; a network failure shows the dialog at once.
    {
        SCOPED_TRACE("secret book");
        // The hero second in the team, so that the position is not the first by chance.
        auto& team = data()->m_stLoginData.team;
        std::swap(team[0], team[1]);
        struct Row {
            const char* name;
            bool emptyList;
            int code;
        } rows[] = {{"code 0", false, 0}, {"refused", false, kRefused}, {"empty list", true, 0}};
        size_t sent = 0;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            if (row.emptyList)
                data()->m_stLoginData.prestiges.clear();
            if (row.code != 0)
                server().scenario().queueReply(
                    CMD_ESCOTERICA_CHANGE,
                    standin::bareReply(CMD_ESCOTERICA_CHANGE, ORVL::TDataNotify(), row.code).reply);
            profile.bookSkillGuideStep = 3;
            auto* book = show<BookSkillGuide>(SCENE_BOOK_SKILL_GUIDE, P::kHeroId, 1);
            ASSERT_NE(book, nullptr);
            const std::vector<Component*>& list = book->m_pList->getList();
            ASSERT_EQ(list.empty(), row.emptyList);
            auto* first = list.empty() ? nullptr : dynamic_cast<BookSkillItem*>(list.front());
            if (first != nullptr)
                EXPECT_TRUE(first->m_bFocused);
            const int32_t bookId = first != nullptr ? first->getBookId() : BookSkillGuide::kDefaultBook;
            const std::vector<ESceneIndex> before = history();
            ASSERT_TRUE(settle());
            ASSERT_EQ(requestsOf(CMD_ESCOTERICA_CHANGE).size(), ++sent);
            const auto in = recordOf<ORVL::TSetEscotericaParamIn>(requestsOf(CMD_ESCOTERICA_CHANGE).back());
            EXPECT_EQ(in.uid, uid());
            EXPECT_EQ(in.generalId, P::kHeroId);
            EXPECT_EQ(in.bookId, bookId);
            EXPECT_EQ(in.bookSlot, 1);
            expectTeamManage(1, 5, before);
            EXPECT_EQ(profile.bookSkillGuideStep, 4);
        }
        server().scenario().queueReply(CMD_ESCOTERICA_CHANGE, [] {
            standin::ScenarioEntry e = standin::bareReply(CMD_ESCOTERICA_CHANGE, ORVL::TDataNotify());
            e.reply.fault = standin::Fault::TruncatedFrame;
            return e.reply;
        }());
        profile.bookSkillGuideStep = 9;
        auto* book = show<BookSkillGuide>(SCENE_BOOK_SKILL_GUIDE, P::kHeroId, 3);
        ASSERT_NE(book, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_ESCOTERICA_CHANGE).size(), sent + 1) << "no retry";
        EXPECT_EQ(recordOf<ORVL::TSetEscotericaParamIn>(requestsOf(CMD_ESCOTERICA_CHANGE).back()).bookSlot, 3);
        EXPECT_EQ(profile.bookSkillGuideStep, 10);
        EXPECT_EQ(screen.current(), book);
        EXPECT_TRUE(showsNetworkError(book));
        clearPops(book);
        P::fill(*data());
    }

    // The beauty change: step 4 ends beauty 1001's guide (112) and returns with arg 0,
    // step 10 places 1041 at the edited slot (40) and returns with arg 1; a refusal or
    // a network failure shows the dialog at once.
    {
        SCOPED_TRACE("beauty change");
        struct Row {
            const char* name;
            int32_t step;
            uint32_t cmd;
            int32_t arg;
        } rows[] = {{"step 4", 3, CMD_MODIFY_BEAUTY_GUIDE_END, 0}, {"step 10", 9, CMD_BEAUTY_CHANGE, 1}};
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            profile.beautyChangeGuideStep = row.step;
            auto* change = show<BeautyChangeGuide>(SCENE_BEAUTY_CHANGE_GUIDE, P::kGeneralA);
            ASSERT_NE(change, nullptr);
            const std::vector<ESceneIndex> before = history();
            ASSERT_TRUE(settle());
            ASSERT_EQ(requestsOf(row.cmd).size(), 1u);
            if (row.cmd == CMD_MODIFY_BEAUTY_GUIDE_END) {
                const auto in = recordOf<ORVL::TModifyBeautyGuideldParamIn>(requestsOf(row.cmd).back());
                EXPECT_EQ(in.uid, uid());
                EXPECT_EQ(in.beautyId, 1001);
                EXPECT_EQ(in.guideId, 11);
                EXPECT_EQ(data()->m_nPendingBeautyId, 1001);
            } else {
                const auto in = recordOf<ORVL::TSetBeautyParamIn>(requestsOf(row.cmd).back());
                EXPECT_EQ(in.uid, uid());
                EXPECT_EQ(in.teamSlot, 1);
                EXPECT_EQ(in.beautyId, 1041);
            }
            expectTeamManage(row.arg, 4, before);
            EXPECT_EQ(profile.beautyChangeGuideStep, row.step + 1);
        }
        // Refused at step 4, failed at step 10: the dialog at once, nothing resent.
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + " failing");
            standin::ScenarioEntry e = standin::bareReply(row.cmd, ORVL::TDataNotify(), kRefused);
            if (row.cmd == CMD_BEAUTY_CHANGE)
                e.reply.fault = standin::Fault::TruncatedFrame;
            server().scenario().queueReply(row.cmd, e.reply);
            const size_t sent = requestsOf(row.cmd).size();
            profile.beautyChangeGuideStep = row.step;
            auto* change = show<BeautyChangeGuide>(SCENE_BEAUTY_CHANGE_GUIDE, P::kGeneralA);
            ASSERT_NE(change, nullptr);
            ASSERT_TRUE(settle());
            EXPECT_EQ(requestsOf(row.cmd).size(), sent + 1) << "no retry";
            EXPECT_EQ(screen.current(), change);
            EXPECT_TRUE(showsNetworkError(change));
            clearPops(change);
        }
    }
}

TEST_F(TutorialSubTest, TheGeneralAndTokenTutorialsLevelUpChangeTheTeamAndComposeTokens) {
    ORVL::TProfileDb& profile = data()->m_stProfile;

    // The level-up: step 4 sends 86 for the scene's general; the ceremony plays, and only
    // 1.0 s of test clock after its effect ended, touches blocked until then, the guide
    // returns with every parameter 0.
    {
        SCOPED_TRACE("level-up");
        profile.upgradeGuideStep = 3;
        auto* opt = show<PetOptGuide>(SCENE_PET_OPT_GUIDE, 3, P::kHeroId);
        ASSERT_NE(opt, nullptr);
        EXPECT_EQ(profile.upgradeGuideStep, 4);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_ROLE_LV_UP).size(), 1u);
        const auto in = recordOf<ORVL::TUpgradeGeneralClassParamIn>(requestsOf(CMD_ROLE_LV_UP).back());
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.generalId, P::kHeroId);
        const std::vector<ESceneIndex> before = history();
        ASSERT_TRUE(screen.tickUntil([&] { return opt->m_pEffect != nullptr && !opt->m_pEffect->isVisible(); }, 900));
        const uint64_t ended = screen.now();
        EXPECT_EQ(screen.current(), opt) << "held after the ceremony";
        EXPECT_EQ(opt->m_nInputLockCount, 1);
        ASSERT_TRUE(screen.tapSprite(opt, PetOptScene::kTagBack));
        screen.tick();
        EXPECT_EQ(screen.current(), opt) << "touches are blocked during the hold";
        ASSERT_TRUE(screen.tickUntil([&] { return shownOn(SCENE_TEAM_MANAGE_GUIDE) != nullptr; }, 200));
        EXPECT_GE(screen.now() - ended, 1000u);
        EXPECT_LE(screen.now() - ended, 1000u + 2 * static_cast<uint64_t>(appGetTimePerFrame()));
        expectTeamManage(0, 0, before);
        EXPECT_EQ(profile.upgradeGuideStep, 4);

        // Refused, failed, refused: resent twice with the player's step, then the dialog.
        failNext(CMD_ROLE_LV_UP, 3);
        profile.upgradeGuideStep = 3;
        opt = show<PetOptGuide>(SCENE_PET_OPT_GUIDE, 3, P::kHeroId);
        ASSERT_NE(opt, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_ROLE_LV_UP).size(), 4u);
        EXPECT_EQ(profile.upgradeGuideStep, 4);
        EXPECT_EQ(screen.current(), opt);
        EXPECT_TRUE(showsNetworkError(opt));
        clearPops(opt);
    }

    // The roster: step 20 puts general 8 into slot 2 (16 {uid, 8, 1, 2}); code 0 returns
    // with arg 1 and the edited slot back at 1.
    {
        SCOPED_TRACE("roster");
        profile.upgradeGuideStep = 19;
        auto* roster = show<PetManageGuide>(SCENE_PET_MANAGE_GUIDE, 4, P::kGeneralA);
        ASSERT_NE(roster, nullptr);
        EXPECT_EQ(profile.upgradeGuideStep, 20);
        EXPECT_EQ(data()->m_nPendingTeamPos, 2);
        const std::vector<ESceneIndex> before = history();
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_MODIFY_TEAM).size(), 1u);
        const auto in = recordOf<ORVL::TModifyGeneralTeamParamIn>(requestsOf(CMD_MODIFY_TEAM).back());
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.generalId, 8);
        EXPECT_EQ(in.opType, 1);
        EXPECT_EQ(in.teamSlot, 2);
        expectTeamManage(1, 0, before);
        EXPECT_EQ(data()->m_nPendingTeamPos, 1);
        EXPECT_EQ(profile.upgradeGuideStep, 22);

        failNext(CMD_MODIFY_TEAM, 3);
        profile.upgradeGuideStep = 19;
        roster = show<PetManageGuide>(SCENE_PET_MANAGE_GUIDE, 4, P::kGeneralA);
        ASSERT_NE(roster, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_MODIFY_TEAM).size(), 4u);
        EXPECT_EQ(profile.upgradeGuideStep, 20);
        EXPECT_TRUE(showsNetworkError(roster));
        clearPops(roster);
    }

    // The soul family (mode 7): step 4 leaves for the recipes scene without writing the
    // step; step 6 raises the token's count by 5; steps 8 to 16 select it; step 18
    // grants item 20012, whose reply plays the scripted compose; the removed compose
    // pop-up continues; step 20 ends the family (78), whose reply goes home, pushed.
    {
        SCOPED_TRACE("soul family");
        // The home is its placeholder from here on: the real one leaves the scene cache.
        SceneRegistry::registerScene(SCENE_HOME, {});
        SceneManager::getInstance()->clearScene(SCENE_HOME);
        profile.soulGuideStep = 3;
        auto* soul = show<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE, kSoulToken, 0, 7);
        const TScenePara* target = shownOn(SCENE_TARGET);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->arg, kSoulToken);
        EXPECT_EQ(target->mode, 0);
        EXPECT_EQ(profile.soulGuideStep, 3);

        profile.soulGuideStep = 5;
        soul = show<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE, kSoulToken, 0, 7);
        ASSERT_NE(soul, nullptr);
        ASSERT_NE(soul->m_pSoulStory, nullptr);
        EXPECT_EQ(soul->m_pUpgradeStory, nullptr);
        ASSERT_NE(soul->m_pSelectedSoul, nullptr);
        EXPECT_EQ(soul->m_pSelectedSoul->m_nSpeciesId, kSoulToken);
        EXPECT_EQ(soul->m_pSelectedSoul->m_nCount, kSoulTokenHeld + 5);
        EXPECT_EQ(profile.soulGuideStep, 6);
        EXPECT_EQ(lineUp(soul, soul->m_pSoulStory), lineId(ORVL::GUIDE_TYPE_SOUL, 7));
        for (int32_t step : {8, 10, 12, 14, 16}) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            soul->m_pSelectedSoul->setSelect(false);
            tapAway();
            EXPECT_EQ(profile.soulGuideStep, step);
            ASSERT_NE(soul->m_pSelectedSoul, nullptr);
            EXPECT_EQ(soul->m_pSelectedSoul->m_nSpeciesId, kSoulToken);
            EXPECT_EQ(soul->m_nDetailPage, 1) << "the token's page shows";
            EXPECT_EQ(lineUp(soul, soul->m_pSoulStory), lineId(ORVL::GUIDE_TYPE_SOUL, step + 1));
        }
        tapAway();
        EXPECT_EQ(profile.soulGuideStep, 18);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_ADD_ITEM).size(), 1u);
        const auto grant = recordOf<ORVL::TAddItemByClientParamIn>(requestsOf(CMD_ADD_ITEM).back());
        EXPECT_EQ(grant.uid, uid());
        EXPECT_EQ(grant.itemId, 20012);
        EXPECT_EQ(grant.count, 1);
        EXPECT_EQ(grant.extraText, "");
        EXPECT_TRUE(profile.sendGift.soulGiftSent);
        EXPECT_EQ(soul->m_nComposeKind, 1);
        const ORVL::TSoulComposeOut& result = data()->m_stComposeSoulResult.result;
        EXPECT_EQ(result.count, 1);
        EXPECT_EQ(result.generalId, 12);
        EXPECT_EQ(result.aux2, 0);
        EXPECT_EQ(result.resultKind, 1);
        ASSERT_NE(soul->m_pMakeEffect, nullptr);
        EXPECT_TRUE(soul->m_pMakeEffect->isVisible());
        EXPECT_EQ(soul->m_pMakeEffect->getIntValue(0), 3);
        EXPECT_EQ(soul->m_nInputLockCount, 1);
        ASSERT_TRUE(screen.tickUntil([&] { return soul->hasPopComponent(soul->m_pSoulComposePopPanel); }, 600));
        EXPECT_EQ(soul->m_nInputLockCount, 0);
        EXPECT_EQ(lineUp(soul, soul->m_pSoulStory), 0) << "the story waits for the pop-up";
        soul->m_pSoulComposePopPanel->hide();
        EXPECT_EQ(lineUp(soul, soul->m_pSoulStory), lineId(ORVL::GUIDE_TYPE_SOUL, 19));

        std::vector<ESceneIndex> pushed = history();
        pushed.push_back(SCENE_HOME);
        tapAway();
        EXPECT_EQ(profile.soulGuideStep, 20);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size(), 1u);
        const auto end = recordOf<ORVL::TSetGuideIdWithTypeParamIn>(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).back());
        EXPECT_EQ(end.uid, uid());
        EXPECT_EQ(end.guideId, 20);
        EXPECT_EQ(end.guideType, 7);
        const TScenePara* home = shownOn(SCENE_HOME);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->arg, 20);
        EXPECT_EQ(home->mode, 9);
        EXPECT_EQ(history(), pushed);

        // The family's end refused three times: resent twice with the stored step, then
        // the dialog; a failed grant shows the dialog at once.
        for (int i = 0; i < 3; ++i)
            server().scenario().queueReply(
                CMD_SET_GUIDE_ID_WITH_TYPE,
                standin::bareReply(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TDataNotify(), kRefused).reply);
        profile.soulGuideStep = 19;
        soul = show<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE, kSoulToken, 0, 7);
        ASSERT_NE(soul, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size(), 4u);
        for (const auto& r : requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE))
            EXPECT_EQ(recordOf<ORVL::TSetGuideIdWithTypeParamIn>(r).guideId, 20);
        EXPECT_TRUE(showsNetworkError(soul));
        clearPops(soul);
        failNext(CMD_ADD_ITEM, 1);
        profile.soulGuideStep = 17;
        soul = show<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE, kSoulToken, 0, 7);
        ASSERT_NE(soul, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_ADD_ITEM).size(), 2u) << "no retry";
        EXPECT_TRUE(showsNetworkError(soul));
        clearPops(soul);
    }

    // The upgrade family (mode 8): step 10 selects token 8, step 12 recruits its general
    // (12 {uid, 8}), the end of the recruit animation continues, step 14 closes the
    // general's pop-up and step 16 returns with arg 1.
    {
        SCOPED_TRACE("upgrade family");
        profile.upgradeGuideStep = 8;
        auto* soul = show<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE, P::kToken, 1, 8);
        ASSERT_NE(soul, nullptr);
        ASSERT_NE(soul->m_pUpgradeStory, nullptr);
        EXPECT_EQ(soul->m_pSoulStory, nullptr);
        EXPECT_EQ(lineUp(soul, soul->m_pUpgradeStory), lineId(ORVL::GUIDE_TYPE_UPGRADE, 9));
        tapAway();
        EXPECT_EQ(profile.upgradeGuideStep, 10);
        ASSERT_NE(soul->m_pSelectedSoul, nullptr);
        EXPECT_EQ(soul->m_pSelectedSoul->m_nSpeciesId, P::kToken);
        EXPECT_EQ(lineUp(soul, soul->m_pUpgradeStory), lineId(ORVL::GUIDE_TYPE_UPGRADE, 11));
        tapAway();
        EXPECT_EQ(profile.upgradeGuideStep, 12);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_PET_COMPOSE).size(), 1u);
        const auto in = recordOf<ORVL::TComposePetParamIn>(requestsOf(CMD_PET_COMPOSE).back());
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.generalId, 8);
        EXPECT_GE(soul->m_nInputLockCount, 1);
        EXPECT_EQ(lineUp(soul, soul->m_pUpgradeStory), 0) << "the story waits for the animation";
        ASSERT_TRUE(screen.tickUntil([&] { return soul->m_nInputLockCount == 0; }, 900));
        EXPECT_TRUE(soul->hasPopComponent(soul->m_pPetComposePopPanel));
        EXPECT_EQ(lineUp(soul, soul->m_pUpgradeStory), lineId(ORVL::GUIDE_TYPE_UPGRADE, 13));
        tapAway();
        EXPECT_EQ(profile.upgradeGuideStep, 14);
        EXPECT_FALSE(soul->hasPopComponent(soul->m_pPetComposePopPanel));
        EXPECT_EQ(lineUp(soul, soul->m_pUpgradeStory), lineId(ORVL::GUIDE_TYPE_UPGRADE, 15));
        const std::vector<ESceneIndex> before = history();
        tapAway();
        expectTeamManage(1, 0, before);
        EXPECT_EQ(profile.upgradeGuideStep, 16);

        // A failed recruit shows the dialog at once.
        failNext(CMD_PET_COMPOSE, 1);
        profile.upgradeGuideStep = 11;
        soul = show<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE, P::kToken, 1, 8);
        ASSERT_NE(soul, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_PET_COMPOSE).size(), 2u) << "no retry";
        EXPECT_TRUE(showsNetworkError(soul));
        clearPops(soul);
    }

    // Another mode, or no parameters at all (mode 0), runs no story.
    for (bool withPara : {true, false}) {
        SCOPED_TRACE(withPara ? "mode 3" : "no parameters");
        profile.soulGuideStep = 5;
        profile.upgradeGuideStep = 9;
        SoulManageGuide* soul = nullptr;
        if (withPara) {
            soul = show<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE, kSoulToken, 0, 3);
        } else {
            showAfresh(SCENE_SOUL_MANAGE_GUIDE, nullptr, false);
            soul = screen.currentScene<SoulManageGuide>(SCENE_SOUL_MANAGE_GUIDE);
        }
        ASSERT_NE(soul, nullptr);
        EXPECT_EQ(soul->m_nGuideType, withPara ? 3 : 0);
        EXPECT_EQ(soul->m_pSoulStory, nullptr);
        EXPECT_EQ(soul->m_pUpgradeStory, nullptr);
        EXPECT_EQ(profile.soulGuideStep, 5);
        EXPECT_EQ(profile.upgradeGuideStep, 9);
    }
}

// The guide player of whichever of the seven scenes is on show.
GuideStoryPlay* guidePlayOf(Component* c) {
    if (auto* soul = dynamic_cast<SoulManageGuide*>(c))
        return soul->m_pSoulStory != nullptr ? static_cast<GuideStoryPlay*>(soul->m_pSoulStory) : soul->m_pUpgradeStory;
    if (auto* s = dynamic_cast<EquipSelectGuide*>(c))
        return s->m_pGuideStory;
    if (auto* s = dynamic_cast<EquipUpgradeGuide*>(c))
        return s->m_pGuideStory;
    if (auto* s = dynamic_cast<BookSkillGuide*>(c))
        return s->m_pGuideStory;
    if (auto* s = dynamic_cast<BeautyChangeGuide*>(c))
        return s->m_pGuideStory;
    if (auto* s = dynamic_cast<PetOptGuide*>(c))
        return s->m_pGuideStory;
    if (auto* s = dynamic_cast<PetManageGuide*>(c))
        return s->m_pGuideStory;
    return nullptr;
}

TEST_F(TutorialSubTest, TheBackKeyDoesNothingInTheOutfittingGeneralAndTokenTutorials) {
    ORVL::TProfileDb& profile = data()->m_stProfile;
    ORVL::TEquipmentDb worn;
    worn.equipId = P::kHeroWorn[0];
    worn.level = P::kHeroWornLevel[0];
    ORVL::TEquipmentInfo piece;
    ASSERT_NE(data()->buildEquipmentInfo(1, worn, piece), 0);
    struct Row {
        ESceneIndex index;
        int32_t ORVL::TProfileDb::*field;
        int32_t family;
        int32_t lineStep; // a line of the family on this scene
        int32_t arg, arg2, mode;
        void* extra;
    } rows[] = {
        {SCENE_EQUIP_SELECT_GUIDE, &ORVL::TProfileDb::equipGuideStep, ORVL::GUIDE_TYPE_EQUIPMENT, 3, 1, 0, 0, nullptr},
        {SCENE_EQUIP_UPGRADE_GUIDE, &ORVL::TProfileDb::equipGuideStep, ORVL::GUIDE_TYPE_EQUIPMENT, 13, 1, 0, 0, &piece},
        {SCENE_BOOK_SKILL_GUIDE, &ORVL::TProfileDb::bookSkillGuideStep, ORVL::GUIDE_TYPE_ESCOTERICA, 3, P::kHeroId, 1,
         0, nullptr},
        {SCENE_BEAUTY_CHANGE_GUIDE, &ORVL::TProfileDb::beautyChangeGuideStep, ORVL::GUIDE_TYPE_BEAUTYCHANGE, 3,
         P::kGeneralA, 0, 0, nullptr},
        {SCENE_PET_OPT_GUIDE, &ORVL::TProfileDb::upgradeGuideStep, ORVL::GUIDE_TYPE_UPGRADE, 3, 3, P::kHeroId, 0,
         nullptr},
        {SCENE_PET_MANAGE_GUIDE, &ORVL::TProfileDb::upgradeGuideStep, ORVL::GUIDE_TYPE_UPGRADE, 19, 4, P::kGeneralA, 0,
         nullptr},
        {SCENE_SOUL_MANAGE_GUIDE, &ORVL::TProfileDb::soulGuideStep, ORVL::GUIDE_TYPE_SOUL, 3, kSoulToken, 0, 7,
         nullptr},
    };
    // A step past every family's table: the guide has nothing to show or do there.
    const int32_t kIdleStep = 50;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "scene " << row.index);
        for (bool lineShown : {true, false}) {
            SCOPED_TRACE(lineShown ? "a story line up" : "no pop-up");
            profile.*row.field = lineShown ? row.lineStep - 1 : kIdleStep;
            auto* scene = show<SceneBase>(row.index, row.arg, row.arg2, row.mode, row.extra);
            ASSERT_NE(scene, nullptr);
            if (lineShown)
                ASSERT_EQ(lineUp(scene, guidePlayOf(scene)), lineId(row.family, row.lineStep));
            else
                ASSERT_EQ(scene->getPopComponentsCount(), 0);
            const std::vector<ESceneIndex> before = history();
            const size_t sent = server().requests().size();
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick();
            EXPECT_EQ(screen.current(), scene);
            EXPECT_EQ(history(), before);
            EXPECT_EQ(server().requests().size(), sent);
            if (lineShown)
                EXPECT_EQ(lineUp(scene, guidePlayOf(scene)), lineId(row.family, row.lineStep)) << "the line stays";
            EXPECT_EQ(profile.*row.field, lineShown ? row.lineStep - 1 : kIdleStep);
        }
    }
}

} // namespace
} // namespace subguidetest
