// The stage road's fight loop on the real client: replies answered by the
// stand-in (one-shot answers of the test's own records), read by the road as
// event 12001; the switch a reply made; the ok dialog and its buttons; story
// groups of the road written into the configuration. Each case runs in a
// process of its own; table-like cases share its one client.
#pragma once

#include <string>
#include <vector>

#include "NotificationCenter.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneRegistry.h"
#include "StandinScenarioWriter.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "FightDetailNewPanel.h"
#include "StarAwardItem.h"
#include "StarAwardPanel.h"
#include <algorithm>
#include "road_screen.h"

namespace roadtest {

class RoadLoopTest : public RoadScreenTest {
protected:
    void SetUp() override {
        RoadScreenTest::SetUp();
        // The world map stays a placeholder here, so a switch to it shows its parameters.
        SceneRegistry::registerScene(SCENE_WORLD_MAP, {});
    }
    // The road sends cmd with `in`; the stand-in answers `out` under `status`
    // once. True when the answer arrived and the queue is idle.
    template <typename In, typename Out> bool answer(uint32_t cmd, In in, const Out& out, int status = 0) {
        server().scenario().queueReply(cmd, standin::recordReply(cmd, out, status).reply);
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        const size_t before = requestsOf(cmd).size();
        root()->m_pProtocolTransfer->addTask(road(), data()->m_pProtocolData->genRequestString(cmd, in), cmd, true,
                                             false);
        const bool ok = pumpUntilAnswered(cmd, before + 1);
        screen.tick();
        return ok;
    }
    // The stand-in's answer to a fight on `stage` of `map`: the report's result,
    // the map's new progress and the stage's record after one win.
    static ORVL::TPkNewPveLvlBossHighGradeParamOut fightReply(int map, int stage, bool won, int passed, int stars,
                                                              bool cleared) {
        ORVL::TPkNewPveLvlBossHighGradeParamOut out;
        out.pkReport.result = won ? 1 : 0;
        out.result.mapId = map;
        out.result.stageId = stage;
        out.result.passedCount = passed;
        out.result.stage.stageId = stage;
        out.result.stage.winCount = 1;
        out.result.stage.stars = stars;
        out.result.mapCleared = cleared;
        out.hasBeauty = false;
        out.hasGeneral = false;
        return out;
    }
    // Any request record for commands whose request the road never builds itself.
    bool answerPlain(uint32_t cmd, int status = 0) {
        return answer(cmd, ORVL::TPveLvlAwardParamIn(), tessel::TBareReply<ORVL::TDataNotify>(), status);
    }

    struct Switch {
        int index = 0, arg = 0, arg2 = 0, mode = 0;
        bool pushed = false;
        bool operator==(const Switch& o) const {
            return index == o.index && arg == o.arg && arg2 == o.arg2 && mode == o.mode && pushed == o.pushed;
        }
    };
    // The placeholder on show with its parameters (index 0 when the road or
    // another real scene is on show), and whether it went into the history.
    Switch shownSwitch() {
        Switch s;
        screen.tick();
        if (PlaceholderScene* p = placeholder()) {
            s.index = p->getSceneIndex();
            s.arg = p->getShownPara().arg;
            s.arg2 = p->getShownPara().arg2;
            s.mode = p->getShownPara().mode;
            s.pushed = !history().empty() && history().back() == p->getSceneIndex();
        } else {
            // A real scene: its index only (its parameters are its own).
            for (ESceneIndex real : {SCENE_HOME, SCENE_CHUANG_DANG, SCENE_WORLD_MAP, SCENE_FIGHT, SCENE_LOGIN}) {
                if (screen.current() == SceneManager::getInstance()->getScene(real)) {
                    s.index = real;
                    s.pushed = !history().empty() && history().back() == real;
                }
            }
        }
        return s;
    }

    // The texts of a dialog's labels, joined.
    std::string dialogText(Component* dialog) { return screen.joinedTexts(dialog); }
    // Taps button `number` (studio sprite 1 or 2) of the road's ok dialog.
    void tapOkButton(int number) {
        StudioDialog* dialog = road()->m_pOkDialog;
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(screen.tapSprite(dialog, number, dialog->getX(), dialog->getY())) << "button " << number;
        screen.tick();
    }

