/*
 * Draws one ranking at a time from the lists held in CommData: the leading players on a podium
 * with head pictures, the others as rows in a list below. Choosing a tab draws what is already
 * held and then asks for the list, and the reply draws it again. Each drawing starts by emptying
 * the page, so nothing of the previous tab or list remains. A tap on a podium head leads to that
 * player's team, at once or after a query whose reply execute() picks up.
 */
#include "RankScene.h"

#include <algorithm>

#include "AwardIcons.h"
#include "BaseList.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolTransfer.h"
#include "RankItem.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace rankscene {
const char* const kLevelKey = "镖局等级";
const char* const kNotRanked = "未入榜";
const int kMyRankFontHeight = 24;
// The head picture: the general's third kind of picture, variant "3" unless the player chose one.
const int32_t kHeadKind = 2;
const char* const kDefaultHeadVariant = "3";
} // namespace rankscene

RankScene::RankScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    // The title is a sprite of the scene, so its press effect and focus are switched off to keep
    // it from acting like a button. Its picture follows the tab in refresh().
    if (auto* title = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTitleSprite))) {
        title->m_bPressEffect = false;
        title->setFocusable(false);
    }
    // Finds the layout element that gives a text or list its place, by sprite id; the podium's ids
    // run on from a base, so place k uses base + k.
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    auto add = [this](StringItem* label) {
        label->setFocusable(false);
        append(label);
        return label;
    };
    for (int k = 0; k < kPodium; ++k) {
        m_pNameTexts[k] = add(newNormalKeyString(base(kNameBase + k), "-"));
        m_pLevelKeyTexts[k] = add(newNormalKeyString(base(kLevelKeyBase + k), rankscene::kLevelKey));
        m_pLevelTexts[k] = add(newNormalValueString(base(kLevelBase + k), "1"));
        m_pCaptionTexts[k] = add(newNormalKeyString(base(kCaptionBase + k), ""));
        m_pValueTexts[k] = add(newNormalValueString(base(kValueBase + k), ""));
    }
    m_pMyRankText = add(newNormalKeyString(base(kMyRankBase), ""));
    m_pMyRankText->setFontHeight(rankscene::kMyRankFontHeight);
    m_pTabList = new BaseList();
    if (CABase* area = base(kTabListBase))
        m_pTabList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    for (int tab = RANK_TAB_ACHIEVEMENT; tab <= RANK_TAB_FIGHT_POWER; ++tab) {
        auto* item = new RankTab(this, static_cast<eRanTab>(tab));
        item->setSelect(true);
        item->setActionListener(this);
        m_pTabList->insertListItem(item, tab);
    }
    append(m_pTabList);
    m_pRankList = new BaseList();
    if (CABase* area = base(kListBase))
        m_pRankList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pRankList);
    // Puts the placeholders in place; rows and heads follow only if the current tab is one of the
    // shown ones.
    refresh();
}

// clearData() comes first because it still writes to the labels and the rank list. Then
// removeAll() detaches the children, so that the scene holds none of them when they are deleted
// here.
RankScene::~RankScene() {
    clearData();
    removeAll();
    deleteAllListItem(*m_pTabList);
    delete m_pTabList;
    delete m_pRankList;
    for (int k = 0; k < kPodium; ++k) {
        delete m_pNameTexts[k];
        delete m_pLevelKeyTexts[k];
        delete m_pLevelTexts[k];
        delete m_pCaptionTexts[k];
        delete m_pValueTexts[k];
    }
    delete m_pMyRankText;
}

void RankScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // Without parameters the tab chosen before stays, so a plain return to the page opens where
    // the player left it.
    if (para == nullptr)
        return;
    // Only 0 to 3 name a tab; another value opens the first one.
    m_nCurTab = isShownRankTab(para->arg) ? para->arg : RANK_TAB_ACHIEVEMENT;
}

