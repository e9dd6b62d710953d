// LimitSaleScene: the events hub's limited-time sale page (index 5), on studio
// scene 557. During the sale window of the game settings it lists the zone's
// sale rows marked for the sale, heaviest first, with the window's dates and a
// count-down ticking every second. It asks for the purchase counts (82) when
// they are stale and takes the purchase replies (81) the confirmation's buy
// brings: a package shows its contents, every purchase a toast and the rows
// again. Requests are bound to the hub, which passes the replies on. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LimitSaleItem.h"
#include "SceneBase.h"

namespace ORVL {
struct TSaleItemCF;
} // namespace ORVL

namespace tessel {

class BagDetail;
class ScrollList;
class ShopConfirmPanel;
class StringItem;

class LimitSaleScene : public SceneBase, public LimitSaleOwner {
public:
    static constexpr int kStudioScene = 557;
    // Layer 0 elements.
    static constexpr int kDatePlace = 1;
    static constexpr int kCountDownPlace = 3;
    static constexpr int kListPlace = 4;
    static constexpr int kBagTitleFrame = 1;

    LimitSaleScene(CProject* project, SceneBase* hub);
    ~LimitSaleScene() override;

    void showNotify() override;
    bool execute(int event, void* payload) override;

    void refresh();
    void activeCountDown(float dt);
    bool checkOnActive() const;
    SceneBase* saleHub() const override { return m_pHub; }
    void showShopConfirmPanel(const ORVL::TSaleItemCF& row) override;

    // days + "日" + hours + "：" + minutes + "：" + seconds, none zero-padded; below 0 as 0.
    static std::string countDownText(int64_t left);

    SceneBase* m_pHub; // not owned
    StringItem* m_pDateLabel = nullptr;
    StringItem* m_pCountDownLabel = nullptr;
    ScrollList* m_pList = nullptr;
    ShopConfirmPanel* m_pConfirmPanel = nullptr;
    BagDetail* m_pBagDetail = nullptr;
    std::vector<LimitSaleItem*> m_vRows;

private:
    void clearRows();
    void showDates();
    int64_t saleEnd() const;
    void sendQueryBuyStatus();
    void onBought();
};

} // namespace tessel
