/*
 * Shows the title, tries, costs and awards of one elite stage and passes its button taps to the
 * owner. updatePveLevelItem sends a chest to updateMeasureLevelItem and an unlocked fight to
 * updateFightLevelItem; both mark the item on the circle, give its index to the owner, set the
 * buttons and fill the award lines from the config row. The labels are made once and only
 * rewritten. Item indexes count from 0 but the profile's stage numbers from 1, hence the steps of
 * one between them.
 */
#include "CElitePvePointTip.h"

#include <algorithm>
#include <string>

#include "CAction.h"
#include "CPveLevelItem.h"
#include "CPveMapComponent.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EliteStageOwner.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kTipAlignCentre = 1;
const int kTipCountCaptionBase = 2;
const int kTipCountBase = 3;
const int kTipCostCaptionBase = 4;
const int kTipCost1Base = 5;
const int kTipCost2Base = 6;
const int kTipAwardTitleBase = 7;
const int kTipAwardLineBase = 8;
const int kTipTitleBase = 11;
const int kTipDecoSprite = 4;

const int kTipClaimNowFrame = 0;
const int kTipClaimedFrame = 2;
const int kTipClaimLaterFrame = 3;

const int32_t kTipItemAward = 1;
const int32_t kTipGeneralAward = 8;
const int32_t kTipEquipAward = 9;
const int32_t kTipEquipItemAward = 18;
const uint32_t kTipItemColour = 0xFFFF9933;
const uint32_t kTipMasterItemColour = 0xFFC12FDB;
// The copper chest row whose item differs by the master the player chose.
const int32_t kTipMasterRowId = 4;
const int32_t kTipMasterItem = 20042;
const int32_t kTipMasterItemOther = 20044;
const int32_t kTipOtherMaster = 1;

const char* const kTipBossTimesKey = ORVLDef::BOSS_CHALLENGE_TIMES;

} // namespace

CElitePvePointTip::CElitePvePointTip(CProject* project, EliteStageOwner* owner, CPveMapComponent* circle)
    : m_pOwnerScene(owner), m_pMapComponent(circle) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    // Puts a label on both the child list and the recycle list and hands it back, so it can be
    // stored or aligned at once.
    auto keep = [&](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    keep(newNormalKeyString(base(kTipCountCaptionBase), "次数"));
    keep(newNormalKeyString(base(kTipCostCaptionBase), "消耗"));
    m_pCountLabel = keep(newNormalValueString(base(kTipCountBase), ""));
    m_pCostLabel1 = keep(newNormalValueString(base(kTipCost1Base), ""));
    m_pCostLabel2 = keep(newNormalValueString(base(kTipCost2Base), ""));
    // Award line i sits on layout element 8 + i. The title has element 11, so there is room for
    // three lines before the ids meet.
    for (int i = 0; i < kAwardLines; ++i)
        m_pAwardLabels[i] = keep(newNormalValueString(base(kTipAwardLineBase + i), ""));
    m_pTitleLabel = keep(newNormalValueString(base(kTipTitleBase), ""));
    m_pTitleLabel->setAlign(kTipAlignCentre);
    m_pAwardTitle = keep(newNormalKeyString(base(kTipAwardTitleBase), "随机掉落"));
    m_pAwardTitle->setAlign(kTipAlignCentre);
    if (CABase* deco = panelSceneSprite(*this, kStudioScene, kTipDecoSprite))
        deco->setFocusable(false);

    // The mark is a copy that belongs to the tip. Unlike the labels it is not on the recycle list,
    // so the destructor has to remove and delete it.
    m_pTeamMark = copyProjectAction(project, kNoticeSprite, 0);
    if (m_pTeamMark != nullptr) {
        // Centres the mark on the button's top edge: for a button at y 100 and a mark 20 high, y
        // is 90.
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 1, kTeamButton))
            m_pTeamMark->setPosition(at->getX(), at->getY() - m_pTeamMark->getHeight() / 2);
        m_pTeamMark->StartAnim(true);
        m_pTeamMark->setFocusable(false);
        // Stays hidden until showNotify has asked for the flag.
        m_pTeamMark->setVisible(false);
        append(m_pTeamMark);
    }
}

CElitePvePointTip::~CElitePvePointTip() {
    if (m_pTeamMark != nullptr) {
        remove(m_pTeamMark);
        delete m_pTeamMark;
        m_pTeamMark = nullptr;
    }
}

