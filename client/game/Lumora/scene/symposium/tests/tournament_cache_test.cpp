// The tournament scene's cache of match lists and fight reports on the real
// client, zone 3: the file of each stage and its bytes, the stores the replies
// fill by tournament number, a scene made anew reading what an earlier one
// wrote, empty and bad files, the report key, a zone folder that cannot be
// made, the clean-up of old tournaments at construction, the stores moving
// on when the number advances, and hostile files read back.
#include "tournament_screen.h"

#include <sys/stat.h>
#include <unistd.h>

#include "alloc_meter.h"

namespace tournamenttest {
namespace {

using ORVL::fixtures::matchPlayers;
using ORVL::fixtures::wulinPlayer;

class TournamentCacheTest : public TournamentScreen {
protected:
    static constexpr int32_t kNumber = 5;

    // A player with its id only, so the bytes written hold nothing else.
    static ORVL::TWulinPlayer bare(const std::string& uid) {
        ORVL::TWulinPlayer p;
        p.uid = uid;
        return p;
    }

    static ORVL::TGetMatchPlayer550ParamOut stageReply(int32_t number, std::vector<ORVL::TMatchPlayerDb> matches) {
        ORVL::TGetMatchPlayer550ParamOut out;
        out.symposiumIndex = number;
        out.matches = std::move(matches);
        return out;
    }
    // A report told apart by its fight type.
    static ORVL::TPKReport report(int32_t mark) {
        ORVL::TPKReport r;
        r.fightType = mark;
        return r;
    }
    static ORVL::TGetWulinPkReport550ParamOut reportReply(int32_t number, std::vector<int32_t> marks) {
        ORVL::TGetWulinPkReport550ParamOut out;
        out.symposiumIndex = number;
        for (int32_t m : marks)
            out.reports.push_back(report(m));
        return out;
    }
    static ORVL::TGetWulinPkReport550ParamIn pkRequest(const std::string& p1, const std::string& p2, int32_t round) {
        ORVL::TGetWulinPkReport550ParamIn in;
        in.symposiumIndex = kNumber;
        in.player1Uid = p1;
        in.player2Uid = p2;
        in.boutIndex = round;
        return in;
    }
    // The stage's match list asked for and answered with the reply given.
    // The cache alone: the main window, which would show the lists or play the
    // report it hears of, steps aside while the test asks in its place.
    void fileStage(CSymposiumScene* s, SymposiumStage stage, const ORVL::TGetMatchPlayer550ParamOut& reply) {
        quietMainWindow(s);
        queueRecord(CMD_MATCH_PLAYERS_STAGE0 + stage, reply);
        s->requestSymposiumPlayers(stage);
        ASSERT_TRUE(settle());
    }
    void fileReport(CSymposiumScene* s, SymposiumStage stage, const ORVL::TGetWulinPkReport550ParamIn& request,
                    const ORVL::TGetWulinPkReport550ParamOut& reply) {
        quietMainWindow(s);
        queueRecord(stage >= SYMPOSIUM_STAGE_2 ? CMD_SYMPOSIUM_PK_REPORT_STAGE9
                                               : CMD_SYMPOSIUM_PK_REPORT_STAGE0 + stage,
                    reply);
        s->setPkRequest(request);
        s->reqeustSymposiumPkReports(stage);
        ASSERT_TRUE(settle());
    }
    void quietMainWindow(CSymposiumScene* s) {
        ASSERT_TRUE(settle());
        if (s->m_pMainWin != nullptr)
            s->m_pMainWin->setVisible(false);
    }
    // The fight type of the report the look-up finds under the key, -1 when none.
    static int32_t foundMark(const ORVL::TSymposiumPkReport& found, const std::string& key) {
        auto it = found.reports.find(key);
        return it == found.reports.end() ? -1 : it->second.fightType;
    }
};

TEST_F(TournamentCacheTest, FilesStoresKeysAndCleanUp) {
    ASSERT_NO_FATAL_FAILURE(start());
    {
        SCOPED_TRACE("clean-up at tournament 5: folders 0 to 3 go, 4, 5, \"07\" and \"notes\" stay");
        for (const char* name : {"0", "1", "2", "3", "4", "5", "07", "notes"}) {
            makeDir(zoneDir() + "/" + name);
            writeFile(zoneDir() + "/" + name + "/players_pre.dat", "x");
        }
        setServerNow(startOf(kNumber) + 10);
        ASSERT_NE(openAnew(), nullptr);
        for (const char* gone : {"0", "1", "2", "3"})
            EXPECT_FALSE(exists(zoneDir() + "/" + gone)) << gone;
        for (const char* kept : {"4", "5", "07", "notes"})
            EXPECT_TRUE(exists(zoneDir() + "/" + kept)) << kept;
        for (const char* name : {"4", "5", "07", "notes"})
            appDeleteDirectory((zoneDir() + "/" + name).c_str());
    }
    {
        SCOPED_TRACE("clean-up at tournament 1: nothing goes");
        makeDir(numberDir(0));
        setServerNow(startOf(1) + 10);
        CSymposiumScene* s = openAnew();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getCurSymposiumIndex(), 1);
        EXPECT_TRUE(exists(numberDir(0)));
    }
    {
        SCOPED_TRACE("clean-up at the clamped number 2147483647: the listing, not the number, sets the work");
        for (const char* name : {"0", "2147483645", "2147483646"})
            makeDir(zoneDir() + "/" + name);
        setClock({0, 1, 1, 1000, 500, 800, 2000});
        setServerNow(1700000000);
        CSymposiumScene* s = openAnew();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getCurSymposiumIndex(), INT32_MAX);
        EXPECT_FALSE(exists(numberDir(0)));
        EXPECT_FALSE(exists(zoneDir() + "/2147483645"));
        EXPECT_TRUE(exists(zoneDir() + "/2147483646")) << "the previous tournament's";
        appDeleteDirectory((zoneDir() + "/2147483646").c_str());
        setClock(kKeys);
    }
    setServerNow(startOf(kNumber) + 10);
    CSymposiumScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getCurSymposiumIndex(), kNumber);
    const std::string folder = numberDir(kNumber);
    {
        SCOPED_TRACE("a stage-0 list of tournament 5: its path and its bytes");
        fileStage(s, SYMPOSIUM_STAGE_PRE, stageReply(kNumber, {matchPlayers(bare("1"), bare("2"), "1")}));
        const std::string path = screen.dataDir() + "/symposium_3/5/players_pre.dat";
        EXPECT_EQ(s->SYMPOSIUMDATAPATH("players", kNumber, "pre"), path) << "(joined)";
        ASSERT_TRUE(exists(path));
        // Tag 0 list of one group, the group a list of one match: player ids "1" and "2", winner "1".
        EXPECT_EQ(hex(readFile(path)), "09 00 01 09 00 01 0A 0A 06 01 31 0B 1A 06 01 32 0B 26 01 31 0B");
        ASSERT_EQ(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_PRE].size(), 1u);
    }
    {
        SCOPED_TRACE("a scene made anew on the same data root reads the file and asks nothing");
        const size_t asked = sent(CMD_MATCH_PLAYERS_STAGE0);
        s = openAnew();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_PRE].empty());
        ORVL::TSymposiumPlayers found;
        ASSERT_TRUE(s->getCurrWuLinPlayers(SYMPOSIUM_STAGE_PRE, found));
        ASSERT_EQ(found.players.size(), 1u);
        ASSERT_EQ(found.players[0].size(), 1u);
        EXPECT_EQ(found.players[0][0].winnerUid, "1");
        EXPECT_EQ(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_PRE].size(), 1u) << "the read loads the store";
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_MATCH_PLAYERS_STAGE0), asked);
    }
    {
        SCOPED_TRACE("a list of the previous tournament: the other store and the folder of 4");
        fileStage(s, SYMPOSIUM_STAGE_512, stageReply(kNumber - 1, {matchPlayers(wulinPlayer("7"), wulinPlayer("8"))}));
        EXPECT_EQ(s->m_stLastPlayers.players[SYMPOSIUM_STAGE_512].size(), 1u);
        EXPECT_TRUE(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_512].empty());
        EXPECT_TRUE(exists(numberDir(kNumber - 1) + "/players_512.dat"));
        EXPECT_FALSE(exists(folder + "/players_512.dat"));
        ORVL::TSymposiumPlayers found;
        EXPECT_TRUE(s->getLastWuLinPlayers(SYMPOSIUM_STAGE_512, found));
        EXPECT_FALSE(s->getCurrWuLinPlayers(SYMPOSIUM_STAGE_512, found));
    }
    {
        SCOPED_TRACE("the reply's number at the int32 ends: the other store; a folder only for a tournament number");
        const std::pair<int32_t, bool> rows[] = {{INT32_MIN, false}, {-1, false}, {INT32_MAX, true}};
        for (const auto& [number, filed] : rows) {
            SCOPED_TRACE(number);
            s->m_stLastPlayers.players[SYMPOSIUM_STAGE_8].clear();
            ORVL::TGetAllMatchPlayerParamOut out = ORVL::fixtures::fullAllMatchPlayers(number);
            queueRecord(CMD_GET_ALL_MATCH_PLAYERS, out);
            s->requestSymposiumPlayers(SYMPOSIUM_STAGE_8);
            ASSERT_TRUE(settle());
            EXPECT_FALSE(s->m_stLastPlayers.players[SYMPOSIUM_STAGE_8].empty());
            EXPECT_TRUE(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_8].empty());
            EXPECT_EQ(exists(numberDir(number) + "/players_8.dat"), filed);
        }
        s->m_stLastPlayers = ORVL::TWulinPlayersAll();
        appDeleteDirectory(numberDir(INT32_MAX).c_str());
    }
    {
        SCOPED_TRACE("an empty list files nothing and writes no file");
        fileStage(s, SYMPOSIUM_STAGE_256, stageReply(kNumber, {}));
        EXPECT_TRUE(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_256].empty());
        EXPECT_FALSE(exists(folder + "/players_256.dat"));
    }
    {
        SCOPED_TRACE("a zero-byte file and an undecodable one: no data, the store as it was");
        const std::pair<SymposiumStage, std::string> rows[] = {
            {SYMPOSIUM_STAGE_128, ""}, {SYMPOSIUM_STAGE_64, std::string("\x09\x00\x05\x0A", 4)}};
        for (const auto& [stage, bytes] : rows) {
            SCOPED_TRACE(stage);
            writeFile(folder + "/players_" + symposiumStageFilePart(stage) + ".dat", bytes);
            ORVL::TSymposiumPlayers found;
            EXPECT_FALSE(s->getCurrWuLinPlayers(stage, found));
            EXPECT_TRUE(found.players.empty());
            EXPECT_TRUE(s->m_stCurPlayers.players[static_cast<size_t>(stage)].empty());
        }
    }
    {
        SCOPED_TRACE("reports: the first of a reply is kept, the second reply under one key replaces it");
        fileReport(s, SYMPOSIUM_STAGE_PRE, pkRequest("1", "2", 0), reportReply(kNumber, {11, 12, 13}));
        ORVL::TSymposiumPkReport found;
        ASSERT_TRUE(s->getCurrWuLinPkReports(SYMPOSIUM_STAGE_PRE, found));
        EXPECT_EQ(found.reports.size(), 1u);
        const std::string key = CSymposiumScene::SYMPOSIUMPKREPORTKEY("1", "2", 0);
        EXPECT_EQ(foundMark(found, key), 11);
        fileReport(s, SYMPOSIUM_STAGE_PRE, pkRequest("1", "2", 0), reportReply(kNumber, {21}));
        ASSERT_TRUE(s->getCurrWuLinPkReports(SYMPOSIUM_STAGE_PRE, found));
        EXPECT_EQ(found.reports.size(), 1u);
        EXPECT_EQ(foundMark(found, key), 21);
        EXPECT_TRUE(exists(folder + "/pkreports_pre.dat"));
    }
    {
        SCOPED_TRACE("the key keeps its three values apart: (\"12\", \"3\", 0) and (\"1\", \"23\", 0)");
        EXPECT_EQ(CSymposiumScene::SYMPOSIUMPKREPORTKEY("12", "3", 0), "2:121:30");
        EXPECT_EQ(CSymposiumScene::SYMPOSIUMPKREPORTKEY("1", "23", 0), "1:12:230");
        fileReport(s, SYMPOSIUM_STAGE_256, pkRequest("12", "3", 0), reportReply(kNumber, {31}));
        fileReport(s, SYMPOSIUM_STAGE_256, pkRequest("1", "23", 0), reportReply(kNumber, {32}));
        s = openAnew();
        ASSERT_NE(s, nullptr);
        ORVL::TSymposiumPkReport found;
        ASSERT_TRUE(s->getCurrWuLinPkReports(SYMPOSIUM_STAGE_256, found)) << "from the file";
        EXPECT_EQ(found.reports.size(), 2u);
        EXPECT_EQ(foundMark(found, CSymposiumScene::SYMPOSIUMPKREPORTKEY("12", "3", 0)), 31);
        EXPECT_EQ(foundMark(found, CSymposiumScene::SYMPOSIUMPKREPORTKEY("1", "23", 0)), 32);
    }
    {
        SCOPED_TRACE("stages 9 and 10 share one map: files \"pkreports_2.dat\" and \"pkreports_1.dat\"");
        fileReport(s, SYMPOSIUM_STAGE_2, pkRequest("5", "6", 1), reportReply(kNumber, {41}));
        EXPECT_TRUE(exists(screen.dataDir() + "/symposium_3/5/pkreports_2.dat")) << "(joined)";
        // 164 is never sent: its reply arrives as the handler leaves it.
        s->setPkRequest(pkRequest("5", "6", 2));
        data->m_vSymposiumPkReports = {report(42)};
        data->m_nPkReportRound = kNumber;
        TTransNotify last;
        last.cmd = CMD_SYMPOSIUM_PK_REPORT_LAST;
        EXPECT_FALSE(s->execute(EVENT_NET_REPLY, &last));
        EXPECT_TRUE(exists(screen.dataDir() + "/symposium_3/5/pkreports_1.dat")) << "(joined)";
        ORVL::TSymposiumPkReport found;
        ASSERT_TRUE(s->getCurrWuLinPkReports(SYMPOSIUM_STAGE_2, found));
        EXPECT_EQ(foundMark(found, CSymposiumScene::SYMPOSIUMPKREPORTKEY("5", "6", 1)), 41);
        EXPECT_EQ(foundMark(found, CSymposiumScene::SYMPOSIUMPKREPORTKEY("5", "6", 2)), 42);
    }
    {
        SCOPED_TRACE("a zone folder that cannot be made loses the file only");
        data->m_nZoneId = 4;
        writeFile(zoneDir(4), "a plain file");
        fileStage(s, SYMPOSIUM_STAGE_128, stageReply(kNumber, {matchPlayers(wulinPlayer("3"), wulinPlayer("4"))}));
        EXPECT_FALSE(exists(zoneDir(4) + "/5/players_128.dat"));
        ORVL::TSymposiumPlayers found;
        EXPECT_TRUE(s->getCurrWuLinPlayers(SYMPOSIUM_STAGE_128, found)) << "from memory";
        EXPECT_EQ(found.players.size(), 1u);
        data->m_nZoneId = kZone;
    }
    {
        SCOPED_TRACE("the number advances: a look-up of the new one misses, the old lists are the previous ones");
        // The main window's lists in first: a request in flight across the jump would time out.
        ASSERT_TRUE(settle());
        s->m_bGotGuessPre = true;
        screen.advance((startOf(kNumber) + 2000 - serverNow()) * 1000);
        screen.tick();
        ASSERT_EQ(s->getCurSymposiumIndex(), kNumber + 1);
        ORVL::TSymposiumPlayers found;
        EXPECT_FALSE(s->getCurrWuLinPlayers(SYMPOSIUM_STAGE_PRE, found));
        ASSERT_TRUE(s->getLastWuLinPlayers(SYMPOSIUM_STAGE_PRE, found));
        ASSERT_EQ(found.players.size(), 1u);
        EXPECT_EQ(found.players[0][0].winnerUid, "1");
        EXPECT_FALSE(s->m_bGotGuessPre) << "the candidates were the old tournament's";
    }
}