void RankScene::showNotify() {
    SceneBase::showNotify();
    // A negative tab means none is chosen yet, and the first one opens. Going through updataTab()
    // also sends a new list request on every showing.
    RankTab* tab = tabAt(m_nCurTab < 0 ? RANK_TAB_ACHIEVEMENT : m_nCurTab);
    if (tab == nullptr)
        tab = tabAt(RANK_TAB_ACHIEVEMENT);
    if (tab != nullptr)
        updataTab(tab);
}

RankTab* RankScene::tabAt(int tab) {
    const std::vector<Component*>& tabs = m_pTabList->getList();
    if (tab < 0 || static_cast<size_t>(tab) >= tabs.size())
        return nullptr;
    return dynamic_cast<RankTab*>(tabs[static_cast<size_t>(tab)]);
}

// Selects the given tab and deselects the others. m_nCurTab must be set before refresh(), which
// reads it, and the request goes out last, so the player sees the held list while waiting.
void RankScene::updataTab(RankTab* tab) {
    for (Component* c : m_pTabList->getList()) {
        auto* each = dynamic_cast<RankTab*>(c);
        if (each == nullptr)
            continue;
        if (each != tab) {
            each->setSelect(false);
            continue;
        }
        each->setSelect(true);
        m_nCurTab = each->m_nTab;
        refresh();
        m_pCommData->onRequestRankList(m_nCurTab, true);
    }
}

// Each head is taken out of the scene before it is deleted. m_vHeads owns the copies while
// m_pHeads points to the same objects by podium place, so both are emptied together, or
// itemAction() would compare against dead pointers.
void RankScene::clearData() {
    for (Component* head : m_vHeads) {
        remove(head);
        delete head;
    }
    m_vHeads.clear();
    for (CAction*& head : m_pHeads)
        head = nullptr;
    deleteAllListItem(*m_pRankList);
    // A list scrolled down on one tab would otherwise open the next one in the middle.
    m_pRankList->setViewPortY(0);
    for (int k = 0; k < kPodium; ++k) {
        m_pNameTexts[k]->setString("-");
        m_pLevelTexts[k]->setString("Lv.1");
        m_pValueTexts[k]->setString("");
    }
}

