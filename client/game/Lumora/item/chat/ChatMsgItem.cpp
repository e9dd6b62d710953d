/*
 * Turns one chat message into a rich-text line and works out where the sender's name lies. The
 * constructors load the scene, build a string of colour tags and text, and hand it to setText(),
 * which creates the text item once and grows the line to its wrapped height. The setItemData()
 * forms also keep the id, the nickname and both edges of the name. touchEventUp() compares a
 * release with those edges, and getNameTouch() reports the result.
 */
#include "ChatMsgItem.h"

#include <map>
#include <string>

#include "CABase.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProfileExt.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "TextItem.h"
#include "app_os.h"

namespace tessel {

namespace ChatMsgItemFile {

const int64_t kWhite = 4294967295LL;  // 0xFFFFFFFF unsigned
const int64_t kWhiteTitle = -1;       // the same as a league title's colour
const int64_t kOrange = 4294940979LL; // 0xFFFF9933 unsigned, in world badges
const int64_t kOrangeTitle = -26317;  // the same as a league title's colour
const int64_t kGreen = -16711936;     // 0xFF00FF00, names
const int64_t kSentColour = 9551577;  // 0x91BED9, around a sent private message
const int kNameWidth = 144;           // pixels a formatted nickname may take
const int kPixelsPerTwoBytes = 18;    // one GBK character at size 18
const int kLeaguePostVice = 5;
const int kLeaguePostLeader = 6;

std::string M(int64_t colour) {
    return metaTag(ChatMsgItem::kFontSize, colour);
}

// Subtracting one leaves out a trailing colon: six bytes of name plus ':' make 7, (7 - 1) / 2 = 3,
// so 54 pixels. An odd byte is lost in the division, and an empty name gives 0 because -1 / 2 is
// 0.
int nameWidth(const std::string& name) {
    return kPixelsPerTwoBytes * ((static_cast<int>(name.size()) - 1) / 2);
}

// A uin text read as an unsigned 32-bit number; false for anything else.
bool readUin(const std::string& text, uint32_t& out) {
    // Ten digits are enough for 4294967295 and keep the sum far from overflowing 64 bits; the
    // range check below then refuses 4294967296 and up.
    if (text.empty() || text.size() > 10)
        return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFull)
        return false;
    out = static_cast<uint32_t>(value);
    return true;
}

struct LeagueTitle {
    const char* name;
    int64_t colour;
};

LeagueTitle leagueTitle(int32_t post) {
    switch (post) {
    case 2:
        return {"精英", kWhiteTitle};
    case 3:
        return {"长老", kWhiteTitle};
    case 4:
        return {"护法", kWhiteTitle};
    case kLeaguePostVice:
        return {"副帮主", kWhiteTitle};
    case kLeaguePostLeader:
        return {"帮主", kOrangeTitle};
    // Also taken for post 0, which setItemData() passes when the sender is not among the loaded
    // members.
    default:
        return {"帮众", kWhiteTitle};
    }
}

CommData* lineCommData() {
    return panelCommData();
}

} // namespace ChatMsgItemFile

using namespace ChatMsgItemFile;

ChatMsgItem::ChatMsgItem(CProject* project, const SocialGame::MsgCont& message, ChatType type) : m_nChatType(type) {
    loadLine(project);
    setItemData(message);
}

ChatMsgItem::ChatMsgItem(CProject* project, const std::string& text, ChatType type) : m_nChatType(type) {
    loadLine(project);
    // The text is not passed through plainText(), so tags inside it take effect. No name area is
    // set, so a touch on this line never counts as one on a name.
    setText(M(kWhite) + "【系统】" + text);
}

ChatMsgItem::ChatMsgItem(CProject* project, const ORVL::TTitleRecordDb& record) {
    loadLine(project);
    std::string text;
    ConfigManager* config = panelConfig();
    ORVL::TTitleTemplateCF tmpl;
    // Here 0 means found. A failed lookup still ends in setText() with an empty string, so the
    // line exists without words.
    if (config == nullptr || config->getMsgTitleTemplateCF(record.title.templateId, tmpl) != 0) {
        appLog("chat line: no title template %d\n", static_cast<int>(record.title.templateId));
    } else {
        const std::map<std::string, std::string> noRefs;
        if (GenLeagueMsg(noRefs, record.title.params, tmpl.title, text) != 0)
            appLog("chat line: title template %d is not filled whole\n", static_cast<int>(record.title.templateId));
    }
    setText(text);
}

ChatMsgItem::ChatMsgItem(CProject* project, const ORVL::TPrivateMsg& message, ChatType type) : m_nChatType(type) {
    loadLine(project);
    setItemData(message);
}

ChatMsgItem::~ChatMsgItem() {
    // The text item is not on a recycle list, so it is detached and deleted here.
    if (m_pText != nullptr) {
        remove(m_pText);
        delete m_pText;
    }
}

void ChatMsgItem::loadLine(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // Read before setText() resizes the line, because afterwards getHeight() covers all wrapped
    // lines together. For this reason the constructors call loadLine() first.
    m_nLineHeight = getHeight();
}

