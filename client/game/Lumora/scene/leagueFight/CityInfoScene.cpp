/*
 * Lays out the city battle screen in the constructor, then redraws it through refresh(), which
 * copies the player model into the widgets. Showing the scene, tapping a city row and a successful
 * declaration each end in refresh(). City rows last until the destructor, and m_pSelectedStatus
 * points at one of them, while challenger rows are deleted at the start of each refresh and built
 * anew. m_nCityId follows the selected row and is the city sent with the declare request, whose
 * reply comes back through execute().
 */
#include "CityInfoScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CityInfoStatus.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "JionStauts.h"
#include "LFCityInfo.h"
#include "LFCommGame.h"
#include "LeagueDb.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace city_info_scene {

constexpr int kFontSize = 16;
// Both colours exceed the largest 32-bit int, 2147483647, so they are held in 64 bits to stay
// positive.
constexpr int64_t kKeyColour = 4294961248;   // 0xFFFFE860
constexpr int64_t kValueColour = 4294967295; // 0xFFFFFFFF

bool listed(const std::vector<ORVL::TCityBattleSceneInfo>& list, int32_t cityId) {
    for (const ORVL::TCityBattleSceneInfo& e : list)
        if (e.cityId == cityId)
            return true;
    return false;
}

// The element's area, or empty bounds on a project without it.
void bindTo(Component& c, CityInfoScene& scene, int base) {
    CABase* area = panelLayoutBase(scene, CityInfoScene::kStudioScene, 0, base);
    if (area != nullptr)
        c.initBound(area);
    else
        c.initBound(0, 0, 0, 0);
}

// Makes a text in the style of the given factory and hands it to the scene for drawing and for its
// recycle list. Without an area the text gets empty bounds, so callers always have a label to set.
StringItem* label(CityInfoScene& scene, int base, StringItem* (*make)(CABase*, std::string), const char* text) {
    CABase* area = panelLayoutBase(scene, CityInfoScene::kStudioScene, 0, base);
    StringItem* t = make(area, text);
    if (area == nullptr)
        t->initBound(0, 0, 0, 0);
    t->setFocusable(false);
    scene.append(t);
    scene.addToRecycleList(t);
    return t;
}

void deleteRows(BaseList* list) {
    if (list == nullptr)
        return;
    deleteAllListItem(*list);
}

} // namespace city_info_scene

// Equal level and rankValue give false both ways, as a sort comparator must. Level 5 with
// rankValue 10 goes before level 4 with rankValue 99, because rankValue counts only between equal
// levels.
bool sortChallenge(const ORVL::TCityBattleInfo& a, const ORVL::TCityBattleInfo& b) {
    if (a.level != b.level)
        return a.level > b.level;
    return a.rankValue > b.rankValue;
}

CityInfoScene::CityInfoScene(CProject* project) : SceneBase(project) {
    using city_info_scene::bindTo;
    using city_info_scene::label;
    setProject(project);
    // Loaded before the widgets are made, since bindTo and label look up their areas in this
    // studio scene.
    loadMapScene(kStudioScene);
    m_pStatusList = new BaseList();
    bindTo(*m_pStatusList, *this, kStatusListBase);
    append(m_pStatusList);
    addToRecycleList(m_pStatusList);
    m_pJoinStatus = new JionStauts(project);
    bindTo(*m_pJoinStatus, *this, kJoinStatusBase);
    // Taps on the block's sprites reach itemAction with the block as owner, which is how the
    // declare button is told from the scene's own sprites.
    m_pJoinStatus->m_bClickable = true;
    m_pJoinStatus->setActionListener(this);
    append(m_pJoinStatus);
    addToRecycleList(m_pJoinStatus);
    m_pChallengeList = new BaseList();
    bindTo(*m_pChallengeList, *this, kChallengeListBase);
    append(m_pChallengeList);
    addToRecycleList(m_pChallengeList);
    m_pCityPanel = new LFCityInfo(project);
    bindTo(*m_pCityPanel, *this, kCityPanelBase);
    append(m_pCityPanel);
    addToRecycleList(m_pCityPanel);
    m_pNoChallengerLabel = label(*this, kNoChallengerBase, newNormalKeyString, "");
    m_pNoChallengerLabel->setFrontColor(static_cast<int>(kNoChallengerColour));
    m_pNoChallengerLabel->setAlign(1);
    m_pFundsLabel = label(*this, kFundsBase, newNormalValueString, "0");
    // refresh() puts colour tags into this text, so the label has to read rich text.
    m_pFundsLabel->setSupportRichTxt(true);
    if (CABase* hidden = panelSceneSprite(*this, kStudioScene, kHiddenTag))
        hidden->setVisible(false);
}

