// The stage road's click dispatch, the fight start, the feature notices, the
// star box and map award claims, the task row and the feature checks.
#include "PointsScene.h"

#include <string>

#include "BeautyScene.h"
#include "BeautyMsg.h"
#include "CAction.h"
#include "CAddItemPanel.h"
#include "CCActionCallFunc.h"
#include "CCActionComposite.h"
#include "CCommAwardPanel.h"
#include "CPersonInfoPanel.h"
#include "CRankEventPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "GNOpenMsg.h"
#include "GameRandom.h"
#include "NotificationCenter.h"
#include "ORVLDef.h"
#include "PointPanel.h"
#include "PonyRollPopPanel.h"
#include "ProtocolData.h"
#include "PveMap.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SetPetTeamPanel.h"
#include "StoryPlay.h"
#include "StageTaskPanels.h"
#include "TextUtil.h"
#include "Toast.h"
#include "UserProfileBar.h"
#include "app_os.h"

namespace tessel {

namespace {

// Handles what the player does on the road. itemAction lets the base class and the road view's end
// state take a tap first, then hands it to the step for its source. A map change saves the shown
// ids, writes the new one and sends a request, and the saved ids come back if it cannot be sent. A
// fight start opens the detail panel and registers an observer that brings up the team panel.
// Level notices are picked by passLvlGuide, shown by showGNOpenMsg and answered by gongnengOpenAct
// or gongnengOpenClose.
const int kRoadChestKind = 2;
const int32_t kRoadFirstBeauty = 1001;
const int kRoadBeautyFreed = 2; // a state at most this: not yet freed
// What getFightBg returns when the map or stage is unknown or the stage lists no background.
const int kRoadFightBgSeedless = -1;
const char kRoadBeautyLocked[] = "解救香香后方可进入";
const char kRoadEquipFull[] = "装备库满，请清理装备！";
const char kRoadBoxClaimable[] = "该宝箱可领取";
const char kRoadBoxTaken[] = "该宝箱已领取";
const char kRoadBoxLocked[] = "还没达到领取条件";

void switchTo(ESceneIndex index, const TScenePara* para, bool push) {
    SceneManager::getInstance()->showScene(index, para, push);
}

// Fills a local parameter block, so its address holds just for the duration of showScene.
// returnScene tells the target where the player came from; PointsScene::showMap picks its stories
// by it.
void switchWith(ESceneIndex index, int arg, int arg2, int mode, bool push, int returnScene = 0) {
    TScenePara para;
    para.arg = arg;
    para.arg2 = arg2;
    para.mode = mode;
    para.returnScene = returnScene;
    switchTo(index, &para, push);
}

} // namespace

// Takes the taps that arrive with an item. With the scene itself as the item, a source of m_nType
// 0 goes home and other sources are swallowed, hence true in either case; an unknown item returns
// false.
bool PointsScene::onItemTapped(Component* source, Component* item) {
    if (item == this) {
        if (auto* sprite = dynamic_cast<CABase*>(source); sprite != nullptr && sprite->m_nType == 0)
            switchTo(SCENE_HOME, nullptr, true);
        return true;
    }
    if (item == m_pNewBeautyItem) {
        showNewBeautyPopup();
        return true;
    }
    return false;
}

void PointsScene::onWorldMapButton() {
    // Read before it is cleared, as it decides the way: 1 opens the world map without parameters,
    // anything else passes the shown map in mode, so map 5 sends mode 5.
    const int value = m_pNextMapBtn != nullptr ? m_pNextMapBtn->getIntValue(0) : 0;
    if (m_pNextMapBtn != nullptr)
        m_pNextMapBtn->setIntValue(0, 0);
    if (value == 1)
        switchTo(SCENE_WORLD_MAP, nullptr, true);
    else
        switchWith(SCENE_WORLD_MAP, 0, 0, m_nMapId, true);
}

// The ids are saved before m_nMapId changes, so enterMap can put them back. If offsetId refuses
// the step, nothing has been changed yet and the method just returns.
void PointsScene::onPrevMap() {
    const ShownMaps shown = shownMaps();
    int32_t previous = 0;
    if (!offsetId(m_nMapId, -1, previous)) {
        appLog("PointsScene: map %d has no previous map\n", m_nMapId);
        return;
    }
    m_nMapId = previous;
    m_pCommData->m_nStageScreenMapId = m_nMapId;
    enterMap(shown);
}

// The order of the tests is the rule: a chest opens whatever the progress, a locked stage is
// dropped before the equipment store is checked, and the fight comes last. With progress 4, a tap
// on fight stage 5 does nothing and stage 4 goes on to the fight.
void PointsScene::onStageTapped(PointPanel* point) {
    if (point->m_stLvlCF.lvlType == kRoadChestKind) {
        enterAwardGuide();
    } else if (point->getIntValue(0) > m_nProgress) {
        // A locked stage does nothing.
    } else if (m_pCommData->isEquipFull()) {
        showEquipFullOkDialog(kRoadEquipFull, DLG_EQUIP_FULL, SCENE_POINTS);
    } else {
        startFight(point);
    }
}

// In AWARD_STATUS_SHOW a tap just names the card's award. Otherwise it claims the card, and the
// index is stored because the reply arrives later, through execute.
void PointsScene::onMapAwardCard(MapAwardItem* card) {
    const int index = card->getIntValue(0);
    if (m_nMapAwardStatus == AWARD_STATUS_SHOW) {
        const ORVL::TPveMapDb* record = mapRecord(m_nMapId);
        if (record != nullptr && index >= 0 && index < static_cast<int>(record->chests.size())) {
            const ORVL::TAwardCF& award = record->chests[static_cast<size_t>(index)].award;
            Toast::show(m_pConfigManager->getCommItemName(award.type, award.id), false, 2.0f, 0.0f);
        }
    } else {
        m_nMapAwardIndex = index;
        sendGetMapAwardRequest(index);
    }
}

// Returns true when the tap is used up. A tap that gets past the base class and the STATE_TO_END
// check also ends the star tip, whatever it hits.
bool PointsScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (m_pPveMap->m_nState == PveMap::STATE_TO_END)
        return true;
    m_bNeedStarTip = false;
    m_pStarAwardPanel->setNeedTip(false);
    if (item != nullptr)
        return onItemTapped(source, item);
    if (source == m_pNewBeautyItem) {
        showNewBeautyPopup();
        return true;
    }
    // Has to stand before the comparisons below: buttons that do not exist yet are null too, and a
    // null source would match one of them.
    if (source == nullptr)
        return false;
    if (source == m_pWorldMapBtn) {
        onWorldMapButton();
        return true;
    }
    if (source == m_pBeautyBtn) {
        onBeautyButton();
        return true;
    }
    if (source == m_pTeamBtn) {
        switchWith(SCENE_PET_MAIN, 0, 0, 107, true);
        return true;
    }
    if (source == m_pNextMapNewMark || source == m_pNextMapBtn) {
        onNextMap();
        return true;
    }
    if (source == m_pPrevMapBtn) {
        onPrevMap();
        return true;
    }
    if (auto* point = dynamic_cast<PointPanel*>(source)) {
        onStageTapped(point);
        return true;
    }
    if (auto* card = dynamic_cast<MapAwardItem*>(source)) {
        onMapAwardCard(card);
        return true;
    }
    if (source == m_pTaskItem) {
        // Value 0 of the row is its task id. The row leaves the scene once its panel shows, and
        // showTaskItem can bring it back.
        m_pTaskInfoPanel->setTaskId(m_pTaskItem->getIntValue(0));
        m_pTaskInfoPanel->show();
        m_pTaskInfoPanel->setIntValue(1, 0);
        remove(m_pTaskItem);
        return true;
    }
    if (source == m_pProfileBar) {
        playClickSound();
        showPersonInfoPanel(nullptr, nullptr);
        return true;
    }
    if (auto* box = dynamic_cast<StarAwardItem*>(source)) {
        playClickSound();
        showStartAwardPanel(box->m_nBoxIndex, box->getIntValue(0));
        return true;
    }
    return false;
}

