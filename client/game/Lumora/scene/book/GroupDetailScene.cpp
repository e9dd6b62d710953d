/*
 * Shows one sect's prestige, its gift buttons and three tabs, and turns taps into gifts,
 * purchases, tab changes or navigation. showMap settles which sect is meant; showNotify then runs
 * refresh, which reads the player's data into members, and swithTab, which fills the selected tab.
 * The bar, the ticks and the bonuses tab share the results of refresh, so it has to run before
 * they are used. Pictures that depend on the sect are rebuilt by each refresh, while labels, bar
 * and tabs are created once in the constructor.
 */
#include "GroupDetailScene.h"

#include <algorithm>
#include <limits>

#include "BookTabScene.h"
#include "CAction.h"
#include "CAttributeTabScene.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "OfficersScene.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "StudyEscoDialog.h"
#include "UpgradeResultPanel.h"
#include "app_os.h"

namespace tessel {

namespace {

const char* const kGroupRankNames[GroupDetailScene::kRankLabels] = {"友善", "尊敬", "崇敬", "崇拜"};
// Rank label k takes the colour of level k + 2.
const int kGroupRankColourLevel = 2;

// Saturates instead of wrapping: 3000000000 becomes 2147483647. Callers do their sums in 64 bits
// and narrow only here.
int32_t groupClamp32(int64_t v) {
    return static_cast<int32_t>(
        std::max<int64_t>(std::numeric_limits<int32_t>::min(), std::min<int64_t>(std::numeric_limits<int32_t>::max(), v)));
}

// Accepts null because sprite lookups and copied pictures may come back empty.
void groupShow(Component* c, bool shown) {
    if (c != nullptr)
        c->setVisible(shown);
}

void groupFit(Component* c, CABase* base) {
    if (c == nullptr || base == nullptr)
        return;
    c->setPosition(base->getX(), base->getY());
    c->setSize(base->getWidth(), base->getHeight());
}

// One static empty list lets sectRows return a reference for a sect without rows; a local vector
// would leave that reference dangling.
const std::vector<ORVL::TPrestigeLvlCF>& groupNoRows() {
    static const std::vector<ORVL::TPrestigeLvlCF> none;
    return none;
}

} // namespace

// ---- the prestige rows ------------------------------------------------------------

int32_t GroupDetailScene::levelAndNext(const std::vector<ORVL::TPrestigeLvlCF>& rows, int32_t prestige,
                                       int32_t& next) {
    // Returns how many leading rows are reached, and in next the need of the first row that is
    // not. With needs 100, 300 and 600, a prestige of 300 gives 2 and next 600, since an exact
    // match counts as reached. When all rows are reached next is left untouched, so callers set it
    // to 0 beforehand. The search stops at the first higher need and therefore relies on rows in
    // ascending order.
    for (size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].prestigeNeed > prestige) {
            next = rows[k].prestigeNeed;
            return static_cast<int32_t>(k);
        }
    }
    return static_cast<int32_t>(rows.size());
}

int32_t GroupDetailScene::highestReached(const std::vector<ORVL::TPrestigeLvlCF>& rows, int32_t prestige) {
    // The result is the index of the last row reached, and -1 when even the first is not. Without
    // this test an empty list would also give -1 instead of 0.
    if (rows.empty())
        return 0;
    int32_t next = 0;
    return levelAndNext(rows, prestige, next) - 1;
}

std::vector<tag_FakeProgress> GroupDetailScene::makeFakeProgress(const std::vector<ORVL::TPrestigeLvlCF>& rows) {
    std::vector<tag_FakeProgress> bar;
    int64_t previous = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        tag_FakeProgress segment;
        // The span is the prestige between the previous need and this one; the 64-bit subtraction
        // cannot overflow even for extreme needs.
        segment.span = groupClamp32(int64_t{rows[k].prestigeNeed} - previous);
        // Segments widen by ten points each: 10, 20, 30, 40. Four of them add up to exactly 100
        // percent of the bar, whatever the needs are.
        segment.percent = groupClamp32(10 * (static_cast<int64_t>(k) + 1));
        bar.push_back(segment);
        previous = rows[k].prestigeNeed;
    }
    return bar;
}