// clear() removes just the challenger rows, so the city rows are deleted here. The selection
// points at one of those rows and is dropped with them.
CityInfoScene::~CityInfoScene() {
    clear();
    city_info_scene::deleteRows(m_pStatusList);
    m_pSelectedStatus = nullptr;
}

void CityInfoScene::showMap(const TScenePara*) {}

void CityInfoScene::showNotify() {
    SceneBase::showNotify();
    // A starting value: refresh() replaces it with the selected row's city as soon as a row is
    // selected.
    if (m_pCommData != nullptr && !m_pCommData->m_stConfData.cities.empty())
        m_nCityId = m_pCommData->m_stConfData.cities.front().cityId;
    refresh();
}

void CityInfoScene::handle(float dt) {
    SceneBase::handle(dt);
}

void CityInfoScene::hideNotify() {
    SceneBase::hideNotify();
}

// Leaves the city rows alone, because m_pSelectedStatus must stay valid across refreshes. The view
// goes back to the top so that a shorter list for another city does not open scrolled down.
void CityInfoScene::clear() {
    city_info_scene::deleteRows(m_pChallengeList);
    if (m_pChallengeList != nullptr)
        m_pChallengeList->setViewPortY(0);
}

// Compares addresses, so exactly the given row is marked and the others are unmarked; null unmarks
// them all.
void CityInfoScene::setSelect(Component* row) {
    for (Component* c : m_pStatusList->getList())
        if (auto* cell = dynamic_cast<CityInfoStatus*>(c))
            cell->setSelect(c == row);
}

// Needs m_pCommData to be set, which refresh() checks first. Cities are walked backwards while the
// index counts up: configured cities 1, 2, 3 become rows 3, 2, 1.
void CityInfoScene::buildCityRows() {
    const ORVL::TCityBattleLeagueInfo& league = m_pCommData->m_stCityBattleLeague;
    const std::vector<ORVL::TCityCF>& cities = m_pCommData->m_stConfData.cities;
    int index = 0;
    for (auto it = cities.rbegin(); it != cities.rend(); ++it) {
        const int32_t city = it->cityId;
        ORVL::TCityBattleSceneInfo entry;
        int state = CityInfoStatus::kAnyCity;
        // The war list is asked first, so a city in both lists shows as declared. A city in
        // neither keeps the default entry and kAnyCity.
        if (city_info_scene::listed(league.warCities, city)) {
            state = CityInfoStatus::kDeclared;
            getCitySceneInfo(city, league.warCities, entry);
        } else if (city_info_scene::listed(league.ownedCities, city)) {
            state = CityInfoStatus::kHeld;
            getCitySceneInfo(city, league.ownedCities, entry);
        }
        auto* row = new CityInfoStatus(getProject(), this);
        row->bindData(entry, state, city);
        row->m_bClickable = true;
        row->setActionListener(this);
        m_pStatusList->insertListItem(row, index++);
    }
    m_pStatusList->updateView();
}