// Beauty 1001 must be in the login data with a state above 2: state 2 still gives the locked
// notice, state 3 passes. After that checkMeetBeauty takes precedence over checkNewBeauty, and
// when both are false the beauty scene opens as well.
void PointsScene::onBeautyButton() {
    const auto& beauties = m_pCommData->m_stLoginData.beauties;
    auto it = beauties.find(kRoadFirstBeauty);
    if (it == beauties.end() || it->second.beauty.state <= kRoadBeautyFreed) {
        Toast::show(kRoadBeautyLocked, false, 2.0f, 0.0f);
        return;
    }
    auto meet = [this] {
        const int32_t first = BeautyScene::getFirstOwnBeauty(*m_pCommData);
        if (first != 0)
            switchWith(SCENE_BEAUTY, 1, first, 1, false);
        else
            switchWith(SCENE_BEAUTY, 4, 0, 0, false);
    };
    if (m_pCommData->checkMeetBeauty())
        meet();
    else if (m_pCommData->checkNewBeauty())
        switchTo(SCENE_PONY_ROLL, nullptr, true);
    else
        meet();
}

void PointsScene::showNewBeautyPopup() {
    ORVL::TBeautyCF beauty;
    m_pCommData->getBeautyCF(m_pNewBeautyItem->m_nBeautyId, beauty);
    m_pPonyRollPanel->show(beauty);
}

