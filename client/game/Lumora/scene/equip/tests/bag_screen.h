// The bag on the real client, headless through the screen harness, after the
// login road on the stand-in's "play", with the bag player written over the
// model: helpers show the bag, find its rows, answer the next use request once
// and queue a request as another screen of the bag's would. Each case runs in a
// process of its own (one root per process).
#pragma once

#include "equip_store_screen.h"

#include <map>
#include <string>
#include <vector>

#include "BagDetail.h"
#include "BaseList.h"
#include "BagPlayer.h"
#include "EquipCommInfo2.h"
#include "EquipItem2.h"
#include "EquipTabBar.h"
#include "MyBagScene.h"
#include "NoBoxPanel.h"
#include "OpenBoxRetPanel.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "StandinBagScenario.h"

namespace bagtest {

using namespace tessel;
using screentest::ScreenHarness;

class BagScreenTest : public equipstoretest::EquipStoreScreenTest {
protected:
    bool enterBag() {
        if (!enterEquipment())
            return false;
        BagPlayer::fill(*data());
        return true;
    }
    MyBagScene* showBag(int returnScene = SCENE_HOME) {
        TScenePara para;
        para.returnScene = returnScene;
        showAfresh(SCENE_MY_BAG, &para, true);
        return bag();
    }
    MyBagScene* bag() { return screen.currentScene<MyBagScene>(SCENE_MY_BAG); }
    std::vector<EquipItem2*> rows() { return rowsOf<EquipItem2>(bag()->m_pItemList); }
    std::vector<int32_t> rowIds() {
        std::vector<int32_t> out;
        for (EquipItem2* r : rows())
            out.push_back(r->m_stItem.itemId);
        return out;
    }
    EquipItem2* rowOf(int32_t itemId) {
        for (EquipItem2* r : rows())
            if (r->m_stItem.itemId == itemId)
                return r;
        return nullptr;
    }
    // The next use request is answered once with the gain, the awards and the counts it leaves.
    void answerUseOnce(int32_t restored, const std::vector<ORVL::TAwardCF>& awards,
                       const std::map<int32_t, int32_t>& countsAfter = {}) {
        ORVL::TUseItemParamOut out;
        out.restored = restored;
        out.awards = awards;
        for (const auto& [id, count] : countsAfter)
            out.notify.changes[NOTIFY_ITEMS][id] = std::to_string(count);
        standin::addEntries(server().scenario(), {standin::recordReply(CMD_USE_ITEM, out, 0, true)});
    }
    void refuseUseOnce(int code, const std::string& text) {
        data()->m_stConfData.errorMessages[code] = text;
        standin::addEntries(server().scenario(), {standin::useItemRefusal(code, true)});
    }
    // Taps sprite number of the item's row and lets the use request, if any, be answered.
    void tapRow(int32_t itemId, int number) {
        MyBagScene* b = bag();
        ASSERT_NE(b, nullptr);
        tapRowSprite(b->m_pItemList, rowOf(itemId), number);
    }
    bool settle() {
        return screen.pumpRequestsUntil([&] { return idle(); }) && (screen.tick(2), true);
    }
    // The list's lines as the pop-up shows them, top first.
    static std::vector<std::string> msgRows(OpenBoxRetPanel* panel) {
        std::vector<std::string> out;
        for (Component* c : panel->m_pMsgList->getList())
            if (auto* label = dynamic_cast<StringItem*>(c))
                out.push_back(text(label));
        return out;
    }
};

} // namespace bagtest
