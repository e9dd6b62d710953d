// Process-level helpers: plain threads, sleeping, network set-up, and files
// opened with their folders created on demand.
#pragma once

#include <pthread.h>

#include <cstdio>
#include <string>

class CPCUtils {
public:
    typedef void* (*ThreadFn)(void*);
    static bool createNormalThread(ThreadFn fn, void* arg, pthread_t& handle);  // joinable
    static void exitNormalThread(pthread_t& handle);                            // ends the calling thread
    static void msleep(int ms);
    static void initNetwork();  // ignore SIGPIPE, so writes to a closed socket fail instead
    static void cleanupNetwork() {}

    // Opens path (joined to the directory root when one is set) with an fopen
    // mode, only when it is a regular file: a FIFO or a device there gives null
    // at once. Writing modes create missing folders. Null or empty path: none.
    static FILE* getFile(const char* path, const char* mode);
    static FILE* getFileWithAbsolutePath(const char* path, const char* mode);
    static bool removeFile(const char* path);

    static std::string mDirectoryRoot;  // empty: paths are used unchanged
};
