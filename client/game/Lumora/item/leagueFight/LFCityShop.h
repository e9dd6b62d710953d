// LFCityShop: the city battle's shop pop-up. Every product of the city produce
// table, those of cities the player's league holds first, three to a line,
// under the player's yuanbao. The map screen reopens it after each purchase,
// which rebuilds the lines and the balance without scrolling back. A cell's buy
// button goes to the map screen's purchase panel; the shop sends nothing.
// LFCityShopLine: one line of up to three cells on its own copy of scene 561.
// Main thread only.
#pragma once

#include <vector>

#include "CommonPopPanel.h"
#include "StudioWindow.h"

namespace ORVL {
struct TCityProduceCF;
}

namespace tessel {

class Component;
class LFCityShopItem;
class List;
class SceneBase;
class StringItem;

class LFCityShop : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 560;
    static constexpr int kListBase = 0;
    static constexpr int kCaptionBase = 1;
    static constexpr int kYuanbaoBase = 2;
    static constexpr int kCloseTag = 2;
    static constexpr int kCellsPerLine = 3;

    explicit LFCityShop(SceneBase* owner);
    ~LFCityShop() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void hide() override;

    void show();
    void loadPanelInfo();
    // Every line deleted and the list emptied; the scroll position stays.
    void clearList();
    // Products of held cities first, then the greater city id (a city the
    // player model does not know counts as 0).
    bool sortProduct(const ORVL::TCityProduceCF& a, const ORVL::TCityProduceCF& b) const;

    SceneBase* m_pOwner = nullptr;
    StringItem* m_pYuanbaoText = nullptr;
    List* m_pList = nullptr;
};

class LFCityShopLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 561;

    // Cell i at layout 0 element i; at most three cells are placed, the line owns them.
    LFCityShopLine(SceneBase* owner, const std::vector<LFCityShopItem*>& cells);
    ~LFCityShopLine() override;

    bool itemAction(Component* source, Component* item) override;

    SceneBase* m_pOwner = nullptr;
    std::vector<LFCityShopItem*> m_vCells;
};

} // namespace tessel
