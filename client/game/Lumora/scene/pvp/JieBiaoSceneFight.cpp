// The robbery board after a won fight: the change run. The server's changes
// (taken, blown up, a gold chest dropped) are applied to the cells and to the
// stored board in step; taken cells explode and drop coins, gold chests fall,
// the remaining cells close ranks, rows left with their head and chest drive
// off, the silver won is toasted, and the last row leaving plays the well-done
// animation and the perfect-robbery award. The input lock holds from the start
// of the run until the first cell has re-laid, and again during the well-done
// animation. Every step runs on the shared scheduler and action manager.
#include "JieBiaoScene.h"

#include <algorithm>
#include <string>

#include "ArenaMsg.h"
#include "CAction.h"
#include "CCActions.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "JieBiaoItem.h"
#include "NotificationCenter.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SystemManager.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
// Project objects of the run and their actions.
const int kFightBombObject = 717;
const int kFightBombAction = 1;
const int kFightCellObject = 756;
const int kFightExplosionAction = 6;
const int kFightChestObject = 816;
const int kFightWellDoneObject = 1144;
const int kFightCoinObject = 1851;
// Effect markers (int value 0): where its coins start.
const int kMarkExplosion = 1;
const int kMarkBomb = 2;
// The bomb effect is placed at (-250, -400) from its cell and its coins start at (+286, +388) from
// the effect, so they spring from (+36, -12) of the cell.
const int kBombDx = -250, kBombDy = -400;
const int kBombCoinDx = 286, kBombCoinDy = 388;
const int kCellCoinDx = 42;
// The action tag of a cell's re-lay.
const int kRelayTag = 1;
// Change kinds.
const int32_t kChangeTaken = 0;
const int32_t kChangeBlownUp = 1;
const int32_t kChangeGoldChest = 2;
// Timings, in seconds.
const float kFightToRun = 0.2f;
const float kBombToExplosions = 0.2f;
// Counted from playAnim. Without a chest the re-lay ends at 1.1 + 0.5 + 0.8 = 2.4 s, after the
// silver toast at 2.0 s; a falling chest adds 1.5 + 1.5 and brings it to 5.4 s.
const float kExplosionsToRelay = 1.1f;
const float kExplosionsToCartToast = 2.0f;
const float kChestWait = 1.5f;
const float kChestFall = 1.5f;
const int kChestOnPlaceholderDy = 10;
const int kChestOnCellDy = -30;
const float kChestFade = 1.0f;
const float kPlaceholderToBigToast = 1.0f;
const float kRelayWait = 0.5f;
const float kRelayMove = 0.8f;
const float kDepartSeconds = 2.0f;
const float kChestToastAfterLine = 1.0f;
const float kBigToastAfterSmall = 3.0f;
const float kEmptyToWellDone = 1.2f;
const float kWellDoneToAward = 1.0f;
const float kCoinJump = 0.3f;
const float kCoinJumpHeight = -50.0f;
const float kCoinFly = 0.3f;
const int kCoinTargetX = 410, kCoinTargetY = 18;
const char* const kFightGot = "获得";
const char* const kFightSilver = "银两";
const char* const kFightCharm = "，获得";
const char* const kFightCharmTail = "点魅力";
const char* const kFightSmallChest = "获得 小宝箱 ";
const char* const kFightBigChest = "获得 大宝箱 ";

// Sums are formed in 64 bits and cut to the int32 range here, so 2147483647 plus 10 stays at
// 2147483647 and does not wrap to a negative award.
int32_t fightClamp(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}
} // namespace

// ---- the results -------------------------------------------------------------

void JieBiaoScene::returnFromFightWin(void*) {
    refresh();
    schedule(schedule_selector(JieBiaoScene::moveEnemy), kFightToRun);
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // Both observers go whichever result came, so a later post of either does not start a second
    // run from this fight.
    centre->removeObserver(this, kFightWin);
    centre->removeObserver(this, kFightLoss);
}

void JieBiaoScene::returnFromFightLoss(void*) {
    refresh();
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, kFightLoss);
    centre->removeObserver(this, kFightWin);
}

