// MapAwardContainer: the card area of the map award panel on studio scene 67,
// whose layout holds the card places of the three chest sizes (8 cards from
// base 10, 6 from base 4, any other size from base 0) and the deck (base 18).
// refreshData rebuilds the cards from the player's chest of a map. The shuffle
// is an animation only, on the shared action manager and scheduler: the
// unclaimed cards fly to the deck (0.2 s), the shuffle (a copy of action 1 of
// object 771) starts 0.3 s later and hides them, at its end they turn face
// down and fly back (0.2 s), then the owner's reSetEnd hook runs. The claimed
// cards keep their faces and places. A card whose place the project lacks is
// left out, with one log line. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CActionLayer.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class MapAwardItem;
class SceneBase;

class MapAwardContainer : public StudioWindow, public ActionStateChangeListener {
public:
    static constexpr int kStudioScene = 67;
    static constexpr int kDeckBase = 18;
    static constexpr int kShuffleSprite = 771;
    static constexpr int kShuffleAction = 1;
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kShuffleDelay = 0.3f;
    static constexpr int kShuffleShiftX = 30;

    // owner: the scene whose pop-ups show the panel; every card's action listener.
    explicit MapAwardContainer(SceneBase* owner);
    ~MapAwardContainer() override;

    // The first card place of a chest of that size.
    static int firstPlace(int cards);
    // The cards of the map's chest in the player's record, face up.
    void refreshData(int mapId);
    // The card at index, null outside the cards.
    MapAwardItem* getAwardItem(int index);
    // Starts the shuffle of the unclaimed cards; nothing when none is unclaimed.
    void randomItems();
    void callBackNotify(float dt);
    void reSetItems();
    void NotifyActionStart(Component* action) override;
    void NotifyActionEnd(Component* action) override;
    void clearItems();

    SceneBase* m_pOwnerScene;
    int32_t m_nCardCount = 0;
    std::vector<MapAwardItem*> m_vCards;
    CAction* m_pShuffleAction = nullptr;

private:
    void resetDone();
    // The card's place in this area; false without the layout base.
    bool placeOf(int index, int& x, int& y);
};

} // namespace tessel
