// The limited-time sale and the limited packages inside the events hub, on the
// events hub's screen fixture: the sale's rows and window or the packages with
// the player's records around kNow, the player at VIP level 2. Helpers find the
// pages and their rows, tap them where the player sees them and answer the
// stand-in's commands. One started client per case.
#pragma once

#include <string>
#include <vector>

#include "CommRefresh.h"
#include "EventsSaleFixtures.h"
#include "LimitSaleItem.h"
#include "LimitSaleScene.h"
#include "LimitedPackageItem.h"
#include "LimitedPackageScene.h"
#include "ProtocolData.h"
#include "ScrollList.h"
#include "StudioDialog.h"
#include "events_hub_screen.h"

namespace eventstest {

using Sale = EventsSaleFixtures;

class EventsSaleScreen : public EventsHubScreen {
protected:
    void SetUp() override {
        EventsHubScreen::SetUp();
        data->m_stProfile.vip.vipLvl = 2;
    }
    // The sale's rows and a window from a day before now to 90061 s after it.
    void openSale(int64_t after = 90061) {
        Sale::addSaleRows(data->m_stConfData, kZone, kNow);
        Sale::setSaleWindow(data->m_stConfData, kNow, 86400, after);
        fresh();
    }
    // The purchase counts count as just fetched, or as stale.
    void fresh() { updateRefreshTime(*data, REFRESH_BUY_STATUS); }
    void stale() { data->m_nStampBuyStatus = 0; }
    void openGifts() {
        Sale::addLimitGifts(data->m_stConfData);
        Sale::setGiftStates(data->m_stProfile);
    }

    template <class T> T* pageOf(int32_t index) {
        CBuisinessScene* h = hub();
        if (h == nullptr)
            return nullptr;
        auto it = h->m_mapSubScenes.find(index);
        return it == h->m_mapSubScenes.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    LimitSaleScene* salePage() { return pageOf<LimitSaleScene>(SUB_LIMIT_SALE); }
    LimitedPackageScene* giftPage() { return pageOf<LimitedPackageScene>(SUB_LIMIT_GIFT); }
    std::vector<int32_t> listed() {
        std::vector<int32_t> out;
        if (LimitSaleScene* p = salePage())
            for (LimitSaleItem* row : p->m_vRows)
                out.push_back(row->m_stSaleItem.saleId);
        return out;
    }
    LimitSaleItem* saleRow(int32_t saleId) {
        if (LimitSaleScene* p = salePage())
            for (LimitSaleItem* row : p->m_vRows)
                if (row->m_stSaleItem.saleId == saleId)
                    return row;
        return nullptr;
    }
    LimitedPackageItem* giftRow(int32_t giftId) {
        if (LimitedPackageScene* p = giftPage())
            for (LimitedPackageItem* row : p->m_vRows)
                if (row->getData().giftId == giftId)
                    return row;
        return nullptr;
    }
    // A sprite of a row of a page's list, where the player sees it (the list at its start).
    void tapRowSprite(SceneBase* page, ScrollList* list, StudioWindow* row, int sprite) {
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(screen.tapSprite(row, sprite, page->getX() + list->getX() + row->getX(),
                                     page->getY() + list->getY() + row->getY()))
            << "no sprite " << sprite;
        screen.tick();
    }
    void tapComponentOfRow(SceneBase* page, ScrollList* list, StudioWindow* row, Component* c) {
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(screen.tapComponent(c, page->getX() + list->getX() + row->getX(),
                                        page->getY() + list->getY() + row->getY()));
        screen.tick();
    }
    void tapPopSprite(StudioWindow* panel, int sprite) {
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(screen.tapSprite(panel, sprite, panel->getX(), panel->getY()));
        screen.tick();
    }
    bool popShown(Component* panel) { return panel != nullptr && hub() != nullptr && hub()->hasPopComponent(panel); }
    static int frameOf(CSprite* sprite) { return sprite != nullptr ? sprite->GetSubIndex() : -1; }
    std::vector<standin::RecordedRequest> requestsOf(uint32_t cmd) { return screen.requestsOf(cmd); }
    template <typename T> static T recordOf(const standin::RecordedRequest& request) {
        T record;
        ProtocolData::stringDecode(request.params, record);
        return record;
    }
    void refuse(uint32_t cmd, int16_t status, const std::string& text) {
        data->m_stConfData.errorMessages[status] = text;
        standin::Reply r;
        r.status = status;
        screen.server()->scenario().queueReply(cmd, r);
    }
    void shoot(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "events");
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
        screen.setPixels(false);
    }
};

} // namespace eventstest
