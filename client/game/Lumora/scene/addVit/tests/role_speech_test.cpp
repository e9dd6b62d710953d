// The role speech that closes a sermon on "play": the preacher by the extra
// vitality of the reply (with the defaults when the rank's preacher is not
// known), its lines drawn with equal chance, and the close by a touch anywhere
// or the back key with the vitality toast; under another sub-scene the close
// toasts nothing.
#include "sermons_screen.h"

#include <climits>
#include <set>

#include "AwardIcons.h"
#include "CAction.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "StringItem.h"
#include "Toast.h"

namespace sermonstest {
namespace {

using RoleSpeech = SermonsScreen;

// Indexed by rank - 1, with exactly two lines for each rank. The texts must match the panel's to
// the character.
const std::vector<std::string> kRankLines[] = {
    {"真好运！那就由我来给你传道！加油，你也可以站立武林之巅的。", "高处不胜寒啊，这里也挺无聊的，还有谁……"},
    {"挑到我也不赖，好歹也有额外奖励。可是，我好想当第一啊", "做人，就要做第一，不要像我一样……"},
    {"哎，我没他们那样体力旺盛啊，少年你就将就一点吧……", "其实有的时候，能站在这里，已经是种荣耀了"},
};

// Takes ranks 1 to 3 only; any other would read outside the table. Either line is accepted because
// the panel draws one at random.
bool isLineOf(int rank, const std::string& line) {
    const auto& lines = kRankLines[rank - 1];
    return line == lines[0] || line == lines[1];
}

TEST_F(RoleSpeech, TheExtraVitalityPicksThePreacherAndClosingToastsTheGain) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    noonAndEvening();
    AddVitScene* s = showSermons();
    ASSERT_NE(s, nullptr);
    RoleSpeakPanel* panel = s->m_pSpeakPanel;
    ASSERT_NE(panel, nullptr);
    // The extra is the reply's vitality less the 20 a sermon gives. From 5 up it picks preacher 1,
    // 3 and 4 pick preacher 2, and less picks preacher 3: 24 - 20 = 4 gives the second. INT32_MIN
    // - 20 is -2147483668, which needs more than 32 bits.
    const struct {
        const char* name;
        int32_t gained;
        size_t preachers;
        int rank;
        const char* nick;
        int32_t level;
        bool backKey;
        const char* toast;
    } rows[] = {
        {"26: extra 6", 26, 3, 1, "传道1", 4, false, "体力+20; 额外体力+6"},
        {"25: extra 5", 25, 3, 1, "传道1", 4, true, "体力+20; 额外体力+5"},
        {"24: extra 4", 24, 3, 2, "传道2", 3, false, "体力+20; 额外体力+4"},
        {"23: extra 3", 23, 3, 2, "传道2", 3, true, "体力+20; 额外体力+3"},
        {"22: extra 2", 22, 3, 3, "传道3", 2, false, "体力+20; 额外体力+2"},
        {"20: extra 0", 20, 3, 3, "传道3", 2, false, "体力+20; 额外体力+0"},
        {"INT32_MAX", INT32_MAX, 3, 1, "传道1", 4, false, "体力+20; 额外体力+2147483627"},
        {"INT32_MIN", INT32_MIN, 3, 3, "传道3", 2, true, "体力+20; 额外体力+-2147483668"},
        {"one preacher known, 20: the defaults", 20, 1, 3, "-", 1, false, "体力+20; 额外体力+0"},
    };
    size_t asked = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Only ever shrinks the list. The row with one preacher comes last because growing it
        // again would add blank entries instead of the fixture's.
        data()->m_vRankTab4List.resize(row.preachers);
        // Both this and the empty list in the queued reply keep noon untaken, so the worship
        // button stays open for row after row.
        data()->m_stProfile.dailyVitClaims.clear();
        ASSERT_NO_FATAL_FAILURE(redraw());
        // Queued before the tap, since the next request of this command takes the one-shot answer.
        queueSermon(row.gained, {});
        tapWorship(s);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_DAILY_VIT, ++asked));
        ASSERT_TRUE(speechShown());
        EXPECT_EQ(text(panel->m_pNameText), row.nick);
        EXPECT_EQ(panel->m_pNameText->getFrontColor(),
                  static_cast<uint32_t>(ConfigManager::getColorByLevel(row.level)));
        EXPECT_TRUE(isLineOf(row.rank, text(panel->m_pLineText))) << text(panel->m_pLineText);
        ASSERT_NE(panel->m_pFigure, nullptr);
        EXPECT_EQ(panel->m_pFigure->getX(), panel->m_pFigureAnchor->getX());
        EXPECT_EQ(panel->m_pFigure->getY(), panel->m_pFigureAnchor->getY());
        EXPECT_EQ(panel->getX(), (hub()->getWidth() - panel->getWidth()) / 2) << "centred on the hub";
        // Extra 0 asks for the third preacher, but only one is known, so the panel falls back to
        // the name "-", level 1 and a default figure. The figure is recognised by the width of an
        // action built the same way.
        if (row.preachers == 1) {
            // The default general 10001, the own hero's figure of level 1.
            CAction* want = getPetAction(*root()->m_pConfigManager, 10001, 4, false, 1);
            ASSERT_NE(want, nullptr);
            EXPECT_EQ(panel->m_pFigure->getWidth(), want->getWidth());
        }
        if (row.backKey)
            screen.pressKey(SceneBase::kKeyBack);
        else
            screen.tap(790, 470); // a corner far from the panel
        screen.tick(2);
        EXPECT_FALSE(speechShown());
        EXPECT_EQ(toastText(), row.toast);
    }
    {
        SCOPED_TRACE("the first preacher's name as typed, in the name's one run");
        const uint32_t level4 = static_cast<uint32_t>(ConfigManager::getColorByLevel(4));
        for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
            SCOPED_TRACE(t.what);
            // Puts back three preachers, which the last row above had cut to one, and then
            // replaces only the first one's name.
            data()->m_vRankTab4List = ORVL::fixtures::preachers(3);
            data()->m_vRankTab4List[0].values[ORVL::HOT_DATA_NICK] = t.typed;
            data()->m_stProfile.dailyVitClaims.clear();
            ASSERT_NO_FATAL_FAILURE(redraw());
            queueSermon(26, {});
            tapWorship(s);
            ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_DAILY_VIT, ++asked));
            ASSERT_TRUE(speechShown());
            // The name has to come out as a single run in size 18 and the level's colour, so
            // nothing typed in it may be taken for markup.
            EXPECT_EQ(ScreenHarness::textRuns(panel->m_pNameText),
                      ScreenHarness::typedRuns(panel->m_pNameText, t, 18, level4));
            screen.tap(790, 470);
            screen.tick(2);
            EXPECT_FALSE(speechShown());
        }
    }
    {
        SCOPED_TRACE("screenshot");
        data()->m_vRankTab4List = ORVL::fixtures::preachers(3);
        // No redraw is needed here: the previous reply left the taken list empty, so noon is still
        // open.
        queueSermon(26, {});
        tapWorship(s);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_DAILY_VIT, ++asked));
        ASSERT_TRUE(speechShown());
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("role-speech", "sermons");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        screen.tap(5, 5);
        screen.tick();
    }
}