// ---- the change run ------------------------------------------------------------

void JieBiaoScene::moveEnemy(float) {
    // A schedule repeats until it is taken off, so the steps of the run begin by unscheduling
    // themselves and thereby fire once.
    unschedule(schedule_selector(JieBiaoScene::moveEnemy));
    clearAction();
    // The count is given back in reSetJuZhenEnd, so a new path through the run has to end there or
    // the board stays locked.
    ++m_nInputLockCount;
    // Cells taken in the previous run are freed here and not when they were taken, because
    // playAnim still reads their type and position after applyChange has dropped them from the
    // rows.
    for (JieBiaoItem* cell : m_vRemovedItems) {
        remove(cell);
        delete cell;
    }
    m_vRemovedItems.clear();
    m_nNormalAward = 0;
    m_nSmallAward = 0;
    m_nBigAward = 0;
    m_bBombPlaying = false;
    // A copy: nothing below may change the list, but the run must not depend on it.
    const std::vector<ORVL::TGridChangeInfo> changes = m_pCommData->m_stPkGridResult.gridChanges;
    // List order matters: applyChange erases taken cells at once, so the column of a later change
    // in the same row counts in the already shortened row.
    for (const ORVL::TGridChangeInfo& change : changes)
        applyChange(change.changeType, change.column, change.row, change.amount);
    if (m_bBombPlaying)
        schedule(schedule_selector(JieBiaoScene::playAnim), kBombToExplosions);
    else
        playAnim(0.0f);
}

// Applies one change to the cells on screen and to the stored grid at the same index. A change of
// unknown kind, or one that names no existing cell, leaves both as they were.
void JieBiaoScene::applyChange(int32_t kind, int32_t column, int32_t row, int32_t value) {
    if (kind != kChangeTaken && kind != kChangeBlownUp && kind != kChangeGoldChest)
        return;
    auto& grid = m_pCommData->juZhenGrid();
    if (row < 0 || static_cast<size_t>(row) >= m_vItemRows.size() || static_cast<size_t>(row) >= grid.size()) {
        appLog("JieBiaoScene: change %d names row %d of a board of %zu rows; dropped\n", kind, row,
               std::min(m_vItemRows.size(), grid.size()));
        return;
    }
    const size_t r = static_cast<size_t>(row);
    if (kind == kChangeGoldChest && column == 0) {
        // The row has left: a placeholder at its first slot takes the falling chest.
        ORVL::TMatrixGridInfo empty;
        empty.cellType = ORVL::ROBBERY_CELL_PLACEHOLDER;
        auto* cell = new JieBiaoItem(this, empty);
        placeOnSlot(cell, r, 0);
        append(cell);
        m_vDropTargets.push_back(cell);
        // The placeholder goes into the row and the stored grid alike, so both still agree on the
        // index. In an empty row it becomes index 0, and checkLine later drives it off as a row of
        // one.
        m_vItemRows[r].push_back(cell);
        m_nBigAward = fightClamp(int64_t{m_nBigAward} + value);
        grid[r].push_back(empty);
        return;
    }
    // A negative column is looked up as 0, as the cast to size_t would turn it into a huge index;
    // the test below then rejects it.
    JieBiaoItem* cell = cellAt(r, static_cast<size_t>(std::max(column, 0)));
    ORVL::TMatrixGridInfo* stored = storedAt(r, static_cast<size_t>(std::max(column, 0)));
    if (column < 0 || cell == nullptr || stored == nullptr) {
        appLog("JieBiaoScene: change %d names column %d of row %d, which has %zu cells; dropped\n", kind, column, row,
               std::min(m_vItemRows[r].size(), grid[r].size()));
        return;
    }
    const size_t c = static_cast<size_t>(column);
    if (kind == kChangeGoldChest) {
        // The stored cell holds both chests at once; the cell on screen once the chest lands.
        stored->cellType = ORVL::ROBBERY_CELL_BOTH_CHESTS;
        // The type on screen stays as it was, so that endMove can still tell a small chest and
        // swap the cell.
        m_vDropTargets.push_back(cell);
        return;
    }
    const int32_t big = confValue(ORVLDef::BIGAWARD_HONOR);
    const int32_t small = confValue(ORVLDef::SMALLAWARD_HONOR);
    // Chest cells add a fixed configured sum and return before the erase, so they stay in their
    // row until checkLine drives it off. A cell with both chests adds to both totals, which are
    // toasted apart.
    switch (cell->m_stGridInfo.cellType) {
    case ORVL::ROBBERY_CELL_PLACEHOLDER:
    case ORVL::ROBBERY_CELL_BIG_CHEST:
        m_nBigAward = fightClamp(int64_t{m_nBigAward} + big);
        return;
    case ORVL::ROBBERY_CELL_SMALL_CHEST:
        m_nSmallAward = fightClamp(int64_t{m_nSmallAward} + small);
        return;
    case ORVL::ROBBERY_CELL_BOTH_CHESTS:
        m_nBigAward = fightClamp(int64_t{m_nBigAward} + big);
        m_nSmallAward = fightClamp(int64_t{m_nSmallAward} + small);
        return;
    default:
        break;
    }
    m_nNormalAward = fightClamp(int64_t{m_nNormalAward} + value);
    if (cell->m_stGridInfo.cellType == ORVL::ROBBERY_CELL_SILVER_BOMB) {
        startEffect(kFightBombObject, kFightBombAction, cell->getX() + kBombDx, cell->getY() + kBombDy, kMarkBomb);
        cell->setVisible(false);
        m_bBombPlaying = true;
    }
    // Cell and stored entry go at the same index, so the rest of the row moves left in both: in a
    // row A B C D, taking column 1 twice takes B and then C.
    m_vItemRows[r].erase(m_vItemRows[r].begin() + static_cast<std::ptrdiff_t>(c));
    m_vRemovedItems.push_back(cell);
    grid[r].erase(grid[r].begin() + static_cast<std::ptrdiff_t>(c));
}

