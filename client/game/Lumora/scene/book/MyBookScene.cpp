/*
 * Shows the learnt books of all sects as a sorted list and carries the secret-book tutorial on to
 * the cultivation scene. The constructor builds the list and the back button once; each show then
 * makes a new story player and rebuilds the cells from the login data. showMap() has to run before
 * showNotify(), which reads the guide mode and story id stored there. In the tutorial, each story
 * dialog that closes asks for the next step, and the end of the matching story group opens the
 * cultivation scene.
 */
#include "MyBookScene.h"

#include <algorithm>

#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "List.h"
#include "ListTeardown.h"
#include "MyBookItem.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "app_os.h"

namespace tessel {

namespace {
// The back button carries this mark in its int value 0.
const int kMyBookBackMark = 1;

// The grade of the skill a book gives at its current level; 0 without the rows.
int myBookGrade(const ORVL::TEscotericaLvl& book) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return 0;
    ORVL::TEscotericaLvlCF level;
    ORVL::TSkillCF skill;
    // Two lookups in a row: book id and level give the skill id, and the skill gives its quality.
    // If either row is missing the grade is 0.
    if (data->getEscotericaLvlCF(book.bookId, book.level, level) != 1 || config->getSkillCF(level.skillId, skill) != 1)
        return 0;
    return skill.quality;
}
} // namespace

// A strict order, as std::sort requires: two books equal in use and grade yield false both ways,
// and their order is unspecified. Unused grade 5, used grade 2 and used grade 4 sort as used 4,
// used 2, unused 5.
bool sortEscotericaUser(const ORVL::TEscotericaLvl& a, const ORVL::TEscotericaLvl& b) {
    const bool aUsed = a.ownerId != 0;
    const bool bUsed = b.ownerId != 0;
    if (aUsed != bUsed)
        return aUsed;
    return myBookGrade(a) > myBookGrade(b);
}

MyBookScene::MyBookScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // The studio scene is loaded before initScene(), which takes the list's area and the back
    // sprite from it.
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initScene();
}

MyBookScene::~MyBookScene() {
    // The story player goes first: the cells taken off below must not run the story on.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    clearResource();
}

void MyBookScene::initScene() {
    m_pList = new List();
    // Without the layout base the list gets no bounds here, but it is still created and appended,
    // so the other methods can use it.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);

    // The back sprite leaves the scene for the window, so it draws above the list
    // and its tap comes as a click of its own.
    m_pBackSprite = panelSceneSprite(*this, kStudioScene, kBackSprite);
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (m_pBackSprite != nullptr && sprites != nullptr) {
        auto& placed = sprites->m_vPlaced;
        // Taken off the layer's placed sprites, so the scene's layer no longer holds what the
        // window now owns a place for.
        placed.erase(std::remove(placed.begin(), placed.end(), m_pBackSprite), placed.end());
        // Its images no longer belong to the scene whose uses this window counts.
        getProject()->FreeFileRes(m_pBackSprite);
        append(m_pBackSprite);
        addToRecycleList(m_pBackSprite);
        m_pBackSprite->Component::m_bClickable = true;
        m_pBackSprite->setActionListener(this);
        // itemAction() recognises the back button by this mark alone.
        m_pBackSprite->setIntValue(0, kMyBookBackMark);
    }
}

// Runs before every rebuild and once more from the destructor. The view returns to the top, so a
// refresh does not keep the scroll position.
void MyBookScene::clearResource() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
    m_pList->setViewPortY(0);
    m_pList->updateView();
}

// Copies the records, so sorting m_vBooks leaves the login data in its own order.
void MyBookScene::initData() {
    m_vBooks.clear();
    for (const auto& [sect, info] : m_pCommData->m_stLoginData.prestiges)
        m_vBooks.insert(m_vBooks.end(), info.books.begin(), info.books.end());
}