int32_t GroupDetailScene::barValue(const std::vector<ORVL::TPrestigeLvlCF>& rows,
                                   const std::vector<tag_FakeProgress>& bar, int32_t prestige) {
    // The segments are indexed by row below, so a list made from other rows is turned away here.
    if (rows.empty() || bar.size() != rows.size())
        return 0;
    // The last need serves as the full bar; refresh passes the same number as the bar's maximum,
    // which keeps value and maximum on one scale.
    const int64_t max = rows.back().prestigeNeed;
    int32_t next = 0;
    const size_t reached = static_cast<size_t>(levelAndNext(rows, prestige, next));
    // Four segments fill the bar; so does every row reached when there are fewer.
    if (reached >= 4 || reached >= rows.size())
        return groupClamp32(std::max<int64_t>(max, 0));
    // Adds the full segments, then the reached share of the current one. Needs 100, 300, 600, 2000
    // and prestige 450: two segments give 200 + 400 = 600, and the third is half done, (450 - 300)
    // * 2000 * 30 / (300 * 100) = 300. The result is 900 of 2000, or 45 percent.
    int64_t value = 0;
    for (size_t k = 0; k < reached; ++k)
        value += max * bar[k].percent / 100;
    // A segment without a positive span adds no part of itself: nothing divides by it.
    const int64_t span = bar[reached].span;
    if (span > 0) {
        const int64_t from = reached == 0 ? 0 : rows[reached - 1].prestigeNeed;
        // The product of a prestige, a need and a percentage passes 64 bits at the ends of int32.
        const __int128 part =
            static_cast<__int128>(int64_t{prestige} - from) * max * bar[reached].percent / (span * 100);
        // The sum is limited while still 128 bits wide, as narrowing first could change its sign.
        // A negative prestige ends at 0 here.
        const __int128 sum = value + part;
        value = sum < 0 ? 0 : sum > max ? max : static_cast<int64_t>(sum);
    }
    return groupClamp32(std::max<int64_t>(0, std::min(value, std::max<int64_t>(max, 0))));
}

int32_t GroupDetailScene::tickOffset(const std::vector<tag_FakeProgress>& bar, size_t k, int32_t width) {
    // Sums the percentages up to and including segment k, so tick k stands where the bar arrives
    // once row k is reached. For a width of 400 and four rows the offsets are 40, 120, 240 and
    // 400.
    int64_t percent = 0;
    for (size_t i = 0; i <= k && i < bar.size(); ++i)
        percent += bar[i].percent;
    return groupClamp32(int64_t{width} * percent / 100);
}

// The reference points into the shared configuration or to the static empty list, so nothing is
// copied and the caller owns nothing.
const std::vector<ORVL::TPrestigeLvlCF>& GroupDetailScene::sectRows() const {
    const auto& levels = m_pCommData->m_stConfData.prestigeLvlsBySect;
    auto rows = levels.find(m_nSectId);
    return rows != levels.end() ? rows->second : groupNoRows();
}

int32_t GroupDetailScene::getShengwangLvAndNextExp(int32_t prestige, int32_t& next) const {
    return levelAndNext(sectRows(), prestige, next);
}

int32_t GroupDetailScene::getShengwangLv(int32_t prestige) const {
    return highestReached(sectRows(), prestige);
}

// ---- construction -----------------------------------------------------------------