// Plays a copied project action once with this scene as its listener; NotifyActionEnd later reads
// the marker to place the coins. Returns null if the project has no such action, and then no coins
// follow either.
CAction* JieBiaoScene::startEffect(int object, int action, int x, int y, int marker) {
    CAction* effect = copyProjectAction(getProject(), object, action);
    if (effect == nullptr)
        return nullptr;
    effect->m_nPlayTimes = 1;
    effect->setActionChangeListener(this);
    effect->setPosition(x, y);
    effect->setIntValue(0, marker);
    effect->setFocusable(false);
    append(effect);
    // Entered before StartAnim, because NotifyActionEnd passes an effect it does not find in this
    // list on to the base class.
    m_vEffects.push_back(effect);
    effect->StartAnim(false);
    return effect;
}

void JieBiaoScene::playAnim(float) {
    unschedule(schedule_selector(JieBiaoScene::playAnim));
    for (JieBiaoItem* cell : m_vRemovedItems) {
        if (cell->m_stGridInfo.cellType == ORVL::ROBBERY_CELL_SILVER_BOMB)
            continue;
        cell->setVisible(false);
        if (CAction* effect =
                startEffect(kFightCellObject, kFightExplosionAction, cell->getX(), cell->getY(), kMarkExplosion))
            effect->setShowPriority(0);
    }
    sortSubComponent();
    schedule(schedule_selector(JieBiaoScene::genNormalAward), kExplosionsToCartToast);
    schedule(schedule_selector(JieBiaoScene::starReset), kExplosionsToRelay);
}

void JieBiaoScene::starReset(float) {
    unschedule(schedule_selector(JieBiaoScene::starReset));
    if (m_vDropTargets.empty())
        reSetJuZhen();
    else
        moveAward();
}

