/*
 * Builds the book grid of one sect and redraws it when a study request succeeds. showMap stores
 * the sect id, and showNotify then runs refresh, which empties the lists and the page, refills
 * them through initData and adds one cell per entry. The text of a cell is looked up through
 * m_vBooks, so the lists must be filled before a cell is bound. A study request leaves through
 * queueSceneRequest, and its reply comes back to execute.
 */
#include "BookTabScene.h"

#include <algorithm>

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "GeneralMsg.h"
#include "Page.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StudioWindow.h"
#include "Toast.h"

namespace tessel {

BookTabScene::BookTabScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // A child of the sect detail: the shared roll bar stays with the screen.
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initScene();
}

BookTabScene::~BookTabScene() {
    if (m_pPage != nullptr) {
        // The page is taken off the tab before it is deleted, so that the tab is not left with a
        // pointer to a dead child.
        remove(m_pPage);
        // The cells are the page's items, owned by the tab.
        std::vector<Component*> cells = m_pPage->m_vItems;
        // The list was copied first because the loop below still needs the pointers after the page
        // has let go of its items.
        m_pPage->removeAllPageItem();
        for (Component* c : cells)
            delete c;
        delete m_pPage;
        m_pPage = nullptr;
    }
}

void BookTabScene::initScene() {
    orect area(0, 0, 0, 0);
    // Without the layout base the area stays 0 by 0, but the page is still built: refresh uses
    // m_pPage without a null check.
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kGridBase))
        area = orect(base->getX(), base->getY(), base->getX() + base->getWidth(), base->getY() + base->getHeight());
    m_pPage = new Page(SLIDER_NONE, area);
    m_pPage->setLineNumAndPageMaxSHowNum(kGridLines, kGridPerPage);
    m_pPage->setLRAndTBDis(kGridGapX, kGridGapY, 0, 0);
    m_pPage->setStartPointAndItemSize(opoint(kGridStartX, kGridStartY), osize(kCellWidth, kCellHeight));
    m_pPage->setCallBackTargetComponent(this, nullptr);
    append(m_pPage);
}

void BookTabScene::clearResource() {
    m_vBookCFs.clear();
    m_vBooks.clear();
    if (m_pPage != nullptr)
        m_pPage->deleteAllPageItem();
}

// Appends to m_vBooks without clearing it, so clearResource has to run first; a second call alone
// would list each book twice. Entries follow the order of the configured rows.
void BookTabScene::initData() {
    const auto& sects = m_pCommData->m_stConfData.escotericasBySect;
    auto rows = sects.find(m_nSectId);
    if (rows != sects.end())
        m_vBookCFs = rows->second;
    const auto& prestiges = m_pCommData->m_stLoginData.prestiges;
    auto record = prestiges.find(m_nSectId);
    for (const ORVL::TEscotericaCF& row : m_vBookCFs) {
        const ORVL::TEscotericaLvl* learnt = nullptr;
        if (record != prestiges.end())
            for (const ORVL::TEscotericaLvl& book : record->second.books)
                if (book.bookId == row.id) {
                    learnt = &book;
                    break;
                }
        if (learnt != nullptr) {
            m_vBooks.push_back(*learnt);
        } else {
            // A book the player has not learnt is listed at level 1 with owner 0, and setBookDesc
            // then describes that level.
            ORVL::TEscotericaLvl fresh;
            fresh.bookId = row.id;
            fresh.level = 1;
            fresh.ownerId = 0;
            m_vBooks.push_back(fresh);
        }
    }
}

void BookTabScene::refresh() {
    clearResource();
    initData();
    for (const ORVL::TEscotericaLvl& book : m_vBooks) {
        auto* cell = new CGroupDetailBookItem(getProject(), this);
        cell->bindData(book, getBookState(book.bookId));
        cell->setBookItemDes(setBookDesc(book.bookId));
        m_pPage->addComponent(cell, -1);
    }
}

