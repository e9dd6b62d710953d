// The recruit draw on the real client, headless through the screen harness,
// after the login road on the stand-in's "play": under the shop (scene
// 20032, tab 5) with the recruit fixtures written over play's model, on the
// test clock aligned to whole server seconds and in a fixed time zone. Helpers
// show the shop, tap the draw's buttons where the player sees them, read its
// texts and icons and wait out a draw's effect.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "CAction.h"
#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommRefresh.h"
#include "ConfDefs.h"
#include "List.h"
#include "NumberEffects.h"
#include "OpenBoxRetPanel.h"
#include "RandomGeneralNew.h"
#include "RecruitFixtures.h"
#include "SceneRegistry.h"
#include "ShellPanels.h"
#include "ShopScene.h"
#include "SoulMsg.h"
#include "StudioDialog.h"
#include "fake_clock.h"

namespace drawstest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class RecruitScreenTest : public HomeScreenTest {
protected:
    static constexpr int kFree = RandomGeneralNew::kFreeSprite;
    static constexpr int kHundred = RandomGeneralNew::kHundredSprite;
    static constexpr int kTenK = RandomGeneralNew::kTenThousandSprite;
    static constexpr int kTenDraw = RandomGeneralNew::kTenDrawSprite;

    // The home, then the recruit fixtures over play's model once the home's
    // queries are answered; the server's now at noon, the day's profile fresh.
    bool enterAsRecruiter() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        RecruitFixtures::addConf(data()->m_stConfData);
        atSecond(at(12, 0, 0));
        RecruitFixtures::addPlayer(*data());
        data()->m_stProfile.dayStamp = static_cast<int32_t>(at(8, 0, 0));
        // The purchase counts fresh: the shop's own query (82) and its indicator stay out of the draws.
        updateRefreshTime(*data(), REFRESH_BUY_STATUS);
        return true;
    }

    // Server now becomes the second given at the start of a device second, so
    // the next thirty ticks stay in it.
    void atSecond(int64_t seconds) {
        screen.advance(1000 - screen.now() % 1000);
        setServerNow(seconds);
    }
    int64_t serverNow() { return data()->getServerNow(); }

    ShopScene* shop() { return screen.currentScene<ShopScene>(SCENE_SHOP); }
    RandomGeneralNew* recruit() { return shop() != nullptr ? shop()->m_pRecruitPanel : nullptr; }
    // The shop shown afresh on the tab (no parameters: tab 5), pushed.
    RandomGeneralNew* showShop(const TScenePara* para = nullptr) {
        showAfresh(SCENE_SHOP, para, true);
        return recruit();
    }
    // A shop made anew, so its draw starts without a status update.
    RandomGeneralNew* rebuildShop() {
        if (shop() != nullptr) {
            screen.showScene(kNeutralScene, nullptr, false);
            screen.tick();
        }
        SceneManager::getInstance()->clearScene(SCENE_SHOP);
        screen.tick();
        screen.showScene(SCENE_SHOP, nullptr, true);
        screen.tick();
        return recruit();
    }

    // The awards the shop's award views show (the box pop-up's as it reads its id), or
    // the award panel's in its order; none when neither is up.
    std::vector<ORVL::TAwardCF> shownAwards() {
        std::vector<ORVL::TAwardCF> out;
        ShopScene* s = shop();
        if (s == nullptr)
            return out;
        if (s->m_pOpenBoxPanel != nullptr && s->hasPopComponent(s->m_pOpenBoxPanel)) {
            for (OpenBoxRetItem* item : screen.findAll<OpenBoxRetItem>(s->m_pOpenBoxPanel))
                out.push_back(item->m_stRealAward);
        } else if (s->m_pAwardPanel != nullptr && s->hasPopComponent(s->m_pAwardPanel)) {
            for (Component* row : s->m_pAwardPanel->m_pList->getList())
                if (auto* line = dynamic_cast<CAwardLineItem*>(row))
                    for (CAwardItem* item : line->m_vItems)
                        if (item->isVisible())
                            out.push_back(item->getAwardData());
        }
        return out;
    }
    ORVL::TLotteryActDb& entry(int32_t key) { return data()->m_stProfile.lotteryActs[key]; }
    static std::string text(StringItem* label) {
        const char* s = label != nullptr ? label->getString() : nullptr;
        return s != nullptr ? s : "";
    }
    // A draw button, where the player sees it.
    void tapDraw(int sprite) {
        RandomGeneralNew* r = recruit();
        ASSERT_NE(r, nullptr);
        tapSprite(r, sprite, r->getX(), r->getY());
    }
    // Every request of the command sent so far.
    std::vector<ORVL::TTenLotterySoulParamIn> drawsSent(uint32_t cmd) {
        std::vector<ORVL::TTenLotterySoulParamIn> out;
        for (const standin::RecordedRequest& r : requestsOf(cmd))
            out.push_back(recordOf<ORVL::TTenLotterySoulParamIn>(r));
        return out;
    }
    // Waits for the reply to the count-th request of cmd and lets the screens take it.
    void answered(uint32_t cmd, size_t count) {
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        screen.tick();
    }
    // Ticks until the draw's effect ended (its lock released), at most five seconds of frames.
    bool effectEnded() {
        return screen.tickWithin(5000, [&] { return recruit() != nullptr && recruit()->m_nInputLockCount == 0; });
    }
    // The pop-ups and the dialog of the shop and its draw taken away, the toast gone.
    void closePopups() {
        ShopScene* s = shop();
        if (s == nullptr)
            return;
        if (s->m_pAwardPanel != nullptr && s->hasPopComponent(s->m_pAwardPanel))
            s->m_pAwardPanel->hide();
        s->removeAllPopComponent();
        recruit()->removeAllPopComponent();
        Toast::hide();
        screen.tick();
    }
    // The effects the draw put into the shop: project actions of objects 1558 and 1559.
    std::vector<CAction*> effectsOnShop() {
        std::vector<CAction*> out;
        for (int i = 0; i < shop()->getComponentsCount(); ++i)
            if (auto* a = dynamic_cast<CAction*>(shop()->getComponent(i)))
                out.push_back(a);
        return out;
    }

    // Local time is fixed for the whole case.
    lumora_test::FixedTimeZone m_zone{"CST-8"};
};

} // namespace drawstest
