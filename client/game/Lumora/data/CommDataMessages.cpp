// The roll bar's message buffers: world notices made from the message templates,
// the latest world chat lines, the league's latest messages, the tips and the
// default line. The reply handlers fill them (world messages, chat and league
// polls); the roll bars take one text at a time, at most one per server second
// apart from a pushed notice. Main thread.
#include "CommData.h"

#include <algorithm>
#include <utility>

#include "CommRefresh.h"
#include "CommUtil.h"
#include "config/ConfAwards.h"
#include "GameRandom.h"
#include "GenMsg.h"
#include "PlainText.h"
#include "TextUtil.h"

namespace tessel {

namespace {

const int kRollFontSize = 18;
const unsigned int kRollNameWidth = 144;
const uint32_t kMessagesWhite = 0xFFFFFFFFu;
const uint32_t kChatNameColour = 0xFFD2AC43u;
const uint32_t kLeagueNameColour = 0xFF00FF00u;
const uint32_t kLeaderColour = 0xFFFF9933u;
const size_t kChatRollLines = 6;
const int32_t kLeagueRollMessages = 4;
// The default line: the last template of this group and kind.
const int16_t kDefaultLineGroup = 9999;
const int16_t kDefaultLineKind = 7;

// The label's markup of a font size and colour; the colour written unsigned (Mu) or
// signed (Ms), both of which the label reads.
std::string markup(int size, const std::string& colour) {
    return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"" + colour + "\" /]";
}
std::string Mu(int size, uint32_t colour) {
    return markup(size, std::to_string(colour));
}
std::string Ms(int size, uint32_t colour) {
    return markup(size, std::to_string(static_cast<int32_t>(colour)));
}

// The sender's nickname when the message carries one, else its number; plain text.
std::string senderName(const SocialGame::MsgCont& msg) {
    const std::string number = std::to_string(msg.senderUid);
    const auto nick = msg.extras.find("chatnick");
    if (nick == msg.extras.end())
        return number;
    return plainText(formatNickname(nick->second, number, kRollFontSize, kRollNameWidth, true));
}

// A league post's title; the leader's alone is coloured.
const char* postTitle(int32_t post) {
    switch (post) {
    case 2:
        return "精英";
    case 3:
        return "长老";
    case 4:
        return "护法";
    case 5:
        return "副帮主";
    case 6:
        return "帮主";
    default:
        return "帮众";
    }
}

// Moves index on to the next text of list; past the end each text has been shown
// once, so the list is emptied and the index starts over.
bool takeNext(std::vector<std::string>& list, int32_t& index, std::string& text) {
    ++index;
    if (index >= 0 && static_cast<size_t>(index) < list.size()) {
        text = list[static_cast<size_t>(index)];
        return true;
    }
    index = -1;
    list.clear();
    return false;
}

void storeChat(std::vector<SocialGame::MsgCont>& stored, std::vector<SocialGame::MsgCont>& msgs, bool& newArrived) {
    if (!stored.empty() && !msgs.empty() && stored.front().sendTime < msgs.front().sendTime)
        newArrived = true;
    stored = msgs;
}

} // namespace

void CommData::updateWorldMsg(const std::vector<ORVL::TWorldMsg>& msgs) {
    m_vWorldMsgs = msgs;
    const std::map<std::string, std::string> noRefs;
    std::vector<std::string> notices;
    for (const ORVL::TWorldMsg& msg : msgs) {
        ORVL::TTitleTemplateCF tmpl;
        if (conf::getMsgTitleTemplateCF(m_stConfData, msg.templateId, tmpl) != 0 || !conf::templateScrolls(tmpl))
            continue;
        std::string text;
        if (GenMsg(noRefs, msg.params, tmpl.title, text) == 0)
            notices.push_back(std::move(text));
    }
    // Each notice swaps with one at or before it, through the game's seeded source.
    for (size_t i = 1; i < notices.size(); ++i) {
        const size_t j = static_cast<size_t>(gameRand()) % (i + 1);
        std::swap(notices[i], notices[j]);
    }
    m_stWorldMsgInfo.m_vWorldMsgs = std::move(notices);
    m_stWorldMsgInfo.m_nWorldMsgIndex = -1;
    updateRefreshTime(*this, REFRESH_WORLD_MSG);
}

void CommData::updateWorldMsgFromNewChat(std::vector<SocialGame::MsgCont>& msgs) {
    std::vector<std::string> lines;
    const size_t n = std::min(msgs.size(), kChatRollLines);
    for (size_t i = 0; i < n; ++i) {
        const SocialGame::MsgCont& msg = msgs[i];
        lines.insert(lines.begin(), Mu(kRollFontSize, kChatNameColour) + senderName(msg) +
                                        Mu(kRollFontSize, kMessagesWhite) + plainText(msg.text));
    }
    // The chat index carries on: a shorter list is emptied at its next turn.
    m_stWorldMsgInfo.m_vChatMsgs = std::move(lines);
}

void CommData::updateChatMsg(std::vector<SocialGame::MsgCont>& msgs) {
    storeChat(m_vWorldChat, msgs, m_bNewChatArrived);
}

void CommData::updateLeagueMsg(std::vector<SocialGame::MsgCont>& msgs) {
    storeChat(m_vLeagueChat, msgs, m_bNewChatArrived);
}

int CommData::getWorldMsg(std::string& text, bool sysOnly) {
    const int32_t now = getServerNow();
    TWorldMsgInfo& info = m_stWorldMsgInfo;
    if (info.m_llLastShowTime == 0) {
        loadTips();
        info.m_nWorldMsgIndex = -1;
        info.m_llLastShowTime = now;
        text = m_sDefaultRollMsg;
        return 1;
    }
    // A pushed notice goes out at once, outside the one-per-second pace.
    if (!info.m_sUrgentMsg.empty()) {
        text = info.m_sUrgentMsg;
        info.m_sUrgentMsg.clear();
        return 1;
    }
    if (now <= info.m_llLastShowTime)
        return 0;
    if (!sysOnly && !info.m_vChatMsgs.empty() && takeNext(info.m_vChatMsgs, info.m_nChatMsgIndex, text)) {
        info.m_llLastShowTime = now;
        return 1;
    }
    if (info.m_vWorldMsgs.empty()) {
        info.m_nWorldMsgIndex = -1;
    } else if (takeNext(info.m_vWorldMsgs, info.m_nWorldMsgIndex, text)) {
        info.m_llLastShowTime = now;
        return 1;
    }
    if (getTips(text) == 0)
        text = m_sDefaultRollMsg;
    info.m_llLastShowTime = now;
    return 1;
}

int CommData::getLeagueMsg(std::string& text) {
    const int32_t now = getServerNow();
    if (m_nLeagueMsgTime == 0) {
        m_nLeagueMsgIndex = -1;
        m_nLeagueMsgTime = now;
        text.clear();
        return 1;
    }
    if (now <= m_nLeagueMsgTime)
        return 0;
    if (m_vLeagueChat.empty()) {
        m_nLeagueMsgIndex = -1;
        text.clear();
    } else {
        ++m_nLeagueMsgIndex;
        // Only the first four messages take turns.
        if (m_nLeagueMsgIndex < 0 || static_cast<size_t>(m_nLeagueMsgIndex) >= m_vLeagueChat.size() ||
            m_nLeagueMsgIndex >= kLeagueRollMessages)
            m_nLeagueMsgIndex = 0;
        text = getRollMsg(m_vLeagueChat[static_cast<size_t>(m_nLeagueMsgIndex)]);
    }
    m_nLeagueMsgTime = now;
    return 1;
}

std::string CommData::getRollMsg(const SocialGame::MsgCont& msg) const {
    const std::string name = senderName(msg) + ":";
    int32_t post = 0;
    for (const ORVL::TLeaguePlayersDb& member : m_stLeagueData.players) {
        // The member's uid is decimal text; the sender's number is unsigned 32-bit.
        if (TextUtil::strToLong(member.uid) == static_cast<long long>(msg.senderUid)) {
            post = member.position;
            break;
        }
    }
    const uint32_t colour = post == 6 ? kLeaderColour : kMessagesWhite;
    return Mu(kRollFontSize, kMessagesWhite) + "【" + Ms(kRollFontSize, colour) + postTitle(post) +
           Mu(kRollFontSize, kMessagesWhite) + "】" + Mu(kRollFontSize, kLeagueNameColour) + name +
           Mu(kRollFontSize, kMessagesWhite) + plainText(msg.text);
}

void CommData::loadTips() {
    m_vTips.clear();
    for (const auto& entry : m_stConfData.titleTemplates) {
        const ORVL::TTitleTemplateCF& tmpl = entry.second;
        if (tmpl.category == kDefaultLineGroup && tmpl.channel == kDefaultLineKind)
            m_sDefaultRollMsg = tmpl.title;
    }
}

int CommData::getTips(std::string& text) {
    const int32_t n = static_cast<int32_t>(m_vTips.size());
    if (n == 0)
        return 0;
    const int32_t r = randomNum(0, n);
    // The draw moves on by one, or by two when it hit the tip handed out last.
    const int32_t index = r == m_nLastTipIndex ? (r + 2) % n : (r + 1) % n;
    m_nLastTipIndex = index;
    text = m_vTips[static_cast<size_t>(index)];
    return 1;
}

} // namespace tessel
