/*
 * Runs one campaign chapter as a treasure map whose contents are rebuilt from the player data in
 * CommData instead of being patched. showMap fixes the chapter, loads its art and then calls
 * loadMapTreasureData, which places the markers, the chip count and the glow. A tap on a marker
 * stores the map id that the later card taps, claim requests and replies rely on. The reply in
 * execute first writes the new state into CommData and then reloads the markers from it. In the
 * tutorial, story ends, the end of the card reset and closing pop-ups pass control from one step
 * to the next.
 */
#include "CMapTreasureScene.h"

#include <algorithm>
#include <string>

#include "AwardDetail.h"
#include "CAction.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CLevelMapTreasureEntry.h"
#include "CPveTreasureTipPanel.h"
#include "CSprite.h"
#include "CampaignMsg.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "PveRoadPanels.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "Toast.h"
#include "WorldMapPannel.h"
#include "WorldMapTreasurePannel.h"
#include "app_os.h"

namespace tessel {

int32_t CMapTreasureScene::m_WorldMapID = -1;

namespace {

const int kTreasureShovelX = 44;
const int kTreasureShovelY = 25;
const int kTreasureNameX = 40;
const int kTreasureNameY = 35;
const int kTreasureNameWidth = 80;
const int kTreasureCountX = 150;
const int kTreasureCountWidth = 60;
const int kTreasureTopHeight = 20;
const int kTreasureTopFont = 18;
const uint32_t kTreasureWhite = 0xFFFFFFFF;
const int kTreasureTopPriority = 9;
const int kTreasureBackX = 732;
const int kTreasureBackY = 6;
const int kTreasureHelpX = 220;
const int kTreasureHelpY = 25;
const int kTreasureTitleX = 330;
const int kTreasureTitleY = 15;
const int kTreasureXunBaoX = 650;
const int kTreasureXunBaoY = 380;
const int kTreasureChipsX = 666;
const int kTreasureChipsY = 430;
const int kTreasureChipsWidth = 85;
const int kTreasureChipsHeight = 18;
const int kTreasureChipsFont = 16;
const int kTreasureAlignCentre = 1;
const int kTreasureGlowX = 743;
const int kTreasureGlowY = 384;
const int kTreasureHomeArg = 20;
const int kTreasureHomeMode = 9;
const float kTreasureToastSeconds = 2.0f;
// Divisors for award ids in showCardDetails. With 5000, ids 12 and 5012 both give 12; with 20000,
// 20007 gives 7.
const int32_t kTreasureEquipIds = 5000;
const int32_t kTreasureGeneralIds = 20000;
const char kTreasureNoChest[] = "请大侠通关此关再来吧";
const char kTreasureGot[] = "获得";
const char kTreasureOpened[] = "恭喜你，获得奖励成功";
const char kTreasureChips[] = "碎片";

// Gives null when the project has no such sprite to copy, so callers test the result before using
// it. The copy is not attached to the scene yet; the caller appends it.
CSprite* treasureTopSprite(CProject* project, int id, int x, int y) {
    CSprite* s = copyProjectSprite(project, id);
    if (s == nullptr)
        return nullptr;
    s->m_nId = id;
    s->setPosition(x, y);
    return s;
}

StringItem* treasureTopText(int x, int y, int width) {
    auto* text = new StringItem(false);
    text->initBound(x, y, width, kTreasureTopHeight);
    text->setFrontColor(kTreasureWhite);
    text->setFontHeight(kTreasureTopFont);
    text->setMultiLine(false);
    text->setFocusable(false);
    text->setShowPriority(kTreasureTopPriority);
    return text;
}

// The pointer is taken by reference so that the member itself becomes null. Removal comes before
// the delete so the parent does not keep a freed child. Null is accepted, which lets
// clearMapResource run before anything was built and again after a rebuild.
template <class T> void treasureDropChild(Component& parent, T*& child) {
    if (child == nullptr)
        return;
    parent.remove(child);
    delete child;
    child = nullptr;
}

} // namespace

CMapTreasureScene::CMapTreasureScene(CProject* project) : SceneBase(project) {
    // initScene reads the project back through getProject(), so it has to be set before that call.
    setProject(project);
    initScene();
}

CMapTreasureScene::~CMapTreasureScene() {
    // The story player goes first: pop-ups taken off below must not run the story on.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    // Taking the pop-ups off can call notifyPopComponentRemoved; this flag makes it return before
    // it touches the panels or the story.
    m_bClosing = true;
    removeAllPopComponent();
    // The pop-ups go while this scene, their owner, is whole.
    delete m_pMapAwardPanel;
    delete m_pTreasurePannel;
    delete m_pTreasureTipPanel;
    delete m_pItemDetailPanel;
    delete m_pGeneralInfoPanel;
    delete m_pEquipInfoPanel;
    clearMapResource();
    treasureDropChild(*this, m_pShovelIcon);
    treasureDropChild(*this, m_pShovelNameText);
    treasureDropChild(*this, m_pShovelCountText);
    treasureDropChild(*this, m_pBackBtn);
    treasureDropChild(*this, m_pHelpBtn);
    treasureDropChild(*this, m_pDecorSprite);
    treasureDropChild(*this, m_pSectionTitle);
}

// Builds what lives as long as the scene: the top bar and the pop-ups. The chapter's own parts are
// left to loadMapTreasureData, and the tips panel and the story player are made at first use. A
// sprite that cannot be copied leaves its member null and the rest is still built.
void CMapTreasureScene::initScene() {
    CProject* project = getProject();
    m_pShovelIcon = treasureTopSprite(project, kShovelSprite, kTreasureShovelX, kTreasureShovelY);
    if (m_pShovelIcon != nullptr) {
        m_pShovelIcon->setFocusable(false);
        append(m_pShovelIcon);
    }
    m_pShovelNameText = treasureTopText(kTreasureNameX, kTreasureNameY, kTreasureNameWidth);
    m_pShovelNameText->setString(m_pConfigManager->getCommItemName(ORVL::AWARD_ITEM, kShovel).c_str());
    append(m_pShovelNameText);
    m_pShovelCountText = treasureTopText(kTreasureCountX, kTreasureNameY, kTreasureCountWidth);
    // A starting value only; loadMapTreasureData at the end of this method writes the real count.
    m_pShovelCountText->setString("X0");
    append(m_pShovelCountText);

    m_pBackBtn = treasureTopSprite(project, kBackSprite, kTreasureBackX, kTreasureBackY);
    if (m_pBackBtn != nullptr) {
        m_pBackBtn->setShowPriority(kTreasureTopPriority);
        m_pBackBtn->registerItemActionCallback(this, itemaction_selector(CMapTreasureScene::returnItemAction));
        append(m_pBackBtn);
    }
    m_pHelpBtn = treasureTopSprite(project, kHelpSprite, kTreasureHelpX, kTreasureHelpY);
    if (m_pHelpBtn != nullptr) {
        m_pHelpBtn->setShowPriority(kTreasureTopPriority);
        m_pHelpBtn->registerItemActionCallback(this, itemaction_selector(CMapTreasureScene::treasureTipItemAction));
        append(m_pHelpBtn);
    }
    m_pDecorSprite = treasureTopSprite(project, kDecorSprite, 0, 0);
    if (m_pDecorSprite != nullptr) {
        m_pDecorSprite->setFocusable(false);
        append(m_pDecorSprite);
    }
    m_pSectionTitle = treasureTopSprite(project, kTitleSprite, kTreasureTitleX, kTreasureTitleY);
    if (m_pSectionTitle != nullptr) {
        m_pSectionTitle->setFocusable(false);
        append(m_pSectionTitle);
    }

    m_pMapAwardPanel = new MapAwardPanel(this);
    m_pTreasurePannel = new WorldMapTreasurePannel(this);
    m_pItemDetailPanel = new CItemDetailPanel(project, this);
    m_pGeneralInfoPanel = new CGeneralInfoPanel(project, this);
    m_pEquipInfoPanel = new EquipInfoPanel(this);
    // The panels and the shovel text must exist by now, as the load writes to that text without a
    // null check. showMap loads again once the chapter and its art are set.
    loadMapTreasureData();
}

// Looks the map up without adding it. That matters because a record's mere presence makes
// loadMapTreasureData show a marker. Callers must handle null, which means the player has no
// record of the map.
const ORVL::TPveMapDb* CMapTreasureScene::mapRecord(int mapId) const {
    const auto& maps = m_pCommData->m_stProfile.pveStat.maps;
    auto it = maps.find(mapId);
    return it != maps.end() ? &it->second : nullptr;
}

// The order counts: first the chapter, then the title frame and the art chosen by it, then the
// markers placed on that art. Without parameters an earlier chapter is kept, and only -1 leads to
// the fallback.
void CMapTreasureScene::showMap(const TScenePara* para) {
    if (para != nullptr) {
        m_WorldMapID = para->arg2;
        if (para->mode == kTutorialMode) {
            // A non-null story player is how the other methods tell that the tutorial is on. It is
            // created once and reused when the tutorial is opened again.
            if (m_pStoryPlay == nullptr)
                m_pStoryPlay = new MapTreasureStoryPlay(this, SCENE_MAP_TREASURE);
            // Cleared before the first step starts, so that closing the award panel leads on to
            // step 6.
            m_bStoryFinished = false;
            SceneManager::getInstance()->clearGuideScene();
            m_pStoryPlay->doStory(3, 1);
        }
    } else if (m_WorldMapID == -1) {
        // No chapter was ever given: the chapter of the furthest open map.
        ORVL::TPveMapDb progress;
        const int32_t mapId = m_pConfigManager->getCurMapId(progress);
        ORVL::TPveMapCF row;
        // A result of -1 means the map has no configuration row; chapter 1 is shown then.
        m_WorldMapID = m_pConfigManager->getPveMapCF(mapId, row) != -1 ? row.sectionId : 1;
        appLog("CMapTreasureScene: shown without a chapter before any was given; chapter %d of map %d is shown\n",
               m_WorldMapID, mapId);
    }
    if (m_pSectionTitle != nullptr)
        m_pSectionTitle->SetSubIndex(gradeFrame(m_WorldMapID));
    const int sceneId = WorldMapPannel::getWorldSceneId(m_WorldMapID);
    if (sceneId > 0)
        loadMapScene(sceneId, true);
    else
        appLog("CMapTreasureScene: chapter %d has no world-map art\n", m_WorldMapID);
    // Has to follow loadMapScene, because markers take their position and size from the bases of
    // the loaded layout.
    loadMapTreasureData();
}

// Frees just the parts that loadMapTreasureData makes, leaving the top bar and pop-ups alone.
// Marker pointers are invalid afterwards, which is why the scene remembers a tapped map by its id
// in m_nMapId.
void CMapTreasureScene::clearMapResource() {
    for (auto& entry : m_mapTreasureEntries) {
        remove(entry.second);
        delete entry.second;
    }
    m_mapTreasureEntries.clear();
    treasureDropChild(*this, m_pXunBaoSprite);
    treasureDropChild(*this, m_pChipCountText);
    treasureDropChild(*this, m_pTreasureReadyAction);
}

// Rebuilds the chapter's parts from CommData. It clears first, so it can be called after any
// change of the data without doubling the markers.
void CMapTreasureScene::loadMapTreasureData() {
    clearMapResource();
    const auto& sections = m_pCommData->m_stConfData.pveMapIdsBySection;
    auto section = sections.find(m_WorldMapID);
    // A static empty list lets the reference below bind to a lasting object when the chapter is
    // unknown; the loop then places no markers and the text reads 0/0.
    static const std::vector<int32_t> kNoMaps;
    const std::vector<int32_t>& maps = section != sections.end() ? section->second : kNoMaps;
    CProject* project = getProject();
    for (size_t i = 0; i < maps.size(); ++i) {
        const int32_t mapId = maps[i];
        ORVL::TPveMapCF row;
        const ORVL::TPveMapDb* record = mapRecord(mapId);
        if (m_pConfigManager->getPveMapCF(mapId, row) == -1 || record == nullptr)
            continue;
        // The place follows the map's position in the chapter's list, not the number of markers
        // made so far. If the map at index 1 is skipped, the one at index 2 still stands on the
        // place for 2.
        const int place = WorldMapPannel::getIconClipByIndex(static_cast<int>(i));
        CABase* base = place >= 0 ? getBaseInLayout(0, place) : nullptr;
        if (base == nullptr) {
            appLog("CMapTreasureScene: studio scene %d has no place %d for map %d\n",
                   WorldMapPannel::getWorldSceneId(m_WorldMapID), static_cast<int>(i), mapId);
            continue;
        }
        auto* entry = new CLevelMapTreasureEntry(project);
        entry->initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
        // The flag is true when the passed count equals the number of levels: with 8 levels, 8
        // passed gives true and 7 gives false. Both sides are widened to a signed 64-bit type to
        // compare a size with a signed count.
        entry->bindData(mapId, static_cast<int64_t>(row.levels.size()) == static_cast<int64_t>(record->passedCount));
        entry->setFocusable(true);
        entry->registerItemActionCallback(this, itemaction_selector(CMapTreasureScene::treasureEntryItemAction));
        append(entry);
        m_mapTreasureEntries[mapId] = entry;
    }

    m_pXunBaoSprite = treasureTopSprite(project, kXunBaoSprite, kTreasureXunBaoX, kTreasureXunBaoY);
    if (m_pXunBaoSprite != nullptr) {
        m_pXunBaoSprite->m_bPressEffect = false;
        m_pXunBaoSprite->SetSubIndex(gradeFrame(m_WorldMapID));
        m_pXunBaoSprite->registerItemActionCallback(this, itemaction_selector(CMapTreasureScene::xunBaoItemAction));
        append(m_pXunBaoSprite);
    }

    // Counts maps with at least one chip, not chips. Chip counts of 3, 0 and 1 give 2 owned out of
    // 3. Maps without a marker count towards the total too.
    int owned = 0;
    for (int32_t mapId : maps)
        if (WorldMapPannel::chipCount(*m_pCommData, mapId) > 0)
            ++owned;
    m_pChipCountText = new StringItem(false);
    m_pChipCountText->initBound(kTreasureChipsX, kTreasureChipsY, kTreasureChipsWidth, kTreasureChipsHeight);
    m_pChipCountText->setFontHeight(kTreasureChipsFont);
    m_pChipCountText->setFrontColor(kTreasureWhite);
    m_pChipCountText->setAlign(kTreasureAlignCentre);
    m_pChipCountText->setString(
        (std::string(kTreasureChips) + std::to_string(owned) + "/" + std::to_string(maps.size())).c_str());
    m_pChipCountText->setFocusable(false);
    append(m_pChipCountText);

    m_pTreasureReadyAction = copyProjectAction(project, kGlowSprite, 0);
    if (m_pTreasureReadyAction != nullptr) {
        m_pTreasureReadyAction->setPosition(kTreasureGlowX, kTreasureGlowY);
        m_pTreasureReadyAction->setFocusable(false);
        // The glow is always built and only its visibility depends on the check. A claimed
        // treasure therefore hides it at the next reload.
        m_pTreasureReadyAction->setVisible(CheckMapTreaStatus());
        append(m_pTreasureReadyAction);
        m_pTreasureReadyAction->StartAnim(true);
    }

    // This text belongs to the top bar and survives clearMapResource, so only its string is
    // refreshed.
    m_pShovelCountText->setString(("X" + std::to_string(m_pCommData->getItemCount(kShovel))).c_str());
}

// Needs a chip from each map of the chapter and a treasure not yet marked as taken. In a chapter
// of 8 maps, 7 owned gives false; 8 owned gives true until the mark is 1.
bool CMapTreasureScene::CheckMapTreaStatus() {
    const auto& sections = m_pCommData->m_stConfData.pveMapIdsBySection;
    auto section = sections.find(m_WorldMapID);
    size_t maps = 0, owned = 0;
    if (section != sections.end()) {
        maps = section->second.size();
        for (int32_t mapId : section->second)
            if (WorldMapPannel::chipCount(*m_pCommData, mapId) > 0)
                ++owned;
    }
    if (owned < maps)
        return false;
    const auto& taken = m_pCommData->m_stLoginData.mapTreasures;
    auto mark = taken.find(m_WorldMapID);
    // A chapter without a mark counts as not taken; execute writes the 1 after a successful claim.
    return mark == taken.end() || mark->second != 1;
}

// During the tutorial this leads home. Otherwise it opens the world map at the chapter, or without
// parameters when the chapter lists no maps.
bool CMapTreasureScene::returnItemAction(XAPPNode*, XAPPNode*) {
    playClickSound();
    TScenePara para;
    if (m_pStoryPlay != nullptr) {
        para.arg = kTreasureHomeArg;
        para.mode = kTreasureHomeMode;
        SceneManager::getInstance()->showScene(SCENE_HOME, &para, true);
        return true;
    }
    const auto& sections = m_pCommData->m_stConfData.pveMapIdsBySection;
    auto section = sections.find(m_WorldMapID);
    if (section == sections.end() || section->second.empty()) {
        SceneManager::getInstance()->showScene(SCENE_WORLD_MAP, nullptr, true);
        return true;
    }
    para.arg = 0;
    // Here mode carries a map id: a chapter listing 9, 10 and 11 passes 9. The empty check above
    // is needed because front() on an empty vector is undefined.
    para.mode = section->second.front();
    SceneManager::getInstance()->showScene(SCENE_WORLD_MAP, &para, true);
    return true;
}

bool CMapTreasureScene::treasureTipItemAction(XAPPNode*, XAPPNode*) {
    playClickSound();
    if (m_pTreasureTipPanel == nullptr) {
        m_pTreasureTipPanel = new CPveTreasureTipPanel(getProject(), this);
    }
    m_pTreasureTipPanel->show();
    return true;
}

bool CMapTreasureScene::treasureEntryItemAction(XAPPNode* source, XAPPNode*) {
    auto* entry = dynamic_cast<CLevelMapTreasureEntry*>(source);
    if (entry == nullptr)
        return false;
    playClickSound();
    // Stored before the chest check, and read later by the card details, the claim request and its
    // reply.
    m_nMapId = entry->m_nMapId;
    const ORVL::TPveMapDb* record = mapRecord(m_nMapId);
    if (record == nullptr || record->chests.empty()) {
        Toast::show(kTreasureNoChest, false, kTreasureToastSeconds, 0.0f);
        return true;
    }
    // The scene keeps its own status beside the panel's, because itemAction reads it to decide
    // between claiming a card and showing its details.
    m_nMapAwardStatus = AWARD_STATUS_SHOW;
    m_pMapAwardPanel->show(m_nMapId, AWARD_STATUS_SHOW);
    return true;
}

bool CMapTreasureScene::xunBaoItemAction(XAPPNode*, XAPPNode*) {
    playClickSound();
    m_pTreasurePannel->show(m_WorldMapID);
    return true;
}

// The base gets the first chance. After that, only a tap with a card as source and no inner item
// is taken; others are left to the caller by returning false.
bool CMapTreasureScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* card = dynamic_cast<MapAwardItem*>(source);
    if (card == nullptr || item != nullptr)
        return false;
    const int index = card->getIntValue(0);
    if (m_nMapAwardStatus == AWARD_STATUS_CHOOSE) {
        // Kept so that the reply can name the award that was won.
        m_nMapAwardIndex = index;
        sendGetMapAwardRequest(index);
    } else {
        showCardDetails(index);
    }
    return true;
}

