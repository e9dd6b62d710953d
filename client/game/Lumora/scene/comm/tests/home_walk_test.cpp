// The scripted walk of `make run`, headless: after the login road on the
// stand-in's "play" scenario as it stands (no player or configuration changed
// by the test), the first-visit panels are closed with the back key, a
// screenshot of the home is kept (the slider's front figure drawn in its box),
// then every button, collection icon, more-panel entry, chat and tournament
// entry, team-bar entry, slider figure and adventure tab is tapped as a player
// taps it (the slider is turned by
// setting its angle): each lands on its placeholder scene, sub-scene or panel
// (the bag, the world map, the beauty hall, the arena hub, the tournament, the
// events hub and the first-charge screen on their real scenes, the shop on its least form's recruit tab, the mystery
// shop with play's goods, the sect books on the real sect map), and the back key (Escape in a window) comes back. One
// placeholder is written as a screenshot too. Every request the walk sent found its answer in "play".
#include "SceneRegistry.h"
#include "home_screen.h"
#include "WorldMapScene.h"

#include <typeinfo>

#include "Achievement.h"
#include "AddVitScene.h"
#include "BaseList.h"
#include "BeautyScene.h"
#include "BookScene.h"
#include "CBuisinessScene.h"
#include "CCollectionWin.h"
#include "CWonderfulAnnounceScene.h"
#include "CSymposiumScene.h"
#include "CElitePveLoadScene.h"
#include "CFirstInChargeScene.h"
#include "CHomeMorePanel.h"
#include "CHomePetListBar.h"
#include "CPetHeroItem.h"
#include "CPetSliderComponent.h"
#include "ChuangDangScene.h"
#include "DatingQueenScene.h"
#include "CMysteryShopScene.h"
#include "CommRefresh.h"
#include "FriendMainScene.h"
#include "FriendPlayScene.h"
#include "CSymposiumHomeIcon.h"
#include "InteractScene.h"
#include "LeagueListScene.h"
#include "MyBagScene.h"
#include "Page.h"
#include "PersonalMsg.h"
#include "PetGroupViewScene.h"
#include "GetFriendMoney.h"
#include "PvpScene.h"
#include "RandomBeauty.h"
#include "RandomEquipNew.h"
#include "ShellPanels.h"
#include "StringItem.h"
#include "List.h"
#include "LoginGiftScene.h"
#include "TaskCenterScene.h"
#include "RandomGeneralNew.h"
#include "RankScene.h"
#include "SectMap.h"
#include "ScrollList.h"
#include "SevenDayTaskScene.h"
#include "ShopScene.h"
#include "ChatRoomPanel.h"
#include "OffLineExpPanel.h"
#include "ScrollMsgPanel.h"
#include "StandinTournamentScenario.h"
#include "CSymposiumMainWin.h"
#include "HelpPageCheck.h"
#include "SettingPanel.h"
#include "CScrollMsgTitleItem.h"
#include "CSrollMsgContentItem.h"
#include "FaqScene.h"
#include "VIPScene.h"

