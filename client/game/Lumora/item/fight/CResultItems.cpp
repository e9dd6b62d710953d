/*
 * Builds the rows shown on the award pages and animates their gains. A constructor loads the row's
 * scene and places its labels and empty texts; the row's fill-in method then reads the shared
 * player data and adds rolling numbers and an energy bar; start() sets those running. The helpers
 * at the top do the common placing, and charmBar serves both the PvP and the rank rows. The row
 * classes keep pointers to what they create, so each destructor detaches the children with
 * removeAll() before deleting them.
 */
#include "CResultItems.h"

#include <algorithm>
#include <climits>

#include "AwardIcons.h"
#include "CAction.h"
#include "CCActions.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "FightUtil.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "NumberEffects.h"
#include "PanelLayout.h"
#include "RollEnergyBar.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "TimeAction.h"

namespace tessel {

namespace {

const uint32_t kResultItemsWhite = 0xFFFFFFFFu; // the colour -1
const int kBarBackSprite = 406;
const int kBarFillSprite = 404;

// A RollNum of value with its base's height as font height, at the base's top-left
// moved by dy, appended to row; not started.
RollNum* rowNumber(StudioWindow& row, int sceneId, int base, int value, int dy = 0) {
    // A missing layout base is tolerated: the number then gets height 0 and no position, but it is
    // still created and appended, so callers always get an object.
    CABase* place = panelLayoutBase(row, sceneId, 0, base);
    auto* number = new RollNum(value, place != nullptr ? place->getHeight() : 0, kResultItemsWhite, false, nullptr);
    if (place != nullptr) {
        number->setPosition(place->getX(), place->getY() + dy);
    }
    row.append(number);
    return number;
}

// The caller keeps the returned label in a member and deletes it in its destructor; appending it
// here only puts it into the row. The same goes for rowValue and rowNumber.
StringItem* rowKey(StudioWindow& row, int sceneId, int base, const char* text) {
    StringItem* label = newNormalKeyString(panelLayoutBase(row, sceneId, 0, base), text);
    row.append(label);
    return label;
}

StringItem* rowValue(StudioWindow& row, int sceneId, int base, const std::string& text) {
    StringItem* label = newNormalValueString(panelLayoutBase(row, sceneId, 0, base), text);
    row.append(label);
    return label;
}

// The charm bar, level text and level-up mark shared by the PvP and the rank rows.
RollEnergyBar* charmBar(StudioWindow& row, int sceneId, int base, int charm, bool levelUp, StringItem* levelText,
                        CABase* mark) {
    CommData* data = panelCommData();
    // Without player data all three values are 0, so the text reads Lv.0 and the bar is built with
    // an empty range.
    const int max = data != nullptr ? data->m_stProfileBrief.nextCharmLevelValue : 0;
    const int cur = data != nullptr ? data->m_stProfile.charmExp : 0;
    const int level = data != nullptr ? data->m_stProfile.charmLvl : 0;
    if (levelText != nullptr) {
        levelText->setString(("Lv." + TextUtil::intToString(level)).c_str());
    }
    if (mark != nullptr) {
        mark->setVisible(levelUp);
    }
    // After a level-up the bar begins at 0 and the gain is not subtracted. Otherwise the value
    // before the gain is rebuilt: with 120 experience now and a gain of 30, barStart receives 90.
    // The subtraction runs in 64 bits so that it cannot overflow an int.
    const int start = levelUp ? 0 : fightutil::barStart(static_cast<int64_t>(cur) - charm, max);
    TEnergyBarUIParams images;
    resultRowBarImages(row.getProject(), images);
    // Both ends are capped at max: with max 100 and cur 120 the bar ends at 100.
    auto* bar = new RollEnergyBar(levelUp ? 1 : 0, std::min(max, start), std::min(max, cur), max, images,
                                  panelLayoutBase(row, sceneId, 0, base));
    bar->m_pBar->setValTextVisible(false);
    bar->pretendStart();
    row.append(bar);
    return bar;
}

} // namespace

void resultRowBarImages(CProject* project, TEnergyBarUIParams& images) {
    // Starting from a default struct clears whatever a reused argument held, so only the two
    // images set below differ from the defaults.
    images = TEnergyBarUIParams();
    images.m_pBack = panelProjectSprite(project, kBarBackSprite);
    images.m_pBar = panelProjectSprite(project, kBarFillSprite);
}

// ---- CResultPetInfoItem ----

CResultPetInfoItem::CResultPetInfoItem(CProject* project) {
    // The project is set and the scene loaded before anything else, because the lookups of layout
    // bases, scene sprites and project sprites below rely on them.
    setProject(project);
    loadMapScene(kStudioScene, true);
    // This sprite belongs to the loaded scene, not to the row's own objects, which is why the
    // destructor does not delete it.
    m_pUpgradeSprite = panelSceneSprite(*this, kStudioScene, 0);
    if (m_pUpgradeSprite != nullptr) {
        m_pUpgradeSprite->setVisible(false);
    }
    m_pLevelText = rowValue(*this, kStudioScene, 0, "");
    m_pExpLabel = rowKey(*this, kStudioScene, 1, "经验");
    CABase* portrait = panelLayoutBase(*this, kStudioScene, 0, 3);
    m_pFrameSprite = copyProjectSprite(getProject(), kFrameSprite);
    if (m_pFrameSprite != nullptr) {
        if (portrait != nullptr) {
            // The frame is larger than the portrait it surrounds, so it sits 8 left of and 7 above
            // the portrait's base: a base at (100, 50) puts it at (92, 43).
            m_pFrameSprite->setPosition(portrait->getX() - 8, portrait->getY() - 7);
        }
        append(m_pFrameSprite);
    }
}

CResultPetInfoItem::~CResultPetInfoItem() {
    // The sequence from start() calls back into this row, so it must be gone before the members
    // are. Members that were never filled in are still null, and deleting null does nothing.
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    removeAll();
    delete m_pPetAction;
    delete m_pFrameSprite;
    delete m_pLevelText;
    delete m_pExpLabel;
    delete m_pExpNum;
    delete m_pExpBar;
}

// May be called again to change the general: the old portrait is detached before it is deleted, so
// the row never holds a pointer to a dead child.
void CResultPetInfoItem::setPetID(int petId, int appearance) {
    if (m_pPetAction != nullptr) {
        remove(m_pPetAction);
        delete m_pPetAction;
        m_pPetAction = nullptr;
    }
    m_nPetId = petId;
    ConfigManager* config = panelConfig();
    CAction* source = config != nullptr ? getPetAction(*config, petId, 2, false, appearance) : nullptr;
    // The portrait object is created even when no source action was found, so m_pPetAction is
    // non-null from here on.
    m_pPetAction = new CAction(nullptr);
    m_pPetAction->CopyFrom(source);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 3)) {
        m_pPetAction->setPosition(place->getX(), place->getY());
    }
    append(m_pPetAction);
}

