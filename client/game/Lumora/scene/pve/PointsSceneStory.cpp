// The stage road's story triggers and story tasks: which story may start
// (isStoryTrig), what the end of one does (storyEndNotify), the guide tasks a
// story dialogue starts and finishes ("taskGuide"), and the tutorial's
// requests. The last started story lives in CommData until the next login.
#include "PointsScene.h"

#include <algorithm>
#include <string>

#include "BeautyMsg.h"
#include "CAction.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "PveMap.h"
#include "PveStoryPanle.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StageTaskPanels.h"
#include "StoryPlay.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

namespace {

// Serves twice: as the outer key of triggerStoryGroups in getTaskId and as the guide type
// setPveLvlGuideId sends.
const int kStoryGuideType = 4;
const int kStoryTaskHint = 6;
const int32_t kStoryFirstBeauty = 1001;
const int kStoryBeautyPlaced = 3;
const int32_t kStoryFirstGeneral = 8;
const int32_t kStoryWeaponPart = 1;
const int32_t kStorySoulDraw = 60007;
const int32_t kStoryWudangSect = 105;
const int32_t kStoryWudangBook = 5;
const int32_t kStoryPrestigeAsked = 200;
const int32_t kStoryGiftItem = 57;
const int32_t kStoryGiftCount = 280;
const char kStoryTaskGuideKey[] = "taskGuide";

// code - 100 x map + 100 (the stage of a story code on maps from 4 on), held to int32.
int32_t storyStageOfCode(int32_t code, int32_t map) {
    // Worked in 64 bits because 100 * map can pass the int32 range. Code 502 on map 6 gives 502 -
    // 600 + 100 = 2; code 301 on map 4 gives 1.
    const int64_t stage = int64_t(code) - 100 * int64_t(map) + 100;
    return static_cast<int32_t>(std::clamp<int64_t>(stage, INT32_MIN, INT32_MAX));
}

} // namespace

// True while stage code lies beyond the record's aux3 and aux3 itself trails passedCount. With
// aux3 2 and passedCount 3, stage 3 passes and stage 2 does not; a map without a record is
// refused.
bool PointsScene::isFirstFight(int code) {
    const ORVL::TPveMapDb* record = mapRecord(m_nMapId);
    return record != nullptr && record->aux3 < record->passedCount && record->aux3 < code;
}

// On map 1 the story code is the stage number itself, so isFirstFight gets it unshifted. Each
// story must pass that test; the pairs named below add a condition of their own.
bool PointsScene::storyTrigOnMap1(int type, int code, const ORVL::TPveMapDb* record, bool boxOneTaken) {
    auto pair = [type, code](int t, int c) { return type == t && code == c; };
    if (!isFirstFight(code))
        return false;
    if (pair(2, 2)) {
        const auto& beauties = m_pCommData->m_stLoginData.beauties;
        auto it = beauties.find(kStoryFirstBeauty);
        return it == beauties.end() || it->second.beauty.state < kStoryBeautyPlaced;
    }
    if (pair(2, 5)) {
        const auto& team = m_pCommData->m_stLoginData.team;
        return std::none_of(team.begin(), team.end(),
                            [](const ORVL::TTeamGeneralDb& g) { return g.generalId == kStoryFirstGeneral; });
    }
    if (pair(2, 7))
        return !boxOneTaken;
    if (pair(5, 8)) {
        if (record == nullptr)
            return true;
        return std::none_of(record->chests.begin(), record->chests.end(),
                            [](const ORVL::TPveMapAward& a) { return a.taken; });
    }
    return true;
}

