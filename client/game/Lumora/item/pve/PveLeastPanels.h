// The least forms of the stage road's later panels. Not yet built, each only
// records its calls with their arguments and draws its class name in a small
// box (pop-ups as LeastPopPanel, widgets as LeastWidget), never full-view modal:
//   MapAwardPanel, MapAwardContainer and MapAwardItem (the map's award chest),
//   MapStory (the chapter story pop-up), AddFriendPanel (met players) and
//   NewBeautyItem (the new beauty row).
// Pop-ups put themselves on the owner's pop-ups on show and take themselves
// off on hide. The road's built panels are included here too, so the road and
// the world map reach all of them through this header. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CPveNextSectionTip.h"
#include "CampaignMsg.h"
#include "ConfPve.h"
#include "FightDetailNewPanel.h"
#include "LeastForms.h"
#include "LeastPopPanel.h"
#include "StarAwardPanel.h"

namespace tessel {

class CommData;
class CProject;
class SceneBase;
class StudioWindow;

// The card-choosing status of a scene that owns a MapAwardPanel.
enum eAwardStatus : int32_t {
    AWARD_STATUS_SHOW = 0,
    AWARD_STATUS_CHOOSE = 1,
};

// A scene that owns a map award panel: the panel sets its status.
class MapAwardOwner {
public:
    virtual ~MapAwardOwner() = default;
    int32_t m_nMapAwardStatus = AWARD_STATUS_SHOW;
};

// Not yet built: one card of the map award chest; integer value 0 its index.
class MapAwardItem : public LeastWidget {
public:
    explicit MapAwardItem(int index);
};

// Not yet built: the card area of the map award chest.
class MapAwardContainer : public Component {
public:
    ~MapAwardContainer() override;
    // The card at index, null outside the cards.
    MapAwardItem* getAwardItem(int index);
    void clear();
    std::vector<MapAwardItem*> m_vItems;
};

// Not yet built: the map award chest. show and setData make one clickable card
// per award of the shown map's chest in the player's record, listener = the
// owner; hide sets the owner's status back to AWARD_STATUS_SHOW.
class MapAwardPanel : public LeastPopPanel {
public:
    explicit MapAwardPanel(SceneBase* owner);
    ~MapAwardPanel() override;
    using LeastPopPanel::show;
    void show(int mapId, int status);
    void setData();
    void hide() override;
    void sendGetAwardRequest();
    int32_t m_nMapId = 0;
    int32_t m_nStatus = AWARD_STATUS_SHOW;
    MapAwardContainer* m_pContainer;
};

// Not yet built: the chapter story pop-up.
class MapStory : public LeastPopPanel {
public:
    explicit MapStory(SceneBase* owner) : LeastPopPanel(owner, "MapStory") {}
};

// Not yet built: the met players panel.
class AddFriendPanel : public LeastPopPanel {
public:
    explicit AddFriendPanel(SceneBase* scene) : LeastPopPanel(scene, "AddFriendPanel") {}
};

// Not yet built: the new beauty row; m_nBeautyId is the beauty it shows (tests set it).
class NewBeautyItem : public LeastWidget {
public:
    explicit NewBeautyItem(StudioWindow* scene);
    void refresh();
    int32_t m_nBeautyId = 0;
};

} // namespace tessel
