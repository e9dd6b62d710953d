// EnergyBar: a bar that shows a quantity against its maximum (stamina,
// experience, charm, progress). Over a background it draws up to three layers
// of three-slice images (the shown value trailing below, a second value, the
// current value on top with an optional cap), animates increases and
// decreases frame by frame, shows the value as a label or in image digits,
// can flash a rising "+N" text and can fill through several levels in a row.
// Its listener hears EVENT_ENERGY_BAR with a TEnergyBarNotify: 0 an increase
// reached its target, 1 it reached the maximum, 2 a decrease finished, 3 a
// flash text finished.
//
// A maximum below 1 counts as 1 wherever the bar divides by it, and a layer
// draws its value held to 0 to that maximum. Screens set the values and the
// listener directly. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Component.h"

namespace tessel {

class CABase;
class CSprite;
class EnergyBar;
class ImageText;
class StringItem;

// The bar's images; each layer image's actions 0, 1 and 2 are the left end, the
// right end and the middle slice.
struct TEnergyBarUIParams {
    CABase* m_pBack = nullptr; // background, across the whole component
    CABase* m_pBar = nullptr;  // top layer, for the current value; carries the cap
    CABase* m_pBar2 = nullptr; // middle layer, for the second value
    CABase* m_pBar3 = nullptr; // bottom layer, for the shown (trailing) value
    Component* m_pValueItem = nullptr;
    CSprite* m_pDigitSprite = nullptr; // present: the value text is drawn with its frames
    Component* m_pCap = nullptr;       // drawn at the right end of the top layer
};

// Payload of EVENT_ENERGY_BAR.
struct TEnergyBarNotify {
    int32_t nType = 0; // 0 target reached, 1 maximum reached, 2 decrease done, 3 flash text done
    int32_t reserved[3] = {-1, -1, -1};
    EnergyBar* pBar = nullptr;
    int32_t reserved2[2] = {0, 0};
};

enum EEnergyBarValTextAlign {
    VALTEXT_CENTER = 0, // over the bar, centred
    VALTEXT_RIGHT = 1,  // left-aligned just right of the component
};

// "+N" that fades in, holds, then fades out rising and growing, on a label the
// screen supplies and appends.
struct TEnergyBarFlashText {
    static constexpr float kFadeInStep = 0.17f;
    static constexpr float kFadeOutStep = 0.15f;
    static const int kFontGrowth = 2;

    // Nothing runs without a label.
    void start();
    // One frame: a fade-in step, a held frame, or a fade-out step; then the end
    // and its event (type 3) to the listener.
    void handleFlashing();

    bool m_bFlashing = false;
    float m_fFadeInAlpha = 0.0f;
    float m_fFadeOutAlpha = 1.0f;
    int32_t m_nHoldFrames = 0;
    int32_t m_nHoldLeft = 0;
    int32_t m_nFontHeight = 20;
    int32_t m_nCurFontHeight = 20;
    int32_t m_nX = 0, m_nY = 0, m_nCurX = 0, m_nCurY = 0;
    std::string m_sText;
    StringItem* m_pLabel = nullptr; // not owned
    Component* m_pListener = nullptr;
    EnergyBar* m_pOwner = nullptr;
};

class EnergyBar : public Component {
public:
    enum EAnimMode { ANIM_STILL = 0, ANIM_DECREASE = 1, ANIM_INCREASE = 2 };
    // Inset of the cap from the top layer's right end.
    static const int kCapInset = 5;
    static const int kValTextFontHeight = 18;
    static const int kDigitsHeight = 30;

    EnergyBar();
    // Deletes the flash text.
    ~EnergyBar() override;

    void handle(float dt) override;
    void paint() override;

    // Takes the seven items; the value text's font becomes the top image's height less 2.
    void setImages(TEnergyBarUIParams params);
    // Component size; the layers start at (barX, barY), their full width
    // width - barX - rightInset.
    void setBarSize(int width, int height, int barX, int barY, int rightInset);
    // Current, shown and target values all become cur.
    void setMaxAndCurVal(int max, int cur);
    // Start an increase by n, or to value; both stop at the maximum.
    void addVal(int n);
    void addValTo(int value);
    // "+ n" or "- n" ("%" added in format 4) on the attached flash text; nothing for 0.
    void startFlashText(int n, bool plus);
    void nextMultiAddVal();
    void onAddReachAddToVal();
    void updateValText();
    void setValTextAlign(EEnergyBarValTextAlign align);
    // Hides or shows the label only; image digits stay.
    void setValTextVisible(bool visible);
    void setValTextColor(uint32_t argb);
    // The value text of the current format.
    std::string valText();

    Component* m_pListener = nullptr; // null: no events
    CABase* m_pBackImg = nullptr;
    CABase* m_pBarImg = nullptr;
    CABase* m_pBar2Img = nullptr;
    CABase* m_pBar3Img = nullptr;
    Component* m_pValueItem = nullptr;
    CSprite* m_pDigitSprite = nullptr;
    Component* m_pCap = nullptr;
    int32_t m_eValTextType = 0; // 0 shown/max, 1 current/max, 2 current, 3 "需 " missing, 4+ percent
    EEnergyBarValTextAlign m_eValTextAlign = VALTEXT_CENTER;
    int32_t m_nAnimMode = ANIM_STILL;
    bool m_bPartialRightEnd = true;
    int64_t m_llMaxVal = 0;
    int64_t m_llCurVal = 0;
    int64_t m_llVal2 = 0;
    int64_t m_llShowVal = 0;
    int64_t m_llTargetVal = 0;
    bool m_bMultiAdd = false;
    int32_t m_nMultiStartVal = 0;
    int32_t m_nMultiEndVal = 0;
    int32_t m_nMultiIndex = 0;
    std::vector<int32_t> m_vMultiMax;
    int32_t m_nBarWidth = 0, m_nBarX = 0, m_nBarY = 0;
    int32_t m_nValueX = 0, m_nValueY = 0;
    bool m_bValTextVisible = false;
    StringItem* m_pValText = nullptr;            // child, made on first need
    ImageText* m_pValDigits = nullptr;           // child, made on first need when a digit sprite is set
    TEnergyBarFlashText* m_pFlashText = nullptr; // owned
    int32_t m_nValTextFontHeight = kValTextFontHeight;

private:
    // The maximum as drawing and the animation steps count it.
    int64_t countedMax() const { return m_llMaxVal < 1 ? 1 : m_llMaxVal; }
    int layerWidth(int64_t value) const;
    void drawLayer(int x, int y, int width, CABase* image, bool background, bool withCap);
    void notify(int type);
    bool multiLevelsLeft() const;
};

} // namespace tessel
