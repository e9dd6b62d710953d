// EatChickenScene (20090): the league's feasts. Any member buys a feast for the
// league with yuanbao (196) and gains contribution; members eat from the open
// feasts for stamina (191), once a feast, up to the daily count. The screen shows
// today's count, the stamina a feast gives at the league's level and at the next
// level that gives more, the price, the contribution and the feasts two to a row
// (ChickenContainer rows of ChickenItem cells), rebuilt from the league data on
// every show and every answered request. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "SceneBase.h"

namespace tessel {

class List;
class StringItem;

class EatChickenScene : public SceneBase {
public:
    static constexpr int kStudioScene = 427;
    // Layout 0: the labels' places and the rows' area.
    static constexpr int kTodayBase = 3;
    static constexpr int kListBase = 4;
    static constexpr int kStaminaBase = 5;
    static constexpr int kNextLevelBase = 6;
    static constexpr int kNextStaminaBase = 7;
    static constexpr int kPriceKeyBase = 8;
    static constexpr int kPriceBase = 9;
    static constexpr int kGainKeyBase = 10;
    static constexpr int kGainBase = 11;
    // Layout 1.
    static constexpr int kBackTag = 0;
    static constexpr int kBuyTag = 5;
    // More rows than this scroll to the end after a purchase.
    static constexpr int kRowsInView = 3;

    explicit EatChickenScene(CProject* project);
    ~EatChickenScene() override;

    void initScene();
    void refresh();
    void initList();
    void clearResource();
    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void onRequestBuyChicken();
    void onRequestAddvit(int feastId);

    // A configuration key's text as written, and as a clamped number; a missing key
    // reads as empty and 0 (nothing is inserted).
    std::string confText(const char* key) const;
    int32_t confNumber(const char* key) const;

    StringItem* m_pTodayText = nullptr;
    StringItem* m_pStaminaText = nullptr;
    StringItem* m_pNextLevelText = nullptr;
    StringItem* m_pNextStaminaText = nullptr;
    StringItem* m_pPriceText = nullptr;
    StringItem* m_pGainText = nullptr;
    List* m_pList = nullptr;
};

} // namespace tessel
