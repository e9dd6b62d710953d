/*
 * Replaces a file by writing a sibling ".tmp" and renaming it over the target, and reads files
 * back whole up to a size limit; the text pair adds that empty text is neither saved nor counted
 * as loaded.
 */
#include "LocalFile.h"

#include <cstdio>
#include <unistd.h>

#include "CPCUtils.h"
#include "app_file.h"
#include "app_os.h"

namespace tessel {

bool writeFileAtomic(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    // One left by an interrupted write, or planted (a FIFO would block the open), goes first.
    ::unlink(tmp.c_str());
    FILE* f = CPCUtils::getFileWithAbsolutePath(tmp.c_str(), "wb");
    if (f == nullptr) {
        appLog("local file: cannot open %s for writing", tmp.c_str());
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Each call stands before "&& ok" so that it runs even after a failure; otherwise a short
    // write would skip the close and leak the handle.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    // The old file stays in place until this rename, which happens only once the new bytes are
    // synced and closed.
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0)
        return true;
    appLog("local file: writing %s failed", path.c_str());
    std::remove(tmp.c_str());
    return false;
}

bool readWholeFile(const std::string& path, std::string& out) {
    out.clear();
    return appReadBackFile(path, kAppReadBackLimit, out, "local file");
}

bool saveTxtToFile(const std::string& path, const std::string& text) {
    if (text.empty())
        return false;
    return writeFileAtomic(path, text);
}

bool loadTxtFromFile(const std::string& path, std::string& out) {
    return readWholeFile(path, out) && !out.empty();
}

} // namespace tessel
