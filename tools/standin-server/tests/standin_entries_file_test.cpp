// Scenario entries kept in a file between processes: every field comes back, a
// file of another stamp or a damaged one is refused, and the cache builds only
// when its file does not answer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "StandinEntriesFile.h"
#include "StandinScenario.h"
#include "StandinScenarioWriter.h"

namespace standin_entries_file_test {

using standin::Fault;
using standin::ScenarioEntry;

ScenarioEntry answer(uint32_t cmd, int status, const std::string& data, Fault fault = Fault::None,
                     uint32_t otherCmd = 0, bool once = false) {
    ScenarioEntry e;
    e.cmd = cmd;
    e.reply.status = status;
    e.reply.data = data;
    e.reply.fault = fault;
    e.reply.otherCmd = otherCmd;
    e.once = once;
    return e;
}

// One of each kind of answer, every field set somewhere.
std::vector<ScenarioEntry> everyKind() {
    return {
        answer(7, -3001, std::string("\x00\x01\xff", 3)),
        answer(65, 65535, "", Fault::OtherCommand, 66),
        answer(4, 2, "once", Fault::StaleRequestId, 0, true),
        standin::forSession("tok", answer(4, 3, "session once", Fault::NoAnswer, 0, true)),
        standin::keyedBy(1, "17", standin::keyedBy(2, "-5", answer(7, 0, "map 17"))),
        standin::inCycle(standin::keyedBy(1, "30002,30001", answer(19, 0, "second"))),
        standin::whenMarked("books", "read", standin::marking("rebuilt", "", answer(18, 0, "after"))),
        standin::marking("books", "read", answer(19, 0, "books", Fault::Chunked)),
        standin::echoing(3, answer(186, 0, "typed")),
        standin::atNow(0, 0, standin::atNow(1, INT32_MIN, answer(201, 0, "goods"))),
    };
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh temporary folder, removed with what it holds.
class TempFolder {
public:
    TempFolder() {
        char tmpl[] = "/tmp/standin-entries-XXXXXX";
        m_dir = mkdtemp(tmpl);
    }
    ~TempFolder() { std::filesystem::remove_all(m_dir); }
    std::string path(const std::string& name) const { return m_dir + "/" + name; }

private:
    std::string m_dir;
};

TEST(StandinEntriesFile, EveryFieldComesBackInOrder) {
    // The JSON writer names every field of every entry, so equal texts are equal entries.
    for (const std::vector<ScenarioEntry>& entries : {everyKind(), std::vector<ScenarioEntry>()}) {
        SCOPED_TRACE(entries.size());
        std::vector<ScenarioEntry> back = {answer(1, 0, "stale")};
        ASSERT_TRUE(standin::entriesFromBytes(standin::entriesBytes(entries, "exe 1"), "exe 1", back));
        EXPECT_EQ(standin::scenarioJson(entries), standin::scenarioJson(back));
    }
}

TEST(StandinEntriesFile, RefusesAnotherStampAndEveryCutLongerOrAlteredFile) {
    const std::string bytes = standin::entriesBytes(everyKind(), "exe 1");
    std::vector<ScenarioEntry> out = everyKind();
    EXPECT_FALSE(standin::entriesFromBytes(bytes, "exe 2", out));
    EXPECT_TRUE(out.empty());
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(standin::entriesFromBytes(bytes.substr(0, cut), "exe 1", out));
        EXPECT_TRUE(out.empty());
    }
    EXPECT_FALSE(standin::entriesFromBytes(bytes + '\0', "exe 1", out));

    // An unknown fault name and a flag that is neither 0 nor 1.
    std::string fault = bytes;
    fault.replace(fault.find("none"), 4, "nope");
    EXPECT_FALSE(standin::entriesFromBytes(fault, "exe 1", out));
    const std::vector<ScenarioEntry> one = {answer(9, 0, "x")};
    std::string flag = standin::entriesBytes(one, "exe 1");
    const size_t once = flag.find("none") + 4 + 4 + 4; // past the fault, the other command and the marks
    ASSERT_EQ('\0', flag[once]);
    flag[once] = 2;
    EXPECT_FALSE(standin::entriesFromBytes(flag, "exe 1", out));
    // A count larger than the file holds is refused, not reserved.
    std::string count = standin::entriesBytes(one, "exe 1");
    const size_t at = count.find("exe 1") + 5;
    count.replace(at, 4, std::string("\xff\xff\xff\x7f", 4));
    EXPECT_FALSE(standin::entriesFromBytes(count, "exe 1", out));
}

TEST(StandinEntriesFile, TheCacheBuildsOnlyWhenItsFileDoesNotAnswer) {
    TempFolder folder;
    const std::string path = folder.path("sub/prog.play");
    int builds = 0;
    auto build = [&] {
        ++builds;
        return everyKind();
    };
    const std::string expected = standin::scenarioJson(everyKind());
    struct Step {
        const char* what;
        const char* stamp;
        const char* overwrite; // the file's bytes before the step, or null
        int builds;            // after the step
    } steps[] = {
        {"no file yet: built and written, its folder made", "exe 1", nullptr, 1},
        {"the same program: read", "exe 1", nullptr, 1},
        {"a relinked program: built and written again", "exe 2", nullptr, 2},
        {"read under the new stamp", "exe 2", nullptr, 2},
        {"a damaged file: built and written again", "exe 2", "standin-entries 2\n\x05", 3},
        {"a file of something else: built", "exe 2", "{}", 4},
        {"read again", "exe 2", nullptr, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.overwrite != nullptr)
            std::ofstream(path, std::ios::binary | std::ios::trunc) << step.overwrite;
        EXPECT_EQ(expected, standin::scenarioJson(standin::cachedEntries(path, step.stamp, build)));
        EXPECT_EQ(step.builds, builds);
        std::vector<ScenarioEntry> kept;
        EXPECT_TRUE(standin::entriesFromBytes(readAll(path), step.stamp, kept));
    }
    // Nothing but the file is left in its folder (no process's own file).
    size_t files = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(folder.path("sub")))
        ++files;
    EXPECT_EQ(1u, files);

    // A folder that cannot be made costs a build each time and nothing else.
    std::ofstream(folder.path("plain")) << "a file";
    const std::string blocked = folder.path("plain/prog.play");
    EXPECT_EQ(expected, standin::scenarioJson(standin::cachedEntries(blocked, "exe 1", build)));
    EXPECT_EQ(expected, standin::scenarioJson(standin::cachedEntries(blocked, "exe 1", build)));
    EXPECT_EQ(6, builds);
}

} // namespace standin_entries_file_test
