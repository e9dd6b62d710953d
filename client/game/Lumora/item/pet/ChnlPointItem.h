// ChnlPointItem: one point of a meridian line on the point screen, from its own
// copy of studio scene 384: a frame whose look tells the point's quality (closed,
// opened by quality, or next to open), the icon of the attribute its type raises,
// the value in image digits, a selection mark and the one-shot effect played when
// a request on the point succeeds. It handles no click itself: its sprites report
// to the point screen, its action listener, with the widget as sender. The effect's
// end hands back to the screen, which refills and unlocks. Main thread only.
#pragma once

#include <cstdint>

#include "CActionLayer.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CABase;
class CSprite;
class ImageText;
class PetChnlPointScene;
class SceneBase;

class ChnlPointItem : public StudioWindow, public ActionStateChangeListener {
public:
    static constexpr int kStudioScene = 384;
    // Layout 0: the icon and value anchors; layout 1: the frame and the selection mark.
    static constexpr int kIconAnchor = 0;
    static constexpr int kValueAnchor = 1;
    static constexpr int kFrameSprite = 0;
    static constexpr int kSelSprite = 1;
    static constexpr int kIconObject = 1260;
    static constexpr int kDigitObject = 1268;
    static constexpr int kEffectObject = 737;
    static constexpr int kClosedFrame = 0;
    static constexpr int kNextFrame = 6;
    // The digits move this far right of the anchor below 10 and left of it from 100.
    static constexpr int kDigitShift = 10;
    static constexpr int kEffectAt = 5;

    explicit ChnlPointItem(SceneBase* scene);
    ~ChnlPointItem() override;

    // index: the point index 0 to 199; a point of type 0 and value 0 is not opened.
    void setData(int index, int typeId, int value, bool isNext);
    void setSelected(bool selected);
    // Replaces any earlier effect by a new one played once over the point.
    void playEffect();
    void clearEffect();
    // Takes the attribute icon off and deletes it.
    void clearResource();

    void NotifyActionStart(Component* c) override;
    void NotifyActionEnd(Component* c) override;

    PetChnlPointScene* m_pScene;
    int32_t m_nIndex = 0;
    int32_t m_nTypeId = 0;
    int32_t m_nValue = 0;
    bool m_bSelected = false;
    CAction* m_pIcon = nullptr;
    ImageText* m_pValueText = nullptr;
    CABase* m_pIconAnchor = nullptr;
    CABase* m_pValueAnchor = nullptr;
    CSprite* m_pFrameSprite = nullptr;
    CSprite* m_pSelSprite = nullptr;
    CAction* m_pEffect = nullptr;
};

} // namespace tessel
