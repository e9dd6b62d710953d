// CSymposiumAwardItem (studio scene 390, a private copy): one column of the
// placing award panel: the placing's title, the first entry of its gift packet
// (the count multiplied by the row's times), its honour, and either the claim
// button (claimable or claimed) when the placing is the player's, or a plain
// marker. The panel makes one per configuration row on every show and binds it
// once. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfSects.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class Component;
class CSymposiumAwardPanel;
class StringItem;
class XAPPNode;

class CSymposiumAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 390;
    // Layout bases (layer 0).
    static constexpr int kRankBase = 0;
    static constexpr int kClaimFrameBase = 1;
    static constexpr int kIconBase = 2;
    static constexpr int kNameBase = 3;
    static constexpr int kCountBase = 4;
    static constexpr int kHonourLabelBase = 5;
    static constexpr int kHonourBase = 6;
    static constexpr int kFrameBase = 7;
    static constexpr int kIconFrameBase = 8;
    // Scene sprites: the claim button and the marker of other placings.
    static constexpr int kClaimSprite = 1;
    static constexpr int kMarkerSprite = 2;
    static constexpr int kClaimableFrame = 0;
    static constexpr int kClaimedFrame = 3;
    // The action under the claim button: action 33 of the common icons.
    static constexpr int kClaimFrameObject = 532;
    static constexpr int kClaimFrameAction = 33;

    explicit CSymposiumAwardItem(CSymposiumAwardPanel* panel);
    ~CSymposiumAwardItem() override;

    // Title, packet entry, honour and claim state of the row; m_bClaimed is read.
    void bindData(const ORVL::TWulinAward& award);
    // The claim button's callback: the panel decides.
    bool getWuLinAwardItemAction(XAPPNode* source, XAPPNode* item);
    // Takes off and deletes what the last bind made.
    void clear();

    // "武林盟主", "天下第二", else "前" + standing + "强".
    static std::string rankTitle(int32_t standing);

    CSymposiumAwardPanel* m_pPanel; // not owned
    ORVL::TWulinAward m_stAward;
    StringItem* m_pRankText = nullptr;
    StringItem* m_pHonourText = nullptr;
    std::vector<Component*> m_vAwardComponents; // owned
    CAction* m_pClaimFrame = nullptr;
    bool m_bCanClaim = false;
    // Set by the panel before the bind: the player's award of the viewed tournament is claimed.
    bool m_bClaimed = false;
};

} // namespace tessel