    // A story group of the road under (type, code): one dialogue line per entry,
    // each line's hint type and awards as given.
    struct Line {
        int32_t hintType = 0;
        std::vector<ORVL::TAwardCF> awards;
    };
    void addStory(int32_t type, int32_t code, const std::vector<Line>& lines) {
        ORVL::TConfData& conf = data()->m_stConfData;
        const int32_t groupId = 90000 + type * 1000 + code;
        conf.triggerStoryGroups[4][type][code] = groupId;
        ORVL::TStoryGroupCF group;
        group.id = groupId;
        group.sceneId = SCENE_POINTS;
        group.triggerType = type;
        group.triggerCode = code;
        for (size_t i = 0; i < lines.size(); ++i) {
            ORVL::TDialogCF dialog;
            dialog.id = groupId * 10 + static_cast<int32_t>(i);
            dialog.texts = {"……"};
            dialog.hintType = lines[i].hintType;
            dialog.awards = lines[i].awards;
            // Both masters' lines: the player's master picks the set.
            conf.dialogs[dialog.id] = dialog;
            conf.dialogs2[dialog.id] = dialog;
            ORVL::TStoryCF step;
            step.stepType = 2;
            step.dialogId = dialog.id;
            group.stories.push_back(step);
        }
        conf.storyGroups[groupId] = group;
    }
    static ORVL::TStoryGroupCF groupOf(int32_t type, int32_t code) {
        ORVL::TStoryGroupCF group;
        group.triggerType = type;
        group.triggerCode = code;
        return group;
    }
    // The pair the road's story player last started (its keys), and whether a group runs.
    std::pair<int, int> storyKeys() { return {road()->m_pStoryPlay->m_nTrigKey1, road()->m_pStoryPlay->m_nTrigKey2}; }
    bool storyRuns() { return road()->m_pStoryPlay->m_nStep != StoryPlay::STORY_STEP_IDLE; }
    // Ends any running story without its end handler, and forgets the last started one.
    void resetStory() {
        MapNormalLevelTrigStoryPlay* play = road()->m_pStoryPlay;
        play->m_nStep = StoryPlay::STORY_STEP_IDLE;
        play->m_nTrigKey1 = play->m_nTrigKey2 = 0;
        data()->m_stLastTrigStory = TLastTrigStory();
        road()->removeAllPopComponent();
    }
    // Whether the road (shown or not) observes the notice.
    bool observes(const char* name) {
        auto* r = dynamic_cast<PointsScene*>(SceneManager::getInstance()->getScene(SCENE_POINTS));
        return NotificationCenter::sharedNotificationCenter()->observerExisted(r, name);
    }
    // Game time passes by ticks: ms of it, or until done holds.
    void passTime(uint64_t ms) {
        screen.tickWithin(ms, [] { return false; });
    }
    // The award panel is on the road's pop-ups for the map, its cards shown (the get
    // button up) or chosen (the get button down).
    static bool awardPanelShows(PointsScene* r, int mapId, int status) {
        MapAwardPanel* panel = r->m_pMapAwardPanel;
        return r->hasPopComponent(panel) && panel->m_nMapId == mapId && panel->m_pGetButton != nullptr &&
               panel->m_pGetButton->isVisible() == (status == AWARD_STATUS_SHOW);
    }
    // Star rows marked with a value no state has; a rebuild of the rows drops the mark.
    static constexpr int kStaleRow = 77;
    void markStarRows() {
        for (StarAwardItem* row : road()->m_pStarAwardPanel->m_vItems)
            row->setIntValue(0, kStaleRow);
    }
    bool starRowsRebuilt() {
        const auto& rows = road()->m_pStarAwardPanel->m_vItems;
        return !rows.empty() && std::none_of(rows.begin(), rows.end(),
                                             [](StarAwardItem* row) { return row->getIntValue(0) == kStaleRow; });
    }
    // The fight entry panel on show for a stage (0: not on show).
    int fightPanelStage() {
        FightDetailNewPanel* panel = road()->m_pFightDetailPanel;
        return road()->hasPopComponent(panel) ? panel->m_nLvlId : 0;
    }
};

} // namespace roadtest
