// The cultivation screen on the real client, headless, after the login road on
// "play" with the formation's fixture over the player: the panel and tabs it
// opens with, its tabs and back button by real taps, the header, the replies of
// 18, 19, 86 and 219, the ceremony and the effect on the test clock, the
// scripted story, the rebuild question, and screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pet_screen.h"
#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "GeneralMsg.h"
#include "ImageText.h"
#include "NumberEffects.h"
#include "PetOptAbilityExt.h"
#include "PetOptAddExp.h"
#include "PetOptChnl.h"
#include "PetOptClassUp.h"
#include "PetOptRenew.h"
#include "PetOptScene.h"
#include "PetRenewConfirmPanel.h"
#include "PetRoleLvUp.h"
#include "PlaceholderScene.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "StandinAddExpScenario.h"
#include "StandinScenarioWriter.h"
#include "StoryPlay.h"
#include "StudioDialog.h"
#include "app_render.h"
#include "sound_recorder.h"

namespace cultivationtest {

using namespace tessel;
using namespace petfix;
using screentest::ScreenHarness;

// Walks the cultivation screen through its panels, replies and scripted story by real taps and
// scripted server answers. enter() has to come first, as the rest reads the login data it dresses;
// open() or openBare() then shows the screen afresh, and the small readers report which panel,
// tabs and figures stand on it. A reply is queued with answer() before the request that will draw
// it goes out, by a tap, by send() or by the scene itself. All the readers look at the live scene,
// so what they return holds only until the next tick or tap.
class CultivationTest : public pettest::PetScreenTest {
protected:
    // Spread over two fields by enter(), 4300 and 21, so a header that read just one of them would
    // not show 4321.
    static constexpr int32_t kMoney = 4321;
    static constexpr int32_t kStar4ChnlLevel = 30;
    // Shared by the refusals of every command here, which is why they are all expected to show the
    // same standin::kAddExpErrorText.
    static constexpr int kErrorCode = standin::kAddExpErrorCode;

