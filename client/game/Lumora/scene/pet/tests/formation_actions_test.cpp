// The formation's taps and replies on the real client, headless, after the login
// road on "play" with the formation's player fixture written over the model:
// every tap by its real position (the scene's sprites, the figure, the section
// headers, the information rows and the no-general dialog), what it opens (a
// scene with its parameters and push flag, a pop-up with what it was given, a
// toast or a dialog), and the requests it sends as the stand-in decoded them,
// with the replies each one gets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pet_screen.h"
#include "BeautyInfoPanel.h"
#include "BookSkillPanel.h"
#include "BookSkillUnlockPanel.h"
#include "CGeneralInfoPanel.h"
#include "EquipInfoPanel.h"
#include "BeautyMsg.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "HotDataKeys.h"
#include "List.h"
#include "NumberEffects.h"
#include "PetFixtures.h"
#include "PetInfoRows.h"
#include "AllSkillPanel.h"
#include "OneSkill.h"
#include "PetMainScene.h"
#include "PetListScene.h"
#include "PetOptScene.h"
#include "SceneRegistry.h"
#include "SocialMsg.h"
#include "StandinFormationScenario.h"
#include "StudioDialog.h"
#include "UpgradeResultPanel.h"

namespace formationtest {

using namespace tessel;
using screentest::ScreenHarness;

class FormationActionsTest : public pettest::PetScreenTest {
protected:
    // The home, its requests answered (the friend list among them), then the
    // fixture over the player and the formation of its own team at position 0.
    PetMainScene* enterActions() {
        // The own generals scene's, the meet screen's, the token scene's, the friend requests' and
        // a friend's beauties' landings are read off their placeholders in this process.
        SceneRegistry::registerScene(SCENE_FRIEND_BEAUTY, {});
        SceneRegistry::registerScene(SCENE_OWN_PET, {});
        SceneRegistry::registerScene(SCENE_PONY_ROLL, {});
        SceneRegistry::registerScene(SCENE_SOUL, {});
        SceneRegistry::registerScene(SCENE_FRIEND_REQUESTER, {});
        // The model is dressed only once the home has gone idle: a reply still on its way could
        // otherwise land on top of the fixture's values. A null return means the home was not
        // reached or did not settle, and the tests stop on it.
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return nullptr;
        petfix::dressFormation(*data());
        return showFormation(100);
    }
    PetMainScene* scene() { return screen.currentScene<PetMainScene>(SCENE_PET_MAIN); }
    // The own team again, at a position.
    PetMainScene* ownAt(int index) {
        // Positions here count from 0, while the slots in scene parameters and requests count from
        // 1, so ownAt(1) goes with slot 2 in the expectations.
        TScenePara para;
        para.mode = 100;
        showAfresh(SCENE_PET_MAIN, &para, true);
        PetMainScene* s = scene();
        if (s != nullptr && index != 0) {
            // The scene opens at position 0, so only another position needs a refresh, and a tick
            // then lets the screen catch up before anything is tapped.
            s->refresh(index);
            screen.tick();
        }
        return s;
    }
    // Another player's team (two generals), seen in a view mode, at a position.
    PetMainScene* otherAt(int viewMode, int index, const std::string& uid = petfix::kFriendUid) {
        // The team lives on this stack frame and para.extra points at it, so that pointer is good
        // only while showAfresh runs. Nothing may read it through the parameters after otherAt
        // returns.
        TTeamAllInfo team = petfix::otherTeam(uid);
        TScenePara para;
        // The position travels in arg and the view mode in arg2, whereas ownAt selects the own
        // team by mode 100 and moves to its position afterwards.
        para.arg = index;
        para.arg2 = viewMode;
        para.extra = &team;
        showAfresh(SCENE_PET_MAIN, &para, true);
        return scene();
    }
    // The asserts are fatal only inside this helper: a missing or hidden sprite makes it return
    // without tapping, and the calling row goes on to its own checks, which then report as well.
    // Buttons that are hidden by design are therefore driven through itemAction instead.
    void tapOn(PetMainScene* s, int sprite) {
        ASSERT_NE(s, nullptr);
        ASSERT_NE(ScreenHarness::spriteOf(s, sprite), nullptr) << "sprite " << sprite;
        ASSERT_TRUE(ScreenHarness::spriteOf(s, sprite)->isVisible()) << "sprite " << sprite << " hidden";
        tapSprite(s, sprite);
        screen.tick();
    }
    // The information list's row (a header's action by its project object, or a row
    // of a class), tapped at its place in the list.
    template <class T> T* rowOf(PetMainScene* s) {
        // The first row of the class wins, and null means that its section is closed or absent for
        // this general. The cast also passes over the section headers that share the list.
        for (Component* c : s->m_pInfoList->getList())
            if (auto* row = dynamic_cast<T*>(c))
                return row;
        return nullptr;
    }
    CAction* headerOf(PetMainScene* s, int object) {
        // The object number is kept in int value 0 of the header's action. Null is a meaningful
        // answer: the hero, for example, has no header 1488.
        for (Component* c : s->m_pInfoList->getList())
            if (auto* a = dynamic_cast<CAction*>(c); a != nullptr && a->getIntValue(0) == object)
                return a;
        return nullptr;
    }
    // dx and dy are the tapped area's offset inside the row, and a negative value means the
    // middle. With a row 100 wide and the default w of 8, the tap starts at 100 / 2 - 8 / 2 = 46
    // from the row's left edge.
    void tapInList(PetMainScene* s, Component* row, int dx = -1, int dy = -1, int w = 8, int h = 8) {
        ASSERT_NE(row, nullptr);
        List* list = s->m_pInfoList;
        // Bring the row into view first; rows stand at their place in the view.
        const int top = row->getY() + list->m_nViewPortY;
        // A row's y is relative to the view, so adding the view port gives its place in the whole
        // list. A row at y 300 with the view port at 100 stands at 400; if the list can scroll
        // only to 350, the clamp stops there and the row ends up 50 below the top.
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        // The row's position is read again here and not reused from above, because scrolling has
        // just moved it. Using the earlier y would tap whatever now stands at the old place.
        const int x = list->getX() + row->getX() + (dx < 0 ? row->getWidth() / 2 - w / 2 : dx);
        const int y = list->getY() + row->getY() + (dy < 0 ? row->getHeight() / 2 - h / 2 : dy);
        tapAt(x, y, w, h);
        screen.tick();
    }
    // Taps sprite `number` of a row shown in the information list.
    void tapRowSprite(PetMainScene* s, StudioWindow* row, int number) {
        // Rows are often passed straight from rowOf, so a closed section arrives here as null and
        // fails at this line instead of crashing in spriteOf.
        ASSERT_NE(row, nullptr);
        CSprite* sprite = ScreenHarness::spriteOf(row, number);
        ASSERT_NE(sprite, nullptr) << "row sprite " << number;
        // The sprite's own offset and size replace the centred default, so the tap covers the
        // button itself and not the middle of the row.
        tapInList(s, row, sprite->getX(), sprite->getY(), sprite->getWidth(), sprite->getHeight());
    }

