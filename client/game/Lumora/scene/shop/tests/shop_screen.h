// The item shop on the real client, headless through the screen harness, after
// the login road on the stand-in's "play": the shop's fixtures written over
// play's model once the home's queries are answered, the server's now at a
// whole second of the fixtures' time, the purchase counts fresh unless a case
// makes them stale. Helpers show the shop on a tab, find and tap its cells
// where the player sees them and read its texts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "CommRefresh.h"
#include "ItemShopFixtures.h"
#include "RequestRecords.h"
#include "ScrollList.h"
#include "Slider.h"
#include "CABase.h"
#include "ShopConfirmPanel.h"
#include "ShopItem.h"
#include "ShopScene.h"
#include "StringItem.h"
#include "fake_clock.h"

namespace shoptest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;
using Fx = ItemShopFixtures;

class ShopScreenTest : public HomeScreenTest {
protected:
    static constexpr int64_t kNow = Fx::kNow;

    // The home, then the shop's rows and player over play's model.
    bool enterShopper() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        screen.setPixels(false);
        Fx::addConf(data()->m_stConfData, data()->m_nZoneId);
        Fx::addPlayer(*data());
        atSecond(kNow);
        // Today's profile, the draw map initialised: the recruit tab asks for neither.
        data()->m_stProfile.dayStamp = static_cast<int32_t>(kNow - 3600);
        data()->m_stProfile.lotterySoulInited = 1;
        fresh();
        return true;
    }
    // Server now becomes the second given at the start of a device second.
    void atSecond(int64_t seconds) {
        screen.advance(1000 - screen.now() % 1000);
        setServerNow(seconds);
    }
    // The purchase counts fetched just now: showing sends no 82.
    void fresh() { updateRefreshTime(*data(), REFRESH_BUY_STATUS); }
    void bought(int32_t saleId, int32_t count) { data()->m_mapBuyStatus[saleId].boughtCount = count; }

    ShopScene* shop() { return screen.currentScene<ShopScene>(SCENE_SHOP); }
    // The shop shown afresh, pushed, on a tab with a sale id to bring into view.
    ShopScene* showShop(int tab, int32_t focus = 0) {
        TScenePara para;
        para.arg = tab;
        para.arg2 = focus;
        showAfresh(SCENE_SHOP, &para, true);
        return shop();
    }
    // The shown tab built again from the model, as an entry does.
    void rebuild() { showShop(shop()->m_nShownTab); }
    std::vector<int32_t> listed() {
        std::vector<int32_t> out;
        if (shop() != nullptr)
            for (ShopItem* cell : shop()->m_vCells)
                out.push_back(cell->m_stSaleItem.saleId);
        return out;
    }
    ShopItem* cellOf(int32_t saleId) {
        if (shop() != nullptr)
            for (ShopItem* cell : shop()->m_vCells)
                if (cell->m_stSaleItem.saleId == saleId)
                    return cell;
        return nullptr;
    }
    // A sprite of a cell where the player sees it (the list at its start).
    void tapCell(int32_t saleId, int sprite) {
        ShopItem* cell = cellOf(saleId);
        ASSERT_NE(cell, nullptr) << "no cell of sale " << saleId;
        ScrollList* list = shop()->m_pSaleList;
        tapSprite(cell, sprite, list->getX() + cell->getX(), list->getY() + cell->getY());
        screen.tick();
    }
    void tapShop(int sprite) {
        tapSprite(shop(), sprite);
        screen.tick();
    }
    ShopConfirmPanel* panel() { return shop() != nullptr ? shop()->m_pConfirmPanel : nullptr; }
    bool panelShown() { return panel() != nullptr && shop()->getPopComponentIndexOf(panel()) >= 0; }
    void tapPanel(int sprite) {
        ShopConfirmPanel* p = panel();
        ASSERT_NE(p, nullptr);
        tapSprite(p, sprite, p->getX(), p->getY());
        screen.tick();
    }
    // Drags the confirmation's thumb from where it stands to the slider's left or right end.
    void dragThumb(bool right) {
        ShopConfirmPanel* p = panel();
        ASSERT_NE(p, nullptr);
        Slider* s = p->m_pSlider;
        CABase* thumb = s->m_pThumb;
        const int x0 = p->getX() + s->getX();
        const int y = p->getY() + s->getY() + thumb->getY() + thumb->getHeight() / 2;
        screen.touchDown(x0 + thumb->getX() + thumb->getWidth() / 2, y);
        screen.tick();
        // Within the slider: a finger that leaves it loses the drag.
        const int to = right ? x0 + s->getWidth() - 2 : x0 + 1;
        screen.touchMove(to, y);
        screen.tick();
        screen.touchUp(to, y);
        screen.tick();
    }
    static std::string text(StringItem* label) { return ScreenHarness::labelText(label); }
    static standin::Reply refusal(int16_t status) {
        standin::Reply r;
        r.status = status;
        return r;
    }
    // Waits for the reply to the count-th request of cmd and lets the screens take it.
    void answered(uint32_t cmd, size_t count) {
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        screen.tick();
    }
    // The screen kept as screenshots/shop/<name>.png, checked to be painted and readable.
    void shoot(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "shop");
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
        screen.setPixels(false);
    }

    lumora_test::FixedTimeZone m_zone{"CST-8"};
};

} // namespace shoptest