    // The home, then the formation's fixture, paid currency and the meridian opening levels.
    bool enter() {
        // The home's own requests are left to finish before the fixture goes over the player, so
        // that no late answer lands on top of the dressed data.
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        dressFormation(*data());
        data()->m_stLoginData.yuanBao = kMoney - 21;
        data()->m_stLoginData.yuanBaoExtra = 21;
        auto& rows = data()->m_stConfData.generalChannelCnts;
        // Level 1 for every star first, then 30 for star 4 alone. The order matters: run after the
        // single assignment, the loop would put star 4 back to 1.
        for (int32_t star = 1; star <= 5; ++star)
            rows[star].line1Level = 1;
        rows[4].line1Level = kStar4ChnlLevel;
        return true;
    }
    // arg is the panel asked for and arg2 the general. Both are requests only: the scene may fall
    // back to another panel, or ignore the two altogether when returnScene is the group detail.
    PetOptScene* open(int arg, int arg2, int returnScene = 0, int mode = 0) {
        TScenePara para;
        para.arg = arg;
        para.arg2 = arg2;
        para.returnScene = returnScene;
        para.mode = mode;
        showAfresh(SCENE_PET_OPT, &para, true);
        return scene();
    }
    // With no parameters the general comes from m_nPendingTeamPos, so a caller sets that field
    // before the call.
    PetOptScene* openBare() {
        showAfresh(SCENE_PET_OPT, nullptr, true);
        return scene();
    }
    PetOptScene* scene() { return screen.currentScene<PetOptScene>(SCENE_PET_OPT); }
    ORVL::TGeneralInfo& general(int16_t id) { return data()->m_stLoginData.generals.at(id); }
    // Being a child of the scene is a different question from being visible: a panel that was
    // taken off may still have its visible flag set. Null counts as not on the scene.
    bool onScene(Component* c) { return c != nullptr && scene()->getComponentIndexOf(c) >= 0; }
    CSprite* sprite(int tag) { return ScreenHarness::spriteOf(scene(), tag); }
    // Reads the component's own flag alone and does not ask whether it hangs on the scene; for
    // that there is onScene().
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    // Which panel stands on the scene.
    std::vector<Component*> panels() {
        // The order is not that of the panel numbers (the role level-up panel is 3, the second
        // ability panel 4), so do not index this list by PET_OPT values.
        PetOptScene* s = scene();
        return {s->m_pRenewPanel,    s->m_pAddExpPanel, s->m_pAbilityExtPanel, s->m_pAbilityExtPanel2,
                s->m_pRoleLvUpPanel, s->m_pChnlPanel,   s->m_pClassUpPanel};
    }
    // Null when no panel is on the scene, which is the expected result for a panel value out of
    // range.
    Component* panelOn() {
        Component* on = nullptr;
        for (Component* p : panels())
            if (onScene(p)) {
                // A non-fatal check, because gtest's ASSERT macros cannot be used in a function
                // that returns a value. With two panels up the test is marked failed and the later
                // one in the list is returned.
                EXPECT_EQ(on, nullptr) << "two panels shown";
                on = p;
            }
        return on;
    }
    // The frame of each tab sprite by tag.
    std::vector<int> tabFrames() {
        // The five slots are renew, add-exp, role level-up, meridians, class-up. tabsShown() and
        // the chosen array of the opening test use the same order; change one and the others must
        // follow.
        std::vector<int> out;
        for (int tag : {PetOptScene::kTagRenew, PetOptScene::kTagAddExp, PetOptScene::kTagRoleLvUp,
                        PetOptScene::kTagChnl, PetOptScene::kTagClassUp})
            out.push_back(sprite(tag)->GetSubIndex());
        return out;
    }
    std::vector<bool> tabsShown() {
        std::vector<bool> out;
        for (int tag : {PetOptScene::kTagRenew, PetOptScene::kTagAddExp, PetOptScene::kTagRoleLvUp,
                        PetOptScene::kTagChnl, PetOptScene::kTagClassUp})
            out.push_back(sprite(tag)->isVisible());
        return out;
    }
    // Only puts the reply into the server's scenario; nothing reaches the client until a request
    // for that command is sent.
    void answer(const standin::ScenarioEntry& entry) { standin::addEntries(server().scenario(), {entry}); }
    // A request as a panel sends it, then its answer delivered to the scene.
    template <class R> void send(int cmd, R in, size_t count) {
        // The request is taken by value, so the uid is stamped on a copy. count is the total of
        // requests of this command to be answered so far, not an increment: callers pass the
        // present number plus one.
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        root()->m_pProtocolTransfer->addTask(scene(), data()->m_pProtocolData->genRequestString(cmd, in), cmd, true,
                                             false);
        // A failed ASSERT here leaves send() only; the calling test runs on to its own checks.
        ASSERT_TRUE(pumpUntilAnswered(cmd, count));
        screen.tick();
    }
    // Starts from the general's record as it is now, so the reply differs only in star, fight
    // power and team position. Build it before the reply is taken in, or the power gain is added
    // to the already raised value.
    ORVL::TUpgradeNormalGeneralClassParamOut classUpOut(int16_t id, int32_t star, int32_t powerGain) {
        ORVL::TUpgradeNormalGeneralClassParamOut out;
        out.general = general(id);
        out.general.star = star;
        out.general.fightPower += powerGain;
        out.general.teamPos = 2; // in the battle team: its rise counts
        return out;
    }
    // Ticks until more than ms have passed on the test clock since `from`.
    void tickPast(uint64_t from, uint64_t ms) {
        // The comparison is strict: from 1000 with 400 ms it returns at the first tick later than
        // 1400, which can overshoot by part of a tick. If that time has already passed it does not
        // tick at all.
        while (screen.now() <= from + ms)
            screen.tick();
    }
    static int plays(const char* sound) {
        // Counts the recorded Play calls whose path contains the given name; other kinds of call
        // are left out.
        int n = 0;
        for (const auto& call : lumora_test::SoundRecorder::recorded())
            n += call.kind == lumora_test::SoundRecorder::Call::Play && call.path.find(sound) != std::string::npos;
        return n;
    }
    CAction* figureAt(int id, int look, std::vector<CAction*> exclude = {}) {
        // Returns the first child action whose id matches the one the configuration gives for this
        // general and look. Several children can share that id, such as the standing figure and
        // the ceremony's copy, so a caller excludes the ones it already knows. A look without a
        // configured action matches nothing.
        for (int i = 0; i < scene()->getComponentsCount(); ++i) {
            auto* a = dynamic_cast<CAction*>(scene()->getComponent(i));
            if (a == nullptr || std::find(exclude.begin(), exclude.end(), a) != exclude.end())
                continue;
            CAction* source = getPetAction(*root()->m_pConfigManager, id, 0, false, look);
            if (source != nullptr && a->m_nId == source->m_nId)
                return a;
        }
        return nullptr;
    }
};

// The panel and tabs the scene opens with, by the general and the parameters.
TEST_F(CultivationTest, OpensOnThePanelOfTheGeneralWithItsTabs) {
    ASSERT_TRUE(enter());
    struct Row {
        const char* what;
        bool bare;
        int arg, arg2, returnScene;
        // The selected team position. It decides the general only in the last two rows, where the
        // parameters are ignored or absent: 2 gives kStar4 and 1 gives kHero.
        int32_t teamPos;
        int16_t petId;
        int panel;
        // renew, add-exp, role level-up, meridians, class-up
        std::vector<bool> tabs;
        // A function and not a pointer to the panel, because the scene whose member it reads is
        // only obtained once the row has been opened.
        Component* (*shownPanel)(PetOptScene*);
    };
    auto renew = [](PetOptScene* s) -> Component* { return s->m_pRenewPanel; };
    auto roleLvUp = [](PetOptScene* s) -> Component* { return s->m_pRoleLvUpPanel; };
    auto addExp = [](PetOptScene* s) -> Component* { return s->m_pAddExpPanel; };
    auto ext2 = [](PetOptScene* s) -> Component* { return s->m_pAbilityExtPanel2; };
    // Each fallback agrees with the tabs beside it: the star-3 general has no class-up tab, so
    // asking for panel 6 ends on 0, while the own hero has no renew tab either and ends on 3. The
    // group detail row asks for kStar3 on panel 6 and still gets kStar4 on panel 0.
    const std::vector<Row> rows = {
        {"the own hero on panel 3", false, 3, kHero, 0, 0, kHero, PET_OPT_ROLE_LV_UP, {0, 1, 1, 1, 0}, roleLvUp},
        {"a star-4 general on panel 0", false, 0, kStar4, 0, 0, kStar4, PET_OPT_RENEW, {1, 1, 0, 1, 1}, renew},
        {"arg 6 for a star-3 general falls back to 0",
         false,
         6,
         kStar3,
         0,
         0,
         kStar3,
         PET_OPT_RENEW,
         {1, 1, 0, 1, 0},
         renew},
        {"arg 6 for the own hero falls back to 3",
         false,
         6,
         kHero,
         0,
         0,
         kHero,
         PET_OPT_ROLE_LV_UP,
         {0, 1, 1, 1, 0},
         roleLvUp},
        {"panel 1 and 4 as asked", false, 1, kStar3, 0, 0, kStar3, PET_OPT_ADD_EXP, {1, 1, 0, 1, 0}, addExp},
        {"panel 4 has no tab", false, 4, kStar4, 0, 0, kStar4, PET_OPT_ABILITY_EXT2, {1, 1, 0, 1, 1}, ext2},
        {"from the group detail the parameters are ignored",
         false,
         6,
         kStar3,
         SCENE_GROUP_DETAIL,
         2,
         kStar4,
         PET_OPT_RENEW,
         {1, 1, 0, 1, 1},
         renew},
        {"without parameters the selected position's general",
         true,
         0,
         0,
         0,
         1,
         kHero,
         PET_OPT_ROLE_LV_UP,
         {0, 1, 1, 1, 0},
         roleLvUp},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Set before opening, since the scene picks its general while it is being shown.
        data()->m_nPendingTeamPos = r.teamPos;
        PetOptScene* s = r.bare ? openBare() : open(r.arg, r.arg2, r.returnScene);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nPetId, r.petId);
        EXPECT_EQ(s->m_nCurPanel, r.panel);
        EXPECT_EQ(tabsShown(), r.tabs);
        std::vector<int> frames(5, 0);
        // Only the chosen tab has frame 1. Panel 3 gives {0, 0, 1, 0, 0}; panel 4 is not in this
        // list, so all five stay at 0.
        const int chosen[] = {PET_OPT_RENEW, PET_OPT_ADD_EXP, PET_OPT_ROLE_LV_UP, PET_OPT_CHNL, PET_OPT_CLASS_UP};
        for (int i = 0; i < 5; ++i)
            frames[static_cast<size_t>(i)] = chosen[i] == r.panel ? 1 : 0;
        EXPECT_EQ(tabFrames(), frames);
        EXPECT_EQ(panelOn(), r.shownPanel(s));
        // The currency text and sprite 9 go together and belong to panels 0 and 1 only.
        const bool money = r.panel == PET_OPT_RENEW || r.panel == PET_OPT_ADD_EXP;
        EXPECT_EQ(shown(s->m_pMoneyText), money);
        EXPECT_EQ(shown(sprite(9)), money);
        // Holds for the group detail row too, although that one passes a return scene.
        EXPECT_EQ(s->m_nBackTargetScene, 0) << "no back target is recorded";
        const ORVL::TGeneralInfo& g = general(r.petId);
        // Frames count from 0 and stars from 1, so star 4 is frame 3.
        EXPECT_EQ(sprite(5)->GetSubIndex(), g.star - 1);
        EXPECT_EQ(pettest::labelText(s->m_pNameText), root()->m_pConfigManager->getSpecName(r.petId));
        EXPECT_EQ(s->m_pNameText->getFrontColor(),
                  static_cast<uint32_t>(root()->m_pConfigManager->getPetNameColor(r.petId, g.star)));
        ASSERT_NE(s->m_pPetImage, nullptr);
        EXPECT_TRUE(onScene(s->m_pPetImage));
        EXPECT_EQ(s->m_pPetImage->getX(), s->m_pImageAnchor->getX());
        EXPECT_EQ(s->m_pPetImage->getY(), s->m_pImageAnchor->getY());
    }
    // The two ends of the range: star - 1 does not fit in 32 bits at INT32_MIN, and at INT32_MAX
    // it lies far past the last frame.
    for (const int32_t star : {INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(testing::Message() << "a star of " << star << " has no frame: the star row keeps its own");
        ASSERT_NE(open(0, kStar4), nullptr);
        // Taken from a normal opening of the same general, so an unchanged frame afterwards means
        // the bad star was not applied. The real star is put back at the end of each pass because
        // later openings use this general again.
        const int frame = sprite(5)->GetSubIndex();
        const int32_t saved = general(kStar4).star;
        general(kStar4).star = star;
        PetOptScene* s = open(0, kStar4);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(sprite(5)->GetSubIndex(), frame);
        general(kStar4).star = saved;
    }
    {
        SCOPED_TRACE("a panel value outside 0 to 6 shows none and every tab at frame 0");
        // Unlike 6, which falls back for a general that lacks it, 9 is kept as the current panel
        // and simply matches no panel and no tab.
        PetOptScene* s = open(9, kStar4);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nCurPanel, 9);
        EXPECT_EQ(panelOn(), nullptr);
        EXPECT_EQ(tabFrames(), std::vector<int>(5, 0));
        EXPECT_FALSE(shown(s->m_pMoneyText));
    }
}

