/*
 * Builds the rows of the two analysis lists and animates their bars. A panel's init() clears its
 * list, makes one row per entry and calls the row's setData(), which turns scores into a share and
 * a frame through fightBarFill() and starts a mask resize on the bar. Rows run these actions on
 * themselves, so each row destructor stops them before its sprites go. The panels own their lists
 * and, through clearList(), the rows in them.
 */
#include "CFightAbilityAnalyPanels.h"

#include <algorithm>

#include "CCActions.h"
#include "CCMaskResizeAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"

namespace tessel {

namespace {

const float kBarSeconds = 0.8f;
const int kMaxRows = ABILITY_COUNT;

// The list on base 0 of layout 0 when it exists, appended.
List* addList(StudioWindow& panel) {
    // The list is made even without the base, keeping its default place and size, since
    // clearList() uses m_pList unchecked.
    auto* list = new List();
    if (CABase* area = panel.getBaseInLayout(0, 0)) {
        list->setPosition(area->getX(), area->getY());
        list->setSize(area->getWidth(), area->getHeight());
    }
    panel.append(list);
    return list;
}

int widthOfBase(StudioWindow& row, int sceneId, int base) {
    // A missing base gives 0, and a bar of length 0 stays closed at any share.
    CABase* place = panelLayoutBase(row, sceneId, 0, base);
    return place != nullptr ? place->getWidth() : 0;
}

// The first fighter of the side that is a player's own hero names the side.
void nameSide(StringItem* label, const std::vector<ORVL::TPkUserProfile>& fighters) {
    ConfigManager* config = panelConfig();
    // If no fighter matches, the label keeps its text and colour. Without a config the name is
    // still set, only the colour is not.
    for (const ORVL::TPkUserProfile& fighter : fighters) {
        if (CommData::isNaturalPet(fighter.generalId)) {
            label->setString(plainText(fighter.generalName).c_str());
            if (config != nullptr) {
                label->setFrontColor(
                    static_cast<uint32_t>(config->getPetNameColor(fighter.generalId, fighter.soulLevel)));
            }
            return;
        }
    }
}

} // namespace

FightBarFill fightBarFill(int32_t standard, int32_t own) {
    FightBarFill fill;
    // Checked first, because the division below needs a standard other than 0. Any own value
    // except 0 then fills the bar, a negative one included.
    if (standard == 0) {
        fill.percent = own != 0 ? 100 : 0;
        fill.frame = own != 0 ? 2 : 0;
        return fill;
    }
    // Also keeps values above the standard from passing 100: 1200 against 1000 shows 100. Two
    // negatives can end here as well, such as -5 against -10.
    if (own >= standard) {
        fill.percent = 100;
        fill.frame = 2;
        return fill;
    }
    // A negative score (or standard) gives any share; a bar shows 0 to 100 only.
    fill.percent =
        std::clamp(fightPercentToInt(static_cast<float>(own) / static_cast<float>(standard) * 100.0f), 0, 100);
    // Frame 0 goes up to 60, frame 1 from 61 to 79, frame 2 from 80. 750 against 1000 is 75
    // percent and takes frame 1; -5 against 10 is clamped from -50 to 0 and takes frame 0.
    fill.frame = fill.percent <= 60 ? 0 : (fill.percent <= 79 ? 1 : 2);
    return fill;
}

// ---- CFightPveAbilityItem ----

CFightPveAbilityItem::CFightPveAbilityItem(CProject* project) {
    setProject(project);
    // Must come before init(), which looks up its bases and sprites in this scene.
    loadMapScene(kStudioScene, true);
    init();
}

CFightPveAbilityItem::~CFightPveAbilityItem() {
    // setData() runs the resize on the row and not on the bar, so the row is the target to clear.
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
}

void CFightPveAbilityItem::init() {
    m_pAbilitySprite = panelSceneSprite(*this, kStudioScene, 2);
    if (m_pAbilitySprite != nullptr) {
        m_pAbilitySprite->setFocusable(false);
    }
    // The full length comes from the base, as the sprite's own width is set to 0 below.
    m_nBarWidth = widthOfBase(*this, kStudioScene, 1);
    m_pBarSprite = panelSceneSprite(*this, kStudioScene, 0);
    if (m_pBarSprite != nullptr) {
        m_pBarSprite->setFocusable(false);
        // The bar starts closed, which is also what the first step of the resize shows, so it does
        // not flash at full width.
        m_pBarSprite->setClipRectSetting(true);
        m_pBarSprite->setClipRectStartXY(0, 0);
        m_pBarSprite->setWidth(0);
    }
}

void CFightPveAbilityItem::setData(const TDeadGuidNpc& entry) {
    m_stData = entry;
    if (m_pAbilitySprite != nullptr) {
        m_pAbilitySprite->SetSubIndex(entry.m_nAbilityType);
    }
    if (m_pBarSprite == nullptr) {
        return;
    }
    const FightBarFill fill = fightBarFill(entry.m_nStandard, entry.m_nOwn);
    m_pBarSprite->SetSubIndex(fill.frame);
    // With a base 200 wide and a share of 75 percent, the width grows from 0 to 150 while the clip
    // start stays at 0.
    runAction(CCMaskResizeAction::create(kBarSeconds, m_pBarSprite, 0.0f, static_cast<float>(fill.percent) / 100.0f,
                                         m_nBarWidth, MASK_CLIP_KEEP_LEFT));
}

// ---- CFightPvpAbilityItem ----

CFightPvpAbilityItem::CFightPvpAbilityItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CFightPvpAbilityItem::~CFightPvpAbilityItem() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    // The four sprites are copies owned by this row. They are detached first and then deleted; one
    // that could not be made is null, and deleting it does nothing.
    removeAll();
    delete m_pSelfBarBack;
    delete m_pOppBarBack;
    delete m_pSelfBar;
    delete m_pOppBar;
}

