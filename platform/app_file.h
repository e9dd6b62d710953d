// Data-file input: app_ifstream reads big-endian integers and 16-bit
// length-prefixed strings from a file or a caller's memory buffer. Beside it,
// the file-system functions of the platform set. Paths are absolute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class app_ifstream {
public:
    explicit app_ifstream(const char* path);      // stdio "rb"; fail() tells whether it opened
    app_ifstream(unsigned char* data, int size);  // not owned; must outlive the stream
    virtual ~app_ifstream();

    int read(char* buf, int len);  // bytes read; short at the end, 0 when closed
    // A memory stream holding the whole value decodes it here, as readers take
    // millions of them; anything else goes through read().
    app_ifstream& operator>>(int& v) {
        if (m_pData && m_bBigEndian && m_nSize - m_nPos >= 4) {
            const unsigned char* p = m_pData + m_nPos;
            const uint32_t u = (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                               (static_cast<uint32_t>(p[2]) << 8) | p[3];
            std::memcpy(&v, &u, 4);
            m_nPos += 4;
            return *this;
        }
        return readValue(v);
    }
    app_ifstream& operator>>(short& v) {
        if (m_pData && m_bBigEndian && m_nSize - m_nPos >= 2) {
            const uint16_t u = static_cast<uint16_t>((m_pData[m_nPos] << 8) | m_pData[m_nPos + 1]);
            std::memcpy(&v, &u, 2);
            m_nPos += 2;
            return *this;
        }
        return readValue(v);
    }
    app_ifstream& operator>>(unsigned char& v) {
        if (m_pData && m_nPos < m_nSize) {
            v = m_pData[m_nPos++];
            return *this;
        }
        return readValue(v);
    }
    app_ifstream& operator>>(signed char& v) {
        if (m_pData && m_nPos < m_nSize) {
            std::memcpy(&v, m_pData + m_nPos++, 1);
            return *this;
        }
        return readValue(v);
    }
    app_ifstream& operator>>(std::string& v);  // count < 0: empty; past the end: the bytes that were there
    int seek(long offset, int whence);  // files: stdio result; memory streams: 0, nothing moves
    int tell();                         // files: position; memory streams: 0
    int available();                    // bytes left before the end of the data; 0 when closed
    // Memory streams: the next byte to read (available() bytes follow); files: null.
    const unsigned char* memoryCursor() const { return m_pData ? m_pData + m_nPos : nullptr; }
    bool fail();                        // path stream that could not be opened (memory streams: true)
    bool eof() { return false; }        // readers detect the end by short reads
    bool close();

private:
    // What the operators above do through read(), for files and short reads.
    app_ifstream& readValue(int& v);
    app_ifstream& readValue(short& v);
    app_ifstream& readValue(unsigned char& v);
    app_ifstream& readValue(signed char& v);
    app_ifstream(const app_ifstream&) = delete;
    app_ifstream& operator=(const app_ifstream&) = delete;
    bool m_bBigEndian = true;
    FILE* m_pFile = nullptr;
    unsigned char* m_pData = nullptr;
    int m_nSize = 0;
    int m_nPos = 0;
    bool m_bMemory = false;
};

// Tests only: a path stream that cannot open a file below folder opens the file
// of the same relative path below fallback instead, so a case can replace a few
// files of a large folder without linking or copying the rest. An empty folder
// turns it off. Main thread, before the streams that should see it are made.
void appSetFileFallbackForTesting(const std::string& folder, const std::string& fallback);

bool appCreateDirectory(const char* path);  // every missing folder along the path, mode 0700
std::vector<std::string> appGetFilesInPath(const char* path);
bool appDeleteFile(const char* path);       // a file, or else a whole folder tree
bool appDeleteDirectory(const char* path);
int appXFileCopy(std::string& from, std::string& to);  // not supported: -1, nothing copied
// Whether path, taken lexically (".." and "." resolved, no link followed), lies
// strictly below the application data folder with no symbolic link from the
// folder itself down to the path's last existing component.
bool appIsInsideDataRoot(const std::string& path);
// Removes the folder tree at path when appIsInsideDataRoot(path) holds: 0 once
// it is gone; -1 for any other path, or when the tree could not be removed.
int appXDirDelete(std::string& path);

// Small private files through a descriptor the caller opened, so each store
// keeps its own rules for names and links. AppFd closes the descriptor when it
// goes out of scope. appWriteWhole writes every byte (retried on EINTR); false
// on an error. appReadRegularFile reads the whole of the regular file open at
// fd when it holds at most limit bytes; size is its length as found (for the
// caller's log line), out is left unchanged unless it is read whole.
struct AppFd {
    int fd = -1;
    explicit AppFd(int f) : fd(f) {}
    ~AppFd();
    AppFd(const AppFd&) = delete;
    AppFd& operator=(const AppFd&) = delete;
};
bool appWriteWhole(int fd, const std::string& bytes);
enum class AppFileRead { kRead, kNotRegular, kTooLarge, kShort };
AppFileRead appReadRegularFile(int fd, size_t limit, std::string& out, long long& size);

// The guard of every file the client wrote and reads back (settings, caches,
// downloads): another program may leave a FIFO, a device or a huge file in its
// place. appOpenRegularFile opens path with flags plus O_NONBLOCK and O_CLOEXEC,
// so a FIFO or a device answers at once, and keeps the descriptor only for a
// regular file (made blocking again); -1 otherwise, with why.
enum class AppOpen { kOpened, kMissing, kNotRegular, kFailed };
int appOpenRegularFile(const std::string& path, int flags, AppOpen* why = nullptr, unsigned mode = 0644);
// A file read back whole holds at most what one reply of the game server can
// carry: the transport's cap on a reply body (CHttpTransfer::kMaxReplyBody).
constexpr size_t kAppReadBackLimit = size_t(16) << 20;
// The whole regular file at path when it holds at most limit bytes, read
// through appOpenRegularFile (extraFlags added, O_NOFOLLOW for one). False when
// it is missing, quietly; else with one log line naming who and the path when it
// cannot be opened, is not a regular file, is larger than limit (none of it is
// read) or is not read whole. out is left unchanged unless it is read.
bool appReadBackFile(const std::string& path, size_t limit, std::string& out, const char* who, int extraFlags = 0);
// A "rb" stream over a regular file, for files read back piece by piece (a
// patch copied or checked); null, with the log line above and why, when it is
// missing (quietly), cannot be opened or is not a regular file.
FILE* appOpenReadBackStream(const std::string& path, const char* who, AppOpen* why = nullptr);

// The credential store: small secrets (the remembered login digest) kept apart
// from the data files, one byte item per name. A name is 1 to 125 bytes of any
// value and an item at most 64 KiB. On Linux: data root + "/credentials"
// (made 0700), one file per item named by the lower-case hexadecimal of the
// name, so no name can form a path; a store writes a temporary file created
// exclusively with mode 0600 without following links, flushes it and renames it
// over the old item; a load opens without following links and takes only a
// regular file. Failures are logged without the name's item. Main thread.
bool appStoreCredential(const std::string& name, const std::string& item);  // false: the old item stays
bool appLoadCredential(const std::string& name, std::string& item);         // false: none, or unreadable
bool appRemoveCredential(const std::string& name);                          // true also when none was stored