    // What a tap led to.
    struct Landing {
        // The rows fill this by position, in the order scene, arg, arg2, mode, returnScene, push.
        // Moving a field would silently change the meaning of the expectations that still compile.
        ESceneIndex scene = ESceneIndex(0);
        int arg = 0, arg2 = 0, mode = 0, returnScene = 0;
        bool push = false;
    };
    // Two kinds of target are told apart: the cultivation host and the roster are real scenes
    // checked by their own state, and the rest are placeholders that remember the parameters they
    // were shown with. A null target prints the toast, which usually tells why the tap was
    // refused.
    void expectLanding(const Landing& want) {
        // The cultivation host holds its tab and general rather than the parameters.
        if (want.scene == SCENE_PET_OPT) {
            auto* opt = screen.currentScene<PetOptScene>(SCENE_PET_OPT);
            ASSERT_NE(opt, nullptr) << "toast: " << toastText();
            // For this scene arg stands for the tab and arg2 for the general's id, so
            // {SCENE_PET_OPT, 3, hero, 0, 0, true} reads as tab 3 on the hero. The mode and return
            // scene are not compared here.
            EXPECT_EQ(opt->m_nCurPanel, want.arg);
            EXPECT_EQ(opt->m_nPetId, want.arg2);
            // A pushed scene is the last entry of the history, while one opened without the flag
            // leaves the history's end as it was. Comparing the two booleans checks both
            // directions with one line.
            EXPECT_EQ(history().back() == want.scene, want.push) << "push flag";
            return;
        }
        // The roster holds the slot, the general in it, the team and the back target.
        if (want.scene == SCENE_PET_LIST) {
            auto* list = screen.currentScene<PetListScene>(SCENE_PET_LIST);
            ASSERT_NE(list, nullptr) << "toast: " << toastText();
            // The slot counts from 1: a tap at position 1 expects 2 here, and one at position 3
            // expects 4.
            EXPECT_EQ(list->m_nTeamSlot, want.arg);
            EXPECT_EQ(list->m_nCurPetId, want.arg2);
            EXPECT_EQ(list->m_bOffTeam, want.mode != 0);
            EXPECT_EQ(list->m_nBackTargetScene, want.returnScene);
            EXPECT_EQ(history().back() == want.scene, want.push) << "push flag";
            return;
        }
        PlaceholderScene* shown = placeholder();
        ASSERT_NE(shown, nullptr) << "toast: " << toastText();
        EXPECT_EQ(shown->getSceneIndex(), want.scene);
        // A scene opened with no parameters at all is accepted only where arg, arg2 and mode are
        // expected to be 0. Wanting a value from a scene that got none is fatal, so the
        // comparisons below never run on missing parameters.
        ASSERT_TRUE(shown->hasShownPara() || (want.arg == 0 && want.arg2 == 0 && want.mode == 0));
        if (shown->hasShownPara()) {
            EXPECT_EQ(shown->getShownPara().arg, want.arg);
            EXPECT_EQ(shown->getShownPara().arg2, want.arg2);
            EXPECT_EQ(shown->getShownPara().mode, want.mode);
            EXPECT_EQ(shown->getShownPara().returnScene, want.returnScene);
        }
        EXPECT_EQ(history().back() == want.scene, want.push) << "push flag";
    }
    // The joined texts of a dialog's labels.
    std::string dialogText(Component* dialog) { return screen.joinedTexts(dialog); }
    // The two values are what the scene will act on when the first or second button is tapped, so
    // checking them with the text pins down the dialog's effect without pressing anything.
    void expectOkCancel(PetMainScene* s, const std::string& text, int ok, int cancel) {
        ASSERT_NE(s->m_pOkCancelDialog, nullptr) << "toast: " << toastText();
        EXPECT_EQ(dialogText(s->m_pOkCancelDialog), text);
        EXPECT_EQ(s->m_nDialogValue, ok);
        EXPECT_EQ(s->m_nCancelDialogValue, cancel);
    }
    // Closes what a row left open: dialogs by their second button (cancel or
    // close, which sends nothing), then the pop-ups and the toast.
    void settle(PetMainScene* s) {
        // A tap that led elsewhere leaves nothing to close on this scene, and its members must not
        // be tapped while another scene is showing. The toast is not hidden on this path, so the
        // table's loop hides it itself.
        if (s == nullptr || screen.current() != s)
            return;
        // Addresses of the members are looped over, not their values, so each pointer is read at
        // its turn. If closing one dialog changes another member, the loop sees the new state and
        // does not tap a stale pointer.
        for (StudioDialog** d : {&s->m_pOkCancelDialog, &s->m_pUpVipDialog, &s->m_pOkDialog}) {
            if (*d != nullptr) {
                tapSprite(*d, 2, (*d)->getX(), (*d)->getY());
                screen.tick();
            }
        }
        // Each pass removes the pop-up on top, so stacked pop-ups are all gone when the count
        // reaches 0.
        while (s->getPopComponentsCount() > 0)
            s->removePopComponent(s->getPopComponent());
        Toast::hide();
    }
    // Queues cmd as the formation's pop-ups send it, then waits for the reply to reach the screen.
    void sendAsPopUp(uint32_t cmd) {
        // The request is built and queued without opening the pop-up, so a reply can be tested
        // apart from the taps that lead to it. State that the reply's handling relies on has to be
        // set by the caller.
        CommData& d = *data();
        const std::string uid = std::to_string(d.m_stLoginParam.uid);
        std::string request;
        switch (cmd) {
        case CMD_SYNC_TEAM: {
            ORVL::TSyncGeneralTeamParamIn in;
            in.uid = uid;
            // Despite the field's name these are old positions listed in their new order: {1, 0,
            // 2} swaps the first two generals and leaves the third in place.
            in.generalIds = {1, 0, 2};
            request = d.m_pProtocolData->genRequestString(cmd, in);
            break;
        }
        case CMD_EQUIP_DOWN: {
            ORVL::TCancelEquipmentParamIn in;
            in.uid = uid;
            in.petId = 1;
            in.equipId = petfix::kWornEquip + 1;
            request = d.m_pProtocolData->genRequestString(cmd, in);
            break;
        }
        case CMD_ESCOTERICA_DOWN: {
            ORVL::TSetEscotericaParamIn in;
            in.uid = uid;
            in.generalId = petfix::kHero;
            in.bookId = petfix::kWornBook;
            in.bookSlot = 1;
            request = d.m_pProtocolData->genRequestString(cmd, in);
            break;
        }
        case CMD_BEAUTY_DOWN: {
            ORVL::TSetBeautyParamIn in;
            in.uid = uid;
            in.teamSlot = 1;
            in.beautyId = petfix::kPlacedBeauty;
            request = d.m_pProtocolData->genRequestString(cmd, in);
            break;
        }
        case CMD_MODIFY_OFF_TEAM: {
            ORVL::TModifyOffTeamParamIn in;
            in.uid = uid;
            in.generalId = petfix::kSubstitute;
            in.teamSlot = 1;
            request = d.m_pProtocolData->genRequestString(cmd, in);
            break;
        }
        case CMD_FRIEND_PROC_REQUEST: {
            ORVL::TFriendProcRequestParamIn in;
            in.uid = uid;
            // True asks for the player to be added; the remove button's request carries false for
            // its target.
            in.targets[petfix::kStrangerUid] = true;
            request = d.m_pProtocolData->genRequestString(cmd, in);
            break;
        }
        case CMD_EQUIP_ONE_KEY: {
            ORVL::TOneKeyEquipmentParamIn in;
            in.uid = uid;
            in.teamSlot = 2;
            request = d.m_pProtocolData->genRequestString(cmd, in);
            break;
        }
        // The unlock request has no case of its own and is built here. Any command added to the
        // table of formation commands without a case above would also be sent with this unlock
        // body.
        default: {
            ORVL::TUnLockEscotericaParamIn in;
            in.uid = uid;
            in.generalId = petfix::kHero;
            request = d.m_pProtocolData->genRequestString(cmd, in);
            break;
        }
        }
        // Requests of the same command may have gone out earlier in the test, so the wait is for
        // one more than the present count. After two earlier requests it waits for the third
        // answer, where a fixed 1 would be satisfied at once by the first.
        const size_t before = requestsOf(cmd).size();
        root()->m_pProtocolTransfer->addTask(request, static_cast<int>(cmd), true, false);
        // This is fatal only within the helper, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE: without that they would go on to check a screen that never got
        // its reply.
        ASSERT_TRUE(pumpUntilAnswered(cmd, before + 1));
        screen.tick(2);
    }
};

// Every tap of the formation on the fixture's team, one row at a time: what it
// opens, with which parameters and push flag, the pop-up and what it was given,
// or the toast or dialog that refuses it (a refusal sends nothing).
TEST_F(FormationActionsTest, EveryTapOpensItsTargetOrSaysWhyNot) {
    // The change scene keeps its placeholder in this process: its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_EQUIP_CHANGE, {});
    SceneRegistry::registerScene(SCENE_BOOK_SKILL_CHANGE, {});
    SceneRegistry::registerScene(SCENE_BEAUTY_CHANGE, {});
    ASSERT_NE(enterActions(), nullptr);
    CommData& d = *data();
    PetMainScene* s = nullptr;
    const int32_t hero = petfix::kHero;
    const int32_t star4 = petfix::kStar4;
    const int32_t star3 = petfix::kStar3;

    // Each row is a named lambda that captures the test's locals by reference. A fatal assertion
    // leaves just that lambda, so the remaining rows still run.
    struct Row {
        const char* name;
        std::function<void()> run;
    } rows[] = {
        {"sprite 3: the recruiting scene, pushed",
         [&] {
             tapOn(s = ownAt(0), 3);
             expectLanding({SCENE_SOUL, 0, 0, 0, 0, true});
         }},
        {"sprite 4: the own generals scene, pushed",
         [&] {
             tapOn(s = ownAt(0), 4);
             expectLanding({SCENE_OWN_PET, 0, 0, 0, 0, true});
         }},
        {"sprite 29 on the hero: cultivation tab 3, pushed",
         [&] {
             tapOn(s = ownAt(0), 29);
             expectLanding({SCENE_PET_OPT, 3, hero, 0, 0, true});
         }},
        {"sprite 29 on another general: cultivation tab 6",
         [&] {
             // The same sprite picks its tab by who is shown: tab 3 for the hero, tab 6 for any
             // other general tried here.
             tapOn(s = ownAt(1), 29);
             expectLanding({SCENE_PET_OPT, 6, star4, 0, 0, true});
         }},
        {"sprite 28 on the hero",
         [&] {
             s = ownAt(0);
             // The change button is hidden on the hero; its refusal still stands behind it.
             ASSERT_FALSE(ScreenHarness::spriteOf(s, 28)->isVisible());
             // The handler is called directly, since tapOn refuses a hidden sprite. This checks
             // that the refusal does not depend on the button being out of sight.
             s->itemAction(ScreenHarness::spriteOf(s, 28), s);
             EXPECT_EQ(toastText(), "主将不能被更换");
         }},
        {"sprite 28: no general of the star on the bench",
         [&] {
             // Both sources of candidates must be empty for this toast: the general on the bench
             // and the recruit tokens. Leaving either in place would open the roster instead.
             d.m_stLoginData.generals.erase(petfix::kBench);
             // Tokens enough to recruit a general count as candidates too: none here.
             const auto souls = d.m_stLoginData.petSouls;
             d.m_stLoginData.petSouls.clear();
             tapOn(s = ownAt(1), 28);
             EXPECT_EQ(toastText(), "没有可更换的镖师");
             EXPECT_EQ(scene(), s);
             // The checks above do not leave the lambda when they fail, so these two lines run in
             // any case and the next row finds its candidates again.
             d.m_stLoginData.petSouls = souls;
             d.m_stLoginData.generals[petfix::kBench] = petfix::general(petfix::kBench, 12, 5, 800);
         }},
        {"sprite 28: the roster for the position, not pushed, with the star",
         [&] {
             tapOn(s = ownAt(1), 28);
             // Position 1 gives slot 2 and the general now in it. The return scene is what brings
             // the player back here, as the roster itself is not put in the history.
             expectLanding({SCENE_PET_LIST, 2, star4, 0, SCENE_PET_MAIN, false});
             // The star of the general being replaced is handed on as the roster's lowest quality:
             // 4 here becomes m_nMinQuality 4 below. It is read from the formation after the
             // roster has taken the screen, so the formation object must outlive the change.
             EXPECT_EQ(s->m_nPetListExtra, 4);
             auto* list = screen.currentScene<PetListScene>(SCENE_PET_LIST);
             ASSERT_NE(list, nullptr);
             EXPECT_TRUE(list->m_bShowComposable) << "the floor passed";
             EXPECT_EQ(list->m_nMinQuality, 4);
         }},
        {"sprites 17 to 21: worn kinds 1 to 3 show their details, editable",
         [&] {
             s = ownAt(0);
             for (int sprite : {17, 18, 19}) {
                 tapOn(s, sprite);
                 EXPECT_TRUE(s->m_pEquipInfoPanel->isOpen());
                 // Worn ids run on from kWornEquip by kind, and sprites 17 to 19 are kinds 1 to 3:
                 // sprite 18 gives kWornEquip + 18 - 16, the piece of kind 2.
                 EXPECT_EQ(s->m_pEquipInfoPanel->m_stInfo.equipId, petfix::kWornEquip + sprite - 16);
                 EXPECT_EQ(s->m_pEquipInfoPanel->m_nGeneralId, hero);
                 EXPECT_TRUE(s->m_pEquipInfoPanel->m_bShowButtons);
                 settle(s);
             }
         }},
        {"sprite 20 is kind 5: empty, stored, the change scene not pushed",
         [&] {
             tapOn(s = ownAt(0), 20);
             expectLanding({SCENE_EQUIP_CHANGE, 5, 1, 0, 0, false});
             // The parameter is a pointer into the formation scene, not a copy, so the change
             // scene depends on that member staying alive and unchanged while it reads it.
             EXPECT_EQ(placeholder()->getShownPara().extra, &s->m_stEquipChangeExtra);
         }},
        {"sprite 21 is kind 4: empty and nothing stored",
         [&] {
             tapOn(s = ownAt(0), 21);
             // The slot is empty as for sprite 20, and the stock decides the outcome: kind 5 has a
             // stored piece and opens the change scene, kind 4 has none and ends in this toast.
             EXPECT_EQ(toastText(), "库中无该栏位的装备可供更换");
             EXPECT_FALSE(s->m_pEquipInfoPanel->isOpen());
         }},
        {"sprite 21 at position 1 wears kind 4",
         [&] {
             tapOn(s = ownAt(1), 21);
             EXPECT_EQ(s->m_pEquipInfoPanel->m_stInfo.equipId, petfix::kWornEquip + 4);
             EXPECT_EQ(s->m_pEquipInfoPanel->m_nGeneralId, star4);
         }},
        {"sprite 10: the placed beauty's details",
         [&] {
             tapOn(s = ownAt(0), 10);
             EXPECT_TRUE(s->m_pBeautyInfoPanel->isOpen());
             EXPECT_EQ(s->m_pBeautyInfoPanel->m_stBeauty.beauty.beautyId, 1001);
             EXPECT_EQ(s->m_pBeautyInfoPanel->m_nGeneralId, hero);
             EXPECT_TRUE(s->m_pBeautyInfoPanel->m_bShowButtons);
         }},
        {"sprite 10 without a beauty, one free: the beauty change scene",
         [&] {
             tapOn(s = ownAt(1), 10);
             expectLanding({SCENE_BEAUTY_CHANGE, star4, 0, 0, 0, false});
         }},
        {"sprite 10, none free, 1001 won: the dialog",
         [&] {
             // State 2 takes this beauty out of the free ones, and 1001 still counts as won. The
             // value is left in place: the later row for 1001 not rescued needs it too, and sets
             // both beauties back to 3 at its end.
             d.m_stLoginData.beauties[1002].beauty.state = 2;
             tapOn(s = ownAt(1), 10);
             expectOkCancel(s, "已缠绵的红颜可上阵，是否前往缠绵", 11002, 11003);
             // Its OK (11002): the courting scene, pushed.
             tapSprite(s->m_pOkCancelDialog, 1, s->m_pOkCancelDialog->getX(), s->m_pOkCancelDialog->getY());
             screen.tick();
             expectLanding({SCENE_PONY_ROLL, 0, 0, 0, 0, true});
         }},
        {"the dismiss offer after a change: OK (11000) opens the own generals on the general taken out",
         [&] {
             // The first showing puts the general of position 1 into the scene's state; the
             // second, marked as coming from the roster, compares with it. Without the first there
             // would be no earlier general to offer for dismissal.
             s = ownAt(1);
             // Back from the roster: the general shown before is the one taken out.
             s = showFormation(0, 1, 0, SCENE_PET_LIST);
             ASSERT_EQ(s->m_nSwapPetId, star4);
             expectOkCancel(s, "遣散刚换下的镖师可获得突飞令(提升镖师经验)", 11000, 11003);
             tapSprite(s->m_pOkCancelDialog, 1, s->m_pOkCancelDialog->getX(), s->m_pOkCancelDialog->getY());
             screen.tick();
             expectLanding({SCENE_OWN_PET, 0, star4, 0, 0, true});
             // Taking the offer clears the remembered general just as cancelling does, so the
             // offer cannot come up again for the same change.
             EXPECT_EQ(s->m_nSwapPetId, 0);
         }},
        {"the dismiss offer's cancel (11003) forgets the general",
         [&] {
             s = ownAt(1);
             s = showFormation(0, 1, 0, SCENE_PET_LIST);
             ASSERT_NE(s->m_pOkCancelDialog, nullptr);
             tapSprite(s->m_pOkCancelDialog, 2, s->m_pOkCancelDialog->getX(), s->m_pOkCancelDialog->getY());
             screen.tick();
             EXPECT_EQ(s->m_nSwapPetId, 0);
             EXPECT_EQ(scene(), s);
         }},
        {"dialog value 11007: the recruiting scene, pushed",
         [&] {
             s = ownAt(0);
             // No dialog of this screen carries it; the tutorial's do.
             TDialogNotify value;
             // The value is delivered as the button event itself, which covers the handler's
             // branch without needing the dialog that would normally send it.
             value.value = 11007;
             s->execute(EVENT_DIALOG_BUTTON, &value);
             screen.tick();
             expectLanding({SCENE_SOUL, 0, 0, 0, 0, true});
         }},
        {"sprite 10, none free, 1001 not rescued",
         [&] {
             // With 1002 still at state 2 from the earlier row, neither beauty can be placed. What
             // 1001's state decides is whether the player is offered the courting scene (3) or
             // told to rescue her first (2).
             d.m_stLoginData.beauties[1001].beauty.state = 2;
             tapOn(s = ownAt(1), 10);
             EXPECT_EQ(toastText(), "解救香香后方可进入");
             d.m_stLoginData.beauties[1001].beauty.state = 3;
             d.m_stLoginData.beauties[1002].beauty.state = 3;
         }},
        {"sprite 11 on the hero: the worn book, editable",
         [&] {
             tapOn(s = ownAt(0), 11);
             EXPECT_TRUE(s->m_pBookSkillPanel->isOpen());
             EXPECT_EQ(s->m_pBookSkillPanel->m_stBook.bookId, petfix::kWornBook);
             EXPECT_EQ(s->m_pBookSkillPanel->m_nGeneralId, hero);
             EXPECT_EQ(s->m_pBookSkillPanel->m_nSlot, 1);
             EXPECT_TRUE(s->m_pBookSkillPanel->m_bShowButtons);
         }},
        {"sprite 12 on the hero: an empty open slot with idle books, not pushed",
         [&] {
             tapOn(s = ownAt(0), 12);
             expectLanding({SCENE_BOOK_SKILL_CHANGE, hero, 2, 0, 0, false});
         }},
        {"sprite 12 on the hero without idle books",
         [&] {
             ORVL::TPrestigeInfo kept = d.m_stLoginData.prestiges[petfix::kBookSect];
             // Cutting the list to one book leaves nothing idle, as the toast shows. The whole
             // record is copied beforehand and put back below, because the later rows for slots 1
             // and 2 expect idle books again.
             d.m_stLoginData.prestiges[petfix::kBookSect].books.resize(1);
             tapOn(s = ownAt(0), 12);
             EXPECT_EQ(toastText(), "没有空余的秘籍可装备");
             d.m_stLoginData.prestiges[petfix::kBookSect] = kept;
         }},
        {"sprite 14 on the hero (state 2 locks 4 to 6) without the privilege: the VIP dialog",
         [&] {
             ORVL::TVipPrivilegeCF row;
             row.vipLevel = 1;
             row.canUnlockBookSlot = 1;
             // The table is replaced by a single level 1 row that grants the unlock, and the
             // player is set to level 0, just short of it. The row stays for the cases that
             // follow, where only the player's level is changed.
             d.m_stConfData.vipPrivileges = {row};
             d.m_stProfile.vip.vipLvl = 0;
             tapOn(s = ownAt(0), 14);
             ASSERT_NE(s->m_pUpVipDialog, nullptr);
             int32_t need = 0, value = 0;
             std::string message;
             // The expected text comes from the client's own check, so the test follows the
             // wording if it changes. The emptiness check on the message keeps two empty strings
             // from passing as a match.
             d.checkVipPrivilege(3, need, message, value);
             EXPECT_FALSE(message.empty());
             EXPECT_EQ(dialogText(s->m_pUpVipDialog), message);
             EXPECT_EQ(s->m_nDialogValue, 11001);
             EXPECT_FALSE(s->m_pBookSkillUnlockPanel->isOpen());
         }},
        {"sprite 14 on the hero with the privilege: the unlock pop-up",
         [&] {
             d.m_stProfile.vip.vipLvl = 1;
             tapOn(s = ownAt(0), 14);
             EXPECT_TRUE(s->m_pBookSkillUnlockPanel->isOpen());
             EXPECT_EQ(s->m_pBookSkillUnlockPanel->m_nGeneralId, hero);
             // Back to level 0, because the row for sprite 16 on a general of book state 0 expects
             // the VIP dialog and would get the unlock pop-up at level 1.
             d.m_stProfile.vip.vipLvl = 0;
         }},
        {"sprites 11 to 14 on another general: the innate skills",
         [&] {
             s = ownAt(1);
             // On the hero these sprites are book slots; on another general they show skills. The
             // first and last of the four are tapped, and settle between them makes sure the
             // second tap opens the panel anew.
             for (int sprite : {11, 14}) {
                 tapOn(s, sprite);
                 AllSkillPanel* skills = s->m_pAllSkillPanel;
                 EXPECT_EQ(s->getPopComponent(), skills);
                 EXPECT_EQ(skills->m_nPetId, star4);
                 EXPECT_TRUE(skills->m_bCanUpgrade) << "the own team";
                 // Species skill 303 shows as the learned 403; the others as they are.
                 std::vector<int32_t> shown;
                 for (OneSkill* row : skills->m_vSkillItems)
                     shown.push_back(row->m_nSkillId);
                 EXPECT_EQ(shown, (std::vector<int32_t>{301, 302, 403, 304}));
                 settle(s);
             }
         }},
        {"sprite 15 on another general: book slot 1, empty, idle books",
         [&] {
             tapOn(s = ownAt(1), 15);
             expectLanding({SCENE_BOOK_SKILL_CHANGE, star4, 1, 0, 0, false});
         }},
        {"sprite 16 on a general of book state 0: slot 2 locked",
         [&] {
             // Sprites 15 and 16 are book slots 1 and 2 of a general who is not the hero. The
             // general at position 1 has the second one locked, the one at position 2 has it open,
             // which the next row shows.
             tapOn(s = ownAt(1), 16);
             ASSERT_NE(s->m_pUpVipDialog, nullptr);
         }},
        {"sprite 16 on a general of book state 1: slot 2 open",
         [&] {
             tapOn(s = ownAt(2), 16);
             expectLanding({SCENE_BOOK_SKILL_CHANGE, star3, 2, 0, 0, false});
         }},
        {"the figure of a general: the general's information, type by hero",
         [&] {
             for (int index : {0, 1}) {
                 s = ownAt(index);
                 tapComponent(s->m_pPetFigure);
                 screen.tick();
                 ASSERT_NE(s->m_pGeneralInfoPanel, nullptr);
                 EXPECT_TRUE(s->hasPopComponent(s->m_pGeneralInfoPanel));
                 EXPECT_EQ(s->m_pGeneralInfoPanel->m_stGeneral.general.petId, index == 0 ? hero : star4);
                 // The panel is given the name as the scene's own label shows it, so the
                 // expectation is read from that label and not from the fixture.
                 EXPECT_EQ(s->m_pGeneralInfoPanel->m_mapExtra.at("sNick"), s->m_pNameLabel->getString());
                 settle(s);
             }
         }},
        {"the figure of the first free position: the roster, not pushed",
         [&] {
             // The fixture's team fills positions 0 to 2, which makes 3 the first free one; its
             // slot in the roster is therefore 4, with general id 0 for nobody.
             s = ownAt(3);
             ASSERT_NE(s->m_pPetFigure, nullptr);
             tapComponent(s->m_pPetFigure);
             screen.tick();
             expectLanding({SCENE_PET_LIST, 4, 0, 0, SCENE_PET_MAIN, false});
             EXPECT_EQ(s->m_nSelIndex, 3);
             // An empty position has no star to match, so the floor is 0 and the roster lists
             // every quality, unlike the change button's floor of 4.
             EXPECT_EQ(s->m_nPetListExtra, 0);
             auto* list = screen.currentScene<PetListScene>(SCENE_PET_LIST);
             ASSERT_NE(list, nullptr);
             EXPECT_TRUE(list->m_bShowComposable) << "the floor passed";
             EXPECT_EQ(list->m_nMinQuality, 0);
         }},
        {"the figure of the first closed position",
         [&] {
             // Level 25 opens four positions; position 4 is the first closed one.
             s = ownAt(4);
             ASSERT_NE(s->m_pPetFigure, nullptr);
             tapComponent(s->m_pPetFigure);
             screen.tick();
             EXPECT_EQ(toastText(), "未达到开启条件");
             EXPECT_EQ(scene(), s);
         }},
        {"the figure of a free position with no general to place: the dialog and its sprites",
         [&] {
             // The full map is copied because erasing the bench general leaves no one to place;
             // the figure then opens the dialog where it would otherwise open the roster. The copy
             // goes back at the end of the row.
             auto kept = d.m_stLoginData.generals;
             d.m_stLoginData.generals.erase(petfix::kBench);
             d.m_stLoginData.petSouls.clear();
             s = ownAt(3);
             tapComponent(s->m_pPetFigure);
             screen.tick();
             UpgradeResultPanel* panel = s->m_pNoGeneralPanel;
             ASSERT_NE(panel, nullptr);
             ASSERT_TRUE(s->hasPopComponent(panel)) << toastText();
             EXPECT_EQ(std::string(panel->m_pNameText->getString()),
                       "[meta fontSize=\"18\" fontColor=\"4294967295\" /]当前无镖师可上阵");
             EXPECT_EQ(std::string(panel->m_pResultText->getString()), "快前往将录中招募镖师");
             // Its two buttons: tag 0 goes recruiting, tag 2 closes.
             tapSprite(panel, 2, panel->getX(), panel->getY());
             screen.tick();
             EXPECT_FALSE(s->hasPopComponent(panel));
             EXPECT_EQ(scene(), s);
             // The figure is tapped a second time because closing took the panel down, and the
             // recruiting button can be tried only on a panel that is open. Closing first also
             // proves that it leaves the player on the formation.
             tapComponent(s->m_pPetFigure);
             screen.tick();
             ASSERT_TRUE(s->hasPopComponent(panel));
             tapSprite(panel, 0, panel->getX(), panel->getY());
             screen.tick();
             EXPECT_FALSE(s->hasPopComponent(panel));
             expectLanding({SCENE_SOUL, 0, 0, 0, 0, true});
             d.m_stLoginData.generals = kept;
         }},
        {"the section headers open their sections; class-up by star",
         [&] {
             // The sections opened here stay open when the scene is shown again, and the next two
             // rows rely on it: they look for the level, class-up, genius and meridian rows
             // without opening them. Moving or dropping this row would break those.
             s = ownAt(1);
             // Each header is looked up just before its tap and not kept, since opening a section
             // changes what the list holds.
             tapInList(s, headerOf(s, 1485));
             EXPECT_TRUE(s->m_bLvExpOpen);
             EXPECT_NE(rowOf<PetLvExpInfo>(s), nullptr);
             tapInList(s, headerOf(s, 1486));
             EXPECT_TRUE(s->m_bGeniusOpen);
             tapInList(s, headerOf(s, 1487));
             EXPECT_TRUE(s->m_bChnlOpen);
             tapInList(s, headerOf(s, 1488));
             EXPECT_TRUE(s->m_bClassUpOpen);
             EXPECT_NE(rowOf<PetClassUp>(s), nullptr);
         }},
        {"the rows' sprites collapse their sections or open their tabs",
         [&] {
             s = ownAt(1);
             tapRowSprite(s, rowOf<PetLvExpInfo>(s), 0);
             EXPECT_FALSE(s->m_bLvExpOpen);
             EXPECT_NE(headerOf(s, 1485), nullptr);
             tapRowSprite(s, rowOf<PetClassUp>(s), 0);
             EXPECT_FALSE(s->m_bClassUpOpen);
             // This sprite leaves for the cultivation scene, so it comes last in the row, after
             // the two that only collapse their sections.
             tapRowSprite(s, rowOf<PetGeniusInfo>(s), 2);
             expectLanding({SCENE_PET_OPT, 0, star4, 0, 0, true});
         }},
        {"the meridian row below its level",
         [&] {
             s = ownAt(1);
             ASSERT_TRUE(s->m_bChnlOpen);
             // The limit is read from the configuration and the general is put one level below it,
             // the nearest value that must be refused. If the limit were 30, level 29 would be set
             // and the toast would have to name 30.
             const int required = s->m_pConfigManager->getChnlLineOpenLv(4, 1);
             d.m_stLoginData.generals[star4].general.level = static_cast<int16_t>(required - 1);
             // Shown again so that the list is built from the changed level; the scene from the
             // first call was laid out before the change.
             s = ownAt(1);
             tapRowSprite(s, rowOf<PetChnlInfo>(s), 1);
             EXPECT_EQ(toastText(), "需镖师达到" + std::to_string(required) + "级开启此功能");
             d.m_stLoginData.generals[star4].general.level = 20;
         }},
        {"the class-up header on a star-3 general and on the hero",
         [&] {
             s = ownAt(2);
             tapInList(s, headerOf(s, 1488));
             EXPECT_EQ(toastText(), "此将不可升阶");
             // This fails only if the flag is set and the row is really in the list, so an open
             // flag without a row to show is accepted.
             EXPECT_FALSE(s->m_bClassUpOpen && rowOf<PetClassUp>(s) != nullptr);
             s = ownAt(0);
             EXPECT_EQ(headerOf(s, 1488), nullptr) << "no class-up section for the hero";
             // The genius section was opened on another general and is still open, so it is closed
             // by hand, and the scene shown again, before its header is tapped. Otherwise the flag
             // checked at the end would already be true. The hero's header is 1489, where other
             // generals have 1486.
             s->m_bGeniusOpen = false;
             s = ownAt(0);
             tapInList(s, headerOf(s, 1489));
             EXPECT_TRUE(s->m_bGeniusOpen);
         }},
        {"the level row's cultivate sprite: tab 1, pushed",
         [&] {
             s = ownAt(1);
             // The first call supplies the scene to set the flag on, and the second rebuilds the
             // list with the level row in it. An earlier row collapsed this section, so it cannot
             // be assumed open.
             s->m_bLvExpOpen = true;
             s = ownAt(1);
             tapRowSprite(s, rowOf<PetLvExpInfo>(s), 1);
             expectLanding({SCENE_PET_OPT, 1, star4, 0, 0, true});
         }},
        {"another player's team: equipment details read only, an empty slot nothing",
         [&] {
             s = otherAt(1, 0);
             tapOn(s, 17);
             EXPECT_TRUE(s->m_pEquipInfoPanel->isOpen());
             EXPECT_FALSE(s->m_pEquipInfoPanel->m_bShowButtons);
             settle(s);
             // The own team's empty slot leads to the change scene or a toast; here the same tap
             // must leave no panel and no message at all.
             tapOn(s, 18);
             EXPECT_FALSE(s->m_pEquipInfoPanel->isOpen());
             EXPECT_EQ(toastText(), "");
             tapOn(s, 10);
             EXPECT_FALSE(s->m_pBeautyInfoPanel->isOpen()) << "a reply-60 beauty stands at no position";
             EXPECT_EQ(toastText(), "");
         }},
        {"another player's team: book taps do nothing",
         [&] {
             s = otherAt(1, 0);
             // The panel may still hold a book from an earlier row, so its id is noted and
             // compared afterwards. An unchanged id shows that the taps did not fill the panel,
             // which the closed state alone would not prove.
             const int32_t shown = s->m_pBookSkillPanel->m_stBook.bookId;
             s->itemAction(ScreenHarness::spriteOf(s, 15), s);
             s->itemAction(ScreenHarness::spriteOf(s, 16), s);
             screen.tick();
             EXPECT_EQ(s->m_pBookSkillPanel->m_stBook.bookId, shown);
             EXPECT_FALSE(s->m_pBookSkillPanel->isOpen());
             EXPECT_EQ(s->m_pUpVipDialog, nullptr);
             EXPECT_EQ(scene(), s);
         }},
        {"sprite 5 on a friend's team: the remove dialog with the nick",
         [&] {
             s = otherAt(1, 0);
             // The remove button stands hidden in every view mode; its tap is handled all the same.
             ASSERT_FALSE(ScreenHarness::spriteOf(s, 5)->isVisible());
             s->itemAction(ScreenHarness::spriteOf(s, 5), s);
             expectOkCancel(s, std::string("确定将") + petfix::kFriendNick + "移出好友队列吗？", 11015, 11016);
         }},
        {"sprite 5 on a friend's team: the nick as the friend typed it, within the message's one run",
         [&] {
             ORVL::THotDataInfo* friendHot = nullptr;
             // The nick is changed in the friend list itself, as that is where the remove dialog
             // takes it from. The pointer reaches into the vector, so the list must not be rebuilt
             // while the loop runs.
             for (ORVL::THotDataInfo& f : d.m_vFriends)
                 if (f.uid == petfix::kFriendUid)
                     friendHot = &f;
             ASSERT_NE(friendHot, nullptr);
             const std::string kept = friendHot->values[ORVL::HOT_DATA_NICK];
             for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
                 SCOPED_TRACE(t.what);
                 friendHot->values[ORVL::HOT_DATA_NICK] = t.typed;
                 s = otherAt(1, 0);
                 s->itemAction(ScreenHarness::spriteOf(s, 5), s);
                 ASSERT_NE(s->m_pOkCancelDialog, nullptr);
                 StringItem* message = nullptr;
                 // The label is found by the fixed end of the question, because the nick in front
                 // of it is different on each pass.
                 for (StringItem* label : screen.findAll<StringItem>(s->m_pOkCancelDialog))
                     if (ScreenHarness::labelText(label).find("移出好友队列吗") != std::string::npos)
                         message = label;
                 ASSERT_NE(message, nullptr);
                 // The expected message wraps the nick's displayed form between the fixed words.
                 // Comparing runs and not just the text shows that whatever was typed keeps the
                 // size and colour of the sentence and does not split it.
                 const ScreenHarness::TypedText whole{t.what, t.typed, "确定将" + t.shown + "移出好友队列吗？"};
                 EXPECT_EQ(
                     ScreenHarness::textRuns(message),
                     ScreenHarness::typedRuns(message, whole, message->getFontHeight(), message->getFrontColor()));
                 settle(s);
             }
             friendHot->values[ORVL::HOT_DATA_NICK] = kept;
         }},
        {"sprite 6: the friend's beauties, not pushed, with the view mode and hot data",
         [&] {
             s = otherAt(2, 0, petfix::kStrangerUid);
             tapOn(s, 6);
             expectLanding({SCENE_FRIEND_BEAUTY, 2, 0, 0, 0, false});
             // The hot data is handed over as the address of the scene's member, so the check is
             // on identity; the uid below shows that the member was filled for the player being
             // viewed.
             EXPECT_EQ(placeholder()->getShownPara().extra, &s->m_stFriendHotData);
             EXPECT_EQ(s->m_stFriendHotData.uid, petfix::kStrangerUid);
         }},
        {"the back button with the road saved: the road, pushed",
         [&] {
             s = ownAt(0);
             // A saved return scene takes precedence over the history, and using it clears it. If
             // it stayed set, a later press of the back button would jump there again.
             d.m_stGuideJump.returnScene = SCENE_POINTS;
             tapOn(s, 2);
             EXPECT_EQ(d.m_stGuideJump.returnScene, 0) << "the saved return is cleared";
             // The road is real: its index and parameters are what it was shown with.
             EXPECT_EQ(history().back(), SCENE_POINTS);
         }},
        {"the back button with the target saved: the home, pushed",
         [&] {
             s = ownAt(0);
             d.m_stGuideJump.returnScene = SCENE_TARGET;
             tapOn(s, 2);
             EXPECT_EQ(d.m_stGuideJump.returnScene, 0);
             EXPECT_NE(home(), nullptr);
             EXPECT_EQ(history().back(), SCENE_HOME);
         }},
        {"the back button with nothing saved: back along the history",
         [&] {
             // The recruiting scene is pushed first to give the history an entry to go back to.
             showAfresh(SCENE_SOUL, nullptr, true);
             s = ownAt(0);
             // A non-zero value is planted so that the 0 expected after the tap is the back
             // button's doing and not just the starting state.
             s->m_nStrongWayEquipSlot = 2;
             tapOn(s, 2);
             EXPECT_EQ(s->m_nStrongWayEquipSlot, 0);
             EXPECT_NE(screen.current(), s);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // With the pointer cleared, a row that forgets to show its scene fails on null and does
        // not quietly use the scene of the row before.
        s = nullptr;
        row.run();
        // scene() is null when the tap led away from the formation, which settle accepts. A row
        // must therefore begin with its own showing and cannot count on the formation still being
        // on screen.
        settle(scene());
        Toast::hide();
    }
    // No tap of the table sends a request.
    for (uint32_t cmd : standin::kFormationCommands)
        EXPECT_TRUE(requestsOf(cmd).empty()) << cmd;
}

// The formation's own requests and the replies it gets: one-key equip for the
// selected position, with and without a power gain; the friend requests of
// sprites 7 and 5 and their replies; the refreshing replies of the pop-ups'
// requests; a failing code of every handled command shows its text and nothing else.
TEST_F(FormationActionsTest, RequestsGoOutAndTheirRepliesShowTheOutcome) {
    PetMainScene* s = enterActions();
    ASSERT_NE(s, nullptr);
    CommData& d = *data();
    {
        SCOPED_TRACE("one-key equip with a power gain of 120");
        s = ownAt(1);
        ORVL::TLoginDataOut login = d.m_stLoginData;
        // The reply is built from a copy of the current login data, so apart from the gain of 120
        // the answer leaves the player as the fixture has him.
        standin::addEntries(server().scenario(), {standin::oneKeyEquipReply(login, 120, true)});
        tapOn(s, 30);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_ONE_KEY));
        screen.tick();
        const auto sent = recordOf<ORVL::TOneKeyEquipmentParamIn>(requestsOf(CMD_EQUIP_ONE_KEY).back());
        EXPECT_EQ(sent.teamSlot, 2);
        EXPECT_EQ(sent.uid, std::to_string(d.m_stLoginParam.uid));
        EXPECT_EQ(s->m_pNumEffect->m_nTarget, 120);
        // The gain is used up once the number effect has taken it, so it is not shown again by a
        // later reply; the success toast is left out when the number appears.
        EXPECT_EQ(d.m_nPendingPowerGain, 0);
        EXPECT_EQ(toastText(), "");
    }
    {
        SCOPED_TRACE("one-key equip without a gain");
        s = ownAt(0);
        tapOn(s, 30);
        // The count covers the whole test, so 2 waits for this block's answer; the default would
        // already be met by the block above. The friend requests below count 1, 2 and 3 in the
        // same way.
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_ONE_KEY, 2));
        screen.tick();
        EXPECT_EQ(recordOf<ORVL::TOneKeyEquipmentParamIn>(requestsOf(CMD_EQUIP_ONE_KEY).back()).teamSlot, 1);
        EXPECT_EQ(toastText(), "一键装备成功！");
        Toast::hide();
    }
    {
        SCOPED_TRACE("sprite 7 in mode 3: an add request with the flag true, and its toast");
        s = otherAt(3, 0, petfix::kStrangerUid);
        tapOn(s, 7);
        ASSERT_TRUE(pumpUntilAnswered(CMD_FRIEND_PROC_REQUEST));
        screen.tick();
        const auto sent = recordOf<ORVL::TFriendProcRequestParamIn>(requestsOf(CMD_FRIEND_PROC_REQUEST).back());
        // Two flags work together: this one is true for an application the other player still has
        // to accept and false when the friend is taken in at once, while the flag stored per
        // target tells adding from removing.
        EXPECT_TRUE(sent.mode);
        ASSERT_EQ(sent.targets.size(), 1u);
        EXPECT_TRUE(sent.targets.at(petfix::kStrangerUid));
        EXPECT_EQ(toastText(), "好友申请已经成功发送");
        Toast::hide();
    }
    {
        SCOPED_TRACE("sprite 7 in mode 2: the flag false, and the confirmation scene");
        s = otherAt(2, 0, petfix::kStrangerUid);
        tapOn(s, 7);
        ASSERT_TRUE(pumpUntilAnswered(CMD_FRIEND_PROC_REQUEST, 2));
        screen.tick();
        const auto sent = recordOf<ORVL::TFriendProcRequestParamIn>(requestsOf(CMD_FRIEND_PROC_REQUEST).back());
        EXPECT_FALSE(sent.mode);
        EXPECT_TRUE(sent.targets.at(petfix::kStrangerUid));
        expectLanding({SCENE_FRIEND_REQUESTER, 0, 0, 0, 0, true});
        // The text is passed by address from the scene's member, so the confirmation reads it from
        // the formation scene, which has to stay alive behind it.
        EXPECT_EQ(placeholder()->getShownPara().extra, &s->m_sFriendRequestText);
        EXPECT_EQ(s->m_sFriendRequestText, std::string("成功将") + petfix::kStrangerNick + "加为好友");
    }
    {
        SCOPED_TRACE("sprite 5, then OK: a remove request, and back along the history");
        // The history needs a scene beneath the friend's team, because the remove reply goes back
        // along it and the last check expects the screen to have changed.
        showAfresh(SCENE_SOUL, nullptr, true);
        s = otherAt(1, 0);
        s->itemAction(ScreenHarness::spriteOf(s, 5), s); // a hidden button
        ASSERT_NE(s->m_pOkCancelDialog, nullptr);
        tapSprite(s->m_pOkCancelDialog, 1, s->m_pOkCancelDialog->getX(), s->m_pOkCancelDialog->getY());
        screen.tick();
        ASSERT_TRUE(pumpUntilAnswered(CMD_FRIEND_PROC_REQUEST, 3));
        screen.tick(2);
        const auto sent = recordOf<ORVL::TFriendProcRequestParamIn>(requestsOf(CMD_FRIEND_PROC_REQUEST).back());
        EXPECT_FALSE(sent.mode);
        EXPECT_FALSE(sent.targets.at(petfix::kFriendUid));
        EXPECT_NE(screen.current(), s) << "the remove reply leaves the friend's team";
    }
    {
        SCOPED_TRACE("reply 32: the new slot's toast");
        s = ownAt(0);
        // Written by hand, because sendAsPopUp queues just the request and nothing is tapped in
        // the unlock pop-up.
        d.m_nPendingTeamPos = 1;
        ASSERT_NO_FATAL_FAILURE(sendAsPopUp(CMD_ESCOTERICA_UNLOCK));
        EXPECT_EQ(toastText(), "新秘籍位开启成功");
        EXPECT_EQ(scene(), s);
        Toast::hide();
    }
    {
        SCOPED_TRACE("reply 17 rebuilds the shown team from the login team, in its new order");
        s = ownAt(1);
        // The stand-in answers the order [1, 0, 2] with the fixture's team in that order.
        for (standin::ScenarioEntry e : standin::teamOrderReplies(CMD_SYNC_TEAM, d.m_stLoginData, d.m_stLoginData.team))
            if (e.key.at(1) == "1,0,2") {
                // The entry is a copy, so it can be altered freely. It is picked by the order in
                // its key, then the key is dropped, and once limits it to a single answer so that
                // it does not stand in the way of the failing replies added later.
                e.key.clear();
                e.once = true;
                standin::addEntries(server().scenario(), {e});
            }
        ASSERT_NO_FATAL_FAILURE(sendAsPopUp(CMD_SYNC_TEAM));
        const auto& shown = d.m_stTeamAllInfo.m_vTeamGenerals;
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0].general.petId, petfix::kStar4);
        EXPECT_EQ(shown[1].general.petId, petfix::kHero);
        EXPECT_EQ(shown[2].general.petId, petfix::kStar3);
        // The scene keeps its position and not its general: position 1 held the star-4 general
        // before the swap, and the order {1, 0, 2} moves the hero there.
        EXPECT_EQ(s->m_nCurPetId, petfix::kHero) << "position 1 shows what now stands there";
        EXPECT_EQ(s->m_pOkDialog, nullptr);
    }
    {
        SCOPED_TRACE("25, 31, 41 and 208 show the position again from what the reply stored");
        for (uint32_t cmd : {CMD_EQUIP_DOWN, CMD_ESCOTERICA_DOWN, CMD_BEAUTY_DOWN, CMD_MODIFY_OFF_TEAM}) {
            SCOPED_TRACE(cmd);
            s->m_nCurPetId = 0; // only a refresh of position 1 sets it again
            ASSERT_NO_FATAL_FAILURE(sendAsPopUp(cmd));
            // "play"'s answer to 208 carries its own team, which then stands at position 1.
            EXPECT_EQ(s->m_nCurPetId, d.m_stLoginData.team.at(1).generalId);
            EXPECT_EQ(s->m_pOkDialog, nullptr);
            EXPECT_EQ(toastText(), "");
        }
    }
    {
        SCOPED_TRACE("a failing code of each handled command: its text with 11001 and 12009, nothing else");
        standin::addEntries(server().scenario(), standin::formationErrorReplies(true));
        for (uint32_t cmd : standin::kFormationCommands) {
            if (cmd == CMD_SYNC_WULIN_TEAM)
                continue; // the tournament order is not this screen's
            SCOPED_TRACE(cmd);
            // Shown afresh for each command, so neither the scene nor its position carries over
            // from the failure before.
            s = ownAt(1);
            s->m_bFriendRequestSent = true;
            const size_t depth = history().size();
            // Cleared so that the number effect checked below cannot come from a gain an earlier
            // reply left behind.
            d.m_nPendingPowerGain = 0;
            ASSERT_NO_FATAL_FAILURE(sendAsPopUp(cmd));
            ASSERT_NE(s->m_pOkDialog, nullptr);
            EXPECT_EQ(dialogText(s->m_pOkDialog), standin::kFormationErrorText);
            EXPECT_EQ(s->m_nOkDialogValue, 11001);
            EXPECT_EQ(s->m_pOkDialog->getIntValue(0), 12009);
            EXPECT_EQ(toastText(), "");
            EXPECT_EQ(scene(), s);
            // An unchanged depth, together with the same scene on screen, shows that a failed
            // reply neither opened a scene nor went back, even for the commands that navigate when
            // they succeed.
            EXPECT_EQ(history().size(), depth);
            EXPECT_FALSE(s->hasPopComponent(s->m_pNumEffect));
            // The error dialog is closed before the next command, so that the null check above
            // finds the dialog of that command's own reply.
            settle(s);
        }
    }
}

} // namespace formationtest
