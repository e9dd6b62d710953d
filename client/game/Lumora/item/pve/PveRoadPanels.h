// The stage road's panels in one header, so the road and the world map reach
// all of them through it. Main thread only.
#pragma once

#include <cstdint>

#include "AddFriendPanel.h"
#include "CPveNextSectionTip.h"
#include "CampaignMsg.h"
#include "ConfPve.h"
#include "FightDetailNewPanel.h"
#include "MapAwardPanel.h"
#include "MapStory.h"
#include "NewBeautyItem.h"
#include "StarAwardPanel.h"

namespace tessel {

class CommData;
class CProject;
class SceneBase;
class StudioWindow;

} // namespace tessel
