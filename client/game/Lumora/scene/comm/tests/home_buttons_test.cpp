// The home's buttons on the real client after the login road: one table over
// every click operation with the player fixture it needs (the scene it opens
// with its parameters and push, or the refusal toast as the home composes it),
// the offline-compensation choices, the lock looks and the hero-PvE jump.
#include "home_screen.h"

#include "BeautyMsg.h"
#include "CCollectionWin.h"
#include "ChuangDangScene.h"
#include "ConfigManager.h"
#include "CommRefresh.h"

namespace hometest {
namespace {

class HomeButtonsTest : public HomeScreenTest {
protected:
    // Back on the home with the toast gone; the home stays live in the history.
    CNewHomeScene* backHome() {
        Toast::hide();
        showAfresh(SCENE_HOME, nullptr, true);
        return home();
    }
    void passMap(int map, int stages) {
        data()->m_stProfile.pveStat.maps[map].passedCount = stages;
    }
    void setConf(const std::string& key, const std::string& value) {
        data()->m_stConfData.commConf[key] = value;
    }
    void own(int16_t beautyId, int16_t state) {
        ORVL::TBeautyInfo info;
        info.beauty.beautyId = beautyId;
        info.beauty.state = state;
        data()->m_stLoginData.beauties[beautyId] = info;
    }
};

typedef bool (CNewHomeScene::*Click)(XAPPNode*, XAPPNode*);

struct Expect {
    ESceneIndex scene; // 0: stays on the home
    bool push;
    int arg, arg2, returnScene, mode;
    bool hasPara;
    std::string toast;
};

TEST_F(HomeButtonsTest, EveryButtonOpensItsSceneOrSaysWhyNot) {
    ASSERT_NE(enterHome(), nullptr);
    data()->m_stConfData.pveMaps[5].name = "落霞镇";
    data()->m_stConfData.pveMaps[7].name = "青城山";
    data()->m_stProfile.avatarLvl = 40;
    struct Case {
        const char* name;
        std::function<void()> setup;
        Click click;
        Expect want;
    } cases[] = {
        {"shop", [] {}, &CNewHomeScene::gotoShopItemAction, {SCENE_SHOP, true, 0, 0, 0, 0, false, ""}},
        {"pvp locked", [&] { data()->m_stProfile.pveStat.maps.erase(5); }, &CNewHomeScene::gotoPvpItemAction,
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false, "落霞镇-2关剧情开启，镖局中可通过劫镖赚取荣誉"}},
        {"pvp locked, no map name", [&] { data()->m_stConfData.pveMaps.erase(5); },
         &CNewHomeScene::gotoPvpItemAction,
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false, "-2关剧情开启，镖局中可通过劫镖赚取荣誉"}},
        {"pvp guide",
         [&] {
             passMap(5, 3);
             data()->m_stProfile.arenaGuideStep = 13;
             data()->m_stProfile.sendGift.arenaGuideDone = false;
         },
         &CNewHomeScene::gotoPvpItemAction, {SCENE_PVP_GUIDE, false, 0, 0, 0, 0, false, ""}},
        {"pvp", [&] { data()->m_stProfile.arenaGuideStep = 14; }, &CNewHomeScene::gotoPvpItemAction,
         {SCENE_PVP, true, 0, 0, 0, 0, false, ""}},
        {"adventure", [] {}, &CNewHomeScene::gotoChuangDangItemAction,
         {SCENE_CHUANG_DANG, true, 0, 0, 0, 0, false, ""}},
        {"bag", [] {}, &CNewHomeScene::gotoBagItemAction, {SCENE_MY_BAG, true, 0, 0, SCENE_HOME, 0, true, ""}},
        {"beauty locked", [&] { own(1001, 2); }, &CNewHomeScene::gotoBeautyLoverItemAction,
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false, "解救香香后方可进入"}},
        {"beauty",
         [&] {
             own(1001, 3);
             data()->m_stLoginData.beautyOrder.clear();
         },
         &CNewHomeScene::gotoBeautyLoverItemAction, {SCENE_BEAUTY, true, 0, 0, 0, 0, false, ""}},
        {"sect books locked", [&] { data()->m_stProfile.pveStat.maps.erase(7); },
         &CNewHomeScene::gotoGroupBookItemAction,
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false, "青城山-4剧情开启，提升门派声望可获得武功秘籍"}},
        {"sect books", [&] { passMap(7, 5); }, &CNewHomeScene::gotoGroupBookItemAction,
         {SCENE_BOOK, true, 0, 0, 0, 0, false, ""}},
        {"world map", [] {}, &CNewHomeScene::gotoJiangHuItemAction, {SCENE_WORLD_MAP, true, 0, 0, 0, 0, false, ""}},
        {"generals", [] {}, &CNewHomeScene::gotoGeneralItemAction,
         {SCENE_PET_MAIN, true, 0, 0, 0, 107, true, ""}},
        {"day tasks", [&] { setConf("task_open_lvl", "30"); }, &CNewHomeScene::gotoDayTaskItemAction,
         {SCENE_TASK_CENTER, true, 0, 0, 0, 0, false, ""}},
        {"mystery shop locked", [&] { setConf("secret_shop_open_lv", "45"); },
         &CNewHomeScene::openMysteryShopItemAction,
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false,
          "45级开启，神秘商店可用侠令（信物兑换获得）购买稀有物品"}},
        {"mystery shop", [&] { setConf("secret_shop_open_lv", "35"); }, &CNewHomeScene::openMysteryShopItemAction,
         {SCENE_MYSTERY_SHOP, true, 0, 0, 0, 0, false, ""}},
        {"first charge", [] {}, &CNewHomeScene::gotoFirstInChargeItemAction,
         {SCENE_FIRST_IN_CHARGE, true, 0, 0, 0, 0, false, ""}},
        {"cost item", [] {}, &CNewHomeScene::gotoCostItemGetAwardItemAction,
         {SCENE_BUISINESS, true, 0, 17, 0, 0, true, ""}},
        {"tournament", [] {}, &CNewHomeScene::gotoSymposiumItemAction, {SCENE_SYMPOSIUM, true, 0, 0, 0, 0, false, ""}},
        {"seven-day tasks", [] {}, &CNewHomeScene::gotoSevenDayTaskItemAction,
         {SCENE_SEVEN_DAY_TASK, true, 0, 0, 0, 0, false, ""}},
        {"events", [] {}, &CNewHomeScene::gotoWonderfulActiveItemAction,
         {SCENE_BUISINESS, true, 0, 0, 0, 0, false, ""}},
        {"login gifts locked",
         [&] {
             data()->m_stProfile.pveStat.maps.erase(1);
             setConf("login_bag_open_lv", "12");
         },
         &CNewHomeScene::openLoginAwardItemAction,
         {static_cast<ESceneIndex>(0), false, 0, 0, 0, 0, false, "通关忘尘峰且镖局等级达到12级，可领取等级礼包及登录礼包"}},
        {"login gifts", [&] { passMap(1, 7); }, &CNewHomeScene::openLoginAwardItemAction,
         {SCENE_LOGIN_GIFT, true, 0, 0, SCENE_HOME, 0, true, ""}},
    };
    for (const Case& c : cases) {
        CNewHomeScene* h = backHome();
        ASSERT_NE(h, nullptr) << c.name;
        c.setup();
        EXPECT_TRUE((h->*c.click)(nullptr, nullptr)) << c.name;
        screen.tick();
        if (c.want.scene == 0) {
            EXPECT_EQ(home(), h) << c.name << ": stays";
            EXPECT_EQ(toastText(), c.want.toast) << c.name;
            continue;
        }
        EXPECT_EQ(history().back() == c.want.scene, c.want.push) << c.name;
        if (c.want.scene == SCENE_CHUANG_DANG) {
            EXPECT_NE(screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG), nullptr);
            continue;
        }
        PlaceholderScene* shown = placeholder();
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->getSceneIndex(), c.want.scene) << c.name;
        EXPECT_EQ(shown->hasShownPara(), c.want.hasPara) << c.name;
        EXPECT_EQ(shown->getShownPara().arg, c.want.arg) << c.name;
        EXPECT_EQ(shown->getShownPara().arg2, c.want.arg2) << c.name;
        EXPECT_EQ(shown->getShownPara().returnScene, c.want.returnScene) << c.name;
        EXPECT_EQ(shown->getShownPara().mode, c.want.mode) << c.name;
    }
    EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 14);
    EXPECT_EQ(data()->m_nStampSevenDayTask, 0) << "the seven-day data counts as stale";
}

TEST_F(HomeButtonsTest, OfflineChoicesCostWhatTheyShouldAndSendTheirChoice) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    CSprite button(nullptr);
    auto choose = [&](int value) {
        Toast::hide();
        button.setIntValue(0, value);
        h->itemAction(&button, nullptr);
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
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_ELITE_PVE);
    EXPECT_EQ(history().back(), SCENE_ELITE_PVE);
    data()->m_stProfile.heroLvl.currentStage = 5;
    h = backHome();
    screen.tick(2);
    EXPECT_EQ(home(), h) << "stage 5: no jump";
}

} // namespace
} // namespace hometest
