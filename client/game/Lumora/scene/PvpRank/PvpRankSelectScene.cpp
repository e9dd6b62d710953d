/*
 * Lists the contest sects as tiles and drives joining, entering and quitting a sect. Clicks arrive
 * in itemAction, which passes panel clicks to popupAction and emblem clicks to tileClicked; these
 * queue requests, and execute turns the replies into panels, toasts, a fight or a scene change.
 * Two shared values link request and reply: m_nPendingRankSectId, the sect last clicked, and
 * m_nTopUserCount, the list length last asked for. The profile's rank.sectId steers the rest:
 * above zero is the player's sect, zero is none, and below zero is the negated id of a sect the
 * player was pushed out of.
 */
#include "PvpRankSelectScene.h"

#include <algorithm>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfSocial.h"
#include "ExitGroupIng.h"
#include "ExitGroupPanel.h"
#include "ExitGroupWarning.h"
#include "FightScenes.h"
#include "GroupFullItem.h"
#include "GroupFullPanel.h"
#include "GroupInfoPanel.h"
#include "ListTeardown.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "PreSelectGroup.h"
#include "PreSelectGroup2.h"
#include "ProtocolTransfer.h"
#include "PvpGroupItem.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "SectRankMsg.h"
#include "Toast.h"
#include "TopNPanel.h"
#include "app_os.h"

namespace tessel {

namespace {
const char* const kSelectPushedOutBefore = "你被挤出了 ";
const char* const kSelectPushedOutAfter = " ,重新选择一个门派吧！";
const char* const kSelectUnknownSect = "少侠，你还不了解该门派，不能加入！";
const char* const kSelectUndone = "成功撤销退帮申请,返还你 叛帮令x1";
const char* const kSelectJoinedBefore = "少侠，你加入了";
const char* const kSelectJoinedAfter = "，努力成为掌门吧！";
const char* const kSelectFightLost = "你挑战失败了！请大侠再努力";
const int kSelectToastFont = 18;
// 0xFFFFFFFF, with 0xFF00FF00 for the green below; both exceed INT32_MAX, hence the 64-bit type.
const int64_t kSelectWhite = 4294967295LL;
const int64_t kSelectGreen = 4278255360LL;
// The tiles' move-in: legs of 0.05 and 0.02 s a tile, 20 pixels past, 0.5 s fade.
const float kSelectMoveFirst = 0.05f;
const float kSelectMoveSecond = 0.02f;
const float kSelectMoveOvershoot = 20.0f;
const float kSelectMoveFade = 0.5f;
} // namespace

PvpRankSelectScene::PvpRankSelectScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // A copy of its own: the back control and the frame are moved off its layout.
    loadMapScene(kStudioScene, true);
    m_pGroupList = new ScrollListMoveIn();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pGroupList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pGroupList);
    addToRecycleList(m_pGroupList);

    // The frame is raised over the list on each showing, so it is kept from taking focus. Either
    // sprite can be null, which is why showNotify tests both again.
    m_pFrame = takeSceneSprite(*this, kStudioScene, kFrameSprite);
    if (m_pFrame != nullptr)
        m_pFrame->setFocusable(false);
    m_pBackButton = takeSceneSprite(*this, kStudioScene, kBackSprite);
    if (m_pBackButton != nullptr) {
        m_pBackButton->m_bClickable = true;
        // The qualified name reaches the Component member even where a derived class declares one
        // of the same name.
        m_pBackButton->Component::m_bClickable = true;
        m_pBackButton->setFocusable(true);
        m_pBackButton->setActionListener(this);
    }

    m_pGroupInfoPanel = new GroupInfoPanel(this);
    m_pGroupInfoPanel->setActionListener(this);
    m_pGroupFullPanel = new GroupFullPanel(this);
    m_pExitGroupPanel = new ExitGroupPanel(this);
    m_pExitGroupPanel->setActionListener(this);
    m_pPreSelectGroup = new PreSelectGroup(this);
    m_pPreSelectGroup->setActionListener(this);
    m_pPreSelectGroup2 = new PreSelectGroup2(this);
    m_pPreSelectGroup2->setActionListener(this);
    m_pExitGroupIng = new ExitGroupIng(this);
    m_pExitGroupWarning = new ExitGroupWarning(this);
    m_pExitGroupWarning->setActionListener(this);
    m_pTopNPanel = new TopNPanel(this);
    // The element type is spelled out because braces holding different panel pointer types would
    // not deduce a common one.
    for (Component* panel :
         std::initializer_list<Component*>{m_pGroupInfoPanel, m_pGroupFullPanel, m_pExitGroupPanel, m_pPreSelectGroup,
                                           m_pPreSelectGroup2, m_pExitGroupIng, m_pExitGroupWarning, m_pTopNPanel})
        addToRecycleList(panel);
}

