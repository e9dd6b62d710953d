/*
 * Switches one pop-up between three child panels according to which tab sprite was tapped last.
 * m_pCurTab alone records the selection: itemAction() changes it and loadPanelInfo() turns it into
 * tab pictures, one shown child and two hidden ones. The children are created when first needed
 * and then kept, so later selections only show them again. show() stores the sect before loading,
 * because two of the children and the best-rank dot depend on it.
 */
#include "CPvpMasterAwardPanel.h"

#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "RankAwardRows.h"
#include "RankDayAward.h"
#include "RankPopPanel.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace master_award_panel {

const char* const kTopTip = "在该门派提升到指定排名便可领取一份奖励";
const char* const kDayTip = "每日0点根据排名发送奖励";
const int kDotOffset = 5;
const int kTipFont = 20;

} // namespace master_award_panel

CPvpMasterAwardPanel::CPvpMasterAwardPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene);
    // init() looks up sprites and layout elements of the studio scene, so it has to follow
    // loadMapScene().
    init();
}

CPvpMasterAwardPanel::~CPvpMasterAwardPanel() {
    // The tab panels are children: taken off before they go.
    for (Component* tab : {static_cast<Component*>(m_pDayAwardPanel), static_cast<Component*>(m_pTopAwardPanel),
                           static_cast<Component*>(m_pSpecifyAwardPanel)}) {
        // A tab that was never selected has no panel. Those that exist are not on the recycle
        // list, unlike the dots and labels, so they are deleted by hand.
        if (tab != nullptr) {
            remove(tab);
            delete tab;
        }
    }
}

void CPvpMasterAwardPanel::init() {
    using namespace master_award_panel;
    auto tab = [this](int type) {
        // A sprite that is missing or of another type leaves the tab null; the code that uses the
        // tabs allows for that.
        auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, type));
        if (sprite != nullptr)
            sprite->m_bPressEffect = false;
        return sprite;
    };
    m_pTopTab = tab(kTopTabSprite);
    m_pDayTab = tab(kDayTabSprite);
    m_pSpecifyTab = tab(kSpecifyTabSprite);
    // If this sprite is missing, m_pCurTab is null and loadPanelInfo() still ends in its last
    // branch, which shows the half-hourly table.
    m_pCurTab = m_pSpecifyTab;
    // Layout 1's element 4 only marks where the half-hourly table goes.
    if (CABase* mark = panelLayoutBase(*this, kStudioScene, 1, kSpecifyBase)) {
        mark->setFocusable(false);
        mark->setVisible(false);
    }
    auto dot = [this](CSprite* on) {
        CAction* d = copyProjectAction(getProject(), kDotObject, 0);
        // An empty action stands in when the dot's picture cannot be copied, so setFlags() can use
        // both dots without a null test.
        if (d == nullptr)
            d = new CAction(nullptr);
        if (on != nullptr)
            d->setPosition(on->getX() - kDotOffset, on->getY() - kDotOffset);
        d->setFocusable(false);
        d->setVisible(false);
        append(d);
        addToRecycleList(d);
        return d;
    };
    m_pWeekDot = dot(m_pDayTab);
    m_pTopDot = dot(m_pTopTab);
    m_pTipText = new StringItem();
    m_pTipText->initBound(0, kTipY, getWidth(), kTipFont + 4);
    m_pTipText->setFontHeight(kTipFont);
    m_pTipText->setFrontColor(0xFFFFFFFFu);
    m_pTipText->setAlign(1);
    m_pTipText->setFocusable(false);
    // The tip starts empty because the tab selected first has none.
    m_pTipText->setString("");
    append(m_pTipText);
    addToRecycleList(m_pTipText);
    m_pMyRankKey = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kRankKeyBase), "我的排名");
    m_pMyRankKey->setAlign(2);
    m_pMyRankValue = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kRankValueBase), "0");
    for (StringItem* label : {m_pMyRankKey, m_pMyRankValue}) {
        label->setFocusable(false);
        append(label);
        addToRecycleList(label);
    }
}

void CPvpMasterAwardPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

// The selected tab is not reset, so a panel hidden on the daily tab comes back on it.
void CPvpMasterAwardPanel::show(int32_t sectId) {
    if (m_pScene == nullptr)
        return;
    m_nSectId = sectId;
    loadPanelInfo();
    showRankPopPanel(*this, m_pScene);
}

void CPvpMasterAwardPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void CPvpMasterAwardPanel::loadPanelInfo() {
    CommData* data = panelCommData();
    const int32_t rank = data != nullptr ? data->m_nArenaValue : 0;
    // Without player data the rank falls back to 0 and is still written out.
    m_pMyRankValue->setString(("第" + std::to_string(rank) + "名").c_str());
    for (CSprite* tab : {m_pTopTab, m_pDayTab, m_pSpecifyTab})
        if (tab != nullptr)
            tab->SetSubIndex(tab == m_pCurTab ? 1 : 0);
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTabAreaBase);
    auto place = [area](Component* panel) {
        if (area != nullptr)
            panel->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    };
    // The null test matters: if the daily sprite were missing, a null m_pCurTab would equal the
    // null m_pDayTab and choose this branch.
    if (m_pCurTab != nullptr && m_pCurTab == m_pDayTab) {
        if (m_pDayAwardPanel == nullptr) {
            m_pDayAwardPanel = new DayAwardPanel(m_pScene);
            // The bounds are set once, at creation; without the area element the panel keeps its
            // own.
            place(m_pDayAwardPanel);
            append(m_pDayAwardPanel);
        }
        m_pDayAwardPanel->show(m_nSectId);
        if (m_pTopAwardPanel != nullptr)
            m_pTopAwardPanel->hide();
        if (m_pSpecifyAwardPanel != nullptr)
            m_pSpecifyAwardPanel->hide();
    } else if (m_pCurTab != nullptr && m_pCurTab == m_pTopTab) {
        if (m_pTopAwardPanel == nullptr) {
            m_pTopAwardPanel = new TopAwardPanel(m_pScene);
            place(m_pTopAwardPanel);
            append(m_pTopAwardPanel);
        }
        m_pTopAwardPanel->show(m_nSectId);
        if (m_pDayAwardPanel != nullptr)
            m_pDayAwardPanel->hide();
        if (m_pSpecifyAwardPanel != nullptr)
            m_pSpecifyAwardPanel->hide();
    } else {
        if (m_pSpecifyAwardPanel == nullptr) {
            m_pSpecifyAwardPanel = new SpecifyAwardPanel(m_pScene, false);
            // This table is only positioned, not resized, and its show() takes no sect.
            if (CABase* at = panelLayoutBase(*this, kStudioScene, 1, kSpecifyBase))
                m_pSpecifyAwardPanel->setPosition(at->getX(), at->getY());
            append(m_pSpecifyAwardPanel);
        }
        m_pSpecifyAwardPanel->show();
        if (m_pDayAwardPanel != nullptr)
            m_pDayAwardPanel->hide();
        if (m_pTopAwardPanel != nullptr)
            m_pTopAwardPanel->hide();
    }
    // The dots are worked out again on each load, whichever tab is selected.
    setFlags();
}

void CPvpMasterAwardPanel::setFlags() {
    m_pWeekDot->setVisible(isCanGetWeekAward());
    m_pTopDot->setVisible(isCanGetTopAward());
}

bool CPvpMasterAwardPanel::isCanGetWeekAward() const {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    // Server time is the stored offset plus the device clock divided by 1000, with the fraction
    // dropped: offset 100 and clock 5999 give 105.
    return rankDayAwardClaimable(data->m_stProfile.rank,
                                 data->m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000));
}

bool CPvpMasterAwardPanel::isCanGetTopAward() const {
    CommData* data = panelCommData();
    return data != nullptr && rankTopAwardClaimable(data->m_stConfData, data->m_stProfile.rank, m_nSectId);
}

bool CPvpMasterAwardPanel::itemAction(Component* source, Component* item) {
    using namespace master_award_panel;
    // The base class goes first, and a tap it handles stops here. The paths below return true as
    // well, even for sprites that mean nothing to this panel.
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return true;
    CSprite* chosen = nullptr;
    const char* tip = "";
    if (sprite == m_pTopTab) {
        chosen = m_pTopTab;
        tip = kTopTip;
    } else if (sprite == m_pDayTab) {
        chosen = m_pDayTab;
        tip = kDayTip;
    } else if (sprite == m_pSpecifyTab) {
        // The tip stays empty for this tab, so selecting it clears the line left by another tab.
        chosen = m_pSpecifyTab;
    } else if (isRankPanelClose(*this, sprite, kCloseSprite)) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
        // Returning here keeps the click sound below from playing a second time and leaves the tip
        // unchanged.
        return true;
    } else {
        return true;
    }
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    m_pTipText->setString(tip);
    // Tapping the selected tab again plays the sound and sets its tip, but reloads nothing.
    if (chosen != m_pCurTab) {
        m_pCurTab = chosen;
        loadPanelInfo();
    }
    return true;
}

} // namespace tessel
