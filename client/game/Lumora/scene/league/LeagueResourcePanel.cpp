/*
 * Shows one building's row above a resource button of the league main scene and turns a tap on its
 * own button into a gather request or the donate view. setType has to run before show, because the
 * opening reads the building id and the look chosen there. show puts the panel on top of the
 * owner, and playAction builds a new row, starts the slide and takes one input lock. onActionEnd,
 * hide or a replacing playAction gives that lock back, with m_bOpening telling whether it is held.
 */
#include "LeagueResourcePanel.h"

#include <string>

#include "CCActions.h"
#include "CCAppendAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "ConfLeague.h"
#include "LeagueCommon.h"
#include "LeagueMainScene.h"
#include "LeagueMsg.h"
#include "LeagueResourceItem.h"
#include "PanelLayout.h"
#include "SceneRequest.h"
#include "Toast.h"

namespace tessel {

namespace {
CABase* resourcePanelLook(LeagueResourcePanel& panel, int tag) {
    return panelSceneSprite(panel, LeagueResourcePanel::kStudioScene, tag);
}
CABase* resourcePanelContainer(LeagueResourcePanel& panel) {
    return panelLayoutBase(panel, LeagueResourcePanel::kStudioScene, 0, LeagueResourcePanel::kContainerBase);
}
} // namespace

LeagueResourcePanel::LeagueResourcePanel(LeagueMainScene* owner) : CommonPopPanel(nullptr), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    // The rest position is read once, before an opening moves a look, and from the wood look
    // alone; the stone and store looks are placed by it too.
    if (CABase* rest = resourcePanelLook(*this, kWoodLookTag)) {
        m_nLookX = rest->getX();
        m_nLookY = rest->getY();
    }
}

LeagueResourcePanel::~LeagueResourcePanel() {
    dropItem();
}

void LeagueResourcePanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool LeagueResourcePanel::execute(int, void*) {
    return false;
}

void LeagueResourcePanel::setType(int buildingId) {
    m_nType = buildingId;
    // An id that is neither yard gets the store look, so the stores share one donate button.
    const int shown = buildingId == LeagueResourceItem::kStoneYard  ? kStoneLookTag
                      : buildingId == LeagueResourceItem::kWoodYard ? kWoodLookTag
                                                                    : kStoreLookTag;
    m_pLook = nullptr;
    for (int tag : {kStoneLookTag, kStoreLookTag, kWoodLookTag}) {
        CABase* look = resourcePanelLook(*this, tag);
        if (look == nullptr)
            continue;
        look->setVisible(tag == shown);
        if (tag == shown)
            m_pLook = look;
    }
}

void LeagueResourcePanel::show(CABase* anchor) {
    if (m_pOwner == nullptr)
        return;
    // The anchor alone does not tell that the panel is open: m_pAnchor keeps its value after hide,
    // so m_bShown has to agree before a tap counts as the closing one.
    if (anchor == m_pAnchor && m_bShown) {
        hide();
        return;
    }
    m_bShown = true;
    m_pAnchor = anchor;
    playAction();
    // Removing first keeps the panel from being appended twice when it moves straight from one
    // button to another.
    m_pOwner->remove(this);
    m_pOwner->append(this);
    // With a button at y 300 and a panel 120 high, the panel stands at 300 + 20 - 120 = 200 and
    // ends at 320, 20 below the button's top.
    if (anchor != nullptr)
        setPosition(anchor->getX(), anchor->getY() + kOverlap - getHeight());
}

void LeagueResourcePanel::dropItem() {
    if (m_pItem == nullptr)
        return;
    // The container has to let go of the row before the delete, or it would keep a dangling child.
    if (CABase* container = resourcePanelContainer(*this))
        container->remove(m_pItem);
    m_pItem->remvoveAllActions();
    delete m_pItem;
    m_pItem = nullptr;
}

