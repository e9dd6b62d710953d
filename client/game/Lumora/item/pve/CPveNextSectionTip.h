// CPveNextSectionTip: the small pop-up telling what opens the next chapter of
// the campaign: clearing the chapter's last map on the easy difficulty and
// reaching a total number of stars. The world map and the stage road show it;
// whichever close button the player taps, the tip hides and calls its owner
// back (when the owner gave a callback). Built once by its owner and shown again
// for each chapter; the three condition lines are rewritten by every show.
// Main thread only.
#pragma once

#include "CommonPopPanel.h"
#include "ogeometry.h"

namespace tessel {

class CProject;
class CSprite;
class CABase;
class CPveNextSectionTip;
class SceneBase;
class StringItem;
class XAPPNode;

typedef void (Component::*SEL_SectionTipClose)(CPveNextSectionTip*);

class CPveNextSectionTip : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 459;
    static constexpr int kStarSprite = 2;
    static constexpr int kCloseSprites[2] = {3, 5};

    CPveNextSectionTip(CProject* project, SceneBase* owner, SEL_SectionTipClose onClose);
    ~CPveNextSectionTip() override;

    // Fills the lines for the chapter and stacks the tip on top of the owner's pop-ups.
    void show(int chapter);
    void hide() override;
    // The close buttons' callback: hides, then calls the owner back.
    bool closeTipItemAction(XAPPNode* source, XAPPNode* item);
    // A chapter without maps, or whose last map has no row, keeps the lines as they are.
    void updatePanel(int chapter);

    StringItem* m_pTitleText = nullptr;
    StringItem* m_pClearLine = nullptr;
    StringItem* m_pStarNeedLine = nullptr;
    StringItem* m_pStarHaveLine = nullptr;
    CABase* m_pStarSprite = nullptr;
    opoint m_ptStarPos{};
    SceneBase* m_pOwnerScene;
    SEL_SectionTipClose m_pfnOnClose;

private:
    void init();
};

} // namespace tessel
