// The chat channels: one tab of the chat room each, and the channel a chat line
// was built for.
#pragma once

#include <cstdint>

namespace tessel {

enum ChatType : int32_t { CHAT_TYPE_WORLD = 0, CHAT_TYPE_SYSTEM = 1, CHAT_TYPE_LEAGUE = 2, CHAT_TYPE_PRIVATE = 3 };

} // namespace tessel
