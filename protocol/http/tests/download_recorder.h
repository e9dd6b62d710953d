// What a download listener was told, in order, for the download tests: the
// calls are recorded on the download thread and waited for on the test's.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "CHttpDownloadListener.h"
#include "CHttpDownloadTransfer.h"

namespace lumora_test {

const int kWaitMs = 10000;  // bound for real socket I/O on loopback

// One listener call as plain values. The numbers stay 0 when the call came without a transfer, and
// error stays -1 for anything but Error.
struct Event {
    enum Kind { Started, Recving, Finished, Error } kind;
    int error = -1;
    bool hasTransfer = false;
    unsigned downloaded = 0;
    unsigned total = 0;
    unsigned fragment = 0;
};

// The callbacks all go through add, which appends under the mutex and wakes the waiters; the
// readers take the same mutex.
class Recorder : public tessel::CHttpDownloadListener {
public:
    void onStarted(tessel::CHttpDownloadTransfer* t, tessel::CHttpDownloadTask*) override { add(Event::Started, -1, t); }
    void onRecving(tessel::CHttpDownloadTransfer* t, tessel::CHttpDownloadTask*) override { add(Event::Recving, -1, t); }
    void onFinished(tessel::CHttpDownloadTransfer* t, tessel::CHttpDownloadTask*) override { add(Event::Finished, -1, t); }
    void onError(tessel::CHttpDownloadTransfer* t, tessel::CHttpDownloadTask*, tessel::eDownloadError e) override {
        add(Event::Error, static_cast<int>(e), t);
    }

    // The condition is tested before sleeping, so an end recorded earlier returns at once. False
    // means the time ran out.
    bool waitForEnd(int timeoutMs = kWaitMs) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return ended(); });
    }
    // The condition runs with the mutex held, so it must look only at the list it is given;
    // calling another method of the recorder from it would deadlock.
    template <typename F>
    bool waitUntil(F cond, int timeoutMs = kWaitMs) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return cond(m_events); });
    }
    std::vector<Event> events() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    // The error of the end event, or -1 when the download finished.
    int endError() {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Event& e : m_events) {
            if (e.kind == Event::Error) return e.error;
        }
        return -1;
    }
    bool finished() {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Event& e : m_events) {
            if (e.kind == Event::Finished) return true;
        }
        return false;
    }
    unsigned lastDownloaded() {
        std::lock_guard<std::mutex> lock(m_mutex);
        unsigned v = 0;
        for (const Event& e : m_events) {
            if (e.kind == Event::Recving) v = e.downloaded;
        }
        return v;
    }
    // Needed before a recorder is used for a second download, or the old end event would satisfy
    // the next wait at once.
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

private:
    // The caller must hold the mutex.
    bool ended() const {
        for (const Event& e : m_events) {
            if (e.kind == Event::Finished || e.kind == Event::Error) return true;
        }
        return false;
    }
    void add(Event::Kind kind, int error, tessel::CHttpDownloadTransfer* t) {
        Event e;
        e.kind = kind;
        e.error = error;
        e.hasTransfer = t != nullptr;
        // Copies the numbers during the callback and keeps no pointer, so events can be read after
        // the transfer is gone.
        if (t) {
            e.downloaded = t->getFileSizeDownloaded();
            e.total = t->getFileSizeTotal();
            e.fragment = t->getFlagmentIndex();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(e);
        m_cv.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Event> m_events;
};

}  // namespace lumora_test