// What blocks the step is tested before the step itself: a closed next section gives the tip, a
// value of 1 on the arrow leads to the world map and is cleared so that it diverts a single press,
// and then the id goes up by one. The early exits leave the map ids untouched.
void PointsScene::onNextMap() {
    const ShownMaps shown = shownMaps();
    if (m_pCommData->checkCurrSectionLastMap(m_nMapId) && !m_pCommData->checkPveNextSection(m_nMapId)) {
        showNextSectionOpenTip();
        return;
    }
    if (m_pNextMapBtn != nullptr && m_pNextMapBtn->getIntValue(0) == 1) {
        m_pNextMapBtn->setIntValue(0, 0);
        switchTo(SCENE_WORLD_MAP, nullptr, true);
        return;
    }
    int32_t next = 0;
    if (!offsetId(m_nMapId, 1, next)) {
        appLog("PointsScene: map %d has no next map (its id would pass INT32_MAX)\n", m_nMapId);
        return;
    }
    m_nMapId = next;
    m_pCommData->m_nStageScreenMapId = m_nMapId;
    enterMap(shown);
}

PointsScene::ShownMaps PointsScene::shownMaps() const {
    return ShownMaps{m_nMapId, m_pCommData->m_nStageScreenMapId, m_pCommData->m_nCurrentMapId};
}

// Expects m_nMapId to hold the target already and shown to hold the ids from before. Without a
// protocol client no reply would come, so the ids are put back at once.
void PointsScene::enterMap(const ShownMaps& shown) {
    if (m_pCommData->m_pProtocolData == nullptr || ProtocolData::getRequestQueue() == nullptr) {
        appLog("PointsScene: no protocol client; map %d is not entered\n", m_nMapId);
        restoreShownMaps(shown);
        return;
    }
    // Saved and flagged before the request goes out, so that whoever handles the reply finds both
    // in place.
    m_stMapsBeforeSwitch = shown;
    m_bMapSwitchPending = true;
    m_pCommData->m_pProtocolData->genEnterPveMapRequst(m_nMapId);
}

void PointsScene::restoreShownMaps(const ShownMaps& shown) {
    m_nMapId = shown.mapId;
    m_pCommData->m_nStageScreenMapId = shown.stageScreenMapId;
    m_pCommData->m_nCurrentMapId = shown.currentMapId;
    m_bMapSwitchPending = false;
}

void PointsScene::startFight(PointPanel* point) {
    m_pCommData->m_stCurrentPveLevel = point->m_stLvlCF;
    const int stage = point->getIntValue(0);
    // With progress 4, stage 4 counts as a first fight and stage 3 as a repeat. passLvlGuide reads
    // the flag later to hold the guide back.
    m_bFirstFight = stage == m_nProgress;
    m_pFightDetailPanel->show(point->m_stLvlCF, *m_pCommData, !m_bFirstFight, m_nMapId, false);
    const int32_t key = 0;
    m_pSetPetTeamPanel->setObjectValue(&key, point);
    // Waits for the notice that asks for the team panel; showSetTeamPanel removes the observer
    // again, so it serves one notice per fight start.
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(PointsScene::showSetTeamPanel), kSetPetTeam, nullptr);
}

void PointsScene::showSetTeamPanel(void*) {
    m_pSetPetTeamPanel->show(TEAM_ITEM_MAIN);
    m_pSetPetTeamPanel->setIntValue(0, 0);
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kSetPetTeam);
}

