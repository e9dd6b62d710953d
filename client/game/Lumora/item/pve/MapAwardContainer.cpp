/*
 * Lays out a map's chest as cards and runs the shuffle that turns them face down. refreshData
 * deals the cards from the player's record; randomItems gathers the untaken ones on the deck and
 * starts a timer. The timer's callBackNotify plays the shuffle animation, whose start and end
 * notices hide the cards, then turn them and send them back to their places. After that move
 * resetDone tells the owner. Cards already taken stay where they are throughout, and m_nCardCount
 * must fit the dealt cards, since it selects their places.
 */
#include "MapAwardContainer.h"

#include "CAction.h"
#include "CCActionCallFunc.h"
#include "CCActionComposite.h"
#include "CCActionInterval.h"
#include "CCActionMove.h"
#include "CCScheduler.h"
#include "CampaignMsg.h"
#include "CommData.h"
#include "MapAwardItem.h"
#include "MapAwardPanel.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kPlacesOfEight = 10;
const int kPlacesOfSix = 4;

} // namespace

MapAwardContainer::MapAwardContainer(SceneBase* owner) : m_pOwnerScene(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene);
    m_pShuffleAction = copyProjectAction(getProject(), kShuffleSprite, kShuffleAction);
    // Without a shuffle animation in the project the pointer stays null, and callBackNotify takes
    // its shorter path.
    if (m_pShuffleAction == nullptr)
        return;
    m_pShuffleAction->setActionChangeListener(this);
    m_pShuffleAction->setFocusable(false);
    if (CABase* deck = panelLayoutBase(*this, kStudioScene, 0, kDeckBase))
        m_pShuffleAction->setPosition(deck->getX() + deck->getWidth() / 2 - m_pShuffleAction->getWidth() / 2 -
                                          kShuffleShiftX,
                                      deck->getY() + deck->getHeight() / 2 - m_pShuffleAction->getHeight() / 2);
    append(m_pShuffleAction);
    m_pShuffleAction->StartAnim(false);
    m_pShuffleAction->StopAnim();
    m_pShuffleAction->setVisible(false);
}

MapAwardContainer::~MapAwardContainer() {
    // A timer left running would call into a destroyed container, so it is cancelled before
    // anything is deleted.
    m_pScheduler->unscheduleAllForTarget(this);
    clearItems();
    if (m_pShuffleAction != nullptr) {
        remove(m_pShuffleAction);
        delete m_pShuffleAction;
    }
}

// The layout keeps a separate run of places for six and for eight cards. Card 2 of six stands on
// base 4 + 2 = 6, card 2 of eight on base 12; other counts begin at base 0.
int MapAwardContainer::firstPlace(int cards) {
    if (cards == 8)
        return kPlacesOfEight;
    if (cards == 6)
        return kPlacesOfSix;
    return 0;
}

// Returns false and leaves x and y alone when the layout has no such place.
bool MapAwardContainer::placeOf(int index, int& x, int& y) {
    CABase* base = panelLayoutBase(*this, kStudioScene, 0, firstPlace(m_nCardCount) + index);
    if (base == nullptr)
        return false;
    x = base->getX();
    y = base->getY();
    return true;
}

void MapAwardContainer::clearItems() {
    for (MapAwardItem* card : m_vCards) {
        remove(card);
        delete card;
    }
    m_vCards.clear();
}

void MapAwardContainer::refreshData(int mapId) {
    // A shuffle still under way ends with the cards it moved: the new cards stay
    // face up (a reply may rebuild them before the shuffle has turned them).
    m_pScheduler->unscheduleSelector(schedule_selector(MapAwardContainer::callBackNotify), this);
    // This also drops the delayed resetDone of an earlier shuffle, so the owner gets no notice for
    // cards that are gone.
    remvoveAllActions();
    if (m_pShuffleAction != nullptr) {
        m_pShuffleAction->StopAnim();
        m_pShuffleAction->setVisible(false);
    }
    clearItems();
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const auto& maps = data->m_stProfile.pveStat.maps;
    auto record = maps.find(mapId);
    if (record == maps.end() || record->second.chests.empty())
        return;
    const std::vector<ORVL::TPveMapAward>& chest = record->second.chests;
    // The count is that of the whole chest, even if some cards find no place, so that placeOf
    // later selects the same run as this loop.
    m_nCardCount = static_cast<int32_t>(chest.size());
    const int first = firstPlace(m_nCardCount);
    for (size_t i = 0; i < chest.size(); ++i) {
        // A chest of more cards than places: the cards past them are left out.
        CABase* base = panelLayoutBase(*this, kStudioScene, 0, first + static_cast<int>(i));
        if (base == nullptr)
            break;
        auto* card = new MapAwardItem(m_pOwnerScene);
        card->m_bClickable = true;
        card->setFocusable(true);
        card->setActionListener(m_pOwnerScene);
        // The card carries its chest index. Cards are added in order and the loop stops at the
        // first missing place, so this is also the index getAwardItem expects.
        card->setIntValue(0, static_cast<int>(i));
        card->initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
        card->setData(chest[i]);
        append(card);
        m_vCards.push_back(card);
    }
}