// The header: currency at (x + 80, y - 5) of element (0, 2) with the whole paid
// currency, and the "+N" mark at 0.8 of the anchor, shown from star 4 for
// another general only.
TEST_F(CultivationTest, HeaderShowsTheCurrencyAndTheClassMark) {
    ASSERT_TRUE(enter());
    PetOptScene* s = open(PET_OPT_RENEW, kStar4);
    ASSERT_NE(s, nullptr);
    CABase* place = s->getBaseInLayout(0, 2);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(s->m_pMoneyText->getX(), place->getX() + 80);
    EXPECT_EQ(s->m_pMoneyText->getY(), place->getY() - 5);
    EXPECT_EQ(pettest::labelText(s->m_pMoneyText), std::to_string(kMoney));
    for (Component* p : panels()) {
        // The meridian panel hangs on element (0, 7) instead; the tab test checks its place.
        if (p == s->m_pChnlPanel)
            continue;
        EXPECT_EQ(p->getX(), place->getX());
        EXPECT_EQ(p->getY(), place->getY());
    }
    CABase* a = s->m_pImageAnchor;
    // The sum is done in float and cut to an int only at the end, so the expectation rounds as a
    // whole. An anchor at x 200 that is 100 wide would give 200 + 80 - 34 = 246.
    EXPECT_EQ(s->m_pClassPlusText->getX(), static_cast<int>(a->getX() + a->getWidth() * 0.8f - 34));
    EXPECT_EQ(s->m_pClassPlusText->getY(), static_cast<int>(a->getY() + a->getHeight() * 0.8f - 18));
    struct Row {
        int16_t id;
        bool shown;
    };
    for (const Row& r : {Row{kStar4, true}, Row{kStar3, false}, Row{kHero, false}}) {
        SCOPED_TRACE(r.id);
        // All three generals get a mark of 2, and the hero gets star 5 as well, so a missing mark
        // cannot come from a zero value. kStar3 lacks it for its star, the hero for being the own
        // hero. Both fields are written before open(), which draws them.
        general(r.id).general.classPlus = 2;
        general(r.id).star = r.id == kHero ? 5 : general(r.id).star;
        s = open(r.id == kHero ? PET_OPT_ROLE_LV_UP : PET_OPT_RENEW, r.id);
        EXPECT_EQ(shown(s->m_pClassPlusText), r.shown);
        if (r.shown) {
            EXPECT_EQ(std::string(s->m_pClassPlusText->getString()), "+2");
            EXPECT_GT(s->getComponentIndexOf(s->m_pClassPlusText), s->getComponentIndexOf(s->m_pPetImage))
                << "the mark above the figure";
        }
    }
}

