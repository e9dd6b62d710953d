// The friend messages on the real client: new messages above seen ones, each box
// last first; the back sprite marking the new ones seen, the back key not; an
// empty list; the text of a missing template. One started client per case.
#include "friend_screen.h"

#include <string>
#include <vector>

#include "BaseList.h"
#include "FriendMsgItem.h"
#include "FriendMsgScene.h"
#include "MailFixtures.h"

namespace friendtest {
namespace {

using M = MailFixtures;

// Opens the message scene and reads message ids from two sides, the rows shown and the boxes in
// the model, so that a case can compare the order on screen with the order stored.
class FriendMessagesTest : public FriendScreen {
protected:
    FriendMsgScene* open() {
        screen.showScene(SCENE_FRIEND_MSG, nullptr, true);
        screen.tick();
        return screen.currentScene<FriendMsgScene>(SCENE_FRIEND_MSG);
    }
    // The rows from top to bottom. The cast is unchecked, so it relies on the list holding nothing
    // but FriendMsgItem.
    static std::vector<int32_t> ids(FriendMsgScene* s) {
        std::vector<int32_t> out;
        for (Component* c : s->m_pMsgList->getList())
            out.push_back(static_cast<FriendMsgItem*>(c)->m_nMsgId);
        return out;
    }
    static std::vector<int32_t> ids(const std::vector<ORVL::TTitleRecordDb>& box) {
        std::vector<int32_t> out;
        for (const ORVL::TTitleRecordDb& r : box)
            out.push_back(r.msgId);
        return out;
    }
};

using FriendMessages = FriendMessagesTest;

// a1, a2 seen and b1, b2 new, as the read reply leaves them.
constexpr int32_t kA1 = 7201, kA2 = 7202, kB1 = 7203, kB2 = 7204;

TEST_F(FriendMessages, NewAboveSeenLastFirstAndOnlyTheBackSpriteMarksThemSeen) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The scene's real factory is registered here, since the case reads the rows of the scene
    // itself.
    SceneRegistry::registerScene(SCENE_FRIEND_MSG, [](CProject* p) { return new FriendMsgScene(p); });
    M::addMailConfig(*data);
    // Home first, where the back key and the back sprite return.
    screen.showScene(SCENE_HOME, nullptr, true);
    screen.tick();
    // Box 2 holds the seen messages and box 3 the new ones, both stored oldest first. b2 names a
    // template that is not configured, so its row must stay in the list with an empty text.
    auto fill = [&] {
        data->m_vMsgRecordsByKind[2] = {M::record(kA1, M::kFriendTemplate, "a1"),
                                        M::record(kA2, M::kFriendTemplate, "a2")};
        data->m_vMsgRecordsByKind[3] = {M::record(kB1, M::kFriendTemplate, "b1"),
                                        M::record(kB2, M::kMissingTemplate, "b2")};
    };
    {
        SCOPED_TRACE("both boxes empty: an empty list");
        FriendMsgScene* s = open();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->m_pMsgList->getList().empty());
        screen.pressKey(4);
        screen.tick();
    }
    fill();
    FriendMsgScene* s = open();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("b2, b1, a2, a1; the texts filled; a missing template an empty row");
        // Box 3 reversed, then box 2 reversed: {b1, b2} gives b2, b1 and {a1, a2} gives a2, a1. So
        // b1 is at index 1 and b2 at index 0 below.
        EXPECT_EQ(ids(s), (std::vector<int32_t>{kB2, kB1, kA2, kA1}));
        auto* b1 = static_cast<FriendMsgItem*>(s->m_pMsgList->getList()[1]);
        auto* b2 = static_cast<FriendMsgItem*>(s->m_pMsgList->getList()[0]);
        EXPECT_EQ(text(b1->m_pText), "b1来过你的镖局");
        EXPECT_EQ(text(b2->m_pText), "");
        EXPECT_EQ(b2->m_nTemplateId, M::kMissingTemplate);
    }
    {
        SCOPED_TRACE("the back key leaves both boxes");
        screen.pressKey(4);
        screen.tick();
        EXPECT_EQ(ids(data->m_vMsgRecordsByKind[2]), (std::vector<int32_t>{kA1, kA2}));
        EXPECT_EQ(ids(data->m_vMsgRecordsByKind[3]), (std::vector<int32_t>{kB1, kB2}));
    }
    {
        SCOPED_TRACE("the back sprite: box 3 last first after box 2, box 3 empty, back to where it came from");
        // Taken before the scene is opened, so that equality after the tap shows that opening and
        // leaving have cancelled out in the history.
        const std::vector<ESceneIndex> before = SceneManager::getInstance()->getHistory();
        s = open();
        ASSERT_NE(s, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendMsgScene::kBackTag));
        // The new ones are appended in the order they were shown: {a1, a2} followed by b2, b1. Box
        // 3 must be emptied as well, or they would be listed twice.
        EXPECT_EQ(ids(data->m_vMsgRecordsByKind[2]), (std::vector<int32_t>{kA1, kA2, kB2, kB1}));
        EXPECT_TRUE(data->m_vMsgRecordsByKind[3].empty());
        EXPECT_EQ(screen.currentScene<FriendMsgScene>(SCENE_FRIEND_MSG), nullptr);
        EXPECT_EQ(SceneManager::getInstance()->getHistory(), before);
    }
    {
        SCOPED_TRACE("shown again: every message among the seen ones, last first");
        s = open();
        ASSERT_NE(s, nullptr);
        // Box 2 is now a1, a2, b2, b1 and is shown reversed, so b1 stands above b2, the opposite
        // of their order while they were new.
        EXPECT_EQ(ids(s), (std::vector<int32_t>{kB1, kB2, kA2, kA1}));
    }
}

} // namespace
} // namespace friendtest