// Map 2 codes carry an offset of 100, so code 103 is tested as stage 3. saturatingSub keeps a very
// small code from wrapping.
bool PointsScene::storyTrigOnMap2(int type, int code, bool boxOneTaken) {
    auto pair = [type, code](int t, int c) { return type == t && code == c; };
    if (!isFirstFight(saturatingSub(code, 100)))
        return false;
    // The weapon worn at team position 0, when there is one.
    const TEquipmentSort* weapon = nullptr;
    // The grid may have no team position and the position may wear no weapon part. Both leave
    // weapon null, which the two level tests below read in opposite ways.
    if (!m_pCommData->m_vEquipGrid.empty()) {
        auto it = m_pCommData->m_vEquipGrid.front().find(kStoryWeaponPart);
        if (it != m_pCommData->m_vEquipGrid.front().end())
            weapon = &it->second;
    }
    if (pair(3, 101))
        return true;
    // No weapon refuses this story but starts (2, 103) below. The limits differ too: here level 6
    // passes and 7 does not, there level 8 passes and 9 does not.
    if (pair(2, 120))
        return weapon != nullptr && weapon->level <= 6;
    if (pair(2, 103))
        return !(weapon != nullptr && weapon->level > 8);
    // Status 2 is a task whose guide entry is 0, so the story starts for a task never begun (0) or
    // still running (1).
    if (pair(2, 105))
        return getTaskStatus(2, 105) != 2;
    if (pair(2, 107)) {
        // With box 1 already taken, story (3, 107) takes the place of (2, 107). Returning false
        // keeps the asked story from starting as well.
        if (boxOneTaken) {
            m_pStoryPlay->doStory(3, 107);
            return false;
        }
        return true;
    }
    return true;
}

bool PointsScene::storyTrigWudangBook() {
    // A sect record that lists book 5 refuses; a record that lists other books
    // only is read like one with an empty list.
    const auto& prestiges = m_pCommData->m_stLoginData.prestiges;
    auto sect = prestiges.find(kStoryWudangSect);
    if (sect != prestiges.end()) {
        const auto& books = sect->second.books;
        if (std::any_of(books.begin(), books.end(),
                        [](const ORVL::TEscotericaLvl& b) { return b.bookId == kStoryWudangBook; }))
            return false;
    }
    ORVL::TEscotericaLvl known;
    if (m_pCommData->getEscotericaLvl(kStoryWudangBook, known) == 1 && known.level > 1)
        return false;
    return !m_pCommData->m_stProfile.sendGift.teamGiftSent;
}

// Decides whether a story may start. The pair remembered last is refused, and so is any story on a
// map at or below pveLvlGuideStep: step 3 closes maps 1 to 3 and leaves map 4 open.
bool PointsScene::isStoryTrig(int type, int code) {
    TLastTrigStory& last = m_pCommData->m_stLastTrigStory;
    if (last.type == type && last.code == code)
        return false;
    if (m_pCommData->m_stProfile.pveLvlGuideStep >= m_nMapId)
        return false;
    // Stored before the map rules run, so a story they refuse is remembered too, and asking for it
    // again straight after fails at the first test. The two early refusals above leave the memory
    // untouched.
    last.type = type;
    last.code = code;

    const ORVL::TPveMapDb* record = mapRecord(m_nMapId);
    const bool boxOneTaken = record != nullptr && record->boxesTaken.count(1) != 0;
    if (m_nMapId == 2)
        return storyTrigOnMap2(type, code, boxOneTaken);
    if (m_nMapId == 1)
        return storyTrigOnMap1(type, code, record, boxOneTaken);
    // Map 3 codes have an offset of 200, code 203 being stage 3. Code 205 bypasses the first-fight
    // test for types 1 and 2: type 2 looks at the hero stage alone, type 1 passes outright.
    if (m_nMapId == 3) {
        if (type == 2 && code == 205)
            return m_pCommData->m_stProfile.heroLvl.currentStage == 1;
        if (type == 1 && code == 205)
            return true;
        return isFirstFight(saturatingSub(code, 200));
    }
    // A positive guaranteeCount on act 60007 refuses the story. An absent act or a zero count goes
    // on to the stage test.
    if (type == 2 && code == 502) {
        const auto& acts = m_pCommData->m_stProfile.lotteryActs;
        auto it = acts.find(kStorySoulDraw);
        if (it != acts.end() && it->second.guaranteeCount > 0)
            return false;
        return isFirstFight(storyStageOfCode(code, m_nMapId));
    }
    if (code == 130 && (type == 2 || type == 1))
        return storyTrigWudangBook();
    return isFirstFight(storyStageOfCode(code, m_nMapId));
}