// Real taps: the tabs switch panels; the meridian tab below its opening level
// only toasts; the meridian panel hides the figure, name and star row; the
// raised back button goes back along the history.
TEST_F(CultivationTest, TabsSwitchPanelsAndTheMeridianTabWaitsForItsLevel) {
    ASSERT_TRUE(enter());
    // One below the opening level, 29 against 30. The same tap passes further down at exactly 30,
    // so the limit itself is included.
    general(kStar4).general.level = kStar4ChnlLevel - 1;
    PetOptScene* s = open(PET_OPT_RENEW, kStar4);
    ASSERT_NE(s, nullptr);
    auto tap = [&](int tag) {
        tapSprite(s, tag);
        screen.tick();
    };
    tap(PetOptScene::kTagAddExp);
    EXPECT_EQ(s->m_nCurPanel, PET_OPT_ADD_EXP);
    EXPECT_EQ(panelOn(), s->m_pAddExpPanel);
    tap(PetOptScene::kTagClassUp);
    EXPECT_EQ(s->m_nCurPanel, PET_OPT_CLASS_UP);
    EXPECT_EQ(panelOn(), s->m_pClassUpPanel);
    EXPECT_FALSE(shown(s->m_pMoneyText)) << "only panels 0 and 1 show the currency";
    tap(PetOptScene::kTagChnl);
    // The toast names the level of the star-4 row, 30, and not the 1 given to the other stars.
    EXPECT_EQ(toastText(), "需镖师达到" + std::to_string(kStar4ChnlLevel) + "级开启此功能");
    EXPECT_EQ(s->m_nCurPanel, PET_OPT_CLASS_UP);
    // Raised while the scene stays open: the tab has to read the general's level at the tap, not
    // keep the answer from when the scene was shown.
    general(kStar4).general.level = kStar4ChnlLevel;
    tap(PetOptScene::kTagChnl);
    EXPECT_EQ(s->m_nCurPanel, PET_OPT_CHNL);
    EXPECT_EQ(panelOn(), s->m_pChnlPanel);
    EXPECT_EQ(s->m_pChnlPanel->getX(), s->getBaseInLayout(0, 7)->getX());
    EXPECT_EQ(s->m_pChnlPanel->getY(), s->getBaseInLayout(0, 7)->getY());
    EXPECT_EQ(tabFrames(), (std::vector<int>{0, 0, 0, 1, 0}));
    // The picture side of the screen goes away as a whole. The same four are checked again after
    // the renew tab, since leaving the meridian panel has to bring them back.
    for (Component* c : std::vector<Component*>{sprite(4), sprite(5), s->m_pNameText, s->m_pPetImage})
        EXPECT_FALSE(shown(c));
    EXPECT_FALSE(shown(s->m_pMoneyText));
    tap(PetOptScene::kTagRenew);
    EXPECT_EQ(panelOn(), s->m_pRenewPanel);
    for (Component* c : std::vector<Component*>{sprite(4), sprite(5), s->m_pNameText, s->m_pPetImage})
        EXPECT_TRUE(shown(c));
    EXPECT_TRUE(shown(s->m_pMoneyText));

    // The back button stands above the panels and reports to the scene.
    CSprite* back = sprite(PetOptScene::kTagBack);
    // The last child is drawn on top, so no panel added by a tab switch may end up after the
    // button.
    EXPECT_EQ(s->getComponentIndexOf(back), static_cast<int>(s->getComponentsCount()) - 1);
    // Copied before the tap, as going back shortens the history. At least two entries are needed
    // because the scene to return to is the one before the last.
    const std::vector<ESceneIndex> before = history();
    ASSERT_GE(before.size(), 2u);
    ASSERT_EQ(before.back(), SCENE_PET_OPT);
    tap(PetOptScene::kTagBack);
    screen.tick();
    EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(before[before.size() - 2]));
    EXPECT_EQ(history(), std::vector<ESceneIndex>(before.begin(), before.end() - 1));
}

