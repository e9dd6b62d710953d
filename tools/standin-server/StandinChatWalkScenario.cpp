/*
 * Adds a notice template to play's configuration and answers 96 with the bag's messages plus a
 * notice that uses it. The two functions must agree on the template id and on the parameter name
 * "city", which the title's placeholder takes its text from.
 */
#include "StandinChatWalkScenario.h"

#include <map>
#include <string>
#include <vector>

#include "Jce.h"
#include "SocialGameCommDef.h"
#include "SocialMsg.h"
#include "StandinBagScenario.h"

namespace standin {

namespace StandinChatWalkScenarioFile {

const uint32_t kCmdLoadWorldMsg = 96;

} // namespace StandinChatWalkScenarioFile

void addPlayChatWalkConf(ORVL::TConfData& conf) {
    ORVL::TTitleTemplateCF tmpl;
    tmpl.kind = kPlayChatNoticeKind;
    tmpl.category = 1;
    tmpl.title = "${city}镖局大会明日开幕";
    conf.titleTemplates[kPlayChatNoticeTemplate] = tmpl;
    // A zone's own templates replace the shared ones.
    for (auto& zone : conf.titleTemplatesByZone)
        zone.second[kPlayChatNoticeTemplate] = tmpl;
}

ScenarioEntry playChatWalkWorldMsgReply() {
    std::vector<ORVL::TWorldMsg> msgs;
    // Decodes the bag's own 96 reply rather than rebuilding it, so its message stays as the bag
    // defines it; without such an entry the list would hold the notice alone.
    for (const ScenarioEntry& e : playBagReplies()) {
        if (e.cmd != StandinChatWalkScenarioFile::kCmdLoadWorldMsg)
            continue;
        taf::JceInputStream<taf::BufferReader> in;
        in.setBuffer(e.reply.data);
        in.read(msgs, 0, true);
    }
    ORVL::TWorldMsg notice;
    notice.templateId = kPlayChatNoticeTemplate;
    notice.params = {{"city", kPlayChatNoticeCity}};
    msgs.push_back(notice);
    return bareReply(StandinChatWalkScenarioFile::kCmdLoadWorldMsg, msgs);
}

} // namespace standin
