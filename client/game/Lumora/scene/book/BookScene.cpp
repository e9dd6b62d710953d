/*
 * Shows the player's sects as cells on a map, with a count of pending events and an entry to the
 * leader fight. The constructor builds the widgets once; showMap then stores the guide parameters
 * and calls refresh, which pushes fresh data from m_pCommData into them. showNotify creates the
 * story player, whose callbacks isStoryTrig, storyEndNotify and notifyPopComponentRemoved read the
 * guide fields that showMap set, so showMap has to come first. The two static rules need no scene
 * object and also feed the cells.
 */
#include "BookScene.h"

#include <algorithm>
#include <string>

#include "BookAreaItem.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "SectMap.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_gl.h"

namespace tessel {

namespace {
const int kSectScreenWidth = 800;
const int kSectScreenHeight = 480;
const int kSectEventKeyAlign = 2;
const float kSectFightScale = 0.7f;
const float kSectToastSeconds = 2.0f;
// Goes out as arg2 when the tutorial moves on to SCENE_GROUP_DETAIL, and is the story value until
// showNotify replaces it.
const int32_t kSectTutorialStep = 1;
const int kSectStoryEndTag = 1;
} // namespace

// ---- the static rules ----

bool BookScene::isNewSects(int32_t sectId) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    // Looked up with find, so asking about an unknown sect adds no entry; a stored count of 0 also
    // means not new.
    auto it = data->m_mapNewSects.find(sectId);
    return it != data->m_mapNewSects.end() && it->second > 0;
}

// True when some level row of the sect is within the player's prestige and its book is not yet
// learnt. With prestige 50, rows needing 0, 40 and 100, and only the first book learnt, the second
// row gives true; once that is learnt too, the third is still out of reach and the answer is
// false.
bool BookScene::hasBookCanLearn(int32_t sectId) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    // A sect without a record counts as prestige 0 with nothing learnt, so a row that needs 0
    // still makes the answer true.
    int32_t prestige = 0;
    const std::vector<ORVL::TEscotericaLvl>* learnt = nullptr;
    auto record = data->m_stLoginData.prestiges.find(sectId);
    if (record != data->m_stLoginData.prestiges.end()) {
        prestige = record->second.prestige;
        learnt = &record->second.books;
    }
    auto rows = data->m_stConfData.prestigeLvlsBySect.find(sectId);
    if (rows == data->m_stConfData.prestigeLvlsBySect.end())
        return false;
    for (const ORVL::TPrestigeLvlCF& row : rows->second) {
        if (row.prestigeNeed > prestige)
            continue;
        if (learnt == nullptr || learnt->empty())
            return true;
        const bool known = std::any_of(learnt->begin(), learnt->end(),
                                       [&](const ORVL::TEscotericaLvl& book) { return book.bookId == row.bookId; });
        if (!known)
            return true;
    }
    return false;
}

// ---- building ----

BookScene::BookScene(CProject* project) : SceneBase(project) {
    setProject(project);
    setSize(kSectScreenWidth, kSectScreenHeight);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initScene();
}

BookScene::~BookScene() {
    // The story player is created with new in showNotify and is not on the recycle list, so it is
    // released here.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
}

void BookScene::initScene() {
    m_pMapHolder = panelLayoutBase(*this, kStudioScene, 0, kMapHolderBase);
    m_pSectMap = new SectMap(this, getProject(), m_pMapHolder);
    append(m_pSectMap);
    addToRecycleList(m_pSectMap);

    // The back sprite leaves the scene for a child of the window, so it draws above the map.
    m_pBackSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBackSprite));
    // Without a layout map the sprite stays where it is and is not appended, which keeps it from
    // being held in two places.
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (m_pBackSprite != nullptr && sprites != nullptr) {
        auto& placed = sprites->m_vPlaced;
        placed.erase(std::remove(placed.begin(), placed.end(), m_pBackSprite), placed.end());
        getProject()->FreeFileRes(m_pBackSprite);
        m_pBackSprite->Component::m_bClickable = true;
        m_pBackSprite->setActionListener(this);
        append(m_pBackSprite);
        addToRecycleList(m_pBackSprite);
    }

    m_pEventKeyText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kEventKeyBase), "可处理门派事件数:");
    m_pEventKeyText->setAlign(kSectEventKeyAlign);
    m_pEventCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kEventCountBase), "");
    for (StringItem* label : {m_pEventKeyText, m_pEventCountText}) {
        append(label);
        addToRecycleList(label);
    }

    // The copy may be null; updateGroupFightSpriteStatus checks for that again before touching it.
    m_pLeaderFightSprite = copyProjectSprite(getProject(), kFightObject);
    if (m_pLeaderFightSprite != nullptr) {
        m_pLeaderFightSprite->setPosition(kFightX, kFightY);
        m_pLeaderFightSprite->setScale(kSectFightScale);
        m_pLeaderFightSprite->setFocusable(true);
        m_pLeaderFightSprite->Component::m_bClickable = true;
        m_pLeaderFightSprite->registerItemActionCallback(this, itemaction_selector(BookScene::gotoGroupFightItemAction));
        append(m_pLeaderFightSprite);
        addToRecycleList(m_pLeaderFightSprite);
    }
}

