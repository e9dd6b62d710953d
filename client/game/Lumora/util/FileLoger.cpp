#include "FileLoger.h"

#include <cstdio>
#include <exception>

#include "CPCUtils.h"
#include "app_os.h"

namespace tessel {

FileLoger* FileLoger::s_pInstance = nullptr;

FileLoger* FileLoger::getInstance() {
    if (!s_pInstance) {
        s_pInstance = new FileLoger();
    }
    return s_pInstance;
}

void FileLoger::deleteInstance() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

FileLoger::FileLoger() : m_sPath(appGetAppDataRoot() + "/log.txt") {
    // The only write that is not an append: each run starts its log afresh.
    saveLog2File(m_sPath, "i love this game ,let us begin ... \n", false);
}

FileLoger::~FileLoger() {
    if (!m_sBuffer.empty()) {
        saveLog2File(m_sPath, m_sBuffer, true);
    }
}

void FileLoger::addLog(const std::string& line) {
    m_sBuffer.append(line);
    m_sBuffer.push_back('\n');
    if (m_sBuffer.size() > kFlushThreshold) {
        // A failed write drops the batch: logging never interrupts the caller.
        saveLog2File(m_sPath, m_sBuffer, true);
        m_sBuffer.clear();
    }
}

bool FileLoger::saveLog2File(const std::string& path, const std::string& text, bool append) {
    if (text.empty()) {
        return false;
    }
    try {
        FILE* file = CPCUtils::getFileWithAbsolutePath(path.c_str(), append ? "a+" : "w+");
        if (!file) {
            return false;
        }
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        const bool closed = std::fclose(file) == 0;
        return written && closed;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace tessel
