// FileLoger: the game's one plain text log, "/log.txt" in the application data
// folder. Emptied when the log is created, then only ever appended to: lines
// gather in memory and go to the file in batches of a little over 256 bytes,
// and whatever is pending at destruction is appended last. No levels, no time
// stamps, no rotation; write failures lose the batch silently. Main thread only.
#pragma once

#include <string>

namespace tessel {

class FileLoger {
public:
    // Created on first use, which empties the file.
    static FileLoger* getInstance();
    // Appends what is pending and destroys the log; the next getInstance starts a new file.
    static void deleteInstance();

    // Adds the line and "\n"; once more than 256 bytes are pending they are appended to the file.
    void addLog(const std::string& line);

    // Writes text in one piece, appending ("a+") or creating or emptying the
    // file first ("w+"). False when the text is empty (nothing is opened), the
    // file does not open or the write fails.
    static bool saveLog2File(const std::string& path, const std::string& text, bool append);

    static const size_t kFlushThreshold = 256;

private:
    FileLoger();
    ~FileLoger();
    FileLoger(const FileLoger&) = delete;
    FileLoger& operator=(const FileLoger&) = delete;

    std::string m_sPath;   // data root + "/log.txt" as it was at creation
    std::string m_sBuffer; // lines not yet written

    static FileLoger* s_pInstance;
};

} // namespace tessel