// With the selected position below 1 or past the team's end the scene draws the
// default record; below 1 it says so once in the log.
TEST_F(CultivationTest, SelectedPositionOutsideTheTeamDrawsTheDefaultRecord) {
    ASSERT_TRUE(enter());
    // The rows below rest on a team of three: 5 is past its end, while 0 and -2 are below the
    // first position.
    ASSERT_EQ(data()->m_stLoginData.team.size(), 3u);
    struct Row {
        int32_t pos;
        bool logged;
    };
    for (const Row& r : {Row{0, true}, Row{-2, true}, Row{5, false}}) {
        SCOPED_TRACE(r.pos);
        data()->m_nPendingTeamPos = r.pos;
        // The capture brackets the opening alone and is closed before the ASSERT that follows, so
        // an early return cannot leave stderr captured.
        testing::internal::CaptureStderr();
        PetOptScene* s = openBare();
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nPetId, 0);
        EXPECT_EQ(s->m_nCurPanel, PET_OPT_RENEW);
        EXPECT_EQ(sprite(5)->GetSubIndex(), 0);
        EXPECT_EQ(log.find("below 1") != std::string::npos, r.logged) << log;
    }
}

// Replies 18 and 19: the effect over the rebuild panel under the lock and its
// end, or the refusal; 86 and 219 refused show the refusal and play nothing.
TEST_F(CultivationTest, RepliesPlayTheEffectOrShowTheRefusal) {
    ASSERT_TRUE(enter());
    PetOptScene* s = open(PET_OPT_RENEW, kStar4);
    ASSERT_NE(s, nullptr);
    // Running total for command 18 over the next two blocks: the refused request is the first, the
    // accepted one the second.
    size_t sent18 = 0;
    ORVL::TRebuildGeneralParamIn rebuild;
    rebuild.count = 1;
    rebuild.generalId = kStar4;
    {
        SCOPED_TRACE("18 refused");
        // Switched on by hand so that the refusal can be seen to switch it off.
        s->m_pRenewPanel->m_bShowChange = true;
        answer(standin::recordReply(CMD_PET_REBUILD, ORVL::TRebuildGeneralParamOut(), kErrorCode, true));
        send(CMD_PET_REBUILD, rebuild, ++sent18);
        EXPECT_FALSE(s->m_pRenewPanel->m_bShowChange);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), std::string(standin::kAddExpErrorText));
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(s->m_pEffect, nullptr);
        EXPECT_EQ(s->m_nInputLockCount, 0);
        // The dialog is closed by its own button so that the next case starts without it.
        tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
    }
    {
        SCOPED_TRACE("18 with code 0");
        ORVL::TRebuildGeneralParamOut out;
        out.general = general(kStar4);
        // Emptied first, so that the only gain around during the effect is the 40 put in below.
        data()->m_nPendingPowerGain = 0;
        answer(standin::recordReply(CMD_PET_REBUILD, out, 0, true));
        s->m_pRenewPanel->m_bShowChange = true;
        send(CMD_PET_REBUILD, rebuild, ++sent18);
        CAction* effect = s->m_pEffect;
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(onScene(effect));
        EXPECT_EQ(effect->getX(), s->m_pRenewPanel->getX() - 16);
        EXPECT_EQ(effect->getY(), s->m_pRenewPanel->getY() - 5);
        EXPECT_EQ(std::make_pair(effect->getWidth(), effect->getHeight()), sizeOf(PetOptScene::kEffectObject, 0));
        EXPECT_EQ(s->m_nInputLockCount, 1);
        // Planted while the effect runs. The end of a rebuild must neither show nor spend it,
        // unlike the end of a class-up, so it still reads 40 afterwards; it is then cleared to
        // keep it out of the later cases.
        data()->m_nPendingPowerGain = 40;
        ASSERT_TRUE(screen.tickUntil([&] { return !effect->isVisible(); }, 120));
        EXPECT_EQ(s->m_nInputLockCount, 0);
        EXPECT_EQ(panelOn(), s->m_pRenewPanel) << "the rebuild panel again";
        EXPECT_FALSE(s->m_pRenewPanel->m_bShowChange) << "its show took the markers in";
        EXPECT_FALSE(onScene(s->m_pNumEffect)) << "no gain after a rebuild";
        EXPECT_EQ(data()->m_nPendingPowerGain, 40);
        data()->m_nPendingPowerGain = 0;
    }
    {
        SCOPED_TRACE("19 with code 0 shows panel 1");
        // Back on panel 0, so that panel 1 afterwards can only be the work of the reply.
        s->showPanel(PET_OPT_RENEW);
        ORVL::TAddGeneralExpParamIn in;
        in.petId = kStar4;
        in.count = 1;
        answer(standin::addExpReply(general(kStar4), true));
        send(CMD_PET_ADD_EXP, in, requestsOf(CMD_PET_ADD_EXP).size() + 1);
        EXPECT_EQ(s->m_nCurPanel, PET_OPT_ADD_EXP);
        EXPECT_EQ(panelOn(), s->m_pAddExpPanel);
    }
    // Add-exp has a scripted refusal of its own; the other two get an empty record under the same
    // error code. The panel, the lock and the dialog text are therefore checked alike for all
    // three.
    for (int cmd : {CMD_PET_ADD_EXP, CMD_ROLE_LV_UP, CMD_PET_CLASS_UP}) {
        SCOPED_TRACE("refused " + std::to_string(cmd));
        const int panelBefore = s->m_nCurPanel;
        answer(cmd == CMD_PET_ADD_EXP
                   ? standin::addExpErrorReply(true)
                   : standin::recordReply(cmd, ORVL::TUpgradeNormalGeneralClassParamOut(), kErrorCode, true));
        ORVL::TUpgradeGeneralClassParamIn in;
        in.generalId = kStar4;
        send(cmd, in, requestsOf(cmd).size() + 1);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), std::string(standin::kAddExpErrorText));
        EXPECT_EQ(s->m_nCurPanel, panelBefore);
        EXPECT_EQ(s->m_nInputLockCount, 0);
        EXPECT_EQ(plays("jingjie.ogg"), 0);
        tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
    }
}

