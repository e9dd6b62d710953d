/*
 * Plays configured story groups step by step for a scene and reports back when a group ends. A
 * lookup copies the group into the player, startStory plays one step and moves the index on, and
 * the scene calls doStory again when that step is finished. The end of a group is therefore
 * handled one call after its last step was started. The index is the shared state: negative values
 * mean idle or ended, others name the step to play next. Guide plays take their group from a
 * profile step, trigger plays from keys.
 */
#include "StoryPlay.h"

#include "CAction.h"
#include "CProject.h"
#include "CommData.h"
#include "SceneBase.h"
#include "StoryDialogPanel.h"
#include "StudioFormat.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

namespace {
const int32_t kStepAnimation = 1;
const int32_t kStepDialogue = 2;
const int32_t kMasterSecondDialogues = 1;
} // namespace

StoryPlay::StoryPlay(SceneBase* scene, int32_t sceneIndex) : m_pScene(scene), m_nSceneIndex(sceneIndex) {
    m_pDialogPanel = new StoryDialogPanel(scene);
    if (scene != nullptr)
        scene->addToRecycleList(m_pDialogPanel);
}

StoryPlay::~StoryPlay() {
    if (m_pAnimation != nullptr) {
        if (m_pScene != nullptr)
            m_pScene->remove(m_pAnimation);
        m_pAnimation->StopAnim();
        SystemManager::deleteGC(m_pAnimation);
    }
}

CommData* StoryPlay::data() {
    return m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
}

void StoryPlay::storyEndNotify() {
    if (m_pScene != nullptr)
        m_pScene->storyEndNotify(m_stStoryGroup);
}

// A failed lookup returns before the copy. Group id 0, which setStoryGroup leaves when nothing
// matches, is looked up like any other id.
int32_t StoryPlay::getStoryCF() {
    setStoryGroup();
    CommData* model = data();
    if (model == nullptr)
        return 0;
    const auto& groups = model->m_stConfData.storyGroups;
    auto it = groups.find(m_nStoryGroupId);
    if (it == groups.end())
        return 0;
    m_stStoryGroup = it->second;
    return 1;
}

const ORVL::TDialogCF* StoryPlay::dialogRow(int32_t id) {
    CommData* model = data();
    if (model == nullptr)
        return nullptr;
    // The player's master picks the set of lines, for every line anew.
    const auto& rows = model->m_stProfile.masterId == kMasterSecondDialogues ? model->m_stConfData.dialogs2
                                                                             : model->m_stConfData.dialogs;
    auto it = rows.find(id);
    return it != rows.end() ? &it->second : nullptr;
}

CABase* StoryPlay::animationSource(const ORVL::TAnimationCF& row) {
    CProject* project = m_pScene != nullptr ? m_pScene->getProject() : nullptr;
    CABase* object = project != nullptr ? project->GetObject(row.objectId, TYPE_SPRITE) : nullptr;
    return object != nullptr ? object->GetAction(0) : nullptr;
}

// With three steps the index goes 0, 1, 2 and then STORY_STEP_ENDED. A group with one step is
// marked ended as soon as that step has been started.
void StoryPlay::advance() {
    const int32_t count = static_cast<int32_t>(m_stStoryGroup.stories.size());
    m_nStep = m_nStep + 1 >= count ? STORY_STEP_ENDED : m_nStep + 1;
}