void JieBiaoScene::moveAward() {
    const std::vector<JieBiaoItem*> targets = m_vDropTargets;
    m_vDropTargets.clear();
    for (JieBiaoItem* cell : targets) {
        CSprite* chest = copyProjectSprite(getProject(), kFightChestObject);
        if (chest == nullptr) {
            // Without its picture the chest lands at once.
            endMove(nullptr, cell);
            continue;
        }
        chest->setFocusable(false);
        cell->setAppendAward(chest);
        Component* landing = cell->getOffsetCheck();
        const int x = landing != nullptr ? landing->getX() : 0;
        const int y = landing != nullptr ? landing->getY() : 0;
        const int dy =
            cell->m_stGridInfo.cellType == ORVL::ROBBERY_CELL_PLACEHOLDER ? kChestOnPlaceholderDy : kChestOnCellDy;
        // The chest starts at minus the scene height, straight over its landing point. With a
        // landing y of 40 it comes to rest at 50 on a placeholder and at 10 on another cell.
        chest->setPosition(x, -getHeight());
        chest->runAction(
            CCSequence::create(CCDelayTime::create(kChestWait), CCMoveTo::create(kChestFall, opoint(x, y + dy)),
                               CCCallFuncND::create(this, callfuncND_selector(JieBiaoScene::endMove), cell), nullptr));
    }
}

void JieBiaoScene::endMove(Component* chest, void* data) {
    auto* cell = static_cast<JieBiaoItem*>(data);
    size_t row = 0, column = 0;
    bool onBoard = false;
    // The cell is searched by address before it is read, since the pointer has waited out the fall
    // inside an action and the row may have changed meanwhile.
    for (size_t i = 0; i < m_vItemRows.size() && !onBoard; ++i) {
        for (size_t j = 0; j < m_vItemRows[i].size(); ++j) {
            if (m_vItemRows[i][j] == cell) {
                row = i;
                column = j;
                onBoard = true;
                break;
            }
        }
    }
    // Even for a cell that is no longer on the board the re-lay is started, because its end
    // releases the lock.
    if (!onBoard) {
        reSetJuZhen();
        return;
    }
    const int32_t kind = cell->m_stGridInfo.cellType;
    if (kind == ORVL::ROBBERY_CELL_PLACEHOLDER) {
        if (chest != nullptr)
            chest->runAction(CCSequence::create(
                CCFadeOut::create(kChestFade),
                CCCallFuncND::create(this, callfuncND_selector(JieBiaoScene::onEndBoxDropNullLine), cell), nullptr));
        schedule(schedule_selector(JieBiaoScene::genBigAward), kPlaceholderToBigToast);
    } else if (kind == ORVL::ROBBERY_CELL_SMALL_CHEST) {
        ORVL::TMatrixGridInfo both = cell->m_stGridInfo;
        both.cellType = ORVL::ROBBERY_CELL_BOTH_CHESTS;
        // The kind is given at construction, so the swap builds a new item, which takes over the
        // old one's bounds and slot; the stored grid already has the type from applyChange.
        auto* fresh = new JieBiaoItem(this, both);
        fresh->initBound(cell->getX(), cell->getY(), cell->getWidth(), cell->getHeight());
        m_vItemRows[row][column] = fresh;
        append(fresh);
        remove(cell);
        // Kept, not deleted: this call can come from an action of the chest that hangs on the old
        // cell.
        m_vReplacedItems.push_back(cell);
        sortSubComponent();
    }
    reSetJuZhen();
}

// Sends each cell of the rows to the slot that matches its present index, including cells already
// in place, so the end call comes as long as one cell is left.
void JieBiaoScene::reSetJuZhen() {
    bool any = false;
    for (size_t i = 0; i < m_vItemRows.size(); ++i) {
        for (size_t j = 0; j < m_vItemRows[i].size(); ++j) {
            JieBiaoItem* cell = m_vItemRows[i][j];
            any = true;
            remove(cell);
            append(cell);
            // A re-lay still under way is stopped, and its end call with it; this happens when a
            // second chest lands and endMove calls here again.
            cell->stopActionByTag(kRelayTag);
            CABase* base = slotBase(i, j);
            opoint to(0, 0);
            if (base != nullptr)
                to = opoint(base->getX(), base->getY());
            else
                cell->setSize(0, 0);
            // Half a second of rest, then 0.8 s of movement; the last step calls reSetJuZhenEnd,
            // once for each cell.
            CCAction* relay = CCSequence::create(
                CCDelayTime::create(kRelayWait), CCEaseExponentialOut::create(CCMoveTo::create(kRelayMove, to)),
                CCCallFunc::create(this, callfunc_selector(JieBiaoScene::reSetJuZhenEnd)), nullptr);
            relay->setTag(kRelayTag);
            cell->runAction(relay);
        }
    }
    // No cell to re-lay: the run still ends once, so its lock is released.
    if (!any)
        reSetJuZhenEnd();
}

