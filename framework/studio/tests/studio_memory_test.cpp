// Memory bound of project loads: small hostile files that once took hundreds of
// megabytes (or aborted) stop at the load's budget with one log line, and the
// heap they take at their peak stays within that budget; the densest real
// records still load.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "StudioFormat.h"
#include "StudioRead.h"
#include "StudioWindow.h"
#include "alloc_meter.h"
#include "app_file.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "studio_bytes.h"
#include "studio_fuzz_entry.h"

using namespace tessel;

namespace {

// What a read of n source bytes may create under the budget of the given
// floor and rate, with room for what the charges leave out (list growth, the
// live-object registry, strings) and for the project's own objects, which a
// budget of a few kilobytes (the fuzz target's) cannot cover.
size_t bound(size_t sourceBytes, int64_t floor, int64_t perSourceByte) {
    const size_t budget = static_cast<size_t>(floor) + static_cast<size_t>(perSourceByte) * sourceBytes;
    return budget + budget / 8 + 16 * 1024;
}

size_t lines(const std::string& log) {
    return static_cast<size_t>(std::count(log.begin(), log.end(), '\n'));
}

// What the one line names: "studio project: WHAT (N bytes) would pass ...".
std::string guardOf(const std::string& log) {
    const std::string head = "studio project: ";
    const size_t from = log.find(head);
    const size_t to = log.find(" (", from);
    return from == std::string::npos || to == std::string::npos
               ? std::string()
               : log.substr(from + head.size(), to - from - head.size());
}

// Reads each project under a budget of this floor and rate, makes every
// object it holds (as screens would, one by one), and copies scene 0 for a
// window where those are meant to fit: each stops at the budget with one line
// and a peak within it. Answers the guard each one stopped at.
std::vector<std::string> expectEachStopsAtTheBudget(const std::vector<StudioHostile>& projects, int64_t floor,
                                                    int64_t perSourceByte) {
    std::vector<std::string> guards;
    StudioRead::setBudgetScale(floor, perSourceByte);
    for (const StudioHostile& h : projects) {
        SCOPED_TRACE(h.name);
        std::string bytes = h.bytes;
        EXPECT_LT(bytes.size(), 70u * 1024);
        bool loadFailed = false, copyFailed = false;
        bool windowEmpty = false;
        size_t peak = 0;
        testing::internal::CaptureStderr();
        {
            lumora_test::AllocMeter meter;
            {
                CProject* p = new CProject(std::string(), 0);
                p->LoadResPackageFromMemory(reinterpret_cast<unsigned char*>(&bytes[0]), static_cast<int>(bytes.size()),
                                            true);
                for (int t = 0; t < kStudioCategoryCount; ++t) {
                    p->GetObjectList(t);
                }
                loadFailed = StudioRead::failed();
                if (h.copyOnly) {
                    StudioWindow window;
                    window.setProject(p); // the window deletes the project with its last use
                    window.loadMapScene(0, true);
                    copyFailed = StudioRead::failed();
                    windowEmpty = window.getScene() == nullptr;
                } else {
                    delete p;
                }
            }
            peak = meter.peakBytes();
        }
        const std::string log = testing::internal::GetCapturedStderr();
        if (h.copyOnly) {
            EXPECT_FALSE(loadFailed);
            EXPECT_TRUE(copyFailed);
            EXPECT_TRUE(windowEmpty);
        } else {
            EXPECT_TRUE(loadFailed);
        }
        EXPECT_EQ(lines(log), 1u) << log;
        EXPECT_NE(log.find("memory budget"), std::string::npos) << log;
        EXPECT_LT(peak, bound(bytes.size(), floor, perSourceByte)) << "source " << bytes.size() << " bytes";
        guards.push_back(guardOf(log));
    }
    StudioRead::setBudgetScale(StudioRead::kBudgetFloor, StudioRead::kBudgetPerSourceByte);
    return guards;
}

} // namespace

