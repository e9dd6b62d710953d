// The general info panel over a screen of the real client: binding and showing,
// the name column, the list's opening row, and its buttons tapped where they
// show: cultivate and change open their screens with their parameters, take-down
// reaches the stand-in server for the owner.
#include "game_panels.h"

#include "AwardIcons.h"
#include "CGeneralInfoPanel.h"
#include "CScene.h"
#include "CSkillAction.h"
#include "ConfigManager.h"
#include "GeneralCards.h"
#include "GeneralRows.h"
#include "List.h"
#include "PetListScene.h"
#include "PlaceholderScene.h"
#include "SceneManager.h"
#include "SceneRegistry.h"

namespace panels {
namespace {

using tessel::CGeneralInfoPanel;
using tessel::PanelPlayer;

// The base fixture supplies the screen, the owner scene and the player data. Each test gets a
// fresh panel made for that owner, with nothing bound and not yet shown, so a test binds before it
// shows or taps.
class GeneralPanel : public PanelScreen {
protected:
    void SetUp() override {
        PanelScreen::SetUp();
        panel = new CGeneralInfoPanel(project(), owner);
    }
    void TearDown() override {
        // Hiding comes before the delete: it takes the panel off the owner's pop-ups, which would
        // otherwise keep a pointer to a deleted object. It also runs after tests that have already
        // closed the panel, so a second hide has to be harmless.
        panel->hide();
        delete panel;
    }
    // EXPECT is used because ASSERT cannot return from a function with a result. For an unknown id
    // the test is marked failed but runs on with whatever the record then holds.
    ORVL::TGeneralInfo general(int32_t id) {
        ORVL::TGeneralInfo info;
        EXPECT_TRUE(data->getGeneralInfo(id, info));
        return info;
    }
    // The slot travels as text under "sIndex" and comes out as a number: "3" here is the 3 later
    // found in the take-down request and in the roster's team slot.
    void bindOwned(CGeneralInfoPanel::GeneralInfoPanelBtnType btn, const char* slot = "3") {
        std::map<std::string, std::string> extra{{"sIndex", slot}};
        // With 0 as the first argument the general is taken from the record passed second. A
        // species id there makes a preview instead, which ignores the record's star.
        panel->bindData(0, general(PanelPlayer::kCardGeneral), CGeneralInfoPanel::GENERAL_INFO_PANEL_NORMAL, extra, btn,
                        false);
        panel->show();
    }
    // Child positions are relative to the panel, so the panel must be shown, and therefore placed,
    // before the tap point is worked out. A failed ASSERT leaves only this helper; the calling
    // test goes on without the tap.
    void tapChild(tessel::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isVisible());
        screen.tap(panel->getX() + c->getX() + c->getWidth() / 2, panel->getY() + c->getY() + c->getHeight() / 2);
    }
    // Counts the animated figures among the panel's direct children, so that a figure left over
    // from an earlier bind shows up as a 2.
    int figures() {
        int n = 0;
        for (int i = 0; i < panel->getComponentsCount(); ++i)
            n += dynamic_cast<tessel::CAction*>(panel->getComponent(i)) != nullptr ? 1 : 0;
        return n;
    }
    // Gives null when the current scene is a real one, so callers check the result before they
    // read its parameters.
    tessel::PlaceholderScene* placeholder() { return dynamic_cast<tessel::PlaceholderScene*>(screen.current()); }
    std::vector<tessel::ESceneIndex> history() { return tessel::SceneManager::getInstance()->getHistory(); }