// Runs once per re-laid cell, so what it does has to bear repetition: the test keeps the lock
// count from falling below zero, and checkLine empties the rows it sends off.
void JieBiaoScene::reSetJuZhenEnd() {
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
    checkLine();
    NotificationCenter::sharedNotificationCenter()->postNotification(kGridChangeEnd);
}

void JieBiaoScene::checkLine() {
    auto& grid = m_pCommData->juZhenGrid();
    const int width = SystemManager::getSystemInstance() != nullptr
                          ? SystemManager::getSystemInstance()->getLogicalWidth()
                          : getWidth();
    for (size_t i = 0; i < m_vItemRows.size(); ++i) {
        std::vector<JieBiaoItem*>& row = m_vItemRows[i];
        if (row.empty() || row.size() > 2)
            continue;
        for (size_t k = 0; k < row.size(); ++k) {
            JieBiaoItem* cell = row[k];
            CCActionInterval* drive = CCEaseExponentialIn::create(CCMoveBy::create(kDepartSeconds, opoint(-width, 0)));
            if (k == 0)
                cell->runAction(drive);
            else
                cell->runAction(CCSequence::create(
                    CCCallFuncND::create(this, callfuncND_selector(JieBiaoScene::onStartMoveBaoChe), cell), drive,
                    nullptr));
            // The pointer moves to this list because row.clear() below drops it from the board
            // while the drive still needs the cell.
            m_vDepartingItems.push_back(cell);
        }
        if (i < grid.size()) {
            const size_t gone = std::min(row.size(), grid[i].size());
            grid[i].erase(grid[i].begin(), grid[i].begin() + static_cast<std::ptrdiff_t>(gone));
        }
        // Emptied so that the call made by the next re-laid cell does not start the drive twice.
        row.clear();
    }
    // Catches silver not toasted yet; genNormalAward does nothing if the 2.0 s schedule from
    // playAnim has already shown it.
    schedule(schedule_selector(JieBiaoScene::genNormalAward), 0.0f);
    // With both chests the small toast comes at 1 s and the big one at 3 s; a big chest alone
    // takes the 1 s place.
    if (m_nSmallAward != 0) {
        schedule(schedule_selector(JieBiaoScene::genSmallAward), kChestToastAfterLine);
        if (m_nBigAward != 0)
            schedule(schedule_selector(JieBiaoScene::genBigAward), kBigToastAfterSmall);
    } else if (m_nBigAward != 0) {
        schedule(schedule_selector(JieBiaoScene::genBigAward), kChestToastAfterLine);
    }
    if (bEmpty()) {
        ++m_nInputLockCount;
        schedule(schedule_selector(JieBiaoScene::showWellDoneAction), kEmptyToWellDone);
    }
    checkIsEmpty();
}

// ---- the toasts ----------------------------------------------------------------

void JieBiaoScene::genNormalAward(float) {
    unschedule(schedule_selector(JieBiaoScene::genNormalAward));
    // Zero means nothing was won or it has been toasted, which lets playAnim and checkLine both
    // schedule this for one toast.
    if (m_nNormalAward == 0)
        return;
    // The level bonus is added once per toast, not per cell: changes of 300 and 200 give 500 plus
    // one bonus of kLevelBonus times the avatar level.
    const int32_t value = fightClamp(int64_t{m_nNormalAward} + int64_t{kLevelBonus} * m_pCommData->getAvatarLvl());
    m_nNormalAward = 0;
    runAction(CCSequence::create(
        CCCallFuncInt::create(this, callfuncInt_selector(JieBiaoScene::showNormalValue), value), nullptr));
}