// Looked up anew at each call. The result is null without a scene or when the tag is no CSprite,
// so each caller checks it.
CSprite* CElitePvePointTip::button(int tag) {
    CScene* scene = getScene();
    return scene != nullptr ? dynamic_cast<CSprite*>(scene->GetSprite(tag)) : nullptr;
}

// Copies the config row at the item's index. An index out of range or missing data gives false
// with a log line and leaves row untouched.
bool CElitePvePointTip::rowOf(CPveLevelItem* item, ORVL::THeroLvlCF& row) {
    CommData* data = panelCommData();
    const int index = item->getItemIndex();
    if (data == nullptr || index < 0 || index >= static_cast<int>(data->m_stConfData.heroLvls.size())) {
        appLog("elite stage tip: no row %d\n", index);
        return false;
    }
    row = data->m_stConfData.heroLvls[static_cast<size_t>(index)];
    return true;
}

void CElitePvePointTip::updatePveLevelItem(CPveLevelItem* item) {
    if (item == nullptr)
        return;
    if (item->isChest()) {
        m_pTitleLabel->setString("奖励关");
        updateMeasureLevelItem(item);
    } else if (item->getLevelStatus() != LEVEL_LOCKED) {
        // A locked boss stage is never shown, its title included.
        m_pTitleLabel->setString(("第" + std::to_string(item->getLevelNum()) + "关").c_str());
        updateFightLevelItem(item);
    }
}

