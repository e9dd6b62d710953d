// WorldMapGuide (scene 20037): the main guide's tutorial over the world map. It
// shows the world map as usual, then plays the main guide from the stored step
// (the world map's step, 12, where the guide holds); a story dialogue that
// closes first goes through the world map's own handling, then continues the
// guide. Replies are the world map's; every key is consumed. Main thread only.
#pragma once

#include "TutorialScene.h"
#include "WorldMapScene.h"

namespace tessel {

class WorldMapGuide : public TutorialScene<WorldMapScene> {
public:
    explicit WorldMapGuide(CProject* project);
    ~WorldMapGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    // No action steps of the main guide run here.
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;
};

} // namespace tessel
