/*
 * Shows the league's members in a sorted two-column list, with a header for the sign-in count and
 * the player's own state. The constructor makes the list and four labels once; each show then
 * calls refresh(), which deletes the old rows, sorts a copy of the members and fills everything
 * from the player model. The sort and the header both treat battle states other than 1 and 2 as 0,
 * so list order and labels agree.
 */
#include "JoinMemScene.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "HotDataKeys.h"
#include "JoinMemLine.h"
#include "LFCommGame.h"
#include "LeagueDb.h"
#include "ListTeardown.h"
#include "NoticeMsg.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace join_mem_scene {

const char* const kNotSigned = "未签到";
const char* const kSigned = "已签到";
const char* const kNotAssigned = "未分配";
const char* const kWaiting = "待分配";
// The screen opens only once sign-in has begun, so no count is running for a
// player who has not signed in: the time reads as nothing left.
const char* const kNoTimeLeft = "剩余00:00";
// The value labels' own colour.
constexpr uint32_t kValueColour = 0xFFFFFFFFu;

// Makes a value label for a layout area and gives it to the scene. The text passed in is what
// shows until refresh() first fills the label.
StringItem* valueText(JoinMemScene& scene, int base, const char* text) {
    CABase* area = panelLayoutBase(scene, JoinMemScene::kStudioScene, 0, base);
    StringItem* t = newNormalValueString(area, text);
    t->setAlign(1);
    t->setFocusable(false);
    scene.append(t);
    scene.addToRecycleList(t);
    return t;
}

// Battle states outside 0 to 2 come only from a faulty server and read as not signed in.
int32_t stateOf(const std::string& uid) {
    ORVL::TCityBattleLeaguerInfo entry;
    getJoinStatus(uid, entry);
    return entry.joinStatus == 1 || entry.joinStatus == 2 ? entry.joinStatus : 0;
}

// Turns states 2, 1, 0 into ranks 0, 1, 2, so that an ascending sort puts assigned members first.
int rankOf(int32_t state) {
    return state == 2 ? 0 : state == 1 ? 1 : 2;
}

// Gives 0 without a player model or without hot data for the uid, so such members sort last within
// their state group. A missing score falls back to the text "0" before it is parsed.
int powerOf(const CommData* data, const std::string& uid) {
    if (data == nullptr)
        return 0;
    auto it = data->m_mapHotDataByUin.find(uid);
    if (it == data->m_mapHotDataByUin.end())
        return 0;
    return TextUtil::strToInt(CommData::getHotDataValue(it->second, ORVL::HOT_DATA_FIGHT_SCORE, "0"));
}

} // namespace join_mem_scene

// Looks up state and power by uid on every comparison, so the model must not change during a sort.
// A member in state 1 with power 100 goes before one in state 0 with power 900, as power counts
// only between equal states. Full ties give false both ways, as std::sort requires.
bool sortLeagersByScore(const ORVL::TLeaguePlayersDb& a, const ORVL::TLeaguePlayersDb& b) {
    using namespace join_mem_scene;
    const int rankA = rankOf(stateOf(a.uid));
    const int rankB = rankOf(stateOf(b.uid));
    if (rankA != rankB)
        return rankA < rankB;
    // A free function has no scene to ask, so the model comes from panelCommData().
    const CommData* data = panelCommData();
    return powerOf(data, a.uid) > powerOf(data, b.uid);
}

JoinMemScene::JoinMemScene(CProject* project) : SceneBase(project) {
    using join_mem_scene::valueText;
    setProject(project);
    loadMapScene(kStudioScene);
    m_pMemberList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pMemberList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    addToRecycleList(m_pMemberList);
    append(m_pMemberList);
    m_pSignCountLabel = valueText(*this, kSignCountBase, "0/0");
    m_pSignStateLabel = valueText(*this, kSignStateBase, join_mem_scene::kNotSigned);
    m_pAssignLabel = valueText(*this, kAssignBase, join_mem_scene::kNotAssigned);
    m_pTimeLabel = valueText(*this, kTimeBase, join_mem_scene::kNoTimeLeft);
}

// Deletes the member rows; the list itself was handed to the scene's recycle list.
JoinMemScene::~JoinMemScene() {
    clear();
}

void JoinMemScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool JoinMemScene::execute(int event, void* payload) {
    return SceneBase::execute(event, payload);
}

void JoinMemScene::hideNotify() {
    SceneBase::hideNotify();
}

void JoinMemScene::showMap(const TScenePara*) {}

void JoinMemScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void JoinMemScene::clear() {
    if (m_pMemberList == nullptr)
        return;
    deleteAllListItem(*m_pMemberList);
}

void JoinMemScene::refresh() {
    using namespace join_mem_scene;
    clear();
    if (m_pCommData == nullptr)
        return;
    const CommData& data = *m_pCommData;

    // A copy, so that sorting leaves the model's own member order untouched.
    std::vector<ORVL::TLeaguePlayersDb> members = data.m_stLeagueData.players;
    // Not a stable sort: members with the same state and power may come out in either order.
    std::sort(members.begin(), members.end(), sortLeagersByScore);
    JoinMemLine* row = nullptr;
    size_t shown = 0;
    for (const ORVL::TLeaguePlayersDb& member : members) {
        auto hot = data.m_mapHotDataByUin.find(member.uid);
        // Skipped before shown is raised, so a member without hot data leaves no empty cell in the
        // middle of the list.
        if (hot == data.m_mapHotDataByUin.end())
            continue;
        // An even count starts a new row and an odd one fills the second cell of the last. Five
        // shown members make three rows, started at counts 0, 2 and 4. The first shown member has
        // count 0, so row is set before bindData uses it.
        if (shown % 2 == 0) {
            row = new JoinMemLine(getProject());
            m_pMemberList->insertListItem(row, static_cast<int>(m_pMemberList->getList().size()));
        }
        row->bindData(hot->second, member);
        ++shown;
    }

    const auto& leaguers = data.m_stCityBattleLeague.leaguers;
    // Counts the battle's own leaguer entries, not the cells above, so the total can differ from
    // the number of members listed. States 2, 0 and 1 read as "2/3".
    const size_t signedIn = static_cast<size_t>(std::count_if(leaguers.begin(), leaguers.end(), [](const auto& e) {
        return e.second.joinStatus == 1 || e.second.joinStatus == 2;
    }));
    m_pSignCountLabel->setString((std::to_string(signedIn) + "/" + std::to_string(leaguers.size())).c_str());

    ORVL::TCityBattleLeaguerInfo own;
    // The entries are keyed by text, so the numeric login uid is converted first. The whole entry
    // is kept, unlike in stateOf, because its city, area and time are used below.
    getJoinStatus(std::to_string(data.m_stLoginParam.uid), own);
    const int32_t state = own.joinStatus == 1 || own.joinStatus == 2 ? own.joinStatus : 0;
    m_pSignStateLabel->setString(state != 0 ? kSigned : kNotSigned);

    // A shown screen is kept: a state of 0 puts back what a new screen shows.
    if (state == 2) {
        // The entry holds ids only; both names come from the configuration and are joined by a
        // space.
        ORVL::TCityCF city;
        getCityCf(own.cityId, city);
        ORVL::TCityBattleSceneCF battle;
        getCityBattleSceneCF(own.areaId, battle);
        m_pAssignLabel->setString((city.name + " " + battle.name).c_str());
        m_pAssignLabel->setFrontColor(kAssignedColour);
    } else if (state == 1) {
        m_pAssignLabel->setString(kWaiting);
        m_pAssignLabel->setFrontColor(kAssignedColour);
    } else {
        m_pAssignLabel->setString(kNotAssigned);
        // The colour has to be put back as well as the text, or a label once set to
        // kAssignedColour would stay that way.
        m_pAssignLabel->setFrontColor(kValueColour);
    }

    // The player's own time is shown as hours and minutes, such as 09:05, and only in states 1 and
    // 2.
    if (state != 0)
        m_pTimeLabel->setString(tm2str(timeToStr(static_cast<long>(own.aux12)), "%H:%M").c_str());
    else
        m_pTimeLabel->setString(kNoTimeLeft);
}

// Handles sprites owned by this scene. Each of them uses up the tap, but only the back button
// acts; other sources and owners return false.
bool JoinMemScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (item != this)
        return false;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (sprite->m_nType == kBackTag)
        SceneManager::getInstance()->backScene(nullptr);
    return true;
}

} // namespace tessel
