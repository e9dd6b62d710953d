// The tournament scene's cache of match lists and fight reports: per stage, in
// the scene's stores (the current tournament and one other) and in files under
// data root + "/symposium_" + zone + "/" + number + "/". Files are the plain JCE
// of one stage's record, written after every filing and read only when a
// look-up misses in memory; an empty stage is never written and an empty file
// reads as no data. A file is read back as a reply is taken: only a regular
// file of at most a reply's size, decoded under a reply's memory budget.
// Main thread only.
#include "CSymposiumScene.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "CHttpTransfer.h"
#include "CommData.h"
#include "Jce.h"
#include "LocalFile.h"
#include "SymposiumClock.h"
#include "app_file.h"
#include "app_os.h"

namespace tessel {

namespace symposium_cache {

static_assert(kAppReadBackLimit == static_cast<size_t>(CHttpTransfer::kMaxReplyBody),
              "a cache file holds what one reply carried");

const char* const kPlayersKind = "players";
const char* const kReportsKind = "pkreports";

// A number a reply may carry that names no tournament gets no folder: the
// clean-up could never find it again.
bool isNumber(int32_t number, const char* kind) {
    if (number >= 0)
        return true;
    appLog("CSymposiumScene: %s of tournament %d are kept in memory only: not a tournament number", kind, number);
    return false;
}

bool isStage(int32_t stage) {
    return stage >= SYMPOSIUM_STAGE_PRE && stage <= SYMPOSIUM_STAGE_1;
}

// Stages 9 and 10 share one report map.
size_t reportStore(int32_t stage) {
    return static_cast<size_t>(stage >= SYMPOSIUM_STAGE_2 ? SYMPOSIUM_STAGE_2 : stage);
}

// A folder name that is a tournament number as the cache writes it: decimal
// digits, no leading zero but for "0", within int32.
bool numberFolder(const std::string& name, int64_t& number) {
    if (name.empty() || name.size() > 10 || (name.size() > 1 && name[0] == '0'))
        return false;
    int64_t value = 0;
    for (char c : name) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    number = value;
    return true;
}

} // namespace symposium_cache

std::string CSymposiumScene::SYMPOSIUMPKREPORTKEY(const std::string& player1, const std::string& player2,
                                                  int32_t round) {
    return std::to_string(player1.size()) + ":" + player1 + std::to_string(player2.size()) + ":" + player2 +
           std::to_string(round);
}

std::string CSymposiumScene::zoneFolder() const {
    return appGetAppDataRoot() + "/symposium_" + std::to_string(m_pCommData->m_nZoneId);
}

std::string CSymposiumScene::SYMPOSIUMDATAPATH(const std::string& kind, int32_t number,
                                               const std::string& stagePart) const {
    return zoneFolder() + "/" + std::to_string(number) + "/" + kind + "_" + stagePart + ".dat";
}

template <class R> bool CSymposiumScene::WriteJceDataToFile(const std::string& path, const R& record) {
    std::string bytes;
    try {
        bytes = taf::jceBytes(record);
    } catch (const std::exception& e) {
        appLog("CSymposiumScene: %s is not written, the record does not encode: %s", path.c_str(), e.what());
        return false;
    }
    // Replaced whole (the shared writer's temporary file and rename), so a FIFO
    // or anything else standing in the file's place is replaced, never written into.
    if (!writeFileAtomic(path, bytes)) {
        appLog("CSymposiumScene: %s could not be written; the stage stays in memory only", path.c_str());
        return false;
    }
    return true;
}

template <class R> bool CSymposiumScene::CreateJceDataFromFile(const std::string& path, R& scratch, R& out) {
    std::string bytes;
    if (!appReadBackFile(path, kAppReadBackLimit, bytes, "CSymposiumScene"))
        return false;
    if (!bytes.empty()) {
        R decoded;
        try {
            taf::JceInputStream<taf::BufferReader> is;
            is.setBuffer(bytes);
            is.setMemoryBudget(taf::replyMemoryBudget(bytes.size()));
            decoded.readFrom(is);
        } catch (const std::exception& e) {
            appLog("CSymposiumScene: %s does not decode: %s", path.c_str(), e.what());
            return false;
        }
        scratch = std::move(decoded);
    }
    out = scratch;
    return true;
}

// ---- filing

void CSymposiumScene::addWuLinPlayers(SymposiumStage stage) {
    const std::vector<std::vector<ORVL::TMatchPlayerDb>>& groups = m_pCommData->m_vMatchPlayers;
    if (groups.empty() || !symposium_cache::isStage(stage))
        return;
    const int32_t number = m_pCommData->m_nMatchRound;
    ORVL::TWulinPlayersAll& store = number == m_nCurSymposiumIndex ? m_stCurPlayers : m_stLastPlayers;
    store.players[static_cast<size_t>(stage)] = groups;
    writeWuLinPlayers(stage, number);
}

void CSymposiumScene::addWuLinPkReports(std::map<std::string, ORVL::TPKReport>& reports, const std::string& key,
                                        const ORVL::TPKReport& report) {
    reports[key] = report;
}

void CSymposiumScene::addWuLinPkReports(SymposiumStage stage) {
    const std::vector<ORVL::TPKReport>& reports = m_pCommData->m_vSymposiumPkReports;
    if (reports.empty() || !symposium_cache::isStage(stage))
        return;
    const int32_t number = m_pCommData->m_nPkReportRound;
    ORVL::TWulinPkReportsAll& store = number == m_nCurSymposiumIndex ? m_stCurPkReports : m_stLastPkReports;
    // One report per request: further ones of the reply are not kept.
    addWuLinPkReports(store.reports[symposium_cache::reportStore(stage)],
                      SYMPOSIUMPKREPORTKEY(m_stPkRequest.player1Uid, m_stPkRequest.player2Uid, m_stPkRequest.boutIndex),
                      reports.front());
    writeWuLinPkReports(stage, number);
}

// ---- files

bool CSymposiumScene::writeWuLinPlayers(SymposiumStage stage, int32_t number) {
    if (!symposium_cache::isStage(stage))
        return false;
    const ORVL::TWulinPlayersAll& store = number == m_nCurSymposiumIndex ? m_stCurPlayers : m_stLastPlayers;
    ORVL::TSymposiumPlayers record;
    record.players = store.players[static_cast<size_t>(stage)];
    if (record.players.empty() || !symposium_cache::isNumber(number, "match lists"))
        return false;
    return WriteJceDataToFile(SYMPOSIUMDATAPATH(symposium_cache::kPlayersKind, number, symposiumStageFilePart(stage)),
                              record);
}

bool CSymposiumScene::writeWuLinPkReports(SymposiumStage stage, int32_t number) {
    if (!symposium_cache::isStage(stage))
        return false;
    const ORVL::TWulinPkReportsAll& store = number == m_nCurSymposiumIndex ? m_stCurPkReports : m_stLastPkReports;
    ORVL::TSymposiumPkReport record;
    record.reports = store.reports[symposium_cache::reportStore(stage)];
    if (record.reports.empty() || !symposium_cache::isNumber(number, "fight reports"))
        return false;
    return WriteJceDataToFile(SYMPOSIUMDATAPATH(symposium_cache::kReportsKind, number, symposiumStageFilePart(stage)),
                              record);
}

bool CSymposiumScene::readWuLinPlayers(SymposiumStage stage, int32_t number, ORVL::TSymposiumPlayers& out) {
    if (!symposium_cache::isStage(stage))
        return false;
    ORVL::TWulinPlayersAll& store = number == m_nCurSymposiumIndex ? m_stCurPlayers : m_stLastPlayers;
    auto& list = store.players[static_cast<size_t>(stage)];
    ORVL::TSymposiumPlayers scratch;
    scratch.players = list;
    const std::string path = SYMPOSIUMDATAPATH(symposium_cache::kPlayersKind, number, symposiumStageFilePart(stage));
    if (!CreateJceDataFromFile(path, scratch, out))
        return false;
    list = scratch.players;
    return true;
}

bool CSymposiumScene::readWuLinPkReports(SymposiumStage stage, int32_t number, ORVL::TSymposiumPkReport& out) {
    if (!symposium_cache::isStage(stage))
        return false;
    ORVL::TWulinPkReportsAll& store = number == m_nCurSymposiumIndex ? m_stCurPkReports : m_stLastPkReports;
    auto& map = store.reports[symposium_cache::reportStore(stage)];
    ORVL::TSymposiumPkReport scratch;
    scratch.reports = map;
    const std::string path = SYMPOSIUMDATAPATH(symposium_cache::kReportsKind, number, symposiumStageFilePart(stage));
    if (!CreateJceDataFromFile(path, scratch, out))
        return false;
    map = scratch.reports;
    return true;
}

// ---- look-ups

bool CSymposiumScene::getCurrWuLinPlayers(SymposiumStage stage, ORVL::TSymposiumPlayers& out) {
    if (!symposium_cache::isStage(stage))
        return false;
    out.players = m_stCurPlayers.players[static_cast<size_t>(stage)];
    if (!out.players.empty())
        return true;
    return readWuLinPlayers(stage, m_nCurSymposiumIndex, out) && !out.players.empty();
}

bool CSymposiumScene::getLastWuLinPlayers(SymposiumStage stage, ORVL::TSymposiumPlayers& out) {
    if (!symposium_cache::isStage(stage))
        return false;
    out.players = m_stLastPlayers.players[static_cast<size_t>(stage)];
    if (!out.players.empty())
        return true;
    return m_nCurSymposiumIndex > 1 && readWuLinPlayers(stage, m_nCurSymposiumIndex - 1, out) && !out.players.empty();
}

bool CSymposiumScene::getCurrWuLinPkReports(SymposiumStage stage, ORVL::TSymposiumPkReport& out) {
    if (!symposium_cache::isStage(stage))
        return false;
    out.reports = m_stCurPkReports.reports[symposium_cache::reportStore(stage)];
    if (!out.reports.empty())
        return true;
    return readWuLinPkReports(stage, m_nCurSymposiumIndex, out) && !out.reports.empty();
}

bool CSymposiumScene::getLastWuLinPkReports(SymposiumStage stage, ORVL::TSymposiumPkReport& out) {
    if (!symposium_cache::isStage(stage))
        return false;
    out.reports = m_stLastPkReports.reports[symposium_cache::reportStore(stage)];
    if (!out.reports.empty())
        return true;
    return m_nCurSymposiumIndex > 1 && readWuLinPkReports(stage, m_nCurSymposiumIndex - 1, out) &&
           !out.reports.empty();
}

// ---- clean-up

void CSymposiumScene::clearDirectory() {
    const int64_t current = getWulinId();
    if (current < 2)
        return;
    // One listing of the zone folder, so the work follows what is there, not the number.
    const std::string zone = zoneFolder();
    for (const std::string& name : appGetFilesInPath(zone.c_str())) {
        int64_t number = 0;
        if (symposium_cache::numberFolder(name, number) && number <= current - 2)
            appDeleteDirectory((zone + "/" + name).c_str());
    }
}

} // namespace tessel
