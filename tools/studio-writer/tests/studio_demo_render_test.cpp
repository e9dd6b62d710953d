// The demo screen rendered for real: the generated project is loaded, its
// placeholder PNGs decoded and uploaded, the StudioWindow drawn into a headless
// EGL pbuffer and read back with glReadPixels. Each placeholder is a flat
// colour with a darker border and its id in the middle, so a pixel 10 px inside
// a corner shows which image is drawn there.
#include <gtest/gtest.h>

#include "CProject.h"
#include "CScene.h"
#include "StudioWindow.h"
#include "demo_project_fixture.h"
#include "egl_test_context.h"

using namespace tessel;

namespace {

// Manifest colours, as 0xRRGGBBAA read back over an opaque clear.
const uint32_t kScreenColour = 0x1E2A44FFu;
const uint32_t kButtonUp = 0x3FA34DFFu, kButtonDown = 0x2A6E34FFu;
const uint32_t kLampOff = 0x555555FFu, kLampOn = 0xF5D547FFu;

// The colour channels of a read-back pixel, each within 4 of the expected
// (blending and dithering may move the last bits).
::testing::AssertionResult near(uint32_t got, uint32_t want) {
    for (int shift = 8; shift < 32; shift += 8) {
        const int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
        if (a - b > 4 || b - a > 4) {
            return ::testing::AssertionFailure() << std::hex << got << " is not near " << want;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(DemoRender, TheScreenShowsThePlaceholderArtAndThePressedLook) {
    DemoProjectFolder folder;
    EglTestContext gl;
    ASSERT_TRUE(gl.open(800, 480)) << "no EGL context for GL ES 1.1";
    {
        StudioWindow w;
        w.setProject(new CProject(folder.path(), 0));
        w.loadMapScene(0);
        ASSERT_NE(w.getScene(), nullptr);

        gl.clear(0, 0, 0);
        w.draw();
        EXPECT_TRUE(near(gl.pixel(10, 10), kScreenColour));
        EXPECT_TRUE(near(gl.pixel(790, 470), kScreenColour));
        EXPECT_TRUE(near(gl.pixel(kButtonX + 10, kButtonY + 10), kButtonUp));
        EXPECT_TRUE(near(gl.pixel(kButtonX + kButtonW - 10, kButtonY + kButtonH - 10), kButtonUp));
        EXPECT_TRUE(near(gl.pixel(kButtonX + kButtonW + 10, kButtonY + 10), kScreenColour));
        EXPECT_TRUE(near(gl.pixel(kLampX + 10, kLampY + 10), kLampOff));

        // A finger on the button shows its pressed look; the lamp's second look is its "on".
        ASSERT_TRUE(w.touchEventDown(kButtonX + 20, kButtonY + 20));
        w.getScene()->GetSprite(1)->SetSubIndex(1);
        gl.clear(0, 0, 0);
        w.draw();
        EXPECT_TRUE(near(gl.pixel(kButtonX + 10, kButtonY + 10), kButtonDown));
        EXPECT_TRUE(near(gl.pixel(kLampX + 10, kLampY + 10), kLampOn));
        w.touchEventUp(kButtonX + 20, kButtonY + 20);
        w.hideNotify();
    }
}