void JieBiaoScene::genSmallAward(float) {
    unschedule(schedule_selector(JieBiaoScene::genSmallAward));
    if (m_nSmallAward == 0)
        return;
    const int32_t value = fightClamp(int64_t{m_nSmallAward} + int64_t{kLevelBonus} * m_pCommData->getAvatarLvl());
    m_nSmallAward = 0;
    runAction(CCSequence::create(CCCallFuncInt::create(this, callfuncInt_selector(JieBiaoScene::showSmallValue), value),
                                 nullptr));
}

void JieBiaoScene::genBigAward(float) {
    unschedule(schedule_selector(JieBiaoScene::genBigAward));
    if (m_nBigAward == 0)
        return;
    const int32_t value = fightClamp(int64_t{m_nBigAward} + int64_t{kLevelBonus} * m_pCommData->getAvatarLvl());
    m_nBigAward = 0;
    runAction(CCSequence::create(CCCallFuncInt::create(this, callfuncInt_selector(JieBiaoScene::showBigValue), value),
                                 nullptr));
}

// Charm comes from the first charm award of the fight report. If there is none, or its count is
// not positive, the pending charm is used up instead.
void JieBiaoScene::showNormalValue(int value) {
    int32_t charm = 0;
    const std::vector<ORVL::TAwardCF>& awards = m_pCommData->m_stPkReport.awards;
    auto first =
        std::find_if(awards.begin(), awards.end(), [](const ORVL::TAwardCF& a) { return a.type == ORVL::AWARD_CHARM; });
    if (first != awards.end() && first->count > 0) {
        charm = first->count;
    } else {
        charm = m_nPendingCharm;
        m_nPendingCharm = 0;
    }
    // A value of 500 with 3 charm reads 获得500银两，获得3点魅力; without charm the text ends after 银两.
    std::string text = kFightGot + std::to_string(value) + kFightSilver;
    if (charm > 0)
        text += kFightCharm + std::to_string(charm) + kFightCharmTail;
    Toast::showText(text);
}

void JieBiaoScene::showSmallValue(int value) {
    Toast::showText(kFightSmallChest + std::to_string(value) + kFightSilver);
}

void JieBiaoScene::showBigValue(int value) {
    Toast::showText(kFightBigChest + std::to_string(value) + kFightSilver);
}

// ---- effects ending, the well done, the award ------------------------------------

void JieBiaoScene::NotifyActionStart(Component*) {}

void JieBiaoScene::NotifyActionEnd(Component* c) {
    if (c == nullptr)
        return;
    if (c == m_pWellDoneAction) {
        m_pWellDoneLoop = copyProjectAction(getProject(), kFightWellDoneObject, 1);
        // An empty action stands in for a missing picture, because wait1s shows the award only if
        // m_pWellDoneLoop is set.
        if (m_pWellDoneLoop == nullptr)
            m_pWellDoneLoop = new CAction(nullptr);
        m_pWellDoneLoop->Component::m_bClickable = true;
        m_pWellDoneLoop->setActionListener(this);
        append(m_pWellDoneLoop);
        addToRecycleList(m_pWellDoneLoop);
        m_pWellDoneLoop->StartAnim(true);
        remove(m_pWellDoneAction);
        schedule(schedule_selector(JieBiaoScene::wait1s), kWellDoneToAward);
        if (m_nInputLockCount > 0)
            --m_nInputLockCount;
        return;
    }
    if (std::find(m_vEffects.begin(), m_vEffects.end(), c) == m_vEffects.end()) {
        SceneBase::NotifyActionEnd(c);
        return;
    }
    // An explosion at (200, 150) drops its coins from (242, 150); a bomb effect at the same place
    // drops them from (486, 538).
    const int marker = c->getIntValue(0);
    if (marker == kMarkExplosion)
        playDropCoinAction(c->getX() + kCellCoinDx, c->getY());
    else if (marker == kMarkBomb)
        playDropCoinAction(c->getX() + kBombCoinDx, c->getY() + kBombCoinDy);
    remove(c);
}