// ---- the cells ----

std::vector<TSectData> BookScene::sectList() {
    std::vector<TSectData> list;
    // Pending events are not split by sect here, so one pending event sets the flag on every cell.
    const bool hasEvent = !m_pCommData->m_stProfile.triggerEvent.pendingEvents.empty();
    for (const auto& [sectId, record] : m_pCommData->m_stLoginData.prestiges) {
        ORVL::TSectsCF sect;
        // Besides the two excluded ids, a sect is skipped unless its configuration is found, since
        // the cell takes its name from there.
        if (sectId == kNoSect || sectId == kHiddenSect || m_pCommData->getSectsCF(sectId, sect) != 1)
            continue;
        TSectData entry;
        entry.sectId = sectId;
        ORVL::TPrestigeLvlCF row;
        entry.prestigeLvl = m_pCommData->getPrestigeLvl(sectId, record.prestige, row);
        entry.bookCount = static_cast<int32_t>(record.books.size());
        entry.name = sect.name;
        entry.isNew = isNewSects(sectId);
        entry.canLearn = hasBookCanLearn(sectId);
        entry.hasEvent = hasEvent;
        list.push_back(entry);
    }
    return list;
}

void BookScene::refresh() {
    m_pEventCountText->setString(
        std::to_string(m_pCommData->m_stProfile.triggerEvent.pendingEvents.size()).c_str());
    m_pSectMap->setItemList(sectList());
    updateGroupFightSpriteStatus();
}

// ---- the sect-leader fight ----

bool BookScene::isGroupFightOpen() {
    return m_pCommData->isPassedMap(kFightMap, kFightStage);
}

// Only the frame and the press effect follow the lock. The sprite stays clickable while locked, so
// that a tap can still explain how to open the fight.
void BookScene::updateGroupFightSpriteStatus() {
    if (m_pLeaderFightSprite == nullptr)
        return;
    const bool open = isGroupFightOpen();
    m_pLeaderFightSprite->SetSubIndex(open ? kFightOpenFrame : kFightLockedFrame);
    m_pLeaderFightSprite->m_bPressEffect = open;
}

bool BookScene::gotoGroupFightItemAction(XAPPNode*, XAPPNode*) {
    if (!isGroupFightOpen()) {
        auto map = m_pCommData->m_stConfData.pveMaps.find(kFightMap);
        // A map missing from the configuration gives an empty name, and the message then starts
        // with the dash.
        const std::string place = map != m_pCommData->m_stConfData.pveMaps.end() ? map->second.name : "";
        Toast::show(place + "-" + std::to_string(kFightStage) + "开启，可争夺各门派掌门之位", false, kSectToastSeconds,
                    0);
        return true;
    }
    // A positive sect id in the rank profile goes straight to the contest for that sect; otherwise
    // the player is sent to the selection screen first.
    const int32_t sectId = m_pCommData->m_stProfile.rank.sectId;
    if (sectId > 0) {
        TScenePara para;
        para.arg2 = sectId;
        SceneManager::getInstance()->showScene(SCENE_RANK_CONTEST, &para, true);
    } else {
        SceneManager::getInstance()->showScene(SCENE_PVP_RANK_SELECT, nullptr, true);
    }
    return true;
}