void CElitePvePointTip::updateFightLevelItem(CPveLevelItem* item) {
    if (item == nullptr || item->getLevelStatus() == LEVEL_LOCKED)
        return;
    m_pAwardTitle->setString("随机掉落");
    if (m_pMapComponent != nullptr)
        m_pMapComponent->updateItemSel(item);
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->setCurrItem(item->getItemIndex());
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    int32_t fights = 0;
    if (data != nullptr) {
        for (const ORVL::THeroBossStat& stat : data->m_stProfile.heroLvl.bossStats) {
            // Item index 4 matches stage 5. The sum is done in 64 bits, so adding one cannot
            // overflow. A stage without a record keeps 0 fights.
            if (static_cast<int64_t>(stat.stage) == static_cast<int64_t>(item->getItemIndex()) + 1) {
                fights = stat.challengeCount;
                break;
            }
        }
    }
    // Without a config the limit is empty and the label reads like "0/".
    const std::string limit = config != nullptr ? config->getCommConf(kTipBossTimesKey) : std::string();
    m_pCountLabel->setString((std::to_string(fights) + "/" + limit).c_str());
    m_pCostLabel1->setString("1");
    m_pCostLabel2->setString("1");
    if (CSprite* claim = button(kClaimButton))
        claim->setVisible(false);
    // Sets both visibility and focus again, since a chest shown before has hidden the button and
    // setBtnCanTouch may have switched it off.
    if (CSprite* fight = button(kFightButton)) {
        fight->setVisible(true);
        fight->setFocusable(true);
    }
    ORVL::THeroLvlCF row;
    if (rowOf(item, row))
        updateAward(row);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void CElitePvePointTip::updateMeasureLevelItem(CPveLevelItem* item) {
    if (item == nullptr)
        return;
    m_pAwardTitle->setString("奖     励");
    if (m_pMapComponent != nullptr)
        m_pMapComponent->updateItemSel(item);
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->setCurrItem(item->getItemIndex());
    if (CSprite* fight = button(kFightButton))
        fight->setVisible(false);
    CommData* data = panelCommData();
    // The index of the chest that can be claimed now: stage 5 in the profile gives 4. Without data
    // the player counts as being at stage 1, which gives 0.
    const int64_t claimNow = (data != nullptr ? static_cast<int64_t>(data->m_stProfile.heroLvl.currentStage) : 1) - 1;
    const int64_t index = item->getItemIndex();
    if (CSprite* claim = button(kClaimButton)) {
        claim->setVisible(true);
        const bool now = index == claimNow;
        // With claimNow at 4, index 4 gets the claim-now frame 0, index 3 the claimed frame 2 and
        // index 7 the claim-later frame 3. Only the first of them reacts to a tap.
        claim->SetSubIndex(now ? kTipClaimNowFrame : index > claimNow ? kTipClaimLaterFrame : kTipClaimedFrame);
        claim->m_bPressEffect = now;
        claim->setFocusable(now);
    }
    m_pCostLabel1->setString("0");
    m_pCostLabel2->setString("0");
    // Only a chest before the current stage counts as taken; the one that can be claimed now still
    // reads "0/1".
    m_pCountLabel->setString(index < claimNow ? "1/1" : "0/1");
    ORVL::THeroLvlCF row;
    if (rowOf(item, row))
        updateAward(row);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void CElitePvePointTip::updateAward(const ORVL::THeroLvlCF& row) {
    // All lines are hidden first, so a stage with fewer awards keeps none of the last one's lines,
    // and without a config none is shown.
    for (StringItem* line : m_pAwardLabels)
        line->setVisible(false);
    ConfigManager* config = panelConfig();
    CommData* data = panelCommData();
    if (config == nullptr)
        return;
    // Awards beyond the number of lines are left out.
    const size_t shown = std::min(row.awards.size(), static_cast<size_t>(kAwardLines));
    for (size_t i = 0; i < shown; ++i) {
        const ORVL::TAwardCF& award = row.awards[i];
        StringItem* line = m_pAwardLabels[i];
        const std::string count = "  x" + std::to_string(award.count);
        // Every row type other than a fight counts as a chest here.
        const bool chest = row.lvlType != LEVEL_FIGHT;
        // Has to come before the plain item branch, which takes the same award type. In chest row
        // 4, item 20042 is shown under the name of 20044 when the master id is 1 and under its own
        // otherwise, also when there is no player data. The count stays the award's own.
        if (award.type == kTipItemAward && row.id == kTipMasterRowId && chest && award.id == kTipMasterItem) {
            const bool other = data != nullptr && data->m_stProfile.masterId == kTipOtherMaster;
            line->setString(
                (config->getCommItemName(kTipItemAward, other ? kTipMasterItemOther : kTipMasterItem) + count).c_str());
            line->setFrontColor(kTipMasterItemColour);
        } else if (award.type == kTipItemAward) {
            line->setString((config->getCommItemName(kTipItemAward, award.id) + count).c_str());
            line->setFrontColor(kTipItemColour);
        } else if (award.type == kTipGeneralAward) {
            line->setString((config->getCommItemName(kTipGeneralAward, award.id) + count).c_str());
            line->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(award.id, 0)));
        } else if (award.type == kTipEquipAward) {
            // Equipment reads "x1" whatever count the row gives.
            line->setString((config->getCommItemName(kTipEquipAward, award.id) + "  x1").c_str());
            line->setFrontColor(static_cast<uint32_t>(config->getEquipmentColor(award.id)));
        } else if (award.type == kTipEquipItemAward) {
            // Type 18 takes its name from the equipment names, type 9, but keeps its own count and
            // the item colour.
            line->setString((config->getCommItemName(kTipEquipAward, award.id) + count).c_str());
            line->setFrontColor(kTipItemColour);
        } else {
            // An unknown type leaves its line blank but in place, so the awards after it keep
            // their positions.
            line->setString("");
        }
        line->setVisible(true);
    }
}

// Changes only whether the two buttons take taps, not whether they are seen. The next stage update
// sets the focus of the button it shows again.
void CElitePvePointTip::setBtnCanTouch(bool on) {
    for (int tag : {kClaimButton, kFightButton})
        if (CSprite* b = button(tag))
            b->setFocusable(on);
}

void CElitePvePointTip::showNotify() {
    StudioWindow::showNotify();
    CommData* data = panelCommData();
    // Without player data the mark is hidden.
    if (m_pTeamMark != nullptr)
        m_pTeamMark->setVisible(data != nullptr && data->checkPetFlag(true, 0));
}

bool CElitePvePointTip::itemAction(Component* source, Component* item) {
    (void)item;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr || m_pOwnerScene == nullptr)
        return true;
    // The calls carry no stage: the owner already has the index from setCurrItem, so a stage has
    // to be shown before claim or fight is tapped. Each tap is reported as handled, also one on a
    // sprite of another type.
    switch (sprite->m_nType) {
    case kClaimButton:
        m_pOwnerScene->getWardItemAction();
        break;
    case kFightButton:
        m_pOwnerScene->gotoFightItemAction();
        break;
    case kTeamButton:
        m_pOwnerScene->gotoTeamSelItemAction();
        break;
    default:
        break;
    }
    return true;
}

} // namespace tessel
