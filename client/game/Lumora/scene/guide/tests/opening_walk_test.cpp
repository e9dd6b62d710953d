// A new player's road on "play", as a player walks it in one client: from the
// logo, a registration, a zone pick and entering the game reach the opening
// (20035); its story lines are closed by taps and by their timer, the missing
// video ends on the next tick, a role is created through the panel (a head
// tapped, a name typed into the edit box), the step-5 animation plays under the
// input lock, the targets are tapped, the flash ends in its tap mark, command 77
// stores main step 9 and the home tutorial (20036) plays step 10; step 11 leads
// to the world map tutorial, its placeholder here, and map 1's road opens with
// nothing passed on the new player's own record. Lines of both layouts and the
// line over black are kept as screenshots under screenshots/guide.
#include "login_screens.h"

#include "CAction.h"
#include "CampaignMsg.h"
#include "CCEditBoxImplLinux.h"
#include "CNewSelectRoleScene.h"
#include "CRoleHead.h"
#include "CSelectRolePanel.h"
#include "EditBoxPrompt.h"
#include "GuideScene.h"
#include "List.h"
#include "LoginAreaContainer.h"
#include "LoginAreaItem.h"
#include "LoginAreaListScene.h"
#include "LevelMapEntry.h"
#include "LoginScene.h"
#include "MainGuide.h"
#include "PlaceholderScene.h"
#include "PointsScene.h"
#include "RegisterScene.h"
#include "SceneRegistry.h"
#include "StandinPlayScenario.h"
#include "StarAwardPanel.h"
#include "StoryDialogPanel.h"
#include "StringItem.h"
#include "WorldMapPannel.h"
#include "WorldMapScene.h"
#include "app_render.h"

using namespace tessel;
using namespace logintest;

