// Process-level helpers: joinable threads for the network layer, sleeping through
// the platform clock, SIGPIPE set-up, and files opened with their folders created
// on demand. Stateless apart from the directory root; any thread.
#include "CPCUtils.h"

#include <signal.h>

#include <cstring>

#include "app_file.h"
#include "app_os.h"

std::string CPCUtils::mDirectoryRoot;

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// root + path with exactly one separator between them.
std::string joinToRoot(const std::string& root, const char* path) {
    if (root.empty())
        return path;
    bool rootEnds = isSeparator(root.back());
    bool pathBegins = isSeparator(path[0]);
    if (rootEnds && pathBegins && root.back() == path[0])
        return root + (path + 1);
    if (!rootEnds && !pathBegins)
        return root + "/" + path;
    return root + path;
}

// Opens the file; a writing mode creates the missing folders and tries once more.
FILE* openCreatingFolders(const std::string& path, const char* mode) {
    FILE* f = fopen(path.c_str(), mode);
    if (f)
        return f;
    if (!strpbrk(mode, "wa+"))
        return nullptr;
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return nullptr;
    if (!appCreateDirectory(path.substr(0, slash).c_str()))
        return nullptr;
    return fopen(path.c_str(), mode);
}

} // namespace

bool CPCUtils::createNormalThread(ThreadFn fn, void* arg, pthread_t& handle) {
    return pthread_create(&handle, nullptr, fn, arg) == 0;
}

void CPCUtils::exitNormalThread(pthread_t& handle) {
    (void)handle; // no list of handles is kept: the owner joins the thread
    pthread_exit(nullptr);
}

void CPCUtils::msleep(int ms) {
    // Through the platform clock, so a test clock also covers worker threads.
    appSleep(ms);
}

void CPCUtils::initNetwork() {
    struct sigaction sa;
    memset(&sa, 0, sizeof(sa));
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGPIPE, &sa, nullptr);
}

FILE* CPCUtils::getFile(const char* path, const char* mode) {
    if (!path || !*path || !mode)
        return nullptr;
    return openCreatingFolders(joinToRoot(mDirectoryRoot, path), mode);
}

FILE* CPCUtils::getFileWithAbsolutePath(const char* path, const char* mode) {
    if (!path || !*path || !mode)
        return nullptr;
    return openCreatingFolders(path, mode);
}

bool CPCUtils::removeFile(const char* path) {
    if (!path || !*path)
        return false;
    return remove(joinToRoot(mDirectoryRoot, path).c_str()) == 0;
}
