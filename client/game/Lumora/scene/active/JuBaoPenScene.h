// JuBaoPenScene: the cornucopia (20080, studio scene 354), a fifteen-day event
// kept in the player's profile. Each day has a bowl holding a tenth of that
// day's spending; a bowl's awards are taken with 139 and, from the claim date
// on, its deposit with 140, both naming one day, with the waiting indicator.
// The screen shows the rules, the claim date and days left, today's deposit,
// the total, three gift thresholds and the fifteen bowls three to a row.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneBase.h"

namespace ORVL {
struct TAwardCF;
} // namespace ORVL

namespace tessel {

class CCommAwardPanel;
class CSprite;
class List;
class StringItem;

class JuBaoPenScene : public SceneBase {
public:
    static constexpr int kStudioScene = 354;
    static constexpr int kDays = 15;
    static constexpr int kPerRow = 3;
    static constexpr int kGiftLabels = 3;
    static constexpr int kTitleSprite = 0;
    static constexpr int kClaimSprite = 1;
    static constexpr int kHomeSprite = 2;
    static constexpr int kTurntableSprite = 4;
    static constexpr int kVoucherSprite = 5;
    static constexpr int kClaimPeriodSprite = 7;
    static constexpr int kListElement = 21;
    static constexpr int32_t kEquipFull = 146;

    explicit JuBaoPenScene(CProject* project);
    ~JuBaoPenScene() override;

    bool keyPressed(int key) override;
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void refresh();
    void clearResource();
    void sendGetCornucopiaAwardRequest();
    void sendGetAllCornucopiaAwardRequest();
    void showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards);

    CSprite* m_pClaimButton = nullptr;
    StringItem* m_pTipLabel = nullptr;
    StringItem* m_pGiftTitleLabel = nullptr;
    StringItem* m_pRuleLabel = nullptr;
    StringItem* m_pClaimDateLabel = nullptr;
    StringItem* m_pDaysLeftLabel = nullptr;
    StringItem* m_pTodayLabel = nullptr;
    StringItem* m_pTotalLabel = nullptr;
    std::vector<StringItem*> m_vThresholdLabels;
    std::vector<StringItem*> m_vMultipleLabels;
    int32_t m_nSelectedDay = 0;
    std::vector<Component*> m_vDayCells;
    List* m_pList = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;

private:
    void initScene();
    void tapDay(int32_t day);
    void sendRequest(int cmd);
};

} // namespace tessel
