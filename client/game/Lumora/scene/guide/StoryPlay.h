// The story players. A scene owns one while it is shown: the player picks a
// configured story group, asks the scene whether it may start, plays its steps
// one at a time (a dialogue line on the player's StoryDialogPanel, or a studio
// animation appended to the scene under the input lock) and tells the scene
// when the group is over. It never goes on by itself: the scene calls doStory
// again when a story dialogue leaves its pop-up stack or a story animation ends.
//
// GuideStoryPlay follows one guide line of the new-player guide: its step
// mirrors a step field of the profile, moves one ahead per group and is written
// back when the group ends; TrigStoryPlay plays the group a scene's two keys
// name. The concrete plays fix the configuration keys, the profile field and
// the steps at which a guide leaves for another scene.
//
// A step that cannot be played (no dialogue or animation row, an animation
// object without action 0, a kind other than 1 or 2) is skipped with one log
// line; when nothing playable is left, the group ends in that call as after its
// last step. Main thread only.
#pragma once

#include <cstdint>

#include "ConfPve.h"
#include "ProfileDb.h"

namespace tessel {

class CAction;
class CABase;
class CommData;
class SceneBase;
class StoryDialogPanel;

class StoryPlay {
public:
    static constexpr int32_t STORY_STEP_IDLE = -1;
    static constexpr int32_t STORY_STEP_ENDED = -2;

    // Makes the dialogue panel on the scene; the scene's recycle list owns it.
    StoryPlay(SceneBase* scene, int32_t sceneIndex);
    // Takes the animation off the scene (deleted at the end of the frame, since
    // its own end notice may be running); the panel stays with the scene.
    virtual ~StoryPlay();

    // Sets m_nStoryGroupId from the configuration, 0 when none.
    virtual void setStoryGroup() = 0;
    // The scene hears that m_stStoryGroup ended.
    virtual void storyEndNotify();

    // 1 with the chosen group copied into m_stStoryGroup, else 0 (the copy unchanged).
    int32_t getStoryCF();
    // Plays step m_nStep, skipping unplayable steps; ends the group when none is left.
    void startStory();
    void playAnimation(const ORVL::TAnimationCF& row);
    void playDialog(const ORVL::TDialogCF& row);
    // Plain visibility; the panel stays on the scene's pop-up stack.
    void setDialogVisible(bool visible);

    int32_t m_nStoryGroupId = 0;
    ORVL::TStoryGroupCF m_stStoryGroup;
    int32_t m_nStep = STORY_STEP_IDLE;
    SceneBase* m_pScene;
    int32_t m_nSceneIndex;
    CAction* m_pAnimation = nullptr;
    StoryDialogPanel* m_pDialogPanel = nullptr;

protected:
    CommData* data();
    // After the step just played: the next index, or STORY_STEP_ENDED after the last.
    void advance();
    // What follows a group that ended without a playable step left, in the same call.
    virtual void continueAfterUnplayableEnd() {}
    // The dialogue row of the step, by the player's master; null when absent.
    const ORVL::TDialogCF* dialogRow(int32_t id);
    // Action 0 of the animation's project object; null when absent.
    CABase* animationSource(const ORVL::TAnimationCF& row);
};

// The guide line of one guide type and one step field of the profile.
class GuideStoryPlay : public StoryPlay {
public:
    // Starts, continues or ends the guide's stories; hands action steps to the scene.
    void doStory();
    // The scene hears of the end, then the step is written to the profile.
    void storyEndNotify() override;
    // Writes m_nGuideId into the profile's step field.
    virtual void updateGuideId();
    // 1 when the next step may start; 0 while the profile has not caught up, or
    // at a step where the guide leaves (after switching scenes) or holds.
    virtual int32_t isCurGuideOver();
    void setStoryGroup() override;

    int32_t m_nGuideId = 0;

protected:
    GuideStoryPlay(SceneBase* scene, int32_t sceneIndex, int32_t guideType, int32_t ORVL::TProfileDb::*stepField);
    int32_t& profileStep();
    void continueAfterUnplayableEnd() override { nextStep(); }
    // Steps 3 to 8 of doStory: the next step's group, or the scene's action step.
    void nextStep();

