// The battle scene's display of who fights: the two head queues, the status
// panel of the two current fighters, the counter relation of their species,
// the first-hand mark of a round and the blood-shine flash of a hit.
#include "CXFightScene.h"

#include <algorithm>

#include "AwardIcons.h"
#include "CAction.h"
#include "CCArray.h"
#include "CCActions.h"
#include "CFightHeadItem.h"
#include "CScene.h"
#include "CSprite.h"
#include "CXFightCards.h"
#include "CXFightManager.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "FightUtil.h"
#include "ImageText.h"
#include "PlainText.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

// Scene-project sprites.
const int kBeautyHeadSprite = 493;
const int kHeadBorderSprite = 502;
const int kHeadDieSprite = 503;
const int kSpeciesSprite = 504;
const int kKeEffectSprite = 1033;
const int kKeBadgeSprite = 1034;
const int kSkipSprite = 505;
const int kSpeedSprite = 1127;
const int kVsSprite = 1032;
// Effect-project sprites.
const int kBloodShineSprite = 0;
const int kOwnFirstBadge = 3, kOppFirstBadge = 4;
const int kOwnFirstMark = 5, kOppFirstMark = 6;
// Layout items.
const int kStatusOwnPortraitItem = 6, kStatusOppPortraitItem = 7;
const int kOwnHeadItem = 10, kOppHeadItem = 11;
const int kOwnHeadRefItem = 12, kOppHeadRefItem = 13;
const int kRoundItem = 14;
const int kOwnNameItem = 19, kOppNameItem = 20;
const int kOwnLevelItem = 21, kOppLevelItem = 22;
const int kOwnPowerItem = 27, kOppPowerItem = 28;
const int kOwnPowerLabelItem = 29, kOppPowerLabelItem = 30;
const int kOwnSpeciesItem = 31, kOppSpeciesItem = 32;

const int kHeadGap = 15;
const float kHeadMoveSeconds = 0.2f;
const float kFirstBadgeSeconds = 0.85f;
const int kClassPlusSoulLevel = 4;

StringItem* newItemLabel(const orect& r, int dy) {
    auto* label = new StringItem();
    label->setPosition(r.left, r.top + dy);
    label->setSize(r.getw(), r.geth());
    label->setFontHeight(r.geth());
    label->setFrontColor(0xFFFFFFFF);
    label->setMultiLine(false);
    label->setFocusable(false);
    label->setString("");
    return label;
}

// Never returns null: an empty sprite replaces a missing one, so initPlayerStringItems can set up
// the button and register its callback without a check. The button starts hidden and has to be
// made visible elsewhere.
CSprite* newButton(CProject* project, int id, int x) {
    CSprite* button = fightutil::spriteCopy(project, id);
    if (button == nullptr) {
        appLog("CXFightScene: no button sprite %d; an empty one stands in", id);
        button = new CSprite(project);
    }
    button->setPosition(x, 423);
    button->setShowPriority(12);
    button->setVisible(false);
    return button;
}

CAction* copyOf(CAction* action) {
    return fightutil::copyAction(action);
}

// The contents of out count only when this returns true; a missing config manager and a general
// without a species row both give false.
bool speciesOf(int generalId, ORVL::TSpeciesInfoCF& out) {
    ConfigManager* config = fightutil::configManager();
    return config != nullptr && config->getSpeciesInfoCF(generalId, out) == 1;
}

} // namespace

