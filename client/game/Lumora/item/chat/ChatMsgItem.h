// ChatMsgItem: one line of a chat list, built from studio scene 278 as a private
// copy. It turns one message (a world or league message, a system text, a league
// event record or a private message) into rich text, grows to the number of
// wrapped lines and remembers who sent it and where the sender's name lies, so
// that a release on the name can open the sender pop-up. Uins are unsigned 32-bit
// numbers, written in unsigned decimal. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ChatType.h"
#include "StudioWindow.h"

namespace SocialGame {
struct MsgCont;
}
namespace ORVL {
struct TPrivateMsg;
struct TTitleRecordDb;
} // namespace ORVL

namespace tessel {

class CommData;
class CProject;
class TextItem;

class ChatMsgItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 278;
    static constexpr int kTextBase = 2;
    static constexpr int kFontSize = 18;
    static constexpr int kTextFontHeight = 16;

    // A world (CHAT_TYPE_WORLD) or league (any other channel) message.
    ChatMsgItem(CProject* project, const SocialGame::MsgCont& message, ChatType type);
    // A system text.
    ChatMsgItem(CProject* project, const std::string& text, ChatType type);
    // A league event record, its template filled.
    ChatMsgItem(CProject* project, const ORVL::TTitleRecordDb& record);
    // A private message, sent or received.
    ChatMsgItem(CProject* project, const ORVL::TPrivateMsg& message, ChatType type);
    ~ChatMsgItem() override;

    void setItemData(const SocialGame::MsgCont& message);
    void setItemData(const ORVL::TPrivateMsg& message);

    // The private partner's uin, else the sender's in unsigned decimal ("" without one).
    std::string getChatUin() const;
    std::string getNickName() const { return m_sNick; }
    // The line is the player's own: its uin is the player's.
    bool isSelf() const;
    bool getNameTouch() const { return m_bNameTouched; }

    void paint() override;
    // Marks whether the release hit the sender's name; never on the player's own line.
    bool touchEventUp(int x, int y) override;

    bool m_bHasSender = false;
    uint32_t m_nSenderUin = 0;
    TextItem* m_pText = nullptr;
    std::string m_sNick;
    std::string m_sPeerUin;
    bool m_bNameTouched = false;
    ChatType m_nChatType = CHAT_TYPE_WORLD;
    int32_t m_nNameLeft = 0;
    int32_t m_nNameRight = 0;
    bool m_bHasNameArea = false;
    // The line height of scene 278, which every line's height is a multiple of.
    int32_t m_nLineHeight = 0;

private:
    void loadLine(CProject* project);
    // Sets the text and sizes the line to its wrapped lines.
    void setText(const std::string& text);
};

} // namespace tessel
