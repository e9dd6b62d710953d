// The meet widgets on a project that lacks some of their art: a missing layout
// element or sprite leaves its part out or at empty bounds with one log line
// naming the scene and the id, a missing object's action leaves its part out,
// and every widget still works; a row not on the meet scene logs its tap.
#include "meet_screen.h"

#include <algorithm>

#include "BeautyListZone.h"
#include "BeautyZoneRows.h"
#include "CAction.h"
#include "CourtyardGPopPanel.h"
#include "GetMLTipsPanel.h"
#include "List.h"
#include "PonyRollListItem.h"
#include "StudioModel.h"

namespace meettest {
namespace {

class MeetBeautiesSoundForms : public MeetScreen {};

// Takes an element out of one layer by its number. A project without that scene or layer is left
// as it is, and the scene index is tested before the layer index because the second test reads the
// scene. All placements with the number go, so a later lookup cannot fall back on a duplicate.
void dropPlacement(StudioProject& project, size_t sceneId, size_t layer, int element) {
    if (project.scenes.size() <= sceneId || project.scenes[sceneId].layers.size() <= layer)
        return;
    auto& placements = project.scenes[sceneId].layers[layer].placements;
    placements.erase(std::remove_if(placements.begin(), placements.end(),
                                    [element](const StudioPlacement& p) { return p.element == element; }),
                     placements.end());
}

// A plain substring match: the order of the lines and how often they occur are not checked.
bool logs(const std::string& log, const std::string& line) {
    return log.find(line) != std::string::npos;
}

// The art is removed through the start options, so the widgets are built from the reduced project.
// Each widget is then used in turn under a single capture of stderr, and the log is compared at
// the end.
TEST_F(MeetBeautiesSoundForms, MissingArtIsLeftOutWithALogLine) {
    screentest::ScreenHarness::Options options;
    options.editDemoProject = [](StudioProject& project) {
        dropPlacement(project, 170, 0, 5); // the row's frame area
        dropPlacement(project, 170, 1, 0); // its state button
        dropPlacement(project, 171, 0, 6); // the pop-up's name
        dropPlacement(project, 171, 0, 7); // its detail zone's place
        dropPlacement(project, 171, 1, 0); // its pursue button
        dropPlacement(project, 171, 1, 8); // its event button
        dropPlacement(project, 495, 1, 0); // the base row's mark
        dropPlacement(project, 497, 0, 2); // the skill anchors
        dropPlacement(project, 497, 0, 4);
        // Scene 544 keeps one layout layer with no placements, so a lookup finds layer 0 but
        // neither element 0 nor element 2 on it, as the expected lines at the end say.
        if (project.scenes.size() > 544u) {
            StudioMapLayer empty;
            empty.layout = true;
            project.scenes[544].layers = {empty};
        }
        // The sprites stay and lose their actions, so the object is still found and the failure
        // comes from the action lookup.
        for (size_t object : {685u, 1709u, 542u})
            if (project.sprites.size() > object)
                project.sprites[object].actions.clear();
    };
    start(options);
    // Started after start(), so lines logged while the client starts are not part of the compared
    // text.
    testing::internal::CaptureStderr();

    auto* row = new PonyRollListItem(host);
    host->append(row);
    host->addToRecycleList(row);
    ORVL::TBeautyCF known = cf(BeautyPlayer::kKnown);
    row->bindData(&known);
    row->setHaveOffset(true);
    screen.tick();
    EXPECT_EQ(row->m_pGradeFrame, nullptr);
    EXPECT_EQ(row->m_pStateButton, nullptr);
    ASSERT_NE(row->m_pPortrait, nullptr);
    tapComponent(row->m_pPortrait, 0, 0);
    EXPECT_EQ(host->shown, (std::vector<int>{BeautyPlayer::kKnown})) << "the figure still opens the pop-up";

    // This row hangs on the host, so it is drawn and tapped there, but its owner is another scene.
    // Its tap must therefore end in a log line instead of a pop-up. It stands at x 400, and the
    // tap below passes the same offset.
    auto* strayOwner = new OtherHost(project);
    host->addToRecycleList(strayOwner);
    auto* stray = new PonyRollListItem(strayOwner);
    host->append(stray);
    host->addToRecycleList(stray);
    stray->setPosition(400, 0);
    stray->bindData(&known);
    screen.tick();
    tapComponent(stray->m_pPortrait, 400, 0);

    auto* zone = new BeautyListZone(project);
    host->append(zone);
    host->addToRecycleList(zone);
    // This beauty has three fate generals, so the null frames below come from the missing art and
    // not from an empty list.
    zone->setData(BeautyPlayer::kIntimate, 1, true);
    screen.tick();
    // Rows are taken by their fixed place in the list: 1 is the fate row, 2 the skill row. A
    // changed order turns the cast into null and stops the test at the assertion.
    auto* fates = dynamic_cast<BeautyPet*>(zone->m_pList->getList().at(1));
    ASSERT_NE(fates, nullptr);
    for (CAction* frame : fates->m_vFrames)
        EXPECT_EQ(frame, nullptr);
    auto* skills = dynamic_cast<BeautySkill*>(zone->m_pList->getList().at(2));
    ASSERT_NE(skills, nullptr);
    ASSERT_NE(skills->m_pFateSkillIcon, nullptr);
    // A missing anchor does not cost the row its icon: the icon is still made and falls back to x
    // 0.
    EXPECT_EQ(skills->m_pFateSkillIcon->getX(), 0) << "at the row's origin without its anchor";

    auto* panel = new PonyRollPopPanel(host);
    host->m_pPopPanel = panel;
    panel->show(known);
    screen.tick();
    EXPECT_TRUE(host->hasPopComponent(panel));
    EXPECT_EQ(panel->m_pPursueButton, nullptr);
    EXPECT_EQ(panel->m_pEventButton, nullptr);
    EXPECT_EQ(panel->m_pCharmIcon, nullptr);
    EXPECT_NE(panel->m_pSilverPanel, nullptr);
    // Without its layout element the detail zone is still created, at x 0 of the panel.
    EXPECT_EQ(panel->m_pListZone->getX(), 0);
    ASSERT_TRUE(screen.tapSprite(panel, PonyRollPopPanel::kCloseSprite, panel->getX(), panel->getY()));
    EXPECT_FALSE(host->hasPopComponent(panel)) << "the close sprite still closes it";

    auto* tips = new GetMLTipsPanel(host);
    host->addToRecycleList(tips);
    tips->show();
    screen.tick();
    EXPECT_TRUE(host->hasPopComponent(tips));
    // The key press is followed by a tick before the panel is looked for again on the host's
    // pop-ups.
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    EXPECT_FALSE(host->hasPopComponent(tips)) << "the back key closes it";

    const std::string log = testing::internal::GetCapturedStderr();
    // Which message appears depends on the lookup: the button dropped from layer 1 of scene 170 is
    // reported as a missing sprite type, the one dropped from layer 1 of scene 171 as a missing
    // layout element. Beauty 1006 is the one bound to the stray row. Each line is an EXPECT, so
    // one run reports all that are absent.
    for (const char* line : {
             "studio scene 170 has no layout element 5 on layer 0",
             "studio scene 170 has no sprite of type 0",
             "studio sprite 685 has no action 3",
             "PonyRollListItem: the row of beauty 1006 is not on the meet scene; no pop-up",
             "studio sprite 1709 has no action 0",
             "studio scene 495 has no layout element 0 on layer 1",
             "studio scene 497 has no layout element 2 on layer 0",
             "studio scene 497 has no layout element 4 on layer 0",
             "studio scene 171 has no layout element 0 on layer 1",
             "studio scene 171 has no layout element 6 on layer 0",
             "studio scene 171 has no layout element 7 on layer 0",
             "studio scene 171 has no layout element 8 on layer 1",
             "studio sprite 542 has no action 0",
             "studio scene 544 has no layout element 0 on layer 0",
             "studio scene 544 has no layout element 2 on layer 0",
         })
        EXPECT_TRUE(logs(log, line)) << line << "\n" << log;
}

} // namespace
} // namespace meettest