// Has to run before updateGeneralState, which writes to the name, level and power labels without
// checking them for null.
void CXFightScene::initPlayerStringItems() {
    m_pRoundText = newItemLabel(layoutRect(kRoundItem), 0);
    m_pSelfLevelText = newItemLabel(layoutRect(kOwnLevelItem), 4);
    m_pOppLevelText = newItemLabel(layoutRect(kOppLevelItem), 4);
    m_pSelfPowerText = newItemLabel(layoutRect(kOwnPowerItem), 4);
    m_pOppPowerText = newItemLabel(layoutRect(kOppPowerItem), 4);
    m_pSelfNameText = newItemLabel(layoutRect(kOwnNameItem), 0);
    m_pOppNameText = newItemLabel(layoutRect(kOppNameItem), 0);
    for (StringItem* text : {m_pRoundText, m_pSelfLevelText, m_pOppLevelText, m_pSelfPowerText, m_pOppPowerText,
                             m_pSelfNameText, m_pOppNameText}) {
        append(text);
    }
    // No member keeps these two captions, as their text does not change, so they go to the recycle
    // list instead.
    for (int item : {kOwnPowerLabelItem, kOppPowerLabelItem}) {
        StringItem* label = newNormalKeyString(getBaseInLayout(0, item), "战力");
        addToRecycleList(label);
        append(label);
    }
    m_pSkipButton = newButton(m_pProject, kSkipSprite, 596);
    m_pSkipButton->m_bPressEffect = true;
    m_pSkipButton->registerItemActionCallback(this, itemaction_selector(CXFightScene::skipItemAction));
    append(m_pSkipButton);
    m_pSpeedButton = newButton(m_pProject, kSpeedSprite, 70);
    m_pSpeedButton->m_bPressEffect = false;
    // The button's frame follows the speed level, so a level set before this point is already
    // shown correctly.
    m_pSpeedButton->SetSubIndex(m_nSpeedLevel);
    m_pSpeedButton->registerItemActionCallback(this, itemaction_selector(CXFightScene::addSpeedItemAction));
    append(m_pSpeedButton);
    m_pVsEmblem = fightutil::spriteCopy(m_pProject, kVsSprite);
    if (m_pVsEmblem != nullptr) {
        m_pVsEmblem->setPosition(354, 388);
        m_pVsEmblem->setFocusable(false);
        append(m_pVsEmblem);
    }
}

CAction* CXFightScene::getAttrAction(int generalId, bool first, bool isBeauty) {
    ORVL::TSpeciesInfoCF species;
    if (isBeauty || !speciesOf(generalId, species)) {
        return nullptr;
    }
    CSprite* icons = sceneSprite(kSpeciesSprite);
    // Each species type owns two neighbouring icons, the alive one first. Type 1 uses 0 and 1,
    // type 3 uses 4 and 5.
    const int index = 2 * species.speciesType - (first ? 2 : 1);
    return icons != nullptr ? dynamic_cast<CAction*>(icons->GetAction(index)) : nullptr;
}

// A beauty's head comes from a scene sprite, indexed through its card id; any other general's
// comes from the pet config and also depends on the soul level.
CAction* CXFightScene::getGeneralHeadAction(CXHeroCard* card, bool isBeauty) {
    if (isBeauty) {
        CSprite* heads = sceneSprite(kBeautyHeadSprite);
        return heads != nullptr
                   ? dynamic_cast<CAction*>(heads->GetAction(fightutil::actionIndex(card->getCardID(), 1000)))
                   : nullptr;
    }
    return getPetAction(*m_pConfigManager, card->getCardID(), 3, false, card->getSoulLevel());
}

// Slot 0 is the front of the queue and lies on the layout item itself. The own queue extends to
// the left and the opponent's to the right. With an item 60 wide the step is 75, so slot 2 lies
// 150 away from the front.
void CXFightScene::headPosition(CFightHeadItem* item, int slot, bool isMe) {
    const orect a = layoutRect(isMe ? kOwnHeadItem : kOppHeadItem);
    const int step = a.getw() + kHeadGap;
    item->setPosition(isMe ? a.left - slot * step : a.left + slot * step, a.top);
}