void MyBookScene::refresh() {
    // The old cells go before initData() replaces the records they were bound to.
    clearResource();
    initData();
    std::sort(m_vBooks.begin(), m_vBooks.end(), sortEscotericaUser);
    for (size_t i = 0; i < m_vBooks.size(); ++i) {
        auto* cell = new MyBookItem(getProject());
        cell->bindData(m_vBooks[i]);
        m_pList->insertListItem(cell, static_cast<int>(i));
    }
    m_pList->updateView();
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void MyBookScene::handle(float dt) {
    SceneBase::handle(dt);
}

void MyBookScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // Reset first, so a show without parameters does not inherit the tutorial mode of an earlier
    // visit.
    m_nGuideMode = 0;
    if (para == nullptr)
        return;
    m_nGuideMode = para->mode;
    if (m_nGuideMode == kGuideTypeEscoterica) {
        m_nGuideStoryId = para->arg2;
        m_nGuideStoryStep = 1;
    }
}

void MyBookScene::showNotify() {
    SceneBase::showNotify();
    // A fresh player for each show; deleting the null pointer of the first show does nothing.
    delete m_pStoryPlay;
    m_pStoryPlay = new HomeTrigStoryPlay(this, SCENE_MY_BOOK);
    m_pStoryPlay->m_nGuideType = kGuideTypeUpgrade;
    refresh();
    if (m_nGuideMode != kGuideTypeEscoterica)
        return;
    m_pStoryPlay->m_nGuideType = kGuideTypeEscoterica;
    if (m_nGuideStoryId != 0) {
        // The first story is asked for with the scene id as its step. The step then moves to the
        // id plus one, which notifyPopComponentRemoved() uses when the first dialog closes.
        m_nGuideStoryStep = SCENE_MY_BOOK;
        m_pStoryPlay->doStory(m_nGuideStoryId, SCENE_MY_BOOK);
        ++m_nGuideStoryStep;
    }
}

void MyBookScene::hideNotify() {
    SceneBase::hideNotify();
}

bool MyBookScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (item == nullptr && source != nullptr && source->getIntValue(0) == kMyBookBackMark) {
        playClickSound();
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    // Other sprite events sent with this scene as the item are taken as handled without doing
    // anything.
    return item == this && dynamic_cast<CSprite*>(source) != nullptr;
}

bool MyBookScene::execute(int event, void* data) {
    if (SceneBase::execute(event, data))
        return true;
    // Whatever the base class leaves is reported as handled, except a network reply without a
    // payload.
    return !(event == EVENT_NET_REPLY && data == nullptr);
}

bool MyBookScene::isStoryTrig(int, int step) {
    return m_nGuideMode == kGuideTypeEscoterica && (step == 1 || step == 2);
}

void MyBookScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (m_nGuideMode != kGuideTypeEscoterica || group.triggerType != kStoryToCultivation)
        return;
    // The last learnt copy of the pending book; without one the scene opens on no book.
    ORVL::TEscotericaLvl* book = nullptr;
    // There is no break, so the last match wins: with books 3, 5, 5 and pending book 5, the third
    // entry is taken.
    for (ORVL::TEscotericaLvl& entry : m_vBooks)
        if (entry.bookId == m_pCommData->m_nPendingEscotericaId)
            book = &entry;
    if (book == nullptr)
        appLog("MyBookScene: the tutorial's book %d is not learnt; the cultivation scene opens without it\n",
               m_pCommData->m_nPendingEscotericaId);
    TScenePara para;
    para.arg = 0;
    para.arg2 = 1;
    para.mode = kGuideTypeEscoterica;
    // The pointer leads into m_vBooks, so it is valid only until the next initData() rebuilds that
    // vector.
    para.extra = book;
    SceneManager::getInstance()->showScene(SCENE_BOOK_UPGRADE, &para, false);
}

void MyBookScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    // The player is null during destruction, so a dialog removed then starts no story.
    if (c == nullptr || m_pStoryPlay == nullptr || dynamic_cast<StoryDialogPanel*>(c) == nullptr)
        return;
    m_pStoryPlay->doStory(m_nGuideStoryId, m_nGuideStoryStep);
    ++m_nGuideStoryStep;
}

} // namespace tessel
