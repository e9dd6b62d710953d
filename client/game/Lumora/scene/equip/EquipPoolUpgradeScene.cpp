/*
 * Lists stored pieces and fragments, keeps a running selection and sends it off to be melted into
 * one pool. showMap picks the pool type and has to come before showNotify, whose resetAll copies
 * that pool's data, zeroes the selection and rebuilds both lists. Each tick goes through
 * itemAction to updateSelectInfo, which adjusts the totals that the gauge and doLimitCheck read. A
 * successful reply in execute starts the effect and takes an input lock; NotifyActionEnd releases
 * it and runs resetAll again.
 */
#include "EquipPoolUpgradeScene.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ListTeardown.h"
#include "config/ConfEquips.h"
#include "ConfigManager.h"
#include "EquipLineItem.h"
#include "EquipPoolLine.h"
#include "List.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "RollEnergyBar.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kUpgradeAlignCentre = 1;
const int kUpgradeExpFont = 16;
const uint32_t kUpgradeNextColour = 0xFF00FF00u;
const char kUpgradeNothingTicked[] = "请先选择装备或碎片";
const char kUpgradeOverCap[] = "炼化后的经验会超出当前上限，是否炼化？";
const char kUpgradeStrengthened[] = "炼化的装备含已强化的装备，是否炼化？";
const char kUpgradeHighStar[] = "炼化的装备含四星以上装备，是否炼化？";
const char kUpgradeBoth[] = "炼化的装备含四星以上和已强化装备，是否炼化？";

// Positions outside 1 to 5 yield 0, which makes the whole product in getEquipAddExp 0.
int32_t positionFactorUpgrade(int32_t pos) {
    static const int32_t factors[] = {2, 1, 1, 2, 1};
    return pos >= 1 && pos <= 5 ? factors[pos - 1] : 0;
}

int32_t qualityFactorUpgrade(int32_t quality) {
    static const int32_t factors[] = {5, 10, 20, 30, 50};
    return quality >= 1 && quality <= 5 ? factors[quality - 1] : 0;
}

// Clamps before narrowing, since the 64-bit experience sum may not fit an int.
int clampIntUpgrade(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

EquipPoolUpgradeScene::EquipPoolUpgradeScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    auto element = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };

    const struct {
        List** list;
        int element;
    } lists[] = {{&m_pEquipList, kEquipListElement}, {&m_pPartList, kPartListElement}};
    for (const auto& l : lists) {
        *l.list = new List();
        if (CABase* area = element(l.element))
            (*l.list)->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
        append(*l.list);
        addToRecycleList(*l.list);
    }

    auto add = [this](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    m_pLevelText = add(newNormalValueString(element(5), ""));
    m_pLevelText->setAlign(kUpgradeAlignCentre);
    m_pExpText = add(newNormalValueString(element(6), ""));
    m_pExpText->setAlign(kUpgradeAlignCentre);
    m_pExpText->setFontHeight(kUpgradeExpFont);
    m_pCurTeamText = add(newNormalValueString(element(8), ""));
    m_pCurBonusText = add(newNormalValueString(element(7), ""));
    m_pNextTeamText = add(newNormalValueString(element(11), ""));
    m_pNextTeamText->setFrontColor(kUpgradeNextColour);
    m_pNextBonusText = add(newNormalValueString(element(12), ""));
    m_pNextBonusText->setFrontColor(kUpgradeNextColour);
    add(newNormalKeyString(element(9), "当前加成"));
    add(newNormalKeyString(element(10), "下级加成"));

    m_pExpBar = new XProgressBar(element(kBarElement), copyProjectAction(project, kBarObject, 0), nullptr);
    append(m_pExpBar);
    addToRecycleList(m_pExpBar);
    // The cap on the bar's top only decorates: a tap on it does nothing.
    if (CABase* cap = getBaseInLayout(1, kBarCapSprite))
        cap->setFocusable(false);
}

// The rows are deleted while the lists still exist, and the effect is deleted by hand because it
// is never added to the recycle list.
EquipPoolUpgradeScene::~EquipPoolUpgradeScene() {
    removeAllPopComponent();
    clearList();
    clearEffect();
}

