// DrinkGuide (scene 20058): the beauty guide's tutorial over the drinking
// game. While the beauty step is 99 or less it plays the beauty guide over the
// game. Steps 6, 8 and 10 are throws played on the client from fixed values
// (nothing is sent); a gesture the player taps sends the drink request as the
// game does, without its favour and drunk checks. After a throw the favour
// rise is toasted and the guide goes on 40 frames later (the rise of a drunk
// beauty toasted apart just before); after step 10's dialogue, and at steps 12
// and 112, the favour-full pop-up leads back to the beauty tutorial. The back
// button only toasts; every key is consumed. The game's own reply handling
// does not run here; a failed transfer resends the drink request at most
// twice, then the network error dialog. Main thread only.
#pragma once

#include "DrinkScene.h"
#include "TutorialScene.h"

namespace tessel {

class DrinkGuide : public TutorialScene<DrinkScene> {
public:
    // Frames between a favour toast and the guide going on.
    static constexpr int32_t kStoryDelayFrames = 40;

    explicit DrinkGuide(CProject* project);
    ~DrinkGuide() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Beauty step raised to step when below it, then the beauty tutorial for this beauty, not pushed.
    void JumpBeautyBack(int step);
    // The end of a throw's replay in the guide.
    void NotifyDrinkResultActionEnd();
    // One more failure: the beauty step from the player and the drink request again
    // while the count is 2 or less, else the dialog.
    void doDrinkError();

    int32_t m_nRetryCount = 0;
    // Frames left before the guide goes on after a favour toast; -1 when none is pending.
    int32_t m_nStoryDelay = -1;

private:
    void playScriptedThrow(int step);
    void releaseInputLock();
};

} // namespace tessel