PvpRankSelectScene::~PvpRankSelectScene() {
    // A scene deleted between a join fight's reply and its result is never called by the result.
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // The tiles, unlike the list and the panels, are not put on the recycle list, so they are
    // deleted here while m_pGroupList still exists.
    clearList();
}

void PvpRankSelectScene::handle(float dt) {
    SceneBase::handle(dt);
}

void PvpRankSelectScene::hideNotify() {
    SceneBase::hideNotify();
}

void PvpRankSelectScene::showMap(const TScenePara* para) {
    // A null para counts as mode 0. The value is used only when the back control is clicked, where
    // itemAction compares it with kBackToHub.
    m_nBackMode = para != nullptr ? para->arg2 : 0;
}

void PvpRankSelectScene::clearList() {
    if (m_pGroupList != nullptr)
        deleteAllListItem(*m_pGroupList, m_vTiles);
}

void PvpRankSelectScene::showNotify() {
    SceneBase::showNotify();
    // Every showing rebuilds the tiles from current data; without this call a second showing would
    // add them all again.
    clearList();
    buildTiles();
    // Removing and appending puts the frame and then the back control after the list among the
    // scene's children.
    for (CSprite* front : {m_pFrame, m_pBackButton}) {
        if (front != nullptr) {
            remove(front);
            append(front);
        }
    }
    showSectState();
    // Independent of showSectState, so this warning can open in addition to the notice chosen
    // there.
    if (quitPending())
        m_pExitGroupWarning->show();
}

void PvpRankSelectScene::buildTiles() {
    const ORVL::TConfData& conf = m_pCommData->m_stConfData;
    const auto& known = m_pCommData->m_stLoginData.prestiges;
    for (size_t i = 0; i < conf.sects.size(); ++i) {
        const ORVL::TSectsCF& sect = conf.sects[i];
        // Skipped rows still use up an index: if rows 0, 2 and 3 are kept, the inserts ask for 0,
        // 2 and 3 and the tiles end up at 0, 1 and 2.
        if (!conf::isContestSect(sect))
            continue;
        auto* tile = new PvpGroupItem(this, getProject());
        // A sect is known when the login data has a prestige entry for it, whatever the entry
        // holds. tileClicked makes the same test, so the two must change together.
        tile->setGroupIdAndStatus(sect.id, known.count(sect.id) > 0);
        tile->m_bClickable = true;
        tile->setActionListener(this);
        m_vTiles.push_back(tile);
        // The list clamps the index: skipped rows leave the tiles in table order.
        m_pGroupList->insertListItem(tile, static_cast<int>(i));
    }
    m_pGroupList->updateView();
    m_pGroupList->setViewPortX(0);
    m_pGroupList->playAction(kSelectMoveFirst, kSelectMoveSecond, kSelectMoveOvershoot, kSelectMoveFade,
                             ScrollListMoveIn::MOVEIN_FROM_BOTTOM);
}

// Opens at most one notice, and none for a player who has a sect. The order matters: the first
// case also has rank.sectId 0, so the plain zero case must come last or it would take it. For
// example, sectStatus of sect 5 with status 2 opens m_pPreSelectGroup2 for 5, while status 1 opens
// m_pPreSelectGroup.
void PvpRankSelectScene::showSectState() {
    const ORVL::TRankDb& rank = m_pCommData->m_stProfile.rank;
    if (rank.sectStatus.sectId != 0 && rank.sectStatus.status == 2 && rank.sectId == 0) {
        m_pPreSelectGroup2->show(rank.sectStatus.sectId);
    } else if (rank.sectId < 0) {
        // Negated in 64 bits: INT32_MIN has no int32 negative.
        const int64_t from = -static_cast<int64_t>(rank.sectId);
        // A sectId of -7 looks up sect 7. INT32_MIN becomes 2147483648, which no longer fits the
        // lookup's parameter, so the name stays empty.
        const std::string name = from <= INT32_MAX ? sectName(static_cast<int32_t>(from)) : "";
        showOkDialog((kSelectPushedOutBefore + name + kSelectPushedOutAfter).c_str(), DLG_NOTICE, EVENT_DIALOG_CONFIRM);
    } else if (rank.sectId == 0) {
        m_pPreSelectGroup->show();
    }
}