MapAwardItem* MapAwardContainer::getAwardItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_vCards.size()))
        return nullptr;
    return m_vCards[static_cast<size_t>(index)];
}

void MapAwardContainer::randomItems() {
    CABase* deck = panelLayoutBase(*this, kStudioScene, 0, kDeckBase);
    if (deck == nullptr)
        return;
    bool moved = false;
    for (MapAwardItem* card : m_vCards) {
        if (card->m_bTaken)
            continue;
        card->runAction(CCMoveTo::create(kMoveSeconds, opoint(deck->getX(), deck->getY())));
        moved = true;
    }
    // The timer fires once and counts from the same moment as the moves, so a delay shorter than
    // kMoveSeconds would start the shuffle with cards still on their way. If all cards are taken
    // no timer starts, and this call leads to no resetDone.
    if (moved)
        m_pScheduler->scheduleSelector(schedule_selector(MapAwardContainer::callBackNotify), this, kShuffleDelay, 0,
                                       0.0f, false);
}

void MapAwardContainer::callBackNotify(float) {
    m_pScheduler->unscheduleSelector(schedule_selector(MapAwardContainer::callBackNotify), this);
    if (m_pShuffleAction == nullptr) {
        // No shuffle in the project: the cards turn and come back at once.
        for (MapAwardItem* card : m_vCards)
            if (!card->m_bTaken)
                card->setBack();
        reSetItems();
        return;
    }
    m_pShuffleAction->StartAnim(false);
    m_pShuffleAction->setVisible(true);
}

// The animation stands in for the untaken cards while it plays, so they are hidden until its end.
void MapAwardContainer::NotifyActionStart(Component* action) {
    if (action != m_pShuffleAction)
        return;
    for (MapAwardItem* card : m_vCards)
        if (!card->m_bTaken)
            card->setVisible(false);
}

void MapAwardContainer::NotifyActionEnd(Component* action) {
    if (action != m_pShuffleAction)
        return;
    for (MapAwardItem* card : m_vCards) {
        if (card->m_bTaken)
            continue;
        card->setVisible(true);
        // Turned before the move back, so the cards travel face down.
        card->setBack();
    }
    reSetItems();
    m_pShuffleAction->StopAnim();
    m_pShuffleAction->setVisible(false);
}

void MapAwardContainer::reSetItems() {
    for (size_t i = 0; i < m_vCards.size(); ++i) {
        MapAwardItem* card = m_vCards[i];
        int x = 0, y = 0;
        // A skipped card still uses up its index: with six cards and card 2 taken, card 3 returns
        // to base 7, its old place.
        if (card->m_bTaken || !placeOf(static_cast<int>(i), x, y))
            continue;
        card->runAction(CCMoveTo::create(kMoveSeconds, opoint(x, y)));
    }
    // One delay as long as a move serves all the cards, so the owner is told once, and also when
    // no card had to move.
    runAction(CCSequence::create(CCDelayTime::create(kMoveSeconds),
                                 CCCallFunc::create(this, callfunc_selector(MapAwardContainer::resetDone)), nullptr));
}

void MapAwardContainer::resetDone() {
    // A scene that is not a MapAwardOwner, or no scene, is passed over without notice.
    if (auto* owner = dynamic_cast<MapAwardOwner*>(m_pOwnerScene))
        owner->reSetEnd(0.0f);
}

} // namespace tessel
