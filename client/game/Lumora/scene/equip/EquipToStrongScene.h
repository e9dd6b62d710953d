// EquipToStrongScene: the strengthening screen (scene 20023), drawn from studio
// scene 166. It raises one piece of equipment by one or more levels at once for
// silver: the count comes from a slider or the plus and minus buttons and is
// capped by the silver owned and by three levels per role level plus the VIP
// bonus. The price of a level is ConfigManager::calcEquipLevelPrice with the
// piece's position factor; sums are 64-bit. The screen checks silver and the cap
// before sending command 26; on success it plays a one-shot effect under the
// input lock and redraws from the player model when it ends.
//
// The tutorial's strengthening scene derives from this one: what it calls and
// reads stays virtual or public. Main thread only.
#pragma once

#include <cstdint>

#include "EquipmentInfo.h"
#include "SceneBase.h"
#include "Slider.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class CSprite;
class EquipCommInfo;
class StringItem;

class EquipToStrongScene : public SceneBase, public Slider::OnSliderChangeListener {
public:
    static constexpr int kStudioScene = 166;
    static constexpr int kSliderThumb = 422;
    static constexpr int kSliderBar = 415;
    static constexpr int kEffect = 737;
    static constexpr int32_t kSilverItem = 10000;
    static constexpr int32_t kVipPrivilegeStrongLevels = 13;
    // Local refusals, shown with the server's texts of the same codes.
    static constexpr int kCodeNoSilver = 120;
    static constexpr int kCodeLevelCap = 148;
    // Sprite tags of the scene.
    static constexpr int kTagBack = 1;
    static constexpr int kTagStrengthen = 2;
    static constexpr int kTagPlus = 3;
    static constexpr int kTagMinus = 4;

    explicit EquipToStrongScene(CProject* project);
    ~EquipToStrongScene() override;

    void handle(float dt) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void NotifyActionEnd(Component* c) override;

    void onProgressChanged(Slider& slider, float value) override;
    void onStartTrackingTouch(Slider& slider, float value) override;
    void onStopTrackingTouch(Slider& slider) override;

    // Removes the effect from the scene and deletes it.
    virtual void clearEffect();
    // 120 without the silver for the chosen levels, 148 past the level cap, else 0.
    virtual int checkUpgradebyLocal(int32_t vipExtra);
    virtual void refreshPanelData();
    // The most levels offered from the silver and the cap; the count back to 1.
    virtual void refreshMaxValue();
    // Levels affordable from the current level, at most allowance (0 below 1); a
    // level whose running sum equals the silver counts.
    int32_t calcMaxLv(float factor, int64_t allowance);
    // Silver for the chosen levels from the current one; 0 below one level.
    int64_t getUpgradePriceNeed(float factor);
    // Where the effect plays: on the summary block's first element.
    opoint effectPosition();

    CAction* m_pEffect = nullptr;
    Slider* m_pSlider = nullptr;
    ORVL::TEquipmentInfo m_stEquipInfo;
    EquipCommInfo* m_pEquipCommInfo = nullptr;
    int32_t m_nUpgradeCount = 1;
    int32_t m_nMaxUpgradeCount = 1;
    int32_t m_nTeamPos = 0;
    StringItem* m_pSilverText = nullptr;
    StringItem* m_pBeforeLvText = nullptr;
    StringItem* m_pBeforeAttrText = nullptr;
    StringItem* m_pBeforeAttr2Text = nullptr;
    StringItem* m_pAfterLvText = nullptr;
    StringItem* m_pAfterAttrText = nullptr;
    StringItem* m_pAfterAttr2Text = nullptr;
    StringItem* m_pCostText = nullptr;

protected:
    // The position factor of the piece shown.
    float positionFactor() const;
    // The level prices count from: a negative level (server data) counts as 0, so
    // that the price walks stay short.
    int64_t pricedLevel() const;
    int64_t silver() const;
    // The slider with the plus and minus buttons, on or off together.
    void setCountControlsEnabled(bool enabled);
    void sendUpgradeRequest();

private:
    // The slider's track: a copy of layout element 4, kept for the slider's life.
    CSprite* m_pSliderTrack = nullptr;
    CSprite* m_pSliderBarSprite = nullptr;
};

} // namespace tessel