void StoryPlay::startStory() {
    if (m_nStep < 0)
        return;
    CommData* model = data();
    // Each pass either plays a step and returns or skips it through advance. After the last step
    // advance sets a negative index, which ends the loop.
    while (m_nStep >= 0 && m_nStep < static_cast<int32_t>(m_stStoryGroup.stories.size())) {
        const ORVL::TStoryCF& step = m_stStoryGroup.stories[static_cast<size_t>(m_nStep)];
        if (step.stepType == kStepDialogue) {
            if (const ORVL::TDialogCF* row = dialogRow(step.dialogId)) {
                playDialog(*row);
                return;
            }
            appLog("story group %d: step %d has no dialogue line %d; skipped\n", m_stStoryGroup.id, m_nStep,
                   step.dialogId);
        } else if (step.stepType == kStepAnimation) {
            const ORVL::TAnimationCF* row = nullptr;
            if (model != nullptr) {
                auto it = model->m_stConfData.animations.find(step.dialogId);
                if (it != model->m_stConfData.animations.end())
                    row = &it->second;
            }
            if (row == nullptr) {
                appLog("story group %d: step %d has no animation %d; skipped\n", m_stStoryGroup.id, m_nStep,
                       step.dialogId);
            } else if (animationSource(*row) == nullptr) {
                // Played, an empty copy would never end and the input lock it raises would never fall.
                appLog("story group %d: step %d: project object %d has no action 0; skipped\n", m_stStoryGroup.id,
                       m_nStep, row->objectId);
            } else {
                playAnimation(*row);
                return;
            }
        } else {
            appLog("story group %d: step %d is of kind %d; skipped\n", m_stStoryGroup.id, m_nStep, step.stepType);
        }
        advance();
    }
    // Nothing playable was left (an empty group included): the group ends now.
    if (m_stStoryGroup.stories.empty())
        appLog("story group %d has no steps; it ends at once\n", m_stStoryGroup.id);
    // The index is idle before the scene is told, so a handler can start another story. If it did,
    // the index has changed and the follow-up below is left out, since it would disturb the new
    // story.
    m_nStep = STORY_STEP_IDLE;
    storyEndNotify();
    if (m_nStep == STORY_STEP_IDLE)
        continueAfterUnplayableEnd();
}

// The index moves on while the line is still showing, so the doStory call after it closes finds
// the next step, or the ended mark after the last line.
void StoryPlay::playDialog(const ORVL::TDialogCF& row) {
    m_pDialogPanel->bindConf(row);
    m_pDialogPanel->show();
    advance();
}

void StoryPlay::playAnimation(const ORVL::TAnimationCF& row) {
    if (m_pAnimation != nullptr) {
        m_pScene->remove(m_pAnimation);
        m_pAnimation->StopAnim();
        // The previous animation's end notice may be what called us: it goes at the end of the frame.
        SystemManager::deleteGC(m_pAnimation);
        m_pAnimation = nullptr;
    }
    // The scene gets its own copy, so the play count and listener set below do not touch the
    // action held by the project.
    auto* animation = new CAction(m_pScene->getProject());
    if (CABase* source = animationSource(row))
        animation->CopyFrom(source);
    m_pAnimation = animation;
    m_pScene->append(animation);
    // Set after CopyFrom, so that values brought in by the copy cannot replace them.
    animation->m_nPlayTimes = 1;
    animation->m_nPlayedTimes = 0;
    animation->setActionChangeListener(m_pScene);
    animation->StartAnim(false);
    // Nothing in this class lowers the lock again; that falls to the scene, which is the
    // animation's listener.
    ++m_pScene->m_nInputLockCount;
    advance();
}

void StoryPlay::setDialogVisible(bool visible) {
    m_pDialogPanel->setVisible(visible);
}

// ---- guide plays ---------------------------------------------------------------

GuideStoryPlay::GuideStoryPlay(SceneBase* scene, int32_t sceneIndex, int32_t guideType,
                               int32_t ORVL::TProfileDb::*stepField)
    : StoryPlay(scene, sceneIndex), m_nGuideType(guideType), m_pStepField(stepField) {
    // A new player resumes at the step stored in the profile; without data it stays at 0.
    if (data() != nullptr)
        m_nGuideId = profileStep();
}

// Returns a reference into the live profile, so assigning to it changes the stored step. It does
// not check data(), so callers must do that first.
int32_t& GuideStoryPlay::profileStep() {
    return data()->m_stProfile.*m_pStepField;
}

void GuideStoryPlay::setStoryGroup() {
    m_nStoryGroupId = 0;
    CommData* model = data();
    if (model == nullptr)
        return;
    const auto& types = model->m_stConfData.guideStoryGroups;
    auto type = types.find(m_nGuideType);
    if (type == types.end())
        return;
    auto group = type->second.find(m_nGuideId);
    if (group != type->second.end())
        m_nStoryGroupId = group->second;
}

void GuideStoryPlay::updateGuideId() {
    if (data() != nullptr)
        profileStep() = m_nGuideId;
}