GroupDetailScene::GroupDetailScene(CProject* project) : SceneBase(project) {
    // The studio scene is loaded before the labels, bar and tabs, because all of them take their
    // places from its layout.
    setProject(project);
    loadMapScene(kStudioScene, true);
    buildLabels();

    m_pPrestigeBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(project, kBarBackObject);
    images.m_pBar = panelProjectSprite(project, kBarFillObject);
    m_pPrestigeBar->setImages(images);
    if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, kBarBase)) {
        m_pPrestigeBar->setBarSize(b->getWidth(), b->getHeight(), 0, 0, 0);
        m_pPrestigeBar->setPosition(b->getX(), b->getY());
    }
    m_pPrestigeBar->setValTextVisible(false);
    m_pPrestigeBar->setFocusable(false);
    append(m_pPrestigeBar);
    addToRecycleList(m_pPrestigeBar);

    m_pEventIcon = copyProjectAction(project, kEventIconObject, kEventIconAction);
    if (m_pEventIcon != nullptr) {
        groupFit(m_pEventIcon, panelLayoutBase(*this, kStudioScene, 0, kEmblemBase));
        // The offset is added to the position groupFit has just set; the other order would lose
        // it.
        m_pEventIcon->setPosition(m_pEventIcon->getX() + kEventIconDx, m_pEventIcon->getY() + kEventIconDy);
        m_pEventIcon->setFocusable(true);
        m_pEventIcon->setShowPriority(kEventIconPriority);
        // Stays hidden until refresh finds pending events in the profile.
        m_pEventIcon->setVisible(false);
        m_pEventIcon->registerItemActionCallback(this, itemaction_selector(GroupDetailScene::eventIconAction));
        append(m_pEventIcon);
        addToRecycleList(m_pEventIcon);
    }

    for (int tag : {kTagDisciples, kTagBonuses, kTagBooks})
        if (CSprite* tab = sprite(tag))
            tab->m_bPressEffect = false;
    if (CSprite* rank = sprite(kRankSprite))
        rank->setFocusable(false);
    buildTabs();
}

GroupDetailScene::~GroupDetailScene() {
    stopAttributeToasts();
    // The story player goes first: pop-ups taken off below must not run the story on.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    // Markers, emblem, name picture and gift icons are not on the recycle list, so they are
    // deleted by hand.
    removePictures();
}

CSprite* GroupDetailScene::sprite(int tag) {
    // Gives null when the tag has no sprite or the component is of another type; callers test for
    // that or go through groupShow.
    return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag));
}

void GroupDetailScene::buildLabels() {
    // Puts the label on the recycle list and hands it back, so creation and registration fit in
    // one expression.
    auto own = [&](StringItem* label) {
        addToRecycleList(label);
        return label;
    };
    auto key = [&](int id, const std::string& text) {
        return own(panelKeyLabel(*this, kStudioScene, id, text, 0, kFactory));
    };
    auto value = [&](int id, const std::string& text) {
        return own(panelValueLabel(*this, kStudioScene, id, text, 0, kFactory));
    };
    m_pDescText = value(kDescBase, "");
    m_pGiftCountText = value(kGiftCountBase, "");
    m_pGiftHintText = key(kGiftHintBase, "");
    m_pYuanBaoText = value(kYuanBaoBase, "");
    StringItem* friendliness = own(panelKeyLabel(*this, kStudioScene, kFriendlinessKeyBase, "", 0, 16));
    friendliness->setAlign(1);
    friendliness->setString("当前友好度");
    key(kPrestigeKeyBase, "当前声望");
    m_pPrestigeText = value(kPrestigeBase, "");
    key(kNextKeyBase, "下阶所需");
    m_pNextText = value(kNextBase, "");
    key(kGiveKeyBase, "赠与");
    key(kCostKeyBase, "消耗数量");
    StringItem* one = value(kCostOneBase, "");
    one->setAlign(1);
    one->setString("1");
    m_pCostTenKey = key(kCostKeyTenBase, "消耗数量");
    m_pCostTenText = value(kCostTenBase, "");
    m_pCostTenText->setAlign(1);
    m_pCostTenText->setString("10");
    m_pPriceOneText = value(kPriceOneBase, "");
    m_pPriceOneText->setAlign(0);
    m_pPriceTenText = value(kPriceTenBase, "");
    m_pPriceTenText->setAlign(0);
    m_pVipText = own(panelValueLabel(*this, kStudioScene, kVipBase, "", kVipColour, kFactory));
    m_pVipText->setAlign(1);

    // All rank labels start on the same base; placeTicks later moves label k to tick k.
    CABase* first = panelLayoutBase(*this, kStudioScene, 0, kRankLabelBase);
    for (int k = 0; k < kRankLabels; ++k) {
        StringItem* label = own(newNormalKeyString(first, kGroupRankNames[k]));
        label->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(k + kGroupRankColourLevel)));
        append(label);
        m_vRankLabels.push_back(label);
    }
}