// Needs the playback manager with both card lists filled. Card and head item are linked in both
// directions here: headMove reads the card's status through the head, and the card can reach its
// head. Items are added to the queues without clearing them first, so a second call would add
// every head again.
void CXFightScene::initFightQueue() {
    const bool beautyOpp = report().fightType == kReportFightTypeBeauty;
    for (bool isMe : {true, false}) {
        const orect a = layoutRect(isMe ? kOwnHeadItem : kOppHeadItem);
        const orect b = layoutRect(isMe ? kOwnHeadRefItem : kOppHeadRefItem);
        // Only the opponent's side can consist of beauties; the own side is drawn from the pet
        // config in every fight type.
        const bool beauty = !isMe && beautyOpp;
        std::vector<CXHeroCard*>& cards =
            isMe ? m_pFightManager->getMeFightPlayer() : m_pFightManager->getOppFightPlayer();
        std::vector<CFightHeadItem*>& items = getHeadItems(isMe);
        for (size_t i = 0; i < cards.size(); ++i) {
            CXHeroCard* card = cards[i];
            const int id = card->getCardID();
            auto* item = new CFightHeadItem();
            item->setHeroCard(card);
            item->setHeadBorderSprite(sceneSprite(kHeadBorderSprite));
            item->setHeadAction(isMe ? getPetAction(*m_pConfigManager, id, 3, false, card->getSoulLevel())
                                     : getGeneralHeadAction(card, beauty),
                                isMe ? false : beauty);
            // The species icon's place is given relative to the head, as the distance between two
            // layout items, so it stays right when the head moves along the queue.
            item->setTypeSprite(opoint(b.left - a.left, b.top - a.top), getAttrAction(id, true, beauty),
                                getAttrAction(id, false, beauty));
            item->setDieMaskSprite(nullptr);
            item->setDieAnimSprite(sceneSprite(kHeadDieSprite));
            item->setKeSprite(sceneSprite(kKeBadgeSprite));
            headPosition(item, static_cast<int>(i), isMe);
            item->setGeneralStatus(GENERAL_STATUS_WAITING);
            // The fight index keeps the starting slot. headMove changes the order of the list but
            // not this number, which is what lets resetHeadPos restore the queue.
            item->setPetFightIndex(static_cast<int>(i));
            append(item);
            card->setHeadItem(item);
            items.push_back(item);
        }
    }
}

static bool pet_head_upgradeIndex(CFightHeadItem* a, CFightHeadItem* b) {
    return a != nullptr && b != nullptr && a->getPetFightIndex() < b->getPetFightIndex();
}

// Undoes the rotations of headMove. Both the positions and the list order are restored from the
// fight index; with only one of them reset, the next headMove would treat the wrong head as the
// front.
void CXFightScene::resetHeadPos() {
    for (bool isMe : {true, false}) {
        std::vector<CFightHeadItem*>& items = getHeadItems(isMe);
        for (CFightHeadItem* item : items) {
            headPosition(item, item->getPetFightIndex(), isMe);
        }
        std::stable_sort(items.begin(), items.end(), pet_head_upgradeIndex);
    }
}

// Builds one step for each dead general at the front, in which all heads move together by one slot
// and the dead one goes to the back. With A, B, C and A dead, B moves to slot 0, C to 1 and A to
// 2. If B is dead too, a second step follows.
CCFiniteTimeAction* CXFightScene::headMove(std::vector<CFightHeadItem*>& items, int layoutItem, int direction) {
    const orect a = layoutRect(layoutItem);
    const int step = a.getw() + kHeadGap;
    const size_t n = items.size();
    auto* moves = CCArray::create();
    // At most n steps, so a queue of only dead generals ends after one full turn. An empty queue
    // never enters the loop, which keeps front() from being called on it.
    for (size_t round = 0; round < n; ++round) {
        CXHeroCard* front = items.front()->getHeroCard();
        if (front == nullptr || front->getHeroStatus() != HERO_STATUS_DEAD) {
            break;
        }
        auto* spawn = CCArray::create();
        for (size_t j = 0; j < n; ++j) {
            const int slot = j > 0 ? static_cast<int>(j) - 1 : static_cast<int>(n) - 1;
            spawn->addObject(CCTargetedAction::create(
                items[j], CCMoveTo::create(kHeadMoveSeconds, opoint(a.left + direction * slot * step, a.top))));
        }
        moves->addObject(CCSpawn::create(spawn));
        // The list is rotated now, while the moves play later. The next pass needs the new front
        // to test and the new order to compute its slots, and after the return the list already
        // has its final order.
        std::rotate(items.begin(), items.begin() + 1, items.end());
    }
    // When the front general is alive or has no card there is nothing to move; the empty action
    // still gives the caller something to put into a sequence.
    if (moves->count() == 0) {
        return ExtraAction::create();
    }
    return CCSequence::create(moves);
}

