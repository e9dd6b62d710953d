// What the SDK's services read of the facade: the game's app key and app secret
// and the channel. The facade's start fills them (from the settings and the
// configuration); tests set their own. Main thread.
#pragma once

#include <string>

struct PzSDKValues {
    std::string appKey;
    std::string appSecret;
    std::string channel;

    static PzSDKValues& current();
};
