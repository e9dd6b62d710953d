/*
 * Covers both ends of the winners' lines: request builds the body from the login uid and queues
 * it, and texts turns the messages held in CommData into display strings. They share no state but
 * that model, so texts gives the old lines until an answer has been stored there.
 */
#include "TurntableWorldMsgs.h"

#include <map>

#include "CommData.h"
#include "CommandTable.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "GenMsg.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SocialMsg.h"
#include "app_os.h"

namespace tessel::turntableworldmsgs {

void request(CommData* data, ProtocolTransfer* transfer, const char* screen) {
    ProtocolData* protocol = data != nullptr ? data->m_pProtocolData : nullptr;
    if (protocol == nullptr || transfer == nullptr) {
        appLog("%s: no request queue; the world messages are not fetched\n", screen);
        return;
    }
    const std::string body =
        protocol->genRequestLoadWorldMsg(CMD_LOAD_WORLD_MSG, std::to_string(data->m_stLoginParam.uid), 0, kCount);
    if (body.empty()) {
        appLog("%s: the world message request could not be built\n", screen);
        return;
    }
    transfer->addTask(body, CMD_LOAD_WORLD_MSG, false, false);
}

std::vector<std::string> texts(const CommData* data, const ConfigManager* config, int32_t kind,
                               std::optional<int16_t> channel) {
    std::vector<std::string> out;
    if (data == nullptr || config == nullptr)
        return out;
    const std::map<std::string, std::string> noRefs;
    for (const ORVL::TWorldMsg& msg : data->m_vWorldMsgs) {
        ORVL::TTitleTemplateCF tmpl;
        // A message whose template lookup fails is skipped without a log; with no channel given,
        // templates of any channel pass.
        if (config->getMsgTitleTemplateCF(msg.templateId, tmpl) != 0 || tmpl.kind != kind ||
            (channel.has_value() && tmpl.channel != *channel))
            continue;
        std::string text;
        // A title that cannot be filled in drops its line.
        if (GenMsg(noRefs, msg.params, tmpl.title, text) == 0)
            out.push_back(text);
    }
    return out;
}

} // namespace tessel::turntableworldmsgs
