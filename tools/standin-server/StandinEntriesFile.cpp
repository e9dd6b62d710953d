/*
 * Stores scenario entries as one byte string and reads them back, so that a later process can skip
 * the build. entriesBytes and readEntry are two halves of one layout and must handle the same
 * fields in the same order; a change to one needs the other changed too, and a new kMagic.
 * programCachedEntries picks the file and the stamp, cachedEntries tries that file, and read
 * decides whether its bytes count. A file that cannot be opened, read or decoded leads to a fresh
 * build.
 */
#include "StandinEntriesFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace standin {

namespace standin_entries_file {

// Bumped whenever the layout below changes, so an older file reads as another stamp.
const char kMagic[] = "standin-entries 3\n";

// Writes the low byte first whatever the host's order: 258 becomes the bytes 2, 1, 0, 0.
void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// The length goes first, so text may be empty or hold zero bytes and newlines: "ab" becomes 2, 0,
// 0, 0, 'a', 'b'.
void putText(std::string& out, const std::string& s) {
    putU32(out, static_cast<uint32_t>(s.size()));
    out += s;
}

void putMarks(std::string& out, const ReplyMarks& marks) {
    putU32(out, static_cast<uint32_t>(marks.size()));
    for (const auto& [name, value] : marks) {
        putText(out, name);
        putText(out, value);
    }
}

// Reads from the front of the bytes; every read fails once one has run past the end.
class Reader {
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}
    bool u32(uint32_t& v) {
        // m_at moves only after a check like this one, so it never passes the size and the
        // subtraction cannot wrap.
        if (m_bytes.size() - m_at < 4)
            return false;
        v = 0;
        // The step through unsigned char keeps a byte such as 0xff from widening as -1 and setting
        // every higher bit.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += 4;
        return true;
    }
    bool flag(bool& v) {
        // Only 0 and 1 are written, so another value means the bytes are damaged or out of step
        // with the layout.
        if (m_at >= m_bytes.size() || static_cast<unsigned char>(m_bytes[m_at]) > 1)
            return false;
        v = m_bytes[m_at++] == 1;
        return true;
    }
    bool text(std::string& s) {
        uint32_t n = 0;
        // Compares the length with what is left instead of adding it to m_at, so a huge length in
        // a damaged file fails here before anything is allocated.
        if (!u32(n) || m_bytes.size() - m_at < n)
            return false;
        s.assign(m_bytes, m_at, n);
        m_at += n;
        return true;
    }
    bool marks(ReplyMarks& out) {
        uint32_t n = 0;
        if (!u32(n))
            return false;
        for (uint32_t i = 0; i < n; ++i) {
            std::string name;
            std::string value;
            if (!text(name) || !text(value))
                return false;
            out[name] = value;
        }
        return true;
    }
    bool literal(const std::string& s) {
        if (m_bytes.compare(m_at, s.size(), s) != 0)
            return false;
        m_at += s.size();
        return true;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    // A reference, so the bytes must outlive the Reader.
    const std::string& m_bytes;
    size_t m_at = 0;
};

bool readEntry(Reader& in, ScenarioEntry& e) {
    uint32_t status = 0;
    std::string fault;
    uint32_t keys = 0;
    // The chain runs left to right and stops at the first failure, which keeps the reads in the
    // order entriesBytes wrote.
    if (!in.u32(e.cmd) || !in.u32(status) || !in.text(e.reply.data) || !in.text(fault) ||
        !faultFromName(fault, e.reply.fault) || !in.u32(e.reply.otherCmd) || !in.marks(e.reply.sets) ||
        !in.flag(e.once) || !in.text(e.token) || !in.u32(keys))
        return false;
    // Signed values travel as their 32-bit pattern: -1 is written as 0xffffffff and comes back as
    // -1.
    e.reply.status = static_cast<int32_t>(status);
    for (uint32_t i = 0; i < keys; ++i) {
        uint32_t tag = 0;
        std::string value;
        if (!in.u32(tag) || !in.text(value))
            return false;
        e.key[static_cast<int32_t>(tag)] = value;
    }
    uint32_t echoTag = 0;
    uint32_t nowTags = 0;
    if (!in.flag(e.cycle) || !in.marks(e.when) || !in.u32(echoTag) || !in.u32(nowTags))
        return false;
    e.reply.echoTag = static_cast<int32_t>(echoTag);
    for (uint32_t i = 0; i < nowTags; ++i) {
        uint32_t tag = 0, seconds = 0;
        if (!in.u32(tag) || !in.u32(seconds))
            return false;
        e.reply.nowTags[static_cast<int32_t>(tag)] = static_cast<int32_t>(seconds);
    }
    return true;
}

// FNV-1a: a stable short name for the executable's path.
uint64_t pathHash(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Separates a file with another stamp, which is expected, from one whose bytes do not decode;
// entriesFromBytes folds both into false.
enum class Read { Ok, OtherStamp, Unreadable };

Read read(const std::string& bytes, const std::string& stamp, std::vector<ScenarioEntry>& out) {
    out.clear();
    Reader in(bytes);
    std::string written;
    uint32_t count = 0;
    if (!in.literal(kMagic) || !in.text(written))
        return Read::Unreadable;
    // Checked before any entry is decoded, so a file with another stamp gives OtherStamp whatever
    // follows the stamp.
    if (written != stamp)
        return Read::OtherStamp;
    if (!in.u32(count))
        return Read::Unreadable;
    // Filled apart from out and moved over at the end, so a failure part way leaves out empty. An
    // entry's fixed fields alone take 46 bytes: eleven 4-byte numbers and two flags.
    std::vector<ScenarioEntry> entries;
    // The count is not trusted for the reservation: each entry takes more than 30 bytes.
    entries.reserve(std::min<size_t>(count, bytes.size() / 30));
    for (uint32_t i = 0; i < count; ++i) {
        ScenarioEntry e;
        if (!readEntry(in, e))
            return Read::Unreadable;
        entries.push_back(std::move(e));
    }
    // Bytes left over mean that count and content disagree, so the whole file is rejected.
    if (!in.atEnd())
        return Read::Unreadable;
    out = std::move(entries);
    return Read::Ok;
}

} // namespace standin_entries_file

std::string entriesBytes(const std::vector<ScenarioEntry>& entries, const std::string& stamp) {
    using namespace standin_entries_file;
    std::string out = kMagic;
    putText(out, stamp);
    putU32(out, static_cast<uint32_t>(entries.size()));
    for (const ScenarioEntry& e : entries) {
        putU32(out, e.cmd);
        putU32(out, static_cast<uint32_t>(static_cast<int32_t>(e.reply.status)));
        putText(out, e.reply.data);
        putText(out, faultName(e.reply.fault));
        putU32(out, e.reply.otherCmd);
        putMarks(out, e.reply.sets);
        out.push_back(e.once ? 1 : 0);
        putText(out, e.token);
        putU32(out, static_cast<uint32_t>(e.key.size()));
        for (const auto& [tag, value] : e.key) {
            putU32(out, static_cast<uint32_t>(tag));
            putText(out, value);
        }
        out.push_back(e.cycle ? 1 : 0);
        putMarks(out, e.when);
        putU32(out, static_cast<uint32_t>(e.reply.echoTag));
        putU32(out, static_cast<uint32_t>(e.reply.nowTags.size()));
        for (const auto& [tag, seconds] : e.reply.nowTags) {
            putU32(out, static_cast<uint32_t>(tag));
            putU32(out, static_cast<uint32_t>(seconds));
        }
    }
    return out;
}

bool entriesFromBytes(const std::string& bytes, const std::string& stamp, std::vector<ScenarioEntry>& out) {
    return standin_entries_file::read(bytes, stamp, out) == standin_entries_file::Read::Ok;
}

std::vector<ScenarioEntry> cachedEntries(const std::string& path, const std::string& stamp,
                                         const std::function<std::vector<ScenarioEntry>()>& build) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (file) {
        // Read whole: a character at a time the read cost a tenth of a second under the sanitizers.
        std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, file.tellg())), '\0');
        file.seekg(0);
        // A short read is treated as an empty file, which read then calls Unreadable.
        if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            bytes.clear();
        std::vector<ScenarioEntry> kept;
        const standin_entries_file::Read result = standin_entries_file::read(bytes, stamp, kept);
        if (result == standin_entries_file::Read::Ok)
            return kept;
        // Another stamp is the usual case (the program was relinked); anything else is worth a line.
        if (result == standin_entries_file::Read::Unreadable)
            std::fprintf(stderr, "standin: %s does not read as scenario entries, building them afresh\n", path.c_str());
    }
    std::vector<ScenarioEntry> built = build();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The process id keeps two processes from writing into one file, and staying in the same
    // folder keeps the rename within one file system.
    const std::string own = path + "." + std::to_string(getpid());
    {
        std::ofstream outFile(own, std::ios::binary | std::ios::trunc);
        const std::string bytes = entriesBytes(built, stamp);
        outFile.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check: the last of the bytes reach the file only then.
        outFile.close();
        if (!outFile) {
            std::remove(own.c_str());
            return built;
        }
    }
    if (std::rename(own.c_str(), path.c_str()) != 0)
        std::remove(own.c_str());
    return built;
}

std::vector<ScenarioEntry> programCachedEntries(const std::string& name,
                                                const std::function<std::vector<ScenarioEntry>()>& build) {
    const char* folder = std::getenv("STANDIN_SCENARIO_CACHE");
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    struct stat st {};
    // The tests run left to right, so stat sees the path only after the link was read. Without a
    // cache folder or a way to identify the executable, no cache file is touched.
    if (folder == nullptr || *folder == '\0' || ec || stat(exe.c_str(), &st) != 0)
        return build();
    std::ostringstream stamp;
    stamp << exe.string() << ' ' << st.st_dev << ' ' << st.st_ino << ' ' << st.st_size << ' ' << st.st_mtim.tv_sec
          << '.' << st.st_mtim.tv_nsec;
    std::ostringstream file;
    // The name depends on the path and not on the stamp, so a rebuilt program replaces its own old
    // file. The hash separates executables of one name in different folders.
    file << exe.filename().string() << '-' << std::hex << standin_entries_file::pathHash(exe.string()) << '.' << name;
    return cachedEntries((std::filesystem::path(folder) / file.str()).string(), stamp.str(), build);
}

} // namespace standin