void EquipPoolUpgradeScene::handle(float dt) {
    SceneBase::handle(dt);
}

void EquipPoolUpgradeScene::showMap(const TScenePara* para) {
    if (para != nullptr)
        m_nPoolType = para->arg;
}

void EquipPoolUpgradeScene::showNotify() {
    SceneBase::showNotify();
    resetAll();
}

void EquipPoolUpgradeScene::hideNotify() {
    SceneBase::hideNotify();
    clearList();
}

// While the effect holds the lock every key is swallowed, the back key included.
bool EquipPoolUpgradeScene::keyPressed(int key) {
    if (m_nInputLockCount >= 1)
        return true;
    if (key == kKeyBack) {
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    return SceneBase::keyPressed(key);
}

// Deletes the rows but leaves the selection members alone; resetAll clears those at the next show.
void EquipPoolUpgradeScene::clearList() {
    for (List* list : {m_pEquipList, m_pPartList}) {
        if (list == nullptr)
            continue;
        deleteAllListItem(*list);
        list->setViewPortY(0);
    }
}

void EquipPoolUpgradeScene::clearEffect() {
    if (m_pEffect == nullptr)
        return;
    remove(m_pEffect);
    delete m_pEffect;
    m_pEffect = nullptr;
}

// The totals are zeroed before refresh because the gauge adds m_nSelectedExp to the pool's
// experience. A pool type the map lacks falls back to a default TEquipPoolInfo.
void EquipPoolUpgradeScene::resetAll() {
    m_nSelectedExp = 0;
    m_nSelectedStrengthened = 0;
    m_nSelectedHighStar = 0;
    m_vSelectedEquips.clear();
    m_mapSelectedParts.clear();
    auto pool = m_pCommData->m_mapEquipPool.find(m_nPoolType);
    m_stPoolInfo = pool != m_pCommData->m_mapEquipPool.end() ? pool->second : ORVL::TEquipPoolInfo();
    refresh();
    buildList();
}

void EquipPoolUpgradeScene::buildList() {
    clearList();
    const struct {
        const std::vector<TEquipmentSort>& store;
        List* list;
        bool showLv;
    } sources[] = {{m_pCommData->m_vEquipStore, m_pEquipList, true},
                   {m_pCommData->m_vEquipPartStore, m_pPartList, false}};
    for (const auto& source : sources) {
        int row = 0;
        // From the last entry to the first, two to a row.
        for (size_t i = source.store.size(); i > 0;) {
            // Five stored entries give rows with indexes 4 and 3, then 2 and 1, then 0 alone; the
            // second cell of that last row stays hidden.
            std::vector<ORVL::TEquipmentDb> entries;
            for (int k = 0; k < EquipPoolLine::kCells && i > 0; ++k) {
                --i;
                ORVL::TEquipmentDb entry;
                entry.equipId = source.store[i].id;
                // In the fragment store this field is the number of fragments: updateSelectInfo
                // later passes it on as the count.
                entry.level = source.store[i].level;
                entries.push_back(entry);
            }
            auto* line = new EquipPoolLine(getProject(), this, source.showLv);
            line->bind(entries);
            source.list->insertListItem(line, row++);
        }
        source.list->updateView();
    }
}

void EquipPoolUpgradeScene::refresh() {
    const std::string name = ConfigManager::getEquipPoolType(m_stPoolInfo.poolType);
    m_pLevelText->setString(("Lv." + std::to_string(m_stPoolInfo.level)).c_str());
    refreshProgress();
    m_pCurTeamText->setString(("镖队" + name).c_str());
    m_pNextTeamText->setString(("镖队" + name).c_str());
    m_pCurBonusText->setString(("+" + std::to_string(m_stPoolInfo.bonus)).c_str());
    m_pNextBonusText->setString(("+" + std::to_string(m_stPoolInfo.nextBonus)).c_str());
}

// Previews the melt without touching m_stPoolInfo. With 120 experience, 60 ticked and 150 needed,
// the text reads 180/150: the sum is not carried over into the next level.
void EquipPoolUpgradeScene::refreshProgress() {
    const int64_t shown = static_cast<int64_t>(m_stPoolInfo.exp) + m_nSelectedExp;
    m_pExpBar->setProgress(clampIntUpgrade(shown), m_stPoolInfo.levelExp);
    m_pExpText->setString((std::to_string(shown) + "/" + std::to_string(m_stPoolInfo.levelExp)).c_str());
}

// Position 1 and quality 4 give 2 x 30 = 60; the piece's own level does not enter.
int32_t EquipPoolUpgradeScene::getEquipAddExp(int equipId) {
    ORVL::TEquipmentCF row;
    if (m_pConfigManager->getEquipCF(equipId, row) != 0)
        return 0;
    return positionFactorUpgrade(row.posType) * qualityFactorUpgrade(row.quality);
}

int64_t EquipPoolUpgradeScene::getEquipPartAddExp(int partId, int count) {
    return conf::fragmentPoolExp(m_pCommData->m_stConfData, partId, count);
}

int64_t EquipPoolUpgradeScene::getLackExp(const ORVL::TEquipPoolInfo& info) {
    return conf::missingPoolExp(m_pCommData->m_stConfData, info.poolType, info.level, info.exp, info.levelExp,
                                m_pCommData->getAvatarLvl());
}

bool EquipPoolUpgradeScene::isHighStar(int32_t equipId) {
    ORVL::TEquipmentCF row;
    return m_pConfigManager->getEquipCF(equipId, row) == 0 && row.quality >= 4;
}

// Unticking must subtract precisely what ticking added, so both directions derive their amounts
// from the cell's id and level through one signed step.
void EquipPoolUpgradeScene::updateSelectInfo(EquipLineItem* cell, bool ticked) {
    const int32_t id = cell->m_nEquipId;
    const int32_t level = cell->m_nLevel;
    const int step = ticked ? 1 : -1;
    if (cell->m_bShowLv) {
        if (ticked) {
            ORVL::TEquipmentDb piece;
            piece.equipId = id;
            piece.level = level;
            m_vSelectedEquips.push_back(piece);
        } else {
            // Pieces equal in id and level are interchangeable, so only the first match is removed
            // and other ticked duplicates stay selected.
            auto same = std::find_if(m_vSelectedEquips.begin(), m_vSelectedEquips.end(),
                                     [&](const ORVL::TEquipmentDb& p) { return p.equipId == id && p.level == level; });
            if (same != m_vSelectedEquips.end())
                m_vSelectedEquips.erase(same);
        }
        m_nSelectedExp += step * static_cast<int64_t>(getEquipAddExp(id));
        if (level >= 1)
            m_nSelectedStrengthened += step;
    } else {
        // A fragment kind is ticked as a whole: its id is the key and the full count the value.
        if (ticked)
            m_mapSelectedParts[id] = level;
        else
            m_mapSelectedParts.erase(id);
        m_nSelectedExp += step * getEquipPartAddExp(id, level);
    }
    // Reached for both kinds of cell; an id with no equipment row, or with quality below 4, leaves
    // the count alone.
    if (isHighStar(id))
        m_nSelectedHighStar += step;
    refreshProgress();
}

// Reads the pool anew from the shared data, not from m_stPoolInfo. At role level 20 a pool of
// level 60 is refused outright, before any question is asked.
bool EquipPoolUpgradeScene::doLimitCheck() {
    auto pool = m_pCommData->m_mapEquipPool.find(m_nPoolType);
    const ORVL::TEquipPoolInfo info = pool != m_pCommData->m_mapEquipPool.end() ? pool->second : ORVL::TEquipPoolInfo();
    if (static_cast<int64_t>(info.level) >= 3 * static_cast<int64_t>(m_pCommData->getAvatarLvl())) {
        showErrorDialog(kCapErrorCode);
        return false;
    }
    const bool strengthened = m_nSelectedStrengthened > 0;
    const bool highStar = m_nSelectedHighStar > 0;
    if (!strengthened && !highStar) {
        // Reaching the cap exactly passes: with 100 still missing, 100 ticked goes straight on and
        // 101 brings the question. This comparison is made only when the selection holds no
        // strengthened or high-star entry.
        if (getLackExp(info) >= m_nSelectedExp)
            return true;
        showOkDialog(kUpgradeOverCap, kDlgOverCap, EVENT_DIALOG_CONFIRM);
        return false;
    }
    // The combined case reuses the high-star dialog values, so execute needs no extra case for it.
    if (!highStar)
        showOkCancelDialog(kUpgradeStrengthened, kDlgStrengthened, kDlgStrengthenedCancel);
    else if (!strengthened)
        showOkCancelDialog(kUpgradeHighStar, kDlgHighStar, kDlgHighStarCancel);
    else
        showOkCancelDialog(kUpgradeBoth, kDlgHighStar, kDlgHighStarCancel);
    return false;
}

// Sends the selection as it stands, also when called after a dialog, so nothing may clear it
// between the question and the confirmation.
void EquipPoolUpgradeScene::doUpgrade() {
    ORVL::TReclaimEquipmentParamIn in;
    in.equipments = m_vSelectedEquips;
    in.poolType = m_nPoolType;
    in.parts = m_mapSelectedParts;
    queueSceneRequest(*this, CMD_EQUIP_RECLAIM, in, true, false);
}

bool EquipPoolUpgradeScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // A cell's tap is taken when there is no item. changeSelectStatus flips the cell, and its
    // result decides whether the amounts are added or subtracted.
    if (item == nullptr) {
        if (auto* cell = dynamic_cast<EquipLineItem*>(source))
            updateSelectInfo(cell, cell->changeSelectStatus());
        return false;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (typeid(*item) != typeid(EquipPoolUpgradeScene) || sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kRefine:
        if (m_vSelectedEquips.empty() && m_mapSelectedParts.empty())
            Toast::show(kUpgradeNothingTicked, false, 2.0f, 0.0f);
        else if (doLimitCheck())
            doUpgrade();
        break;
    case kBack:
        SceneManager::getInstance()->backScene(nullptr);
        break;
    default:
        break;
    }
    return true;
}

bool EquipPoolUpgradeScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_DIALOG_BUTTON && payload != nullptr) {
        // Cancel values match none of the three, so the press is consumed without sending.
        const int value = static_cast<TDialogNotify*>(payload)->value;
        if (value == kDlgOverCap || value == kDlgStrengthened || value == kDlgHighStar)
            doUpgrade();
        return true;
    }
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const auto& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_EQUIP_RECLAIM)
        return true;
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return true;
    }
    // NotifyActionEnd only hides an effect, so the one from the previous melt is still held here
    // and goes first.
    clearEffect();
    m_pEffect = copyProjectAction(getProject(), kEffectObject, 0);
    // Taken before the null check because both paths end in NotifyActionEnd, which gives back one
    // lock.
    ++m_nInputLockCount;
    if (m_pEffect == nullptr) {
        // Without the effect the new pool shows at once.
        auto* none = new CAction(nullptr);
        // A bare CAction will do: the method ignores components of other types and uses its
        // argument only to hide it.
        NotifyActionEnd(none);
        delete none;
        return true;
    }
    m_pEffect->setPosition(0, 0);
    m_pEffect->setFocusable(false);
    m_pEffect->resetAction();
    // Registers this scene so that the animation's end reaches NotifyActionEnd; without it the
    // lock would stay and keys remain blocked.
    m_pEffect->setActionChangeListener(this);
    m_pEffect->StartAnim(false);
    append(m_pEffect);
    return true;
}

void EquipPoolUpgradeScene::NotifyActionEnd(Component* c) {
    auto* effect = dynamic_cast<CAction*>(c);
    if (effect == nullptr)
        return;
    effect->setVisible(false);
    effect->setFocusable(false);
    // Checked so the count cannot drop below zero if an action ends with no lock held.
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
    // Rereads the pool and both stores from the shared data, which is how the melt's outcome
    // becomes visible.
    resetAll();
}

} // namespace tessel