// Looks among the learnt books first and only then weighs prestige against the rows. A sect
// without a player record counts as prestige 0.
GroupDetailBookItemState BookTabScene::getBookState(int32_t bookId) {
    int32_t prestige = 0;
    const auto& prestiges = m_pCommData->m_stLoginData.prestiges;
    auto record = prestiges.find(m_nSectId);
    if (record != prestiges.end()) {
        prestige = record->second.prestige;
        for (const ORVL::TEscotericaLvl& book : record->second.books)
            if (book.bookId == bookId)
                return GROUP_BOOK_LEARNT;
    }
    const auto& levels = m_pCommData->m_stConfData.prestigeLvlsBySect;
    auto rows = levels.find(m_nSectId);
    if (rows == levels.end())
        return GROUP_BOOK_LEARNT;
    // The first row naming the book decides; a book no row names counts as learnt.
    for (size_t k = 0; k < rows->second.size(); ++k) {
        const ORVL::TPrestigeLvlCF& row = rows->second[k];
        if (row.bookId != bookId)
            continue;
        if (prestige >= row.prestigeNeed)
            return GROUP_BOOK_LEARNABLE;
        // The row index is carried in the state: a book named by the third row (k = 2) gives
        // GROUP_BOOK_LOCKED + 2. A locked book is therefore not always equal to GROUP_BOOK_LOCKED
        // itself.
        return static_cast<GroupDetailBookItemState>(GROUP_BOOK_LOCKED + static_cast<int32_t>(k));
    }
    return GROUP_BOOK_LEARNT;
}

// Takes the level from m_vBooks, so initData has to come first; a book missing from that list is
// described at level 1. Any lookup result other than 1 gives the fixed text.
std::string BookTabScene::setBookDesc(int32_t bookId) {
    int32_t level = 1;
    for (const ORVL::TEscotericaLvl& book : m_vBooks)
        if (book.bookId == bookId) {
            level = book.level;
            break;
        }
    ORVL::TEscotericaLvlCF row;
    if (m_pCommData->getEscotericaLvlCF(bookId, level, row) != 1)
        return "无";
    return row.desc;
}

void BookTabScene::sendStudyEscotericaExpRequest(int32_t sectId, int32_t bookId) {
    m_pCommData->m_nPendingEscotericaId = bookId;
    // The reply credits the pending sect: it is this tab's, whatever another screen set.
    m_pCommData->m_nPendingPrestigeId = sectId;
    ORVL::TStudyEscotericaParamIn in;
    in.sectId = sectId;
    in.bookId = bookId;
    queueSceneRequest(*this, CMD_STUDY_ESCOTERICA, in, true, false);
}

void BookTabScene::showMap(const TScenePara* para) {
    if (para != nullptr)
        m_nSectId = para->arg;
}

void BookTabScene::showNotify() {
    StudioWindow::showNotify();
    refresh();
}

void BookTabScene::hideNotify() {
    SceneBase::hideNotify();
}

void BookTabScene::handle(float dt) {
    SceneBase::handle(dt);
}

void BookTabScene::paint() {
    StudioWindow::paint();
}

bool BookTabScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || sprite == nullptr || sprite->m_nType != kTagMyBooks)
        return false;
    // One learnt book in any sect is enough to open the scene, whichever sect this tab shows.
    for (const auto& [sect, record] : m_pCommData->m_stLoginData.prestiges) {
        if (!record.books.empty()) {
            SceneManager::getInstance()->showScene(SCENE_MY_BOOK, nullptr, true);
            return true;
        }
    }
    Toast::show("当前未获得任何秘籍，请努力！", false, 2.0f, 0.0f);
    return false;
}

bool BookTabScene::keyPressed(int key) {
    // The back key is tested before the waiting dialog, so it leaves for the home scene even while
    // that dialog is up; other keys are swallowed until the dialog is gone.
    if (isBackKeyPressed(key)) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    if (getPopComponentsCount() > 0 && m_pWaitingDialog != nullptr)
        return true;
    return SceneBase::keyPressed(key);
}

bool BookTabScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY)
        return false;
    if (payload == nullptr)
        return false;
    const auto* notify = static_cast<const TTransNotify*>(payload);
    // A failed study leaves the grid as it is. Every network reply with a payload is reported as
    // handled, whatever its command or code.
    if (notify->cmd == CMD_STUDY_ESCOTERICA && notify->code == 0)
        refresh();
    return true;
}

} // namespace tessel
