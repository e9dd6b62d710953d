// YTTXActiveScene: the events hub's collection page of chain type 7 (index 15):
// own every general of one of two fates the step names. It shows each fate's
// name and up to four of its generals; the claim button is live when the player
// holds a fate whole and the server keeps a record of the step (the record's
// status is not consulted). Main thread only.
#pragma once

#include "CollectionChainScene.h"

namespace tessel {

class CSprite;
class XAPPNode;

class YTTXActiveScene : public CollectionChainScene {
public:
    static const int kStudioScene = 595;
    // Layout 0.
    static const int kCountDownBase = 10;
    static const int kFirstGiftBase = 13;
    static const int kGiftCells = 4; // elements 13 to 16
    static const int kFateCardBase[2];
    static const int kFateNameBase[2];
    static const int kFateCaptionBase[2];
    static const size_t kMaxFateCards = 4;
    // Scene sprites.
    static const int kClaimSprite = 0;

    YTTXActiveScene(SceneBase* hub, CProject* project, int32_t activeId);
    ~YTTXActiveScene() override;

    void init();
    bool gotoGetGiftItemAction(XAPPNode* clicked, XAPPNode* target);
    void onRequestChainActiveGift();
    // The cards and the two labels of fate slot 0 or 1.
    void addFateItem(int slot, int32_t fateId);
    // Whether the player owns every general of the fate of key 0 or, failing that, of key 1.
    bool checkStatus();

    // The name and the caption of fate slot 0, then of fate slot 1.
    StringItem* m_pFateNameLabels[4] = {};
    CSprite* m_pClaimSprite = nullptr; // the studio scene's

protected:
    void refreshButtons() override;

private:
    bool fateComplete(int32_t fateId);
};

} // namespace tessel
