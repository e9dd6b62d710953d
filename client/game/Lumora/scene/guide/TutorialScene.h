// TutorialScene: what every tutorial scene shares, over the feature scene it
// derives from. Each show makes a fresh guide story player from the step the
// profile holds and calls doStory once, so leaving and coming back resumes the
// guide; every key is consumed, the back key included. The scene performs the
// guide's action steps itself: it writes the step into the profile, then
// jumps, sends the guided request (bound to no scene, so the reply reaches
// whichever scene is shown) or acts on the feature scene. Replies are marked
// handled before the scene looks at them; a failed guided request is retried
// at most twice where a scene retries, then the network error dialog offers
// only a new login. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "SceneBase.h"
#include "SceneRequest.h"
#include "StoryPlay.h"

namespace tessel {

struct TTransNotify;

namespace tutorial {

// "网络异常，请重新登录！" on the root scene, its OK delivering 12002 with DLG_EXIT_APP.
void showNetworkErrorDialog();
// 12002 with DLG_EXIT_APP: the tutorial logs out.
bool isExitDialog(int event, void* payload);
// The reply of a 12001 event marked handled (no default error dialog); null for other events.
TTransNotify* takeReply(int event, void* payload);
// One more failure of a guided request: resent while the count is 2 or less,
// else the network error dialog.
void retryOrGiveUp(int32_t& retryCount, const std::function<void()>& resend);

// Frames the record with the player's uid and queues it bound to no scene, with
// the waiting dialog; false with a log line when it cannot be framed or queued.
template <class R> bool sendGuided(SceneBase& scene, int cmd, R in) {
    return queueSceneRequest(scene, cmd, in, true, false);
}

} // namespace tutorial

template <class Feature> class TutorialScene : public Feature {
public:
    explicit TutorialScene(CProject* project) : Feature(project) {}
    ~TutorialScene() override {
        delete m_pGuideStory;
        m_pGuideStory = nullptr;
    }

    // Every key, the back key included, is consumed.
    bool keyPressed(int) override { return true; }

    // The guide family's player over this scene, from the stored step.
    virtual GuideStoryPlay* newGuideStory() = 0;
    void restartGuideStory() {
        delete m_pGuideStory;
        m_pGuideStory = newGuideStory();
        doStory();
    }
    void doStory() {
        if (m_pGuideStory != nullptr)
            m_pGuideStory->doStory();
    }

    GuideStoryPlay* m_pGuideStory = nullptr;
};

} // namespace tessel
