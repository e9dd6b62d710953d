// "play" as a test program's later processes read it from the file its first
// process kept: the very scenario the build writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "StandinEntriesFile.h"
#include "StandinPlayScenario.h"
#include "StandinScenarioWriter.h"

namespace standin_play_cache_test {

TEST(StandinPlayScenario, EveryProcessOfAProgramSeesThePlayTheBuildWrites) {
    std::ifstream file(STANDIN_PLAY_SCENARIO, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    // This process's own, kept or built.
    EXPECT_EQ(text, standin::scenarioJson(standin::playScenario(), standin::playScenarioRules()));

    char tmpl[] = "/tmp/standin-play-XXXXXX";
    const std::string folder = mkdtemp(tmpl);
    const std::string path = folder + "/prog.play";
    int builds = 0;
    auto build = [&] {
        ++builds;
        return standin::playScenario();
    };
    standin::cachedEntries(path, "exe", build);
    const std::vector<standin::ScenarioEntry> kept = standin::cachedEntries(path, "exe", build);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(1, builds) << "the second process reads what the first one kept";
    EXPECT_EQ(text, standin::scenarioJson(kept, standin::playScenarioRules()));
}

} // namespace standin_play_cache_test