void GroupDetailScene::buildTabs() {
    CProject* project = getProject();
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTabBase);
    m_pOfficersTab = new OfficersScene(project);
    m_pBookTab = new BookTabScene(project);
    m_pAttributeTab = new CAttributeTabScene(project, this);
    for (Component* tab : {static_cast<Component*>(m_pOfficersTab), static_cast<Component*>(m_pBookTab),
                           static_cast<Component*>(m_pAttributeTab)}) {
        // The three tabs share one area and start hidden; swithTab shows one at a time.
        groupFit(tab, area);
        tab->setVisible(false);
        append(tab);
        addToRecycleList(tab);
    }
}

// ---- opening and showing ------------------------------------------------------------

void GroupDetailScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // A study announced on an earlier visit leads no later story into the team tutorial.
    m_bStudyDialogShown = false;
    if (para != nullptr) {
        // The sect is also stored as the pending one, which a later opening without parameters
        // falls back on if this scene has no sect yet. An opening without parameters otherwise
        // keeps the sect and guide mode from before.
        m_nSectId = para->arg;
        m_pCommData->m_nPendingPrestigeId = para->arg;
        m_nGuideMode = para->mode;
        if (m_nGuideMode == kGuideModeBooks) {
            // Only stored here; showNotify starts the story, and a key of 0 plays none.
            m_nStoryKey = para->arg2;
            m_nStoryValue = 1;
        }
    } else if (m_nSectId == 0) {
        m_nSectId = m_pCommData->m_nPendingPrestigeId;
    }
    // The tabs follow this screen's sect, also when it came from the pending one.
    TScenePara tabs;
    if (para != nullptr) {
        tabs.arg2 = para->arg2;
        tabs.returnScene = para->returnScene;
        tabs.mode = para->mode;
    }
    // Set outside the branch because the tabs need a sect even when no parameters came.
    tabs.arg = m_nSectId;
    m_pOfficersTab->showMap(&tabs);
    m_pBookTab->showMap(&tabs);
    // Clears the sect's new mark, adding a 0 entry if there was none.
    m_pCommData->m_mapNewSects[m_nSectId] = 0;
}

void GroupDetailScene::showNotify() {
    SceneBase::showNotify();
    // A new player is made at each showing, so no story state carries over; deleting null on the
    // first showing does nothing.
    delete m_pStoryPlay;
    m_pStoryPlay = new HomeTrigStoryPlay(this, SCENE_GROUP_DETAIL);
    m_pStoryPlay->m_nGuideType = ORVL::GUIDE_TYPE_UPGRADE;
    // Has to precede swithTab: the bonuses tab reads m_nPrestigeLvl, which is set in refresh.
    refresh();
    swithTab();
    if (!m_pCommData->m_stProfile.triggerEvent.pendingEvents.empty())
        showProcessEventPanel();
    if (m_nGuideMode == kGuideModeBooks) {
        // The book tutorial replaces the upgrade guide type set above, and does so before its
        // story starts.
        m_pStoryPlay->m_nGuideType = ORVL::GUIDE_TYPE_ESCOTERICA;
        if (m_nStoryKey != 0) {
            m_nStoryValue = SCENE_GROUP_DETAIL;
            m_pStoryPlay->doStory(m_nStoryKey, SCENE_GROUP_DETAIL);
        }
    }
    startAttributeToasts();
}

void GroupDetailScene::hideNotify() {
    SceneBase::hideNotify();
    // The next showNotify calls refresh, which builds the pictures again.
    removePictures();
    stopAttributeToasts();
}

void GroupDetailScene::handle(float dt) {
    SceneBase::handle(dt);
}

void GroupDetailScene::paint() {
    StudioWindow::paint();
}

// ---- refresh ------------------------------------------------------------------------

void GroupDetailScene::removePictures() {
    // Gathers the pictures in one list, nulls included, so that each is detached before it is
    // deleted. Resetting the members afterwards makes a second call harmless, as when the
    // destructor follows hideNotify.
    std::vector<Component*> pictures(m_vMarkers.begin(), m_vMarkers.end());
    pictures.push_back(m_pEmblem);
    pictures.push_back(m_pNamePicture);
    pictures.insert(pictures.end(), m_vGiftIcons.begin(), m_vGiftIcons.end());
    for (Component* c : pictures) {
        if (c == nullptr)
            continue;
        remove(c);
        delete c;
    }
    m_vMarkers.clear();
    m_vGiftIcons.clear();
    m_pEmblem = nullptr;
    m_pNamePicture = nullptr;
}