// Maps 1, 2, 3, 4 and 6 have their own rules and return from the switch; the pairs after it serve
// the other maps.
void PointsScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    const int t = group.triggerType;
    const int k = group.triggerCode;
    auto pair = [t, k](int type, int code) { return t == type && k == code; };
    switch (m_nMapId) {
    case 1:
        storyEndOnMap1(group);
        return;
    case 2:
        storyEndOnMap2(group);
        return;
    case 3:
        if (pair(2, 209)) {
            setPveLvlGuideId();
        } else if (pair(3, 201)) {
            hideStoryPanel();
            storyMapToBottom();
        }
        return;
    case 4:
        if (pair(2, 311)) {
            setPveLvlGuideId();
        } else if (pair(3, 301)) {
            hideStoryPanel();
            startGuideAnim();
        }
        return;
    case 6:
        storyEndOnMap6(group);
        return;
    default:
        break;
    }
    if (pair(2, 130)) {
        sendGetPrestigeRequest();
    } else if (pair(1, 130)) {
        TScenePara para;
        para.arg = 1;
        para.mode = 11;
        SceneManager::getInstance()->showScene(SCENE_HOME, &para, false);
    } else if (t == 2 && int64_t(k) == 100 * int64_t(m_nMapId) - 89) {
        // Reached by type 2 at code 100 * map - 89, which is stage 11: code 411 on map 5, since
        // 411 - 500 + 100 = 11. The 64-bit product cannot overflow.
        setPveLvlGuideId();
    }
}

void PointsScene::storyFight(int stage) {
    m_bFirstFight = true;
    showFightPanel(stage);
}

void PointsScene::storyMapToBottom() {
    // The observer is registered before the move starts, so a notice sent at once by moveToBottom
    // is not missed.
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(PointsScene::moveMapToBottomDone), kMoveBottom, nullptr);
    m_pPveMap->moveToBottom();
}

// showStoryAnim makes the panel on first use, so a story may end before there is one.
void PointsScene::hideStoryPanel() {
    if (m_pStoryPanel != nullptr)
        m_pStoryPanel->hide();
}

void PointsScene::storyEndOnMap1(const ORVL::TStoryGroupCF& group) {
    const int k = group.triggerCode;
    auto pair = [&group](int type, int code) { return group.triggerType == type && group.triggerCode == code; };
    if (pair(3, 1)) {
        storyFight(1);
    } else if (pair(2, 4) || pair(2, 6)) {
        storyFight(k);
    } else if (pair(2, 2)) {
        doSetBeauty();
    } else if (pair(1, 2)) {
        storyMapToBottom();
        m_pPveMap->showStoryPic(2, 157, 115);
        hideStoryPanel();
    } else if (pair(3, 2)) {
        storyFight(2);
    } else if (pair(2, 3) || pair(1, 3)) {
        storyFight(3);
    } else if (pair(2, 5)) {
        m_pCommData->m_stProfile.upgradeGuideStep = 16;
        TScenePara para;
        para.mode = 3;
        SceneManager::getInstance()->showScene(SCENE_TEAM_MANAGE_GUIDE, &para, true);
    } else if (pair(3, 5)) {
        storyFight(5);
    } else if (pair(2, 7) || pair(7, 8)) {
        setPveLvlGuideId();
    } else if (pair(4, 8)) {
        m_nStoryCode = 4;
        ORVL::TPveLvlAwardParamIn in;
        in.mapId = m_nMapId;
        queueSceneRequest(*this, CMD_PVE_LVL_AWARD, in, true, false);
    } else if (pair(5, 8)) {
        m_nStoryCode = 5;
        m_pMapAwardPanel->sendGetAwardRequest();
    } else if (pair(6, 8)) {
        m_nStoryCode = 6;
        // The award index comes from the first card in the chest panel, so the panel must be
        // filled by now; otherwise no award request goes out.
        MapAwardItem* card = m_pMapAwardPanel->m_pContainer->getAwardItem(0);
        if (card == nullptr) {
            appLog("PointsScene: map %d: the award chest shows no card; no award is asked\n", m_nMapId);
            return;
        }
        m_nMapAwardIndex = card->getIntValue(0);
        sendGetMapAwardRequest(m_nMapAwardIndex);
    }
}

