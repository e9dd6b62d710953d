// The sect and secret-book replies: prestige, study and book level, wearing and
// taking off a book with the owner marks, the slot unlock stages, a team slot
// outside the battle team, and the sect event's reputation award with its
// configuration check.
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "ConfDefs.h"
#include "EventMsg.h"
#include "GeneralMsg.h"
#include "MessageFixtures.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

using W = SmallWorld;
using NotifyReply = TBareReply<ORVL::TDataNotify>;
// SetUp adds this book to the studied books of kSectId, but the configuration lists it under no
// sect. The level test depends on that difference.
const int32_t kSecondBook = 502;

// For a reputation award the id names the sect and the count is the number of points.
ORVL::TAwardCF reputation(int32_t sectId, int32_t count) {
    return ORVL::fixtures::award(ORVL::AWARD_REPUTATION, sectId, count);
}

// A worn book is recorded twice: in the hero's list, and as an owner mark on the studied book of
// its sect. The tests change the first through bookReply() and check both, since a reply that
// updated only one side would leave them contradicting each other.
class BookHandlersTest : public ::testing::Test {
protected:
    // The small world's book kBookId stays at index 0 of the sect's list and kSecondBook is
    // appended at index 1. The tests index the list by these positions.
    void SetUp() override {
        bench.fillSmallWorld();
        data = &bench.data();
        // Sect kSectId holds two studied books; the hero (team slot 1) is outfitted.
        ORVL::TEscotericaLvl second;
        second.bookId = kSecondBook;
        second.level = 2;
        sectBooks().push_back(second);
        // Team slots count from 1. The tests that need another general or an invalid slot
        // overwrite this value.
        data->m_nPendingTeamPos = 1;
    }
    // A reference into the live model. Indexing creates the sect if it is missing, so this is no
    // way to test whether the sect is held.
    std::vector<ORVL::TEscotericaLvl>& sectBooks() { return data->m_stLoginData.prestiges[W::kSectId].books; }
    std::vector<int32_t>& heroBooks() { return data->m_stLoginData.generals[W::kHeroId].general.books; }
    // Returns -1 for a book missing from the sect's list, which keeps it apart from 0, a studied
    // book that nobody wears. Only the books of kSectId are searched.
    int16_t ownerOf(int32_t bookId) {
        for (const auto& book : sectBooks())
            if (book.bookId == bookId)
                return book.ownerId;
        return -1;
    }
    // The reply carries only a notify, so slot and book reach the handler through the pending
    // fields and must be set before the reply is fed. The default notify has no changes, which
    // leaves the book change as the only effect.
    int bookReply(int cmd, int32_t slot, int32_t bookId, const ORVL::TDataNotify& notify = ORVL::TDataNotify()) {
        data->m_nPendingBookSkillSlot = slot;
        data->m_nPendingBookSkillId = bookId;
        NotifyReply out;
        out.value = notify;
        bench.arm(cmd);
        return bench.reply(cmd, out).code;
    }
    ReplyHarness bench;
    CommData* data = nullptr;
};

} // namespace

TEST_F(BookHandlersTest, WearingABookReplacesOrAppendsAndMovesTheOwnerMarks) {
    heroBooks() = {W::kBookId};
    sectBooks()[0].ownerId = static_cast<int16_t>(W::kHeroId);

    // Slot 3 lies past the single entry, so the book lands directly behind it as the second one,
    // with no gap filled in. The first book is not displaced and keeps its mark.
    ASSERT_EQ(bookReply(CMD_ESCOTERICA_CHANGE, 3, kSecondBook), 0);
    EXPECT_EQ(heroBooks(), (std::vector<int32_t>{W::kBookId, kSecondBook})) << "slot 3 of one entry appends";
    EXPECT_EQ(ownerOf(kSecondBook), W::kHeroId);
    EXPECT_EQ(ownerOf(W::kBookId), W::kHeroId);

    // Slot 1 replaces its book, whose mark is cleared; the worn one takes the mark.
    sectBooks()[1].ownerId = 0;
    ASSERT_EQ(bookReply(CMD_ESCOTERICA_CHANGE, 1, kSecondBook), 0);
    // Slots count from 1, so slot 1 is index 0. The copy already at index 1 stays, and the list
    // holds the same book twice.
    EXPECT_EQ(heroBooks(), (std::vector<int32_t>{kSecondBook, kSecondBook}));
    EXPECT_EQ(ownerOf(W::kBookId), 0);
    EXPECT_EQ(ownerOf(kSecondBook), W::kHeroId);

    // Slot 0 counts as past the end.
    ASSERT_EQ(bookReply(CMD_ESCOTERICA_CHANGE, 0, W::kBookId), 0);
    EXPECT_EQ(heroBooks().size(), 3u);
}

