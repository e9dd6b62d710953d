// The fixture of the SDK's programs that need no started client: a platform
// instance of its own on the drawing recording, so ticks run posted tasks.
#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "EventFace.h"
#include "PublisherStandin.h"
#include "SdkHttpTransport.h"
#include "SdkSettings.h"
#include "app_os.h"
#include "app_render.h"
#include "draw_recorder.h"

namespace SdkStandinTest_cpp {
// A platform instance that does nothing, so that ticks run posted tasks.
class TickApp : public EventFace {
public:
    bool isVisible() override { return false; }
    void setX(int) override {}
    void setY(int) override {}
    void setPosition(int, int) override {}
    int getX() override { return 0; }
    int getY() override { return 0; }
    void setWidth(int v) override { m_w = v; }
    void setHeight(int v) override { m_h = v; }
    void setSize(int w, int h) override {
        m_w = w;
        m_h = h;
    }
    int getWidth() override { return m_w; }
    int getHeight() override { return m_h; }
    void handle(float) override {}
    void draw() override {}
    bool keyPressed(int) override { return false; }
    bool keyReleased(int) override { return false; }
    bool touchEventDown(int, int) override { return false; }
    bool touchEventMoved(int, int) override { return false; }
    bool touchEventUp(int, int) override { return false; }
    void setFPS(int v) override { m_fps = v; }
    int getFPS() override { return m_fps; }
    int getFreshSX() override { return 0; }
    int getFreshSY() override { return 0; }
    int getFreshEX() override { return 0; }
    int getFreshEY() override { return 0; }
    void clearFreshRect() override {}
    void addToFreshRect(int, int, int, int) override {}

private:
    int m_w = 800, m_h = 480, m_fps = 30;
};

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    return remove(path);
}

void removeTree(const std::string& dir) {
    if (!dir.empty())
        nftw(dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

} // namespace SdkStandinTest_cpp

namespace pzsdk_testing {

using namespace SdkStandinTest_cpp;

bool pumpUntil(const std::function<bool()>& done, int maxMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    for (;;) {
        appRender();
        DrawRecorder::clear(); // the calls only: the view keeps its size
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // Waiting on the peer's I/O, not on the clock: the test clock stands still.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SdkStandinTest::SetUp() {
    PublisherStandin& s = standin();
    ASSERT_TRUE(s.running());
    ASSERT_TRUE(s.reset());
    appResetPlatformForTesting();
    DrawRecorder::reset();
    appInit(new TickApp());      // the platform owns it
    appOnSizeChanged(1136, 640); // a phone's screen: the reports carry its resolution
    char tmpl[] = "/tmp/pzsdk-case-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    m_dataRoot = tmpl;
    appSetAppDataRoot(m_dataRoot);
    pointSdkSettingsAt(s);
}

void SdkStandinTest::TearDown() {
    sdkHttpStop();
    appResetPlatformForTesting();
    removeTree(m_dataRoot);
}

void SdkStandinTest::useCaFile(const std::string& path) {
    setenv("PZSDK_CA_FILE", path.c_str(), 1);
    SdkSettings::reload();
}

} // namespace pzsdk_testing