namespace hometest {
namespace {

class HomeWalkTest : public HomeScreenTest {
protected:
    // Keeps the screen as screenshots/home/<name>.png and reads it back.
    ScreenHarness::Shot shoot(const std::string& name) { return keepShot(name, "home"); }
    // Back key: the home is on screen with nothing popped up, and the more
    // panel, when an entry closed it, done closing (0.2 s).
    void backHome() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        CNewHomeScene* h = home();
        ASSERT_NE(h, nullptr) << "the back key came back";
        EXPECT_EQ(h->getPopComponentsCount(), 0) << "nothing left popped up: " << topPopup(h);
        EXPECT_TRUE(screen.tickUntil([&] { return !h->isMorePanelOpen(); }, 12));
    }
    // The class name of the home's top pop-up, or "" when none is up.
    static std::string topPopup(CNewHomeScene* h) {
        Component* top = h->getPopComponent();
        if (auto* least = dynamic_cast<LeastPopPanel*>(top))
            return least->getClassName();
        if (dynamic_cast<ChatRoomPanel*>(top) != nullptr)
            return "ChatRoomPanel";
        if (dynamic_cast<SettingPanel*>(top) != nullptr)
            return "SettingPanel";
        return top == nullptr ? std::string() : std::string(typeid(*top).name());
    }
    void waitForScene(ESceneIndex index) {
        screen.tickUntil([&] { return !history().empty() && history().back() == index; }, 200);
    }
};

// Where a tap lands: a placeholder scene (with its arg), the adventure hub, or
// a pop-up panel of the home by class name.
struct Landing {
    ESceneIndex scene = static_cast<ESceneIndex>(0);
    int arg = 0;
    std::string popup;
};

Landing sceneOf(ESceneIndex index, int arg = 0) {
    Landing l;
    l.scene = index;
    l.arg = arg;
    return l;
}
Landing popupOf(const char* name) {
    Landing l;
    l.popup = name;
    return l;
}

TEST_F(HomeWalkTest, EveryEntryOfTheHomeLandsSomewhereAndTheBackKeyReturns) {
    // The formation keeps its placeholder in this process: its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));

    // The first visit: the notices, then the offline panel (3 stamina overflowed), each closed by the back key.
    EXPECT_NE(dynamic_cast<ScrollMsgPanel*>(h->getPopComponent()), nullptr) << topPopup(h);
    shoot("play-notices");
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    EXPECT_NE(dynamic_cast<OffLineExpPanel*>(h->getPopComponent()), nullptr) << topPopup(h);
    ASSERT_NO_FATAL_FAILURE(backHome());
    EXPECT_TRUE(h->sceneSprite(14)->isVisible()) << "never charged: the first-charge button";
    EXPECT_TRUE(h->m_pCollectionTip->isVisible()) << "a seven-day task to claim";
    {
        const ScreenHarness::Shot shot = shoot("play-home");
        ASSERT_TRUE(shot.ok()) << shot.problem;
        // The more button's dark back at its corner, and no pop-up's dimming over the background.
        EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(716, 392), 0x503020, 24)) << std::hex << shot.rgbAt(716, 392);
        EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(400, 250), 0xE0A060, 24)) << std::hex << shot.rgbAt(400, 250);
        // The front figure of the slider (the general) drawn in its box: its body's
        // art 105 x 120 into the box, at the box's scale.
        CPetSliderComponent* slider = h->m_pPetSlider;
        CPetHeroItem* front = slider->getItems()[static_cast<size_t>(1 - slider->m_nBackIndex)];
        ASSERT_EQ(front->getPetSex(), PET_SEX_MALE);
        const int fx = slider->getX() + front->getX() + static_cast<int>(105 * front->getScaleX());
        const int fy = slider->getY() + front->getY() + static_cast<int>(120 * front->getScaleY());
        EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(fx, fy), 0x5B6FA8, 12)) << std::hex << shot.rgbAt(fx, fy);
    }

    // The seven-day, login-gift, card and events icons (play's announcement is open).
    CCollectionWin* win = h->m_pCollectionWin;
    EXPECT_EQ(win->getCollectionNums(), 4);
    bool shotCollection = false;
    auto tapIcon = [&](Component* icon) {
        if (!win->isVisible())
            tapSprite(h, 12);
        ASSERT_TRUE(win->isVisible());
        if (!shotCollection) {
            // Open over the home's buttons, the window's backing hides them.
            shotCollection = true;
            shoot("play-collection");
        }
        ASSERT_TRUE(icon->isVisible());
        tapComponent(icon, win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY());
    };
    auto morePanel = [&](int entry) {
        tapComponent(h->m_pMoreButton);
        screen.tick(6);
        ASSERT_TRUE(h->isMorePanelOpen());
        CHomeMorePanel* panel = h->m_pMorePanel;
        tapSprite(panel, entry, panel->getX(), panel->getY());
    };
    CPetSliderComponent* slider = h->m_pPetSlider;
    // The front figure of the slider turned to `angle` (0: the general, 180: the beauty).
    auto tapFigure = [&](int angle) {
        slider->m_nAngle = angle;
        slider->updateView(0);
        CPetHeroItem* front = slider->getItems()[static_cast<size_t>(1 - slider->m_nBackIndex)];
        // The tap counts inside the front figure's size from the slider's own origin.
        const int x = slider->getX() + std::min(front->getX() + front->getWidth() / 2, front->getWidth() - 1);
        const int y = slider->getY() + std::min(front->getY() + front->getHeight() / 2, front->getHeight() - 1);
        screen.tap(x, y);
    };
    auto teamEntry = [&](size_t slot) {
        // The toggle takes no tap while the bar slides (0.3 s).
        CHomePetListBar* bar = h->m_pPetListBar;
        auto settled = [&] { return bar->m_pArrow->isFocusable(); };
        ASSERT_TRUE(screen.tickUntil(settled, 12));
        if (!bar->isShown()) {
            tapSprite(bar, 0, bar->getX(), bar->getY());
            ASSERT_TRUE(screen.tickUntil(settled, 12));
        }
        ASSERT_TRUE(bar->isShown());
        tapComponent(bar->getItems().at(slot), bar->getX(), bar->getY());
    };

    struct Row {
        const char* name;
        std::function<void()> tap;
        Landing want;
    } rows[] = {
        {"shop", [&] { tapSprite(h, 0); }, sceneOf(SCENE_SHOP)},
        {"escort arena", [&] { tapSprite(h, 1); }, sceneOf(SCENE_PVP)},
        {"league (192 answers 1001)", [&] { tapSprite(h, 2); }, sceneOf(SCENE_LEAGUE_LIST)},
        {"adventure", [&] { tapSprite(h, 3); }, sceneOf(SCENE_CHUANG_DANG)},
        {"bag", [&] { tapSprite(h, 4); }, sceneOf(SCENE_MY_BAG)},
        {"beauties", [&] { tapSprite(h, 5); }, sceneOf(SCENE_BEAUTY, 1)},
        {"sect books", [&] { tapSprite(h, 6); }, sceneOf(SCENE_BOOK)},
        {"world map", [&] { tapSprite(h, 7); }, sceneOf(SCENE_WORLD_MAP)},
        {"generals", [&] { tapSprite(h, 8); }, sceneOf(SCENE_PET_MAIN)},
        {"day tasks", [&] { tapSprite(h, 11); }, sceneOf(SCENE_TASK_CENTER)},
        {"mystery shop", [&] { tapSprite(h, 13); }, sceneOf(SCENE_MYSTERY_SHOP)},
        {"first charge", [&] { tapSprite(h, 14); }, sceneOf(SCENE_FIRST_IN_CHARGE)},
        {"tournament", [&] { tapComponent(h->m_pSymposiumIcon); }, sceneOf(SCENE_SYMPOSIUM)},
        {"chat", [&] { tapComponent(h->m_pChatEntry); }, popupOf("ChatRoomPanel")},
        {"seven-day tasks", [&] { tapIcon(h->m_pSevenTaskIcon); }, sceneOf(SCENE_SEVEN_DAY_TASK)},
        {"login gifts", [&] { tapIcon(h->m_pLoginAwardIcon); }, sceneOf(SCENE_LOGIN_GIFT)},
        {"events", [&] { tapIcon(h->m_pWonderActiveIcon); }, sceneOf(SCENE_BUISINESS)},
        {"more: achievements", [&] { morePanel(0); }, sceneOf(SCENE_ACHIEVEMENT)},
        {"more: mail", [&] { morePanel(3); }, sceneOf(SCENE_PERSONAL_MSG)},
        {"more: friends", [&] { morePanel(2); }, sceneOf(SCENE_FRIEND_MAIN)},
        {"more: rankings", [&] { morePanel(5); }, sceneOf(SCENE_RANK, 1)},
        {"more: line-ups", [&] { morePanel(6); }, sceneOf(SCENE_PET_GROUP_VIEW)},
        {"more: settings", [&] { morePanel(1); }, popupOf("SettingPanel")},
        {"general figure", [&] { tapFigure(0); }, sceneOf(SCENE_PET_MAIN, 0)},
        {"beauty figure", [&] { tapFigure(180); }, sceneOf(SCENE_INTERACT, 1001)},
        {"team bar, then the general figure",
         [&] {
             teamEntry(1);
             tapFigure(0);
         },
         sceneOf(SCENE_PET_MAIN, 1)},
    };
    bool shotPlaceholder = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        h = home();
        ASSERT_NE(h, nullptr);
        Toast::hide();
        row.tap();
        if (row.want.scene == SCENE_LEAGUE_LIST)
            waitForScene(row.want.scene);
        screen.tick(2);
        if (!row.want.popup.empty()) {
            EXPECT_EQ(topPopup(h), row.want.popup);
        } else if (row.want.scene == SCENE_CHUANG_DANG) {
            EXPECT_NE(screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG), nullptr);
            // The sermons' tab asks for its preachers (71, then 80) under the waiting indicator.
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
        } else if (row.want.scene == SCENE_SHOP) {
            // The shop on the recruit tab, pushed; the purchase counts (82) answered and the draw's init
            // query (214) without the indicator.
            auto* shop = screen.currentScene<ShopScene>(SCENE_SHOP);
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(shop->m_nShownTab, SHOP_TAB_RECRUIT);
            EXPECT_TRUE(shop->m_pRecruitPanel->isVisible());
            EXPECT_EQ(history().back(), SCENE_SHOP);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            EXPECT_EQ(shop->m_pWaitingDialog, nullptr);
        } else if (row.want.scene == SCENE_MY_BAG) {
            // The real bag, pushed on the history, returning to the home.
            auto* bag = screen.currentScene<MyBagScene>(SCENE_MY_BAG);
            ASSERT_NE(bag, nullptr);
            EXPECT_EQ(bag->m_nBackTargetScene, SCENE_HOME);
            EXPECT_EQ(history().back(), SCENE_MY_BAG);
        } else if (row.want.scene == SCENE_BEAUTY) {
            // The real hall, pushed, entered with arg 1 for the first beauty waiting to be won.
            auto* hall = screen.currentScene<BeautyScene>(SCENE_BEAUTY);
            ASSERT_NE(hall, nullptr);
            EXPECT_EQ(hall->m_nComposeBeautyId, BeautyScene::getFirstOwnBeauty(*data()));
            EXPECT_NE(hall->m_nComposeBeautyId, 0);
            EXPECT_FALSE(hall->m_bBackToPoints);
            EXPECT_EQ(history().back(), SCENE_BEAUTY);
            // Its plate query (43) holds the waiting indicator, which takes the back key, until answered.
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
        } else if (row.want.scene == SCENE_INTERACT) {
            // The real interaction scene, pushed, showing the beauty of the figure.
            auto* interact = screen.currentScene<InteractScene>(SCENE_INTERACT);
            ASSERT_NE(interact, nullptr);
            EXPECT_EQ(interact->m_nBeautyId, row.want.arg);
            EXPECT_EQ(data()->m_nPendingBeautyId, row.want.arg);
            EXPECT_EQ(history().back(), SCENE_INTERACT);
        } else if (row.want.scene == SCENE_BOOK) {
            // The real sect map, pushed: a cell for each sect of play's prestige records.
            auto* sects = screen.currentScene<BookScene>(SCENE_BOOK);
            ASSERT_NE(sects, nullptr);
            ASSERT_NE(sects->m_pSectMap, nullptr);
            EXPECT_EQ(sects->m_pSectMap->getListSize(), static_cast<int>(data()->m_stLoginData.prestiges.size()));
            EXPECT_GT(sects->m_pSectMap->getListSize(), 0);
            EXPECT_EQ(history().back(), SCENE_BOOK);
        } else if (row.want.scene == SCENE_PET_GROUP_VIEW) {
            // The real groups view, pushed on the history, its first group chosen.
            auto* groups = screen.currentScene<PetGroupViewScene>(SCENE_PET_GROUP_VIEW);
            ASSERT_NE(groups, nullptr);
            EXPECT_NE(groups->m_pSelGroupSprite, nullptr);
            EXPECT_EQ(history().back(), SCENE_PET_GROUP_VIEW);
        } else if (row.want.scene == SCENE_PVP) {
            // The real arena hub, pushed; its opening's queries answered, the friend-assist pay
            // panel that play's profile extension brings closed by the back key.
            auto* arena = screen.currentScene<PvpScene>(SCENE_PVP);
            ASSERT_NE(arena, nullptr);
            EXPECT_EQ(history().back(), SCENE_PVP);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick(2);
            EXPECT_EQ(arena->m_pWaitingDialog, nullptr);
            EXPECT_TRUE(arena->hasPopComponent(arena->m_pFriendMoneyPanel));
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
            EXPECT_EQ(arena->getPopComponentsCount(), 0);
        } else if (row.want.scene == SCENE_SYMPOSIUM) {
            // The real tournament, pushed, on the main window of play's running
            // tournament; its record query (168) and the round of 512's candidates
            // (169) answered by play.
            auto* tournament = screen.currentScene<CSymposiumScene>(SCENE_SYMPOSIUM);
            ASSERT_NE(tournament, nullptr);
            EXPECT_EQ(history().back(), SCENE_SYMPOSIUM);
            ASSERT_NE(tournament->m_pMainWin, nullptr);
            EXPECT_TRUE(tournament->m_pMainWin->isVisible());
            EXPECT_EQ(tournament->getCurSymposiumIndex(), standin::kPlayTournamentNumber);
            ASSERT_TRUE(pumpUntilAnswered(CMD_GET_PK_RECORD));
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            EXPECT_EQ(data()->m_stWulinPkRecord.currSymposiumIndex, standin::kPlayTournamentNumber);
        } else if (row.want.scene == SCENE_RANK) {
            // The real leaderboard, pushed, on the battle record tab; its list query (71) answered by play.
            auto* rank = screen.currentScene<RankScene>(SCENE_RANK);
            ASSERT_NE(rank, nullptr);
            EXPECT_EQ(rank->m_nCurTab, RANK_TAB_RECORD);
            EXPECT_EQ(history().back(), SCENE_RANK);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            EXPECT_EQ(rank->m_pWaitingDialog, nullptr);
            EXPECT_STREQ(rank->m_pCaptionTexts[0]->getString(), "战绩");
        } else if (row.want.scene == SCENE_FRIEND_MAIN) {
            // The real friend list, pushed; its stale list (58) answered by play's friends, a card each.
            auto* friends = screen.currentScene<FriendMainScene>(SCENE_FRIEND_MAIN);
            ASSERT_NE(friends, nullptr);
            EXPECT_EQ(history().back(), SCENE_FRIEND_MAIN);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            EXPECT_EQ(friends->m_pWaitingDialog, nullptr);
            EXPECT_FALSE(data()->m_vFriends.empty());
            EXPECT_EQ(friends->m_pFriendList->getList().size(), data()->m_vFriends.size());
        } else if (row.want.scene == SCENE_PERSONAL_MSG) {
            // The real mail, pushed, built from the mail the home read (94) without asking
            // again, on its messages tab.
            auto* mail = screen.currentScene<PersonalMsg>(SCENE_PERSONAL_MSG);
            ASSERT_NE(mail, nullptr);
            EXPECT_EQ(history().back(), SCENE_PERSONAL_MSG);
            EXPECT_EQ(mail->m_nCurTab, PersonalMsg::kTabMessages);
            EXPECT_TRUE(mail->m_pMsgList->isVisible());
            EXPECT_FALSE(mail->m_pGiftList->isVisible());
        } else if (row.want.scene == SCENE_LEAGUE_LIST) {
            // The real league list, pushed; its first list (194) answered by play's six leagues.
            auto* list = screen.currentScene<LeagueListScene>(SCENE_LEAGUE_LIST);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(history().back(), SCENE_LEAGUE_LIST);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            EXPECT_EQ(list->m_vItems.size(), 6u);
        } else if (row.want.scene == SCENE_SEVEN_DAY_TASK) {
            // The real overview, pushed, its seven days drawn once play answers 103.
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            auto* days = screen.currentScene<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
            ASSERT_NE(days, nullptr);
            EXPECT_EQ(history().back(), SCENE_SEVEN_DAY_TASK);
            EXPECT_EQ(days->m_pWaitingDialog, nullptr);
            EXPECT_EQ(days->m_pDayList->getList().size(), 7u);
        } else if (row.want.scene == SCENE_TASK_CENTER) {
            // The real task centre on the daily tab of play's three, once 230 is answered.
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            auto* tasks = screen.currentScene<TaskCenterScene>(SCENE_TASK_CENTER);
            ASSERT_NE(tasks, nullptr);
            EXPECT_EQ(tasks->m_nCurTab, TASK_KIND_DAILY);
            EXPECT_EQ(tasks->m_pTabList->getList().size(), 3u);
            EXPECT_FALSE(tasks->m_pTaskList->getList().empty());
        } else if (row.want.scene == SCENE_LOGIN_GIFT) {
            // The real login gifts, pushed, on the login tab.
            auto* gifts = screen.currentScene<LoginGiftScene>(SCENE_LOGIN_GIFT);
            ASSERT_NE(gifts, nullptr);
            EXPECT_EQ(history().back(), SCENE_LOGIN_GIFT);
            EXPECT_EQ(gifts->m_nBackTargetScene, SCENE_HOME);
        } else if (row.want.scene == SCENE_ACHIEVEMENT) {
            // The real achievements, pushed, without the guide's keys; play's honour states (105)
            // list a row on the first tab.
            auto* achievements = screen.currentScene<Achievement>(SCENE_ACHIEVEMENT);
            ASSERT_NE(achievements, nullptr);
            EXPECT_EQ(history().back(), SCENE_ACHIEVEMENT);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            EXPECT_EQ(achievements->m_pWaitingDialog, nullptr);
            EXPECT_EQ(achievements->m_nCurType, 1);
            EXPECT_GT(achievements->rowCount(), 0u);
        } else if (row.want.scene == SCENE_BUISINESS) {
            // The real events hub, pushed, on play's announcement.
            auto* hub = screen.currentScene<CBuisinessScene>(SCENE_BUISINESS);
            ASSERT_NE(hub, nullptr);
            EXPECT_EQ(history().back(), SCENE_BUISINESS);
            EXPECT_NE(dynamic_cast<CWonderfulAnnounceScene*>(hub->m_pCurSubScene), nullptr);
        } else if (row.want.scene == SCENE_MYSTERY_SHOP) {
            // The real mystery shop, pushed; its list query (201) answered by play's goods.
            auto* shop = screen.currentScene<CMysteryShopScene>(SCENE_MYSTERY_SHOP);
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(history().back(), SCENE_MYSTERY_SHOP);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            EXPECT_EQ(shop->m_pWaitingDialog, nullptr);
            EXPECT_EQ(shop->m_pGoodsList->getList().size(), data()->m_stProfile.mysticShopItems.size());
            EXPECT_FALSE(shop->m_pGoodsList->getList().empty());
        } else if (row.want.scene == SCENE_FIRST_IN_CHARGE) {
            // The real first-charge screen, pushed, drawn from play's charge state (237): play's player
            // never charged, so the three days rest and the go-charge button shows.
            auto* gifts = screen.currentScene<CFirstInChargeScene>(SCENE_FIRST_IN_CHARGE);
            ASSERT_NE(gifts, nullptr);
            EXPECT_EQ(history().back(), SCENE_FIRST_IN_CHARGE);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            EXPECT_EQ(gifts->m_pWaitingDialog, nullptr);
            EXPECT_EQ(gifts->getPopComponentsCount(), 0);
            EXPECT_TRUE(gifts->m_pGotoChargeButton->isVisible());
            for (int day = 1; day <= 3; ++day) {
                EXPECT_FALSE(gifts->listOfDay(day)->getList().empty()) << day;
                EXPECT_TRUE(gifts->stateOfDay(day)->isVisible()) << day;
            }
        } else if (row.want.scene == SCENE_WORLD_MAP) {
            // The real world map, on the chapter of the furthest open map, on the history.
            auto* map = screen.currentScene<WorldMapScene>(SCENE_WORLD_MAP);
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(map->m_nCurPage, 4);
            EXPECT_EQ(data()->m_nCurrentMapId, 17);
            EXPECT_EQ(history().back(), SCENE_WORLD_MAP);
        } else {
            PlaceholderScene* shown = placeholder();
            ASSERT_NE(shown, nullptr) << "toast: " << toastText();
            EXPECT_EQ(shown->getSceneIndex(), row.want.scene);
            EXPECT_EQ(shown->getShownPara().arg, row.want.arg);
            if (std::string(row.name) == "generals") {
                // The placeholder's text (class, index, parameters) in light pixels at its top left.
                const ScreenHarness::Shot shot = shoot("play-placeholder");
                ASSERT_TRUE(shot.ok()) << shot.problem;
                EXPECT_GT(shot.lightIn(30, 30, 370, 150, 215), 200);
                shotPlaceholder = true;
            }
        }
        ASSERT_NO_FATAL_FAILURE(backHome());
    }
    EXPECT_TRUE(shotPlaceholder);

    // The VIP card's money, taken yesterday: the card icon asks for today's (115).
    h = home();
    tapIcon(h->m_pCardIcon);
    ASSERT_TRUE(pumpUntilAnswered(CMD_GET_VIP_CARD_MONEY));
    screen.tick(2);
    EXPECT_EQ(home(), h);

    // The help entry binds tab 1 and shows the help panel with its page; the back key closes it.
    ASSERT_NO_FATAL_FAILURE(morePanel(4));
    screen.tick(8);
    EXPECT_TRUE(screentest::helpPageShown(h->m_pFaqPanel, h, 1));
    EXPECT_FALSE(h->isMorePanelOpen());
    auto* help = dynamic_cast<FaqPanel*>(h->m_pFaqPanel);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->m_pWebView, nullptr);
    const std::string helpView = help->m_pWebView->getKey();
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    EXPECT_FALSE(h->hasPopComponent(help));
    AppWebViewInfo gone;
    EXPECT_FALSE(appWebViewInfo(helpView, &gone)) << "closing the help panel deletes its web view";

    // The settings: the sound and music switches flip (and flip back), and the notices button
    // shows the board again in the settings' place.
    auto openSettings = [&]() -> SettingPanel* {
        morePanel(1);
        screen.tick(8);
        return dynamic_cast<SettingPanel*>(h->getPopComponent());
    };
    auto openNotices = [&]() -> ScrollMsgPanel* {
        SettingPanel* settings = openSettings();
        if (settings == nullptr)
            return nullptr;
        tapSprite(settings, SettingPanel::kTagNotices, settings->getX(), settings->getY());
        screen.tick();
        EXPECT_FALSE(h->hasPopComponent(settings));
        return dynamic_cast<ScrollMsgPanel*>(h->getPopComponent());
    };
    {
        SCOPED_TRACE("settings");
        SettingPanel* settings = openSettings();
        ASSERT_NE(settings, nullptr);
        shoot("play-settings");
        for (int tag : {SettingPanel::kTagSound, SettingPanel::kTagMusic}) {
            CSprite* toggle = tag == SettingPanel::kTagSound ? settings->m_pSoundSwitch : settings->m_pMusicSwitch;
            ASSERT_NE(toggle, nullptr) << tag;
            const int frame = toggle->GetSubIndex();
            tapSprite(settings, tag, settings->getX(), settings->getY());
            EXPECT_NE(toggle->GetSubIndex(), frame) << tag;
            tapSprite(settings, tag, settings->getX(), settings->getY());
            EXPECT_EQ(toggle->GetSubIndex(), frame) << tag;
        }
        EXPECT_TRUE(data()->m_stSetting.soundOn);
        EXPECT_TRUE(data()->m_stSetting.musicOn);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ScrollMsgPanel* board = openNotices();
        ASSERT_NE(board, nullptr) << topPopup(h);
        EXPECT_EQ(board, h->m_pScrollMsgPanel);
        ASSERT_NO_FATAL_FAILURE(backHome());
    }
    // Two of play's notices lead on, to the VIP scene and to the help scene, each pushed and
    // left with the back key.
    for (ESceneIndex target : {SCENE_VIP, SCENE_FAQ}) {
        SCOPED_TRACE(target);
        ScrollMsgPanel* board = openNotices();
        ASSERT_NE(board, nullptr) << topPopup(h);
        List* titles = board->m_pTitleList;
        Component* row = nullptr;
        for (Component* c : titles->getList()) {
            auto* title = dynamic_cast<CScrollMsgTitleItem*>(c);
            row = title != nullptr && title->getMsgData().gotoSceneIndex == target ? c : row;
        }
        ASSERT_NE(row, nullptr);
        tapComponent(row, board->getX() + titles->getX(), board->getY() + titles->getY());
        CSrollMsgContentItem* pane = board->m_pContentItem;
        ASSERT_EQ(pane->getGotoSceneIndex(), target);
        tapComponent(pane->m_pGotoBtn, board->getX() + pane->getX(), board->getY() + pane->getY());
        screen.tick(2);
        EXPECT_FALSE(h->hasPopComponent(board));
        ASSERT_FALSE(history().empty());
        EXPECT_EQ(history().back(), target);
        if (target == SCENE_VIP) {
            EXPECT_NE(screen.currentScene<VIPScene>(SCENE_VIP), nullptr);
        } else {
            auto* faq = screen.currentScene<FaqScene>(SCENE_FAQ);
            ASSERT_NE(faq, nullptr);
            EXPECT_NE(faq->m_pWebView, nullptr);
        }
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_NO_FATAL_FAILURE(backHome());
    }

    // The adventure tabs: each offered tab shows its sub-scene; the back key returns home.
    tapSprite(h, 3);
    screen.tick(2);
    ChuangDangScene* hub = screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG);
    ASSERT_NE(hub, nullptr);
    const char* const classes[] = {
        "AddVitScene",     "DatingQueenScene", "CElitePveLoadScene", "CBloodBattleGuideScene",
        "FriendPlayScene", "RandomEquipNew",   "RandomBeauty"};
    int offered = 0;
    for (int tab = 0; tab < 7; ++tab) {
        SCOPED_TRACE(classes[tab]);
        ChuangDangItem* item = hub->tabAt(tab);
        if (item == nullptr)
            continue;
        // The sermons, shown first, ask for their preachers (71, then 80) under the waiting indicator.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        ++offered;
        // Play with friends asks for the friend list (58) only when it is stale.
        const bool friendsStale = checkNeedRefresh(*data(), REFRESH_FRIENDS, 0);
        const size_t friendQueries = requestsOf(CMD_FRIEND_GET_LIST).size();
        tapComponent(item, hub->m_pTabList->getX(), hub->m_pTabList->getY());
        screen.tick();
        if (tab == SUB_SCENE_FRIEND_PLAY) {
            EXPECT_NE(dynamic_cast<FriendPlayScene*>(hub->getCurSubScene()), nullptr);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            EXPECT_EQ(requestsOf(CMD_FRIEND_GET_LIST).size(), friendQueries + (friendsStale ? 1 : 0));
        } else if (tab == SUB_SCENE_ADD_VIT) {
            EXPECT_NE(dynamic_cast<AddVitScene*>(hub->getCurSubScene()), nullptr);
        } else if (tab == SUB_SCENE_ELITE_PVE) {
            EXPECT_NE(dynamic_cast<CElitePveLoadScene*>(hub->getCurSubScene()), nullptr);
        } else if (tab == SUB_SCENE_RANDOM_EQUIP) {
            EXPECT_NE(dynamic_cast<RandomEquipNew*>(hub->getCurSubScene()), nullptr);
        } else if (tab == SUB_SCENE_RANDOM_BEAUTY) {
            EXPECT_NE(dynamic_cast<RandomBeauty*>(hub->getCurSubScene()), nullptr);
        } else if (tab == SUB_SCENE_DATING_QUEEN) {
            EXPECT_NE(dynamic_cast<DatingQueenScene*>(hub->getCurSubScene()), nullptr);
        } else {
            ADD_FAILURE() << "an offered tab without its own sub-scene";
        }
        EXPECT_TRUE(item->m_pHighlight->isVisible());
    }
    EXPECT_EQ(offered, 6) << "past map 8 stage 8, forging and charm boxing open";
    EXPECT_EQ(hub->tabAt(3), nullptr) << "the blood battle opens only from another screen";
    ASSERT_NO_FATAL_FAILURE(backHome());

    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace hometest