// The books are changed before the notify, so a notify that rewrites them wins.
TEST_F(BookHandlersTest, TakingOffClearsTheFirstCopyOnlyBeforeTheNotify) {
    // The book is worn twice so the test can tell the first copy from the rest. The copy taken off
    // becomes 0 and is not erased, so the books behind it keep their slots.
    heroBooks() = {kSecondBook, W::kBookId, kSecondBook};
    sectBooks()[1].ownerId = static_cast<int16_t>(W::kHeroId);
    // The slot argument is 0 because a take-off finds its entry by book id.
    ASSERT_EQ(bookReply(CMD_ESCOTERICA_DOWN, 0, kSecondBook), 0);
    EXPECT_EQ(heroBooks(), (std::vector<int32_t>{0, W::kBookId, kSecondBook}));
    EXPECT_EQ(ownerOf(kSecondBook), 0);

    ASSERT_EQ(bookReply(CMD_ESCOTERICA_DOWN, 0, 777), 0) << "a book not worn";
    EXPECT_EQ(heroBooks(), (std::vector<int32_t>{0, W::kBookId, kSecondBook}));

    // Kind 8 rewrites the hero's books after the take-off.
    ORVL::TDataNotify notify;
    // The last field lists the hero's books, here the very book being taken off. With the notify
    // applied last the list is that one book; in the other order the take-off would have turned it
    // into 0.
    notify.changes[8][W::kHeroId] = "1|2|3|4|5|900|6|" + std::to_string(W::kBookId);
    ASSERT_EQ(bookReply(CMD_ESCOTERICA_DOWN, 0, W::kBookId, notify), 0);
    EXPECT_EQ(heroBooks(), std::vector<int32_t>{W::kBookId});
}

TEST_F(BookHandlersTest, UnlockStagesOfTheOwnHeroAndOfAnOrdinaryGeneral) {
    auto& hero = data->m_stLoginData.generals[W::kHeroId].general;
    // Each pair is the stage before and after an unlock. The own hero steps from 2 to 3 to 4, then
    // drops to 1, while 1 and 0 stay put.
    const std::pair<int16_t, int16_t> heroStages[] = {{2, 3}, {3, 4}, {4, 1}, {1, 1}, {0, 0}};
    for (const auto& [from, to] : heroStages) {
        hero.bookSlots = from;
        ASSERT_EQ(bookReply(CMD_ESCOTERICA_UNLOCK, 0, 0), 0);
        EXPECT_EQ(hero.bookSlots, to) << from;
    }
    // Slot 2 of the battle team holds an ordinary general. For him the tested stages 0, 3 and 4
    // all end at 1, so the hero's steps must not be applied to him.
    data->m_nPendingTeamPos = 2;
    auto& general = data->m_stLoginData.generals[W::kGeneralA].general;
    for (int16_t from : {0, 3, 4}) {
        general.bookSlots = from;
        ASSERT_EQ(bookReply(CMD_ESCOTERICA_UNLOCK, 0, 0), 0);
        EXPECT_EQ(general.bookSlots, 1) << from;
    }
}