// ---- showing ----

void BookScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // A show without parameters keeps the guide mode and story state of the previous one; with
    // parameters the story starts afresh.
    if (para != nullptr) {
        m_bStoryOver = false;
        m_nGuideMode = para->mode;
        if (m_nGuideMode == kGuideMode) {
            m_nStoryKey = para->arg2;
            m_nStoryValue = kSectTutorialStep;
        }
    }
    refresh();
}

void BookScene::showNotify() {
    SceneBase::showNotify();
    // Each showing gets a new player, and the old one is deleted first so that at most one exists.
    delete m_pStoryPlay;
    m_pStoryPlay = new HomeTrigStoryPlay(this, SCENE_BOOK);
    m_pStoryPlay->m_nGuideType = ORVL::GUIDE_TYPE_UPGRADE;
    if (m_nGuideMode != kGuideMode)
        return;
    m_pStoryPlay->m_nGuideType = ORVL::GUIDE_TYPE_ESCOTERICA;
    if (m_nStoryKey != 0) {
        // Set before doStory so that closing a story dialog repeats the call with the same key and
        // value. A key of 0 starts no story.
        m_nStoryValue = SCENE_BOOK;
        m_pStoryPlay->doStory(m_nStoryKey, SCENE_BOOK);
    }
}

void BookScene::hideNotify() {
    SceneBase::hideNotify();
}

void BookScene::handle(float dt) {
    SceneBase::handle(dt);
}

void BookScene::paint() {
    // The fill has to come first, or it would cover what the window paints.
    fillRect(0, 0, getWidth(), getHeight(), kBackColour, 0);
    StudioWindow::paint();
}

// ---- input ----

bool BookScene::keyPressed(int key) {
    // Tested before the waiting check, so back leads home even while a waiting dialog is up; other
    // keys are swallowed then.
    if (isBackKeyPressed(key)) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    if (getPopComponentsCount() > 0 && m_pWaitingDialog != nullptr)
        return true;
    return SceneBase::keyPressed(key);
}

bool BookScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // The scene itself as item marks a tap on one of its studio sprites, told apart by m_nType.
    // Such a tap ends here, so the checks below see only other items.
    if (item != nullptr && item == this) {
        auto* sprite = dynamic_cast<CSprite*>(source);
        if (sprite == nullptr)
            return false;
        if (sprite->m_nType == kHelpSprite)
            showFaqPanel(this, static_cast<FaqUrlTag>(kHelpTopic));
        else if (sprite->m_nType == kBackSprite)
            SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    if (auto* cell = dynamic_cast<BookAreaItem*>(source)) {
        TScenePara para;
        // The sect id travels in arg here, as in storyEndNotify, while the rank contest takes it
        // in arg2.
        para.arg = cell->getIntValue(BookAreaItem::kValueSect);
        SceneManager::getInstance()->showScene(SCENE_GROUP_DETAIL, &para, true);
        return true;
    }
    if (source != nullptr && source == m_pBackSprite) {
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    return false;
}

bool BookScene::execute(int event, void* payload) {
    return SceneBase::execute(event, payload);
}

// ---- the tutorial's story ----

bool BookScene::isStoryTrig(int, int step) {
    return m_nGuideMode == kGuideMode && !m_bStoryOver && (step == 1 || step == 2);
}

void BookScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (m_nGuideMode != kGuideMode)
        return;
    // Set before the tag is tested, so the end of any story group stops further triggers, while
    // only the matching tag moves on to the tutorial sect.
    m_bStoryOver = true;
    if (group.triggerType != kSectStoryEndTag)
        return;
    TScenePara para;
    para.arg = kTutorialSect;
    para.arg2 = kSectTutorialStep;
    para.mode = kGuideMode;
    SceneManager::getInstance()->showScene(SCENE_GROUP_DETAIL, &para, false);
}

void BookScene::notifyPopComponentRemoved(Component* p) {
    SceneBase::notifyPopComponentRemoved(p);
    // Closing a story dialog asks the player for the next part; other pop-ups do not. The null
    // check covers a removal before the first showNotify.
    if (dynamic_cast<StoryDialogPanel*>(p) != nullptr && m_pStoryPlay != nullptr)
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryValue);
}

} // namespace tessel
