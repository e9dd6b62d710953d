// LoginAreaItem: one zone cell of the server list, a private copy of studio
// scene 6 of its owner's project: the formatted zone name, on one line cut at
// its edges, over layout base 0 and the state sprite (sprite 0) showing frame
// (state - 1). The cell is clickable and its owner window is its action
// listener, so a tap reaches the owner's itemAction with the cell as source.
// Main thread only.
#pragma once

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class StringItem;

class LoginAreaItem : public StudioWindow {
public:
    static const int kStudioScene = 6;

    explicit LoginAreaItem(StudioWindow* owner);
    ~LoginAreaItem() override;

    // The name label and the state sprite.
    void initItem();
    // Keeps its own copy of the zone; the label reads the zone list in the player model.
    void bindData(const ORVL::TServerCF& server);
    const ORVL::TServerCF& getServer() const { return m_stServer; }

    StudioWindow* m_pOwner;
    ORVL::TServerCF m_stServer;
    StringItem* m_pNameLabel = nullptr;
    CSprite* m_pStateSprite = nullptr; // the scene's, not owned
};

} // namespace tessel