void GroupDetailScene::refresh() {
    // The code below makes new pictures; without this call the old ones would stay attached and
    // lose their last pointer.
    removePictures();
    CommData& data = *m_pCommData;
    groupShow(m_pEventIcon, !data.m_stProfile.triggerEvent.pendingEvents.empty());

    int32_t vipLevel = 0;
    int32_t unused = 0;
    m_sVipDialogText.clear();
    // The result decides the whole ten-gift column, and the call also supplies the level for the
    // label and the text itemAction shows when the privilege is missing.
    m_bVipOk = data.checkVipPrivilege(kTenGiftPrivilege, vipLevel, m_sVipDialogText, unused);
    m_sVipText = "VIP" + std::to_string(vipLevel) + "可开启";
    groupShow(m_pVipText, !m_bVipOk);
    if (!m_bVipOk)
        m_pVipText->setString(m_sVipText.c_str());
    groupShow(sprite(kVipSprite), m_bVipOk);
    groupShow(m_pCostTenKey, m_bVipOk);
    groupShow(m_pCostTenText, m_bVipOk);

    // Reset first, so that a failed lookup leaves default values instead of those of the sect
    // shown before. The refresh goes on after the log line.
    m_stSect = ORVL::TSectsCF();
    if (data.getSectsCF(m_nSectId, m_stSect) != 1)
        appLog("GroupDetailScene: sect %d is not configured\n", m_nSectId);
    // placeTicks and barValue both read these segments, so they are made before either runs.
    m_vFakeProgress = makeFakeProgress(sectRows());
    m_nGiftItemId = m_stSect.param2;

    m_pDescText->setString(m_stSect.detailText.c_str());
    // The two pictures derive their action from the sect id in different ways; for 103 both arrive
    // at action 3.
    m_pNamePicture = copyProjectAction(getProject(), kNamePictureObject, m_nSectId % 100);
    m_pEmblem = copyProjectAction(getProject(), kEmblemObject, m_nSectId - 100);
    groupFit(m_pNamePicture, panelLayoutBase(*this, kStudioScene, 0, kNamePictureBase));
    groupFit(m_pEmblem, panelLayoutBase(*this, kStudioScene, 0, kEmblemBase));
    for (CAction* picture : {m_pNamePicture, m_pEmblem}) {
        if (picture == nullptr)
            continue;
        picture->setFocusable(false);
        append(picture);
    }

    // A sect without a record counts as prestige 0.
    int32_t prestige = 0;
    const auto& prestiges = data.m_stLoginData.prestiges;
    auto record = prestiges.find(m_nSectId);
    if (record != prestiges.end())
        prestige = record->second.prestige;
    int32_t next = 0;
    // The level is the number of rows reached, not an index: 0 means none yet. It also picks the
    // frame of the rank sprite, and the bonuses tab subtracts one to find its card.
    m_nPrestigeLvl = getShengwangLvAndNextExp(prestige, next);

    placeTicks();

    if (CSprite* rank = sprite(kRankSprite))
        rank->SetSubIndex(m_nPrestigeLvl);
    const std::vector<ORVL::TPrestigeLvlCF>& rows = sectRows();
    const int32_t max = rows.empty() ? 0 : rows.back().prestigeNeed;
    m_pPrestigeBar->setMaxAndCurVal(max, barValue(rows, m_vFakeProgress, prestige));

    m_nPrestige = prestige;
    auto items = data.m_stLoginData.items.find(m_nGiftItemId);
    m_nGiftCount = items != data.m_stLoginData.items.end() ? items->second : 0;
    m_pPrestigeText->setString(std::to_string(prestige).c_str());
    // next keeps its starting 0 when every row is reached, and the label then shows the word for
    // full.
    m_pNextText->setString(next < 1 ? "已满" : std::to_string(next).c_str());
    m_pYuanBaoText->setString(std::to_string(data.getYuanBao(1)).c_str());
    m_pGiftCountText->setString(std::to_string(m_nGiftCount).c_str());
    const std::string hint = m_pConfigManager->getCommItemName(1, m_nGiftItemId) + "可获得" +
                             std::to_string(m_stSect.param3) + "点声望";
    m_pGiftHintText->setString(hint.c_str());
    // The same gift is drawn at two places. Both copies go into m_vGiftIcons so that
    // removePictures can free them.
    for (int base : {kGiftIconBase, kGiftIcon2Base}) {
        CAction* icon = copyProjectAction(getProject(), kGiftIconObject, m_nGiftItemId);
        if (icon == nullptr)
            continue;
        groupFit(icon, panelLayoutBase(*this, kStudioScene, 0, base));
        icon->setFocusable(false);
        append(icon);
        m_vGiftIcons.push_back(icon);
    }
    // Comes last because it needs the gift id, the held count and the privilege result set above.
    showGiftButtons();
}

