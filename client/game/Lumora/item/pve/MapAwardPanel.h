// MapAwardPanel: the pop-up of one map's award chest (studio scene 66): the
// cards of the chest in a MapAwardContainer, the cost line ("消耗", the
// shovel's icon, "  x1") and the get and close buttons. The get button checks
// the map is cleared, a card is left, a shovel is owned and the equipment store
// has room, then puts the owner into card choosing and shuffles the unclaimed
// cards face down; it sends nothing: the owner claims a tapped card (command
// 10) and rebuilds the panel with setData after the reply. The owner is the
// scene that built it and implements MapAwardOwner. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "MapAwardContainer.h"
#include "MapAwardItem.h"

namespace tessel {

class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

// The card-choosing status of a scene that owns a MapAwardPanel.
enum eAwardStatus : int32_t {
    AWARD_STATUS_SHOW = 0,   // the cards are shown; a tap shows the card
    AWARD_STATUS_CHOOSE = 1, // the cards are face down; a tap claims the card
};

// A scene that owns a map award panel: the panel writes its status, and its
// cards (action listener: the scene) reach the scene's itemAction with no window.
class MapAwardOwner {
public:
    virtual ~MapAwardOwner() = default;
    // Run when the shuffled cards are back in their places.
    virtual void reSetEnd(float dt) = 0;
    int32_t m_nMapAwardStatus = AWARD_STATUS_SHOW;
};

class MapAwardPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 66;
    static constexpr int kShovel = 16;
    static constexpr int kCostSprite = 824;
    static constexpr int kGetButton = 3;
    static constexpr int kCloseButton = 4;

    // owner: a SceneBase implementing MapAwardOwner (null: the panel never shows).
    explicit MapAwardPanel(StudioWindow* owner);
    ~MapAwardPanel() override;

    // Builds the cards of the map and stacks the panel on the owner's pop-ups;
    // AWARD_STATUS_CHOOSE shuffles the unclaimed cards and hides the get button.
    void show(int mapId, int status);
    // show without the stacking: rebuilds the panel where it is.
    void setData(int mapId, int status);
    void refresh();
    // Off the owner's pop-ups; the owner's status back to AWARD_STATUS_SHOW.
    void hide() override;
    // The get button's checks after the map-cleared one, then card choosing.
    void sendGetAwardRequest();
    // The player's progress on the map against its stage count (strict: beyond it).
    bool hasPassThisMap(bool strict);

    bool getItemAction(XAPPNode* source, XAPPNode* item);
    bool closeItemAction(XAPPNode* source, XAPPNode* item);

    StudioWindow* m_pOwner;
    SceneBase* m_pOwnerScene;
    int32_t m_nMapId = 0;
    MapAwardContainer* m_pContainer = nullptr;
    StringItem* m_pCostLabel = nullptr;
    CSprite* m_pCostIcon = nullptr;
    StringItem* m_pCostText = nullptr;
    CABase* m_pGetButton = nullptr;
};

} // namespace tessel
