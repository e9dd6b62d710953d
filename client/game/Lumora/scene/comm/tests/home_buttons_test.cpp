// The home's buttons on the real client after the login road: one table over
// every button, tapped where the player sees it, with the player fixture it
// needs (the scene it opens with its parameters and push, or the refusal toast
// as the home composes it), the offline-compensation choices tapped on the
// offline panel, the lock looks and the hero-PvE jump.
#include "SceneRegistry.h"
#include "home_screen.h"

#include "BuisinessTypes.h"
#include "EventsFixtures.h"
#include "WorldMapScene.h"

#include "BeautyMsg.h"
#include "CCollectionWin.h"
#include "CElitePveScene.h"
#include "ChuangDangScene.h"
#include "ConfigManager.h"
#include "MyBagScene.h"
#include "CommRefresh.h"
#include "CSymposiumHomeIcon.h"
#include "Page.h"
#include "OffLineExpPanel.h"

namespace hometest {
namespace {

class HomeButtonsTest : public HomeScreenTest {
protected:
    // The beauty hall, the sect map, the arena hub, the arena tutorial, the
    // tournament and the seven-day overview keep their placeholders in this
    // process: the rows read the parameters they were shown with, and their own
    // tests check the real scenes.
    void SetUp() override {
        HomeScreenTest::SetUp();
        SceneRegistry::registerScene(SCENE_SEVEN_DAY_TASK, {});
        SceneRegistry::registerScene(SCENE_BEAUTY, {});
        SceneRegistry::registerScene(SCENE_BOOK, {});
        SceneRegistry::registerScene(SCENE_PVP, {});
        SceneRegistry::registerScene(SCENE_PVP_GUIDE, {});
        SceneRegistry::registerScene(SCENE_SYMPOSIUM, {});
    }
    // Back on the home with the toast gone; the home stays live in the history.
    CNewHomeScene* backHome() {
        Toast::hide();
        showAfresh(SCENE_HOME, nullptr, true);
        return home();
    }
    void passMap(int map, int stages) { data()->m_stProfile.pveStat.maps[map].passedCount = stages; }
    void setConf(const std::string& key, const std::string& value) { data()->m_stConfData.commConf[key] = value; }
    void own(int16_t beautyId, int16_t state) {
        ORVL::TBeautyInfo info;
        info.beauty.beautyId = beautyId;
        info.beauty.state = state;
        data()->m_stLoginData.beauties[beautyId] = info;
    }
};

// How a row reaches its button: a real tap where the player sees it.
typedef std::function<void(CNewHomeScene*)> Tap;

struct Expect {
    ESceneIndex scene; // 0: stays on the home
    bool push;
    int arg, arg2, returnScene, mode;
    bool hasPara;
    std::string toast;
};

TEST_F(HomeButtonsTest, EveryButtonOpensItsSceneOrSaysWhyNot) {
    // The formation, the shop, the mystery shop, the task centre, the login gifts, the events hub and the first
    // charge keep their placeholders in this process: their own tests check the real scenes.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    SceneRegistry::registerScene(SCENE_BUISINESS, {});
    SceneRegistry::registerScene(SCENE_SHOP, {});
    SceneRegistry::registerScene(SCENE_MYSTERY_SHOP, {});
    SceneRegistry::registerScene(SCENE_TASK_CENTER, {});
    SceneRegistry::registerScene(SCENE_LOGIN_GIFT, {});
    SceneRegistry::registerScene(SCENE_FIRST_IN_CHARGE, {});
    ASSERT_NE(enterHome(), nullptr);
    data()->m_stConfData.pveMaps[5].name = "落霞镇";
    data()->m_stConfData.pveMaps[7].name = "青城山";
    data()->m_stProfile.avatarLvl = 40;
    auto sprite = [&](int n) -> Tap { return [this, n](CNewHomeScene* h) { tapSprite(h, n); }; };
    // A collection icon: shown in the window, the window opened by its button, the icon tapped in its page.
    auto icon = [&](const char* key) -> Tap {
        return [this, key](CNewHomeScene* h) {
            CCollectionWin* win = h->m_pCollectionWin;
            win->showOrHideCollectionIcon(key, true);
            if (!win->isVisible())
                tapSprite(h, 12);
            ASSERT_TRUE(win->isVisible());
            tapComponent(win->getIcon(key), win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY());
        };
    };
    struct Case {
        const char* name;
        std::function<void(CNewHomeScene*)> setup;
        Tap tap;
        Expect want;
        std::function<void()> after; // checks the row's own effect on the player, when it has one
    } cases[] = {
        {"shop", [](CNewHomeScene*) {}, sprite(0), {SCENE_SHOP, true, 0, 0, 0, 0, false, ""}, nullptr},
        {"pvp locked",
         [&](CNewHomeScene*) { data()->m_stProfile.pveStat.maps.erase(5); },
         sprite(1),
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false, "落霞镇-2关剧情开启，镖局中可通过劫镖赚取荣誉"},
         nullptr},
        {"pvp locked, no map name",
         [&](CNewHomeScene*) { data()->m_stConfData.pveMaps.erase(5); },
         sprite(1),
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false, "-2关剧情开启，镖局中可通过劫镖赚取荣誉"},
         nullptr},
        {"pvp guide",
         [&](CNewHomeScene*) {
             passMap(5, 3);
             data()->m_stProfile.arenaGuideStep = 13;
             data()->m_stProfile.sendGift.arenaGuideDone = false;
         },
         sprite(1),
         {SCENE_PVP_GUIDE, false, 0, 0, 0, 0, false, ""},
         [&] { EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 0) << "the guide starts over"; }},
        {"pvp",
         [&](CNewHomeScene*) { data()->m_stProfile.arenaGuideStep = 14; },
         sprite(1),
         {SCENE_PVP, true, 0, 0, 0, 0, false, ""},
         [&] { EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 14) << "a finished guide is left alone"; }},
        {"adventure", [](CNewHomeScene*) {}, sprite(3), {SCENE_CHUANG_DANG, true, 0, 0, 0, 0, false, ""}, nullptr},
        {"bag", [](CNewHomeScene*) {}, sprite(4), {SCENE_MY_BAG, true, 0, 0, SCENE_HOME, 0, true, ""}, nullptr},
        {"beauty locked",
         [&](CNewHomeScene*) { own(1001, 2); },
         sprite(5),
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false, "解救香香后方可进入"},
         nullptr},
        {"beauty",
         [&](CNewHomeScene*) {
             own(1001, 3);
             data()->m_stLoginData.beautyOrder.clear();
         },
         sprite(5),
         {SCENE_BEAUTY, true, 0, 0, 0, 0, false, ""},
         nullptr},
        {"sect books locked",
         [&](CNewHomeScene*) { data()->m_stProfile.pveStat.maps.erase(7); },
         sprite(6),
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false, "青城山-4剧情开启，提升门派声望可获得武功秘籍"},
         nullptr},
        {"sect books",
         [&](CNewHomeScene*) { passMap(7, 5); },
         sprite(6),
         {SCENE_BOOK, true, 0, 0, 0, 0, false, ""},
         nullptr},
        {"world map", [](CNewHomeScene*) {}, sprite(7), {SCENE_WORLD_MAP, true, 0, 0, 0, 0, false, ""}, nullptr},
        {"generals", [](CNewHomeScene*) {}, sprite(8), {SCENE_PET_MAIN, true, 0, 0, 0, 107, true, ""}, nullptr},
        {"day tasks",
         [&](CNewHomeScene*) { setConf("task_open_lvl", "30"); },
         sprite(11),
         {SCENE_TASK_CENTER, true, 0, 0, 0, 0, false, ""},
         nullptr},
        {"mystery shop locked",
         [&](CNewHomeScene*) { setConf("secret_shop_open_lv", "45"); },
         sprite(13),
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false,
          "45级开启，神秘商店可用侠令（信物兑换获得）购买稀有物品"},
         nullptr},
        {"mystery shop",
         [&](CNewHomeScene*) { setConf("secret_shop_open_lv", "35"); },
         sprite(13),
         {SCENE_MYSTERY_SHOP, true, 0, 0, 0, 0, false, ""},
         nullptr},
        {"first charge",
         [](CNewHomeScene*) {},
         sprite(14),
         {SCENE_FIRST_IN_CHARGE, true, 0, 0, 0, 0, false, ""},
         nullptr},
        {"cost item",
         [&](CNewHomeScene* h) {
             // Every first-charge day taken and event 9 open: the cost-item button in its place.
             data()->m_stLoginData.firstChargeTime = static_cast<int32_t>(data()->getServerNow() - 86400);
             data()->m_stLoginData.firstChargeGifts.clear();
             data()->m_stLoginData.firstChargeGifts[1].claimed = 1;
             EventsFixtures::addOpenChainActive(*data(), CHAIN_COST_ITEM, EventsFixtures::kOpenChainBase + 9);
             h->updateShowOrHideIcon();
         },
         sprite(22),
         {SCENE_BUISINESS, true, 0, 17, 0, 0, true, ""},
         nullptr},
        {"tournament",
         [](CNewHomeScene*) {},
         [&](CNewHomeScene* h) { tapComponent(h->m_pSymposiumIcon); },
         {SCENE_SYMPOSIUM, true, 0, 0, 0, 0, false, ""},
         nullptr},
        {"seven-day tasks",
         [](CNewHomeScene*) {},
         icon("1seventask"),
         {SCENE_SEVEN_DAY_TASK, true, 0, 0, 0, 0, false, ""},
         nullptr},
        {"events",
         [](CNewHomeScene*) {},
         icon("4wonderactive"),
         {SCENE_BUISINESS, true, 0, 0, 0, 0, false, ""},
         nullptr},
        {"login gifts locked",
         [&](CNewHomeScene*) {
             data()->m_stProfile.pveStat.maps.erase(1);
             setConf("login_bag_open_lv", "12");
         },
         icon("2loginaward"),
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false,
          "通关忘尘峰且镖局等级达到12级，可领取等级礼包及登录礼包"},
         nullptr},
        {"login gifts",
         [&](CNewHomeScene*) { passMap(1, 7); },
         icon("2loginaward"),
         {SCENE_LOGIN_GIFT, true, 0, 0, SCENE_HOME, 0, true, ""},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNewHomeScene* h = backHome();
        ASSERT_NE(h, nullptr);
        h->removeAllPopComponent(); // the first-visit panels
        c.setup(h);
        ASSERT_NO_FATAL_FAILURE(c.tap(h));
        screen.tick();
        if (c.after)
            c.after();
        if (c.want.scene == 0) {
            EXPECT_EQ(home(), h) << "stays";
            EXPECT_EQ(toastText(), c.want.toast);
            continue;
        }
        EXPECT_EQ(history().back() == c.want.scene, c.want.push);
        if (c.want.scene == SCENE_CHUANG_DANG) {
            EXPECT_NE(screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG), nullptr);
            continue;
        }
        if (c.want.scene == SCENE_MY_BAG) {
            // The real bag, returning to the home.
            auto* bag = screen.currentScene<MyBagScene>(SCENE_MY_BAG);
            ASSERT_NE(bag, nullptr);
            EXPECT_EQ(bag->m_nBackTargetScene, c.want.returnScene);
            EXPECT_EQ(bag->m_nSelectedIndex, c.want.arg);
            continue;
        }
        if (c.want.scene == SCENE_WORLD_MAP) {
            // The real world map, on the chapter of the furthest open map (map 7, the
            // sect books' rows left at progress 5).
            auto* map = screen.currentScene<WorldMapScene>(SCENE_WORLD_MAP);
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(data()->m_nCurrentMapId, 7);
            EXPECT_EQ(map->m_nCurPage, 2);
            continue;
        }
        PlaceholderScene* shown = placeholder();
        ASSERT_NE(shown, nullptr) << "toast: " << toastText();
        EXPECT_EQ(shown->getSceneIndex(), c.want.scene);
        EXPECT_EQ(shown->hasShownPara(), c.want.hasPara);
        EXPECT_EQ(shown->getShownPara().arg, c.want.arg);
        EXPECT_EQ(shown->getShownPara().arg2, c.want.arg2);
        EXPECT_EQ(shown->getShownPara().returnScene, c.want.returnScene);
        EXPECT_EQ(shown->getShownPara().mode, c.want.mode);
    }
    EXPECT_EQ(data()->m_nStampSevenDayTask, 0) << "the seven-day data counts as stale";
}

