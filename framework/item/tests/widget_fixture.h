// Shared by the widget tests: a test clock, an application root whose velocity
// tracker is fed the way the root feeds it, and three-part sprites made of plain
// coloured parts so each drawn part shows up as one recorded fillRect.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CSprite.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_os.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "fake_clock.h"

namespace widgettest {

using lumora_test::FakeClock;

// A sprite whose actions are plain parts of the given sizes, told apart by colour.
struct PartSprite {
    explicit PartSprite(const std::vector<std::pair<int, int>>& sizes) : sprite(nullptr) {
        sprite.InitBaseActionSize(static_cast<int>(sizes.size()));
        for (size_t i = 0; i < sizes.size(); ++i) {
            parts.emplace_back(new tessel::CABase());
            parts.back()->setSize(sizes[i].first, sizes[i].second);
            parts.back()->setBackColor(colorOf(static_cast<int>(i)));
            sprite.SetAction(parts.back().get(), static_cast<int>(i));
        }
        sprite.setSize(sizes.empty() ? 0 : sizes[0].first, sizes.empty() ? 0 : sizes[0].second);
    }
    static uint32_t colorOf(int part) { return 0xFF000001u + static_cast<uint32_t>(part); }
    // The recorded drawings of one part: fillRect calls in its colour.
    static std::vector<DrawCall> drawn(int part) {
        std::vector<DrawCall> out;
        for (const DrawCall& c : DrawRecorder::callsOf("fillRect")) {
            if (c.color == colorOf(part)) {
                out.push_back(c);
            }
        }
        return out;
    }

    std::vector<std::unique_ptr<tessel::CABase>> parts; // declared first: the sprite does not own them
    tessel::CSprite sprite;
};

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
        setViewWidth(800);
        setViewHeight(480);
        root = new tessel::SystemManager();
        appInit(root); // the platform owns it and deletes it in TearDown
    }
    void TearDown() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
    }

    // Touches as the root passes them on: every point feeds the velocity tracker,
    // which goes back to the pool before the release is handled.
    bool down(tessel::Component& c, int x, int y) {
        root->beginTrack(x, y);
        return c.touchEventDown(x, y);
    }
    bool move(tessel::Component& c, int x, int y) {
        root->beginTrack(x, y);
        return c.touchEventMoved(x, y);
    }
    bool up(tessel::Component& c, int x, int y) {
        root->beginTrack(x, y);
        root->m_pVelocityTracker->recycle();
        return c.touchEventUp(x, y);
    }
    // One frame: the clock moves on, then the component's tick.
    void tick(tessel::Component& c, int ms = 16) {
        FakeClock::advance(static_cast<uint64_t>(ms));
        c.handle(ms / 1000.0f);
    }

    FakeClock testClock{1000000};
    tessel::SystemManager* root = nullptr;
};

} // namespace widgettest
