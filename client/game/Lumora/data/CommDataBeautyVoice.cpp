// Beauty voices, meeting checks and stunts: a random voice line of a beauty for
// a situation, played as a sound effect from the game's sound folder; whether a
// beauty has been met or can be met; the count of beauties that unlock stunts
// and when a newly unlocked stunt is announced. The voice names come from the
// server's configuration, so only a plain file name is joined into a path.
// Main thread.
#include "CommData.h"

#include <algorithm>

#include "GameRandom.h"
#include "SystemManager.h"
#include "app_os.h"
#include "app_sound.h"

namespace tessel {

namespace {

const int16_t kBeautyMet = 2;
// The state of a beauty that counts toward the stunts.
const int16_t kBeautyStunt = 3;
// showBeautyStuntEnterBtnTitle answers true this many times.
const int32_t kStuntTitleCalls = 3;

// A name that stays inside the sound folder: no separator, no zero byte, not a
// parent reference.
bool isPlainSoundName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\0') == std::string::npos &&
           name != "." && name != "..";
}

int32_t openStunts(const std::vector<ORVL::TBeautyBattlefield>& rows, int32_t counted) {
    return static_cast<int32_t>(std::count_if(rows.begin(), rows.end(), [counted](const ORVL::TBeautyBattlefield& r) {
        return r.beautiesNeeded <= counted;
    }));
}

} // namespace

void CommData::playBeautySound(int situation, int beautyId) {
    auto beauty = m_stConfData.beautySounds.find(beautyId);
    if (beauty == m_stConfData.beautySounds.end())
        return;
    auto names = beauty->second.find(situation);
    if (names == beauty->second.end() || names->second.empty())
        return;
    const int32_t count = static_cast<int32_t>(std::min<size_t>(names->second.size(), INT32_MAX));
    const std::string& name = names->second[static_cast<size_t>(randomNum(0, count))];
    if (!m_stSetting.soundOn)
        return;
    if (!isPlainSoundName(name)) {
        appLog("CommData: beauty %d voice \"%s\" is not a file name of the sound folder; nothing plays\n", beautyId,
               name.c_str());
        return;
    }
    std::string path = appGetResRoot();
    if (SystemManager* root = SystemManager::getSystemInstance())
        path += root->getSoundResPath();
    path += name + ".ogg";
    effectSoundStop();
    soundPlay(path.c_str(), false, 1.0f, false, true);
}

bool CommData::checkIsMeet(int beautyId) const {
    auto owned = m_stLoginData.beauties.find(beautyId);
    return owned != m_stLoginData.beauties.end() && owned->second.beauty.state == kBeautyMet;
}

bool CommData::checkMeetBeauty() const {
    for (const auto& [id, info] : m_stLoginData.beauties) {
        ORVL::TBeautyCF row;
        if (info.beauty.state != kBeautyMet || getBeautyCF(info.beauty.beautyId, row) != 1)
            continue;
        auto favour = m_stProfile.beautyFavors.find(info.beauty.beautyId);
        if ((favour == m_stProfile.beautyFavors.end() ? 0 : favour->second) >= row.favourNeeded)
            return true;
    }
    return false;
}

void CommData::updateBeautyOXCount() {
    m_nBeautyStuntCount = static_cast<int32_t>(
        std::count_if(m_stLoginData.beauties.begin(), m_stLoginData.beauties.end(),
                      [](const auto& entry) { return entry.second.beauty.state == kBeautyStunt; }));
}

void CommData::initCanOpenBeautyStuntCount() {
    if (m_bBeautyStuntCountInit)
        return;
    m_bBeautyStuntCountInit = true;
    updateBeautyOXCount();
    m_nBeautyStuntOpenCount += openStunts(m_stConfData.beautyBattlefields, m_nBeautyStuntCount);
}

bool CommData::showBeautyStuntEnterTip() {
    initCanOpenBeautyStuntCount();
    updateBeautyOXCount();
    const int32_t open = openStunts(m_stConfData.beautyBattlefields, m_nBeautyStuntCount);
    if (m_nBeautyStuntOpenCount >= open)
        return false;
    m_nBeautyStuntOpenCount = open;
    return true;
}

bool CommData::showBeautyStuntEnterBtnTitle() {
    // The count saturates rather than wrap.
    if (m_nBeautyStuntTitle < INT32_MAX)
        ++m_nBeautyStuntTitle;
    return m_nBeautyStuntTitle <= kStuntTitleCalls;
}

void CommData::beautyStunt(int stuntId, ORVL::TBeautyBattlefield& out) const {
    const auto& rows = m_stConfData.beautyBattlefields;
    auto row = std::find_if(rows.begin(), rows.end(),
                            [stuntId](const ORVL::TBeautyBattlefield& r) { return r.id == stuntId; });
    if (row != rows.end())
        out = *row;
}

} // namespace tessel
