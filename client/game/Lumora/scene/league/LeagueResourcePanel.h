// LeagueResourcePanel: the small panel (studio scene 421) the league main scene
// opens above one of its four resource buttons: the building's row (a yard's
// output, a store's stock) sliding in, and one button: gather at a yard (181,
// limited per day) or donate at a store. A plain child of the scene drawn on
// top, not a pop-up; a second tap on the same button closes it. While the row
// slides in the scene swallows input. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CABase;
class LeagueMainScene;
class LeagueResourceItem;

class LeagueResourcePanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 421;
    static constexpr int kContainerBase = 0;
    // Layout 1: the looks and buttons; 0 and 2 gather, 1 donates.
    static constexpr int kStoneLookTag = 0;
    static constexpr int kStoreLookTag = 1;
    static constexpr int kWoodLookTag = 2;
    static constexpr float kOpenSeconds = 0.2f;
    // Where the look starts from, against its rest position.
    static constexpr int kLookStartDx = -40;
    static constexpr int kLookStartDy = 40;
    // How far the panel overlaps its button.
    static constexpr int kOverlap = 20;

    explicit LeagueResourcePanel(LeagueMainScene* owner);
    ~LeagueResourcePanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;
    void hide() override;

    void setType(int buildingId);
    void show(CABase* anchor);
    void playAction();
    void onActionEnd();

    LeagueMainScene* m_pOwner;
    int32_t m_nType = 0;
    CABase* m_pLook = nullptr;
    int32_t m_nLookX = 0;
    int32_t m_nLookY = 0;
    LeagueResourceItem* m_pItem = nullptr;
    bool m_bShown = false;
    CABase* m_pAnchor = nullptr;
    // The opening runs and holds the owner's input lock.
    bool m_bOpening = false;

private:
    void gather();
    void dropItem();
};

} // namespace tessel
