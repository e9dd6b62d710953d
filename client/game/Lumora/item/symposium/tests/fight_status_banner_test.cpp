// The tournament's fight status banner on the real client, on a test host
// scene and the test clock: its three centred labels at their bases, the red
// finished and preparing texts, and the green count-down, written at most once
// per server second while shown, which turns to the red finished text by
// itself when its target passes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "CABase.h"
#include "CSymposiumFightStatusBanner.h"
#include "CommData.h"
#include "LMGameSystem.h"
#include "SceneBase.h"
#include "ScreenHarness.h"
#include "StringItem.h"

using namespace tessel;

namespace {

struct BannerHostScene : SceneBase {
    explicit BannerHostScene(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = BACK_MODE_HOME;
    }
};

class TournamentBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.start()) << screen.error();
        screen.setPixels(false);
        host = new BannerHostScene(screen.mainProject());
        screen.show(host);
        banner = new CSymposiumFightStatusBanner(screen.mainProject());
        banner->setPosition(120, 60);
        host->append(banner);
        host->addToRecycleList(banner);
    }
    // Server now becomes that second, at the start of the second.
    void serverAt(int64_t second) {
        const uint64_t intoSecond = screen.now() % 1000;
        if (intoSecond != 0)
            screen.advance(1000 - intoSecond);
        screen.root()->m_pCommData->m_llServerTimeOffset = second - static_cast<int64_t>(screen.now() / 1000);
    }
    std::string status() const { return banner->m_pStatusText->getString(); }
    uint32_t colour() const { return banner->m_pStatusText->getFrontColor(); }

    screentest::ScreenHarness screen;
    BannerHostScene* host = nullptr;
    CSymposiumFightStatusBanner* banner = nullptr;
};

TEST_F(TournamentBannerTest, StatusAndCountDownOncePerServerSecondWhileShown) {
    const uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u;
    struct {
        StringItem* label;
        int base;
    } labels[] = {{banner->m_pTitleText, 1}, {banner->m_pStatusText, 2}, {banner->m_pDesText, 0}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.base);
        CABase* area = banner->getBaseInLayout(0, l.base);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(l.label->getX(), area->getX());
        EXPECT_EQ(l.label->getY(), area->getY());
        EXPECT_EQ(l.label->getWidth(), area->getWidth());
        EXPECT_EQ(l.label->m_nAlign, 1);
    }
    EXPECT_EQ(banner->m_pTitleText->getFontHeight(), 20);
    banner->setFightTitle("64强");
    banner->setFightDes("64进32，胜者晋级");
    EXPECT_STREQ(banner->m_pTitleText->getString(), "64强");
    EXPECT_STREQ(banner->m_pDesText->getString(), "64进32，胜者晋级");

    // Finished and preparing are written at once, and no second changes them.
    serverAt(1700000000);
    banner->setFightStatus(SYMPOSIUM_STATUS_FINISHED, 1700000000 + 60);
    EXPECT_EQ(status(), "已结束");
    EXPECT_EQ(colour(), kRed);
    banner->setFightStatus(SYMPOSIUM_STATUS_PREPARING, 1700000000 + 60);
    EXPECT_EQ(status(), "准备中");
    EXPECT_EQ(colour(), kRed);
    screen.advance(2000);
    screen.tick(2);
    EXPECT_EQ(status(), "准备中");

    // Count-downs: written at the next frame of a new server second.
    const struct Row {
        const char* what;
        int64_t now;
        unsigned long long target;
        const char* text;
        uint32_t colour;
    } rows[] = {
        {"3725 s", 1700000100, 1700000100 + 3725, "1:02:05后开战", kGreen},
        {"one second", 1700000200, 1700000201, "0:00:01后开战", kGreen},
        {"hours past a day", 1700000300, 1700000300 + 90061, "25:01:01后开战", kGreen},
        {"the target now", 1700000400, 1700000400, "已结束", kRed},
        {"a target passed", 1700000500, 1700000000, "已结束", kRed},
        {"target INT32_MAX", 2147483000, INT32_MAX, "0:10:47后开战", kGreen},
        {"target past int32", 2147483100, 1ull << 40, "0:09:07后开战", kGreen},
        {"target INT32_MIN", 1700000600, static_cast<unsigned long long>(static_cast<long long>(INT32_MIN)), "已结束",
         kRed},
        {"target 0", 1700000700, 0, "已结束", kRed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        banner->setFightStatus(SYMPOSIUM_STATUS_PREPARING, 0);
        serverAt(row.now);
        banner->setFightStatus(SYMPOSIUM_STATUS_COUNTDOWN, row.target);
        EXPECT_EQ(status(), "准备中") << "nothing is written before the next frame";
        screen.tick();
        EXPECT_EQ(status(), row.text);
        EXPECT_EQ(colour(), row.colour);
    }

    // The target passes with no call from outside: red within a second.
    serverAt(1700001000);
    banner->setFightStatus(SYMPOSIUM_STATUS_COUNTDOWN, 1700001002);
    screen.tick();
    EXPECT_EQ(status(), "0:00:02后开战");
    screen.advance(1000);
    screen.tick();
    EXPECT_EQ(status(), "0:00:01后开战");
    screen.advance(1000);
    screen.tick();
    EXPECT_EQ(status(), "已结束");
    EXPECT_EQ(colour(), kRed);
    banner->m_pStatusText->setString("");
    screen.advance(1000);
    screen.tick();
    EXPECT_EQ(status(), "已结束") << "written again each second while it counts";

    // A switch between two counting stages in one server second keeps the old
    // count-down until the next second; one from a stage finished a while ago
    // counts at the next frame.
    serverAt(1700002000);
    banner->setFightStatus(SYMPOSIUM_STATUS_COUNTDOWN, 1700002100);
    screen.tick();
    EXPECT_EQ(status(), "0:01:40后开战");
    banner->setFightStatus(SYMPOSIUM_STATUS_COUNTDOWN, 1700002050);
    screen.tick();
    EXPECT_EQ(status(), "0:01:40后开战");
    screen.advance(1000);
    screen.tick();
    EXPECT_EQ(status(), "0:00:49后开战");
    banner->setFightStatus(SYMPOSIUM_STATUS_FINISHED, 0);
    screen.advance(5000);
    screen.tick();
    banner->setFightStatus(SYMPOSIUM_STATUS_COUNTDOWN, 1700002100);
    screen.tick();
    EXPECT_EQ(status(), "0:01:34后开战");

    // Hidden, nothing changes; shown again, it counts at the next frame.
    banner->setVisible(false);
    screen.advance(3000);
    screen.tick(3);
    EXPECT_EQ(status(), "0:01:34后开战");
    banner->setVisible(true);
    screen.tick();
    EXPECT_EQ(status(), "0:01:31后开战");
}

} // namespace