void ChatMsgItem::setText(const std::string& text) {
    if (m_pText == nullptr) {
        m_pText = new TextItem();
        m_pText->m_nScrollBarWidth = 0;
        CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTextBase);
        if (area != nullptr)
            m_pText->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
        m_pText->setFontHeight(kTextFontHeight);
        m_pText->setFocusable(false);
        m_pText->setVisible(true);
        m_pText->m_bRichText = true;
        m_pText->m_pLabel->setMultiLine(true);
        append(m_pText);
    }
    m_pText->setString(text.c_str(), true);
    StringItem* label = m_pText->m_pLabel;
    // The label's height divided by the pitch is the line count: spacing 2 and font height 16 make
    // 18, so a label 54 high holds 3 lines. A pitch of 0 or less gives height 0 instead of a
    // division by zero.
    const int pitch = label->m_nLineSpacing + label->getFontHeight();
    const int lines = pitch > 0 ? label->getHeight() / pitch : 0;
    const int height = m_nLineHeight * lines;
    m_pText->setSize(m_pText->getWidth(), height);
    setSize(getWidth(), height);
}

void ChatMsgItem::setItemData(const SocialGame::MsgCont& m) {
    m_bHasSender = true;
    m_nSenderUin = m.senderUid;
    // Unsigned: a uin above 2^31 - 1 names the same player everywhere.
    const std::string uinText = std::to_string(m.senderUid);
    m_sNick = uinText;
    std::string name = uinText;
    const auto nick = m.extras.find("chatnick");
    if (nick != m.extras.end()) {
        m_sNick = nick->second;
        name = formatNickname(nick->second, uinText, kFontSize, kNameWidth, true);
    }
    const auto cet = m.extras.find("chatcet");
    const std::string badge = cet != m.extras.end() ? cet->second : std::string();
    name += ":";
    std::string text;
    if (m_nChatType == CHAT_TYPE_WORLD) {
        int base = 0;
        if (badge.empty()) {
            text = M(kWhite) + "【玩家】";
            // Four characters of prefix at 18 pixels make 72. The right edge has 36 pixels to
            // spare: six bytes of name plus ':' end at 108 + 54 = 162.
            m_nNameLeft = 72;
            base = 108;
        } else {
            text = M(kWhite) + "【" + M(kOrange) + plainText(badge) + M(kWhite) + "】";
            // The two brackets take 36 pixels and the badge 18 for each two bytes, so a four-byte
            // badge puts the name at 72 as well.
            const int b = static_cast<int>(badge.size()) / 2;
            m_nNameLeft = kPixelsPerTwoBytes * b + 36;
            base = kPixelsPerTwoBytes * b + 72;
        }
        m_nNameRight = base + nameWidth(name);
    } else {
        int32_t post = 0;
        if (CommData* data = lineCommData()) {
            for (const ORVL::TLeaguePlayersDb& member : data->m_stLeagueData.players) {
                uint32_t uid = 0;
                if (readUin(member.uid, uid) && uid == m.senderUid) {
                    post = member.position;
                    break;
                }
            }
        }
        const LeagueTitle title = leagueTitle(post);
        text = M(kWhite) + "【" + M(title.colour) + title.name + M(kWhite) + "】";
        // The vice leader's title has three characters where the others have two, hence 18 pixels
        // more.
        m_nNameLeft = post == kLeaguePostVice ? 90 : 72;
        m_nNameRight = m_nNameLeft + nameWidth(name) + 36;
    }
    m_bHasNameArea = true;
    // The name area counts the name's own bytes; what players wrote goes in as plain text.
    setText(text + M(kGreen) + plainText(name) + M(kWhite) + plainText(m.text));
}

void ChatMsgItem::setItemData(const ORVL::TPrivateMsg& m) {
    // The partner is kept for both directions, so a tap on the name in a sent message leads to the
    // receiver.
    m_sPeerUin = m.peerUid;
    std::string name = m.peerName;
    m_sNick = name;
    std::string text;
    int base = 0;
    if (m.received == 0) {
        text = M(kWhite) + "【" + M(kSentColour) + "发出" + M(kWhite) + "】" + M(kSentColour) + "对" + M(kGreen) +
               plainText(name) + M(kSentColour) + "说:" + plainText(m.text);
        m_nNameLeft = 108;
        base = 144;
    } else {
        name += ":";
        text = M(kWhite) + "【收到】" + M(kGreen) + plainText(name) + M(kWhite) + plainText(m.text);
        m_nNameLeft = 72;
        base = 108;
    }
    m_nNameRight = base + nameWidth(name);
    m_bHasNameArea = true;
    setText(text);
}

std::string ChatMsgItem::getChatUin() const {
    if (m_nChatType == CHAT_TYPE_PRIVATE)
        return m_sPeerUin;
    return m_bHasSender ? std::to_string(m_nSenderUin) : std::string();
}

bool ChatMsgItem::isSelf() const {
    CommData* data = lineCommData();
    return data != nullptr && getChatUin() == std::to_string(data->m_stLoginParam.uid);
}

void ChatMsgItem::paint() {
    StudioWindow::paint();
}

bool ChatMsgItem::touchEventUp(int x, int y) {
    // Set before the base call, so that a callback run from there reads the result of this
    // release. Both edges count as inside.
    m_bNameTouched = m_bHasNameArea && m_nNameLeft <= x && x <= m_nNameRight && 0 <= y && y <= getHeight() && !isSelf();
    return StudioWindow::touchEventUp(x, y);
}

} // namespace tessel
