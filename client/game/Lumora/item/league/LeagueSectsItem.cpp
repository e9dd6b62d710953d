#include "LeagueSectsItem.h"

#include "ConfLeague.h"
#include "StringItem.h"

// Not yet built: the row's drawing, checks, buttons and timer come with the
// team-art row itself. Until then the row loads its studio scene and shows it
// as the studio drew it, so the build screen can list it.
namespace tessel {

LeagueSectsItem::LeagueSectsItem(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
}

LeagueSectsItem::~LeagueSectsItem() = default;

void LeagueSectsItem::bindData(int artId) {
    m_nArtId = artId;
}

bool LeagueSectsItem::getBuildCondition(int) {
    return false;
}

void LeagueSectsItem::setConditionStr(const ORVL::TLeagueItemInfoDb&, StringItem*, CSprite*) {}

bool LeagueSectsItem::canUpgrade() {
    return false;
}

bool LeagueSectsItem::doUpgrade(XAPPNode*, XAPPNode*) {
    return true;
}

void LeagueSectsItem::updateTimer(float) {}

} // namespace tessel
