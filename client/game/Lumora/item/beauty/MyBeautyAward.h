// The beauty hall's summary bar: the number of beauties pursued, the button to
// the count awards with its badge (a reached milestone unclaimed), and the
// button that opens every openable gift at once (command 44) with its badge (a
// gift can be opened); the open-all button shows only from six pursued
// beauties and stage 8 of map 3 passed. Studio scene 545; the hall owns it and
// refreshes it with its tiles. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CABase;
class CSprite;
class StringItem;
class XAPPNode;

class MyBeautyAward : public StudioWindow {
public:
    static constexpr int kStudioScene = 545;
    static constexpr int kLabelElement = 0;
    static constexpr int kCountElement = 1;
    static constexpr int kCountAwardSprite = 0; // layer 1
    static constexpr int kBadgeSprite = 1;      // layer 1: badge A
    static constexpr int kOpenAllSprite = 2;    // layer 1
    // Badge B stands this far right of badge A.
    static constexpr int kBadgeBOffset = 176;
    static constexpr int kOpenAllMinPursued = 6;

    explicit MyBeautyAward(StudioWindow* owner);
    ~MyBeautyAward() override;

    void initItem();
    // Count text, badges and the open-all button from the player model.
    void refresh();
    // The count award button: the owner hall's count award pop-up.
    bool showOneKeyBeautyAwardPanel(XAPPNode* clicked, XAPPNode* target);
    // The open-all button: command 44.
    bool doGetOneKeyBeautyAward(XAPPNode* clicked, XAPPNode* target);

    static int32_t getMyBeautyCount();
    // A milestone reached by the pursued count and not yet claimed.
    static bool isNewAward();
    // A plate of the profile can be opened (state 1).
    static bool isCanOneKeyOpen();

    StudioWindow* m_pOwner;
    StringItem* m_pLabel = nullptr;
    StringItem* m_pCountText = nullptr;
    CABase* m_pBadgeA = nullptr; // of the studio scene
    CSprite* m_pBadgeB = nullptr;
    std::vector<Component*> m_vChildren; // owned
};

} // namespace tessel
