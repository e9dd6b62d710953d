// GroupFullItem: one member of a full sect whom the player may fight to take his
// place, on a private copy of studio scene 334: portrait scaled to the width of
// its element, name, rank, level and fight power, and the fight button (sprite
// type 2), which the selection scene answers as the row's listener. Main thread only.
#pragma once

#include "SectRankMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class GroupFullItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 334;
    static constexpr int kPortraitBase = 0;
    static constexpr int kNameBase = 1;
    static constexpr int kRankBase = 2;
    static constexpr int kLevelBase = 3;
    static constexpr int kPowerBase = 4;
    static constexpr int kTagFight = 2;
    static constexpr int kPortraitKind = 2;

    explicit GroupFullItem(SceneBase* owner);
    ~GroupFullItem() override;

    // Fills the row, replacing the previous portrait.
    void bindData(const ORVL::TArenaUserData& user);
    // The portrait's scale: the element's width over the picture's, 1 when either is 0.
    static float portraitScale(int baseWidth, int pictureWidth);

    SceneBase* m_pParentScene;
    CAction* m_pPortrait = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pRankLabel = nullptr;
    StringItem* m_pLevelLabel = nullptr;
    StringItem* m_pPowerLabel = nullptr;
    ORVL::TArenaUserData m_stUser;
};

} // namespace tessel
