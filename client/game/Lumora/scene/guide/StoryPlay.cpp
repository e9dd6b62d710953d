#include "StoryPlay.h"

#include "CommData.h"
#include "SceneBase.h"
#include "app_os.h"

namespace tessel {

TrigStoryPlay::TrigStoryPlay(SceneBase* owner, int32_t sceneIndex)
    : m_pOwner(owner), m_nSceneIndex(sceneIndex), m_nModeKey(sceneIndex) {}

TrigStoryPlay::~TrigStoryPlay() = default;

int32_t TrigStoryPlay::doStory(int32_t first, int32_t second) {
    m_vCalls.push_back({m_nModeKey, first, second});
    if (m_pOwner == nullptr || m_pOwner->m_pCommData == nullptr)
        return 0;
    const auto& groups = m_pOwner->m_pCommData->m_stConfData.triggerStoryGroups;
    auto byMode = groups.find(m_nModeKey);
    if (byMode == groups.end())
        return 0;
    auto byFirst = byMode->second.find(first);
    if (byFirst == byMode->second.end())
        return 0;
    auto bySecond = byFirst->second.find(second);
    if (bySecond == byFirst->second.end())
        return 0;
    if (!m_pOwner->isStoryTrig(first, second))
        return 0;
    m_vStartedGroups.push_back(bySecond->second);
    appLog("TrigStoryPlay: story group %d starts (not yet built: no dialogue is shown)", bySecond->second);
    return 1;
}

} // namespace tessel
