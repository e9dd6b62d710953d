// SoulManageGuide (scene 20054): the token tutorial over the token screen, for
// two guide families chosen by the mode it is shown with: mode 7 plays the soul
// family (show the tokens, raise a count, grant item 20012 and play its token
// compose, end the family on the server with command 78 and go home), mode 8
// the upgrade family (select token 8, recruit its general with command 12,
// return to the team tutorial at step 16). Any other mode, or a show without
// parameters (mode 0), runs no story. The scene holds one player of each
// family, at most one at a time. A closed story line or token compose pop-up
// continues the story; in mode 8 so does the end of any animation. The token
// screen's own replies and hide handling do not run here. Main thread only.
#pragma once

#include "SoulScene.h"
#include "TutorialScene.h"

namespace tessel {

class SoulManageGuide : public TutorialScene<SoulScene> {
public:
    static constexpr int32_t kModeSoul = 7;
    static constexpr int32_t kModeUpgrade = 8;
    static constexpr int32_t kGuideToken = 8;
    static constexpr int32_t kGrantItem = 20012;
    static constexpr int32_t kGrantCount = 1;
    static constexpr int32_t kSoulEndStep = 20;

    explicit SoulManageGuide(CProject* project);
    ~SoulManageGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void NotifyActionEnd(Component* c) override;
    void guideNotify(int step) override;
    bool isStoryTrig(int a, int b) override;
    // The scene holds its two players itself (m_pSoulStory, m_pUpgradeStory).
    GuideStoryPlay* newGuideStory() override { return nullptr; }

    // Continues whichever of the two players exists.
    void doStory();

    // Upgrade step := step; token 8 selected; the story goes on.
    void setSoulDetail(int32_t step);
    // Upgrade step := step; command 12 for token 8.
    void callPet(int32_t step);
    // Upgrade step := step; 20052 with arg 1.
    void jumpTeamManagerBack8(int32_t step);
    // Soul step := step; command 78 {step, soul family}.
    void setSoulMakeGuideEnd(int32_t step);
    void setSoulMakeGuideEndError();
    // No retry: the network error dialog at once.
    void callPetError();

    SoulGuideStoryPlay* m_pSoulStory = nullptr;
    UpgradeGuideStoryPlay* m_pUpgradeStory = nullptr;
    int32_t m_nRetryCount = 0;
    int32_t m_nGuideType = 0;

private:
    void deleteStories();
    void soulStep(int step);
    void upgradeStep(int step);
    // The item grant's reply: the scripted token compose under the input lock.
    void playGrantCompose();
};

} // namespace tessel
