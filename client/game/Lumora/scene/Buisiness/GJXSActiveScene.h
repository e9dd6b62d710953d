// GJXSActiveScene: the events hub's collection page of chain type 6 (index 14):
// a count the server keeps, shown as pieces against the target in picture
// digits; the go button (to the shop) shows until the target is reached, then
// the claim button. Main thread only.
#pragma once

#include "CollectionChainScene.h"

namespace tessel {

class CSprite;
class ImageText;
class XAPPNode;

class GJXSActiveScene : public CollectionChainScene {
public:
    static const int kStudioScene = 588;
    // Layout 0.
    static const int kCountDownBase = 0;
    static const int kProgressBase = 1;
    static const int kFirstGiftBase = 2;
    static const int kGiftCells = 4; // elements 2 to 5
    static const int kTargetBase = 6;
    static const int kDigitsObject = 1961;
    // Scene sprites.
    static const int kGoSprite = 0;
    static const int kClaimSprite = 1;

    GJXSActiveScene(SceneBase* hub, CProject* project, int32_t activeId);
    ~GJXSActiveScene() override;

    void init();
    bool gotoLotterSoulItemAction(XAPPNode* clicked, XAPPNode* target);
    bool gotoGetGiftItemAction(XAPPNode* clicked, XAPPNode* target);

    StringItem* m_pProgressLabel = nullptr;
    ImageText* m_pTargetDigits = nullptr;
    CSprite* m_pGoSprite = nullptr;    // the studio scene's
    CSprite* m_pClaimSprite = nullptr; // the studio scene's

protected:
    void refreshButtons() override;
};

} // namespace tessel