// Opens the fight panel from a stage id instead of a tapped point. It leaves m_stCurrentPveLevel
// and m_bFirstFight as they are, and an id that the map lacks shows a default-made stage.
void PointsScene::showFightPanel(int lvlId) {
    ORVL::TPveMapCF map;
    m_pConfigManager->getPveMapCF(m_nMapId, map);
    ORVL::TPveLvlCF stage;
    for (const auto& lvl : map.levels) {
        if (lvl.id == lvlId) {
            stage = lvl;
            break;
        }
    }
    m_pFightDetailPanel->show(stage, *m_pCommData, lvlId != m_nProgress, m_nMapId, true);
    const int32_t key = 0;
    m_pSetPetTeamPanel->setObjectValue(&key, m_pPveMap->getEnemy(lvlId));
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(PointsScene::showSetTeamPanel), kSetPetTeam, nullptr);
}

int32_t PointsScene::getFightBg(int mapId, int lvlId) {
    gameSeedRand(static_cast<uint32_t>(appGetCurTime()));
    ORVL::TPveMapCF map;
    if (m_pConfigManager->getPveMapCF(mapId, map) == -1)
        return kRoadFightBgSeedless;
    for (const auto& lvl : map.levels) {
        if (lvl.id != lvlId)
            continue;
        if (lvl.fightBgIds.empty())
            return kRoadFightBgSeedless;
        // An empty list is ruled out above, as a modulo by zero would be undefined. With three ids
        // and a draw of 7, 7 % 3 = 1 takes the second.
        return lvl.fightBgIds[static_cast<size_t>(gameRand()) % lvl.fightBgIds.size()];
    }
    return kRoadFightBgSeedless;
}

void PointsScene::setFightCanBeSkiped(bool canSkip) {
    m_bFightCanSkip = canSkip;
}

void PointsScene::showGNOpenMsg(int featureId, int arg) {
    if (m_pGNOpenMsg == nullptr) {
        m_pGNOpenMsg = new GNOpenMsg(this);
        m_pGNOpenMsg->setCallbacks(itemaction_selector(PointsScene::gongnengOpenAct),
                                   itemaction_selector(PointsScene::gongnengOpenClose));
    }
    m_pGNOpenMsg->show(featureId, arg);
}

// The notice closes first, then value 0 of the source selects the scene to open. An unlisted
// feature, or a source that is no Component, just closes the notice.
bool PointsScene::gongnengOpenAct(XAPPNode* source, XAPPNode*) {
    auto* element = dynamic_cast<Component*>(source);
    if (m_pGNOpenMsg != nullptr)
        m_pGNOpenMsg->hide();
    if (element == nullptr)
        return true;
    switch (element->getIntValue(0)) {
    case 11018:
        switchWith(SCENE_HOME, 22, 0, 9, true);
        break;
    case 11019:
        switchWith(SCENE_TEAM_MANAGE_GUIDE, 0, 0, 2, false);
        break;
    case 11020:
        switchWith(SCENE_HOME, 8, 0, 1, false);
        break;
    case 11022:
        switchWith(SCENE_CHUANG_DANG, 0, 6, 0, true);
        break;
    case 11023:
        switchTo(SCENE_EQUIP_POOL, nullptr, true);
        break;
    case 11024:
        // On map 3 the arguments are fixed; elsewhere value 1 of the source plus 2 is passed, so 1
        // gives 3 and 2 gives 4.
        if (m_nMapId == 3)
            switchWith(SCENE_PET_MAIN, 6, 1, 106, true);
        else
            switchWith(SCENE_PET_MAIN, element->getIntValue(1) + 2, 0, 0, true);
        break;
    case 11027:
        switchWith(static_cast<ESceneIndex>(20069), 1, 1, 0, false);
        break;
    case 11030:
        switchWith(SCENE_CHUANG_DANG, 0, 5, 0, true);
        break;
    case 11031:
        switchWith(SCENE_HOME, 21, 0, 9, true);
        break;
    case 11032:
        switchWith(SCENE_PVP, 1, 0, 0, true);
        break;
    case 11033:
        switchWith(static_cast<ESceneIndex>(20094), 1, 0, 0, false, SCENE_POINTS);
        break;
    case 11041:
        switchTo(static_cast<ESceneIndex>(20083), nullptr, true);
        break;
    case 11042:
        switchWith(SCENE_BEAUTY, 32, 0, 0, true);
        break;
    default:
        break;
    }
    return true;
}