TEST_F(HomeButtonsTest, OfflineChoicesCostWhatTheyShouldAndSendTheirChoice) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    h->removeAllPopComponent();
    // A tap on the offline panel's button of that choice, the panel shown again when a taken award closed it.
    auto choose = [&](int value) {
        Toast::hide();
        OffLineExpPanel* panel = h->m_pOffLineExpPanel;
        if (h->getPopComponentIndexOf(panel) < 0) {
            panel->show();
            screen.tick();
        }
        CSprite* button = nullptr;
        for (int i = 0; i < panel->getComponentsCount(); ++i) {
            auto* b = dynamic_cast<CSprite*>(panel->getComponent(i));
            button = b != nullptr && b->getIntValue(0) == value ? b : button;
        }
        ASSERT_NE(button, nullptr) << value;
        tapComponent(button, panel->getX(), panel->getY());
        EXPECT_GE(h->getPopComponentIndexOf(panel), 0) << "a button leaves the panel open";
    };
    ORVL::TProfileDb& profile = data()->m_stProfile;
    profile.offlineStrength = 0;
    for (int value : {5, 4, 3}) {
        choose(value);
        EXPECT_EQ(toastText(), "离线时无体力溢出") << value;
    }
    struct Half {
        int v, price;
    } halves[] = {{1, 1}, {3, 2}, {4, 2}};
    int sent = 0;
    for (const Half& c : halves) {
        profile.offlineStrength = c.v;
        data()->m_stLoginData.yuanBaoExtra = 0;
        data()->m_stLoginData.yuanBao = c.price - 1;
        choose(4);
        EXPECT_EQ(toastText(), "元宝不足，请前往充值页面充值") << c.v;
        data()->m_stLoginData.yuanBao = c.price;
        choose(4);
        ++sent;
        ASSERT_TRUE(pumpUntilAnswered(CMD_OFFLINE_EXP, static_cast<size_t>(sent))) << c.v;
        EXPECT_EQ(recordOf<ORVL::TGetOffLineAwardParamIn>(requestsOf(CMD_OFFLINE_EXP).back()).claimMode, 1);
    }
    choose(5);
    ASSERT_TRUE(pumpUntilAnswered(CMD_OFFLINE_EXP, static_cast<size_t>(++sent)));
    EXPECT_EQ(recordOf<ORVL::TGetOffLineAwardParamIn>(requestsOf(CMD_OFFLINE_EXP).back()).claimMode, 0);

    // The VIP choice: refused with the privilege's own text, else the full price.
    int32_t need = 0, value = 0;
    std::string refusal;
    profile.vip.vipLvl = 0;
    if (!data()->checkVipPrivilege(5, need, refusal, value)) {
        choose(3);
        EXPECT_EQ(toastText(), refusal);
    }
    for (int level = 0; level <= 20 && !data()->checkVipPrivilege(5, need, refusal, value); ++level)
        profile.vip.vipLvl = level;
    ASSERT_TRUE(data()->checkVipPrivilege(5, need, refusal, value)) << "some VIP level grants it";
    profile.offlineStrength = 4;
    data()->m_stLoginData.yuanBao = 3;
    choose(3);
    EXPECT_EQ(toastText(), "元宝不足，请前往充值页面充值");
    data()->m_stLoginData.yuanBao = 4;
    choose(3);
    ASSERT_TRUE(pumpUntilAnswered(CMD_OFFLINE_EXP, static_cast<size_t>(++sent)));
    EXPECT_EQ(recordOf<ORVL::TGetOffLineAwardParamIn>(requestsOf(CMD_OFFLINE_EXP).back()).claimMode, 2);
}