CCFiniteTimeAction* CXFightScene::createSelfHeadMoveAction() {
    return headMove(m_vSelfHeadItems, kOwnHeadItem, -1);
}

CCFiniteTimeAction* CXFightScene::createOppHeadMoveAction() {
    return headMove(m_vOppHeadItems, kOppHeadItem, 1);
}

// The slot owns a copy, so deleting the old content leaves the action passed in alone. That action
// must not be the slot's own content, which is deleted before the copy is made. The slot is null
// afterwards when there was nothing to copy, so a reader has to check it.
void CXFightScene::replaceAction(CAction*& slot, CAction* action, int x, int y) {
    if (slot != nullptr) {
        remove(slot);
        delete slot;
        slot = nullptr;
    }
    slot = copyOf(action);
    if (slot != nullptr) {
        slot->setPosition(x, y);
        append(slot);
    }
}

void CXFightScene::showStatusClassPlus(CXHeroCard* card, bool isMe) {
    const int id = card->getCardID();
    ImageText* plus = getClassPlus(isMe);
    if (card->getSoulLevel() < kClassPlusSoulLevel || CommData::isNaturalPet(id)) {
        plus->setVisible(false);
        return;
    }
    plus->setVisible(true);
    plus->setString(("+" + std::to_string(card->getClassLvl())).c_str());
    // Removing and appending again puts the plus behind the portrait in the scene's order of
    // children. Both status methods have just appended a new portrait, so they must call this
    // after replaceAction.
    remove(plus);
    append(plus);
}

void CXFightScene::setStatusName(bool isMe, const std::string& text, int32_t colour) {
    StringItem* name = getNameText(isMe);
    name->setString(text.c_str());
    name->setFrontColor(static_cast<uint32_t>(colour));
}

void CXFightScene::setSpeciesStatusName(CXHeroCard* card, bool isMe, bool hasSpecies) {
    const int id = card->getCardID();
    if (hasSpecies) {
        setStatusName(isMe, m_pConfigManager->getSpecName(id),
                      m_pConfigManager->getPetNameColor(id, card->getSoulLevel()));
    }
}

void CXFightScene::showOwnStatus(CXHeroCard* card, bool hasSpecies, const orect& portrait) {
    const int id = card->getCardID();
    const int soul = card->getSoulLevel();
    const int reportType = m_pCommData->m_stPkReport.fightType;
    replaceAction(m_pSelfPortrait, getPetAction(*m_pConfigManager, id, 2, false, soul), portrait.left,
                  portrait.top - 2);
    showStatusClassPlus(card, true);
    // For report types 1 and 7 a natural pet shows the name carried by its card, coloured by soul
    // level, while other generals show the configured species name. Rank fights take the card's
    // name too, but with the pet name colour.
    if (reportType == 1 || reportType == 7) {
        if (CommData::isNaturalPet(id)) {
            setStatusName(true, plainText(card->getPetName()), ConfigManager::getColorByLevel(soul));
        } else {
            setSpeciesStatusName(card, true, hasSpecies);
        }
    } else if (reportType == FIGHT_TYPE_RANK) {
        setStatusName(true, plainText(card->getPetName()), m_pConfigManager->getPetNameColor(id, soul));
    } else {
        setSpeciesStatusName(card, true, hasSpecies);
    }
    m_pSelfLevelText->setString(std::to_string(card->getLevel()).c_str());
}

