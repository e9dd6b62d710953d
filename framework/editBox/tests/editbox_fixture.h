// An application root on a test clock with recorded drawing, for the web view
// item and edit box tests.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SystemManager.h"
#include "app_native.h"
#include "app_os.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "fake_clock.h"

namespace editboxtest {

class RootTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
        setViewWidth(800);
        setViewHeight(480);
        appOnSizeChanged(800, 480);
        root = new tessel::SystemManager();
        appInit(root); // the platform owns it and deletes it in TearDown
    }
    void TearDown() override {
        tessel::SystemManager::gc();
        appEndTextInput();
        appResetPlatformForTesting();
        DrawRecorder::reset();
    }
    // The texts a component draws, in order: labels render a line into a
    // texture once (drawText) and then draw that texture (drawBitmap).
    std::vector<std::string> drawnTexts(tessel::Component& c) {
        harvest();
        DrawRecorder::clear();
        c.draw();
        harvest();
        std::vector<std::string> out;
        for (const DrawCall& call : DrawRecorder::callsOf("drawBitmap")) {
            auto it = m_textures.find(call.texture);
            if (it != m_textures.end())
                out.push_back(it->second);
        }
        return out;
    }

    lumora_test::FakeClock testClock{1000000};
    tessel::SystemManager* root = nullptr;

private:
    void harvest() {
        for (const DrawCall& call : DrawRecorder::callsOf("drawText"))
            m_textures[call.texture] = call.text;
    }
    std::map<int, std::string> m_textures;

protected:
};

} // namespace editboxtest
