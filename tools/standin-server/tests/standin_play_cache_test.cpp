// "play" and the scenarios built on it as a test program's later processes read
// them from the file its first process kept: the very scenarios the build writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "StandinEntriesFile.h"
#include "StandinPlayExtremesScenario.h"
#include "StandinPlayGuidesScenario.h"
#include "StandinPlayLeagueScenario.h"
#include "StandinPlayScenario.h"
#include "StandinScenarioWriter.h"

namespace standin_play_cache_test {

using standin::ScenarioEntry;

TEST(StandinPlayScenario, EveryProcessOfAProgramSeesTheScenariosTheBuildWrites) {
    struct Case {
        const char* file;
        std::function<std::vector<ScenarioEntry>()> entries;
    } cases[] = {
        {STANDIN_PLAY_SCENARIO, [] { return standin::playScenario(); }},
        {STANDIN_PLAY_GUIDES_SCENARIO, [] { return standin::playGuidesScenario(); }},
        {STANDIN_PLAY_LEAGUE_SCENARIO, [] { return standin::playLeagueScenario(); }},
        {STANDIN_PLAY_EXTREMES_SCENARIO, [] { return standin::playExtremesScenario(); }},
    };
    char tmpl[] = "/tmp/standin-play-XXXXXX";
    const std::string folder = mkdtemp(tmpl);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream file(c.file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty());
        // This process's own, kept or built.
        EXPECT_EQ(text, standin::scenarioJson(c.entries(), standin::playScenarioRules()));

        const std::string path = folder + "/prog." + std::filesystem::path(c.file).stem().string();
        int builds = 0;
        auto build = [&] {
            ++builds;
            return c.entries();
        };
        standin::cachedEntries(path, "exe", build);
        const std::vector<ScenarioEntry> kept = standin::cachedEntries(path, "exe", build);
        EXPECT_EQ(1, builds) << "the second process reads what the first one kept";
        EXPECT_EQ(text, standin::scenarioJson(kept, standin::playScenarioRules()));
    }
    std::filesystem::remove_all(folder);
}

} // namespace standin_play_cache_test
