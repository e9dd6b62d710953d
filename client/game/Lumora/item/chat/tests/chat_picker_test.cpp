// The friend picker of the chat room's private tab on the real client: rows of
// five friend cells and then "添加好友" for friend lists of 0, 1, 5 and 7; each
// cell's portrait, index and nickname (the defaults for a friend without
// values); the title; the close button; a portrait's tap making that friend the
// partner; "添加好友" leaving for the friend list scene.
#include "chat_popups_screen.h"

#include <memory>

#include "AwardIcons.h"
#include "BaseList.h"
#include "CAction.h"
#include "CSprite.h"
#include "ConfigManager.h"
#include "PrivateChatFriendItem.h"
#include "SceneRegistry.h"
#include "SelectPrivateChatFriendPanel.h"

using namespace tessel;

namespace chatpopups {
namespace {

using F = ChatFriendFixtures;

// Opens the friend picker from the private tab and compares it cell by cell with the fixture's
// friends, once for each list size, and then leaves it through a portrait and through the add
// button. The fixture class finds a cell by row and place, and adds up parent-relative positions
// to get the screen point of a tap. The last three blocks do not fill the model again: they work
// on the seven friends that the loop's last round leaves there.
class ChatPartners : public ChatPopupsTest {
protected:
    SelectPrivateChatFriendPanel* picker() const { return room->m_pFriendPicker; }
    std::vector<SelectPrivateFriendListItem*> rows() const {
        std::vector<SelectPrivateFriendListItem*> out;
        // A component of another type becomes a null entry instead of being skipped, so the size
        // and the indices still match the list's own.
        for (Component* c : picker()->m_pList->getList())
            out.push_back(dynamic_cast<SelectPrivateFriendListItem*>(c));
        return out;
    }
    // The cell of row r at its place `cell` (0 to 4), by position.
    template <class T> static T* cellAt(SelectPrivateFriendListItem* row, int cell) {
        // A cell is recognised by its type and by lying exactly on the row's layout place. Null
        // means that there is no such place or no T on it, which the test also uses to show that a
        // cell is absent.
        CABase* place = row->getBaseInLayout(0, cell);
        if (place == nullptr)
            return nullptr;
        for (int i = 0; i < row->getComponentsCount(); ++i) {
            auto* c = dynamic_cast<T*>(row->getComponent(i));
            if (c != nullptr && c->getX() == place->getX() && c->getY() == place->getY())
                return c;
        }
        return nullptr;
    }
    // A failed ASSERT returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void openPicker() {
        ASSERT_NE(room->m_pPickFriendBtn, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapCentre(room->m_pPickFriendBtn, room->getX(), room->getY()));
        ASSERT_NE(picker(), nullptr);
    }
    // The screen place of a row's parent, the list.
    void rowOrigin(int& x, int& y) const {
        x = picker()->getX() + picker()->m_pList->getX();
        y = picker()->getY() + picker()->m_pList->getY();
    }
    void tapPortrait(SelectPrivateFriendListItem* row, PrivateChatFriendItem* cell) {
        int x = 0, y = 0;
        rowOrigin(x, y);
        // Adds the offsets of list, row and cell; tapCentre adds the portrait's own. With a list
        // origin of 110, a row at 0, a cell at 200 and a portrait at 5 that is 60 wide, the tap
        // lands at x = 110 + 0 + 200 + 5 + 30 = 345.
        tapCentre(cell->m_pPortrait, x + row->getX() + cell->getX(), y + row->getY() + cell->getY());
    }
    std::string expectedTitle() const {
        const std::string grey = "[meta fontSize=\"18\" fontColor=\"0x9faaaa\" /]";
        return std::string(20, ' ') + grey + "请从下面的" + "[meta fontSize=\"18\" fontColor=\"0x17eb6c\" /]" +
               "好友中" + grey + "选择私聊对象";
    }
    // The portrait's first frame is the general's picture of the second kind in that variant.
    void expectPortrait(PrivateChatFriendItem* cell, int32_t general, int32_t variant) {
        ASSERT_NE(cell->m_pPortrait, nullptr);
        // Builds a second action from the same configuration and compares first frames, as the two
        // actions are separate objects. The unique_ptr frees this one at the end.
        std::unique_ptr<CAction> want(getPetAction(*screen.root()->m_pConfigManager, general, 2, true, variant));
        ASSERT_NE(want, nullptr);
        ASSERT_NE(want->GetAction(0), nullptr);
        EXPECT_EQ(cell->m_pPortrait->GetAction(0), want->GetAction(0));
        CABase* place = cell->getBaseInLayout(0, PrivateChatFriendItem::kPortraitBase);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(cell->m_pPortrait->getX(), place->getX());
        EXPECT_EQ(cell->m_pPortrait->getY(), place->getY());
        // The frame is drawn over the portrait.
        ASSERT_NE(cell->m_pFrame, nullptr);
        EXPECT_GT(cell->getComponentIndexOf(cell->m_pFrame), cell->getComponentIndexOf(cell->m_pPortrait));
    }
};

TEST_F(ChatPartners, ThePickerListsTheFriendsInRowsOfFiveAndTakesThePartner) {
    openRoom(CHAT_TYPE_PRIVATE);
    for (int n : F::kListSizes) {
        SCOPED_TRACE(std::to_string(n) + " friends");
        // The model is filled before the picker opens, so each round also shows that a new opening
        // takes up the changed friend list.
        F::fill(*data, n);
        ASSERT_NO_FATAL_FAILURE(openPicker());
        EXPECT_TRUE(onTopOf(host, picker()));
        EXPECT_TRUE(host->m_bPopMaskEnabled);
        EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(picker()->getX(), (800 - picker()->getWidth()) / 2);
        EXPECT_EQ(picker()->getY(), (480 - picker()->getHeight()) / 2);
        EXPECT_EQ(text(picker()->m_pTitle), expectedTitle());

        const std::vector<SelectPrivateFriendListItem*> list = rows();
        // The add cell needs a place of its own, so a full row is followed by another: 0 and 1
        // friends give 1 row, 5 and 7 give 2.
        ASSERT_EQ(list.size(), static_cast<size_t>(n / 5 + 1));
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE("friend " + std::to_string(i));
            ASSERT_NE(list[i / 5], nullptr);
            auto* cell = cellAt<PrivateChatFriendItem>(list[i / 5], i % 5);
            ASSERT_NE(cell, nullptr);
            // Cell and portrait both carry the index in the whole list, not the place in the row:
            // friend 6 lies in row 1 at place 1 and holds 6.
            EXPECT_EQ(cell->getIntValue(0), i);
            ASSERT_NE(cell->m_pPortrait, nullptr);
            EXPECT_EQ(cell->m_pPortrait->getIntValue(0), i);
            EXPECT_EQ(cell->m_stHotData.uid, F::kUids[i]);
            if (i == F::kBareFriend) {
                EXPECT_EQ(text(cell->m_pNickText), "无名大侠");
                expectPortrait(cell, 0, 3);
            } else {
                EXPECT_EQ(text(cell->m_pNickText), F::kNicks[i]);
                expectPortrait(cell, F::kHeads[i], F::kStyles[i]);
            }
        }
        SelectPrivateFriendListItem* last = list.back();
        ASSERT_NE(last, nullptr);
        // The row's count leaves the add cell out: 0 for five friends, 2 for seven.
        EXPECT_EQ(last->m_nCount, n % 5);
        auto* add = cellAt<AddFriendComponent>(last, n % 5);
        ASSERT_NE(add, nullptr) << "添加好友 follows the last friend";
        EXPECT_EQ(text(add->m_pText), "添加好友");
        // && binds tighter than ||, so the one expected place is exempt and every other place in
        // the rows must hold no add cell.
        for (SelectPrivateFriendListItem* row : list)
            for (int cell = 0; cell < SelectPrivateFriendListItem::kCells; ++cell)
                EXPECT_TRUE(row == last && cell == n % 5 || cellAt<AddFriendComponent>(row, cell) == nullptr);

        ASSERT_TRUE(
            screen.tapSprite(picker(), SelectPrivateChatFriendPanel::kCloseTag, picker()->getX(), picker()->getY()));
        screen.tick();
        EXPECT_FALSE(onPopups(host, picker())) << "the close button hides it";
        EXPECT_TRUE(onTopOf(host, room));
    }
    {
        SCOPED_TRACE("a portrait's tap: that friend is the partner, the picker goes, the tab stays");
        ASSERT_NO_FATAL_FAILURE(openPicker());
        std::vector<SelectPrivateFriendListItem*> list = rows();
        ASSERT_EQ(list.size(), 2u);
        // Row 1, place 1 is friend 1 * 5 + 1 = 6, the last of the seven.
        auto* cell = cellAt<PrivateChatFriendItem>(list[1], 1);
        ASSERT_NE(cell, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapPortrait(list[1], cell));
        EXPECT_EQ(room->m_stPartner.uid, F::kUids[6]);
        EXPECT_EQ(text(room->m_pPartnerName), F::kNicks[6]);
        EXPECT_FALSE(onPopups(host, picker()));
        EXPECT_EQ(room->m_nChatType, CHAT_TYPE_PRIVATE);
    }
    {
        SCOPED_TRACE("the friend without values as partner: 无名大侠");
        ASSERT_NO_FATAL_FAILURE(openPicker());
        std::vector<SelectPrivateFriendListItem*> list = rows();
        // The index serves directly as the place in row 0, which holds for an index below 5.
        auto* cell = cellAt<PrivateChatFriendItem>(list[0], F::kBareFriend);
        ASSERT_NE(cell, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapPortrait(list[0], cell));
        // The uid is still the friend's own; just the name falls back to the default.
        EXPECT_EQ(room->m_stPartner.uid, F::kUids[F::kBareFriend]);
        EXPECT_EQ(text(room->m_pPartnerName), "无名大侠");
    }
    {
        SCOPED_TRACE("添加好友: the friend list scene, pushed, without parameters; the picker goes");
        // The friend list's placeholder: its own tests check the real scene.
        SceneRegistry::registerScene(SCENE_FRIEND_MAIN, {});
        ASSERT_NO_FATAL_FAILURE(openPicker());
        std::vector<SelectPrivateFriendListItem*> list = rows();
        // Seven friends leave the add cell at place 7 % 5 = 2 of row 1.
        auto* add = cellAt<AddFriendComponent>(list[1], 2);
        ASSERT_NE(add, nullptr);
        int x = 0, y = 0;
        rowOrigin(x, y);
        ASSERT_TRUE(screen.tapSprite(add, AddFriendComponent::kButtonTag, x + list[1]->getX() + add->getX(),
                                     y + list[1]->getY() + add->getY()));
        screen.tick(2);
        EXPECT_FALSE(onPopups(host, picker()));
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(SCENE_FRIEND_MAIN));
        // back() on an empty history would be undefined, hence the ASSERT before it.
        ASSERT_FALSE(SceneManager::getInstance()->getHistory().empty());
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_FRIEND_MAIN);
    }
}

} // namespace
} // namespace chatpopups