    CGeneralInfoPanel* panel = nullptr;
};

TEST_F(GeneralPanel, BoundTwiceItShowsOnlyTheSecondGeneral) {
    // This first bind leaves rows, a figure, a name and two buttons behind, and the second bind
    // has to replace each of them.
    bindOwned(CGeneralInfoPanel::GENERAL_INFO_BTN_CHANGE_DOWN);
    std::map<std::string, std::string> extra{{"sNick", "小镖头"}};
    panel->bindData(0, general(PanelPlayer::kHeroId), CGeneralInfoPanel::GENERAL_INFO_PANEL_MAIN, extra,
                    CGeneralInfoPanel::GENERAL_INFO_BTN_GENERATE, true);
    const std::vector<tessel::Component*>& rows = panel->m_pList->getList();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NE(dynamic_cast<tessel::CMainGeneralCommItem*>(rows[0]), nullptr);
    EXPECT_NE(dynamic_cast<tessel::CMainGeneralCombiItem*>(rows[1]), nullptr);
    EXPECT_NE(dynamic_cast<tessel::CGeneralLoveInfoItem*>(rows[2]), nullptr);
    EXPECT_NE(dynamic_cast<tessel::CGeneralClothesAttItem*>(rows[3]), nullptr);
    EXPECT_EQ(figures(), 1);
    EXPECT_EQ(text(panel->m_pNameLabel), "小镖头");
    EXPECT_EQ(panel->m_pNameLabel->getFrontColor(), 0xFF00FF00u) << "appearance 2";
    EXPECT_EQ(panel->m_pList->m_nViewPortY, 0) << "the own hero opens at the top";
    EXPECT_TRUE(panel->m_pGenerateBtn->isVisible());
    EXPECT_FALSE(panel->m_pChangeBtn->isVisible());
    EXPECT_FALSE(panel->m_pDownBtn->isVisible());
}

TEST_F(GeneralPanel, APreviewBySpeciesTakesStarZero) {
    std::map<std::string, std::string> none;
    ORVL::TGeneralInfo preview;
    // A star other than 0 is needed here: with 0 in the record the test could not tell a reset
    // star from a copied one.
    preview.star = 4;
    panel->bindData(PanelPlayer::kCardGeneral, preview, CGeneralInfoPanel::GENERAL_INFO_PANEL_SOUL, none,
                    CGeneralInfoPanel::GENERAL_INFO_BTN_NONE, false);
    tessel::ConfigManager& config = *screen.root()->m_pConfigManager;
    EXPECT_EQ(panel->m_stGeneral.star, 0);
    EXPECT_EQ(panel->m_pNameLabel->getFrontColor(),
              static_cast<uint32_t>(config.getPetNameColor(PanelPlayer::kCardGeneral, 0)));
    EXPECT_EQ(text(panel->m_pNameLabel), "萧峰");
    // The expected figure is built separately for star 0 and belongs to the test, which deletes it
    // below. The two are different objects, so their first frames are compared and not their
    // pointers.
    tessel::CAction* want = tessel::getPetAction(config, PanelPlayer::kCardGeneral, 0, true, 0);
    ASSERT_NE(panel->m_pFigure, nullptr);
    EXPECT_EQ(firstFrame(panel->m_pFigure), firstFrame(want));
    delete want;
    EXPECT_NE(dynamic_cast<tessel::CGeneralSoulCommItem*>(panel->m_pList->getList()[0]), nullptr);
    for (tessel::CSprite* b : {panel->m_pGenerateBtn, panel->m_pChangeBtn, panel->m_pDownBtn})
        EXPECT_FALSE(b->isVisible());
}

TEST_F(GeneralPanel, NamesSitInTheColumnByTheirLength) {
    tessel::CABase* column = panel->getBaseInLayout(0, 1);
    ASSERT_NE(column, nullptr);
    // The offset from the column's top fits (10 - length) * 4.5: 4 letters give 6 * 4.5 = 27, 10
    // give 0, and 12 give -2 * 4.5 = -9, so a longer name starts above the column.
    const struct {
        const char* name;
        int dy;
    } cases[] = {{"ABCD", 27}, {"ABCDEFGHIJ", 0}, {"ABCDEFGHIJKL", -9}};
    std::map<std::string, std::string> none;
    for (const auto& c : cases) {
        // The label's text comes from the species configuration at bind time, so each new name
        // needs a bind of its own.
        data->m_stConfData.speciesInfos[PanelPlayer::kCardGeneral].name = c.name;
        panel->bindData(PanelPlayer::kCardGeneral, ORVL::TGeneralInfo(), CGeneralInfoPanel::GENERAL_INFO_PANEL_SOUL,
                        none, CGeneralInfoPanel::GENERAL_INFO_BTN_NONE, false);
        EXPECT_EQ(panel->m_pNameLabel->getY(), column->getY() + c.dy) << c.name;
    }
}

TEST_F(GeneralPanel, ShownTwiceItStandsOnceOnTheOwnersPopups) {
    bindOwned(CGeneralInfoPanel::GENERAL_INFO_BTN_NONE);
    panel->show();
    EXPECT_EQ(copiesOnPopups(panel), 1);
    EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
    EXPECT_EQ(owner->m_nPopMaskColor, 0xA0000000u);
    tessel::CABase* close = panel->getScene()->GetSprite(0);
    tapChild(close);
    EXPECT_EQ(copiesOnPopups(panel), 0) << "the close control hides it";
}

TEST_F(GeneralPanel, ANormalGeneralOpensAtItsFateRow) {
    std::map<std::string, std::string> none;
    panel->bindData(0, general(PanelPlayer::kCardGeneral), CGeneralInfoPanel::GENERAL_INFO_PANEL_NORMAL, none,
                    CGeneralInfoPanel::GENERAL_INFO_BTN_NONE, true);
    EXPECT_EQ(panel->m_pList->m_nViewPortY, panel->m_pList->getList()[0]->getHeight());
    // Guards the check above: a first row of height 0 would match a list that had not scrolled at
    // all.
    EXPECT_GT(panel->m_pList->m_nViewPortY, 0);
}

TEST_F(GeneralPanel, TappingTheThirdSkillIconMarksItsSlot) {
    bindOwned(CGeneralInfoPanel::GENERAL_INFO_BTN_NONE);
    auto* card = dynamic_cast<tessel::CNormalGeneralCommItem*>(panel->m_pList->getList()[0]);
    ASSERT_NE(card, nullptr);
    // The marker counts from 1 while the icon vector counts from 0, so the icon at index 2 below
    // gives marker 3.
    EXPECT_EQ(card->m_pSkillMarker->GetSubIndex(), 1);
    tessel::CSkillAction* third = card->m_vSkillActions[2];
    screen.tick();
    // Each position is relative to its parent, so the origins of panel, list, card and icon are
    // added up. The list's scroll offset is not in the sum, which holds only while the list stands
    // at its top.
    screen.tap(panel->getX() + panel->m_pList->getX() + card->getX() + third->getX() + third->getWidth() / 2,
               panel->getY() + panel->m_pList->getY() + card->getY() + third->getY() + third->getHeight() / 2);
    EXPECT_EQ(card->m_pSkillMarker->GetSubIndex(), 3);
}

TEST_F(GeneralPanel, TakeDownSendsTheSlotForTheOwner) {
    bindOwned(CGeneralInfoPanel::GENERAL_INFO_BTN_CHANGE_DOWN);
    tapChild(panel->m_pDownBtn);
    EXPECT_EQ(copiesOnPopups(panel), 0);
    EXPECT_NE(owner->m_pWaitingDialog, nullptr) << "the waiting indicator shows";
    // The tap has already queued the request, so send gets an empty action and only carries the
    // queue through to the reply.
    send([] {});
    const std::vector<standin::RecordedRequest> seen = takeRequests();
    ASSERT_EQ(commands(seen), (std::vector<uint32_t>{208}));
    const auto in = plumbing::recordOf<ORVL::TModifyOffTeamParamIn>(seen[0], "TModifyOffTeamParamIn");
    EXPECT_EQ(in.uid, std::to_string(PanelPlayer::kUid));
    EXPECT_EQ(in.generalId, PanelPlayer::kCardGeneral);
    EXPECT_EQ(in.opType, 2);
    EXPECT_EQ(in.teamSlot, 3);
    // The reply goes to the owner scene, since the panel is already off the pop-ups when it
    // arrives.
    EXPECT_EQ(owner->replies, (std::vector<int>{208}));
}

TEST_F(GeneralPanel, ChangeWithoutACandidateToastsAndStays) {
    bindOwned(CGeneralInfoPanel::GENERAL_INFO_BTN_CHANGE_DOWN);
    auto& login = data->m_stLoginData;
    // Drops the generals with team position 0. With the souls and the off-team list emptied as
    // well, nobody is left to swap in. The player's level is too low for the slot here too, so
    // this toast shows that candidates are checked before the level.
    for (auto it = login.generals.begin(); it != login.generals.end();)
        it = it->second.teamPos == 0 ? login.generals.erase(it) : std::next(it);
    login.petSouls.clear();
    login.offTeam.clear();
    tapChild(panel->m_pChangeBtn);
    EXPECT_EQ(toastText(), "没有可更换的镖师");
    EXPECT_EQ(copiesOnPopups(panel), 1);
    EXPECT_EQ(screen.current(), owner);
}

TEST_F(GeneralPanel, ChangeBelowTheSlotsLevelToastsAndHides) {
    bindOwned(CGeneralInfoPanel::GENERAL_INFO_BTN_CHANGE_DOWN);
    // States what the test rests on: slot 3 opens at level 40, and from that level on the tap
    // would lead to the roster instead of a toast.
    ASSERT_LT(data->getAvatarLvl(), 40);
    tapChild(panel->m_pChangeBtn);
    EXPECT_EQ(toastText(), "镖局等级40级开启");
    EXPECT_EQ(copiesOnPopups(panel), 0);
    EXPECT_EQ(screen.current(), owner);
}

TEST_F(GeneralPanel, ChangeOpensTheGeneralListForTheSlot) {
    // Exactly 40 is the lowest level that opens the slot, so this also checks that the limit
    // itself is included.
    data->m_stProfile.avatarLvl = 40;
    bindOwned(CGeneralInfoPanel::GENERAL_INFO_BTN_CHANGE_DOWN);
    const std::vector<tessel::ESceneIndex> before = history();
    const int32_t star = panel->m_stGeneral.star;
    tapChild(panel->m_pChangeBtn);
    screen.tick(2);
    // The roster takes the second team's slot, the card general, the back target and its star as the floor.
    auto* list = screen.currentScene<tessel::PetListScene>(tessel::SCENE_PET_LIST);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_nTeamSlot, 3);
    EXPECT_EQ(list->m_nCurPetId, PanelPlayer::kCardGeneral);
    EXPECT_EQ(list->m_nBackTargetScene, tessel::SCENE_PET_MAIN);
    EXPECT_TRUE(list->m_bOffTeam);
    EXPECT_TRUE(list->m_bShowComposable);
    EXPECT_EQ(list->m_nMinQuality, star);
    // The roster is shown without a push, so the history stays as it was; the way back is the
    // target scene checked above.
    EXPECT_EQ(history(), before);
}