// Seconds left until quitTime on the server's clock; zero or negative once it is reached. With a
// local clock of 900000 ms, an offset of 40 and a quitTime of 1000, now is 940 and 60 remain.
int64_t PvpRankSelectScene::quitRemaining() const {
    const int64_t now = static_cast<int64_t>(appGetCurTime() / 1000) + m_pCommData->m_llServerTimeOffset;
    return static_cast<int64_t>(m_pCommData->m_stProfile.rank.quitTime) - now;
}

std::string PvpRankSelectScene::sectName(int32_t sectId) const {
    ORVL::TSectsCF sect;
    // Any result but 1 gives an empty name, so callers build their text without an error path.
    return m_pCommData->getSectsCF(sectId, sect) == 1 ? sect.name : "";
}

// ---- clicks ------------------------------------------------------------------

bool PvpRankSelectScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // Null when source is null or not a CSprite, so each use below tests it first.
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The item argument sorts the click: the scene itself, then a member row or a panel, and null
    // for the back control and the tiles.
    if (item == this) {
        if (sprite != nullptr && sprite->m_nType == kTagFaq)
            showFaqPanel(this, static_cast<FaqUrlTag>(kFaqPanel));
        // Any sprite reported with the scene as item counts as handled, even if its tag opened
        // nothing.
        return sprite != nullptr;
    }
    if (item != nullptr) {
        // Rows are tested before popupAction, which knows only the panels themselves and would not
        // match a row.
        if (auto* row = dynamic_cast<GroupFullItem*>(item)) {
            if (sprite == nullptr || sprite->m_nType != GroupFullItem::kTagFight)
                return false;
            onRequestJoinByPk(row->m_stUser.sectId, row->m_stUser.rank);
            m_pGroupFullPanel->hide();
            playClickSound();
            return true;
        }
        // -1 stands for a source that is not a sprite and so has no tag.
        return popupAction(sprite != nullptr ? sprite->m_nType : -1, item);
    }
    if (source == m_pBackButton && source != nullptr) {
        playClickSound();
        if (m_nBackMode == kBackToHub)
            SceneManager::getInstance()->showScene(SCENE_PVP, nullptr, true);
        else
            SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    for (PvpGroupItem* tile : m_vTiles) {
        // The emblem is the clickable part of a tile; its int value 0 is passed on as the sect id.
        if (source != nullptr && source == tile->m_pEmblem) {
            tileClicked(source->getIntValue(0));
            return true;
        }
    }
    return false;
}