void CityInfoScene::refresh() {
    // Runs before the null check, so old challengers vanish even when there is no player model.
    // Without it the new rows would be mixed with those of the previous city.
    clear();
    if (m_pCommData == nullptr)
        return;
    const int32_t funds = m_pCommData->m_stLeagueData.funds;
    m_pFundsLabel->setString((metaTag(city_info_scene::kFontSize, city_info_scene::kKeyColour) + "帮派资金" +
                              metaTag(city_info_scene::kFontSize, city_info_scene::kValueColour) +
                              std::to_string(funds))
                                 .c_str());
    // Rows are built just once, as rebuilding would leave m_pSelectedStatus pointing at deleted
    // rows. While no city is configured the list stays empty and the next refresh tries again.
    if (m_pStatusList->getList().empty())
        buildCityRows();
    if (m_pSelectedStatus == nullptr && !m_pStatusList->getList().empty())
        m_pSelectedStatus = m_pStatusList->getList().front();
    // Without configured cities no row is chosen and the screen shows city 0.
    setSelect(m_pSelectedStatus);
    // The cast gives null for a null selection, and m_nCityId then keeps its value. This must come
    // before the city lookup and the join-status refresh below, which both use the id.
    if (auto* row = dynamic_cast<CityInfoStatus*>(m_pSelectedStatus))
        m_nCityId = row->m_nCityId;

    ORVL::TCityInfo city;
    m_pCommData->getCityInfo(m_nCityId, city);
    m_pCityPanel->setCityInfo(city);

    if (city.challengerLeagueIds.empty()) {
        m_pNoChallengerLabel->setString("\n还没有帮派\n宣战该城池");
        m_pNoChallengerLabel->setVisible(true);
    } else {
        std::vector<ORVL::TCityBattleInfo> found;
        for (const std::string& key : city.challengerLeagueIds) {
            ORVL::TCityBattleInfo info;
            // An id whose battle info is not found gets no row: three ids with two infos give two
            // rows.
            if (m_pCommData->getCityBattleInfo(key, info) == 1)
                found.push_back(info);
        }
        // Stable, so challengers equal in level and rankValue keep their order from
        // challengerLeagueIds.
        std::stable_sort(found.begin(), found.end(), sortChallenge);
        int index = 0;
        for (ORVL::TCityBattleInfo& info : found) {
            auto* row = new JionLeagueItem(getProject());
            row->bindData(info);
            m_pChallengeList->insertListItem(row, index++);
        }
        m_pChallengeList->updateView();
        m_pNoChallengerLabel->setVisible(false);
    }
    m_pJoinStatus->refresh(m_nCityId);
}

// Sorts taps by owner: null for city rows, the scene itself for its sprites, the join-status block
// for its button. True means the tap is used up.
bool CityInfoScene::itemAction(Component* source, Component* owner) {
    if (SceneBase::itemAction(source, owner))
        return true;
    if (owner == nullptr) {
        auto* row = dynamic_cast<CityInfoStatus*>(source);
        // A tap on a row's picture counts for its row.
        if (row == nullptr) {
            if (auto* picture = dynamic_cast<CityInfoPicture*>(source))
                row = picture->m_pCell;
        }
        if (row == nullptr)
            return false;
        // Set before refresh(), which takes the city from the selection. The tapped row survives
        // that call because refresh() deletes challenger rows only.
        m_pSelectedStatus = row;
        refresh();
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (owner == this && sprite != nullptr) {
        if (sprite->m_nType == kBackTag)
            SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    if (owner == m_pJoinStatus && sprite != nullptr) {
        // Sends the city last set by refresh(). Nothing on screen changes until the reply arrives
        // in execute().
        if (sprite->m_nType == JionStauts::kDeclareTag && m_pCommData != nullptr)
            m_pCommData->doEnterCityBattleRequest(m_nCityId);
        return true;
    }
    return false;
}

bool CityInfoScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    // The payload is read as a TTransNotify only after the event is known to be a network reply
    // and the pointer is not null.
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_JOIN_CITY_BATTLE)
        return true;
    // A non-zero code is a refusal: the error is shown and the screen stays as it was. On success
    // refresh() rereads the challengers and the join status.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
    } else {
        Toast::show("宣战成功", false, 2.0f, 0.0f);
        refresh();
    }
    return true;
}

} // namespace tessel