// The real budget, and the fuzz target's far smaller one with the same kinds
// sized for it: its seeds must meet the guards the real files meet, or the
// fuzzer stops reaching the code behind them.
TEST(StudioMemory, HostileFilesStopAtTheBudgetWithOneLine) {
    LUMORA_REQUIRE_ALLOC_METER();
    appResetPlatformForTesting();
    DrawRecorder::reset();
    setViewWidth(800);
    setViewHeight(480);
    const std::vector<std::string> real =
        expectEachStopsAtTheBudget(studioHostileProjects(), StudioRead::kBudgetFloor, StudioRead::kBudgetPerSourceByte);
    const std::vector<std::string> fuzz = expectEachStopsAtTheBudget(
        studioFuzzBudgetHostileProjects(), kStudioFuzzBudgetFloor, kStudioFuzzBudgetPerSourceByte);
    EXPECT_EQ(fuzz, real);
}

// Layers of a kind without a layout read no bytes for their elements, so only
// the budget bounds what their counts cost. Where the load finds the end of a
// scene's record it charges each layer and its count as reading it does: the
// hostile file of such layers stops there, with one line, before anything is
// made (charged nothing, it looped over every count: seconds for 66 KB), and a
// scene of a few such layers loads and is made whole.
TEST(StudioMemory, LayersOfAKindWithoutALayoutAreChargedByTheLoad) {
    std::vector<StudioHostile> hostile = studioHostileProjects();
    auto layers = std::find_if(hostile.begin(), hostile.end(), [](const StudioHostile& h) {
        return std::string(h.name) == "layers beyond the configured kinds";
    });
    ASSERT_NE(layers, hostile.end());
    testing::internal::CaptureStderr();
    {
        CProject p(std::string(), 0);
        p.LoadResPackageFromMemory(reinterpret_cast<unsigned char*>(&layers->bytes[0]),
                                   static_cast<int>(layers->bytes.size()), true);
        EXPECT_TRUE(StudioRead::failed()) << "the load itself stops";
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(log), 1u) << log;
    EXPECT_EQ(guardOf(log), "layer elements") << log;

    // Version 4.0, sections 0 to 5 empty, one scene of six layers: four of the
    // configured kinds without elements, then kinds 4 and 5 with three each.
    Bytes b;
    b.i32(0).u8(4).u8(0).i16(0).u8(1).u8(0).i16(0).u8(10).u8(7);
    for (int section = 0; section < 6; ++section)
        b.i16(0);
    b.i16(1).i16(0).i16(6);
    for (int layer = 0; layer < 6; ++layer)
        b.u8(0).i16(layer < 4 ? 0 : 3).i16(0).i16(0).i16(0).i16(0);
    testing::internal::CaptureStderr();
    CProject p(std::string(), 0);
    p.LoadResPackageFromMemory(b.b.data(), static_cast<int>(b.b.size()), true);
    EXPECT_FALSE(StudioRead::failed());
    auto* scene = dynamic_cast<CScene*>(p.GetObject(0, TYPE_SCENE));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetLayerCount(), 6);
    EXPECT_EQ(scene->m_vLayers[5]->m_vElements.size(), 3u);
}

// The densest records of real projects are the empty frames of a file before
// version 3.1: two bytes each for a frame object of some 540 bytes. Ten full
// sections of them read as one load (as chunks are) take more than the floor
// covers, and the load still reads them all, and every one of them is made.
TEST(StudioMemory, TheDensestRealRecordsLoadWithinTheBudget) {
    const int kFrames = 32767, kSections = 10;
    std::string section;
    section.push_back(static_cast<char>(kFrames >> 8));
    section.push_back(static_cast<char>(kFrames & 0xFF));
    section.append(static_cast<size_t>(kFrames) * 2, '\0'); // frames of no clips

    CProject p(std::string(), 0);
    p.m_nVersionMajor = 3;
    p.m_nVersionMinor = 0;
    p.m_nSourceBytes = static_cast<int64_t>(section.size()) * kSections;
    testing::internal::CaptureStderr();
    {
        StudioRead::Budget budget(p.m_nSourceBytes);
        for (int i = 0; i < kSections; ++i) {
            app_ifstream s(reinterpret_cast<unsigned char*>(&section[0]), static_cast<int>(section.size()));
            p.ReadSection(s, 2, 1); // the frame section of the old order
        }
        EXPECT_FALSE(StudioRead::failed());
    }
    const std::vector<CABase*>* frames = p.GetObjectList(TYPE_FRAME);
    EXPECT_FALSE(StudioRead::failed());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(frames->size(), static_cast<size_t>(kFrames) * kSections);
    EXPECT_EQ(std::count(frames->begin(), frames->end(), nullptr), 0);
    EXPECT_EQ(frames->back()->m_nId, kFrames - 1);
}
