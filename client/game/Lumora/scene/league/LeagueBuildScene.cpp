/*
 * Draws the league building screen from the shared player model and turns taps into upgrade
 * requests. The constructor makes the widgets, icons and rows once; after that refresh() fills
 * them from m_stLeagueData when the screen is shown, when the selection changes and when a reply
 * succeeds. m_nSelectedId ties the parts together: it picks the panel or the row list, and also
 * which of the two upgrade requests doUpgrade() sends. Requests leave through queueSceneRequest
 * and are answered in execute().
 */
#include "LeagueBuildScene.h"

#include <string>

#include "AddSpeedConfirmDialog.h"
#include "BuildIconItem.h"
#include "BuildPanel.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "LeagueCommon.h"
#include "LeagueMsg.h"
#include "LeagueSectsItem.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace LeagueBuildSceneLocal {

// The two values of a member's position that may order upgrades. doUpgrade() refuses every other
// value.
const int32_t kLeader = 6;
const int32_t kViceLeader = 5;

// The bounds of a layout element; zero without it.
void boundTo(Component& c, CABase* place) {
    if (place != nullptr)
        c.initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
}

} // namespace LeagueBuildSceneLocal

LeagueBuildScene::LeagueBuildScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // initScene() looks up sprites and layout elements of this studio scene, so it has to be
    // loaded first.
    loadMapScene(kStudioScene, true);
    initScene();
}

LeagueBuildScene::~LeagueBuildScene() {
    // The icons and rows were never put on the recycle list, so they are removed here, while the
    // two lists still exist: this body runs before the base destructor.
    if (m_pIconList != nullptr)
        deleteAllListItem(*m_pIconList, m_vIcons);
    if (m_pSectsList != nullptr)
        deleteAllListItem(*m_pSectsList, m_vSects);
    // Made on first use and kept off the recycle list, so it is deleted by hand; it may still be
    // null.
    delete m_pConfirmDialog;
    m_pConfirmDialog = nullptr;
}

void LeagueBuildScene::initScene() {
    using LeagueBuildSceneLocal::boundTo;
    for (int tag : {kHallTag, kMembersTag, kBuildTag}) {
        if (auto* tab = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag))) {
            tab->m_bPressEffect = false;
            // Frame 1 marks the tab of the current screen, frame 0 the two that lead elsewhere.
            tab->SetSubIndex(tag == kBuildTag ? 1 : 0);
        }
    }

    const auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    const auto key = [this, &base](int id, const char* text) {
        StringItem* label = newNormalKeyString(base(id), text);
        label->setAlign(2);
        label->setFocusable(false);
        append(label);
        addToRecycleList(label);
    };
    // Returns the label because refresh() writes the number into it later; "0" shows until then.
    const auto value = [this, &base](int id) {
        StringItem* label = newNormalValueString(base(id), "0");
        label->setFocusable(false);
        append(label);
        addToRecycleList(label);
        return label;
    };
    key(kFundsKeyBase, "帮派资金");
    m_pFundsText = value(kFundsBase);
    key(kStoneKeyBase, "玄武石");
    m_pStoneText = value(kStoneBase);
    key(kWoodKeyBase, "沉香木");
    m_pWoodText = value(kWoodBase);

    m_pIconList = new List();
    boundTo(*m_pIconList, base(kIconListBase));
    append(m_pIconList);
    addToRecycleList(m_pIconList);

    m_pBuildPanel = new BuildPanel(this);
    if (CABase* area = base(kPanelBase))
        m_pBuildPanel->setPosition(area->getX(), area->getY());
    append(m_pBuildPanel);
    addToRecycleList(m_pBuildPanel);
    m_pSectsList = new ScrollList();
    boundTo(*m_pSectsList, base(kPanelBase));
    // The panel and this list share the place of kPanelBase, so one must be hidden while the other
    // shows. refresh() switches them; the list starts hidden because the first selected id, 1, is
    // a building.
    m_pSectsList->setVisible(false);
    append(m_pSectsList);
    addToRecycleList(m_pSectsList);

    m_pApplyMark = copyProjectAction(getProject(), kApplyMarkObject, 0);
    // An empty action stands in when the project has no such object, so refresh() can call
    // setVisible() without a null check.
    if (m_pApplyMark == nullptr)
        m_pApplyMark = new CAction(nullptr);
    m_pApplyMark->setFocusable(false);
    if (CABase* members = panelSceneSprite(*this, kStudioScene, kMembersTag))
        m_pApplyMark->setPosition(members->getX(), members->getY());
    m_pApplyMark->setVisible(false);
    append(m_pApplyMark);
    addToRecycleList(m_pApplyMark);

    // Comes last because it inserts into m_pIconList and m_pSectsList, which must exist by now.
    initList();
}

