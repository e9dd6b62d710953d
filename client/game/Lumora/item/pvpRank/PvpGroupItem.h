// PvpGroupItem: one sect tile of the sect selection, on a private copy of studio
// scene 324: the sect's tile picture (clickable, carrying the sect id as its
// integer value 0), a veil over a sect the player does not know, the mark and
// the quit button on the player's own sect, and the best rank he reached there.
// Clicks go to the tile's listener, the selection scene; the quit button calls
// the scene's quit panels. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class PvpRankSelectScene;
class StringItem;
class XAPPNode;

class PvpGroupItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 324;
    static constexpr int kBestRankBase = 2;
    // Project sprites: the tiles by action (sect id - 100, action 0 the veil), the mark, the quit button.
    static constexpr int kTileObject = 1145;
    static constexpr int kMineMarkObject = 1703;
    static constexpr int kQuitButtonObject = 1702;
    static constexpr int kMineMarkX = 10;
    static constexpr int kMineMarkY = 10;
    static constexpr int kQuitButtonX = 120;
    static constexpr int kQuitButtonY = 10;

    PvpGroupItem(PvpRankSelectScene* scene, CProject* project);
    ~PvpGroupItem() override;

    bool itemAction(Component* source, Component* item) override;

    void setGroupIdAndStatus(int32_t sectId, bool known);
    // Removes and deletes the pictures, the quit button and the best-rank line.
    void clearResource();
    // The quit button's callback: the scene's quit panels.
    bool giveUpGroupItemAction(XAPPNode* source, XAPPNode* target);

    PvpRankSelectScene* m_pParentScene;
    int32_t m_nGroupId = 0;
    bool m_bKnown = false;
    CAction* m_pEmblem = nullptr;
    CAction* m_pVeil = nullptr;
    CAction* m_pMineMark = nullptr;
    CSprite* m_pQuitButton = nullptr;
    StringItem* m_pBestRankLabel = nullptr;
};

} // namespace tessel
