// LFCityPanel: the city map's pop-up for one city (studio scene 559 of the map
// screen's project): the city's picture and details, the time the siege
// starts, how the player's league stands to the city (holds it, declared war
// on it, neither), and the one action that fits with its cost and effect:
// repair, attack the defences, or declare war. The map screen sends the repair
// and attack requests and refreshes the open panel through show after the
// replies; declaring goes through the player model. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CityBattleDb.h"
#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class CSprite;
class LFCityInfo;
class LFMapScene;
class SceneBase;
class StringItem;

class LFCityPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 559;
    static constexpr int kCostIconObject = 537;
    static constexpr int kMarkObject = 1867;
    // Sprite tags of layout 1.
    static constexpr int kCloseTag = 1;
    static constexpr int kChallengersTag = 2;
    static constexpr int kReportsTag = 3;
    static constexpr int kPictureTag = 4;
    static constexpr int kDeclareTag = 5;
    static constexpr int kRepairTag = 6;
    static constexpr int kDestroyTag = 7;
    static constexpr int kHiddenTag = 8;
    // The most defence one repair adds or one attack removes.
    static constexpr int32_t kMaxDefenceChange = 500;

    explicit LFCityPanel(SceneBase* mapScene);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* data) override;
    bool execute(int event, void* data) override;
    void hide() override;

    // Shows the city centred on the map screen's pop-ups; nothing without one.
    void show(const ORVL::TCityInfo& city);
    void loadPanelInfo();
    // The configuration number under the key; 0 for an empty or absent value.
    int getConfCnt(const std::string& key);

    // Defence a repair adds / an attack removes at a defence: clamped to 0..500
    // before the integer, so a defence of 0 (an infinite power) gives 500 / 0.
    static int32_t repairGain(int32_t defence);
    static int32_t destroyLoss(int32_t defence);
    // The league contribution of a cost: cost x percent / 10000, in 64 bits, clamped to int32.
    static int32_t contribution(int32_t cost, int32_t percent);
    // The picture's frame of a city: its id modulo a positive frame count, non-negative; 0 without frames.
    static int pictureFrame(int32_t cityId, int frames);

    LFMapScene* m_pMapScene = nullptr;
    ORVL::TCityInfo m_stCity;
    CSprite* m_pCityPicture = nullptr;
    LFCityInfo* m_pCityInfo = nullptr;
    StringItem* m_pSiegeTitle = nullptr;
    StringItem* m_pSiegeTimeLabel = nullptr;
    StringItem* m_pStateLabel = nullptr;
    StringItem* m_pNoWarLabel = nullptr;
    CAction* m_pCostIcon = nullptr;
    CAction* m_pMarkAction = nullptr;
    StringItem* m_pCostLabel = nullptr;
    StringItem* m_pDefenceLabel = nullptr;
    StringItem* m_pContributionLabel = nullptr;
    CSprite* m_pDeclareButton = nullptr;
    CSprite* m_pDestroyButton = nullptr;
    CSprite* m_pRepairButton = nullptr;

private:
    SceneBase* m_pOwner = nullptr;
    bool isLeader() const;
};

} // namespace tessel
