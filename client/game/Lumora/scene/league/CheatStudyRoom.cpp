/*
 * Lists the arts of the selected tab as rows, sends the study requests those rows ask for, and
 * redraws when the server answers. Each redraw goes through refresh, which updates the tab frames
 * and the contribution line and has initList rebuild the rows from CommData. A successful study
 * also raises a dirty flag that lives until the room is next shown; hideNotify reads it to decide
 * whether the team information must be requested again.
 */
#include "CheatStudyRoom.h"

#include <string>
#include <vector>

#include "CSprite.h"
#include "CheatRoomItem.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "GeneralMsg.h"
#include "LeagueCommon.h"
#include "LeagueMsg.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "ResourceDonatePanel.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace CheatStudyRoomLocal {
const int kRichFont = 18;
const int64_t kKeyColour = 4294962587;   // 0xFFFFED9B
const int64_t kWhiteColour = 4294967295; // 0xFFFFFFFF

// Frame 1 is the selected look and frame 0 the unselected one. A missing tab sprite is skipped.
void setTabFrame(StudioWindow& room, int tag, bool selected) {
    if (auto* tab = dynamic_cast<CSprite*>(panelSceneSprite(room, CheatStudyRoom::kStudioScene, tag))) {
        tab->m_bPressEffect = false;
        tab->SetSubIndex(selected ? 1 : 0);
    }
}
} // namespace CheatStudyRoomLocal

CheatStudyRoom::CheatStudyRoom(CProject* project) : SceneBase(project) {
    // The tab is set before initScene, which draws tab 1 as selected, so the first list built by
    // refresh matches the frames.
    m_nTab = 1;
    setProject(project);
    loadMapScene(kStudioScene, true);
    initScene();
}

CheatStudyRoom::~CheatStudyRoom() {
    clearResource();
}

void CheatStudyRoom::initScene() {
    using CheatStudyRoomLocal::setTabFrame;
    m_pDonatePanel = new ResourceDonatePanel(this);
    addToRecycleList(m_pDonatePanel);
    setTabFrame(*this, kTab2Tag, false);
    setTabFrame(*this, kTab1Tag, true);
    m_pBangGongText = panelKeyLabel(*this, kStudioScene, kBangGongBase, "帮贡", 0, kFactory);
    m_pBangGongText->setSupportRichTxt(true);
    m_pBangGongText->setAlign(1);
    addToRecycleList(m_pBangGongText);
    m_pList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

void CheatStudyRoom::handle(float dt) {
    SceneBase::handle(dt);
}

void CheatStudyRoom::showMap(const TScenePara*) {
    refresh();
}

void CheatStudyRoom::showNotify() {
    SceneBase::showNotify();
    // Clearing the flag here ties it to one visit: leaving without a successful study in this
    // visit sends no team request.
    m_bTeamInfoDirty = 0;
    refresh();
}

void CheatStudyRoom::hideNotify() {
    SceneBase::hideNotify();
    if (m_bTeamInfoDirty != 0)
        onSynTeamsInfo();
}

void CheatStudyRoom::refresh() {
    using namespace CheatStudyRoomLocal;
    setTabFrame(*this, kTab2Tag, m_nTab == 2);
    setTabFrame(*this, kTab1Tag, m_nTab == 1);
    // When the own member record is not found, the previous copy stays, so the contribution line
    // repeats the last known value, or the initial one.
    if (const ORVL::TLeaguePlayersDb* own = leagueOwnMember(*m_pCommData))
        m_stMember = *own;
    m_pBangGongText->setString((metaTag(kRichFont, kKeyColour) + "帮贡 " + metaTag(kRichFont, kWhiteColour) +
                                std::to_string(m_stMember.contribution))
                                   .c_str());
    initList();
}

void CheatStudyRoom::clearResource() {
    // The destructor also comes through here, hence the check for a list that was never created.
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
}

void CheatStudyRoom::initList() {
    // Old rows go first, because the loop inserts from position 0 and would otherwise mix them
    // with the new ones.
    clearResource();
    int i = 0;
    for (const auto& art : m_pCommData->m_stConfData.cheatsPractices) {
        // The art id is the level-1 row's; a table without that row reads as zeros.
        const auto first = art.second.find(1);
        const int32_t artId = first != art.second.end() ? first->second.artId : 0;
        // Art 5 lands on tab 1 and art 6 on tab 2. The id 0 of a table without a level-1 row also
        // falls to tab 2, because the lower bound is 1.
        const int tab = artId >= 1 && artId <= kLastTab1Art ? 1 : 2;
        if (tab != m_nTab)
            continue;
        auto* row = new CheatRoomItem(this);
        // The index i advances only for arts on the current tab, so the rows are contiguous: if
        // tab 2 starts with art 6, that row gets index 0. The art id is stored beside it as int
        // value 1.
        row->setIntValue(0, i);
        row->setIntValue(1, artId);
        row->bindData(artId);
        row->setActionListener(this);
        m_pList->insertListItem(row, i);
        ++i;
    }
    m_pList->updateView();
}

void CheatStudyRoom::onRequestStudy(int artId) {
    ORVL::TLeagueStudyCheatsParamIn in;
    // The league id is sent as a decimal string while the art id stays a number. Level and
    // contribution were already checked by the row in canUpgrade, and nothing is changed locally
    // before the reply.
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    in.practiceId = artId;
    queueSceneRequest(*this, CMD_LEAGUE_STUDY_CHEATS, in, true, false);
}

void CheatStudyRoom::onSynTeamsInfo() {
    ORVL::TQueryGeneralInfoTeamParamIn in;
    queueSceneRequest(*this, CMD_GENERAL_INFO_TEAMS, in, false, false);
}

bool CheatStudyRoom::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Only the room's own sprites are handled here. A tap reported with a row as its item returns
    // false.
    if (sprite == nullptr || item != this)
        return false;
    switch (sprite->m_nType) {
    case kBackTag:
        SceneManager::getInstance()->backScene(nullptr);
        break;
    case kDonateTag:
        m_pDonatePanel->setType(ResourceDonatePanel::kTypeGold);
        m_pDonatePanel->show();
        break;
    case kTab2Tag:
        // The tab number must change before refresh, which takes both the frames and the choice of
        // arts from it.
        m_nTab = 2;
        refresh();
        break;
    case kTab1Tag:
        m_nTab = 1;
        refresh();
        break;
    default:
        break;
    }
    return true;
}

bool CheatStudyRoom::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // A failed reply ends here, so it neither redraws the rows nor raises the dirty flag, and a
    // refused study causes no team request on leaving.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    if (notify.cmd == CMD_DONATE) {
        Toast::show("捐献成功", false, 2.0f, 0.0f);
        // Hiding and showing again reopens the donation panel, so it remains open after a donation
        // while the refresh below redraws the contribution behind it.
        m_pDonatePanel->hide();
        m_pDonatePanel->show();
        refresh();
    } else if (notify.cmd == CMD_LEAGUE_STUDY_CHEATS) {
        refresh();
        // The team request is put off until hideNotify, so several studies in one visit lead to a
        // single request instead of one each.
        m_bTeamInfoDirty = 1;
    }
    return false;
}

} // namespace tessel
