// Timing state of the room protocol's hello (keep-alive) message: when the
// current hello period started and whether its hello has gone out.
#pragma once

#include <cstdint>
#include <string>

class Common {
public:
    // Starts a new hello period, at currHelloTime when useCurrent is set, else
    // now (milliseconds since the epoch). Answers 0.
    static int initHelloData(bool useCurrent);

    static int64_t startHelloTime;
    static int64_t currHelloTime;
    static bool hasSendHello;
    static std::string KEY;
};