// Reply 219 with code 0 plays the ceremony from the old look to the new star
// on the test clock, then the effect under the lock; its end on the class-up
// panel shows the fight-power gain once.
TEST_F(CultivationTest, ClassUpPlaysTheCeremonyThenTheEffectAndTheGainOnce) {
    ASSERT_TRUE(enter());
    PetOptScene* s = open(PET_OPT_CLASS_UP, kStar4);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_nCurPanel, PET_OPT_CLASS_UP);
    // Has to live through the whole test, and is made before the reply so that the ceremony's
    // first sound is recorded. Pixels are switched on for the shot taken halfway.
    lumora_test::SoundRecorder sounds;
    screen.setPixels(true);
    // Set by hand because the request below does not go through the class-up panel. The ceremony
    // takes its old figure from this look, 4, and the reply's star 5 gives the new one.
    s->m_nOldLook = 4;
    data()->m_nPendingPowerGain = 0;
    answer(standin::recordReply(CMD_PET_CLASS_UP, classUpOut(kStar4, 5, 250), 0, true));
    ORVL::TUpgradeGeneralClassParamIn in;
    in.generalId = kStar4;
    in.uid = std::to_string(data()->m_stLoginParam.uid);
    // Sent without send(), whose closing tick would already move the clock, so that the loop below
    // stops at the start of the ceremony.
    root()->m_pProtocolTransfer->addTask(s, data()->m_pProtocolData->genRequestString(CMD_PET_CLASS_UP, in),
                                         CMD_PET_CLASS_UP, true, false);
    ASSERT_TRUE(pumpUntilAnswered(CMD_PET_CLASS_UP, requestsOf(CMD_PET_CLASS_UP).size()));
    // The tick that takes the reply starts the ceremony; its steps run from the next.
    ASSERT_TRUE(screen.tickUntil([&] { return figureAt(kStar4, 4, {s->m_pPetImage}) != nullptr; }, 400));
    // Every time below is an offset from this moment and not from the previous check, so the
    // overshoot of one tickPast() does not add to the next.
    const uint64_t t0 = screen.now();
    // A step ends within the first tick past its time; what moves on in one frame is this much.
    const float frame = static_cast<float>(appGetTimePerFrame()) / 1000.0f;
    EXPECT_EQ(plays("jingjie.ogg"), 1);
    EXPECT_EQ(general(kStar4).star, 5);
    EXPECT_EQ(data()->m_nPendingPowerGain, 250) << "the reply counted the rise";
    EXPECT_EQ(s->m_nInputLockCount, 0) << "nothing locks during the ceremony";
    // The scene's standing figure is excluded by name, as it may carry the same action as the
    // ceremony's copy.
    CAction* oldFigure = figureAt(kStar4, 4, {s->m_pPetImage});
    EXPECT_EQ(oldFigure->getX(), 117);
    EXPECT_EQ(figureAt(kStar4, 5, {s->m_pPetImage, oldFigure}), nullptr) << "the new figure waits 2 s";
    tickPast(t0, 400);
    // Slid in from x 117 and at rest by 0.4 s.
    EXPECT_EQ(oldFigure->getX(), 272);
    EXPECT_EQ(oldFigure->getY(), 73);
    tickPast(t0, 1800);
    // Between 0.4 s and 1.8 s the figure grows by about 3 percent while its corner shifts 3 left
    // and 7 up.
    EXPECT_EQ(oldFigure->getX(), 269);
    EXPECT_EQ(oldFigure->getY(), 66);
    EXPECT_NEAR(oldFigure->getScaleX(), 1.031f, 0.0005f);
    EXPECT_NEAR(oldFigure->getScaleY(), 1.031f, 0.0005f);
    EXPECT_EQ(figureAt(kStar4, 5, {s->m_pPetImage, oldFigure}), nullptr);
    tickPast(t0, 2000);
    CAction* newFigure = figureAt(kStar4, 5, {s->m_pPetImage, oldFigure});
    ASSERT_NE(newFigure, nullptr);
    EXPECT_EQ(newFigure->getX(), 273);
    // The figure drops from y -20 to 73, 93 pixels in 0.2 s, and one frame of that may be gone by
    // now. With a 0.02 s frame that is 9 pixels, so y may be at most -11.
    EXPECT_LE(newFigure->getY(), -20 + static_cast<int>(93 * frame / 0.2f));
    // The scale falls from 3 to 2 in the same 0.2 s, so one frame takes frame / 0.2 off it: 0.1
    // for a frame of 0.02 s.
    EXPECT_NEAR(newFigure->getScaleX(), 3.0f, frame / 0.2f + 0.001f);
    tickPast(t0, 2200);
    EXPECT_EQ(newFigure->getX(), 273);
    EXPECT_EQ(newFigure->getY(), 73);
    // From 2 the scale goes on to 1 in the 0.3 s up to 2.5 s, and up to one frame of that may have
    // run. The value is thus between 2 - frame / 0.3 and 2, written as a middle and a half width:
    // with a 0.02 s frame, about 1.93 to 2.
    EXPECT_NEAR(newFigure->getScaleX(), 2.0f - frame / 0.6f, frame / 0.6f + 0.001f);
    {
        const ScreenHarness::Shot shot = screen.shoot("cultivation-ceremony", "pet");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
    tickPast(t0, 2500);
    EXPECT_NEAR(newFigure->getScaleX(), 1.0f, 0.0005f);
    // The effect is not created until the ceremony is over, so a null pointer here separates the
    // two phases.
    EXPECT_EQ(s->m_pEffect, nullptr);
    tickPast(t0, 4500);
    EXPECT_EQ(figureAt(kStar4, 5, {s->m_pPetImage}), nullptr) << "the new figure is gone";
    // The curtain has no member to ask, so it is looked for by its look: the full 800 by 480
    // screen in opaque black.
    EXPECT_EQ(screen
                  .findAll(
                      [](Component* c) {
                          return c->getWidth() == 800 && c->getHeight() == 480 && c->getBackColor() == 0xFF000000u;
                      },
                      s)
                  .size(),
              0u)
        << "the curtain is gone";
    std::vector<Component*> children;
    for (int i = 0; i < s->getComponentsCount(); ++i)
        children.push_back(s->getComponent(i));
    EXPECT_TRUE(copiesOf(children, PetOptScene::kHaloObject, 0).empty()) << "the halo is gone";
    EXPECT_EQ(sprite(5)->GetSubIndex(), 4) << "the header shows the new star";
    ASSERT_NE(s->m_pEffect, nullptr);
    EXPECT_TRUE(s->m_pEffect->isVisible());
    EXPECT_EQ(s->m_nInputLockCount, 1);
    ASSERT_TRUE(screen.tickUntil([&] { return !s->m_pEffect->isVisible(); }, 120));
    EXPECT_EQ(s->m_nInputLockCount, 0);
    EXPECT_EQ(s->m_nCurPanel, PET_OPT_CLASS_UP);
    // The end of the effect spends the pending gain: the number runs to 250 and the field returns
    // to 0, so a later effect has nothing left to show.
    EXPECT_TRUE(onScene(s->m_pNumEffect));
    EXPECT_EQ(s->m_pNumEffect->m_nTarget, 250);
    EXPECT_EQ(data()->m_nPendingPowerGain, 0);
    EXPECT_EQ(plays("jingjie.ogg"), 1);
}

