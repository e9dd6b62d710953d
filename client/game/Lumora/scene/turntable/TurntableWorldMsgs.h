// The turntables' winners' scroll: the world-message request the three
// turntables send after a spin and on a timer, and the texts they show from the
// answer (CommData::m_vWorldMsgs, filled by the protocol client). Main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessel {

class CommData;
class ConfigManager;
class ProtocolTransfer;

namespace turntableworldmsgs {

// The newest messages asked for; the server keeps no more than that per channel.
constexpr int32_t kCount = 100;

// Queues the world-message request; without a queue or a body it logs under screen and sends nothing.
void request(CommData* data, ProtocolTransfer* transfer, const char* screen);

// The texts of the held world messages whose template has this kind (and this
// channel, where one is given), in the held order; empty without a model or a configuration.
std::vector<std::string> texts(const CommData* data, const ConfigManager* config, int32_t kind,
                               std::optional<int16_t> channel);

} // namespace turntableworldmsgs

} // namespace tessel
