// Bars, a slider and image text drawn from sprites of the demo project,
// written by the studio writer at test time: sprite 371 is the scroll bar
// (actions 0, 1, 2 the top cap 10 x 10, the middle piece 10 x 20 and the bottom
// cap 10 x 10), sprite 372 three glyphs of 6 x 16, 10 x 16 and 10 x 20. Their
// parts are studio actions, whose frames answer GetActWidth/GetActHeight with 0,
// so these tests catch widgets that measure the parts that way.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "CProject.h"
#include "CResFile.h"
#include "CSprite.h"
#include "G_ABaseTexture.h"
#include "ImageText.h"
#include "Progress.h"
#include "ScrollBarRender.h"
#include "Slider.h"
#include "demo_project_fixture.h"
#include "widget_fixture.h"

using namespace tessel;
using widgettest::WidgetTest;

namespace {

const int kScrollBarSprite = 371;
const int kGlyphSprite = 372;

class ProjectBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        project = new CProject(folder.path(), 0);
        project->addUsedCount();
        sprite = dynamic_cast<CSprite*>(project->GetObject(kScrollBarSprite, TYPE_SPRITE));
        ASSERT_NE(sprite, nullptr);
        project->InitFileRes(sprite); // decodes the parts' images
        // No GL here: the decoded images get texture names of their own.
        fakeTextures({7, 8, 9});
    }
    void fakeTextures(std::initializer_list<int> images) {
        for (int image : images) {
            auto* res = dynamic_cast<CResFile*>(project->GetObject(image, TYPE_RES));
            ASSERT_NE(res, nullptr);
            ASSERT_NE(res->m_pTexture, nullptr);
            res->m_pTexture->m_nTextureId = static_cast<uint32_t>(100 + image);
        }
    }
    void TearDown() override {
        if (sprite) {
            project->FreeFileRes(sprite);
        }
        WidgetTest::TearDown();
        project->decUsedCount();
        if (project->getUsedCount() <= 0) {
            delete project;
        }
    }
    // The drawn images in order: (cursor y, drawn height) of each drawBitmap.
    static std::vector<std::pair<int, int>> drawnRows() {
        std::vector<std::pair<int, int>> rows;
        for (const DrawCall& c : DrawRecorder::callsOf("drawBitmap")) {
            rows.emplace_back(c.cursorY + c.args[3], c.args[5]);
        }
        return rows;
    }

    DemoProjectFolder folder;
    CProject* project = nullptr;
    CSprite* sprite = nullptr;
};

} // namespace

TEST_F(ProjectBarTest, TheScrollBarSpriteReportsTheSizesOfItsParts) {
    ASSERT_EQ(sprite->GetActionCount(), 3);
    const std::pair<int, int> sizes[3] = {{10, 10}, {10, 20}, {10, 10}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CABase* part = sprite->GetAction(i);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getWidth(), sizes[i].first);
        EXPECT_EQ(part->getHeight(), sizes[i].second);
    }
    ScrollBarRender render(sprite);
    EXPECT_EQ(render.m_nWidth, 10); // the game's scroll bar width
    EXPECT_EQ(render.m_nHeight, 10);
}

TEST_F(ProjectBarTest, TheScrollBarStacksItsPartsByTheirHeights) {
    ScrollBarRender render(sprite);
    // View 100 of content 200 at the top: a 50 pixel bar, top cap, one middle
    // piece ((50 - 10 - 10 - 1) / 20), bottom cap under it.
    DrawRecorder::clear();
    render.draw(true, 100, 0, 10, 100, 0, 200);
    const std::vector<std::pair<int, int>> expected = {{0, 10}, {10, 20}, {30, 10}};
    EXPECT_EQ(drawnRows(), expected);
    for (const DrawCall& c : DrawRecorder::callsOf("drawBitmap")) {
        EXPECT_EQ(c.cursorX + c.args[2], 100);
    }
    // Content 4 times the view: the 25 pixel bar grows to the top cap and one
    // middle piece (30), too short for a middle: the bottom cap under the top cap.
    DrawRecorder::clear();
    render.draw(true, 100, 0, 10, 100, 0, 400);
    EXPECT_EQ(drawnRows(), (std::vector<std::pair<int, int>>{{0, 10}, {10, 10}}));
}