// Mode 100: the story of guide type 9 at (30, 1); its end sends 86 for the
// general and keeps its look; after the ceremony and the effect on panel 3 the
// story goes on at (31, 1); the end of 31 leaves for the home {arg 3, mode 8}
// 0.01 s later, not pushed.
TEST_F(CultivationTest, ScriptedStoryLevelsUpTheHeroAndLeavesForTheHome) {
    ASSERT_TRUE(enter());
    // The home the story leaves for is its placeholder, so its parameters are read.
    SceneRegistry::registerScene(SCENE_HOME, {});
    SceneManager::getInstance()->clearScene(SCENE_HOME);
    // Differs from the 3 in the reply, so the look kept for the ceremony can be told from the new
    // one.
    general(kHero).general.appearance = 2;
    PetOptScene* s = open(PET_OPT_ROLE_LV_UP, kHero, 0, PetOptScene::kStoryMode);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->m_pStoryPlay, nullptr);
    EXPECT_EQ(s->m_pStoryPlay->m_nGuideType, 9);
    EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey1, 30);
    EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey2, 1);
    EXPECT_EQ(s->m_nStoryStep, 2);

    ORVL::TUpgradeGeneralClassParamOut out;
    out.general = general(kHero);
    out.general.general.appearance = 3;
    // Queued before the story ends, because storyEndNotify() sends the request itself.
    answer(standin::recordReply(CMD_ROLE_LV_UP, out, 0, true));
    const size_t before = requestsOf(CMD_ROLE_LV_UP).size();
    // The story's end is reported directly instead of being played through. Only the trigger type
    // is filled in: 30 starts the level-up, 31 leaves the scene.
    ORVL::TStoryGroupCF group;
    group.triggerType = 30;
    s->storyEndNotify(group);
    EXPECT_EQ(s->m_nOldLook, 2);
    ASSERT_TRUE(pumpUntilAnswered(CMD_ROLE_LV_UP, before + 1));
    const auto sent = recordOf<ORVL::TUpgradeGeneralClassParamIn>(requestsOf(CMD_ROLE_LV_UP).back());
    EXPECT_EQ(sent.generalId, kHero);
    EXPECT_EQ(sent.uid, std::to_string(data()->m_stLoginParam.uid));
    // The effect pointer is null until the ceremony is over, so waiting for it covers the whole
    // ceremony without any times. The second wait is for the effect to hide, after which the story
    // goes on.
    ASSERT_TRUE(screen.tickUntil([&] { return s->m_pEffect != nullptr; }, 400)) << "the ceremony, then the effect";
    ASSERT_TRUE(screen.tickUntil([&] { return !s->m_pEffect->isVisible(); }, 120));
    EXPECT_EQ(s->m_nCurPanel, PET_OPT_ROLE_LV_UP);
    EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey1, 31);
    EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey2, 1);

    group.triggerType = 31;
    s->storyEndNotify(group);
    EXPECT_EQ(screen.current(), s) << "not before 0.01 s";
    // Read after the notify but before the scene changes, so that equality at the end shows the
    // home was entered without a new history entry.
    const std::vector<ESceneIndex> historyBefore = history();
    screen.tick(2);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
    ASSERT_TRUE(placeholder()->hasShownPara());
    EXPECT_EQ(placeholder()->getShownPara().arg, 3);
    EXPECT_EQ(placeholder()->getShownPara().mode, 8);
    EXPECT_EQ(history(), historyBefore) << "not pushed";
}

