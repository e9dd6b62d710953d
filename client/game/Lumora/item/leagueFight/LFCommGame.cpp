// The city-battle clock of the running game: its configuration and server now,
// the labels its texts fill, and the look-ups of the city-battle records of its
// player model.
#include <string>
#include <vector>

#include "CityBattleDb.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfLeague.h"
#include "LFCommGame.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

namespace {

// Null without a scene host; the functions below test the result before they take the time or the
// configuration from it.
CommData* lfCommGameData() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

tm lfCommGameNow(const CommData& data) {
    return timeToStr(data.getServerNow());
}

} // namespace

LeagueFightTime* getLeagueFightTime() {
    CommData* data = lfCommGameData();
    return data != nullptr ? getLeagueFightTime(data->m_stConfData.commConf) : lastLeagueFightTime();
}

// The configuration and the time come from the same model. The call also refreshes the shared
// record, so lastLeagueFightTime is up to date right after it while a game runs.
eLFTimeLine getCurrLFStatus() {
    CommData* data = lfCommGameData();
    return data != nullptr ? getCurrLFStatus(data->m_stConfData.commConf, lfCommGameNow(*data)) : LF_TIME_IDLE;
}

int32_t getRequestPkReportLeftTime(eLFTimeLine line, std::string& fightName) {
    CommData* data = lfCommGameData();
    if (data == nullptr) {
        fightName.clear();
        return 0;
    }
    // The third argument selects the overload that works from a given time; without it this
    // function would call itself.
    return getRequestPkReportLeftTime(line, fightName, lfCommGameNow(*data));
}

void getFPWinGetStar(eFightType type, StringItem* item) {
    if (item != nullptr)
        item->setString(getFPWinGetStar(type).c_str());
}

std::string getLeagueFightMapTopStatus() {
    CommData* data = lfCommGameData();
    return data != nullptr ? getLeagueFightMapTopStatus(data->m_stConfData.commConf, lfCommGameNow(*data))
                           : std::string();
}

// Both texts are computed together and each label is filled on its own, so a caller interested in
// one of them may pass null for the other.
void getLeagueCurStatus(StringItem* title, StringItem* value) {
    CommData* data = lfCommGameData();
    if (data == nullptr)
        return;
    std::string titleText, valueText;
    getLeagueCurStatus(data->m_stConfData.commConf, lfCommGameNow(*data), titleText, valueText);
    if (title != nullptr)
        title->setString(titleText.c_str());
    if (value != nullptr)
        value->setString(valueText.c_str());
}

// Without a running game left is not written, so the caller must give it a value beforehand.
void getLeagueCurStatus3(StringItem* item, int& left) {
    CommData* data = lfCommGameData();
    if (data == nullptr)
        return;
    // Filled only during a bout: the text starts empty and stays so in phases 0 to 2.
    std::string text;
    getLeagueCurStatus3(data->m_stConfData.commConf, lfCommGameNow(*data), text, left);
    // An empty text does not blank the label: what it showed before stays.
    if (item != nullptr && !text.empty())
        item->setString(text.c_str());
}

// The loop runs to the end instead of stopping at a match: with city ids 3, 7, 3 and cityId 3 the
// third element is the result. The list is a copy, so out may even be an element of the caller's
// own vector.
void getCitySceneInfo(int cityId, std::vector<ORVL::TCityBattleSceneInfo> list, ORVL::TCityBattleSceneInfo& out) {
    for (const ORVL::TCityBattleSceneInfo& info : list) {
        if (info.cityId == cityId)
            out = info;
    }
}

// The look-up goes through a const reference, so an unknown key adds no entry to the league's
// members.
void getJoinStatus(const std::string& key, ORVL::TCityBattleLeaguerInfo& out) {
    CommData* data = lfCommGameData();
    if (data == nullptr)
        return;
    const auto& leaguers = data->m_stCityBattleLeague.leaguers;
    const auto found = leaguers.find(key);
    if (found != leaguers.end())
        out = found->second;
}

// A linear pass over the configured cities; the row is copied whole, so changing out does not
// touch the configuration. A later row with the same id replaces an earlier one.
void getCityCf(int cityId, ORVL::TCityCF& out) {
    CommData* data = lfCommGameData();
    if (data == nullptr)
        return;
    for (const ORVL::TCityCF& row : data->m_stConfData.cities) {
        if (row.cityId == cityId)
            out = row;
    }
}

// Works like getCityCf, matching on sceneId. Since out keeps its old contents when nothing
// matches, a caller that must notice a miss has to preset a recognisable value.
void getCityBattleSceneCF(int id, ORVL::TCityBattleSceneCF& out) {
    CommData* data = lfCommGameData();
    if (data == nullptr)
        return;
    for (const ORVL::TCityBattleSceneCF& row : data->m_stConfData.cityBattleScenes) {
        if (row.sceneId == id)
            out = row;
    }
}

} // namespace tessel