// Starts the guide that showMap held back while passLvlGuide reported a notice.
bool PointsScene::gongnengOpenClose(XAPPNode*, XAPPNode*) {
    if (m_pGNOpenMsg != nullptr)
        m_pGNOpenMsg->hide();
    doPveLvlGuide();
    return true;
}

void PointsScene::playPassMapSound() {
    ORVL::TPveMapCF map;
    m_pConfigManager->getPveMapCF(m_nMapId, map);
    // The first stage with a beauty decides; with none, the sound is requested for beauty 0.
    int32_t beauty = 0;
    for (const auto& lvl : map.levels) {
        if (lvl.beautyId != 0) {
            beauty = lvl.beautyId;
            break;
        }
    }
    m_pCommData->playBeautySound(11, beauty);
}

void PointsScene::showAddVitPanel() {
    if (m_pAddVitPanel == nullptr)
        m_pAddVitPanel = new CAddItemPanel(getProject(), this, 0);
    m_pAddVitPanel->show();
}

void PointsScene::onRequestBeauty() {
    ORVL::TQueryBeautyInfoAllParamIn in;
    queueSceneRequest(*this, CMD_QUERY_MY_BEAUTY, in, true, false);
}

void PointsScene::showRankEventPanel() {
    if (m_pRankEventPanel == nullptr)
        m_pRankEventPanel = new CRankEventPanel(this);
    m_pRankEventPanel->show();
}

// The panel is made on first use for the first team member that isNaturalPet accepts, and reused
// after that. Without such a member nothing opens, yet the tap still counts as handled.
bool PointsScene::showPersonInfoPanel(XAPPNode*, XAPPNode*) {
    if (m_pPersonInfoPanel == nullptr) {
        int32_t hero = 0;
        for (const auto& general : m_pCommData->m_stLoginData.team) {
            if (CommData::isNaturalPet(general.generalId)) {
                hero = general.generalId;
                break;
            }
        }
        if (hero == 0)
            return true;
        m_pPersonInfoPanel = new CPersonInfoPanel(this, getProject(), hero);
    }
    m_pPersonInfoPanel->update();
    m_pPersonInfoPanel->show();
    return true;
}

void PointsScene::showNextSectionOpenTip() {
    if (m_pNextSectionTip == nullptr)
        m_pNextSectionTip = new CPveNextSectionTip(getProject(), this, nullptr);
    ORVL::TPveMapCF map;
    if (m_pConfigManager->getPveMapCF(m_nMapId, map) != -1)
        m_pNextSectionTip->show(map.sectionId);
}

// Fills the shared award list for one star box and opens the award panel in the form its state
// calls for. Any box number other than 2 or 3 falls to the first packet.
void PointsScene::showStartAwardPanel(int boxIndex, int state) {
    ORVL::TPveMapCF map;
    m_pConfigManager->getPveMapCF(m_nMapId, map);
    const int32_t packetId = boxIndex == 2   ? map.awardBox.packetId2
                             : boxIndex == 3 ? map.awardBox.packetId3
                                             : map.awardBox.packetId1;
    // The list lives in CommData and may hold another box's awards, so it is emptied even when no
    // packet is found.
    m_pCommData->m_vPveStarAwards.clear();
    const auto& packets = m_pCommData->m_stConfData.packetInfos;
    auto packet = packets.find(packetId);
    if (packet != packets.end()) {
        for (const auto& entry : packet->second.items) {
            ORVL::TAwardCF award;
            award.type = 1;
            award.id = entry.item.itemId;
            award.count = entry.count;
            award.param4 = 10000;
            m_pCommData->m_vPveStarAwards.push_back(ConfigManager::getRealAwardWithAwardItem(award));
        }
    }
    // Only a claimable box gets a command with its claim; the other two states pass -1 and no
    // claim.
    if (state == STAR_BOX_CLAIMABLE) {
        ORVL::TGetPveLvoBoxParamIn claim;
        claim.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
        claim.mapId = m_nMapId;
        claim.boxNo = boxIndex;
        m_pCommAwardPanel->setTitleAndCmd(kRoadBoxClaimable, "", CMD_PVE_STAR_AWARD, CommData::AwardClaim(claim),
                                          false);
    } else if (state == STAR_BOX_TAKEN) {
        m_pCommAwardPanel->setTitleAndCmd(kRoadBoxTaken, "", -1, std::nullopt, false);
    } else {
        m_pCommAwardPanel->setTitleAndCmd(kRoadBoxLocked, "", -1, std::nullopt, true);
    }
    m_pCommAwardPanel->appendAwards(m_pCommData->m_vPveStarAwards);
    m_pCommAwardPanel->show();
    m_pCommAwardPanel->setIntValue(0, 0);
}

