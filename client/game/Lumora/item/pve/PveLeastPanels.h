// The least forms of the stage road's later panels. Not yet built, each only
// records its calls with their arguments and draws its class name in a small
// box (pop-ups as LeastPopPanel, widgets as LeastWidget), never full-view modal:
//   AddFriendPanel (met players),
//   NewBeautyItem (the new beauty row) and CPveTreasureTipPanel (the shovel tips).
// Pop-ups put themselves on the owner's pop-ups on show and take themselves
// off on hide. The road's built panels are included here too, so the road and
// the world map reach all of them through this header. Main thread only.
#pragma once

#include <cstdint>

#include "CPveNextSectionTip.h"
#include "CampaignMsg.h"
#include "ConfPve.h"
#include "FightDetailNewPanel.h"
#include "LeastForms.h"
#include "LeastPopPanel.h"
#include "MapAwardPanel.h"
#include "MapStory.h"
#include "StarAwardPanel.h"

namespace tessel {

class CommData;
class CProject;
class SceneBase;
class StudioWindow;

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
