// CRankEventPanel: the sect-event invitation the stage road shows after a won
// fight that triggered sect events (studio scene 343): the number of all
// pending events in image digits, a hint, and a talk bubble that fades in,
// holds and fades out on each show. "Go now" opens the sect map, pushed; the
// other two buttons only close it. The owner makes it once and shows it many
// times; it stands once on the owner's pop-ups, under the mask, 20 points
// below centre. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class CFightTip;
class ImageText1;
class StringItem;
class XAPPNode;

class CRankEventPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 343;
    static constexpr int kCountBase = 0;
    static constexpr int kHintBase = 1;
    static constexpr int kCloseSprite = 1;
    static constexpr int kNowSprite = 5;
    static constexpr int kLaterSprite = 6;
    static constexpr int kDigitsObject = 1105;
    static constexpr int kTipObject = 1166;
    // Below the owner's centre, in points.
    static constexpr int kDrop = 20;
    static constexpr float kTipFadeInSeconds = 0.2f;
    static constexpr float kTipHoldSeconds = 2.0f;
    static constexpr float kTipFadeOutSeconds = 0.5f;

    explicit CRankEventPanel(StudioWindow* owner);
    // Stops the actions on the panel and its bubble, then takes it off the owner.
    ~CRankEventPanel() override;

    void show();
    void hide() override;
    // The count, and the bubble's fades started afresh.
    void refresh();

    bool waitProcessItemAction(XAPPNode* sprite, XAPPNode* target);
    bool nowProcessItemAction(XAPPNode* sprite, XAPPNode* target);
    bool closePanelItemAction(XAPPNode* sprite, XAPPNode* target);

    StudioWindow* m_pOwner;
    ImageText1* m_pEventCount = nullptr;
    StringItem* m_pHintText = nullptr;
    CFightTip* m_pTip = nullptr;

private:
    void init();
    static void ownerDeleted(void* panel, SceneBase* scene);
};

} // namespace tessel
