// A request queue that records what it is given instead of sending it; install
// it with ProtocolData::setRequestQueue (and detach it with null before it
// goes). Tests only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ProtocolData.h"

namespace tessel {

struct RecordingQueue : RequestQueue {
    struct Task {
        std::string request; // the request body as built
        int cmd;
        bool showWaiting;
        bool silent;
    };
    void addTask(std::string request, int cmd, bool showWaiting, bool silent) override {
        tasks.push_back({std::move(request), cmd, showWaiting, silent});
    }
    std::vector<Task> tasks;
};

} // namespace tessel