// Needs setPetID() and setCurrLevel() first, as it looks the general up by m_nPetId and prints
// m_nCurrLevel. It creates the number and the bar, so the row is filled once, before start().
void CResultPetInfoItem::addExpToPet(unsigned long long exp, bool upgrade) {
    m_llAddExp = exp;
    m_bUpgrade = upgrade;
    if (!upgrade && m_pUpgradeSprite != nullptr) {
        m_pUpgradeSprite->setVisible(false);
    }
    m_pLevelText->setString(("Lv." + TextUtil::intToString(m_nCurrLevel)).c_str());
    // Only the low 32 bits are shown.
    m_pExpNum = rowNumber(*this, kStudioScene, 2, static_cast<int32_t>(static_cast<uint32_t>(exp)));

    // These stay 0 when the general is not in the login data, and the bar is then built as 0 of 0.
    int next = 0, cur = 0, start = 0;
    CommData* data = panelCommData();
    if (data != nullptr) {
        auto found = data->m_stLoginData.generals.find(m_nPetId);
        if (found != data->m_stLoginData.generals.end()) {
            next = found->second.nextLevelExp;
            cur = found->second.general.exp;
            // The gain is cut to its low 32 bits, like the number shown, and then widened to a
            // signed 64-bit value, so the difference may go below zero without wrapping. With 500
            // experience now and a gain of 200, barStart receives 300.
            start = upgrade ? 0
                            : fightutil::barStart(
                                  static_cast<int64_t>(cur) - static_cast<int64_t>(static_cast<uint32_t>(exp)), next);
        }
    }
    TEnergyBarUIParams images;
    resultRowBarImages(getProject(), images);
    m_pExpBar = new RollEnergyBar(upgrade ? 1 : 0, std::min(next, start), std::min(next, cur), next, images,
                                  panelLayoutBase(*this, kStudioScene, 0, 4));
    m_pExpBar->m_pBar->setValTextVisible(false);
    m_pExpBar->pretendStart();
    append(m_pExpBar);
}

