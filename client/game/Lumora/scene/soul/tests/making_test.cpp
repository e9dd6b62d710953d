// The token making and the one-key compose on the token scene, with the tokens
// player and the composing player over "play", one started client per table:
// the five slots and the make button, materials taken and given back, the cost
// by make level and the silver check, command 13 and its effect under the lock,
// the compose result panel by result kind; the one-key list, its counters and
// price, command 175 and its result panel; and the sound form of a token level
// table without the rows asked for.
#include "tokens_screen.h"

#include <algorithm>

#include "BaseList.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "OneKeyComposePanel.h"
#include "OneKeyComposeRetPanel.h"
#include "PlaceholderScene.h"
#include "SoulComposePlayer.h"
#include "SoulComposePopPanel.h"
#include "SoulMakePanel.h"
#include "SoulMsg.h"
#include "StandinScenarioWriter.h"
#include "StudioDialog.h"
#include "Toast.h"
#include "sound_recorder.h"

namespace tokenstest {
namespace {

using T = TokensPlayer;
using P = SoulComposePlayer;

// Shares one started client among all the blocks of a test, so holdings, silver and configuration
// changed in one block stay changed for the next unless they are put back. Blocks that need fresh
// slots and counts call making() again.
class TokensComposeTest : public TokensScreenTest {
protected:
    // The tokens player, then the composing rows and holdings over it.
    bool enterAsComposer() {
        // The tokens player comes first and the composing rows are laid over it; in the other
        // order the tokens player's entries would win where both write the same one.
        if (!enterAsTokensPlayer())
            return false;
        P::addConf(data()->m_stConfData);
        P::addPlayer(*data());
        placeholdersAround();
        return true;
    }
    // The token scene anew in making mode on making tab tag.
    SoulScene* making(int tag) {
        // Rebuilds the token scene, so the slots start empty and the cells count from the holdings
        // in the login data. Silver or holdings that a block needs must be set before this call.
        SoulScene* s = rebuildTokens();
        if (s == nullptr)
            return nullptr;
        tapTokens(SoulScene::kTagMake);
        // Making mode opens on kMakeTabs[1], so only another tab needs a tap of its own.
        if (tag != SoulScene::kMakeTabs[1])
            tapTokens(tag);
        return tokens();
    }
    SoulMakePanel* panel() { return tokens()->m_pSoulMakePanel; }
    CSprite* makeButton() { return ScreenHarness::spriteOf(panel(), SoulMakePanel::kMakeSprite); }
    // Sprite positions are relative to the panel, hence the panel's own position as the offset of
    // the tap.
    void tapMake() {
        tapSprite(panel(), SoulMakePanel::kMakeSprite, panel()->getX(), panel()->getY());
        screen.tick();
    }
    void tapOneKeyButton() {
        tapSprite(panel(), SoulMakePanel::kOneKeySprite, panel()->getX(), panel()->getY());
        screen.tick();
    }
    // Slots count from 1, as in slots(). The assertion ends this helper only, so the test goes on
    // after an empty slot has been reported.
    void tapSlot(int slot) {
        Component* portrait = panel()->m_pSlotPortraits[slot];
        ASSERT_NE(portrait, nullptr) << "slot " << slot;
        tapComponent(portrait, panel()->getX(), panel()->getY());
        screen.tick();
    }
    // Reads slots 1 to 5 in order; a slot without an entry in the map reads as 0, the same as an
    // emptied one.
    std::vector<int32_t> slots() {
        std::vector<int32_t> ids;
        for (int k = 1; k <= SoulMakePanel::kSlots; ++k)
            ids.push_back(panel()->m_mapSlots[k]);
        return ids;
    }
    // Queues one reply for the command, so it has to be called before the tap that sends the
    // request.
    template <typename R> void answerOnce(uint32_t cmd, const R& record, int code = 0) {
        server().scenario().queueReply(cmd, standin::recordReply(cmd, record, code).reply);
    }
    // The count is the total for the command since the client started, which is why the tests pass
    // the number seen before the tap plus one. Waiting for idle afterwards lets the client finish
    // with the reply.
    bool answered(uint32_t cmd, size_t count) {
        return pumpUntilAnswered(cmd, count) && screen.pumpRequestsUntil([&] { return idle(); });
    }
    // A making reply with one result. In these tests kinds 1 and 2 stand for a success, 0 for a
    // failure and 3 for a kind the panels show nothing of.
    static ORVL::TComposeRandSoulParamOut made(int32_t id, int32_t count, int32_t kind) {
        ORVL::TComposeRandSoulParamOut out;
        out.result.generalId = id;
        out.result.count = count;
        out.result.resultKind = kind;
        return out;
    }
    // Fills the five slots from the cells, in order.
    void fill(const std::vector<int>& ids) {
        // An id may repeat: each tap takes one token from the same cell and fills the next slot,
        // as long as the cell still has a count.
        for (int id : ids)
            tapCell(id);
    }
    // The texts of the result panel's parts, in order.
    std::vector<std::string> resultTexts() {
        // Portraits and other parts without text are skipped, so an empty result does not yet
        // prove an empty panel; the test checks m_vItems as well.
        std::vector<std::string> out;
        for (Component* c : tokens()->m_pSoulComposePopPanel->m_vItems)
            if (auto* label = dynamic_cast<StringItem*>(c))
                out.push_back(textOf(label));
        return out;
    }

