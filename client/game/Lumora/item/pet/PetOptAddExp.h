// PetOptAddExp: the experience tab of the cultivation screen. The player
// chooses a number of experience books (item 6, 10000 experience each) with a
// slider or the plus and minus buttons; the panel previews the level, fight
// power and experience they give, and one button sends request 19, which uses
// owned books or buys them (a sale id) and uses them at once. A general may not
// pass three times the player's level, nor level 150. The host scene gets the
// reply and shows the tab again. Built on its own copy of studio scene 105;
// main thread only.
#pragma once

#include <cstdint>
#include <sstream>

#include "Slider.h"
#include "StudioWindow.h"

namespace ORVL {
struct TGeneralInfo;
}

namespace tessel {

class CSprite;
class EnergyBar;
class SceneBase;
class StringItem;

// What a number of books would add; every field 0 unless a level is gained,
// but the experience.
struct STAbilityAddValue {
    int32_t m_nAddLvl = 0;
    int32_t m_nAddExp = 0;
    int32_t m_nAddPower = 0;
    int32_t m_nAddAttack = 0;
    int32_t m_nAddHp = 0;
    int32_t m_nAddExtDef = 0;
    int32_t m_nAddIntDef = 0;
};

class PetOptAddExp : public StudioWindow, public Slider::OnSliderChangeListener {
public:
    static constexpr int kStudioScene = 105;
    static constexpr int kBuyButton = 0;
    static constexpr int kUseButton = 1;
    static constexpr int kPlusButton = 2;
    static constexpr int kMinusButton = 3;
    static constexpr int kExpBook = 6;
    static constexpr int kBookExp = 10000;
    static constexpr int kMaxLevel = 150;
    static constexpr int kCommand = 19;
    // Project objects: the bar's background and fill, the slider's bar and thumb.
    static constexpr int kBarBackObject = 410;
    static constexpr int kBarObject = 402;
    static constexpr int kSliderBarObject = 415;
    static constexpr int kThumbObject = 422;
    // The slider's ends carry a margin so that truncation lands on whole numbers.
    static constexpr float kSliderMin = 1.00001f;
    static constexpr float kSliderMax = 20.0001f;

    explicit PetOptAddExp(SceneBase* scene);
    ~PetOptAddExp() override;

    // Count back to 1, refreshed, on the scene; nothing without a scene.
    void show(int petId);
    void hide();
    void loadPanelInfo();

    // Books that still give experience before the cap level; 0 at the cap.
    int getCanUseExpBookMaxCnt(const ORVL::TGeneralInfo& info);
    // The level totalExp reaches from the general's level; 0 where a level row is missing.
    int getAddLvl(int64_t totalExp, const ORVL::TGeneralInfo& info);
    STAbilityAddValue getAbilityAddValue(int count, const ORVL::TGeneralInfo& info);
    // The value in white and " + " gain in green, replacing the stream's text.
    void buildColoredText(std::stringstream& ss, int value, int gain, int fontSize);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void onProgressChanged(Slider& slider, float value) override;
    void onStartTrackingTouch(Slider& slider, float value) override;
    void onStopTrackingTouch(Slider& slider) override;

    SceneBase* m_pOwnerScene;
    int32_t m_nPetId = 0;
    StringItem* m_pPowerText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pExpText = nullptr;
    EnergyBar* m_pExpBar = nullptr;
    Slider* m_pCountSlider = nullptr;
    StringItem* m_pCountText = nullptr;
    StringItem* m_pOwnedText = nullptr;
    StringItem* m_pPriceText = nullptr;
    int32_t m_nUseCount = 1;
    bool m_bCanUse = true;

private:
    void sendAddExp(int32_t saleId);
    void capToast();
    // Moves the count by step within the slider's whole ends and refreshes.
    void stepCount(int step);
    void setSpriteShown(int tag, bool shown);
    CABase* m_pSliderTrack = nullptr; // the track's copy: the slider only reads its place
    CSprite* m_pBarSprite = nullptr;  // the slider bar's sprite, which its Progress does not own
};

} // namespace tessel