// The index comes from the card while the chest list comes from the current record, so it is
// checked against the list's size before use.
void CMapTreasureScene::showCardDetails(int index) {
    const ORVL::TPveMapDb* record = mapRecord(m_nMapId);
    if (record == nullptr || index < 0 || index >= static_cast<int>(record->chests.size()))
        return;
    playClickSound();
    const ORVL::TAwardCF real =
        ConfigManager::getRealAwardWithAwardItem(record->chests[static_cast<size_t>(index)].award);
    switch (real.type) {
    case ORVL::AWARD_EQUIP:
    case ORVL::AWARD_EQUIP_CHIP:
        // Equipment and its chips share this branch; the remainder brings ids 5000 apart to the
        // same equipment, so 5012 opens the details of 12.
        openEquipmentDetail(this, real.id % kTreasureEquipIds, m_pEquipInfoPanel);
        break;
    case ORVL::AWARD_PET: {
        const int32_t generalId = real.id % kTreasureGeneralIds;
        ORVL::TGeneralInfo general;
        m_pCommData->getGeneralInfo(generalId, general);
        openGeneralDetail(this, generalId, general, m_pGeneralInfoPanel);
        break;
    }
    default:
        openItemDetail(this, real, m_pItemDetailPanel);
        break;
    }
}