void PointsScene::storyEndOnMap2(const ORVL::TStoryGroupCF& group) {
    auto pair = [&group](int type, int code) { return group.triggerType == type && group.triggerCode == code; };
    if (pair(2, 101)) {
        storyMapToBottom();
        m_pPveMap->showStoryPic(3, 490, 95);
        hideStoryPanel();
    } else if (pair(3, 101)) {
        hideStoryPanel();
    } else if (pair(2, 107)) {
        ORVL::TGetPveLvoBoxParamIn in;
        in.mapId = m_nMapId;
        in.boxNo = 1;
        queueSceneRequest(*this, CMD_PVE_STAR_AWARD, in, true, false);
    } else if (pair(2, 103)) {
        TScenePara para;
        para.mode = 6;
        SceneManager::getInstance()->showScene(SCENE_TEAM_MANAGE_GUIDE, &para, false);
    } else if (pair(3, 107)) {
        setPveLvlGuideId();
    }
}

void PointsScene::storyEndOnMap6(const ORVL::TStoryGroupCF& group) {
    auto pair = [&group](int type, int code) { return group.triggerType == type && group.triggerCode == code; };
    if (pair(3, 502)) {
        // WorldMapScene::showMap reads arg 6 with arg2 6 as guide story 5, whose end opens the
        // home scene with arg 25.
        TScenePara para;
        para.arg = 6;
        para.arg2 = 6;
        SceneManager::getInstance()->showScene(SCENE_WORLD_MAP, &para, false);
    } else if (pair(2, 502)) {
        const auto& acts = m_pCommData->m_stProfile.lotteryActs;
        auto it = acts.find(kStorySoulDraw);
        if (it != acts.end() && it->second.guaranteeCount != 0)
            return;
        ORVL::TAddItemByClientParamIn in;
        in.itemId = kStoryGiftItem;
        in.count = kStoryGiftCount;
        queueSceneRequest(*this, CMD_ADD_ITEM, in, true, false);
    }
}

// Plays the tutorial animation once and raises the input lock by one. An animation from an earlier
// call is taken off and handed to deleteGC first, so m_pGuideAnim holds one at a time.
void PointsScene::startGuideAnim() {
    if (m_pGuideAnim != nullptr) {
        remove(m_pGuideAnim);
        m_pGuideAnim->StopAnim();
        SystemManager::deleteGC(m_pGuideAnim);
        m_pGuideAnim = nullptr;
    }
    CAction* anim = copyProjectAction(getProject(), kGuideAnimSprite, 0);
    if (anim == nullptr) {
        // Played, an empty copy would never end and the lock it raises would never fall.
        appLog("PointsScene: project object %d has no action 0; no tutorial animation\n", kGuideAnimSprite);
        return;
    }
    m_pGuideAnim = anim;
    m_pGuideAnim->resetAction();
    m_pGuideAnim->setPosition(0, 0);
    m_pGuideAnim->m_nPlayTimes = 1;
    m_pGuideAnim->m_nPlayedTimes = 0;
    m_pGuideAnim->setActionChangeListener(this);
    append(m_pGuideAnim);
    m_pGuideAnim->StartAnim(false);
    ++m_nInputLockCount;
}

// Story (7, 8) ends on map 1 in setPveLvlGuideId. The lock is lowered only when raised, so the
// count does not fall below zero here.
void PointsScene::startGetAwardStory() {
    m_pStoryPlay->doStory(7, 8);
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
}

void PointsScene::showStoryAnim(int index) {
    if (m_pStoryPanel == nullptr) {
        m_pStoryPanel = new PveStoryPanle(this, 0);
        addToRecycleList(m_pStoryPanel);
    }
    m_pStoryPanel->show(index);
    m_pStoryPanel->setIntValue(0, index);
}

// Finds a story's guide task through guide type, story type, story code and group. In the group
// the first step whose dialogue has hint type 6 settles the answer. Anything missing on the way
// gives 0, which stands for no task.
int PointsScene::getTaskId(int type, int code) {
    const ORVL::TConfData& conf = m_pCommData->m_stConfData;
    auto guide = conf.triggerStoryGroups.find(kStoryGuideType);
    if (guide == conf.triggerStoryGroups.end())
        return 0;
    auto byType = guide->second.find(type);
    if (byType == guide->second.end())
        return 0;
    auto byCode = byType->second.find(code);
    if (byCode == byType->second.end())
        return 0;
    auto group = conf.storyGroups.find(byCode->second);
    if (group == conf.storyGroups.end())
        return 0;
    for (const ORVL::TStoryCF& step : group->second.stories) {
        auto dialog = conf.dialogs.find(step.dialogId);
        if (dialog == conf.dialogs.end() || dialog->second.hintType != kStoryTaskHint)
            continue;
        // The first task line decides.
        const auto& awards = dialog->second.awards;
        if (awards.empty())
            return 0;
        if (awards.front().id > 0)
            return awards.front().id;
        // A first award with id 0 and count 12 gives task 12; with neither positive the answer is
        // 0.
        return awards.front().count > 0 ? awards.front().count : 0;
    }
    return 0;
}

