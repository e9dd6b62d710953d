// The elite progress bar drawn into the drawing recording: nothing at 0, the
// squeezed left cap alone for a fill narrower than it, both caps squeezed for a
// fill narrower than both, the three parts otherwise. Its pictures are object
// 884 of the demo project: left cap 8 x 16, right cap 10 x 16, middle 12 x 16.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CClip.h"
#include "CImageItem.h"
#include "CProject.h"
#include "CResFile.h"
#include "CSprite.h"
#include "G_ABaseTexture.h"
#include "PanelLayout.h"
#include "ProgressBar.h"
#include "app_render.h"
#include "demo_project_fixture.h"
#include "draw_recorder.h"

using namespace tessel;

namespace {

// One drawn picture: where the cursor stood, its width, and the horizontal scale in force.
struct Part {
    int x, y, w;
    float scale;
};

std::vector<Part> drawnParts() {
    std::vector<Part> parts;
    float scale = 1.0f;
    for (const DrawCall& c : DrawRecorder::calls()) {
        if (c.op == "appBeginScale")
            scale = c.floats[0];
        else if (c.op == "appEndScale")
            scale = 1.0f;
        else if (c.op == "drawBitmap")
            parts.push_back({c.cursorX + c.args[2], c.cursorY + c.args[3], c.args[4], scale});
    }
    return parts;
}

class EliteBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
        project = new CProject(folder.path(), 0);
        sprite.reset(copyProjectSprite(project, 884));
        ASSERT_NE(sprite, nullptr);
        // No GL here: the parts' decoded images get texture names of their own.
        for (int i = 0; i < 3; ++i) {
            CABase* frame = sprite->GetAction(i) != nullptr ? sprite->GetAction(i)->GetAction(0) : nullptr;
            auto* clip = frame != nullptr ? dynamic_cast<CClip*>(frame->GetAction(0)) : nullptr;
            ASSERT_TRUE(clip != nullptr && clip->m_pImage != nullptr && clip->m_pImage->m_pResFile != nullptr) << i;
            CResFile* res = clip->m_pImage->m_pResFile;
            res->AddUsedTime();
            ASSERT_NE(res->m_pTexture, nullptr) << i;
            res->m_pTexture->m_nTextureId = static_cast<uint32_t>(100 + i);
            images.push_back(res);
        }
    }
    void TearDown() override {
        for (CResFile* res : images)
            res->DecUsedTime();
        sprite.reset();
        delete project;
        appResetPlatformForTesting();
        DrawRecorder::reset();
    }
    std::vector<Part> draw(ProgressBar& bar) {
        DrawRecorder::clear();
        bar.draw();
        return drawnParts();
    }

    DemoProjectFolder folder;
    CProject* project = nullptr;
    std::unique_ptr<CSprite> sprite;
    std::vector<CResFile*> images;
};

} // namespace

TEST_F(EliteBarTest, ThreePartsByFill) {
    ProgressBar bar(sprite.get());
    bar.setSize(300, 30);
    bar.m_fMax = 100.0f;
    const int y = (30 - 16) / 2;
    const struct {
        const char* name;
        float max, value;
        std::vector<Part> parts;
    } rows[] = {
        {"a value of 0 draws nothing", 100, 0, {}},
        {"a fill of 6, narrower than the left cap", 100, 2, {{0, y, 8, 0.75f}}},
        {"a fill of 15, narrower than both caps: each squeezed to half",
         100,
         5,
         {{0, y, 8, 7.5f / 8}, {7, y, 10, 7.5f / 10}}},
        {"a half fill: the three parts", 100, 50, {{0, y, 8, 1.0f}, {8, y, 12, 11.0f}, {140, y, 10, 1.0f}}},
        {"a full bar", 100, 100, {{0, y, 8, 1.0f}, {8, y, 12, 23.5f}, {290, y, 10, 1.0f}}},
        {"a maximum of 0 is full, not a division by nothing",
         0,
         1,
         {{0, y, 8, 1.0f}, {8, y, 12, 23.5f}, {290, y, 10, 1.0f}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bar.m_fMax = row.max;
        bar.m_fValue = row.value;
        const std::vector<Part> parts = draw(bar);
        ASSERT_EQ(parts.size(), row.parts.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(parts[i].x, row.parts[i].x);
            EXPECT_EQ(parts[i].y, row.parts[i].y);
            EXPECT_EQ(parts[i].w, row.parts[i].w);
            EXPECT_NEAR(parts[i].scale, row.parts[i].scale, 1e-4f);
        }
    }
}

TEST_F(EliteBarTest, NoPictureDrawsNothing) {
    ProgressBar bar(nullptr);
    bar.setSize(300, 30);
    bar.m_fValue = 0.5f;
    EXPECT_TRUE(draw(bar).empty());
}