// Only queues the request; nothing changes locally until the reply reaches execute. The chest
// index is zero-based, as it also indexes the record's chests.
void CMapTreasureScene::sendGetMapAwardRequest(int index) {
    ORVL::TPveMapAwardParamIn in;
    in.mapId = m_nMapId;
    in.chestIndex = index;
    queueSceneRequest(*this, CMD_PVE_MAP_AWARD, in, true, false);
}

// Handles the two award commands and leaves others alone. It returns false even after a successful
// claim; true comes only from the base. An error code shows a dialog and leaves the award data and
// markers unchanged.
bool CMapTreasureScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    if (notify->cmd != CMD_PVE_MAP_AWARD && notify->cmd != CMD_WORLD_MAP_AWARD)
        return false;
    if (notify->code != 0) {
        notify->handled = true;
        showErrorDialog(notify->code);
        return false;
    }
    if (notify->cmd == CMD_PVE_MAP_AWARD) {
        auto& maps = m_pCommData->m_stProfile.pveStat.maps;
        // The map is taken from m_nMapId, not from the reply, so that field must still name the
        // map the claim was sent for.
        auto record = maps.find(m_nMapId);
        // The chest list is replaced as a whole before setData, which is handed only the map id.
        // The index is checked below against this new list.
        if (record != maps.end())
            record->second.chests = m_pCommData->m_vPveMapAwards;
        m_nMapAwardStatus = AWARD_STATUS_SHOW;
        m_pMapAwardPanel->setData(m_nMapId, AWARD_STATUS_SHOW);
        if (record != maps.end() && m_nMapAwardIndex >= 0 &&
            m_nMapAwardIndex < static_cast<int>(record->second.chests.size())) {
            const ORVL::TAwardCF& award = record->second.chests[static_cast<size_t>(m_nMapAwardIndex)].award;
            Toast::show(std::string(kTreasureGot) + m_pConfigManager->getCommItemName(award.type, award.id), false,
                        kTreasureToastSeconds, 0.0f);
        }
    } else {
        // Must be set before the reload at the end, or the glow would still be shown for a
        // treasure already taken.
        m_pCommData->m_stLoginData.mapTreasures[m_WorldMapID] = 1;
        showOkDialog(kTreasureOpened, DLG_NOTICE, EVENT_DIALOG_CONFIRM);
    }
    loadMapTreasureData();
    return false;
}