void LeagueResourcePanel::playAction() {
    CABase* container = resourcePanelContainer(*this);
    if (m_bOpening) {
        // A new opening replaces the one running: one lock for one opening.
        remvoveAllActions();
        m_bOpening = false;
        m_pOwner->stopOneBlocking();
    }
    dropItem();
    m_pItem = new LeagueResourceItem(m_pOwner);
    m_pItem->bindData(m_nType);
    if (container == nullptr) {
        // No container to slide the row into: the panel opens without it.
        return;
    }
    // The row is appended one container width to the right, so clipping hides it until it slides
    // in.
    container->setClipRectSetting(true);
    if (m_pLook != nullptr) {
        m_pLook->remvoveAllActions();
        m_pLook->setPosition(m_nLookX + kLookStartDx, m_nLookY + kLookStartDy);
    }
    // Without a look a delay of the same length takes its place, since a null in the argument list
    // of CCSpawn would end the list before the row's action.
    CCFiniteTimeAction* look =
        m_pLook != nullptr ? static_cast<CCFiniteTimeAction*>(CCTargetedAction::create(
                                 m_pLook, CCSpawn::create(CCMoveTo::create(kOpenSeconds, opoint(m_nLookX, m_nLookY)),
                                                          CCFadeIn::create(kOpenSeconds), nullptr)))
                           : static_cast<CCFiniteTimeAction*>(CCDelayTime::create(kOpenSeconds));
    CCFiniteTimeAction* row =
        CCTargetedAction::create(m_pItem, CCSpawn::create(CCMoveTo::create(kOpenSeconds, opoint(0, 0)),
                                                          CCFadeIn::create(kOpenSeconds), nullptr));
    m_bOpening = true;
    runAction(CCSequence::create(CCAppendAction::create(container, m_pItem, opoint(container->getWidth(), 0), false),
                                 CCSpawn::create(look, row, nullptr),
                                 CCCallFunc::create(this, callfunc_selector(LeagueResourcePanel::onActionEnd)),
                                 nullptr));
    m_pOwner->startOneBlocking();
}

void LeagueResourcePanel::onActionEnd() {
    if (!m_bOpening)
        return;
    m_bOpening = false;
    m_pOwner->stopOneBlocking();
}

void LeagueResourcePanel::hide() {
    if (m_pOwner == nullptr)
        return;
    m_bShown = false;
    // Taken off the scene, the opening would pause and keep the input locked.
    remvoveAllActions();
    if (m_bOpening) {
        m_bOpening = false;
        m_pOwner->stopOneBlocking();
    }
    m_pOwner->remove(this);
    if (m_pLook != nullptr) {
        m_pLook->remvoveAllActions();
        m_pLook->setPosition(m_nLookX, m_nLookY);
    }
    if (CABase* container = resourcePanelContainer(*this))
        container->remvoveAllActions();
    dropItem();
}

bool LeagueResourcePanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || m_pOwner == nullptr)
        return true;
    switch (sprite->m_nType) {
    case kStoreLookTag:
        m_pOwner->showDonate(m_nType == LeagueResourceItem::kStoneStore ? 1 : 2);
        m_pOwner->playClickSound();
        hide();
        break;
    case kStoneLookTag:
    case kWoodLookTag:
        gather();
        break;
    default:
        break;
    }
    return true;
}

void LeagueResourcePanel::gather() {
    CommData& data = *m_pOwner->m_pCommData;
    if (leagueJoinedToday(data)) {
        m_pOwner->showNoRightPanel();
        hide();
        return;
    }
    const ORVL::TLeagueSelfDataDb& self = data.m_stProfile.leagueSelf;
    const int32_t done = m_nType == LeagueResourceItem::kStoneYard ? self.digCount : self.chopCount;
    const auto& buildings = data.m_stLeagueData.buildings;
    auto building = buildings.find(m_nType);
    const int32_t level = building != buildings.end() ? building->second.level : 0;
    ORVL::TLeagueBuildingCF row;
    // A missing building counts as level 0, and without a configuration row the limit is 0, so
    // that no gathering is left for today.
    const int32_t limit = data.getLeagueBuildCf(m_nType, level, row) == 1 ? row.dailyGatherLimit : 0;
    // The counter only counts if its reset falls on today's date. With a limit of 5 and 5 done, a
    // reset today ends in the toast, while a reset yesterday still sends the request.
    if (!sameDayAtZone8(data.m_stProfile.dailyResetTime, data.getServerNow()) || done < limit) {
        ORVL::TLeagueExcavateParamIn in;
        in.leagueId = std::to_string(data.m_stLeagueData.leagueId);
        in.buildingId = m_nType;
        queueRequestOn(&data, m_pOwner->m_pProtocolTransfer, nullptr, CMD_EXCAVATE, in, true);
    } else {
        Toast::show(m_nType == LeagueResourceItem::kStoneYard ? "今日已经不可挖掘" : "今日已经不可砍伐", false, 2.0f,
                    0.0f);
    }
    m_pOwner->playClickSound();
    hide();
}

} // namespace tessel
