// The challenge token offer, the sect's top lists (the contest's and the
// selection's) and the contest messages on the real contest scene: buttons
// and price by the tokens held, the pop-up stacked once, rows by rank with the
// model left sorted, the no-member toast, the message filter, order and
// filling. One client, rows under SCOPED_TRACE.
#include "rank_screen.h"

#include <climits>

#include "CABase.h"
#include "CScene.h"
#include "ConfigManager.h"
#include "PvpChallengeConfirmPanel.h"
#include "RankFightPanel.h"
#include "RankMsgPanel.h"
#include "RankTopItem.h"
#include "TopNPanel.h"

namespace sectranktest {
namespace {

class SectRankTopAndMessagesTest : public RankScreen {
protected:
    // A missing sprite counts as hidden, so a check for false passes in both cases, while a check
    // for true needs the sprite to exist.
    static bool shown(CABase* c) { return c != nullptr && c->isVisible(); }
    static CABase* spriteOf(StudioWindow* w, int type) {
        return w->getScene() != nullptr ? w->getScene()->GetSprite(type) : nullptr;
    }
    // Reads the ranks in the order the list holds its rows. The cast result is used at once, so
    // the list passed in must hold RankTopItem rows and nothing else.
    static std::vector<int32_t> ranks(BaseList* list) {
        std::vector<int32_t> out;
        for (Component* c : list->getList())
            out.push_back(dynamic_cast<RankTopItem*>(c)->m_stUser.rank);
        return out;
    }
    // hasPopComponent() tells whether a panel is there but not how often, so the entries are
    // compared by address and counted.
    int popCount(SceneBase* scene, Component* panel) {
        int n = 0;
        for (int i = 0; i < scene->getPopComponentsCount(); ++i)
            n += scene->getPopComponent(i) == panel ? 1 : 0;
        return n;
    }
    static ORVL::TTitleTemplateCF templ(int32_t id, int16_t category, const std::string& title) {
        ORVL::TTitleTemplateCF t;
        t.kind = id;
        t.category = category;
        t.title = title;
        return t;
    }
    // "vnm" is the name the templates use in ${vnm}; a record with another key would leave that
    // place without the player's name.
    static ORVL::TTitleRecordDb record(int16_t templateId, const std::string& who) {
        ORVL::TTitleRecordDb r;
        r.title.templateId = templateId;
        r.title.params["vnm"] = who;
        return r;
    }
};

TEST_F(SectRankTopAndMessagesTest, Panels) {
    ASSERT_NO_FATAL_FAILURE(start());
    answerMessages();
    answerLadder(ladder(20, 8), 8);
    // Set before the contest opens, over the fixture's 5. With none left, the challenge button
    // leads to the token offer, which the first block depends on.
    data->m_stProfile.rank.challengesLeft = 0;
    RankContestScene* scene = openContest();
    ASSERT_NE(scene, nullptr);
    {
        SCOPED_TRACE("the token offer: the use button and no price with a token, else the pay button and the price");
        struct Row {
            const char* name;
            int32_t held;
            bool itemRow;
            // The price matters when no token is held: with one token the cost label is empty
            // although the item costs 20. Without an item row the price reads 0, and both int32
            // limits are printed as they are.
            int32_t price;
            const char* cost;
        } table[] = {{"one token", 1, true, 20, ""},
                     {"none, priced", 0, true, 20, "20"},
                     {"none, no item row", 0, false, 20, "0"},
                     {"none, INT32_MAX", 0, true, INT32_MAX, "2147483647"},
                     {"none, INT32_MIN", 0, true, INT32_MIN, "-2147483648"}};
        // One panel object is reused for the whole table, so each row also checks that nothing
        // remains from the previous offer.
        PvpChallengeConfirmPanel* confirm = scene->m_pConfirmPanel;
        for (const Row& r : table) {
            SCOPED_TRACE(r.name);
            data->m_stLoginData.items[PvpChallengeConfirmPanel::kTokenItem] = r.held;
            // Erased first, because the row added for an earlier case would otherwise give "none,
            // no item row" a price of 20.
            data->m_stConfData.itemInfos.erase(PvpChallengeConfirmPanel::kTokenItem);
            if (r.itemRow) {
                ORVL::TItemInfoCF token;
                token.itemId = PvpChallengeConfirmPanel::kTokenItem;
                token.yuanBaoPrice = r.price;
                data->m_stConfData.itemInfos[token.itemId] = token;
            }
            // The offer of the previous row is still up at this point and has to go before the
            // ladder is tapped again.
            closePopups(scene);
            ASSERT_NO_FATAL_FAILURE(tapRow(scene, rowOfRank(scene, 5)));
            ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagChallenge));
            ASSERT_TRUE(scene->hasPopComponent(confirm));
            EXPECT_EQ(text(confirm->m_pHoldCountLabel), std::to_string(r.held));
            EXPECT_EQ(shown(spriteOf(confirm, PvpChallengeConfirmPanel::kUseSprite)), r.held >= 1);
            EXPECT_EQ(shown(spriteOf(confirm, PvpChallengeConfirmPanel::kPaySprite)), r.held < 1);
            EXPECT_EQ(text(confirm->m_pCostLabel), r.cost);
        }
        // The last table row left the offer open, so these are further calls on a panel already
        // shown; it must still be listed once.
        confirm->show();
        confirm->show();
        EXPECT_EQ(popCount(scene, confirm), 1) << "re-opened, it is on the pop-ups once";
        closePopups(scene);
    }
    {
        SCOPED_TRACE("the contest's top list: rows by rank, the model left sorted");
        ORVL::TQueryRankLastNUserParamOut top;
        // Deliberately out of order, 3, 1, 2, so that the sorting can be seen in the list and in
        // the model.
        top.users = {member("91", 3), member("92", 1), member("93", 2)};
        answerRecord(CMD_TOP_N_USER, top);
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagTopList));
        EXPECT_TRUE(settle());
        ASSERT_NE(scene->m_pRankFightPanel, nullptr);
        EXPECT_EQ(ranks(scene->m_pRankFightPanel->m_pList), (std::vector<int32_t>{1, 2, 3}));
        // The panel sorts m_vArenaTopN itself, not a copy, so code that reads the model afterwards
        // finds rank 1 in front.
        EXPECT_EQ(data->m_vArenaTopN.front().rank, 1);
        EXPECT_EQ(data->m_vArenaTopN.back().rank, 3);
        EXPECT_EQ(scene->m_pRankFightPanel->getX(), (scene->getWidth() - scene->m_pRankFightPanel->getWidth()) / 2)
            << "centred";
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene->m_pRankFightPanel, RankFightPanel::kCloseSprite));
        EXPECT_FALSE(scene->hasPopComponent(scene->m_pRankFightPanel));

        // Members' names as typed, each in its row's one run (rank 1 first).
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        top.users.clear();
        // Rank i + 1 goes with text i, so sorting by rank keeps row i lined up with typed[i] in
        // the loop below.
        for (size_t i = 0; i < typed.size(); ++i)
            top.users.push_back(member(std::to_string(95 + i), static_cast<int32_t>(i + 1), typed[i].typed));
        answerRecord(CMD_TOP_N_USER, top);
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagTopList));
        EXPECT_TRUE(settle());
        const std::vector<Component*> rows = scene->m_pRankFightPanel->m_pList->getList();
        ASSERT_EQ(rows.size(), typed.size());
        // member() gives appearance 1, which is what selects this name colour.
        const uint32_t level1 = static_cast<uint32_t>(ConfigManager::getColorByLevel(1));
        for (size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i].what);
            StringItem* name = dynamic_cast<RankTopItem*>(rows[i])->m_pNameLabel;
            EXPECT_EQ(ScreenHarness::textRuns(name), ScreenHarness::typedRuns(name, typed[i], 18, level1));
        }
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene->m_pRankFightPanel, RankFightPanel::kCloseSprite));
    }
    {
        SCOPED_TRACE("the selection's top list: the no-member toast, the list 35 right of its base");
        // A local panel on the contest scene, fed from m_vArenaTopN without a request. It is
        // hidden after each row, so it is off the pop-ups before the end of the block destroys it.
        TopNPanel panel(scene);
        CABase* base = panel.getBaseInLayout(0, TopNPanel::kListBase);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(panel.m_pList->getX(), base->getX() + 35);
        struct Row {
            const char* name;
            std::vector<ORVL::TArenaUserData> users;
            std::vector<int32_t> listed;
            bool toast;
        } table[] = {{"empty", {}, {}, true},
                     {"the last of no sect", {member("81", 2, "", 0), member("82", 1)}, {1, 2}, true},
                     {"members", {member("83", 2), member("84", 1)}, {1, 2}, false}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.name);
            // Clears the toast of the previous row; the "members" row expects an empty text and
            // would otherwise read the old one.
            hideToast();
            data->m_vArenaTopN = r.users;
            panel.show();
            EXPECT_EQ(ranks(panel.m_pList), r.listed);
            EXPECT_EQ(toast(), r.toast ? "本门派还没有成员，赶快加入吧" : "");
            panel.hide();
        }
    }
    {
        SCOPED_TRACE("the contest messages: the filter, box 1 then box 0, newest first, filled");
        auto& templates = data->m_stConfData.titleTemplates;
        // Each template tests one reason: 82 and 97 pass, 83 and 96 have the right category but
        // the wrong id, and 79 has another category.
        templates[82] = templ(82, 3, "${vnm}挑战了你(82)");
        templates[97] = templ(97, 3, "${vnm}击败了你(97)");
        templates[83] = templ(83, 3, "${vnm}(83)");
        templates[96] = templ(96, 3, "${vnm}(96)");
        templates[79] = templ(79, 1, "${vnm}(79 of another category)");
        // The newest record is the last in its box. Read backwards, box 1 gives b, then a; box 0
        // gives d, then c. Records x, y and z are filtered out, and w is dropped because 555 has
        // no template here.
        data->m_vMsgRecordsByKind[1] = {record(82, "a"), record(83, "x"), record(97, "b")};
        data->m_vMsgRecordsByKind[0] = {record(97, "c"), record(96, "y"), record(79, "z"), record(82, "d"),
                                        record(555, "w")};
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagMessages));
        ASSERT_NE(scene->m_pRankMsgPanel, nullptr);
        std::vector<std::string> texts;
        for (Component* c : scene->m_pRankMsgPanel->m_pList->getList())
            texts.push_back(text(dynamic_cast<RankMsgItem*>(c)->m_pTextLabel));
        // The order is by box first and by age second, so a from box 1 stands before d from box 0.
        // The name is put between 『 and 』 when it is filled in.
        EXPECT_EQ(texts, (std::vector<std::string>{"『b』击败了你(97)", "『a』挑战了你(82)", "『d』挑战了你(82)",
                                                   "『c』击败了你(97)"}));
        // 99 passes although this block adds no template for it, and 83 fails although it lies
        // between 82 and 99, so the accepted ids are no unbroken range. The int32 limits must not
        // wrap into an accepted id.
        EXPECT_TRUE(isRankMsgTemplate(99, 3));
        EXPECT_FALSE(isRankMsgTemplate(83, 3));
        EXPECT_FALSE(isRankMsgTemplate(INT32_MAX, 3));
        EXPECT_FALSE(isRankMsgTemplate(INT32_MIN, 3));
    }
}

} // namespace
} // namespace sectranktest