namespace {

class OpeningWalkTest : public LoginScreensTest {
protected:
    template <class Scene> Scene* shown(ESceneIndex index) const { return screen.currentScene<Scene>(index); }
    void tapNumber(StudioWindow* window, int number) {
        CSprite* sprite = ScreenHarness::spriteOf(window, number);
        ASSERT_NE(sprite, nullptr) << "sprite " << number;
        screen.tap(window->getX() + sprite->getX() + sprite->getWidth() / 2,
                   window->getY() + sprite->getY() + sprite->getHeight() / 2);
    }
    void tapComponent(Component* c, int originX = 0, int originY = 0) {
        ASSERT_TRUE(screen.tapComponent(c, originX, originY)) << "no component";
    }
    // The line the opening or the home tutorial shows now, or 0.
    int lineOn(SceneBase* scene, GuideStoryPlay* play) {
        if (scene == nullptr || play == nullptr || !scene->hasPopComponent(play->m_pDialogPanel))
            return 0;
        return play->m_pDialogPanel->getIntValue(0);
    }
    int openingLine() {
        auto* s = shown<GuideScene>(SCENE_GUIDE);
        return s != nullptr ? lineOn(s, s->m_pGuideStory) : 0;
    }
    // A tap that no part of a story line takes, and the frame that closes the line.
    void tapAway() {
        screen.tap(790, 10);
        screen.tick();
    }
    ScreenHarness::Shot shoot(const std::string& name) {
        const bool pixelsWere = screen.pixels();
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot(name, "guide");
        screen.setPixels(pixelsWere);
        EXPECT_TRUE(shot.ok()) << shot.problem;
        return shot;
    }
};

TEST_F(OpeningWalkTest, ANewPlayerRegistersWalksTheOpeningAndReachesTheHomeTutorial) {
    ASSERT_NO_FATAL_FAILURE(start());
    standin::addEntries(server->scenario(), standin::playScenario());
    server->scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    // Earlier tests landing on 20037 keep their placeholder or check the real scene.
    SceneRegistry::registerScene(SCENE_WORLD_MAP_GUIDE, {});

    // The logo hands over to the login screen; its register button opens the registration.
    ASSERT_TRUE(screen.tickUntil([&] { return shown<LoginScene>(SCENE_LOGIN) != nullptr; }));
    const size_t logoRequests = server->requestCount();
    tapTag(shown<LoginScene>(SCENE_LOGIN), LoginScene::TAG_REGISTER);
    ASSERT_TRUE(screen.tickUntil([&] { return dynamic_cast<RegisterScene*>(screen.current()) != nullptr; }));
    auto* reg = dynamic_cast<RegisterScene*>(screen.current());
    ASSERT_TRUE(screen.typeInto(reg->m_pAccountBox, "newhero")) << screen.error();
    ASSERT_TRUE(screen.typeInto(reg->m_pPasswordBox, "abc123")) << screen.error();
    ASSERT_TRUE(screen.typeInto(reg->m_pConfirmBox, "abc123")) << screen.error();
    tapTag(reg, RegisterScene::TAG_REGISTER);

    // The enter-game screen: zone 5 picked from the server list, then entered.
    ASSERT_TRUE(screen.tickUntil([&] { return shown<LoginSelectScene>(SCENE_LOGIN_SELECT) != nullptr; }));
    LoginSelectScene* select = shown<LoginSelectScene>(SCENE_LOGIN_SELECT);
    tapNumber(select, 1);
    auto* list = shown<LoginAreaListScene>(SCENE_LOGIN_AREA_LIST);
    ASSERT_NE(list, nullptr);
    Component* row = list->m_pZoneList->getList().at(1);
    LoginAreaItem* cell = dynamic_cast<LoginAreaContainer*>(row)->m_vItems.at(1);
    ASSERT_EQ(cell->getServer().zoneId, 5);
    screen.tap(list->m_pZoneList->getX() + row->getX() + cell->getX() + cell->getWidth() / 2,
               list->m_pZoneList->getY() + row->getY() + cell->getY() + cell->getHeight() / 2);
    select = shown<LoginSelectScene>(SCENE_LOGIN_SELECT);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(data()->m_nZoneId, 5);
    tapNumber(select, 2);

    // No role yet: the opening, not pushed, with step 1's two lines.
    ASSERT_TRUE(screen.tickUntil([&] { return shown<GuideScene>(SCENE_GUIDE) != nullptr; }));
    GuideScene* opening = shown<GuideScene>(SCENE_GUIDE);
    const std::vector<ESceneIndex> entered = history();
    EXPECT_TRUE(std::find(entered.begin(), entered.end(), SCENE_GUIDE) == entered.end()) << "not pushed";
    EXPECT_EQ(openingLine(), 101);
    tapAway();
    ASSERT_EQ(openingLine(), 102) << "the second line closes by itself";
    ASSERT_TRUE(screen.tickUntil([&] { return openingLine() != 102; }, 120));

    // Steps 2 and 3: the video, missing here, ends on the next tick and the role panel opens.
    CNewSelectRoleScene* panel = opening->m_pRoleScene;
    ASSERT_TRUE(screen.tickUntil([&] { return opening->hasPopComponent(panel); }, 30));
    screen.tick(static_cast<int>(2200 / appGetTimePerFrame()) + 2);
    CSelectRolePanel* heads = panel->m_pHeadPanel;
    CRoleHead* head = heads->m_vHeads.at(1);
    tapComponent(head, panel->getX() + heads->getX(), panel->getY() + heads->getY());
    EXPECT_EQ(panel->m_nSelectedRole, 1);
    CCEditBox* box = panel->m_pEditBox;
    tapComponent(box, panel->getX(), panel->getY());
    EditBoxPrompt* prompt = box->getImpl()->getPrompt();
    ASSERT_NE(prompt, nullptr) << "a tap on the box opens its prompt";
    while (!prompt->getInput().empty())
        prompt->backspace();
    prompt->typeText(u8"新侠客");
    prompt->confirm();
    tapNumber(panel, 0);

    // The created role continues the guide: step 5's animation under the input lock,
    // then the old layout's line with three awards and a target under its pointer.
    ASSERT_TRUE(screen.tickUntil([&] { return opening->m_pGuideStory->m_pAnimation != nullptr; }));
    EXPECT_FALSE(opening->hasPopComponent(panel));
    EXPECT_EQ(data()->m_stProfile.roleName, standin::kNewPlayerRoleName);
    EXPECT_EQ(opening->m_nInputLockCount, 1);
    ASSERT_TRUE(screen.tickUntil([&] { return openingLine() == 501; }, 120));
    EXPECT_EQ(opening->m_nInputLockCount, 0);
    StoryDialogPanel* line = opening->m_pGuideStory->m_pDialogPanel;
    EXPECT_TRUE(line->m_pPointer->isVisible());
    EXPECT_TRUE(line->m_pAwardIcon3->isVisible());
    {
        const ScreenHarness::Shot shot = shoot("line-old-layout");
        CAction* target = line->m_pTargetAction;
        EXPECT_GT(ScreenHarness::paintedIn(shot.rgba, ScreenHarness::kWidth, target->getX(), target->getY(),
                                           target->getWidth(), target->getHeight()),
                  0);
    }
    tapComponent(line->m_pTargetAction);
    ASSERT_TRUE(screen.tickUntil([&] { return openingLine() == 502; }, 5));
    EXPECT_FALSE(line->m_pPointer->isVisible()) << "the new layout has no pointer";
    shoot("line-new-layout");
    tapComponent(line->m_pTargetAction);

    // Step 6: the flash, then its tap mark, which continues to step 7's line over black.
    ASSERT_TRUE(screen.tickUntil([&] { return opening->m_pTapAction != nullptr; }, 120));
    EXPECT_EQ(openingLine(), 0);
    {
        // The mark says what to do where it is.
        const ScreenHarness::Shot shot = shoot("tap-to-continue");
        CAction* mark = opening->m_pTapAction;
        EXPECT_GT(shot.lightIn(mark->getX(), mark->getY(), mark->getWidth(), mark->getHeight()), 20);
    }
    tapComponent(opening->m_pTapAction);
    ASSERT_EQ(openingLine(), 701);
    screen.tick(20); // the line's open animation
    {
        const ScreenHarness::Shot shot = shoot("line-over-black");
        // The opening's backdrop base lies under the line and is blacked out.
        CABase* base = opening->firstBase();
        ASSERT_TRUE(base->isVisible());
        EXPECT_EQ(shot.rgbAt(base->getX() + 5, base->getY() + 5), 0x000000u);
    }
    tapAway();

    // Step 8 stores main step 9 with command 77; its reply opens the home tutorial,
    // which plays step 10; step 11 goes to the world map tutorial.
    ASSERT_TRUE(screen.tickUntil([&] { return shown<MainGuide>(SCENE_MAIN_GUIDE) != nullptr; }));
    MainGuide* home = shown<MainGuide>(SCENE_MAIN_GUIDE);
    ASSERT_TRUE(screen.tickUntil([&] { return lineOn(home, home->m_pGuideStory) == 1001; }, 30));
    tapAway();
    ASSERT_TRUE(screen.tickUntil([&] { return dynamic_cast<PlaceholderScene*>(screen.current()) != nullptr; }, 30));
    EXPECT_EQ(dynamic_cast<PlaceholderScene*>(screen.current())->getSceneIndex(), SCENE_WORLD_MAP_GUIDE);
    EXPECT_EQ(data()->m_stProfile.guideId, 11);

    // After the logo's requests: registration, entering, role creation and 77 in that
    // order (the home's own requests may follow), and no 79.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !root->m_pProtocolTransfer->isBusy(); }));
    const std::vector<standin::RecordedRequest> sent = server->requests();
    std::vector<uint32_t> road;
    for (size_t i = logoRequests; i < sent.size(); ++i) {
        const uint32_t cmd = sent[i].cmd();
        EXPECT_NE(cmd, 79u);
        if (road.size() < 4)
            road.push_back(cmd);
        if (cmd == 77) {
            EXPECT_EQ(recordOf<ORVL::TSetGuideIdParamIn>(sent[i]).guideId, 9);
        }
        if (cmd == 5) {
            EXPECT_EQ(recordOf<ORVL::TCreateRoleParamIn>(sent[i]).nickName, u8"新侠客");
        }
    }
    EXPECT_EQ(road, (std::vector<uint32_t>{3, 4, 5, 77}));

    // The world map's first map, tapped as the player does: command 7 answers the
    // new player's own record, so map 1's road opens with nothing passed.
    screen.showScene(SCENE_WORLD_MAP, nullptr, true);
    screen.tick(2);
    auto* world = screen.currentScene<WorldMapScene>(SCENE_WORLD_MAP);
    ASSERT_NE(world, nullptr);
    WorldMapPannel* page = world->getCurrPage();
    ASSERT_NE(page, nullptr);
    LevelMapEntry* first = page->getLvlMapEntry(1);
    ASSERT_NE(first, nullptr) << "map 1 on the world map's page";
    const size_t mapEntries = screen.requestsOf(CMD_ENTER_PVE_MAP).size();
    ASSERT_TRUE(screen.tapComponent(first));
    ASSERT_TRUE(screen.pumpRequestsUntil([&] {
        return screen.requestsOf(CMD_ENTER_PVE_MAP).size() > mapEntries && !root->m_pProtocolTransfer->isBusy();
    }));
    screen.tick(2);
    auto* map = screen.currentScene<PointsScene>(SCENE_POINTS);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(recordOf<ORVL::TEnterPveMapParamIn>(screen.requestsOf(CMD_ENTER_PVE_MAP).back()).mapId, 1);
    const ORVL::TPveMapDb& record = data()->m_stProfile.pveStat.maps[1];
    EXPECT_EQ(record.passedCount, 0);
    EXPECT_TRUE(record.stages.empty()) << "no stage fought yet";
    EXPECT_STREQ(map->m_pStarAwardPanel->m_pStarText->getString(), "0/17");
    EXPECT_TRUE(server->sessionMismatches().empty()) << "every frame carried the new player's session";
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
