// LimitedPackageScene: the events hub's limited packages page (index 6), on
// studio scene 235: one row per limited gift package of the configuration,
// built once, in table order. Each showing asks the server how many of each are
// left (244); the take button claims a package (242) once the player met its
// condition, and the reply shows the awards and makes the hub recount its dots.
// Requests are bound to the hub, which passes the replies on. The static tip
// check decides the tab's dot, which the home shows too. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneBase.h"

namespace ORVL {
struct TAwardCF;
} // namespace ORVL

namespace tessel {

class BagDetail;
class CCommAwardPanel;
class LimitedPackageItem;
class ScrollList;
class XAPPNode;

class LimitedPackageScene : public SceneBase {
public:
    static constexpr int kStudioScene = 235;
    static constexpr int kListPlace = 1; // layer 0
    static constexpr int kBackSprite = 0;
    static constexpr int kAwardTitle = 1;

    LimitedPackageScene(SceneBase* hub, CProject* project);
    ~LimitedPackageScene() override;

    void showNotify() override;
    bool execute(int event, void* payload) override;
    bool itemAction(Component* source, Component* item) override;

    void buildList();
    void clearList();
    void sendQuerySurplusGiftNumRequest();
    void sendGetLimitGiftRequest();
    void refresh();
    void updateGetGiftBtnStatus();
    // The status of the player's record for the selected package; -1 without one.
    int32_t getTaskStatus() const;
    // The record exists and nothing of it was taken.
    bool canGet() const;
    void showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards);
    void showBagDetail(int32_t packetId);
    bool giftPicItemAction(XAPPNode* node, XAPPNode* item);

    // The first record (key order) that is ready, untaken and has stock
    // information decides: true while that package has some left.
    static bool showGetLimitGiftTip();

    SceneBase* m_pHub; // not owned
    ScrollList* m_pList = nullptr;
    BagDetail* m_pBagDetail = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    LimitedPackageItem* m_pSelectedItem = nullptr;
    int32_t m_nSelectedGiftId = 0;
    std::vector<LimitedPackageItem*> m_vRows;

private:
    void takeAction(LimitedPackageItem& row);
};

} // namespace tessel
