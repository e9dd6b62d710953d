// The interaction widgets and panels on a project that lacks their art: scenes
// 470 and 20 without their elements and sprites, the pictures' objects empty.
// Each look-up logs one line naming the scene and the id, and nothing touches
// what is missing.
#include "interaction_screen.h"

#include <string>

#include "BeautyBatchLovePanel.h"
#include "BeautyIconItem.h"
#include "CSprite.h"
#include "OXResultPopPanel.h"
#include "SlipPanel.h"
#include "StudioModel.h"

using namespace tessel;

namespace interactiontest {
namespace {

// Starts the client on a project whose layouts and pictures for these widgets are blanked, puts
// the icon, the slip area, the flower panel and the result panel through their normal calls, then
// judges them by the error log. The capture begins before the client starts and ends after the
// last panel is hidden, so it spans every look-up between. Counting a message's occurrences lets
// the test ask for exactly one line, not just some line.
int linesWith(const std::string& log, const std::string& key) {
    int n = 0;
    for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
        ++n;
    return n;
}

class BeautyInteractionArt : public InteractionScreen {
protected:
    screentest::ScreenHarness::Options startOptions() override {
        screentest::ScreenHarness::Options options;
        options.editDemoProject = [](StudioProject& p) {
            StudioMapLayer empty;
            empty.layout = true;
            // Each scene keeps one empty layout layer, so a look-up finds layer 0 and fails at the
            // element, which is the message the test expects. The size check leaves a project
            // without that scene alone.
            for (size_t scene : {470u, 20u})
                if (p.scenes.size() > scene)
                    p.scenes[scene].layers = {empty};
            // The sprites are emptied in place, not erased, so the numbers of all the others stay
            // as they are.
            for (int sprite : {495, 1058, 1757, 865, 998, 739, 411, 407, 415, 422, 537, 1821})
                if (static_cast<int>(p.sprites.size()) > sprite)
                    p.sprites[sprite] = StudioSprite();
        };
        return options;
    }
    void SetUp() override {
        // Has to come before the base SetUp, which starts the client, or lines logged during the
        // start would be lost.
        testing::internal::CaptureStderr();
        InteractionScreen::SetUp();
    }
};

TEST_F(BeautyInteractionArt, MissingArt) {
    ASSERT_FALSE(HasFatalFailure());
    auto* icon = new BeautyIconItem(project, B::kReady);
    host->addToRecycleList(icon);
    icon->setFlag(2);
    icon->setItemFocus(true);

    CSprite area(nullptr);
    area.setPosition(200, 60);
    area.setSize(400, 360);
    auto* slip = new SlipPanel(host, project, &area, 0);
    host->append(slip);
    host->addToRecycleList(slip);
    slip->refresh(B::kReady, SlipPanel::MODE_READY);
    // A press held for 400 ms and then dragged 40 pixels, all inside the area that spans x 200 to
    // 600 and y 60 to 420.
    screen.touchDown(300, 260);
    screen.tick();
    screen.advance(400);
    screen.touchMove(340, 260);
    screen.tick(20);
    screen.touchUp(340, 260);
    screen.tick();

    auto* flowers = new CBeautyBatchLovePanel(project, host);
    host->addToRecycleList(flowers);
    flowers->show(B::kHalfFavour);
    screen.tick();
    EXPECT_TRUE(host->hasPopComponent(flowers)) << "shown without its art";
    flowers->hide();

    auto* result = new OXResultPopPanel(host);
    host->addToRecycleList(result);
    ORVL::TBeautyCF row;
    data->getBeautyCF(B::kReady, row);
    for (int32_t stunt : {0, B::kStuntActive}) {
        data->m_stLoginData.beautyStunt = stunt;
        result->show(row);
        screen.tick();
    }
    data->m_stLoginData.beauties[B::kReady].beauty.state = 3;
    result->show(row); // a new stunt, of an empty icon object
    screen.tick();
    result->hide();
    const std::string log = testing::internal::GetCapturedStderr();

    // Focus frame, frame, head, ready mark and badge: a missing picture still takes its place
    // among the children.
    EXPECT_EQ(icon->getComponentsCount(), 5) << "empty pictures stand in";
    EXPECT_EQ(linesWith(log, "studio sprite 495 has no action 0"), 1) << log;
    EXPECT_EQ(linesWith(log, "studio sprite 1058 has no action 2"), 1) << log;
    EXPECT_EQ(linesWith(log, "studio scene 470 has no layout element 7 on layer 0"), 1) << log;
    EXPECT_EQ(linesWith(log, "studio scene 470 has no sprite of type 3"), 1) << log;
    EXPECT_EQ(linesWith(log, "studio scene 20 has no sprite of type 7"), 1) << log;
    // The result panel was shown three times and may repeat this look-up, so only a lower bound
    // holds here.
    EXPECT_GE(linesWith(log, "studio scene 20 has no layout element 7 on layer 0"), 1) << log;
    EXPECT_EQ(result->m_pResultBanner, nullptr);
    EXPECT_EQ(result->m_pOkButton, nullptr);
    EXPECT_EQ(flowers->m_pSlider->getWidth(), 0) << "a track the project lacks gives empty bounds";
}

} // namespace
} // namespace interactiontest