void CResultPetInfoItem::start() {
    if (m_pExpBar != nullptr) {
        m_pExpBar->start();
    }
    if (m_pExpNum != nullptr) {
        m_pExpNum->start();
    }
    // Without a level-up the row is done here; the mark was already hidden by addExpToPet().
    if (!m_bUpgrade) {
        return;
    }
    CAction* effect = copyProjectAction(getProject(), kUpgradeEffectSprite, 0);
    // When the project lacks the effect, the mark appears at once instead of after it.
    if (effect == nullptr) {
        showUpgradeMark();
        return;
    }
    // Looping is switched off and the action rewound because the sequence below lasts exactly one
    // pass of it.
    effect->m_bLoop = false;
    effect->resetAction();
    opoint offset(-61, -62);
    // The time action owns the effect from here and deletes it when it ends.
    runAction(CCSequence::create(TimeAction::create(effect->GetActionTotalTimeOfSecond(), this, effect, &offset, true),
                                 CCCallFunc::create(this, callfunc_selector(CResultPetInfoItem::showUpgradeMark)),
                                 nullptr));
}

// Reached in two ways: as the last step of the sequence in start(), or directly when there is no
// effect to play.
void CResultPetInfoItem::showUpgradeMark() {
    if (m_pUpgradeSprite != nullptr) {
        m_pUpgradeSprite->setVisible(true);
    }
}

// ---- CResultPvpItem ----

CResultPvpItem::CResultPvpItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pScoreLabel = rowKey(*this, kStudioScene, 2, "战绩");
    m_pCharmLabel = rowKey(*this, kStudioScene, 4, "魅力");
    m_pLevelText = rowValue(*this, kStudioScene, 5, "");
    // Hidden until charmBar() decides. Unlike the general's row, this one shows the mark as soon
    // as it is filled in, with no effect before it.
    m_pUpgradeSprite = panelSceneSprite(*this, kStudioScene, 0);
    if (m_pUpgradeSprite != nullptr) {
        m_pUpgradeSprite->setVisible(false);
    }
}

CResultPvpItem::~CResultPvpItem() {
    removeAll();
    delete m_pScoreNum;
    delete m_pCharmNum;
    delete m_pCharmBar;
    delete m_pLevelText;
    delete m_pScoreLabel;
    delete m_pCharmLabel;
}

void CResultPvpItem::setItemInfo(int, int score, int charm, bool levelUp) {
    m_pScoreNum = rowNumber(*this, kStudioScene, 3, score);
    m_pCharmNum = rowNumber(*this, kStudioScene, 7, charm);
    m_pCharmBar = charmBar(*this, kStudioScene, 6, charm, levelUp, m_pLevelText, m_pUpgradeSprite);
}

// The checks let start() run on a row that has not been filled in; it then does nothing.
void CResultPvpItem::start() {
    if (m_pScoreNum != nullptr) {
        m_pScoreNum->start();
    }
    if (m_pCharmBar != nullptr) {
        m_pCharmBar->start();
    }
    if (m_pCharmNum != nullptr) {
        m_pCharmNum->start();
    }
}

// ---- CResultLoveItem ----

CResultLoveItem::CResultLoveItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pNameText = rowValue(*this, kStudioScene, 0, "");
}

CResultLoveItem::~CResultLoveItem() {
    removeAll();
    delete m_pNameText;
    delete m_pLoveNum;
    delete m_pLoveBar;
}