void GroupDetailScene::placeTicks() {
    const std::vector<ORVL::TPrestigeLvlCF>& rows = sectRows();
    if (rows.empty())
        return;
    CABase* tick = panelLayoutBase(*this, kStudioScene, 0, kTickBase);
    CABase* bar = panelLayoutBase(*this, kStudioScene, 0, kBarBase);
    const int32_t width = bar != nullptr ? bar->getWidth() : 0;
    if (rows.size() > m_vRankLabels.size())
        appLog("GroupDetailScene: sect %d has %zu prestige rows; the rank labels name the first %zu\n", m_nSectId,
               rows.size(), m_vRankLabels.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        CSprite* marker = copyProjectSprite(getProject(), kTickObject);
        if (marker == nullptr)
            marker = new CSprite(nullptr);
        groupFit(marker, tick);
        marker->setPosition(marker->getX() + tickOffset(m_vFakeProgress, k, width), marker->getY());
        marker->setFocusable(false);
        // The last tick is hidden, but it is still placed because its label takes its position
        // from it.
        marker->setVisible(k + 1 < rows.size());
        append(marker);
        m_vMarkers.push_back(marker);
        if (k < m_vRankLabels.size())
            m_vRankLabels[k]->setPosition(marker->getX() + kRankLabelDx, marker->getY() + kRankLabelDy);
    }
}

void GroupDetailScene::showGiftButtons() {
    ORVL::TItemInfoCF item;
    // A gift that is not configured gets price 0.
    m_nGiftPrice = m_pCommData->getItemInbfoCF(m_nGiftItemId, item) == 1 ? item.yuanBaoPrice : 0;
    const int64_t ten = int64_t{m_nGiftPrice} * kTenGifts;
    const bool none = m_nGiftCount <= 0;
    // Of the two ten-gift buttons exactly one shows. With the privilege, holding 0 shows buy one
    // and buy ten, 5 shows give one and buy ten, and 12 shows give one and give ten. Without it,
    // give ten shows at any count, and tapping it opens the VIP dialog.
    bool giveOne = false, giveTen = false, buyOne = false, buyTen = false;
    if (none) {
        buyOne = true;
        buyTen = m_bVipOk;
        giveTen = !m_bVipOk;
    } else {
        giveOne = true;
        buyTen = m_bVipOk && m_nGiftCount < kTenGifts;
        giveTen = !buyTen;
    }
    groupShow(sprite(kTagGiveOne), giveOne);
    groupShow(sprite(kTagGiveTen), giveTen);
    groupShow(sprite(kTagBuyOne), buyOne);
    groupShow(sprite(kTagBuyTen), buyTen);
    groupShow(m_pPriceOneText, buyOne);
    groupShow(m_pPriceTenText, buyTen);
    m_pPriceOneText->setString(std::to_string(m_nGiftPrice).c_str());
    m_pPriceTenText->setString(std::to_string(groupClamp32(ten)).c_str());
}

// ---- tabs and taps ------------------------------------------------------------------

void GroupDetailScene::swithTab() {
    for (int tag : {kTagDisciples, kTagBonuses, kTagBooks})
        if (CSprite* tab = sprite(tag))
            tab->SetSubIndex(tag == m_nTab ? 1 : 0);
    groupShow(m_pOfficersTab, m_nTab == kTabDisciples);
    groupShow(m_pBookTab, m_nTab == kTabBooks);
    groupShow(m_pAttributeTab, m_nTab == kTabBonuses);
    // Only the visible tab is refreshed; the others catch up when they are opened. itemAction
    // stores a button tag in m_nTab, so the kTab values compared here must equal those tags.
    if (m_nTab == kTabDisciples)
        m_pOfficersTab->refresh();
    else if (m_nTab == kTabBooks)
        m_pBookTab->refresh();
    else
        m_pAttributeTab->refresh(m_nSectId);
}