// The rebuild question: the check box follows the flag, tag 5 ticks and
// unticks, confirming with it ticked clears the flag and rebuilds through the
// rebuild panel; tags 4 and 6 only close.
TEST_F(CultivationTest, RenewConfirmationTicksConfirmsAndCloses) {
    ASSERT_TRUE(enter());
    PetOptScene* s = open(PET_OPT_RENEW, kStar4);
    ASSERT_NE(s, nullptr);
    PetRenewConfirmPanel* p = s->m_pRenewConfirmPanel;
    ORVL::TRebuildGeneralParamOut out;
    out.general = general(kStar4);
    // Scripted once, ahead of the loop, although two of its rows send the command.
    answer(standin::recordReply(CMD_PET_REBUILD, out));
    auto tapPanel = [&](int tag) {
        ASSERT_TRUE(s->hasPopComponent(p));
        tapSprite(p, tag, p->getX(), p->getY());
        screen.tick();
    };
    struct Row {
        const char* what;
        int ticks;
        int closeTag;
        bool flagAfter;
        bool sent;
    };
    // The number of ticks decides the box: 1 leaves it ticked, 2 unticked again. Only confirming
    // acts on it, so cancel with a ticked box keeps the flag true and sends nothing, and
    // confirming after two ticks sends but keeps the flag.
    for (const Row& r : {Row{"cancel", 1, PetRenewConfirmPanel::kTagCancel, true, false},
                         Row{"close", 0, PetRenewConfirmPanel::kTagClose, true, false},
                         Row{"confirm unticked", 2, PetRenewConfirmPanel::kTagConfirm, true, true},
                         Row{"confirm ticked", 1, PetRenewConfirmPanel::kTagConfirm, false, true}}) {
        SCOPED_TRACE(r.what);
        // Reset for each row, because the box takes its first state from the flag and a ticked
        // confirmation clears it.
        data()->m_bPetRenewFirst = true;
        const size_t before = requestsOf(CMD_PET_REBUILD).size();
        s->showRenewConfirmPanel();
        screen.tick();
        ASSERT_TRUE(s->hasPopComponent(p));
        EXPECT_EQ(p->getX(), (s->getWidth() - p->getWidth()) / 2);
        EXPECT_EQ(pettest::labelText(p->m_pQuestionText), "少侠确认要洗髓吗？");
        EXPECT_EQ(pettest::labelText(p->m_pKeyText), "本次登录不再提示");
        ASSERT_NE(p->m_pCheckBox, nullptr);
        EXPECT_EQ(p->m_pCheckBox->GetSubIndex(), 0);
        for (int i = 0; i < r.ticks; ++i) {
            tapPanel(PetRenewConfirmPanel::kTagCheckBox);
            // The first tap (i = 0) ticks the box, frame 1; the second (i = 1) unticks it, frame
            // 0.
            EXPECT_EQ(p->m_pCheckBox->GetSubIndex(), i % 2 == 0 ? 1 : 0);
            EXPECT_TRUE(s->hasPopComponent(p)) << "the box keeps it open";
        }
        tapPanel(r.closeTag);
        EXPECT_FALSE(s->hasPopComponent(p));
        EXPECT_EQ(data()->m_bPetRenewFirst, r.flagAfter);
        if (r.sent) {
            ASSERT_TRUE(pumpUntilAnswered(CMD_PET_REBUILD, before + 1));
            EXPECT_EQ(recordOf<ORVL::TRebuildGeneralParamIn>(requestsOf(CMD_PET_REBUILD).back()).generalId, kStar4);
            // An accepted rebuild plays its effect under the input lock, so the next row waits
            // until the lock is released and the requests are done before it taps.
            ASSERT_TRUE(screen.tickUntil([&] { return s->m_nInputLockCount == 0 && idle(); }, 200));
        } else {
            // Two ticks give an unwanted request time to show up before the count is compared.
            screen.tick(2);
            EXPECT_EQ(requestsOf(CMD_PET_REBUILD).size(), before);
        }
    }
    // The opposite starting state: the box is drawn from the flag each time the question is shown,
    // so it does not keep frame 0 from its earlier openings.
    data()->m_bPetRenewFirst = false;
    s->showRenewConfirmPanel();
    EXPECT_EQ(p->m_pCheckBox->GetSubIndex(), 1) << "the flag clear shows the box ticked";
    p->hide();
}

// Screenshots of panels 3, 6 and 5, checked to be painted.
TEST_F(CultivationTest, ScreenshotsOfTheLevelUpClassUpAndMeridianPanels) {
    ASSERT_TRUE(enter());
    screen.setPixels(true);
    struct Row {
        const char* name;
        int panel;
        int16_t id;
    };
    for (const Row& r :
         {Row{"cultivation-panel-3", PET_OPT_ROLE_LV_UP, kHero}, Row{"cultivation-panel-6", PET_OPT_CLASS_UP, kStar4},
          Row{"cultivation-panel-5", PET_OPT_CHNL, kStar4}}) {
        SCOPED_TRACE(r.name);
        PetOptScene* s = open(r.panel, r.id);
        ASSERT_NE(s, nullptr);
        // A general without the panel asked for would fall back to another one, and the shot would
        // then carry the wrong name.
        ASSERT_EQ(s->m_nCurPanel, r.panel);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(r.name, "pet");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        CSprite* tab = sprite(r.panel == PET_OPT_ROLE_LV_UP ? PetOptScene::kTagRoleLvUp
                              : r.panel == PET_OPT_CLASS_UP ? PetOptScene::kTagClassUp
                                                            : PetOptScene::kTagChnl);
        // Counts painted pixels inside the tab's own rectangle, so a shot that was taken without
        // trouble but lacks the chosen tab still fails.
        EXPECT_GT(ScreenHarness::paintedIn(shot.rgba, ScreenHarness::kWidth, tab->getX(), tab->getY(), tab->getWidth(),
                                           tab->getHeight()),
                  0)
            << "the chosen tab";
    }
}

} // namespace cultivationtest