void JieBiaoScene::showWellDoneAction(float) {
    unschedule(schedule_selector(JieBiaoScene::showWellDoneAction));
    m_pWellDoneAction = copyProjectAction(getProject(), kFightWellDoneObject, 0);
    if (m_pWellDoneAction == nullptr) {
        // Without the animation the award follows at once and the lock goes.
        if (m_nInputLockCount > 0)
            --m_nInputLockCount;
        showFullJieBiaoAwardPanel();
        return;
    }
    m_pWellDoneAction->m_nPlayTimes = 1;
    m_pWellDoneAction->setActionChangeListener(this);
    m_pWellDoneAction->setFocusable(false);
    append(m_pWellDoneAction);
    addToRecycleList(m_pWellDoneAction);
    m_pWellDoneAction->StartAnim(false);
    if (m_pBoardMark != nullptr)
        m_pBoardMark->setVisible(false);
}

void JieBiaoScene::wait1s(float) {
    unschedule(schedule_selector(JieBiaoScene::wait1s));
    if (m_pWellDoneLoop == nullptr)
        return;
    m_pWellDoneLoop->setVisible(false);
    showFullJieBiaoAwardPanel();
}

void JieBiaoScene::showFullJieBiaoAwardPanel() {
    if (m_pFullAwardPanel == nullptr)
        m_pFullAwardPanel = new CCommAwardPanel(this, 1, true);
    showPerfectAward(m_pFullAwardPanel);
}

// ---- coins -----------------------------------------------------------------------

bool JieBiaoScene::dropCoin(int x, int y, int dx) {
    // False tells the callers to stop their loop, as the next coin would lack its picture too.
    CAction* coin = copyProjectAction(getProject(), kFightCoinObject, 0);
    if (coin == nullptr)
        return false;
    coin->setFocusable(false);
    // Hidden until CCShow, which follows CCPlace, so the coin is not seen at its default position.
    coin->setVisible(false);
    append(coin);
    m_vEffects.push_back(coin);
    // Remainders 0 to 49 give waits of 0.01 to 0.50 s, so coins that land together leave at
    // different moments.
    const float wait = static_cast<float>(1 + gameRand() % 50) / 100.0f;
    // A coin lasts 0.3 s of jump, the wait and 0.3 s of flight, between 0.61 and 1.10 s. The
    // negative height bends the jump upwards, as y grows downwards here.
    coin->runAction(
        CCSequence::create(CCPlace::create(opoint(x, y)), CCShow::create(),
                           CCJumpBy::create(kCoinJump, opoint(dx, 0), kCoinJumpHeight, 1), CCDelayTime::create(wait),
                           CCMoveTo::create(kCoinFly, opoint(kCoinTargetX, kCoinTargetY)), CCHide::create(), nullptr));
    return true;
}

void JieBiaoScene::playDropCoinAction(int x, int y) {
    const int count = 5 + gameRand() % 10;
    for (int k = 0; k < count; ++k) {
        // Sides alternate and the distance grows by 5: the first offsets are -1, 6, -11 and 16.
        const int side = k % 2 == 0 ? -1 : 1;
        if (!dropCoin(x, y, (1 + 5 * k) * side))
            return;
    }
}

void JieBiaoScene::onStartMoveBaoChe(Component*, void* data) {
    auto* cell = static_cast<JieBiaoItem*>(data);
    // Ten to twenty-four coins, thrown 90, 95, 100 and so on to the right, against the direction
    // in which the row drives.
    const int count = 10 + gameRand() % 15;
    for (int k = 0; k < count; ++k) {
        if (!dropCoin(cell->getX() + kCellCoinDx, cell->getY(), 90 + 5 * k))
            return;
    }
}

void JieBiaoScene::onEndBoxDropNullLine(Component*, void* data) {
    auto* cell = static_cast<JieBiaoItem*>(data);
    playDropCoinAction(cell->getX() + kCellCoinDx, cell->getY());
}

} // namespace tessel