void PointsScene::sendGetMapAwardRequest(int index) {
    ORVL::TPveMapAwardParamIn in;
    in.mapId = m_nMapId;
    in.chestIndex = index;
    queueSceneRequest(*this, CMD_PVE_MAP_AWARD, in, true, false);
}

void PointsScene::showTaskItem(int taskId) {
    if (m_pTaskItem == nullptr)
        return;
    m_pTaskItem->show(taskId);
    // Removing first avoids a second entry when the row is already on the scene, and puts it last
    // among the children again.
    remove(m_pTaskItem);
    append(m_pTaskItem);
}

void PointsScene::startMapAwardStory() {
    m_pStoryPlay->doStory(5, 8);
}

// Tells whether the tutorial guide has to wait. With show false it only asks, and a matching
// notice keeps m_bLevelUp for a later call with true, which clears the flag and opens the notice.
// A level that matches no row clears the flag in both modes.
bool PointsScene::passLvlGuide(bool show) {
    if (m_pCommData->m_bLevelUp) {
        static const struct {
            const char* key;
            int feature;
            int arg;
        } kNotices[] = {
            {ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, 11022, 0}, {ORVLDef::EQUIPPOOL_OPENLVL_HP, 11023, 0},
            {ORVLDef::EQUIPPOOL_OPENLVL_AT, 11023, 1},     {ORVLDef::EQUIPPOOL_OPENLVL_DF, 11023, 2},
            {ORVLDef::EQUIPPOOL_OPENLVL_MDF, 11023, 3},    {ORVLDef::EQUIPPOOL_OPENLVL_MAT, 11023, 4},
            {ORVLDef::PETTEAMPOS_OPEN4, 11024, 1},         {ORVLDef::PETTEAMPOS_OPEN5, 11024, 2},
            {ORVLDef::LEAGUE_JOIN_LV, 11041, 0},
        };
        const int level = m_pCommData->m_stProfile.avatarLvl;
        // The first row whose configured level equals the player's wins: at level 12, a later row
        // also set to 12 is not reached.
        for (const auto& notice : kNotices) {
            if (TextUtil::strToInt(m_pConfigManager->getCommConf(notice.key)) != level)
                continue;
            if (show) {
                m_pCommData->m_bLevelUp = false;
                showGNOpenMsg(notice.feature, notice.arg);
            }
            return true;
        }
        m_pCommData->m_bLevelUp = false;
    }
    if (!m_bFirstFight)
        return false;
    // Three spots hold the guide back on a first fight without any notice, for example map 6 at
    // progress 4.
    return (m_nMapId == 6 && m_nProgress == 4) || (m_nMapId == 5 && m_nProgress == 7) ||
           (m_nMapId == 3 && m_nProgress == 3);
}

// Gives the live profile record its chests from the configuration when it has none, then opens the
// award panel. A later call that finds chests adds nothing, and a map without a record gets none.
void PointsScene::enterAwardGuide() {
    auto& maps = m_pCommData->m_stProfile.pveStat.maps;
    auto it = maps.find(m_nMapId);
    if (it != maps.end() && it->second.chests.empty()) {
        const auto& guide = m_pCommData->m_stConfData.pveMapGuideAwards;
        auto awards = guide.find(m_nMapId);
        if (awards != guide.end()) {
            for (const auto& award : awards->second) {
                ORVL::TPveMapAward chest;
                chest.award = award;
                chest.taken = false;
                it->second.chests.push_back(chest);
            }
        }
    }
    m_pMapAwardPanel->show(m_nMapId, m_nMapAwardStatus);
    // The story is started by an action instead of a direct call, so it runs when the scene's
    // actions are next stepped, after this method has returned. The closing nullptr ends the
    // sequence's argument list.
    if (m_nMapId == 1 && m_nProgress == 7)
        runAction(
            CCSequence::create(CCCallFunc::create(this, callfunc_selector(PointsScene::startMapAwardStory)), nullptr));
}

} // namespace tessel
