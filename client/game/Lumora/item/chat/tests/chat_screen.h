// The chat room on the real client after the login road on "play", opened by the
// home's chat entry: helpers to open it, tap its tabs and buttons, read its lines
// and set the replies the stand-in gives.
#pragma once

#include <string>
#include <vector>

#include "ChatFixtures.h"
#include "ChatMsgItem.h"
#include "ChatRoomPanel.h"
#include "List.h"
#include "StandinScenarioWriter.h"
#include "TextItem.h"
#include "home_screen.h"

namespace chattest {

using namespace tessel;
using screentest::ScreenHarness;

class ChatScreenTest : public hometest::HomeScreenTest {
protected:
    // The home past its first visit with pixels off, or a failure.
    CNewHomeScene* enter() {
        CNewHomeScene* h = enterHomePastFirstVisit();
        screen.setPixels(false);
        return h;
    }
    // The home's chat entry tapped and the opening played out.
    ChatRoomPanel* open(CNewHomeScene* h) {
        tapComponent(h->m_pChatEntry);
        screen.tick(20);
        return h->m_pChatRoomPanel;
    }
    void tapTag(ChatRoomPanel* chat, int tag) { tapSprite(chat, tag, chat->getX(), chat->getY()); }
    // A sprite the panel made itself (its partner buttons), tapped in the middle.
    void tapOwn(ChatRoomPanel* chat, Component* c) { tapComponent(c, chat->getX(), chat->getY()); }
    // The raw text of a chat line, markup included.
    static std::string textOf(Component* row) {
        auto* line = dynamic_cast<ChatMsgItem*>(row);
        return line != nullptr && line->m_pText != nullptr ? std::string(line->m_pText->getString()) : std::string();
    }
    static std::vector<std::string> texts(List* list) {
        std::vector<std::string> out;
        for (Component* row : list->getList())
            out.push_back(textOf(row));
        return out;
    }
    static bool atBottom(List* list) {
        const int end = list->m_nContentHeight - list->getHeight();
        return list->m_nViewPortY == (end > 0 ? end : 0);
    }
    std::string typed(ChatRoomPanel* chat) {
        int length = 0;
        const char* text = chat->m_pEditBox->getText(length);
        return text != nullptr ? text : "";
    }
    size_t sentOf(uint32_t cmd) { return requestsOf(cmd).size(); }
    // Every request queued so far answered.
    void settle() {
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    }
    // Frames of the test clock for ms.
    void run(uint64_t ms) {
        screen.tickWithin(ms, [] { return false; });
    }
    void answerOnce(const standin::ScenarioEntry& entry) { server().scenario().queueReply(entry.cmd, entry.reply); }
    std::string uidText() { return std::to_string(data()->m_stLoginParam.uid); }
    // The player in a league whose members are listed, so no 192 is asked.
    void joinLeague(std::vector<ORVL::TLeaguePlayersDb> members) {
        data()->m_stProfile.leagueSelf.leagueId = 77;
        data()->m_stLeagueData.leagueId = 77;
        data()->m_stLeagueData.players = std::move(members);
    }

    static std::string W() { return "[meta fontSize=\"18\" fontColor=\"4294967295\" /]"; }
    static std::string G() { return "[meta fontSize=\"18\" fontColor=\"-16711936\" /]"; }
    static std::string M(const std::string& colour) { return "[meta fontSize=\"18\" fontColor=\"" + colour + "\" /]"; }
};

} // namespace chattest