void CXFightScene::showOppStatus(CXHeroCard* card, bool hasSpecies, const orect& portrait) {
    const int id = card->getCardID();
    const int soul = card->getSoulLevel();
    const int reportType = m_pCommData->m_stPkReport.fightType;
    // In these types the opponent is described by its card, like the own side. Type 5 always shows
    // the card's name; 1 and 7 do so only for a natural pet.
    if (reportType == 1 || reportType == 5 || reportType == 7) {
        replaceAction(m_pOppPortrait, getPetAction(*m_pConfigManager, id, 2, false, soul), portrait.left,
                      portrait.top - 1);
        showStatusClassPlus(card, false);
        if (reportType == 5) {
            setStatusName(false, plainText(card->getPetName()), m_pConfigManager->getPetNameColor(id, soul));
        } else if (CommData::isNaturalPet(id)) {
            setStatusName(false, plainText(card->getPetName()), ConfigManager::getColorByLevel(soul));
        } else {
            setSpeciesStatusName(card, false, hasSpecies);
        }
        m_pOppLevelText->setString(std::to_string(card->getLevel()).c_str());
    } else if (reportType == kReportFightTypeBeauty) {
        // A beauty has neither species nor class, so its portrait comes from the beauty heads and
        // the class plus is hidden. Its name colour depends on the card's level, not on a soul
        // level.
        replaceAction(m_pOppPortrait, getGeneralHeadAction(card, true), portrait.left, portrait.top - 1);
        getClassPlus(false)->setVisible(false);
        ORVL::TBeautyCF beauty;
        if (m_pCommData->getBeautyCF(id, beauty) == 1) {
            setStatusName(false, beauty.name, ConfigManager::getColorByLevel(card->getLevel()));
        }
        m_pOppLevelText->setString(std::to_string(card->getLevel()).c_str());
    } else {
        // In the remaining types the opponent is a configured monster: name, colour and level come
        // from its config row, found through the card's url, while portrait, class plus and fight
        // power still come from the card.
        ORVL::TMonsterInfoCF monster;
        m_pConfigManager->getMonsterInfoCF(card->getCardUrl(), monster);
        replaceAction(m_pOppPortrait, getPetAction(*m_pConfigManager, id, 2, false, soul), portrait.left,
                      portrait.top - 2);
        showStatusClassPlus(card, false);
        setStatusName(false, monster.name, ConfigManager::getColorByLevel(monster.quality));
        m_pOppLevelText->setString(std::to_string(monster.level).c_str());
    }
}

// Call this whenever another general steps up on a side. A null card leaves the panel as it was.
void CXFightScene::updateGeneralState(CXHeroCard* card, bool isMe) {
    if (card == nullptr) {
        return;
    }
    const int id = card->getCardID();
    const int reportType = m_pCommData->m_stPkReport.fightType;
    ORVL::TSpeciesInfoCF species;
    const bool hasSpecies = speciesOf(id, species);
    // A reference to the member, so replaceAction changes the scene's own pointer and the check
    // below sees the new icon, which is null for a beauty or a general without a species row.
    CAction*& typeIcon = isMe ? m_pSelfTypeIcon : m_pOppTypeIcon;
    const orect typeItem = layoutRect(isMe ? kOwnSpeciesItem : kOppSpeciesItem);
    const bool beautyOpp = !isMe && reportType == kReportFightTypeBeauty;
    replaceAction(typeIcon, getAttrAction(id, true, beautyOpp), typeItem.left, typeItem.top);
    if (typeIcon != nullptr && m_nFightType == FIGHT_TYPE_RANK) {
        typeIcon->setVisible(false);
    }
    const orect portrait = layoutRect(isMe ? kStatusOwnPortraitItem : kStatusOppPortraitItem);
    if (isMe)
        showOwnStatus(card, hasSpecies, portrait);
    else
        showOppStatus(card, hasSpecies, portrait);
    getPowerText(isMe)->setString(std::to_string(card->getFightPower()).c_str());
}

