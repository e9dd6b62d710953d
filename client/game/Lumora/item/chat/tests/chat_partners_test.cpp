// The chat room's recent private-chat partners on the real client after the login
// road on "play": the list that stacks above its button, and the three ways a
// touch closes it.
#include "chat_screen.h"

#include <string>
#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "SelectPrivateChatFriendPanel.h"
#include "StringItem.h"

namespace chattest {
namespace {

// Puts three partners into the model before the room opens, then drives one panel through a chain
// of touches and reads the rows, the button's frame and the chosen partner from its fields. The
// blocks share that panel, so their order matters: the list must be closed again at the end of a
// block, and the partner picked by the row touch is the value the next block compares with.
class ChatPartners : public ChatScreenTest {};

TEST_F(ChatPartners, TheRecentPartnersStackAboveTheirButtonAndATouchClosesThem) {
    CNewHomeScene* h = enter();
    ASSERT_NE(h, nullptr);
    // Must be set before the room opens, because a new panel takes its partner from the front
    // entry. The first uid is above 2147483647, so it would not survive a trip through a signed
    // 32-bit number.
    data()->m_vPrivateChatPartners = {{"3000000000", "远客"}, {"502", "乙"}, {"503", "丙"}};
    ChatRoomPanel* chat = open(h);
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(chat->m_pRecentBtn, nullptr);
    {
        SCOPED_TRACE("a new panel starts from the most recent partner");
        EXPECT_EQ(ScreenHarness::labelText(chat->m_pPartnerName), "远客");
        EXPECT_EQ(chat->m_stPartner.uid, "3000000000");
        EXPECT_FALSE(chat->m_pRecentBtn->isVisible()) << "only on the private tab";
    }
    tapTag(chat, ChatRoomPanel::kPrivateTabTag);
    ASSERT_TRUE(chat->m_pRecentBtn->isVisible());
    CSprite* button = chat->m_pRecentBtn;
    {
        SCOPED_TRACE("no recent partner: frame 0 and no rows");
        // The partners are copied and put back after this block, since the later blocks need three
        // rows.
        std::vector<ChatObjInfo> partners = data()->m_vPrivateChatPartners;
        data()->m_vPrivateChatPartners.clear();
        tapOwn(chat, button);
        EXPECT_TRUE(chat->m_bRecentOpen);
        // The frame number is the partner count while open and 0 when closed; with no partners
        // both are 0, so the open flag has to tell the two apart.
        EXPECT_EQ(button->GetSubIndex(), 0);
        EXPECT_TRUE(chat->m_vRecentRows.empty());
        tapOwn(chat, button);
        EXPECT_FALSE(chat->m_bRecentOpen);
        data()->m_vPrivateChatPartners = partners;
    }
    const int bx = button->getX();
    const int by = button->getY();
    // Centres a 20 high row in a band as high as the button. With a height of 40 the offset is 10,
    // so row 1 starts at by - 30 and row 2 at by - 70.
    const int h20 = (button->getHeight() - 20) / 2;
    {
        SCOPED_TRACE("three partners: frame 3, three rows stacked upwards above the button");
        tapOwn(chat, button);
        ASSERT_TRUE(chat->m_bRecentOpen);
        EXPECT_EQ(button->GetSubIndex(), 3);
        ASSERT_EQ(chat->m_vRecentRows.size(), 3u);
        const int bh = button->getHeight();
        for (int m = 1; m <= 3; ++m) {
            SCOPED_TRACE(m);
            Component* row = chat->m_vRecentRows[static_cast<size_t>(m - 1)];
            EXPECT_EQ(row->getX(), bx);
            EXPECT_EQ(row->getY(), by - bh * m + h20);
            EXPECT_EQ(row->getWidth(), button->getWidth());
            EXPECT_EQ(row->getHeight(), 20);
        }
        EXPECT_EQ(ScreenHarness::labelText(dynamic_cast<StringItem*>(chat->m_vRecentRows[1])), "乙");
    }
    {
        SCOPED_TRACE("a touch on a row: its partner and text, and the list closes");
        tapOwn(chat, chat->m_vRecentRows[2]);
        EXPECT_EQ(chat->m_stPartner.uid, "503");
        EXPECT_EQ(ScreenHarness::labelText(chat->m_pPartnerName), "丙");
        EXPECT_FALSE(chat->m_bRecentOpen);
        EXPECT_TRUE(chat->m_vRecentRows.empty());
        EXPECT_EQ(button->GetSubIndex(), 0);
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_PRIVATE);
    }
    {
        SCOPED_TRACE("a touch on the button itself: the rows go and its own click closes the list");
        tapOwn(chat, button);
        ASSERT_TRUE(chat->m_bRecentOpen);
        // This tap is both a touch outside the rows and a click on the button; the two must not
        // cancel out and leave the list open again.
        tapOwn(chat, button);
        EXPECT_FALSE(chat->m_bRecentOpen);
        EXPECT_TRUE(chat->m_vRecentRows.empty());
        EXPECT_EQ(chat->m_stPartner.uid, "503") << "no row was chosen";
    }
    {
        SCOPED_TRACE("a touch elsewhere closes the list");
        tapOwn(chat, button);
        ASSERT_TRUE(chat->m_bRecentOpen);
        ASSERT_NE(chat->m_pPickFriendBtn, nullptr);
        // One tap has to do two things: close the list and still reach the button under it, which
        // opens the picker.
        tapOwn(chat, chat->m_pPickFriendBtn);
        EXPECT_FALSE(chat->m_bRecentOpen);
        EXPECT_TRUE(chat->m_vRecentRows.empty());
        EXPECT_EQ(button->GetSubIndex(), 0);
        ASSERT_NE(chat->m_pFriendPicker, nullptr) << "the picker's own click goes on";
        EXPECT_TRUE(h->hasPopComponent(chat->m_pFriendPicker));
    }
}

} // namespace
} // namespace chattest
