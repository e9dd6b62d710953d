// LevelMapEntry: one campaign map on a chapter page of the world map: the
// map's picture with its name, a badge (locked or cleared), the marker of the
// map the player is on, the stage progress bar, the star text over its
// background, the flag of a reached star box not yet taken and, while the map
// can be played, the fight icon. The page builds it from the scene's project,
// places it and applies the map's status; a tap on it reaches the page, which
// hands it back here to send the enter-map request. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class CProject;
class CSprite;
class EnergyBar;
class StringItem;

enum enLevelStatus : int32_t {
    LEVEL_STATUS_LOCKED = 0,      // the player has no record of the map
    LEVEL_STATUS_NEW = 1,         // a record with progress 0
    LEVEL_STATUS_IN_PROGRESS = 2, // progress 1 to the stage count - 1
    LEVEL_STATUS_CLEARED = 3,     // progress at least the stage count
};

class LevelMapEntry : public StudioWindow {
public:
    static constexpr int kMarkSprite = 433;
    static constexpr int kBadgeSprite = 434;
    static constexpr int kMapSpriteBase = 434; // the picture of map m is this + m
    static constexpr int kMaxPictureMap = 40;
    static constexpr int kNameSprite = 432; // action = map id
    static constexpr int kStarBgSprite = 1475;
    static constexpr int kStarFlagSprite = 1445;
    static constexpr int kFightSprite = 1561;
    static constexpr int kBarBackSprite = 409;
    static constexpr int kBarSprite = 400;
    static constexpr int kBarWidth = 100;
    static constexpr int kStarTextWidth = 80;
    static constexpr int kStarTextHeight = 18;
    static constexpr int kStarTextFont = 16;
    static constexpr uint32_t kStarTextColour = 0xFFFF9933;
    static constexpr int kFightX = 63;
    static constexpr int kFightY = 0;

    // The picture of a map: 434 + the id for ids 0 to 40, else 0.
    static int getSpriteIdByMapId(int mapId);

    LevelMapEntry(CProject* project, int mapId, int spriteId);
    // Releases the file resources of its parts.
    ~LevelMapEntry() override;

    // The fight icon comes off first; a value above 3 changes nothing else.
    void setLevelStatus(enLevelStatus status, bool showMark);
    // The bar shows max(progress, 0) of max while progress is below max, else it hides.
    void setProgress(int progress, int max);
    // Shows the star text, refreshed.
    void updateStarFlag();
    // A box of 1 to 3 reached and not in the record's taken boxes.
    bool getStarAwardFlag();
    // The entry at (x, y) of the page; its parts around the name rectangle (page coordinates).
    void movePosition(int x, int y, orect nameRect);
    // With data set and source an entry: the enter-map request for this map; 1.
    bool itemAction(Component* source, Component* data) override;

    int32_t m_nMapId;
    int32_t m_nProgress = 0;
    int32_t m_nProgressMax = 0;
    enLevelStatus m_eStatus = LEVEL_STATUS_LOCKED;
    CSprite* m_pMapSprite = nullptr;
    CSprite* m_pMarkSprite = nullptr;
    CSprite* m_pBadgeSprite = nullptr;
    EnergyBar* m_pProgressBar = nullptr;
    CAction* m_pNameAction = nullptr;
    CSprite* m_pStarBgSprite = nullptr;
    StringItem* m_pStarText = nullptr;
    CSprite* m_pStarFlagSprite = nullptr;
    CSprite* m_pFightSprite = nullptr; // a child only while new or in progress

private:
    // A copy of the project sprite, or an empty sprite when the project lacks it.
    CSprite* part(CProject* project, int spriteId, bool withRes);
    void refreshStarText();
};

} // namespace tessel