TEST_F(ProjectBarTest, AProgressFromAProjectSpriteStretchesItsMiddle) {
    // As a progress bar the same sprite is left cap (10 wide), right cap (10
    // wide) and middle piece (10 wide).
    Progress bar(sprite);
    bar.setSize(200, 40);
    bar.m_nProgressWidth = 100;
    DrawRecorder::clear();
    bar.draw();
    const std::vector<DrawCall> drawn = DrawRecorder::callsOf("drawBitmap");
    ASSERT_EQ(drawn.size(), 3u);
    const int y = (40 - 10) / 2;
    // Left cap, then the middle at the left cap's right edge, then the right cap.
    const int xs[3] = {0, 10, 90};
    const int hs[3] = {10, 10, 20};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].cursorX + drawn[i].args[2], xs[i]);
        EXPECT_EQ(drawn[i].cursorY + drawn[i].args[3], y);
        EXPECT_EQ(drawn[i].args[5], hs[i]);
    }
    // The middle is stretched to 100 - 10 - 10 = 80 pixels.
    EXPECT_FLOAT_EQ(sprite->GetAction(2)->getScaleX(), 8.0f);
    EXPECT_FLOAT_EQ(sprite->GetAction(0)->getScaleX(), 1.0f);
    const std::vector<DrawCall> scales = DrawRecorder::callsOf("appBeginScale");
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_FLOAT_EQ(scales[0].floats[0], 8.0f);
}

TEST_F(ProjectBarTest, ASliderCentresAndRunsAProjectThumbByItsActionSize) {
    // The thumb is a private copy of the sprite: action 0 is 10 x 10.
    auto* thumb = new CSprite(project);
    thumb->CopyFrom(sprite);
    CABase track;
    track.initBound(0, 0, 200, 40);
    Slider slider(&track, thumb, new Progress(nullptr));
    EXPECT_EQ(thumb->getY(), (40 - 10) / 2);
    slider.doSlideProgress(1.0f);
    EXPECT_EQ(thumb->getX(), 200 - 10);
    EXPECT_EQ(slider.m_pProgress->m_nProgressWidth, 200);
}

TEST_F(ProjectBarTest, ImageTextPlacesProjectGlyphsByTheirActionSizes) {
    auto* glyphs = dynamic_cast<CSprite*>(project->GetObject(kGlyphSprite, TYPE_SPRITE));
    ASSERT_NE(glyphs, nullptr);
    project->InitFileRes(glyphs);
    fakeTextures({4});
    // "0" is the 6 x 16 glyph, "1" the 10 x 16 one, "2" the 10 x 20 one.
    ImageText text(new std::string("012"), glyphs, new int[3]{0, 1, 2}, 3);
    EXPECT_EQ(text.getHeight(), 16) << "the first entry's glyph";
    text.setString("1a02");
    EXPECT_EQ(text.getWidth(), 10 + 6 + 10);
    EXPECT_EQ(text.getHeight(), 16);

    struct Case {
        ImageText::Align align;
        int width;
        int firstX;
    } cases[] = {{ImageText::ALIGN_LEFT, 26, 0}, {ImageText::ALIGN_RIGHT, 40, 14}, {ImageText::ALIGN_CENTER, 40, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        text.setAlign(c.align);
        text.setSize(c.width, 16);
        DrawRecorder::clear();
        text.draw();
        std::vector<std::pair<int, int>> at;
        for (const DrawCall& d : DrawRecorder::callsOf("drawBitmap")) {
            at.emplace_back(d.cursorX + d.args[2], d.cursorY + d.args[3]);
        }
        // Side by side by their widths; each centred on the label's height.
        const std::vector<std::pair<int, int>> expected = {
            {c.firstX, 0}, {c.firstX + 10, 0}, {c.firstX + 16, (16 - 20) / 2}};
        EXPECT_EQ(at, expected);
    }
    project->FreeFileRes(glyphs);
}