TEST_F(HomeButtonsTest, LockLooksAndTheHeroPveJump) {
    ASSERT_NE(enterHome(), nullptr);
    data()->m_stProfile.avatarLvl = 10;
    data()->m_stProfile.pveStat.maps.erase(7);
    CNewHomeScene* h = backHome();
    h = backHome();
    auto* world = dynamic_cast<CSprite*>(h->sceneSprite(7));
    EXPECT_EQ(world->GetSubIndex(), 3);
    EXPECT_FALSE(world->m_bPressEffect);
    int markers = 0;
    for (int i = 0; i < h->getComponentsCount(); ++i)
        markers += h->getComponent(i) == h->m_pJiangHuLock;
    EXPECT_EQ(markers, 1) << "one lock marker after two shows";
    auto* books = dynamic_cast<CSprite*>(h->sceneSprite(6));
    EXPECT_EQ(books->GetSubIndex(), 2) << "locked look";
    EXPECT_FALSE(books->m_bPressEffect);

    data()->m_stProfile.avatarLvl = 11;
    h = backHome();
    EXPECT_EQ(world->GetSubIndex(), 0);
    EXPECT_LT(h->getComponentIndexOf(h->m_pJiangHuLock), 0);

    // The hero-PvE jump: open level, map 4 stage 4 passed and the hero stage at 4 or less.
    data()->m_stConfData.commConf["hero_pve_openlvl"] = "10";
    data()->m_stProfile.pveStat.maps[4].passedCount = 5;
    data()->m_stProfile.heroLvl.currentStage = 4;
    backHome();
    screen.tick(2);
    EXPECT_NE(screen.currentScene<CElitePveScene>(SCENE_ELITE_PVE), nullptr) << "the elite stages";
    EXPECT_EQ(history().back(), SCENE_ELITE_PVE);
    data()->m_stProfile.heroLvl.currentStage = 5;
    h = backHome();
    screen.tick(2);
    EXPECT_EQ(home(), h) << "stage 5: no jump";
}

} // namespace
} // namespace hometest