// Cultivation opens for the general, with 3 for the own hero and 6 otherwise.
class Cultivate : public GeneralPanel, public ::testing::WithParamInterface<int32_t> {};

TEST_P(Cultivate, OpensTheCultivationOfTheGeneralPushed) {
    // The cultivation keeps its placeholder in this process: its own tests check the real scene.
    tessel::SceneRegistry::registerScene(tessel::SCENE_PET_OPT, {});
    const int32_t id = GetParam();
    std::map<std::string, std::string> none;
    panel->bindData(0, general(id), CGeneralInfoPanel::GENERAL_INFO_PANEL_NORMAL, none,
                    CGeneralInfoPanel::GENERAL_INFO_BTN_GENERATE, false);
    panel->show();
    tapChild(panel->m_pGenerateBtn);
    screen.tick(2);
    tessel::PlaceholderScene* opt = placeholder();
    ASSERT_NE(opt, nullptr);
    EXPECT_EQ(opt->getSceneIndex(), tessel::SCENE_PET_OPT);
    // The two ids lie on either side of 9999: the own hero's is above it and gives 3, the card
    // general's is not and gives 6.
    EXPECT_EQ(opt->getShownPara().arg, id > 9999 ? 3 : 6);
    EXPECT_EQ(opt->getShownPara().arg2, id);
    EXPECT_EQ(history().size(), 1u) << "the screen below is pushed";
}

// Runs the test once for each branch of the 3 or 6 choice.
INSTANTIATE_TEST_SUITE_P(HeroAndGeneral, Cultivate, ::testing::Values(PanelPlayer::kHeroId, PanelPlayer::kCardGeneral));

} // namespace
} // namespace panels