// With 5 in both places the next step may start. Once nextStep has raised m_nGuideId to 6, this
// gives 0 until the profile holds 6 as well.
int32_t GuideStoryPlay::isCurGuideOver() {
    return data() != nullptr && m_nGuideId == profileStep() ? 1 : 0;
}

// While the scene's handler runs, the profile is still one step behind, so under the base
// isCurGuideOver a doStory call from the handler starts no new group.
void GuideStoryPlay::storyEndNotify() {
    StoryPlay::storyEndNotify();
    updateGuideId();
}

// Take a profile at 5 and a group of two steps for step 6. The first call raises m_nGuideId to 6
// and plays index 0, the second plays index 1 and marks the end, and the third writes 6 to the
// profile and tries step 7.
void GuideStoryPlay::doStory() {
    if (m_nStep == STORY_STEP_ENDED) {
        m_nStep = STORY_STEP_IDLE;
        storyEndNotify();
        // The scene's end handler may have started a story itself.
        if (m_nStep != STORY_STEP_IDLE)
            return;
    }
    if (m_nStep >= 0) {
        startStory();
        return;
    }
    nextStep();
}

void GuideStoryPlay::nextStep() {
    if (isCurGuideOver() != 1)
        return;
    ++m_nGuideId;
    // A step without a group, or with a nonzero guideAction, belongs to the scene. m_nGuideId
    // stays raised, so under the base check further doStory calls do nothing until the profile
    // catches up.
    if (getStoryCF() != 1 || m_stStoryGroup.guideAction != 0) {
        // The profile keeps the old step until the scene records this one.
        m_pScene->guideNotify(m_nGuideId);
        return;
    }
    if (m_stStoryGroup.sceneId != m_nSceneIndex ||
        !m_pScene->isStoryTrig(m_stStoryGroup.triggerType, m_stStoryGroup.triggerCode)) {
        // Takes the increment back, so that the same step is tried again on the next call; left
        // raised, it would no longer match the profile.
        --m_nGuideId;
        return;
    }
    m_nStep = 0;
    startStory();
}

// ---- trigger plays -------------------------------------------------------------

TrigStoryPlay::TrigStoryPlay(SceneBase* scene, int32_t sceneIndex, int32_t firstKey)
    : StoryPlay(scene, sceneIndex), m_nFirstKey(firstKey) {}

// Looks up three levels, the first key and then the two scene keys; a miss at any level leaves the
// id at 0.
void TrigStoryPlay::setStoryGroup() {
    m_nStoryGroupId = 0;
    CommData* model = data();
    if (model == nullptr)
        return;
    const auto& types = model->m_stConfData.triggerStoryGroups;
    auto type = types.find(firstKey());
    if (type == types.end())
        return;
    auto first = type->second.find(m_nTrigKey1);
    if (first == type->second.end())
        return;
    auto second = first->second.find(m_nTrigKey2);
    if (second != first->second.end())
        m_nStoryGroupId = second->second;
}

int32_t TrigStoryPlay::doStory(int32_t key1, int32_t key2) {
    // After an ended group the same call goes on to try the keys it was given, unless the end
    // handler has already started a story.
    if (m_nStep == STORY_STEP_ENDED) {
        m_nStep = STORY_STEP_IDLE;
        storyEndNotify();
        // The scene's end handler may have started the next story itself.
        if (m_nStep != STORY_STEP_IDLE)
            return 0;
    }
    if (m_nStep >= 0) {
        startStory();
        return 1;
    }
    m_nTrigKey1 = key1;
    m_nTrigKey2 = key2;
    // Unlike the guide plays, a group with a nonzero guideAction is not handed to the scene; it
    // simply does not start.
    if (getStoryCF() != 1 || m_stStoryGroup.guideAction != 0 || m_stStoryGroup.sceneId != m_nSceneIndex)
        return 0;
    // A refusal leaves the index idle, so the scene can offer the same keys again later.
    if (m_pScene->isStoryTrig(m_stStoryGroup.triggerType, m_stStoryGroup.triggerCode)) {
        m_nStep = 0;
        startStory();
    }
    return 0;
}

} // namespace tessel