int CXFightScene::getKeStatus(CXHeroCard* own, CXHeroCard* opp) {
    if (own == nullptr || opp == nullptr) {
        return 0;
    }
    // Species do not count against beauties or in rank fights, so these report no relation
    // whatever the two cards are.
    if (report().fightType == kReportFightTypeBeauty || m_nFightType == FIGHT_TYPE_RANK) {
        return 0;
    }
    ORVL::TSpeciesInfoCF a, b;
    if (!speciesOf(own->getCardID(), a) || !speciesOf(opp->getCardID(), b) || a.speciesType == b.speciesType) {
        return 0;
    }
    const int x = a.speciesType, y = b.speciesType;
    // The types form a circle: 1 counters 2, 2 counters 3 and 3 counters 1. Own 3 against 1 gives
    // 1, own 1 against 3 gives 2. A type outside 1 to 3 matches neither test and ends as 0.
    if ((x == 1 && y == 2) || (x == 2 && y == 3) || (x == 3 && y == 1)) {
        return 1;
    }
    if ((x == 1 && y == 3) || (x == 2 && y == 1) || (x == 3 && y == 2)) {
        return 2;
    }
    return 0;
}

CCFiniteTimeAction* CXFightScene::createKeAction(int keStatus) {
    if (keStatus == 0) {
        return ExtraAction::create();
    }
    // This effect lies in the scene's project, unlike the first-hand and blood-shine effects,
    // which come from the manager's effect project.
    CAction* effect = fightutil::effectCopy(m_pProject, kKeEffectSprite, 0, false);
    // One animation serves both directions: when the own fighter has the advantage it is mirrored
    // about x 400, so a point at 300 appears at 500.
    if (keStatus == 1) {
        effect->setScaleCenter(400, 440);
        effect->setScaleX(-1.0f);
    }
    return fightutil::showFor(fightutil::lengthOf(effect), this, effect, opoint(0, 0), true);
}

// The badge shows for 0.85 seconds, then the mark plays in its place. The mark of the round before
// is removed right here, when the action is built and not when it runs.
CCFiniteTimeAction* CXFightScene::createFirstHandAction(bool ownFirst) {
    removeFirstHandMark();
    CProject* effects = m_pFightManager->getEffectPrj();
    CAction* badge = fightutil::effectCopy(effects, ownFirst ? kOwnFirstBadge : kOppFirstBadge, 0, false);
    CAction* mark = fightutil::effectCopy(effects, ownFirst ? kOwnFirstMark : kOppFirstMark, 0, true);
    mark->StartAnim(true);
    // Stored because the mark is meant to outlast its action, as the false in its showFor call
    // below differs from the badge's true; removeFirstHandMark clears it on the next call.
    m_pFirstHandMark = mark;
    return CCSequence::create(fightutil::showFor(kFirstBadgeSeconds, this, badge, opoint(0, 0), true),
                              fightutil::showFor(fightutil::lengthOf(mark), this, mark, opoint(0, 0), false), nullptr);
}

// Both sides use the same effect and differ only in where it appears: x 91 for the own panel, 495
// for the opponent's.
CCFiniteTimeAction* CXFightScene::createBloodShineAction(bool isMe) {
    CAction* shine = fightutil::effectCopy(m_pFightManager->getEffectPrj(), kBloodShineSprite, 2, false);
    return fightutil::showFor(fightutil::lengthOf(shine), this, shine, isMe ? opoint(91, 27) : opoint(495, 27), true);
}

} // namespace tessel
