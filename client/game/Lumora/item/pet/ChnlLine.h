// ChnlLine: one strip of five points of a meridian line on the point screen,
// from studio scene 383, whose layout 0 elements 1 to 5 anchor its five point
// widgets. The strip and its widgets report clicks to the point screen, their
// action listener. Every setData rebuilds the five widgets and clears their
// selection; the screen selects again. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "PlayerState.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class ChnlPointItem;
class SceneBase;

class ChnlLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 383;
    static constexpr int kSlots = 5;

    explicit ChnlLine(SceneBase* scene);
    // Deletes the five widgets.
    ~ChnlLine() override;

    // line 1 to 8, strip 0 to 4 within it, nextSlot the slot of the point to open
    // (-1: not in this strip), points the five slots (placeholders {0, 0}).
    void setData(int line, int strip, int nextSlot, const std::vector<ORVL::TGeneralChannelInfo>& points);
    void rebuildAllPoint();
    // The widget of slot 0 to 4; null outside.
    ChnlPointItem* getPointItem(int slot);

    SceneBase* m_pScene;
    std::vector<CABase*> m_vAnchors;
    std::vector<ChnlPointItem*> m_vItems;
    int32_t m_nLine = 1;
    int32_t m_nStrip = 0;
    int32_t m_nNextSlot = -1;
    std::vector<ORVL::TGeneralChannelInfo> m_vPoints;
};

} // namespace tessel
