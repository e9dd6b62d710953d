// MainGuide (scene 20036): the main guide's tutorial over the home hub. It
// shows the home with the tutorial background, closes the home's message panel
// the home opens once per login (the next home show opens it again), and plays
// the main guide from the stored step. Step 11 prepares the first map and goes
// to the world map tutorial; step 12 ends the guide on the server (command
// 68), whose reply leads there too. Any pop-up that closes but the message
// panel and the waiting dialog continues the guide. The home's own reply
// handling does not run here. Main thread only.
#pragma once

#include "CNewHomeScene.h"
#include "TutorialScene.h"

namespace tessel {

class MainGuide : public TutorialScene<CNewHomeScene> {
public:
    explicit MainGuide(CProject* project);
    ~MainGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Map 1 of the profile's campaign state (made when absent): tag 0 := 0, tag 3 := 10.
    void initMap();
    // Main step := step, then command 68 {uid, step}.
    void setRookieEnd(int32_t step);
    // No retry: the network error dialog at once.
    void setRookieEndError();
};

} // namespace tessel