void RankScene::refresh() {
    clearData();
    if (!isShownRankTab(m_nCurTab))
        return;
    const std::vector<ORVL::THotDataInfo> players = m_pCommData->rankListByTab(m_nCurTab);
    const TRankTabLook look = rankTabLook(m_nCurTab);
    for (StringItem* caption : m_pCaptionTexts) {
        caption->setString(look.caption);
        caption->setFrontColor(look.colour);
    }
    const int32_t own = m_pCommData->rankExtraByTab(m_nCurTab).position;
    // A position below 1 reads as not ranked: 7 shows "7", 0 shows the text. The exception is the
    // achievement tab with an empty list, where the number itself is shown.
    if (own >= 1 || (m_nCurTab == RANK_TAB_ACHIEVEMENT && players.empty()))
        m_pMyRankText->setString(std::to_string(own).c_str());
    else
        m_pMyRankText->setString(rankscene::kNotRanked);
    if (CABase* title = panelSceneSprite(*this, kStudioScene, kTitleSprite))
        title->SetSubIndex(m_nCurTab);

    // With fewer players than podium places, the rest keep the placeholders from clearData(). The
    // same holds for a single value a player's record lacks, as each is checked before it is read.
    const size_t podium = std::min<size_t>(players.size(), kPodium);
    for (size_t k = 0; k < podium; ++k) {
        const ORVL::THotDataInfo& p = players[k];
        auto has = [&p](int key) { return p.values.count(key) != 0; };
        if (has(ORVL::HOT_DATA_HEAD_PIC)) {
            const int32_t head = TextUtil::strToInt(p.values.at(ORVL::HOT_DATA_HEAD_PIC));
            const int32_t variant = TextUtil::strToInt(
                CommData::getHotDataValue(p, ORVL::HOT_DATA_HEAD_STYLE, rankscene::kDefaultHeadVariant));
            CAction* picture = getPetAction(*m_pConfigManager, head, rankscene::kHeadKind, false, variant);
            if (picture == nullptr) {
                appLog("RankScene: general %d has no head picture; podium place %d stays empty\n", head,
                       static_cast<int>(k));
            } else {
                // The scene places, listens to and later deletes its own copy; the picture
                // obtained from the configuration is left as it was.
                auto* copy = new CAction(nullptr);
                copy->CopyFrom(picture);
                if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kHeadBase + static_cast<int>(k)))
                    copy->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
                copy->m_bClickable = true;
                copy->setActionListener(this);
                append(copy);
                m_vHeads.push_back(copy);
                m_pHeads[k] = copy;
            }
        }
        if (has(ORVL::HOT_DATA_NICK))
            m_pNameTexts[k]->setString(plainText(p.values.at(ORVL::HOT_DATA_NICK)).c_str());
        if (has(ORVL::HOT_DATA_LVL))
            m_pLevelTexts[k]->setString(p.values.at(ORVL::HOT_DATA_LVL).c_str());
        if (has(look.measureKey)) {
            StringItem* caption = m_pCaptionTexts[k];
            m_pValueTexts[k]->setString(p.values.at(look.measureKey).c_str());
            // The value starts 5 pixels after the caption's measured width, since captions differ
            // by tab: a caption at x 100 that is 48 wide puts the value at 153.
            m_pValueTexts[k]->setX(caption->getX() +
                                   caption->getGBKStringWidth(look.caption, caption->getFontHeight()) + 5);
        }
    }
    const size_t shown = std::min<size_t>(players.size(), kMaxShownRank);
    for (size_t i = kPodium; i < shown; ++i) {
        auto* row = new RankItem(this, static_cast<eRanTab>(m_nCurTab));
        // Index i counts from 0 over all players, so the rank is i + 1, while the row's place in
        // the list starts again at 0 after the podium.
        row->bindData(players[i], static_cast<int>(i) + 1);
        m_pRankList->insertListItem(row, static_cast<int>(i - kPodium));
    }
    m_pRankList->updateView();
}

void RankScene::viewPlayer(const std::string& uid) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // Kept for the reply to the query below, from which execute() opens the team without knowing
    // who was asked for. When the team information is fresh enough, the team opens directly.
    data->m_sViewedUin = uid;
    std::string viewed = uid;
    if (data->isNeedRefreshTeamInfo(viewed))
        data->requestSingleFriendInfo(uid);
    else
        data->enterFriendPetScene(uid, 3);
}

bool RankScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (item == nullptr) {
        for (int k = 0; k < kPodium; ++k) {
            // Places without a picture hold null, so a null source must be ruled out before
            // comparing.
            if (source == nullptr || source != m_pHeads[k])
                continue;
            const std::vector<ORVL::THotDataInfo>& players = m_pCommData->rankListByTab(m_nCurTab);
            // The list is read again at the tap and may be shorter than when the heads were drawn,
            // hence the bounds check.
            if (static_cast<size_t>(k) < players.size())
                viewPlayer(players[static_cast<size_t>(k)].uid);
            return false;
        }
        if (auto* tab = dynamic_cast<RankTab*>(source))
            updataTab(tab);
        return false;
    }
    // Presses on the scene's own sprites count as handled even when they do nothing; only the back
    // sprite leaves the page.
    if (item == this && dynamic_cast<CSprite*>(source) != nullptr) {
        if (source == panelSceneSprite(*this, kStudioScene, kBackSprite))
            SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    return false;
}

bool RankScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    // A failed reply of any command ends here with the error dialog, leaving the page as drawn.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    // The reply's list is read back from CommData by refresh(), for the tab current now, which
    // need not be the one that was asked for.
    if (notify.cmd == CMD_GET_RANK_LIST)
        refresh();
    else if (notify.cmd == CMD_QUERY_ALL_INFO_TEAM)
        m_pCommData->enterFriendPetScene(m_pCommData->m_sViewedUin, 3);
    return false;
}

} // namespace tessel
