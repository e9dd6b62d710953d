// The log file: emptied at creation, lines batched in memory until more than
// 256 bytes are pending, then appended in one write; pending lines reach the
// file at destruction; earlier contents are never rewritten. A fresh data
// folder per test.
#include "FileLoger.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app_os.h"

using tessel::FileLoger;

namespace {

const std::string kFirstLine = "i love this game ,let us begin ... \n";

class FileLogerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumora-log-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_tmp = pattern;
        appSetAppDataRoot(m_tmp);
        m_path = m_tmp + "/log.txt";
    }
    void TearDown() override {
        FileLoger::deleteInstance();
        std::error_code ec;
        std::filesystem::remove_all(m_tmp, ec);
    }
    std::string fileText() const {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeFile(const std::string& text) const { std::ofstream(m_path, std::ios::binary) << text; }
    // A line of exactly n bytes before its line end.
    static std::string line(size_t n, char c) { return std::string(n, c); }

    std::string m_tmp;
    std::string m_path;
};

} // namespace

TEST_F(FileLogerTest, CreationEmptiesTheFileToTheFirstLine) {
    writeFile("last run's lines\n");
    FileLoger* log = FileLoger::getInstance();
    EXPECT_EQ(FileLoger::getInstance(), log);
    EXPECT_EQ(fileText(), kFirstLine);
}

TEST_F(FileLogerTest, TwelveShortLinesWaitAndTheThirteenthFlushesAll) {
    FileLoger* log = FileLoger::getInstance();
    std::string expected = kFirstLine;
    for (int i = 0; i < 12; ++i) {
        log->addLog(line(20, static_cast<char>('a' + i)));
        expected += line(20, static_cast<char>('a' + i)) + "\n";
    }
    EXPECT_EQ(fileText(), kFirstLine); // 252 bytes pending
    log->addLog(line(20, 'z'));
    expected += line(20, 'z') + "\n";
    EXPECT_EQ(fileText(), expected); // 273 bytes went in one append

    log->addLog("after"); // the buffer was emptied: this one waits again
    EXPECT_EQ(fileText(), expected);
    FileLoger::deleteInstance(); // pending lines reach the same file
    EXPECT_EQ(fileText(), expected + "after\n");
}

TEST_F(FileLogerTest, FlushHappensOnlyPastTwoHundredFiftySixBytes) {
    struct Case {
        size_t firstLen; // pending bytes after the first line: firstLen + 1
        size_t secondLen;
        bool flushed;
    };
    const Case cases[] = {
        {127, 127, false}, // 256 pending: not more than 256
        {127, 128, true},  // 257 pending
        {300, 0, true},    // one long line is written by its own addLog
        {255, 0, false},   {256, 0, true},
    };
    for (const Case& c : cases) {
        FileLoger::deleteInstance();
        FileLoger* log = FileLoger::getInstance();
        log->addLog(line(c.firstLen, 'x'));
        if (c.secondLen) {
            log->addLog(line(c.secondLen, 'y'));
        }
        const std::string pending =
            line(c.firstLen, 'x') + "\n" + (c.secondLen ? line(c.secondLen, 'y') + "\n" : std::string());
        EXPECT_EQ(fileText(), c.flushed ? kFirstLine + pending : kFirstLine) << c.firstLen << "+" << c.secondLen;
    }
}

TEST_F(FileLogerTest, BatchesAreAppendedBehindWhatTheFileAlreadyHolds) {
    FileLoger* log = FileLoger::getInstance();
    log->addLog(line(300, 'a'));
    const std::string afterFirst = fileText();
    // Something else appends meanwhile; the log must not overwrite it.
    std::ofstream(m_path, std::ios::binary | std::ios::app) << "outside\n";
    log->addLog(line(300, 'b'));
    EXPECT_EQ(fileText(), afterFirst + "outside\n" + line(300, 'b') + "\n");
}

TEST_F(FileLogerTest, SaveLog2FileModesAndRefusals) {
    writeFile("keep\n");
    EXPECT_FALSE(FileLoger::saveLog2File(m_path, "", true));
    EXPECT_EQ(fileText(), "keep\n");
    EXPECT_TRUE(FileLoger::saveLog2File(m_path, "more\n", true));
    EXPECT_EQ(fileText(), "keep\nmore\n");
    EXPECT_TRUE(FileLoger::saveLog2File(m_path, "fresh\n", false));
    EXPECT_EQ(fileText(), "fresh\n");
    // A folder where the file should be: it does not open.
    EXPECT_FALSE(FileLoger::saveLog2File(m_tmp, "text", true));
    // Missing folders are created for writing.
    EXPECT_TRUE(FileLoger::saveLog2File(m_tmp + "/sub/dir/f.txt", "x", false));
}

TEST_F(FileLogerTest, AFailedBatchIsDroppedWithoutDisturbingTheCaller) {
    std::filesystem::create_directory(m_path); // the log cannot be opened
    FileLoger* log = FileLoger::getInstance();
    log->addLog(line(300, 'L'));
    std::filesystem::remove(m_path);
    log->addLog("kept");
    FileLoger::deleteInstance();
    EXPECT_EQ(fileText(), "kept\n"); // the failed batch was not retried
}