    // Clears what a block left open, so that no pop-up or old toast takes the next block's taps or
    // passes for its message.
    void closePopups() {
        if (tokens() != nullptr)
            tokens()->removeAllPopComponent();
        Toast::hide();
        screen.tick();
    }

    OneKeyComposePanel* oneKey() { return tokens()->m_pOneKeyComposePanel; }
    std::vector<int32_t> oneKeyIds() {
        std::vector<int32_t> ids;
        for (OneKeyComposeItem* cell : oneKey()->m_vItems)
            ids.push_back(cell->m_nSoulId);
        return ids;
    }
    // Taps a cell of the one-key list where the list shows it.
    void tapOneKeyCell(int32_t id) {
        OneKeyComposePanel* p = oneKey();
        for (Component* c : p->m_pList->getList()) {
            auto* line = dynamic_cast<OneKeyComposeLine*>(c);
            for (OneKeyComposeItem* cell : line != nullptr ? line->m_vItems : std::vector<OneKeyComposeItem*>()) {
                if (cell->m_nSoulId != id)
                    continue;
                // Each position is relative to its parent, so panel, list, row and cell are added
                // up, then half the cell's size. No scroll offset enters the sum: the row has to
                // be in view with the list at its top.
                screen.tap(p->getX() + p->m_pList->getX() + line->getX() + cell->getX() + cell->getWidth() / 2,
                           p->getY() + p->m_pList->getY() + line->getY() + cell->getY() + cell->getHeight() / 2);
                screen.tick();
                return;
            }
        }
        // Reached only when no row holds the id; the failure is recorded and the test continues.
        ADD_FAILURE() << "no one-key cell of " << id;
    }
    void tapOneKeySprite(int id) {
        tapSprite(oneKey(), id, oneKey()->getX(), oneKey()->getY());
        screen.tick();
    }
};

// Follows a making from the empty slots to the result panel: filling and emptying, the cost, the
// silver check with its request, the effect under the lock, and the panel for each kind of result.
TEST_F(TokensComposeTest, Making) {
    ASSERT_TRUE(enterAsComposer());
    const int32_t cost1 = P::levelCost(1);
    {
        SCOPED_TRACE("four slots leave the make button at frame 2 and unfocusable, the fifth sets frame 0");
        SoulScene* s = making(SoulScene::kMakeTabs[1]);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->m_bMakeMode);
        // Four taps on one cell show that a token may fill several slots while its count lasts.
        fill({T::kBelow, T::kBelow, T::kBelow, T::kBelow});
        EXPECT_EQ(slots(), (std::vector<int32_t>{T::kBelow, T::kBelow, T::kBelow, T::kBelow, 0}));
        EXPECT_EQ(makeButton()->GetSubIndex(), 2);
        EXPECT_FALSE(makeButton()->isFocusable());
        // The cell starts at the kNeed1 - 1 tokens held and loses one for each of the four filled
        // slots.
        EXPECT_EQ(cellOf(T::kBelow)->m_nCount, T::kNeed1 - 1 - 4);
        // The portrait and effect arrays are indexed by slot number from 1, so index 4 is the last
        // filled slot and index 5 the one still empty.
        ASSERT_NE(panel()->m_pSlotPortraits[4], nullptr);
        EXPECT_TRUE(copyOf(panel()->m_pSlotPortraits[4], SoulMakePanel::kPortraitObject, T::kBelow));
        EXPECT_TRUE(panel()->m_pSlotEffects[4]->isVisible());
        EXPECT_FALSE(panel()->m_pSlotEffects[5]->isVisible());
        tapCell(T::kBelow);
        EXPECT_EQ(makeButton()->GetSubIndex(), 0);
        EXPECT_TRUE(makeButton()->isFocusable());
    }
    {
        SCOPED_TRACE("a cell of count 1 fills one slot; its portrait's tap gives the count back");
        SoulScene* s = making(SoulScene::kMakeTabs[1]);
        tapCell(T::kSingle);
        // The first tap took the only token, so the cell has stopped answering and this one must
        // leave slot 2 empty.
        tapCell(T::kSingle);
        EXPECT_EQ(slots(), (std::vector<int32_t>{T::kSingle, 0, 0, 0, 0}));
        EXPECT_EQ(cellOf(T::kSingle)->m_nCount, 0);
        EXPECT_FALSE(cellOf(T::kSingle)->m_bClickable);
        tapSlot(1);
        EXPECT_EQ(slots(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
        EXPECT_EQ(cellOf(T::kSingle)->m_nCount, 1);
        EXPECT_TRUE(cellOf(T::kSingle)->m_bClickable);
        EXPECT_EQ(panel()->m_pSlotPortraits[1], nullptr);
        EXPECT_FALSE(panel()->m_pSlotEffects[1]->isVisible());
        // A tab switch returns every material.
        fill({T::kThree, T::kTwo, T::kThree});
        tapTokens(SoulScene::kMakeTabs[2]);
        EXPECT_EQ(slots(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
        tapTokens(SoulScene::kMakeTabs[1]);
        // The counts are compared with the holdings themselves, so a material lost or returned
        // twice on the tab switch would show. kThree sat in two slots and must get both back.
        EXPECT_EQ(cellOf(T::kThree)->m_nCount, data()->m_stLoginData.petSouls.at(T::kThree));
        EXPECT_EQ(cellOf(T::kTwo)->m_nCount, data()->m_stLoginData.petSouls.at(T::kTwo));
        EXPECT_TRUE(s->m_bMakeMode);
    }
    {
        SCOPED_TRACE("the cost by make level: rows 0 to 3, row 3 for level 4, silver against it");
        making(SoulScene::kMakeTabs[1]);
        // Rows count from 0 and levelCost from 1, hence r.row + 1 below: make level 1 reads row 1,
        // which is levelCost(2). Level 4 stops at row 3 and costs the same as level 3.
        const struct {
            unsigned level;
            int32_t row;
        } rows[] = {{0, 0}, {1, 1}, {3, 3}, {4, 3}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.level);
            panel()->setMakeLvl(r.level);
            EXPECT_EQ(panel()->m_nCostRow, static_cast<uint32_t>(r.row));
            EXPECT_EQ(textOf(panel()->m_pCostText), std::to_string(P::levelCost(r.row + 1)));
        }
        EXPECT_EQ(textOf(panel()->m_pSilverText), std::to_string(P::kSilver));
    }
    {
        SCOPED_TRACE(
            "silver equal to the cost: green, and 13 with the five ids in slot order; one less: red, the dialog");
        // Mixed and repeated ids, so that a request with sorted or grouped materials would differ
        // from the slot order.
        const std::vector<int> order = {T::kThree, T::kAtNeed, T::kThree, T::kBelow, T::kAtNeed};
        // Entry 10000 of the items is the silver; one below the cost is the largest amount that
        // must still be refused.
        data()->m_stLoginData.items[10000] = cost1 - 1;
        making(SoulScene::kMakeTabs[1]);
        fill(order);
        EXPECT_EQ(panel()->m_pCostText->getFrontColor(), 0xFFFF0000u);
        // Earlier requests of the command stay in the record, so each check compares with the
        // count taken just before the tap.
        const size_t sent = requestsOf(CMD_PET_COMPOSE_RAND).size();
        tapMake();
        ASSERT_NE(tokens()->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(tokens()->m_pOkDialog).find("您的银两不足"), std::string::npos);
        EXPECT_EQ(tokens()->m_nOkDialogValue, 11001);
        // A request sent in spite of the dialog would have arrived by the time the client is idle;
        // comparing without the wait could miss it.
        screen.pumpRequestsUntil([&] { return idle(); });
        EXPECT_EQ(requestsOf(CMD_PET_COMPOSE_RAND).size(), sent);
        tapSprite(tokens()->m_pOkDialog, 1, tokens()->m_pOkDialog->getX(), tokens()->m_pOkDialog->getY());
        screen.tick();

        // Exactly the cost is enough, the other side of the boundary tested above.
        data()->m_stLoginData.items[10000] = cost1;
        making(SoulScene::kMakeTabs[1]);
        fill(order);
        EXPECT_EQ(panel()->m_pCostText->getFrontColor(), 0xFF00FF00u);
        answerOnce(CMD_PET_COMPOSE_RAND, made(T::kAtNeed, 1, 1));
        // Listens from before the tap, since the sound starts with the reply, inside answered().
        lumora_test::SoundRecorder sounds;
        tapMake();
        ASSERT_TRUE(answered(CMD_PET_COMPOSE_RAND, sent + 1));
        const auto in = recordOf<ORVL::TComposeRandSoulParamIn>(requestsOf(CMD_PET_COMPOSE_RAND).back());
        // The request carries the uid as decimal text, not as a number.
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.soulIds, std::vector<int32_t>(order.begin(), order.end()));
        SCOPED_TRACE("its reply: effect 577 at (430, 40) and the sound under the lock, then the result panel");
        screen.tick();
        SoulScene* s = tokens();
        EXPECT_EQ(s->m_nInputLockCount, 1);
        ASSERT_NE(s->m_pMakeEffect, nullptr);
        EXPECT_TRUE(s->m_pMakeEffect->isVisible());
        EXPECT_TRUE(copyOf(s->m_pMakeEffect, SoulScene::kMakeEffectObject, 0));
        EXPECT_EQ(s->m_pMakeEffect->getX(), 430);
        EXPECT_EQ(s->m_pMakeEffect->getY(), 40);
        bool played = false;
        for (const auto& call : lumora_test::SoundRecorder::recorded())
            played = played || call.path.find("callsoul.ogg") != std::string::npos;
        EXPECT_TRUE(played);
        // The panel may only come once the effect is over: it is absent while the lock is held and
        // present as soon as the lock count is back at 0. The limit of 120 ticks turns an effect
        // that never ends into a failure.
        EXPECT_FALSE(s->hasPopComponent(s->m_pSoulComposePopPanel));
        ASSERT_TRUE(screen.tickUntil([&] { return s->m_nInputLockCount == 0; }, 120));
        EXPECT_TRUE(s->hasPopComponent(s->m_pSoulComposePopPanel));
        EXPECT_EQ(resultTexts(), (std::vector<std::string>{root()->m_pConfigManager->getSpecName(T::kAtNeed), "x1"}));
        // Gives back the full silver, which the makings of the next block have to pay from.
        data()->m_stLoginData.items[10000] = P::kSilver;
        closePopups();
    }
    {
        SCOPED_TRACE("the result panel by kind: success, a failed making's returned token, kind 3 only the title");
        // A failure puts one more text in front of the name and count; kind 3 leaves the panel
        // without any parts.
        const struct {
            const char* name;
            int32_t kind;
            std::vector<std::string> texts;
        } rows[] = {
            {"success", 2, {root()->m_pConfigManager->getSpecName(T::kThree), "x3"}},
            {"failure", 0, {"返还您", root()->m_pConfigManager->getSpecName(T::kThree), "x3"}},
            {"kind 3", 3, {}},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            making(SoulScene::kMakeTabs[1]);
            fill({T::kBelow, T::kBelow, T::kBelow, T::kBelow, T::kBelow});
            const size_t sent = requestsOf(CMD_PET_COMPOSE_RAND).size();
            answerOnce(CMD_PET_COMPOSE_RAND, made(T::kThree, 3, r.kind));
            tapMake();
            ASSERT_TRUE(answered(CMD_PET_COMPOSE_RAND, sent + 1));
            SoulScene* s = tokens();
            // Waits for the panel and not for the lock, so the rows hold for each kind whatever
            // its effect does in between.
            ASSERT_TRUE(screen.tickUntil([&] { return s->hasPopComponent(s->m_pSoulComposePopPanel); }, 120));
            SoulComposePopPanel* result = s->m_pSoulComposePopPanel;
            // The title's three frames are the kinds 0 to 2; another kind leaves the frame as it was.
            if (r.kind < 3)
                EXPECT_EQ(result->m_pTitle->GetSubIndex(), r.kind);
            else
                EXPECT_LT(result->m_pTitle->GetSubIndex(), 3);
            EXPECT_EQ(resultTexts(), r.texts);
            // Covers the parts without text too: for kind 3 not even a portrait may be left.
            EXPECT_EQ(result->m_vItems.empty(), r.texts.empty());
            if (!r.texts.empty()) {
                bool portrait = false;
                for (Component* c : result->m_vItems)
                    portrait = portrait || copyOf(c, SoulComposePopPanel::kPortraitObject, T::kThree);
                EXPECT_TRUE(portrait);
            }
            tapSprite(result, SoulComposePopPanel::kCloseTag, result->getX(), result->getY());
            screen.tick();
            // The close button has to take the panel off the scene before the next row opens it
            // again.
            EXPECT_FALSE(s->hasPopComponent(result));
        }
    }
}

// Takes the one-key panel from its list to the request and the result panel. The blocks build on
// each other's data: the quality 4 tokens stay at 0 after the second one, and the last cuts the
// level table short, so a block that needs the full table has to go before it.
TEST_F(TokensComposeTest, OneKey) {
    ASSERT_TRUE(enterAsComposer());
    // The price of one compose at the panel's quality; the total is this times the number of
    // composes.
    const int32_t price2 = P::levelCost(P::kOneKeyQuality);
    {
        SCOPED_TRACE("the list: the quality's tokens above 0, four to a row; the counters at 0");
        making(SoulScene::kMakeTabs[1]);
        tapOneKeyButton();
        OneKeyComposePanel* p = oneKey();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(tokens()->hasPopComponent(p));
        EXPECT_EQ(p->m_nSoulStar, 1);
        EXPECT_EQ(oneKeyIds(), (std::vector<int32_t>{T::kBelow, T::kAtNeed, T::kSingle, T::kThree, T::kTwo}));
        std::vector<size_t> rows;
        // Five kinds at four to a row give rows of 4 and 1. The cast is used unchecked, so the
        // list may hold nothing but rows here.
        for (Component* c : p->m_pList->getList())
            rows.push_back(dynamic_cast<OneKeyComposeLine*>(c)->m_vItems.size());
        EXPECT_EQ(rows, (std::vector<size_t>{4, 1}));
        EXPECT_EQ(textOf(p->m_pSelectedText), "0");
        EXPECT_EQ(textOf(p->m_pComposeCountText), "0");
        EXPECT_EQ(textOf(p->m_pCostText), "0");
        EXPECT_EQ(textOf(p->m_vItems[0]->m_pCountText), std::to_string(T::kNeed1 - 1));
        EXPECT_FALSE(p->m_vItems[0]->m_bSelected);
        tapOneKeySprite(OneKeyComposePanel::kCloseSprite);
        EXPECT_FALSE(tokens()->hasPopComponent(p));
        EXPECT_TRUE(p->m_vItems.empty()) << "cleared on hiding";
    }
    {
        SCOPED_TRACE("none of the quality: the toast, an empty panel whose select-all shows frame 1");
        // The entries stay in the map with a count of 0, so the panel has to leave out tokens by
        // their count and not by a missing entry.
        for (int32_t id : T::kQuality4)
            data()->m_stLoginData.petSouls[id] = 0;
        // Opens the panel directly for a quality, without going through a tab and its button.
        tokens()->showOneKeyMake(4);
        screen.tick();
        EXPECT_EQ(toastText(), "没有可用的信物，还请少侠多努力");
        EXPECT_TRUE(tokens()->hasPopComponent(oneKey()));
        EXPECT_TRUE(oneKeyIds().empty());
        // Select-all changes its frame even with no cell to tick, while the selected count stays
        // at 0.
        tapOneKeySprite(OneKeyComposePanel::kSelectAllSprite);
        EXPECT_EQ(oneKey()->m_pSelectAll->GetSubIndex(), 1);
        EXPECT_EQ(textOf(oneKey()->m_pSelectedText), "0");
        oneKey()->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("A (7) and B (5): 12 and 2, 175 with seven A and three B, two B left over");
        making(SoulScene::kMakeTabs[2]);
        tapOneKeyButton();
        OneKeyComposePanel* p = oneKey();
        EXPECT_EQ(p->m_nSoulStar, P::kOneKeyQuality);
        EXPECT_EQ(oneKeyIds(), (std::vector<int32_t>{P::kTokenA, P::kTokenB, P::kTokenC}));
        tapOneKeyCell(P::kTokenA);
        tapOneKeyCell(P::kTokenB);
        // Five tokens make one compose: 7 + 5 = 12 gives 12 / 5 = 2 composes at twice the price,
        // and 2 tokens remain.
        EXPECT_EQ(textOf(p->m_pSelectedText), "12");
        EXPECT_EQ(textOf(p->m_pComposeCountText), "2");
        EXPECT_EQ(textOf(p->m_pCostText), std::to_string(2 * price2));
        EXPECT_EQ(p->m_pCostText->getFrontColor(), 0xFF00FF00u);
        // Two of the three kinds are ticked, so select-all must not look active yet.
        EXPECT_EQ(p->m_pSelectAll->GetSubIndex(), 0);
        const size_t sent = requestsOf(CMD_ONE_KEY_COMPOSE_SOUL).size();
        tapOneKeySprite(OneKeyComposePanel::kComposeSprite);
        ASSERT_TRUE(answered(CMD_ONE_KEY_COMPOSE_SOUL, sent + 1));
        const auto in = recordOf<ORVL::TComposeRandSoulBatchParamIn>(requestsOf(CMD_ONE_KEY_COMPOSE_SOUL).back());
        // Only full groups of five are sent, 10 of the 12 tokens. They are taken in list order, so
        // all 7 of A go and B gives 5 - 2 = 3; the 2 left over come off the last kind.
        std::vector<int32_t> want(P::kOneKeyA, P::kTokenA);
        want.insert(want.end(), P::kOneKeyB - 2, P::kTokenB);
        EXPECT_EQ(in.soulIds, want);
        EXPECT_FALSE(tokens()->hasPopComponent(p)) << "hidden once sent";
        closePopups();
    }
    {
        SCOPED_TRACE("exactly 4 tokens: the toast; select-all ticks every kind and marks frame 1");
        making(SoulScene::kMakeTabs[2]);
        tapOneKeyButton();
        // C alone is 4 tokens, one short of a compose, so the button may only show the toast.
        tapOneKeyCell(P::kTokenC);
        const size_t sent = requestsOf(CMD_ONE_KEY_COMPOSE_SOUL).size();
        tapOneKeySprite(OneKeyComposePanel::kComposeSprite);
        EXPECT_EQ(toastText(), "请选择5个信物或者更多");
        // Lets a wrongly sent request arrive before the count is compared.
        screen.pumpRequestsUntil([&] { return idle(); });
        EXPECT_EQ(requestsOf(CMD_ONE_KEY_COMPOSE_SOUL).size(), sent);
        tapOneKeySprite(OneKeyComposePanel::kSelectAllSprite);
        EXPECT_EQ(oneKey()->m_pSelectAll->GetSubIndex(), 1);
        // 7 + 5 + 4 = 16, so this block relies on the request of the one before having left the
        // holdings as they were.
        EXPECT_EQ(textOf(oneKey()->m_pSelectedText), std::to_string(P::kOneKeyA + P::kOneKeyB + P::kOneKeyC));
        for (OneKeyComposeItem* cell : oneKey()->m_vItems)
            EXPECT_TRUE(cell->m_bSelected);
        // A second tap works as the reverse: it unticks each kind and puts the frame back to 0.
        tapOneKeySprite(OneKeyComposePanel::kSelectAllSprite);
        for (OneKeyComposeItem* cell : oneKey()->m_vItems)
            EXPECT_FALSE(cell->m_bSelected);
        EXPECT_EQ(oneKey()->m_pSelectAll->GetSubIndex(), 0);
        oneKey()->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("silver: between one price and the total is green and sends; below one price the toast");
        const struct {
            int64_t silver;
            bool sends;
        } rows[] = {{price2 + 1, true}, {price2 - 1, false}};
        // A and B together come to two composes, so price2 + 1 pays for one of them but not for
        // both. It still has to show green and send, which proves that the check compares with one
        // price and not with the total.
        for (const auto& r : rows) {
            SCOPED_TRACE(r.silver);
            data()->m_stLoginData.items[10000] = static_cast<int32_t>(r.silver);
            making(SoulScene::kMakeTabs[2]);
            tapOneKeyButton();
            tapOneKeyCell(P::kTokenA);
            tapOneKeyCell(P::kTokenB);
            EXPECT_EQ(oneKey()->m_pCostText->getFrontColor(), r.sends ? 0xFF00FF00u : 0xFFFF0000u);
            const size_t sent = requestsOf(CMD_ONE_KEY_COMPOSE_SOUL).size();
            // The toast is read after the pump below, which also gives a request that should not
            // go out the time to arrive.
            tapOneKeySprite(OneKeyComposePanel::kComposeSprite);
            screen.pumpRequestsUntil([&] { return idle(); });
            EXPECT_EQ(requestsOf(CMD_ONE_KEY_COMPOSE_SOUL).size(), sent + (r.sends ? 1 : 0));
            if (!r.sends)
                EXPECT_EQ(toastText(), "您的银两不足");
            closePopups();
        }
        // Back to the full silver, as the next block has to get past the same check to send its
        // request.
        data()->m_stLoginData.items[10000] = P::kSilver;
    }
    {
        SCOPED_TRACE("the results {5 ok, 5 ok, 8 failed, 9 of kind 3}: 3 tries, 2 and 1; one cell of 5 (2), one of 8");
        ORVL::TComposeRandSoulBatchParamOut out;
        // Both successful kinds of id 5 fall into one cell with their counts added, 1 + 1 = 2. The
        // 9 of kind 3 counts neither as a try nor as a failure, so the total is 2 + 1 = 3.
        for (const auto& [id, kind] : std::vector<std::pair<int32_t, int32_t>>{{5, 1}, {5, 2}, {8, 0}, {9, 3}}) {
            ORVL::TSoulComposeOut r;
            r.generalId = id;
            r.count = 1;
            r.resultKind = kind;
            out.results.push_back(r);
        }
        // The reply is made up independently of the tokens ticked below; the panel is expected to
        // show what the reply says, not what was sent.
        answerOnce(CMD_ONE_KEY_COMPOSE_SOUL, out);
        making(SoulScene::kMakeTabs[2]);
        tapOneKeyButton();
        tapOneKeyCell(P::kTokenA);
        const size_t sent = requestsOf(CMD_ONE_KEY_COMPOSE_SOUL).size();
        tapOneKeySprite(OneKeyComposePanel::kComposeSprite);
        ASSERT_TRUE(answered(CMD_ONE_KEY_COMPOSE_SOUL, sent + 1));
        screen.tick();
        OneKeyComposeRetPanel* ret = tokens()->m_pOneKeyComposeRetPanel;
        ASSERT_NE(ret, nullptr);
        EXPECT_TRUE(tokens()->hasPopComponent(ret));
        EXPECT_EQ(textOf(ret->m_pTotalText), "3");
        EXPECT_EQ(textOf(ret->m_pSuccessText), "2");
        EXPECT_EQ(textOf(ret->m_pFailText), "1");
        // Flattens the list into one line per header and cell, so that a single comparison checks
        // grouping, order and counts. A header's frame tells the groups apart: 0 before the
        // successes, 1 before the failures.
        std::vector<std::string> shown;
        for (Component* c : ret->m_pList->getList()) {
            if (auto* header = dynamic_cast<OneKeyComposeRetItem*>(c)) {
                shown.push_back("header " + std::to_string(ScreenHarness::spriteOf(header, 0)->GetSubIndex()));
            } else if (auto* line = dynamic_cast<OneKeyComposeRetLine*>(c)) {
                for (OneKeyComposeItem* cell : line->m_vItems)
                    shown.push_back(std::to_string(cell->m_nSoulId) + " x" + textOf(cell->m_pCountText));
            }
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"header 0", "5 x2", "header 1", "8 x1"}));
        tapSprite(ret, OneKeyComposeRetPanel::kCloseSprite, ret->getX(), ret->getY());
        screen.tick();
        EXPECT_FALSE(tokens()->hasPopComponent(ret));
    }
    {
        SCOPED_TRACE("the sound form: three token levels give cost 0 on make level 4 and a quality-5 one-key panel");
        // Keeps rows 0 to 2 only. Make level 4 asks for row 3 and quality 5 for row 4, so both
        // lookups miss and the cost has to read 0.
        data()->m_stConfData.soulLevels.resize(3);
        making(SoulScene::kMakeTabs[1]);
        // Starts after making(), so only what the calls below log is counted.
        testing::internal::CaptureStderr();
        panel()->setMakeLvl(4);
        // Repeated on purpose: the same missing row must be logged once and not on each call.
        panel()->setMakeLvl(4);
        EXPECT_EQ(textOf(panel()->m_pCostText), "0");
        tokens()->showOneKeyMake(5);
        screen.tick();
        tapOneKeySprite(OneKeyComposePanel::kSelectAllSprite);
        // Two taps make the panel work out its price again; the log must still hold a single line
        // for row 4.
        tapOneKeySprite(OneKeyComposePanel::kSelectAllSprite);
        // Ends the capture, so it comes before the checks, whose own messages are then not
        // swallowed.
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(textOf(oneKey()->m_pCostText), "0");
        // Counts how often the text occurs by searching on from one character past each hit.
        auto lines = [&log](const std::string& key) {
            int n = 0;
            for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(lines("token making: the token levels have no row 3"), 1) << log;
        EXPECT_EQ(lines("one-key compose: the token levels have no row 4"), 1) << log;
        oneKey()->hide();
        screen.tick();
    }
}

} // namespace
} // namespace tokenstest
