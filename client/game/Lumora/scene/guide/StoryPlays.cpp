// The concrete story plays: which configuration keys each reads, which step
// field of the profile a guide line follows, and the steps at which a guide
// leaves its scene for the next screen instead of going on.
#include "StoryPlay.h"

#include "CommData.h"
#include "ConfDefs.h"
#include "SceneBase.h"
#include "SceneManager.h"

namespace tessel {

namespace {

// Callers pass a TScenePara from their own stack, or null, so the pointer is good only until the
// calling method returns.
void go(ESceneIndex index, const TScenePara* para, bool push) {
    SceneManager::getInstance()->showScene(index, para, push);
}

// The step values below are compared with m_nGuideId after the base class has reported the current
// step over. kOutfitEndStep serves three lines: equipment, sect book and soul.
const int32_t kMainHoldStep = 12;
const int32_t kArenaBoardStep = 10009;
const int32_t kBeautyTeamStep = 117;
const int32_t kBeautyManageStep = 15;
const int32_t kOutfitEndStep = 20;
const int32_t kUpgradeEndStep = 23;
const int32_t kBeautyChangeHomeStep = 11;
const int32_t kBeautyChangeMainStep = 5;
const int32_t kTeamManageMode = 4;
const int32_t kStageScreenMode = 3;
const int32_t kBeautyChangeAfterTeam = 6;

} // namespace

// ---- guide plays ---------------------------------------------------------------

MainGuideStoryPlay::MainGuideStoryPlay(SceneBase* scene, int32_t sceneIndex, bool holdAtStep12)
    : GuideStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_MAIN, &ORVL::TProfileDb::guideId),
      m_bHoldAtStep12(holdAtStep12) {}

// Any base result other than 1 means the step is still running, and that answer is passed on as 0.
// The overrides below open with the same test, so none of them can jump before its step has ended.
int32_t MainGuideStoryPlay::isCurGuideOver() {
    if (GuideStoryPlay::isCurGuideOver() != 1)
        return 0;
    // Step 12 ends the main guide: the tutorial scenes hold there.
    return m_nGuideId == kMainHoldStep && m_bHoldAtStep12 ? 0 : 1;
}

// The step field is passed as a member pointer, so the step lives in the profile and not in the
// play. A play built later for the same line finds it there.
ArenaGuideStoryPlay::ArenaGuideStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : GuideStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_ARENA, &ORVL::TProfileDb::arenaGuideStep) {}

int32_t ArenaGuideStoryPlay::isCurGuideOver() {
    if (GuideStoryPlay::isCurGuideOver() != 1)
        return 0;
    // An ended step other than 10009 is reported as over. At 10009 the jump replaces going on, so
    // the result is 0 although the step itself has ended.
    if (m_nGuideId != kArenaBoardStep)
        return 1;
    TScenePara para;
    para.arg = 1;
    go(SCENE_JIE_BIAO, &para, false);
    return 0;
}

BeautyGuideStoryPlay::BeautyGuideStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : GuideStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_BEAUTY, &ORVL::TProfileDb::beautyHouseGuideStep) {}

// Two steps leave the scene: 117 goes to team management or the pet screen, depending on the
// team's size, and 15 goes to team management. Other ended steps return 1.
int32_t BeautyGuideStoryPlay::isCurGuideOver() {
    if (GuideStoryPlay::isCurGuideOver() != 1)
        return 0;
    if (m_nGuideId == kBeautyTeamStep) {
        CommData* model = data();
        const auto& team = model->m_stLoginData.team;
        // Choosing a slot other than the hero's needs at least two members. A smaller team goes to
        // the pet screen instead, and the beauty change step stays as it was.
        if (team.size() < 2) {
            go(SCENE_PET_MAIN, nullptr, true);
            return 0;
        }
        // Mode 4 makes TeamManageGuide run the beauty change family, whose play follows this
        // field. It is set before the jump so that the family starts at step 6.
        model->m_stProfile.beautyChangeGuideStep = kBeautyChangeAfterTeam;
        TScenePara para;
        para.mode = kTeamManageMode;
        // The first slot that is not the own hero; 1 when the team is the hero alone.
        para.arg = 1;
        const int32_t own = model->getNaturalPetId();
        // The result is a zero-based index into the team, not a general's id. With the hero in
        // slot 0 and another general in slot 1 the loop gives 1; with another general in slot 0 it
        // stops there and gives 0.
        for (size_t i = 0; i < team.size(); ++i) {
            if (team[i].generalId != own) {
                para.arg = static_cast<int32_t>(i);
                break;
            }
        }
        go(SCENE_TEAM_MANAGE_GUIDE, &para, false);
        return 0;
    }
    // Same scene and mode as step 117, but no slot is chosen and the stored beauty change step is
    // left alone, so that family resumes where it was.
    if (m_nGuideId == kBeautyManageStep) {
        TScenePara para;
        para.mode = kTeamManageMode;
        go(SCENE_TEAM_MANAGE_GUIDE, &para, false);
        return 0;
    }
    return 1;
}