bool GroupDetailScene::eventIconAction(XAPPNode*, XAPPNode*) {
    showProcessEventPanel();
    return true;
}

bool GroupDetailScene::itemAction(Component* source, Component* item) {
    // The base class gets the tap first, and whatever it handles goes no further.
    if (SceneBase::itemAction(source, item))
        return true;
    auto* s = dynamic_cast<CSprite*>(source);
    if (s == nullptr)
        return false;
    const int tag = s->m_nType;
    // The item tells which window the tap came from, and it is compared before the tag because
    // tags mean different things in each window. In the result panel, 0 and 2 both close it, and 0
    // also opens the books tab.
    if (item != nullptr && item == m_pResultPanel) {
        if (tag != 0 && tag != 2)
            return false;
        hideNewEscotericaDialog();
        playClickSound();
        if (tag == 0) {
            m_nTab = kTabBooks;
            swithTab();
        }
        return true;
    }
    if (item != nullptr && item == m_pStudyDialog) {
        if (tag != StudyEscoDialog::kTagTeam && tag != StudyEscoDialog::kTagClose &&
            tag != StudyEscoDialog::kTagClose2)
            return false;
        m_pStudyDialog->hide();
        playClickSound();
        if (tag == StudyEscoDialog::kTagTeam)
            SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
        return true;
    }
    // From here on, only taps on this scene itself or without an item remain.
    if (item != nullptr && item != this)
        return false;
    if (tag == kTagBack) {
        TScenePara para;
        para.arg2 = m_nSectId;
        para.returnScene = SCENE_GROUP_DETAIL;
        SceneManager::getInstance()->backScene(&para);
        return true;
    }
    // Back is the one button accepted without an item; gifts, purchases and tabs need this scene
    // as the item.
    if (item == nullptr)
        return false;
    const int64_t yuanbao = m_pCommData->getYuanBao(1);
    switch (tag) {
    case kTagGiveOne:
        // The second argument is 0 when held gifts are used and equals the count when they are
        // bought.
        sendGift(1, 0);
        return true;
    case kTagGiveTen:
        // With the privilege, showGiftButtons offers this button only from ten held gifts upward,
        // so the count is not tested again.
        if (m_bVipOk)
            sendGift(kTenGifts, 0);
        else
            showUpVipDialog(m_sVipDialogText.c_str(), DLG_NOTICE);
        return true;
    case kTagBuyOne:
        if (yuanbao < m_nGiftPrice)
            showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, "当前元宝数量不足，是否去充值！",
                               this);
        else
            sendGift(1, 1);
        return true;
    case kTagBuyTen:
        if (!m_bVipOk)
            showUpVipDialog(m_sVipDialogText.c_str(), DLG_NOTICE);
        else if (yuanbao < int64_t{m_nGiftPrice} * kTenGifts)
            showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, "当前元宝数量不足，是否去充值！",
                               this);
        else
            sendGift(kTenGifts, kTenGifts);
        return true;
    case kTagDisciples:
    case kTagBonuses:
    case kTagBooks:
        // A tap on the open tab is consumed without a second refresh.
        if (s->GetSubIndex() == 0) {
            m_nTab = tag;
            swithTab();
        }
        return true;
    default:
        return false;
    }
}

bool GroupDetailScene::keyPressed(int key) {
    // While input is locked, every key is reported as handled and has no effect, back included.
    if (m_nInputLockCount >= 1)
        return true;
    if (isBackKeyPressed(key)) {
        TScenePara para;
        para.returnScene = SCENE_GROUP_DETAIL;
        SceneManager::getInstance()->backScene(&para);
        return true;
    }
    // With a pop-up open and a waiting dialog present, the remaining keys are swallowed. The back
    // key has already been dealt with above, so it still leaves the scene.
    if (getPopComponentsCount() > 0 && m_pWaitingDialog != nullptr)
        return true;
    return SceneBase::keyPressed(key);
}

} // namespace tessel