// Team slot 0 or past the battle team: the books are left and one line logged.
TEST_F(BookHandlersTest, ATeamSlotOutsideTheBattleTeamChangesNothingButTheNotify) {
    heroBooks() = {W::kBookId};
    ORVL::TDataNotify notify;
    notify.changes[2][W::kItemId] = "2";
    for (int cmd : {CMD_ESCOTERICA_CHANGE, CMD_ESCOTERICA_DOWN, CMD_ESCOTERICA_UNLOCK}) {
        // Slots 1 and 2 are filled in this team, so 3 is the first one past the end, and 0 lies
        // below the first.
        for (int32_t slot : {0, 3}) {
            SCOPED_TRACE(testing::Message() << cmd << " team slot " << slot);
            // The count is put back in every round. Otherwise the item would already be 2 from the
            // second round on, the notify would change nothing, and the snapshot would no longer
            // list m_stLoginData.
            data->m_stLoginData.items[W::kItemId] = W::kItemCount;
            data->m_nPendingTeamPos = slot;
            data->m_nPendingBookSkillSlot = 1;
            data->m_nPendingBookSkillId = W::kBookId;
            bench.arm(cmd);
            // Taken after arming, so what arming itself changes does not appear among the changes
            // of the reply.
            const CommDataSnapshot armed = bench.snapshot();
            testing::internal::CaptureStderr();
            NotifyReply out;
            out.value = notify;
            ASSERT_EQ(bench.reply(cmd, out).code, 0);
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(bench.snapshot().changedSince(armed), std::vector<std::string>{"m_stLoginData"});
            EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 2);
            EXPECT_EQ(heroBooks(), std::vector<int32_t>{W::kBookId});
            EXPECT_NE(log.find("outside the battle team"), std::string::npos) << log;
        }
    }
}

TEST_F(BookHandlersTest, PrestigeStudyAndBookLevel) {
    auto& prestiges = data->m_stLoginData.prestiges;
    ORVL::TUpgradePrestigeExpParamOut prestige;
    prestige.result = 75;
    prestige.itemChanges.resize(2);
    prestige.itemChanges[0].itemId = W::kItemId;
    prestige.itemChanges[0].newCount = 2;
    prestige.itemChanges[1].itemId = 66; // not held
    // This sect is not held. The reply must not create it, but its item changes apply all the
    // same.
    data->m_nPendingPrestigeId = W::kSectId2;
    bench.arm(CMD_UPGRADE_PRESTIGE_EXP);
    ASSERT_EQ(bench.reply(CMD_UPGRADE_PRESTIGE_EXP, prestige).code, 0);
    EXPECT_EQ(prestiges.count(W::kSectId2), 0u) << "an unheld sect is not gained";
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 2);
    EXPECT_EQ(data->m_stLoginData.items.count(66), 0u);
    data->m_nPendingPrestigeId = W::kSectId;
    bench.arm(CMD_UPGRADE_PRESTIGE_EXP);
    ASSERT_EQ(bench.reply(CMD_UPGRADE_PRESTIGE_EXP, prestige).code, 0);
    EXPECT_EQ(prestiges[W::kSectId].prestige, 75) << "replaced, not added";

    // Studying in an unheld sect creates it with 0 points and the book.
    ORVL::TStudyEscotericaParamOut study;
    // The 4 must appear neither as the sect's points, which start at 0, nor as the book's level,
    // which starts at 1.
    study.result = 4;
    data->m_nPendingPrestigeId = W::kSectId2;
    data->m_nPendingEscotericaId = W::kBook2Id;
    bench.arm(CMD_STUDY_ESCOTERICA);
    ASSERT_EQ(bench.reply(CMD_STUDY_ESCOTERICA, study).code, 0);
    ASSERT_EQ(prestiges.count(W::kSectId2), 1u);
    EXPECT_EQ(prestiges[W::kSectId2].prestige, 0);
    ASSERT_EQ(prestiges[W::kSectId2].books.size(), 1u);
    EXPECT_EQ(prestiges[W::kSectId2].books[0].bookId, W::kBook2Id);
    EXPECT_EQ(prestiges[W::kSectId2].books[0].level, 1);
    EXPECT_EQ(prestiges[W::kSectId2].books[0].ownerId, 0);
    // Studying creates the sect without marking it as new, unlike the reputation award of the sect
    // event further down.
    EXPECT_EQ(data->m_mapNewSects.count(W::kSectId2), 0u);

    // The book's sect comes from the configuration: a held one takes the level.
    ORVL::TUpgradeEscotericaLvlParamOut level;
    // The level goes to the studied book in its sect, while the insight goes to the profile under
    // the book id.
    level.newLevel = 7;
    level.insight = 30;
    data->m_nPendingEscotericaId = W::kBookId;
    bench.arm(CMD_UPGRADE_ESCOTERICA_LVL);
    ASSERT_EQ(bench.reply(CMD_UPGRADE_ESCOTERICA_LVL, level).code, 0);
    EXPECT_EQ(sectBooks()[0].level, 7);
    EXPECT_EQ(data->m_stProfile.perseverances[W::kBookId].insight, 30);

    // Book 502 is listed by no configured sect (sect 0 is not held): only the insight.
    level.insight = 0;
    level.newLevel = 9;
    data->m_nPendingEscotericaId = kSecondBook;
    // A value other than 0 is planted so that the stored 0 can be seen to come from the reply. The
    // level must stay at 2 even though the reply says 9.
    data->m_stProfile.perseverances[kSecondBook].insight = 12;
    bench.arm(CMD_UPGRADE_ESCOTERICA_LVL);
    ASSERT_EQ(bench.reply(CMD_UPGRADE_ESCOTERICA_LVL, level).code, 0);
    EXPECT_EQ(sectBooks()[1].level, 2);
    EXPECT_EQ(data->m_stProfile.perseverances[kSecondBook].insight, 0) << "an absent insight stores 0";
}