void LeagueBuildScene::initList() {
    for (int id = 1; id <= kIconCount; ++id) {
        auto* icon = new BuildIconItem(getProject(), id);
        // Slot 0 carries the icon's id, from 1 to 7; itemAction() reads it back as the new
        // selection.
        icon->setIntValue(0, id);
        icon->setState(id == m_nSelectedId);
        icon->setActionListener(this);
        icon->m_bClickable = true;
        m_pIconList->insertListItem(icon, id);
        m_vIcons.push_back(icon);
    }
    int j = 0;
    for (const auto& art : m_pCommData->m_stConfData.cheats) {
        // The outer entry is one team art and the inner key is its level, so level 1 supplies the
        // art id for the row.
        auto first = art.second.find(1);
        // A missing level-1 row reads as zeros.
        const int32_t artId = first != art.second.end() ? first->second.artId : 0;
        auto* row = new LeagueSectsItem(this);
        row->setIntValue(0, j);
        // Slot 0 holds the row's place in the list, counted from 0, and slot 1 its art id.
        // refresh() needs slot 1 to bind the row again without going back to the config.
        row->setIntValue(1, artId);
        row->bindData(artId);
        row->setActionListener(this);
        m_pSectsList->insertListItem(row, j);
        m_vSects.push_back(row);
        ++j;
    }
}

void LeagueBuildScene::refresh() {
    const ORVL::TLeagueDataDb& league = m_pCommData->m_stLeagueData;
    // The stocks sit side by side: a long one is shortened to its box, never drawn over the next.
    setFittedNumber(m_pFundsText, league.funds);
    setFittedNumber(m_pStoneText, league.basalt);
    setFittedNumber(m_pWoodText, league.agarwood);
    // Ids 1 to 6 are buildings. With kIconCount at 7, only the last icon passes this test and
    // shows the team arts.
    if (m_nSelectedId > 6) {
        m_pBuildPanel->setVisible(false);
        m_pSectsList->setVisible(true);
        // The rows are bound again in place, not rebuilt, so their listeners and the pointers in
        // m_vSects stay valid.
        for (LeagueSectsItem* row : m_vSects)
            row->bindData(row->getIntValue(1));
    } else {
        m_pBuildPanel->setVisible(true);
        m_pSectsList->setVisible(false);
        m_pBuildPanel->init(m_nSelectedId);
    }
    for (BuildIconItem* icon : m_vIcons)
        icon->refresh();
    m_pApplyMark->setVisible(m_pCommData->checkAppliment());
}

void LeagueBuildScene::showNotify() {
    SceneBase::showNotify();
    // The model may have changed while another screen was up, so everything is drawn again on each
    // return.
    refresh();
}

void LeagueBuildScene::hideNotify() {
    SceneBase::hideNotify();
}

void LeagueBuildScene::showMap(const TScenePara*) {
    refresh();
}

void LeagueBuildScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool LeagueBuildScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (auto* icon = dynamic_cast<BuildIconItem*>(source)) {
        // Clears every icon before setting one, so exactly one is marked whichever was marked
        // before.
        for (BuildIconItem* each : m_vIcons)
            each->setState(false);
        icon->setState(true);
        const int id = icon->getIntValue(0);
        // A tap on the icon already selected is still consumed, but nothing is redrawn.
        if (id != m_nSelectedId) {
            m_nSelectedId = id;
            refresh();
        }
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Only sprites reported with the scene itself as item count as tabs. A sprite of some other
    // item may carry the same tag number and must not change the screen.
    if (sprite == nullptr || item != this)
        return false;
    SceneManager* scenes = SceneManager::getInstance();
    switch (sprite->m_nType) {
    case kMainTag:
        scenes->showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        return true;
    case kHallTag:
        scenes->showScene(SCENE_HALL, nullptr, true);
        return true;
    case kMembersTag:
        scenes->showScene(SCENE_LEAGUE_MEM, nullptr, true);
        return true;
    default:
        return false;
    }
}

// Gate for upgrades and speed-ups. It returns silently without canDo, then checks the position,
// then asks about the cost, and only then sends. cost matters only with speedUp: a speed-up
// costing 50 opens the dialog and sends nothing yet, one costing 0 is sent at once, and a plain
// upgrade is sent whatever the cost says.
void LeagueBuildScene::doUpgrade(bool canDo, bool speedUp, int cost, int itemId) {
    if (!canDo)
        return;
    const ORVL::TLeaguePlayersDb* own = leagueOwnMember(*m_pCommData);
    // A player without a member record gets position 0 and is refused like an ordinary member.
    const int32_t position = own != nullptr ? own->position : 0;
    if (position != LeagueBuildSceneLocal::kLeader && position != LeagueBuildSceneLocal::kViceLeader) {
        Toast::show("你没有该权限", false, 2.0f, 0.0f);
        return;
    }
    if (speedUp && cost != 0) {
        showConfirmDialog(itemId, cost);
        return;
    }
    // The selected icon decides the command. itemId is passed on only for a team art; a building
    // is named by m_nSelectedId.
    if (m_nSelectedId > 6)
        onRequestSectsUpgrade(speedUp, itemId);
    else
        onRequestUpgrade(speedUp);
}

void LeagueBuildScene::showConfirmDialog(int itemId, int cost) {
    if (m_pConfirmDialog == nullptr)
        m_pConfirmDialog = new AddSpeedConfirmDialog(getProject(), this);
    // The dialog is reused, so the item id is set again before each showing.
    m_pConfirmDialog->setIntValue(0, itemId);
    m_pConfirmDialog->show(std::to_string(cost), SCENE_LEAGUE_BUILD, nullptr);
}

void LeagueBuildScene::onRequestUpgrade(bool speedUp) {
    ORVL::TLeagueBuildingUpParamIn in;
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    // Taken from the selection at the moment of sending, not from the caller.
    in.buildingId = m_nSelectedId;
    in.speedUp = speedUp;
    queueSceneRequest(*this, CMD_LEAGUE_BUILDING_UP, in, true, false);
}

void LeagueBuildScene::onRequestSectsUpgrade(bool speedUp, int artId) {
    ORVL::TLeagueCheatsUpParamIn in;
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    in.practiceId = artId;
    in.speedUp = speedUp;
    queueSceneRequest(*this, CMD_LEAGUE_CHEATS_UP, in, true, false);
}

void LeagueBuildScene::onRequestQureyMyLeague() {
    ORVL::TLeagueMineParamIn in;
    queueSceneRequest(*this, CMD_QUERY_MY_LEAGUE, in, true, false);
}

bool LeagueBuildScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // The payload is read as TTransNotify for this event only, so the event is tested before the
    // cast.
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // A failed command leaves the screen as it was, since refresh() is not reached.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    switch (notify.cmd) {
    case CMD_LEAGUE_BUILDING_UP:
    case CMD_LEAGUE_CHEATS_UP:
    case CMD_QUERY_MY_LEAGUE:
        // refresh() takes nothing from the reply itself, so the model has to hold the new league
        // data by now.
        refresh();
        break;
    default:
        break;
    }
    return false;
}

} // namespace tessel