    int32_t m_nGuideType;
    int32_t ORVL::TProfileDb::*m_pStepField;
};

// A group chosen by a first key of the play and two keys of the scene.
class TrigStoryPlay : public StoryPlay {
public:
    // 1 when a story was running and this call went on with it (the keys are then
    // ignored); 0 otherwise, also when this call started a group.
    int32_t doStory(int32_t key1, int32_t key2);
    void setStoryGroup() override;

    int32_t m_nTrigKey1 = 0;
    int32_t m_nTrigKey2 = 0;

protected:
    TrigStoryPlay(SceneBase* scene, int32_t sceneIndex, int32_t firstKey);
    // The first key of the trigger table, read at each lookup.
    virtual int32_t firstKey() { return m_nFirstKey; }

    int32_t m_nFirstKey;
};

// ---- guide plays ---------------------------------------------------------------

class MainGuideStoryPlay : public GuideStoryPlay {
public:
    MainGuideStoryPlay(SceneBase* scene, int32_t sceneIndex, bool holdAtStep12);
    int32_t isCurGuideOver() override;
    bool m_bHoldAtStep12;
};

class ArenaGuideStoryPlay : public GuideStoryPlay {
public:
    ArenaGuideStoryPlay(SceneBase* scene, int32_t sceneIndex);
    int32_t isCurGuideOver() override;
};

class BeautyGuideStoryPlay : public GuideStoryPlay {
public:
    BeautyGuideStoryPlay(SceneBase* scene, int32_t sceneIndex);
    int32_t isCurGuideOver() override;
};

// A guide that leaves for the stage screen at step 20: the outfitting guides.
class StageEndGuideStoryPlay : public GuideStoryPlay {
public:
    int32_t isCurGuideOver() override;
    // The stage screen of CommData::m_nStageScreenMapId, mode 3, pushed.
    void equipmentGuideEnd();

protected:
    using GuideStoryPlay::GuideStoryPlay;
};

class EquipmentGuideStoryPlay : public StageEndGuideStoryPlay {
public:
    EquipmentGuideStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

class SectBookGuideStoryPlay : public StageEndGuideStoryPlay {
public:
    SectBookGuideStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

class SoulGuideStoryPlay : public GuideStoryPlay {
public:
    SoulGuideStoryPlay(SceneBase* scene, int32_t sceneIndex);
    int32_t isCurGuideOver() override;
};

class UpgradeGuideStoryPlay : public GuideStoryPlay {
public:
    UpgradeGuideStoryPlay(SceneBase* scene, int32_t sceneIndex);
    int32_t isCurGuideOver() override;
};

class BeautyChangeGuideStoryPlay : public GuideStoryPlay {
public:
    BeautyChangeGuideStoryPlay(SceneBase* scene, int32_t sceneIndex);
    int32_t isCurGuideOver() override;
};

// ---- trigger plays -------------------------------------------------------------

class MapNormalLevelTrigStoryPlay : public TrigStoryPlay {
public:
    MapNormalLevelTrigStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

class WorldMapTrigStoryPlay : public TrigStoryPlay {
public:
    WorldMapTrigStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

// The owning scene may set another guide type before each doStory.
class HomeTrigStoryPlay : public TrigStoryPlay {
public:
    HomeTrigStoryPlay(SceneBase* scene, int32_t sceneIndex);
    int32_t m_nGuideType;

protected:
    int32_t firstKey() override { return m_nGuideType; }
};

class PonyRollTrigStoryPlay : public TrigStoryPlay {
public:
    PonyRollTrigStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

class AchievementTrigStoryPlay : public TrigStoryPlay {
public:
    AchievementTrigStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

class DayTaskTrigStoryPlay : public TrigStoryPlay {
public:
    DayTaskTrigStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

class EquipStrongTrigStoryPlay : public TrigStoryPlay {
public:
    EquipStrongTrigStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

class SoulTrigStoryPlay : public TrigStoryPlay {
public:
    SoulTrigStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

class RandomGeneralStoryPlay : public TrigStoryPlay {
public:
    RandomGeneralStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

class MapTreasureStoryPlay : public TrigStoryPlay {
public:
    MapTreasureStoryPlay(SceneBase* scene, int32_t sceneIndex);
};

} // namespace tessel