CSprite* CFightPvpAbilityItem::addBarSprite(int spriteId, int base) {
    // The row's destructor deletes the copy, so the caller must keep the pointer in a member. A
    // missing base leaves the copy at its own place and size.
    CSprite* sprite = copyProjectSprite(getProject(), spriteId);
    if (sprite == nullptr) {
        return nullptr;
    }
    if (CABase* place = getBaseInLayout(0, base)) {
        sprite->setPosition(place->getX(), place->getY());
        sprite->setSize(place->getWidth(), place->getHeight());
    }
    append(sprite);
    return sprite;
}

void CFightPvpAbilityItem::init() {
    // The width of base 0 serves both bars, although the opponent's bar sits on base 2.
    m_nBarWidth = widthOfBase(*this, kStudioScene, 0);
    m_pAbilitySprite = panelSceneSprite(*this, kStudioScene, 0);
    if (m_pAbilitySprite != nullptr) {
        m_pAbilitySprite->setFocusable(false);
    }
    // Both backs are appended before the bars that share their bases.
    m_pSelfBarBack = addBarSprite(kBarBackSprite, 0);
    m_pOppBarBack = addBarSprite(kBarBackSprite, 2);
    m_pSelfBar = addBarSprite(kBarSprite, 0);
    m_pOppBar = addBarSprite(kBarSprite, 2);
    if (m_pSelfBar != nullptr) {
        m_pSelfBar->setClipRectSetting(true);
        // A bar that keeps its right edge starts with its clip at the far end. This equals the
        // resize at v = 0: start at the full length, width 0.
        m_pSelfBar->setClipRectStartXY(m_nBarWidth, 0);
        m_pSelfBar->setWidth(0);
        m_pSelfBar->setFocusable(false);
    }
    if (m_pOppBar != nullptr) {
        m_pOppBar->setClipRectSetting(true);
        m_pOppBar->setClipRectStartXY(0, 0);
        m_pOppBar->setWidth(0);
        m_pOppBar->setFocusable(false);
    }
}