// Finds the panel by address first and the button by tag second, so tags need to be distinct only
// within one panel. A request is queued before its panel hides. False means that no pair matched
// and the click is left unhandled.
bool PvpRankSelectScene::popupAction(int type, Component* panel) {
    const int32_t ownSect = m_pCommData->m_stProfile.rank.sectId;
    auto hideWithClick = [this](RankPopPanel* p) {
        p->hide();
        playClickSound();
        return true;
    };
    if (panel == m_pPreSelectGroup) {
        if (type == PreSelectGroup::kTagJoin) {
            // Zero names no particular sect; only enterGroup sends a chosen id. The joined sect is
            // therefore read from the profile when the reply comes.
            onRequestJoinGroup(0);
            return hideWithClick(m_pPreSelectGroup);
        }
        if (type == PreSelectGroup::kTagLater || type == PreSelectGroup::kTagClose)
            return hideWithClick(m_pPreSelectGroup);
    } else if (panel == m_pPreSelectGroup2) {
        if (type == PreSelectGroup2::kTagJoin) {
            onRequestJoinGroup(0);
            return hideWithClick(m_pPreSelectGroup2);
        }
        if (type == PreSelectGroup2::kTagLater || type == PreSelectGroup2::kTagClose)
            return hideWithClick(m_pPreSelectGroup2);
    } else if (panel == m_pExitGroupWarning) {
        if (type == ExitGroupWarning::kTagUndo) {
            onRequestUndoExitGroup(ownSect);
            return hideWithClick(m_pExitGroupWarning);
        }
        if (type == ExitGroupWarning::kTagClose || type == ExitGroupWarning::kTagCancel)
            return hideWithClick(m_pExitGroupWarning);
    } else if (panel == m_pGroupInfoPanel) {
        // The panel's sect may differ from the player's own; enterGroup compares the two.
        const int32_t sect = m_pGroupInfoPanel->m_nGroupId;
        if (type == GroupInfoPanel::kTagClose)
            return hideWithClick(m_pGroupInfoPanel);
        if (type == GroupInfoPanel::kTagTopList) {
            onRequestTopUser(sect, kTopListCount);
            return hideWithClick(m_pGroupInfoPanel);
        }
        if (type == GroupInfoPanel::kTagEnter) {
            enterGroup(sect);
            return hideWithClick(m_pGroupInfoPanel);
        }
    } else if (panel == m_pExitGroupPanel) {
        if (type == ExitGroupPanel::kTagConfirm) {
            onRequestExitGroup(ownSect);
            return hideWithClick(m_pExitGroupPanel);
        }
        if (type == ExitGroupPanel::kTagClose || type == ExitGroupPanel::kTagCancel)
            return hideWithClick(m_pExitGroupPanel);
    }
    return false;
}

void PvpRankSelectScene::tileClicked(int32_t sectId) {
    // Set before any request goes out, because execute needs it later to open the info panel or to
    // ask for the members of a full sect.
    m_pCommData->m_nPendingRankSectId = sectId;
    if (m_pCommData->m_stLoginData.prestiges.count(sectId) == 0) {
        Toast::showText(kSelectUnknownSect);
        return;
    }
    // The player's own sect needs no info panel, so its contest opens without a request.
    if (sectId == m_pCommData->m_stProfile.rank.sectId) {
        showContest(sectId);
        return;
    }
    onRequestTopUser(sectId, kInfoTopCount);
}

// An own value of 0 or -3 asks to join. With own sect 3, choosing 3 opens the contest and choosing
// 5 leads to the exit panels, since the present sect has to be left first.
void PvpRankSelectScene::enterGroup(int32_t sectId) {
    const int32_t own = m_pCommData->m_stProfile.rank.sectId;
    if (own < 1)
        onRequestJoinGroup(sectId);
    else if (own == sectId)
        showContest(sectId);
    else
        showExitGroupPanel();
}

void PvpRankSelectScene::showExitGroupPanel() {
    // With a quit already pending, the panel that offers to undo it takes the place of the one
    // that would request another.
    if (quitPending())
        m_pExitGroupWarning->show();
    else
        m_pExitGroupPanel->show();
}

void PvpRankSelectScene::showContest(int32_t sectId) {
    TScenePara para;
    // For the contest scene arg2 carries the sect id, whereas this scene's own showMap reads arg2
    // as the back mode.
    para.arg2 = sectId;
    SceneManager::getInstance()->showScene(SCENE_RANK_CONTEST, &para, true);
}

// ---- requests ------------------------------------------------------------------

void PvpRankSelectScene::onRequestJoinGroup(int32_t sectId) {
    ORVL::TJoinSectsParamIn in;
    in.sectId = sectId;
    queueSceneRequest(*this, CMD_JOIN_GROUP, in, true, false);
}

void PvpRankSelectScene::onRequestJoinByPk(int32_t sectId, int32_t rank) {
    ORVL::TJoinSectsByPKParamIn in;
    in.sectId = sectId;
    in.targetRank = rank;
    queueSceneRequest(*this, CMD_JOIN_BY_PK, in, true, false);
}

void PvpRankSelectScene::onRequestExitGroup(int32_t sectId) {
    ORVL::TQuitSectsParamIn in;
    in.sectId = sectId;
    queueSceneRequest(*this, CMD_EXIT_GROUP, in, true, false);
}

void PvpRankSelectScene::onRequestUndoExitGroup(int32_t sectId) {
    ORVL::TCancelQuitSectsParamIn in;
    in.sectId = sectId;
    queueSceneRequest(*this, CMD_UNDO_EXIT_GROUP, in, true, false);
}