bool CMapTreasureScene::isStoryTrig(int, int) {
    return true;
}

// Acts on the end of a tutorial step, where triggerType is the step number passed to doStory. Step
// 3 starts step 4 directly; 5 is started by reSetEnd and 6 normally by the closing award panel.
// Without a story player nothing happens.
void CMapTreasureScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (group.triggerCode != 1 || m_pStoryPlay == nullptr)
        return;
    switch (group.triggerType) {
    case 3: {
        m_nMapId = kTutorialMap;
        const ORVL::TPveMapDb* record = mapRecord(kTutorialMap);
        // Step 4 is started below even when there is no chest to open.
        if (record != nullptr && !record->chests.empty()) {
            m_nMapAwardStatus = AWARD_STATUS_SHOW;
            m_pMapAwardPanel->show(kTutorialMap, AWARD_STATUS_SHOW);
        }
        m_pStoryPlay->doStory(4, 1);
        break;
    }
    case 4:
        m_pMapAwardPanel->sendGetAwardRequest();
        break;
    case 5:
        if (MapAwardItem* card = m_pMapAwardPanel->m_pContainer->getAwardItem(0)) {
            m_nMapAwardIndex = card->getIntValue(0);
            sendGetMapAwardRequest(m_nMapAwardIndex);
        } else {
            // Without a first card there is no claim to wait for, so the tutorial goes straight to
            // the last step.
            m_pStoryPlay->doStory(6, 1);
        }
        break;
    case 6:
        m_pTreasurePannel->show(m_WorldMapID);
        // From here on, closing the award panel no longer starts step 6 again.
        m_bStoryFinished = true;
        break;
    default:
        break;
    }
}

// Links step 4 to step 5 of the tutorial. Step 5 claims a card, so it starts only while the first
// chest of the tutorial map is not taken.
void CMapTreasureScene::reSetEnd(float) {
    if (m_pStoryPlay == nullptr)
        return;
    const ORVL::TPveMapDb* record = mapRecord(kTutorialMap);
    if (record != nullptr && !record->chests.empty() && !record->chests.front().taken)
        m_pStoryPlay->doStory(5, 1);
}

void CMapTreasureScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    // The base is told in either case; only the story reactions are skipped while closing or
    // outside the tutorial.
    if (m_bClosing || m_pStoryPlay == nullptr)
        return;
    // This holds at any step before the last one ends, so closing the award panel early also jumps
    // to step 6.
    if (c == m_pMapAwardPanel && !m_bStoryFinished)
        m_pStoryPlay->doStory(6, 1);
    else if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        m_pStoryPlay->doStory(0, 0);
}

} // namespace tessel
