// Least forms of the triggered story players the home and the adventure hub
// drive. A player keeps a mode key and, on doStory(first, second), looks the
// story group up in the configuration's triggered groups by mode key, first
// and second, asks its owner's isStoryTrig and records the group it starts.
// Not yet built: no dialogue is shown and no group ends on its own; the owner's
// storyEndNotify is what the story's end will call. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace tessel {

class SceneBase;

class TrigStoryPlay {
public:
    // The mode key starts as the scene index.
    TrigStoryPlay(SceneBase* owner, int32_t sceneIndex);
    virtual ~TrigStoryPlay();

    // 1 when a group was found and the owner allowed it (then recorded), else 0.
    virtual int32_t doStory(int32_t first, int32_t second);

    void setModeKey(int32_t key) { m_nModeKey = key; }
    int32_t getModeKey() const { return m_nModeKey; }

    SceneBase* m_pOwner;
    int32_t m_nSceneIndex;
    int32_t m_nModeKey;
    // Every doStory call as (mode key, first, second), and the groups started.
    struct TCall {
        int32_t modeKey, first, second;
    };
    std::vector<TCall> m_vCalls;
    std::vector<int32_t> m_vStartedGroups;
};

// The home's player: mode key 8 when made.
class HomeTrigStoryPlay : public TrigStoryPlay {
public:
    static const int32_t kFirstModeKey = 8;
    HomeTrigStoryPlay(SceneBase* owner, int32_t sceneIndex) : TrigStoryPlay(owner, sceneIndex) {
        setModeKey(kFirstModeKey);
    }
};

// The adventure hub's player.
class RandomGeneralStoryPlay : public TrigStoryPlay {
public:
    RandomGeneralStoryPlay(SceneBase* owner, int32_t sceneIndex) : TrigStoryPlay(owner, sceneIndex) {}
};

} // namespace tessel
