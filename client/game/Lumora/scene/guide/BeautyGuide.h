// BeautyGuide (scene 20038): the beauty guide's tutorial over the interaction
// scene. It shows the intimacy tab with the gesture panel in its guide mode and
// plays the beauty guide from the stored beauty step; the dialogues of steps 14
// and 115 switch to the team tab when they close, step 15 opens the general's
// cultivation and step 116 is recorded. The first intimacy, with beauty 1001,
// is played on the client: nothing is sent, she is stored as won and the
// intimacy animation plays as after a reply; any other beauty sends command 35.
// The end of the animation sets step 13 and continues. The interaction scene's
// own reply handling does not run here; a failed transfer replays the
// intimacy at most twice, then the network error dialog. Main thread only.
#pragma once

#include "InteractScene.h"
#include "TutorialScene.h"

namespace tessel {

class BeautyGuide : public TutorialScene<InteractScene> {
public:
    // The beauty whose intimacy the guide scripts.
    static constexpr short kScriptedBeauty = 1001;

    explicit BeautyGuide(CProject* project);
    ~BeautyGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;
    // Beauty 1001: the scripted intimacy; any other: command 35 as on the interaction scene.
    void sendMakeLoveWithBeautyRequest(short beautyId) override;

    // The intimacy animation's end: step 13, the scene's own end, then the guide.
    void NotifyXOActionEnd();
    // One more failure: the intimacy again while the count is 2 or less, else the dialog.
    void beautyOXError();

    int32_t m_nRetryCount = 0;

private:
    void showHeroCultivation();
};

} // namespace tessel