// Only the first reputation award counts; an unheld sect needs a configuration row.
TEST_F(BookHandlersTest, SectEventAppliesTheFirstReputationAwardWithTheConfigurationCheck) {
    auto& prestiges = data->m_stLoginData.prestiges;
    ORVL::TTriggerEventParamOut event;
    event.pendingEvents = {3, 4};
    // The unheld sect comes first and takes its 20 points. The 5 points for the held sect are the
    // second reputation award and are ignored, so its prestige does not move.
    event.awards = {reputation(W::kSectId2, 20), reputation(W::kSectId, 5)};
    bench.arm(CMD_TRIGGER_EVENT);
    ASSERT_EQ(bench.reply(CMD_TRIGGER_EVENT, event).code, 0);
    EXPECT_EQ(data->m_stProfile.triggerEvent.pendingEvents, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(data->m_vTriggerEventAwards.size(), 2u);
    ASSERT_EQ(prestiges.count(W::kSectId2), 1u);
    EXPECT_EQ(prestiges[W::kSectId2].prestige, 20);
    EXPECT_EQ(prestiges[W::kSectId2].auxValue, 1);
    EXPECT_TRUE(prestiges[W::kSectId2].books.empty());
    EXPECT_EQ(data->m_mapNewSects[W::kSectId2], 1);
    EXPECT_EQ(prestiges[W::kSectId].prestige, W::kPrestige);

    event.awards = {reputation(W::kSectId2, 6)};
    bench.arm(CMD_TRIGGER_EVENT);
    ASSERT_EQ(bench.reply(CMD_TRIGGER_EVENT, event).code, 0);
    // Points from an event are added, 20 + 6 = 26, whereas the prestige reply replaces the value.
    EXPECT_EQ(prestiges[W::kSectId2].prestige, 26);

    // A sect without a configuration row is not gained and not marked.
    event.awards = {reputation(909, 6), reputation(W::kSectId, 5)};
    bench.arm(CMD_TRIGGER_EVENT);
    ASSERT_EQ(bench.reply(CMD_TRIGGER_EVENT, event).code, 0);
    EXPECT_EQ(prestiges.count(909), 0u);
    EXPECT_EQ(data->m_mapNewSects.count(909), 0u);
    // The rejected first award is not made up for by the next one: the 5 points for the held sect
    // behind it are dropped too.
    EXPECT_EQ(prestiges[W::kSectId].prestige, W::kPrestige);
}