// Shared by the equipment and sect book lines, which differ only in guide type and step field. At
// step 20 both leave for the stage screen.
int32_t StageEndGuideStoryPlay::isCurGuideOver() {
    if (GuideStoryPlay::isCurGuideOver() != 1)
        return 0;
    if (m_nGuideId != kOutfitEndStep)
        return 1;
    equipmentGuideEnd();
    return 0;
}

// Reopens the map kept in m_nStageScreenMapId and pushes the scene, unlike the soul line's end,
// which passes no parameters and does not push.
void StageEndGuideStoryPlay::equipmentGuideEnd() {
    TScenePara para;
    para.arg = data()->m_nStageScreenMapId;
    para.mode = kStageScreenMode;
    go(SCENE_POINTS, &para, true);
}

EquipmentGuideStoryPlay::EquipmentGuideStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : StageEndGuideStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_EQUIPMENT, &ORVL::TProfileDb::equipGuideStep) {}

SectBookGuideStoryPlay::SectBookGuideStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : StageEndGuideStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_ESCOTERICA, &ORVL::TProfileDb::bookSkillGuideStep) {}

SoulGuideStoryPlay::SoulGuideStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : GuideStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_SOUL, &ORVL::TProfileDb::soulGuideStep) {}

// Ends at step 20 like the stage-end plays but does not derive from them, so a change to
// equipmentGuideEnd does not reach this line.
int32_t SoulGuideStoryPlay::isCurGuideOver() {
    if (GuideStoryPlay::isCurGuideOver() != 1)
        return 0;
    if (m_nGuideId != kOutfitEndStep)
        return 1;
    go(SCENE_POINTS, nullptr, false);
    return 0;
}

UpgradeGuideStoryPlay::UpgradeGuideStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : GuideStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_UPGRADE, &ORVL::TProfileDb::upgradeGuideStep) {}

// At step 23 the stage screen opens with arg 1, a fixed map and not m_nStageScreenMapId, and with
// the soul scene as its return scene.
int32_t UpgradeGuideStoryPlay::isCurGuideOver() {
    if (GuideStoryPlay::isCurGuideOver() != 1)
        return 0;
    if (m_nGuideId != kUpgradeEndStep)
        return 1;
    TScenePara para;
    para.arg = 1;
    para.returnScene = SCENE_SOUL;
    para.mode = kStageScreenMode;
    go(SCENE_POINTS, &para, true);
    return 0;
}

BeautyChangeGuideStoryPlay::BeautyChangeGuideStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : GuideStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_BEAUTYCHANGE, &ORVL::TProfileDb::beautyChangeGuideStep) {}

// Step 5 leaves for the main guide's scene and step 11 for the home scene; both return 0 so that
// the line does not also go on here. Other ended steps return 1.
int32_t BeautyChangeGuideStoryPlay::isCurGuideOver() {
    if (GuideStoryPlay::isCurGuideOver() != 1)
        return 0;
    if (m_nGuideId == kBeautyChangeHomeStep) {
        TScenePara para;
        para.arg = 3;
        para.mode = 8;
        go(SCENE_HOME, &para, false);
        return 0;
    }
    if (m_nGuideId == kBeautyChangeMainStep) {
        go(SCENE_MAIN_GUIDE, nullptr, false);
        return 0;
    }
    return 1;
}

// ---- trigger plays -------------------------------------------------------------

MapNormalLevelTrigStoryPlay::MapNormalLevelTrigStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_LEVELMAP) {}

// Trigger plays hand over only a guide type; unlike the guide plays they name no step field of the
// profile.
WorldMapTrigStoryPlay::WorldMapTrigStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_WORLDMAP) {}

// The type is also kept in the play's own m_nGuideType, so the two arguments must stay equal.
// SoulTrigStoryPlay uses this same type.
HomeTrigStoryPlay::HomeTrigStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_UPGRADE), m_nGuideType(ORVL::GUIDE_TYPE_UPGRADE) {}

PonyRollTrigStoryPlay::PonyRollTrigStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_BEAUTY) {}

AchievementTrigStoryPlay::AchievementTrigStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_RULEGENERATE) {}

// Shares its guide type with PonyRollTrigStoryPlay; what differs between the two is the class and
// the scene index the caller passes.
DayTaskTrigStoryPlay::DayTaskTrigStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_BEAUTY) {}

EquipStrongTrigStoryPlay::EquipStrongTrigStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_EQUIPMENT) {}

SoulTrigStoryPlay::SoulTrigStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_UPGRADE) {}

RandomGeneralStoryPlay::RandomGeneralStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_RANDOMGENERATE) {}

// Uses the same guide type as RandomGeneralStoryPlay.
MapTreasureStoryPlay::MapTreasureStoryPlay(SceneBase* scene, int32_t sceneIndex)
    : TrigStoryPlay(scene, sceneIndex, ORVL::GUIDE_TYPE_RANDOMGENERATE) {}

} // namespace tessel