void PvpRankSelectScene::onRequestLastUser(int32_t sectId, int32_t count) {
    ORVL::TQueryRankLastNUserParamIn in;
    in.sectId = sectId;
    in.count = count;
    queueSceneRequest(*this, CMD_LAST_N_USER, in, true, false);
}

void PvpRankSelectScene::onRequestTopUser(int32_t sectId, int32_t count) {
    // The info panel and the top list share one command, so execute tells their replies apart by
    // this count. It holds the latest request only.
    m_nTopUserCount = count;
    ORVL::TQueryRankLastNUserParamIn in;
    in.sectId = sectId;
    in.count = count;
    queueSceneRequest(*this, CMD_TOP_N_USER, in, true, false);
}

// ---- replies and the join fight -------------------------------------------------

bool PvpRankSelectScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    // Events that are not network replies end here.
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    // A full sect turns into its members, asked once: a refusal of that list is shown.
    if (notify.code == kCodeSectFull && notify.cmd != CMD_LAST_N_USER) {
        // The refused request may have named sect 0, so the sect comes from the last tile clicked.
        onRequestLastUser(m_pCommData->m_nPendingRankSectId, kLastUserCount);
        return false;
    }
    // Past this check the reply has succeeded, so the cases below need no error handling.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    const int32_t own = m_pCommData->m_stProfile.rank.sectId;
    switch (notify.cmd) {
    case CMD_JOIN_GROUP:
        // Below 1 the profile shows no membership, and neither the toast nor the contest appears.
        if (own >= 1) {
            joinedToast(own);
            showContest(own);
        }
        break;
    case CMD_JOIN_BY_PK:
        startJoinFight();
        break;
    case CMD_EXIT_GROUP:
        m_pExitGroupIng->show();
        break;
    case CMD_LAST_N_USER:
        m_pGroupFullPanel->show();
        break;
    case CMD_TOP_N_USER:
        // Any count other than these two opens no panel.
        if (m_nTopUserCount == kInfoTopCount)
            m_pGroupInfoPanel->show(m_pCommData->m_nPendingRankSectId);
        else if (m_nTopUserCount == kTopListCount)
            m_pTopNPanel->show();
        break;
    case CMD_UNDO_EXIT_GROUP:
        Toast::showText(kSelectUndone);
        break;
    default:
        break;
    }
    // Handled replies return false too; true comes only from the base class.
    return false;
}

void PvpRankSelectScene::joinedToast(int32_t sectId) {
    // Each tag sets font and colour for the text after it, so white has to be set again after the
    // green sect name.
    Toast::show(metaTag(kSelectToastFont, kSelectWhite) + kSelectJoinedBefore +
                    metaTag(kSelectToastFont, kSelectGreen) + sectName(sectId) +
                    metaTag(kSelectToastFont, kSelectWhite) + kSelectJoinedAfter,
                true, Toast::kShowSeconds, 0.0f);
}

void PvpRankSelectScene::startJoinFight() {
    // Both observers are in place before the fight opens, so its result finds them registered.
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, notification_selector(PvpRankSelectScene::returnFromFightWin), kFightWin, nullptr);
    centre->addObserver(this, notification_selector(PvpRankSelectScene::returnFromFightLoss), kFightLoss, nullptr);
    showPvpFight(m_stFightPara, FIGHT_TYPE_RANK, SCENE_PVP_RANK_SELECT);
}

// Either result removes both observers. Otherwise the one for the other outcome would stay behind
// and be added a second time by the next join fight.
void PvpRankSelectScene::stopObservingFight() {
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, kFightWin);
    centre->removeObserver(this, kFightLoss);
}

void PvpRankSelectScene::returnFromFightWin(void*) {
    stopObservingFight();
    // The sect is read after the fight, not remembered from the request; without one above zero, a
    // win shows nothing here.
    const int32_t own = m_pCommData->m_stProfile.rank.sectId;
    if (own > 0) {
        joinedToast(own);
        showContest(own);
    }
}

void PvpRankSelectScene::returnFromFightLoss(void*) {
    stopObservingFight();
    Toast::showText(kSelectFightLost);
}

} // namespace tessel