void CFightPvpAbilityItem::setData(const TDeadGuidNpc& self, const TDeadGuidNpc& opp) {
    m_stSelfData = self;
    m_stOppData = opp;
    if (m_pAbilitySprite != nullptr) {
        m_pAbilitySprite->SetSubIndex(self.m_nAbilityType);
    }
    // Needs both bars; without either one the row shows its term but no animation.
    if (m_pSelfBar == nullptr || m_pOppBar == nullptr) {
        return;
    }
    // Both bars are measured against the same standard.
    const FightBarFill own = fightBarFill(self.m_nStandard, self.m_nOwn);
    // Each share uses the standard stored in its own entry.
    const FightBarFill theirs = fightBarFill(opp.m_nStandard, opp.m_nOwn);
    m_pSelfBar->SetSubIndex(own.frame);
    m_pOppBar->SetSubIndex(theirs.frame);
    // The spawn opens both bars side by side. At length 200 and 75 percent each, the player's clip
    // start goes from 200 to 50 and the opponent's stays at 0, while both widths grow to 150.
    runAction(CCSpawn::createWithTwoActions(
        CCMaskResizeAction::create(kBarSeconds, m_pSelfBar, 0.0f, static_cast<float>(own.percent) / 100.0f, m_nBarWidth,
                                   MASK_CLIP_KEEP_RIGHT),
        CCMaskResizeAction::create(kBarSeconds, m_pOppBar, 0.0f, static_cast<float>(theirs.percent) / 100.0f,
                                   m_nBarWidth, MASK_CLIP_KEEP_LEFT)));
}

// ---- CFightAbilityPveAnalyPanel ----

CFightAbilityPveAnalyPanel::CFightAbilityPveAnalyPanel(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pList = addList(*this);
}

CFightAbilityPveAnalyPanel::~CFightAbilityPveAnalyPanel() {
    // The rows go first, while the list still exists, then the list is detached and deleted.
    clearList();
    removeAll();
    delete m_pList;
}

void CFightAbilityPveAnalyPanel::clearList() {
    deleteAllListItem(*m_pList);
}

void CFightAbilityPveAnalyPanel::init(std::vector<TDeadGuidNpc> entries) {
    // Lets init() be called again with new entries, since the old rows are deleted first.
    clearList();
    // Read once for the whole loop and handed to the check only for the meridian term; the others
    // get null.
    const int32_t candidate = CFightPveFailedPanel::getMeridianCandidate();
    for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(kMaxRows); ++i) {
        std::string scratch;
        const int type = entries[i].m_nAbilityType;
        if (!CFightPveFailedPanel::checkFunctionOpen(type, scratch, type == ABILITY_MERIDIAN ? &candidate : nullptr)) {
            continue;
        }
        auto* row = new CFightPveAbilityItem(getProject());
        // Starts the bar's animation before the row is in the list, so the bars open together.
        row->setData(entries[i]);
        // The index is clamped to the row count: closed terms leave no gap.
        m_pList->insertListItem(row, static_cast<int>(i));
    }
}

// ---- CFightAbilityPvpAnalyPanel ----

CFightAbilityPvpAnalyPanel::CFightAbilityPvpAnalyPanel(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pList = addList(*this);
    // The two name labels are appended here but owned by the panel, whose destructor deletes them
    // after removeAll().
    m_pSelfNameText = newNormalKeyString(getBaseInLayout(0, 1), "");
    append(m_pSelfNameText);
    m_pOppNameText = newNormalKeyString(getBaseInLayout(0, 2), "");
    append(m_pOppNameText);
}

CFightAbilityPvpAnalyPanel::~CFightAbilityPvpAnalyPanel() {
    clearList();
    removeAll();
    delete m_pList;
    delete m_pSelfNameText;
    delete m_pOppNameText;
}

void CFightAbilityPvpAnalyPanel::clearList() {
    deleteAllListItem(*m_pList);
}

void CFightAbilityPvpAnalyPanel::init(const std::vector<TDeadGuidNpc>& self, const std::vector<TDeadGuidNpc>& opp) {
    clearList();
    // Stops at the shorter side, because a row needs both entries: 7 against 5 gives 5 rows.
    for (size_t i = 0; i < static_cast<size_t>(kMaxRows) && i < self.size() && i < opp.size(); ++i) {
        auto* row = new CFightPvpAbilityItem(getProject());
        row->setData(self[i], opp[i]);
        m_pList->insertListItem(row, static_cast<int>(i));
    }
    CommData* data = panelCommData();
    // The names come from the stored report, not from the arguments. Without shared data the rows
    // still show and the labels keep their text.
    if (data != nullptr) {
        nameSide(m_pOppNameText, data->m_stPkReport.oppProfiles);
        nameSide(m_pSelfNameText, data->m_stPkReport.selfProfiles);
    }
}

} // namespace tessel