// Returns 0 for a task with no entry, 1 for the running one and 2 for one whose entry is 0.
// startNewTask zeroes the other entries, so a task replaced by a newer one reads as 2, like a
// finished one.
int PointsScene::getTaskStatus(int type, int code) {
    const int id = getTaskId(type, code);
    auto guide = m_pCommData->m_mapLocalConfig.find(kStoryTaskGuideKey);
    if (guide == m_pCommData->m_mapLocalConfig.end())
        return 0;
    auto entry = guide->second.find(id);
    if (entry == guide->second.end())
        return 0;
    return entry->second != 0 ? 1 : 2;
}

// Keeps a single entry at 1: the rest are zeroed before the new one is set. A failed save is
// logged and the task still starts, held in memory.
void PointsScene::startNewTask(int taskId) {
    auto& guide = m_pCommData->m_mapLocalConfig[kStoryTaskGuideKey];
    for (auto& entry : guide)
        entry.second = 0;
    guide[taskId] = 1;
    if (!m_pConfigManager->saveLocConfig())
        appLog("PointsScene: task %d started; the local configuration was not saved\n", taskId);
    m_pCommData->m_stProfile.pveTaskId = taskId;
    m_pTaskInfoPanel->setTaskId(taskId);
    m_pTaskInfoPanel->show();
    m_pTaskInfoPanel->setIntValue(1, 1);
    m_pStoryPlay->setDialogVisible(false);
}

// The entry stays in the map with value 0 instead of being erased, because getTaskStatus tells a
// finished task (2) from an unknown one (0) by its presence.
void PointsScene::endFinishTask(int taskId) {
    auto& guide = m_pCommData->m_mapLocalConfig[kStoryTaskGuideKey];
    for (auto& entry : guide)
        entry.second = 0;
    guide[taskId] = 0;
    if (!m_pConfigManager->saveLocConfig())
        appLog("PointsScene: task %d finished; the local configuration was not saved\n", taskId);
    if (m_pTaskItem != nullptr && m_pTaskItem->getIntValue(0) == taskId)
        remove(m_pTaskItem);
    m_pCommData->m_stProfile.pveTaskId = 0;
}

// The profile takes the new master id before the server has answered.
void PointsScene::sendSelMasterRequest(int masterId) {
    ORVL::TSetMasterIdParamIn in;
    in.masterId = masterId;
    m_pCommData->m_stProfile.masterId = masterId;
    queueSceneRequest(*this, CMD_SET_MASTER_ID, in, true, false);
}

void PointsScene::doSetBeauty() {
    m_pCommData->m_nPendingBeautyId = kStoryFirstBeauty;
    m_pCommData->m_nPendingTeamPos = 1;
    ORVL::TSetBeautyParamIn in;
    in.teamSlot = 1;
    in.beautyId = static_cast<int16_t>(kStoryFirstBeauty);
    queueSceneRequest(*this, CMD_BEAUTY_CHANGE, in, true, false);
}

void PointsScene::sendGetPrestigeRequest() {
    m_pCommData->m_nPendingPrestigeId = kStoryWudangSect;
    ORVL::TAddSectsPrestigeParamIn in;
    in.sectId = kStoryWudangSect;
    in.prestige = kStoryPrestigeAsked;
    queueSceneRequest(*this, CMD_ADD_PRESTIGE, in, true, false);
}

void PointsScene::setPveLvlGuideId() {
    // On map 2 the remembered code drops by one, (3, 107) becoming (3, 106), so the repeat test of
    // isStoryTrig no longer matches the story just played.
    if (m_nMapId == 2) {
        int32_t& code = m_pCommData->m_stLastTrigStory.code;
        code = saturatingSub(code, 1);
    }
    ORVL::TSetGuideIdWithTypeParamIn in;
    in.guideId = m_nMapId;
    in.guideType = kStoryGuideType;
    queueSceneRequest(*this, CMD_SET_GUIDE_ID_WITH_TYPE, in, true, false);
}

} // namespace tessel
