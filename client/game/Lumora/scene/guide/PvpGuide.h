// PvpGuide (scene 20064): the arena guide's tutorial over the arena hub. It shows
// the hub as usual and plays the arena guide from the stored step; with no PvP
// silver waiting the guide starts at step 2, since there is nothing to collect.
// Step 2 collects the waiting silver (command 67) or, with none, goes on next
// frame; step 4 opens the robbery tutorial (20056), pushed. A collection that
// fails still continues the guide; the hub's own reply handling does not run
// here. Main thread only.
#pragma once

#include "PvpScene.h"
#include "TutorialScene.h"

namespace tessel {

class PvpGuide : public TutorialScene<PvpScene> {
public:
    explicit PvpGuide(CProject* project);
    ~PvpGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Continues the guide (run one frame after step 2 when there is no silver).
    void doArenaGuide();
    // No retry: the network error dialog at once.
    void setPvpGuideError();
};

} // namespace tessel