// Files read back are hostile input. In the place of the previous tournament's
// final stand a file past a reply's size, a list of 20,000 empty matches (40 KB
// that decoded whole once made as many rows, 713 MB) and a FIFO (which hung the
// client for good): the main window's look-up on the way to that tournament
// misses with one log line, and it asks the server once, as with no cache,
// holding less memory at once than the file size a reply may have.
TEST_F(TournamentCacheTest, HostileFilesAreAMissAndOneRequest) {
    LUMORA_REQUIRE_ALLOC_METER();
    ASSERT_NO_FATAL_FAILURE(start());
    // Tag 0 a list of one group, the group a list (int16 count 20000) of matches
    // with no field at all: a struct begin and end, two bytes each.
    std::string emptyMatches("\x09\x00\x01\x09\x01\x4E\x20", 7);
    for (int i = 0; i < 20000; ++i)
        emptyMatches += "\x0A\x0B";
    enum Kind { kHuge, kEmptyMatches, kFifo };
    const struct Row {
        const char* what;
        Kind kind;
        const char* logged;
    } rows[] = {
        {"a file four times a reply's cap", kHuge, "over the limit"},
        {"a list of empty matches", kEmptyMatches, "does not decode"},
        {"a FIFO", kFifo, "not a regular file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        setServerNow(startOf(kNumber) + 10);
        CSymposiumScene* s = openAnew();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(settle());
        makeDir(numberDir(kNumber - 1));
        const std::string path = numberDir(kNumber - 1) + "/players_2.dat";
        std::remove(path.c_str());
        if (row.kind == kHuge) {
            writeFile(path, "");
            ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(4 * kAppReadBackLimit)), 0);
        } else if (row.kind == kEmptyMatches) {
            writeFile(path, emptyMatches);
        } else {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        const size_t asked = sent(CMD_GET_FINAL_MATCH_PLAYERS);
        size_t peak = 0;
        testing::internal::CaptureStderr();
        {
            lumora_test::AllocMeter meter;
            tap(s->m_pLastTurnBtn);
            ASSERT_EQ(s->getOptSymposiumIndex(), kNumber - 1);
            ASSERT_TRUE(settle());
            peak = meter.peakBytes();
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(sent(CMD_GET_FINAL_MATCH_PLAYERS), asked + 1);
        EXPECT_TRUE(s->m_stLastPlayers.players[SYMPOSIUM_STAGE_2].empty());
        EXPECT_EQ(scene(), s);
        size_t lines = 0;
        for (size_t at = log.find(path); at != std::string::npos; at = log.find(path, at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << log;
        EXPECT_NE(log.find(row.logged), std::string::npos) << log;
        EXPECT_LT(peak, kAppReadBackLimit);
    }
}

} // namespace
} // namespace tournamenttest
