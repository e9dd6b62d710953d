// GuideScene (scene 20035): a new player's first screen. Over a black screen
// it plays the first stories of the main guide and performs the guide's
// action steps itself: the opening video (step 3), after which the role
// creation panel opens; the full-screen flash with its voice-over and the tap
// that continues (step 6); and the hand-over (step 8), which stores main step 9
// on the server (command 77) and, on its reply, shows the home tutorial. A
// good create-role reply brings the new role's profile, at main step 3, and
// closing the panel continues the guide from there. Every key is consumed;
// every closed pop-up continues the guide. Main thread only.
#pragma once

#include "TutorialScene.h"
#include "app_video.h"

namespace tessel {

class CAction;
class CNewSelectRoleScene;

class GuideScene : public TutorialScene<SceneBase> {
public:
    static constexpr int kStudioScene = 261;
    static constexpr int kBackdropObject = 506;
    static constexpr int kFlashObject = 1822;
    static constexpr float kVoiceDelaySeconds = 4.0f;

    explicit GuideScene(CProject* project);
    // Takes the backdrop off and deletes it, the role panel and the story player;
    // the flash and the tap mark go with the recycle list.
    ~GuideScene() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // Records no back target: the tutorial has none.
    void showMap(const TScenePara* para) override;
    void NotifyActionStart(Component* c) override;
    void NotifyActionEnd(Component* c) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Command 77 with the main step.
    void setGuideId(int32_t step);
    // Command 79 naming the general, with the profile's fate and visual ids.
    void setVisualAndFatePet(int32_t generalId);
    void setVisualAndFatePetError();
    void playStageVideo(int32_t stage);
    void fatePetSelect(int32_t stage);
    void onPlaySound();
    // The first layout base of the studio scene; null with a log line when missing.
    CABase* firstBase();

    CNewSelectRoleScene* m_pRoleScene = nullptr;
    int32_t m_nRetryCount = 0;
    CAction* m_pBackdropAction = nullptr;
    int32_t m_nVideoStage = 0;
    CAction* m_pFlashAction = nullptr;
    CAction* m_pTapAction = nullptr;

private:
    // A refused or failed create-role request: the server's text, and the panel resets its name.
    void createRoleFailed(TTransNotify* reply);
    void startFlash();
};

// The video's end: codes 0, 2 and 6 start the music and open the role panel;
// others do nothing. A context that is no longer the waiting scene is ignored.
void videoPlayCallbackFunc(void* context, eVideoPlayCode code);

} // namespace tessel
