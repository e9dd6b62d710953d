// PonyRollPopPanel: the meet-a-beauty pop-up on studio scene 171: her figure and
// name, the charm level and the count of the item that pursuing her costs (red
// when short), her details (BeautyListZone) and, while a charm event runs for a
// player who courts a beauty of rank at most that of beauty 1005, a banner to
// the event. Its button pursues her (command 34, only when the owner is the meet
// scene, a PonyRollOwner; elsewhere it opens the meet scene with her brought
// into view), opens her interaction screen once she is pursued, or says how she
// is obtained. Any scene may own one and call show with a beauty's row; the
// shared award panel gets it through the beauty pop-up maker. The charm tips
// (GetMLTipsPanel) are made on first use; the missing-silver notice
// (CourtyardGPopPanel) at construction. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "BeautyPopMaker.h"
#include "CommonPopPanel.h"
#include "ConfBeauties.h"

namespace tessel {

class BeautyListZone;
class CAction;
class CourtyardGPopPanel;
class CSprite;
class GetMLTipsPanel;
class SceneBase;
class StringItem;
class XAPPNode;

class PonyRollPopPanel : public CommonPopPanel, public IBeautyPopPanel {
public:
    static constexpr int kStudioScene = 171;
    static constexpr int kFigureElement = 0;
    static constexpr int kNeedTitleElement = 1;
    static constexpr int kCharmLabelElement = 2;
    static constexpr int kCharmValueElement = 3;
    static constexpr int kCharmIconElement = 4;
    static constexpr int kCostElement = 5;
    static constexpr int kNameElement = 6;
    static constexpr int kZoneElement = 7;
    static constexpr int kEventTextElement = 8;
    static constexpr int kPursueSprite = 0;
    static constexpr int kCloseSprite = 4;
    static constexpr int kNeedBackSprite = 5;
    static constexpr int kNameBackSprite = 6;
    static constexpr int kEventSprite = 8;
    static constexpr int kCharmIconObject = 542;
    // Pursue button frames by state.
    static constexpr int kFrameKnown = 0;
    static constexpr int kFrameUnknown = 1;
    static constexpr int kFrameIntimate = 3;
    static constexpr int kFramePursued = 4;
    // The banner's rank limit is that of this beauty.
    static constexpr int16_t kEventRankBeauty = 1005;

    explicit PonyRollPopPanel(SceneBase* owner);
    ~PonyRollPopPanel() override;

    // Fills the pop-up for the beauty and stands it on top of the owner's pop-ups,
    // masked and centred; nothing without an owner.
    void show(const ORVL::TBeautyCF& beauty) override;
    void hide() override;
    void loadPanelInfo();
    void clear();
    // 1 when the pursue went ahead (the request sent, or the meet scene opened).
    int32_t composeBeauty();
    // The event button: hides the pop-up, then opens the running charm event.
    bool gotoBeautyAcitve(XAPPNode* node, XAPPNode* target);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pOwner;
    CourtyardGPopPanel* m_pSilverPanel = nullptr;
    CAction* m_pPortrait = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pNeedTitle = nullptr;
    StringItem* m_pCharmLabel = nullptr;
    StringItem* m_pCharmValue = nullptr;
    CAction* m_pCharmIcon = nullptr;
    StringItem* m_pCostValue = nullptr;
    StringItem* m_pEventText = nullptr;
    // The scene's sprites 0, 5, 6 and 8 raised over the parts as children (the
    // scene's own hidden); null where the project lacks one.
    CSprite* m_pPursueButton = nullptr;
    CSprite* m_pNeedBack = nullptr;
    CSprite* m_pNameBack = nullptr;
    CSprite* m_pEventButton = nullptr;
    ORVL::TBeautyCF m_stBeautyCf;
    std::vector<Component*> m_vParts; // owned: the figure
    BeautyListZone* m_pListZone = nullptr;
    GetMLTipsPanel* m_pTipsPanel = nullptr;

private:
    // The player courts (state 2 or 3) a beauty ranked at most as beauty 1005.
    bool eventEligible() const;
    void refreshEventBanner();
    void toFront(Component* c);
};

} // namespace tessel
