// The beauty hall on the real client, headless through the screen harness,
// after the login road on the stand-in's "play": with the beauty player written
// over play's (the hall's tests) or on play as it stands (the walk). Helpers
// show the hall, find its tiles and pop-ups, tap them where the player sees
// them and read what the stand-in saw.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BaseList.h"
#include "List.h"
#include "BeautyMsg.h"
#include "BeautyPlayer.h"
#include "CommonUtils.h"
#include "ConfBuilder.h"
#include "StudioDialog.h"
#include "MyBeautyAward.h"
#include "BeautyCountAwardPanel.h"
#include "BeautyScene.h"
#include "CCommAwardPanel.h"
#include "CAwardItem.h"
#include "HouseItem.h"
#include "SceneRegistry.h"
#include "SlippingMap.h"
#include "StandinBeautyHallScenario.h"

namespace halltest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class HallScreenTest : public HomeScreenTest {
protected:
    // The type-4 chain event of the hall's link, configured in every zone.
    static constexpr int32_t kHallEvent = 7104;

    // The home, then the beauty player over play's model once the home's queries
    // are answered (the beauty query replaces the beauties), and the type-4 event.
    bool enterAsBeautyPlayer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        BeautyPlayer::addConf(data()->m_stConfData);
        BeautyPlayer::addPlayer(*data());
        ORVL::TChainActiveCF event;
        event.activeId = kHallEvent;
        event.chainType = 4;
        data()->m_stConfData.chainActives[data()->m_nZoneId][kHallEvent] = event;
        // Fresh plates: the hall sends no plate query unless a row makes them stale.
        data()->m_nStampBeauty = data()->getServerNow();
        return true;
    }
    // The scenes the hall opens stay placeholders in this process, so their parameters are read.
    void placeholdersAround() {
        for (ESceneIndex index : {SCENE_HOME, SCENE_POINTS, SCENE_INTERACT, SCENE_PONY_ROLL, SCENE_BUISINESS}) {
            SceneRegistry::registerScene(index, {});
            SceneManager::getInstance()->clearScene(index);
        }
    }
    BeautyScene* showHall(const TScenePara* para = nullptr) {
        showAfresh(SCENE_BEAUTY, para, true);
        screen.tick();
        return hall();
    }
    BeautyScene* showHall(int arg, int arg2, int mode) {
        TScenePara para;
        para.arg = arg;
        para.arg2 = arg2;
        para.mode = mode;
        return showHall(&para);
    }
    // A hall built anew (the scene manager drops the old one).
    BeautyScene* rebuildHall(const TScenePara* para = nullptr) {
        showAfresh(kNeutralScene, nullptr, false);
        SceneManager::getInstance()->clearScene(SCENE_BEAUTY);
        return showHall(para);
    }
    BeautyScene* hall() { return screen.currentScene<BeautyScene>(SCENE_BEAUTY); }

    // The tile of a beauty, or null.
    HouseItem* tileOf(int16_t beautyId) {
        for (HouseItem* tile : hall()->m_vHouseItems)
            if (tile->getIntValue(0) == beautyId)
                return tile;
        return nullptr;
    }
    std::vector<int> tileIds() {
        std::vector<int> ids;
        for (HouseItem* tile : hall()->m_vHouseItems)
            ids.push_back(tile->getIntValue(0));
        return ids;
    }
    // The tile's rectangle on the screen.
    void tapTile(HouseItem* tile, int dx, int dy) {
        ASSERT_NE(tile, nullptr);
        SlippingMap* strip = hall()->m_pSlippingMap;
        screen.tap(strip->getX() + tile->getX() + dx, strip->getY() + tile->getY() + dy);
    }
    // The gift button of a tile, or null.
    Component* giftOf(HouseItem* tile) { return tile->m_pGiftButton; }
    void tapGift(int16_t beautyId) {
        HouseItem* tile = tileOf(beautyId);
        ASSERT_NE(tile, nullptr) << beautyId;
        Component* gift = giftOf(tile);
        ASSERT_NE(gift, nullptr) << "no gift button on " << beautyId;
        tapTile(tile, gift->getX() + gift->getWidth() / 2, gift->getY() + gift->getHeight() / 2);
    }
    const ORVL::TBeautyPlate* plateOf(int16_t beautyId) {
        for (const ORVL::TBeautyPlate& p : data()->m_stProfile.plate.plates)
            if (p.beautyId == beautyId)
                return &p;
        return nullptr;
    }
    // The awards the common award pop-up shows, when it is up.
    std::vector<ORVL::TAwardCF> shownAwards() {
        std::vector<ORVL::TAwardCF> out;
        CCommAwardPanel* panel = hall()->m_pCommAwardPanel;
        if (panel == nullptr || !hall()->hasPopComponent(panel))
            return out;
        for (Component* row : panel->m_pList->getList())
            if (auto* line = dynamic_cast<CAwardLineItem*>(row))
                for (CAwardItem* item : line->m_vItems)
                    if (item->isVisible())
                        out.push_back(item->getAwardData());
        return out;
    }
    // Takes every pop-up off the hall (the common award pop-up by its hide, which empties it).
    void closePopups() {
        if (hall()->m_pCommAwardPanel != nullptr && hall()->hasPopComponent(hall()->m_pCommAwardPanel))
            hall()->m_pCommAwardPanel->hide();
        hall()->removeAllPopComponent();
        Toast::hide();
        screen.tick();
    }
    // Waits for the reply to the count-th request of cmd and lets the hall draw it.
    void answered(uint32_t cmd, size_t count) {
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        screen.tick(2);
    }
    // The hall's OK dialog says the server's text for the code; its OK button closes it.
    void confirmError(int code) {
        StudioDialog* dialog = hall()->m_pOkDialog;
        ASSERT_NE(dialog, nullptr) << "no error dialog for " << code;
        std::string want;
        getErrMsg(code, want);
        EXPECT_NE(screen.joinedTexts(dialog).find(want), std::string::npos) << want;
        tapSprite(dialog, 1, dialog->getX(), dialog->getY());
        screen.tick();
        EXPECT_EQ(hall()->m_pOkDialog, nullptr);
    }
    bool isPlaceholder(ESceneIndex index) {
        return placeholder() != nullptr && placeholder()->getSceneIndex() == index;
    }
};

} // namespace halltest