TEST_F(RoleSpeech, BothLinesOfARankAppearOverSeededShows) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    AddVitScene* s = showSermons();
    ASSERT_NE(s, nullptr);
    // Seeded after the scene is shown, so draws made while opening it do not shift the sequence
    // tested here.
    gameSeedRand(97);
    for (int rank = 1; rank <= 3; ++rank) {
        SCOPED_TRACE(rank);
        std::set<std::string> seen;
        // Ten even draws miss one of two lines in about 1 of 512 cases; the fixed seed makes the
        // outcome repeatable. Comparing whole sets also rejects a line that belongs to another
        // rank.
        for (int i = 0; i < 10; ++i)
            seen.insert(s->m_pSpeakPanel->getContent(rank));
        EXPECT_EQ(seen, (std::set<std::string>{kRankLines[rank - 1][0], kRankLines[rank - 1][1]}));
    }
    EXPECT_EQ(s->m_pSpeakPanel->getContent(4), "") << "a rank without lines";
}

TEST_F(RoleSpeech, UnderAnotherSubSceneClosingToastsNothing) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    AddVitScene* s = showSermons();
    ASSERT_NE(s, nullptr);
    RoleSpeakPanel* panel = s->m_pSpeakPanel;
    // The reply of a sermon asked from the sermons arrives once the player is on forging.
    data()->m_stProfile.dailyVitClaims.clear();
    ASSERT_NO_FATAL_FAILURE(redraw());
    tapTab(SUB_SCENE_RANDOM_EQUIP);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    // Replaces whatever toast an earlier step left with an empty one, so the final check sees only
    // what closing the panel adds.
    Toast::show("", false, 2.0f, 0.0f);
    // Shown directly in place of the late reply, because what matters is only that the panel
    // closes while another tab is on.
    panel->show();
    screen.tick();
    ASSERT_TRUE(hub()->hasPopComponent(panel));
    screen.tap(5, 5);
    screen.tick();
    EXPECT_FALSE(hub()->hasPopComponent(panel));
    EXPECT_EQ(toastText().find("体力+"), std::string::npos) << toastText();
}

} // namespace
} // namespace sermonstest