void CResultLoveItem::setLoveID(short beautyId, int intimacy) {
    // The number is made before any lookup, so the gain is shown even when the player data or the
    // beauty is missing. In those cases the name stays blank and m_pLoveBar null, which start()
    // allows for.
    m_pLoveNum = rowNumber(*this, kStudioScene, 1, intimacy);
    CommData* data = panelCommData();
    if (data == nullptr) {
        return;
    }
    auto beauty = data->m_stConfData.beauties.find(beautyId);
    if (beauty == data->m_stConfData.beauties.end()) {
        return;
    }
    m_pNameText->setString(beauty->second.name.c_str());
    const int max = beauty->second.favourNeeded;
    auto favour = data->m_stProfile.beautyFavors.find(beautyId);
    // A beauty without a favour entry counts as 0.
    const int have = favour != data->m_stProfile.beautyFavors.end() ? favour->second : 0;
    // The total is capped before the gain is taken off, the reverse of charmBar. With a need of
    // 100, a total of 130 and a gain of 20, m is 100 and barStart receives 80.
    const int m = std::min(max, have);
    const int before = fightutil::barStart(static_cast<int64_t>(m) - intimacy, max);
    TEnergyBarUIParams images;
    resultRowBarImages(getProject(), images);
    m_pLoveBar = new RollEnergyBar(0, before, m, max, images, panelLayoutBase(*this, kStudioScene, 0, 2));
    append(m_pLoveBar);
}

void CResultLoveItem::start() {
    if (m_pLoveNum != nullptr) {
        m_pLoveNum->start();
    }
    if (m_pLoveBar != nullptr) {
        m_pLoveBar->start();
    }
}

// ---- CResultEquipPvpItem ----

CResultEquipPvpItem::CResultEquipPvpItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pOldRankLabel = rowKey(*this, kStudioScene, 1, "原排名");
    m_pNewRankLabel = rowKey(*this, kStudioScene, 2, "现排名");
    m_pOldRankText = rowValue(*this, kStudioScene, 3, "");
    m_pOldRankText->setAlign(1);
    m_pNewRankText = rowValue(*this, kStudioScene, 4, "");
    m_pNewRankText->setAlign(1);
    m_pRankArrow = panelSceneSprite(*this, kStudioScene, 1);
    if (m_pRankArrow != nullptr) {
        m_pRankArrow->setFocusable(false);
    }
    m_pCharmLabel = rowKey(*this, kStudioScene, 5, "魅力");
    m_pLevelText = rowValue(*this, kStudioScene, 6, "");
    m_pUpgradeSprite = panelSceneSprite(*this, kStudioScene, 3);
    if (m_pUpgradeSprite != nullptr) {
        m_pUpgradeSprite->setVisible(false);
    }
}

CResultEquipPvpItem::~CResultEquipPvpItem() {
    removeAll();
    delete m_pOldRankText;
    delete m_pNewRankText;
    delete m_pCharmNum;
    delete m_pCharmBar;
    delete m_pLevelText;
    delete m_pOldRankLabel;
    delete m_pNewRankLabel;
    delete m_pCharmLabel;
}

void CResultEquipPvpItem::setItemInfo(int oldRank, int newRank, bool improved, int charm, bool levelUp) {
    if (m_pRankArrow != nullptr) {
        // The arrow follows the caller's flag alone; the two ranks are not compared here.
        m_pRankArrow->SetSubIndex(improved ? 0 : 1);
    }
    m_pOldRankText->setString(TextUtil::intToString(oldRank).c_str());
    m_pNewRankText->setString(TextUtil::intToString(newRank).c_str());
    // The charm number is raised by 5 from its base: a base at y 40 puts it at 35.
    m_pCharmNum = rowNumber(*this, kStudioScene, 8, charm, -5);
    m_pCharmBar = charmBar(*this, kStudioScene, 7, charm, levelUp, m_pLevelText, m_pUpgradeSprite);
}

// The ranks are plain texts and final once set, so only the charm bar and number are started.
void CResultEquipPvpItem::start() {
    if (m_pCharmBar != nullptr) {
        m_pCharmBar->start();
    }
    if (m_pCharmNum != nullptr) {
        m_pCharmNum->start();
    }
}

} // namespace tessel
