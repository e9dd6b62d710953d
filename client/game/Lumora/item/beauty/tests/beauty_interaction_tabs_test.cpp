// The interaction screen's three tabs on the real client over the interaction
// player, each on a host scene standing where the screen will: the team tab's
// bonuses, skill icons, general states and taps in own and friend modes with
// the slot keys the team does not hold; the intimacy tab's bonus rows, reward
// text, gauge and buttons by state and type; the fate tab's page. One started
// client per table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BeautyFatePanel.h"
#include "BeautyInteractPlayer.h"
#include "BeautyOXPanel.h"
#include "BeautyTeamPanel.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "HotDataKeys.h"
#include "LMGameSystem.h"
#include "PanelLayout.h"
#include "PlaceholderScene.h"
#include "PlayerFixtures.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "Toast.h"

namespace interacttabs {
namespace {

using namespace tessel;
using P = BeautyInteractPlayer;

// The screen the tabs sit on: it hears the intimacy tab's buttons and, as a
// friend's screen does, holds the friend's summary.
struct HostScene : SceneBase, BeautyFriendOwner {
    // The scene fills 800 by 480, so a panel placed at (470, 110) starts inside it and its buttons
    // can be tapped at screen coordinates.
    explicit HostScene(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = BACK_MODE_HOME;
    }
    // Null is a valid answer and stands for a friend whose summary is not there; the last friend
    // block of the team tab relies on it.
    const ORVL::THotDataInfo* getFriendHotData() override { return hot; }
    // Only a sprite that reports itself, with no item, is recorded, by its tag; returning true
    // marks the tap as handled. Everything else goes on to the base scene.
    bool itemAction(Component* source, Component* item) override {
        if (auto* sprite = dynamic_cast<CSprite*>(source); sprite != nullptr && item == nullptr) {
            tapped.push_back(sprite->m_nType);
            return true;
        }
        return SceneBase::itemAction(source, item);
    }
    // Not owned. It points at a local of the test, so it must be null or still alive whenever a
    // friend tab refreshes.
    const ORVL::THotDataInfo* hot = nullptr;
    std::vector<int> tapped;
};

// A label's text; a rich one of several runs holds each run, its tag included, in a child.
std::string text(StringItem* label) {
    if (label == nullptr)
        return "";
    // A plain label answers with its own string. Without one, the runs are joined in child order,
    // so the expected strings have to spell out the tags as well.
    if (label->getString() != nullptr)
        return label->getString();
    std::string joined;
    for (int i = 0; i < label->getComponentsCount(); ++i)
        if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
            joined += text(run);
    return joined;
}

// The colour is 64 bits wide because it is written as an unsigned number: white is 4294967295,
// which a 32-bit int cannot hold.
std::string tag(int size, int64_t colour) {
    return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"" + std::to_string(colour) + "\" /]";
}

// Each test gets its own fixture and its own started client, so edits to the player do not pass
// from one test to the next. Inside a test the blocks share the data and the panels, and several
// check what an earlier refresh left behind, so their order matters.
class BeautyInteractionTabs : public ::testing::Test {
protected:
    // Away from the origin, so a tap has to add the panel's place to that of the component.
    static constexpr int kPanelX = 470;
    static constexpr int kPanelY = 110;

    void SetUp() override {
        ASSERT_TRUE(screen.start()) << screen.error();
        data = screen.root()->m_pCommData;
        config = screen.root()->m_pConfigManager;
        // The player's data lives on the root, so it can only be filled after the start; it is
        // filled before the host and the panels are built, as they read it.
        P::fill(*data);
        project = screen.mainProject();
        host = new HostScene(project);
        screen.show(host);
        screen.tick();
    }
    // Makes the panel a child of the host, hands its deletion to the recycle list and runs one
    // frame before the test looks at it.
    template <class T> T* place(T* panel) {
        panel->setPosition(kPanelX, kPanelY);
        host->append(panel);
        host->addToRecycleList(panel);
        screen.tick();
        return panel;
    }
    // A toast hangs on the root, not on a scene, so changing the scene does not take it away; it
    // is hidden here so that the next block starts without one.
    void backToHost() {
        screen.show(host);
        screen.tick();
        Toast::hide();
    }
    // Taps a component of a panel at the panel's place.
    void tapIn(Component* panel, Component* c) {
        // The assertion only leaves this helper, and the test goes on. Positions are added for one
        // level, so c must be a direct child of the panel: a child at (10, 20) is tapped from
        // (480, 130).
        ASSERT_NE(c, nullptr);
        screen.tapRect(panel->getX() + c->getX(), panel->getY() + c->getY(), c->getWidth(), c->getHeight());
        screen.tick();
    }
    std::string toastText() {
        // The one toast object can exist while nothing shows, so its text counts only while it is
        // a child of the root.
        if (!Toast::hasInstance() || screen.root()->getComponentIndexOf(Toast::getInstance()) < 0)
            return "";
        return text(Toast::getInstance()->m_pLabel);
    }
    // Gives null for a missing object, so a caller asserts the result before going into it.
    CABase* projectAction(int object, int index) {
        CABase* o = project->GetObject(object, TYPE_SPRITE);
        return o != nullptr ? o->GetAction(index) : nullptr;
    }
    void setFavour(int16_t id, int32_t favour) { data->m_stProfile.beautyFavors[id] = favour; }
    // A reference into the loaded table: writing to it changes what the next refresh reads, as the
    // courting block does with the personality.
    ORVL::TBeautyCF& row(int16_t id) { return data->m_stConfData.beauties[id]; }
    std::vector<ESceneIndex> history() { return SceneManager::getInstance()->getHistory(); }

    screentest::ScreenHarness screen;
    CommData* data = nullptr;
    ConfigManager* config = nullptr;
    CProject* project = nullptr;
    HostScene* host = nullptr;
};

// ---- the team tab

TEST_F(BeautyInteractionTabs, TeamTab) {
    // With an empty entry, opening this scene yields a placeholder that can be recognised by its
    // index.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    BeautyTeamPanel* own = place(new BeautyTeamPanel(host, project, true));
    BeautyTeamPanel* friendTab = place(new BeautyTeamPanel(host, project, false));
    // Both tabs stand at the same place, so the one not under test is hidden to keep it away from
    // the taps.
    friendTab->setVisible(false);
    const std::string white = tag(16, 4294967295LL);
    // Level 1: the hero's level the values below are worked out for.
    data->m_stLoginData.generals[SmallWorld::kHeroId].general.level = 1;
    // The halves are the full values divided in whole numbers: 11 gives 5, 7 gives 3 and 2 gives
    // 1.
    const std::vector<std::string> half = {"+5", "+3", "+1", "+1"}; // health, attack, outer, inner defence
    const std::vector<std::string> full = {"+11", "+7", "+2", "+2"};
    auto values = [](BeautyTeamPanel* p) {
        return std::vector<std::string>{text(p->m_pHpValue), text(p->m_pAttackValue), text(p->m_pOuterDefValue),
                                        text(p->m_pInnerDefValue)};
    };
    // A missing arrow is reported as a failure and counted as hidden, so the count can be taken
    // without a crash.
    auto arrowsShown = [](BeautyTeamPanel* p) {
        int shown = 0;
        for (CAction* a : {p->m_pHpArrow, p->m_pOuterDefArrow, p->m_pAttackArrow, p->m_pInnerDefArrow}) {
            EXPECT_NE(a, nullptr);
            shown += a != nullptr && a->isVisible() ? 1 : 0;
        }
        return shown;
    };
    {
        SCOPED_TRACE("a won beauty no general holds: frame 0, white 无, half values, a greyed fate icon");
        own->refresh(P::kWonFree, 0);
        ASSERT_NE(own->m_pGeneralButton, nullptr);
        EXPECT_EQ(own->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_NONE);
        EXPECT_TRUE(own->m_pGeneralButton->isFocusable());
        EXPECT_EQ(text(own->m_pGeneralLabel), "所属镖师");
        EXPECT_EQ(text(own->m_pGeneralName), white + "无");
        EXPECT_EQ(text(own->m_pHintText), "");
        EXPECT_EQ(values(own), half);
        EXPECT_EQ(arrowsShown(own), 0);
        EXPECT_FALSE(own->m_pFullBonusMark->isVisible());
        ASSERT_NE(own->m_pFateSkillIcon, nullptr);
        // The grey tint goes with the half values: the fate skill is dimmed while the common skill
        // beside it keeps its full colour.
        EXPECT_EQ(own->m_pFateSkillIcon->m_nTintColor, BeautyTeamPanel::kGreyTint);
        EXPECT_EQ(own->m_pCommonSkillIcon->m_nTintColor, 0xFFFFFFFFu);
        EXPECT_EQ(own->m_pFateSkillLabel->getFrontColor(), 0xFF392E1Fu);
        // Its button opens the team formation, pushed.
        tapIn(own, own->m_pGeneralButton);
        auto* shown = dynamic_cast<PlaceholderScene*>(screen.current());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getSceneIndex(), SCENE_PET_MAIN);
        // The formation is opened without a parameter, and as the last entry of the history it
        // lies above the host, to which backToHost returns.
        EXPECT_FALSE(shown->hasShownPara());
        EXPECT_EQ(history().back(), SCENE_PET_MAIN);
        backToHost();
    }
    {
        SCOPED_TRACE("held by the own hero, no fate general of hers: full values and the arrows");
        // Pins down the fixture: her only fate general is B, and the own hero holds her. The full
        // values below can therefore come only from the hero.
        ASSERT_EQ(row(P::kIntimate).fateGenerals, std::vector<int32_t>{SmallWorld::kGeneralB});
        own->refresh(P::kIntimate, 0);
        EXPECT_EQ(values(own), full);
        EXPECT_EQ(arrowsShown(own), 4);
        EXPECT_TRUE(own->m_pFullBonusMark->isVisible());
        EXPECT_EQ(own->m_pFateSkillIcon->m_nTintColor, 0xFFFFFFFFu);
        EXPECT_EQ(own->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_HELD);
        EXPECT_FALSE(own->m_pGeneralButton->isFocusable());
        // The name is one run: a tag with the general's colour, the name, and a space that belongs
        // to the text.
        EXPECT_EQ(text(own->m_pGeneralName), tag(16, config->getPetNameColor(SmallWorld::kHeroId, 0)) +
                                                 config->getSpecName(SmallWorld::kHeroId) + " ");
        // The button takes no touch now: the tap stays on the host.
        tapIn(own, own->m_pGeneralButton);
        EXPECT_EQ(screen.current(), host);
    }
    {
        SCOPED_TRACE("held by one of her fate generals in slot 2: full");
        own->refresh(P::kFateHeld, 0);
        EXPECT_EQ(values(own), full);
        EXPECT_EQ(own->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_HELD);
        EXPECT_EQ(text(own->m_pGeneralName), tag(16, config->getPetNameColor(SmallWorld::kGeneralA, 0)) +
                                                 config->getSpecName(SmallWorld::kGeneralA) + " ");
        // Another general in that slot is none of hers: half.
        data->m_stLoginData.team[1].generalId = static_cast<int16_t>(MidGamePlayer::kGeneralC);
        // Slots count from 1, so slot 2 is team[1]. Only the general there has changed, and that
        // alone halves the values.
        own->refresh(P::kFateHeld, 0);
        EXPECT_EQ(values(own), half);
        EXPECT_EQ(arrowsShown(own), 0);
        // Puts general A back, as the later blocks work on the same team.
        data->m_stLoginData.team[1].generalId = static_cast<int16_t>(SmallWorld::kGeneralA);
    }
    {
        SCOPED_TRACE("a pursued beauty: frame 2 and the hint; common skill 5000 is action 0 of object 529");
        ASSERT_EQ(P::commonSkill(P::kHalfFavour), 5000);
        own->refresh(P::kHalfFavour, 0);
        EXPECT_EQ(own->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_NOT_RECRUITED);
        EXPECT_FALSE(own->m_pGeneralButton->isFocusable());
        EXPECT_EQ(text(own->m_pGeneralLabel), "");
        EXPECT_EQ(text(own->m_pGeneralName), "");
        EXPECT_EQ(text(own->m_pHintText), "招募后可上阵");
        CAction* icon = own->m_pCommonSkillIcon;
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(projectAction(529, 0), nullptr);
        // Compared by pointer one level down: the icon is an object of its own, but its first
        // picture is the very one inside action 0 of object 529.
        EXPECT_EQ(icon->GetAction(0), projectAction(529, 0)->GetAction(0));
        CABase* at = own->getBaseInLayout(0, BeautyTeamPanel::kCommonSkillBase);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(icon->getX(), at->getX());
        EXPECT_EQ(icon->getWidth(), at->getWidth());
        EXPECT_EQ(icon->getHeight(), at->getHeight());
        // The icon carries the skill's id as value 0 and the number of its picture's object as
        // value 1.
        EXPECT_EQ(icon->getIntValue(0), 5000);
        EXPECT_EQ(icon->getIntValue(1), 529);
        EXPECT_EQ(own->m_pFateSkillIcon->GetAction(0), projectAction(529, 4)->GetAction(0));
    }
    {
        SCOPED_TRACE("a skill icon toasts its name and description in the skill's colour");
        Toast::hide();
        tapIn(own, own->m_pFateSkillIcon);
        const int16_t skill = P::fateSkill(P::kHalfFavour);
        EXPECT_EQ(toastText(), tag(20, ConfigManager::getColorByLevel(P::skillLevel(skill))) +
                                   "武功4:" + tag(20, 4294967295LL) + "描述4");
        Toast::hide();
    }
    {
        SCOPED_TRACE("a beauty not owned, or without a row, leaves the texts and takes the icons away");
        // Taken while the pursued beauty's page still stands, so the comparison shows that this
        // refresh writes no text; the hint checked below is also hers.
        const std::vector<std::string> before = values(own);
        own->refresh(P::kUnowned, 0);
        EXPECT_EQ(own->m_pCommonSkillIcon, nullptr);
        EXPECT_EQ(own->m_pFateSkillIcon, nullptr);
        EXPECT_EQ(values(own), before);
        EXPECT_EQ(text(own->m_pHintText), "招募后可上阵");
    }
    {
        SCOPED_TRACE("slot keys 0 and past the team count as no general, each with one log line");
        // The team has two members, so the valid keys are 1 and 2: 0 lies just below, 3 just above
        // and 99 far off.
        for (int32_t slot : {0, 3, 99}) {
            SCOPED_TRACE(slot);
            // Replaces the whole table, so the beauty sits at this one slot and no valid entry can
            // answer for her.
            data->m_stLoginData.teamBeauties = {{slot, ORVL::TTeamBeautyDb()}};
            data->m_stLoginData.teamBeauties[slot].beautyId = P::kIntimate;
            // Captures the refresh alone; the direct call to getTeamGeneral below comes after the
            // capture has ended.
            testing::internal::CaptureStderr();
            own->refresh(P::kIntimate, 0);
            const std::string log = testing::internal::GetCapturedStderr();
            // Starts at 0 so that the -1 checked below must have been written by the call, which
            // sets it even when it returns false.
            int32_t general = 0;
            EXPECT_FALSE(own->getTeamGeneral(general));
            EXPECT_EQ(general, -1);
            EXPECT_EQ(own->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_NONE);
            EXPECT_EQ(text(own->m_pGeneralName), white + "无");
            EXPECT_EQ(values(own), half);
            EXPECT_NE(log.find("beauty 1001 sits at team slot " + std::to_string(slot) + " of a team of 2"),
                      std::string::npos)
                << log;
        }
        // A negative key names no general without a word.
        data->m_stLoginData.teamBeauties = {{-1, ORVL::TTeamBeautyDb()}};
        data->m_stLoginData.teamBeauties[-1].beautyId = P::kIntimate;
        testing::internal::CaptureStderr();
        own->refresh(P::kIntimate, 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("team slot"), std::string::npos);
        EXPECT_EQ(own->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_NONE);
        // Brings back the team the loop replaced. The hero's level is then set to 1 again, since
        // the expected values are worked out for it.
        P::addInteractPlayer(*data);
        data->m_stLoginData.generals[SmallWorld::kHeroId].general.level = 1;
    }
    own->setVisible(false);
    friendTab->setVisible(true);
    // A copy, so the nicknames typed in below leave the player's own table alone. It lives to the
    // end of the test, longer than the last refresh that reads it through the host.
    ORVL::THotDataInfo hot = data->m_mapHotDataByUin.at(P::kFriendUin);
    host->hot = &hot;
    {
        SCOPED_TRACE("friend: won and held by the friend's own hero: frame 5, his nickname in his head style's colour");
        friendTab->refresh(P::kIntimate, 0);
        EXPECT_EQ(friendTab->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_FRIEND_HELD);
        EXPECT_FALSE(friendTab->m_pGeneralButton->isFocusable());
        EXPECT_EQ(text(friendTab->m_pGeneralLabel), "所属镖师");
        EXPECT_EQ(text(friendTab->m_pGeneralName),
                  tag(16, ConfigManager::getColorByLevel(P::kFriendHeadStyle)) + P::kFriendNick + " ");
        // At three times the friend's level (36): the health bonus of 100 at level 38 in full.
        EXPECT_EQ(text(friendTab->m_pHpValue), "+139");
        EXPECT_EQ(arrowsShown(friendTab), 4);

        // The nickname as the friend typed it, in the one run of the head style's colour.
        const std::string kept = hot.values[ORVL::HOT_DATA_NICK];
        const uint32_t colour = static_cast<uint32_t>(ConfigManager::getColorByLevel(P::kFriendHeadStyle));
        for (const screentest::ScreenHarness::TypedText& t : screentest::ScreenHarness::typedTexts()) {
            SCOPED_TRACE(t.what);
            // Each typed nickname has to come out as one run in the head style's colour, with the
            // closing space added to the shown text, whatever the nickname contains.
            hot.values[ORVL::HOT_DATA_NICK] = t.typed;
            friendTab->refresh(P::kIntimate, 0);
            StringItem* name = friendTab->m_pGeneralName;
            EXPECT_EQ(screentest::ScreenHarness::textRuns(name),
                      screentest::ScreenHarness::typedRuns(name, {t.what, t.typed, t.shown + " "}, 16, colour));
        }
        hot.values[ORVL::HOT_DATA_NICK] = kept;
    }
    {
        SCOPED_TRACE("friend: a general of the friend's team holds her: frame 5, his species name");
        // Slot 2 of the friend's team, where general A stands. The name expected below is the
        // general's, not the friend's nickname, which is kept for his hero.
        data->m_mapTeamInfoByUin[P::kFriendUin].m_mapBeauties[2] = ORVL::fixtures::beautyInfo(P::kFateHeld, 3);
        friendTab->refresh(P::kFateHeld, 0);
        EXPECT_EQ(friendTab->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_FRIEND_HELD);
        EXPECT_EQ(text(friendTab->m_pGeneralName), tag(16, config->getPetNameColor(SmallWorld::kGeneralA, 0)) +
                                                       config->getSpecName(SmallWorld::kGeneralA) + " ");
        // The next block refreshes the same beauty and expects no holder, so this entry has to go
        // first.
        data->m_mapTeamInfoByUin[P::kFriendUin].m_mapBeauties.erase(2);
    }
    {
        SCOPED_TRACE("friend: won and held by none: frame 4, white 无");
        friendTab->refresh(P::kFateHeld, 0);
        EXPECT_EQ(friendTab->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_FRIEND_NONE);
        EXPECT_FALSE(friendTab->m_pGeneralButton->isFocusable());
        EXPECT_EQ(text(friendTab->m_pGeneralName), white + "无");
        EXPECT_EQ(arrowsShown(friendTab), 0);
    }
    {
        SCOPED_TRACE("friend: pursued: frame 4 and the friend's hint");
        friendTab->refresh(P::kReady, 0);
        // The same frame as for a won beauty whom none holds; the empty label and name and the
        // hint tell the two apart.
        EXPECT_EQ(friendTab->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_FRIEND_NONE);
        EXPECT_EQ(text(friendTab->m_pGeneralLabel), "");
        EXPECT_EQ(text(friendTab->m_pGeneralName), "");
        EXPECT_EQ(text(friendTab->m_pHintText), "好友该红颜未招募");
    }
    {
        SCOPED_TRACE("friend: only known: the page stays, no icons");
        friendTab->refresh(P::kKnown, 0);
        EXPECT_EQ(friendTab->m_pCommonSkillIcon, nullptr);
        // The hint is left from the pursued beauty of the block before: this refresh removes the
        // icons and writes no text.
        EXPECT_EQ(text(friendTab->m_pHintText), "好友该红颜未招募");
    }
    {
        SCOPED_TRACE("friend without the owner's summary: held by none, half at the own level");
        host->hot = nullptr;
        friendTab->refresh(P::kIntimate, 0);
        int32_t general = 0;
        EXPECT_FALSE(friendTab->getTeamGeneral(general));
        EXPECT_EQ(general, -1);
        EXPECT_EQ(friendTab->m_pGeneralButton->GetSubIndex(), BeautyTeamPanel::FRAME_FRIEND_NONE);
        EXPECT_EQ(text(friendTab->m_pGeneralName), white + "无");
        // Without the summary there is no friend's level to reckon with, so the values are those
        // of the own hero at level 1, halved because no holder is found.
        EXPECT_EQ(values(friendTab), half);
    }
}

// ---- the intimacy tab

TEST_F(BeautyInteractionTabs, IntimacyTab) {
    BeautyOXPanel* own = place(new BeautyOXPanel(host, project, true));
    BeautyOXPanel* friendTab = place(new BeautyOXPanel(host, project, false));
    friendTab->setVisible(false);
    // A part that was never made counts as hidden, so the state lists need no null checks of their
    // own.
    auto shown = [](std::initializer_list<Component*> parts) {
        std::vector<bool> out;
        for (Component* c : parts)
            out.push_back(c != nullptr && c->isVisible());
        return out;
    };
    // swipe, energy, spare, reward | done, done hint | quick, full hint, flower, drink, quiz, fight | icon, label,
    // gauge
    auto state = [&](BeautyOXPanel* p) {
        // The order here fixes what each position in the lists below means, so a part added or
        // moved has to change all of them.
        return shown({p->m_pSwipeHint, p->m_pEnergyCostText, p->m_pSpareText, p->m_pRewardText, p->m_pDoneText,
                      p->m_pDoneHint, p->m_pQuickFavourHint, p->m_pFavourFullHint, p->m_pFlowerButton,
                      p->m_pDrinkButton, p->m_pQuizButton, p->m_pFightButton, p->m_pFavourIcon, p->m_pFavourLabel,
                      p->m_pFavourBar});
    };
    const std::vector<bool> swipe = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<bool> done = {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    auto courting = [](int button) {
        std::vector<bool> v = {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1};
        // Drink, quiz and fight stand at positions 9, 10 and 11, so courting(1) lights position
        // 10, the quiz; -1 leaves all three dark.
        if (button >= 0)
            v[9 + static_cast<size_t>(button)] = true;
        return v;
    };
    auto bonus = [](BeautyOXPanel* p) {
        return std::vector<std::string>{text(p->m_pBonusLabels[0]), text(p->m_pBonusValues[0]),
                                        text(p->m_pBonusLabels[1]), text(p->m_pBonusValues[1])};
    };
    {
        SCOPED_TRACE("the buttons carry their objects as tags and report taps to the owner");
        // The tag is what the host records on a tap, so these numbers are the ones expected again
        // after the real taps below.
        EXPECT_EQ(own->m_pDrinkButton->m_nType, 97);
        EXPECT_EQ(own->m_pQuizButton->m_nType, 98);
        EXPECT_EQ(own->m_pFightButton->m_nType, 99);
        EXPECT_EQ(own->m_pFlowerButton->m_nType, 101);
        CABase* at = own->getBaseInLayout(0, BeautyOXPanel::kCourtingButtonBase);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(own->m_pQuizButton->getX(), at->getX());
        EXPECT_EQ(own->m_pQuizButton->getY(), at->getY());
    }
    {
        SCOPED_TRACE("requirement 0 in state 2: the swipe state at once, the reward text exactly");
        // Guards the case itself: with a requirement of 0, whatever favour she has is already
        // enough, so no courting is expected.
        ASSERT_EQ(row(BeautyPlayer::kNoFavourMax).favourNeeded, 0);
        own->refresh(BeautyPlayer::kNoFavourMax, 0);
        EXPECT_EQ(state(own), swipe);
        const std::string a = tag(16, 4281937439LL), b = tag(16, 4280043872LL);
        EXPECT_EQ(text(own->m_pRewardText), a + "完成招募" + b + "可上阵 " + a + "且获得 " + b +
                                                std::to_string(P::recruitBonus(BeautyPlayer::kNoFavourMax)) +
                                                "个花红 ");
        EXPECT_EQ(text(own->m_pSwipeHint), "滑动右侧区域完成招募");
        EXPECT_EQ(text(own->m_pEnergyCostText), "需消耗3点精力");
        EXPECT_EQ(bonus(own), (std::vector<std::string>{"气血", "+50", "攻击", ""})) << "one bonus; row 1 as built";
    }
    {
        SCOPED_TRACE("outer and inner defence only: 外防 and 内防");
        own->refresh(BeautyPlayer::kReady, 0);
        EXPECT_EQ(bonus(own), (std::vector<std::string>{"外防", "+12", "内防", "+14"}));
        EXPECT_EQ(state(own), swipe) << "her favour is full";
    }
    {
        SCOPED_TRACE("inner attack alone: 攻击 with its value; row 1 keeps its text");
        own->refresh(BeautyPlayer::kHalfFavour, 0);
        // The second row still shows the inner defence written for the beauty before. A beauty
        // with one bonus does not clear that row, so the order of these refreshes is part of the
        // check.
        EXPECT_EQ(bonus(own), (std::vector<std::string>{"攻击", "+25", "内防", "+14"}));
        SCOPED_TRACE("outer attack before health: 攻击 at the outer attack");
        own->refresh(BeautyPlayer::kIntimate, 0);
        EXPECT_EQ(bonus(own), (std::vector<std::string>{"攻击", "+30", "气血", "+200"}));
    }
    {
        SCOPED_TRACE("courting by type: 1 drink, 2 fight, 3 quiz, 4 none; the gauge at favour of maximum");
        // The button numbers follow the state list and not the type: type 2 lights the fight at
        // position 11, type 3 the quiz at position 10.
        const struct {
            int16_t type;
            int button; // 0 drink, 1 quiz, 2 fight, -1 none
        } types[] = {{1, 0}, {2, 2}, {3, 1}, {P::kTypeFour, -1}};
        for (const auto& t : types) {
            SCOPED_TRACE(t.type);
            row(BeautyPlayer::kHalfFavour).personality = t.type;
            own->refresh(BeautyPlayer::kHalfFavour, 0);
            EXPECT_EQ(state(own), courting(t.button));
            EXPECT_EQ(own->m_pFavourBar->m_llMaxVal, 100);
            EXPECT_EQ(own->m_pFavourBar->m_llCurVal, 50);
            EXPECT_EQ(own->getFavorValue(), 50);
        }
        // Sets the type to 1, after the loop left it at four, so that the drink button shows for
        // the taps below.
        row(BeautyPlayer::kHalfFavour).personality = 1;
        own->refresh(P::kCourtFour, 0);
        EXPECT_EQ(state(own), courting(-1)) << "the fixture's beauty of type 4";
        EXPECT_EQ(own->getFavorValue(), P::kCourtFourFavour);
        // The buttons reach the owner by real taps.
        own->refresh(BeautyPlayer::kHalfFavour, 0);
        host->tapped.clear();
        tapIn(own, own->m_pDrinkButton);
        tapIn(own, own->m_pFlowerButton);
        EXPECT_EQ(host->tapped, (std::vector<int>{97, 101}));
    }
    {
        SCOPED_TRACE("won: 已完招募 and 主将属性已永久提升; the gauge keeps its value");
        own->refresh(P::kWonFree, 0);
        EXPECT_EQ(state(own), done);
        EXPECT_EQ(text(own->m_pDoneText), "已完招募");
        EXPECT_EQ(text(own->m_pDoneHint), "主将属性已永久提升");
        // The gauge is hidden now and still holds the 50 of the last courting refresh, since the
        // won state does not write to it.
        EXPECT_EQ(own->getFavorValue(), 50);
    }
    {
        SCOPED_TRACE("known only: the courting state over favour above the maximum, the gauge exactly full");
        // 150 of a maximum of 100 must fill the gauge to 100 and no further.
        setFavour(BeautyPlayer::kKnown, 150);
        own->refresh(BeautyPlayer::kKnown, 0);
        EXPECT_EQ(state(own), courting(1)) << "type 3: the quiz";
        EXPECT_EQ(own->m_pFavourBar->m_llMaxVal, 100);
        EXPECT_EQ(own->m_pFavourBar->m_llCurVal, 100);
        EXPECT_EQ(own->getFavorValue(), 100);
    }
    {
        SCOPED_TRACE("not owned: nothing of a state shows");
        own->refresh(BeautyPlayer::kUnowned, 0);
        EXPECT_EQ(state(own), std::vector<bool>(15, false));
    }
    own->setVisible(false);
    friendTab->setVisible(true);
    {
        SCOPED_TRACE("friend: pursued: the friend's hint and the gauge of her favour with the friend");
        friendTab->refresh(BeautyPlayer::kReady, 0);
        // Only the done hint, the full hint and the three parts of the gauge show; a friend's page
        // offers no button.
        EXPECT_EQ(state(friendTab), (std::vector<bool>{0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1}));
        EXPECT_EQ(text(friendTab->m_pDoneHint), "该红颜未被好友招募");
        EXPECT_EQ(friendTab->m_pFavourBar->m_llMaxVal, 200);
        EXPECT_EQ(friendTab->getFavorValue(), P::kFriendFavour);
        // The favour is read from the friend's profile and not the own one, and 900 is cut to her
        // maximum of 200.
        data->m_stFriendProfile.beautyFavors[BeautyPlayer::kReady] = 900;
        friendTab->refresh(BeautyPlayer::kReady, 0);
        EXPECT_EQ(friendTab->getFavorValue(), 200) << "never over-full";
    }
    {
        SCOPED_TRACE("friend: won, then only known (nothing)");
        friendTab->refresh(BeautyPlayer::kIntimate, 0);
        EXPECT_EQ(state(friendTab), done);
        friendTab->refresh(BeautyPlayer::kKnown, 0);
        EXPECT_EQ(state(friendTab), std::vector<bool>(15, false));
    }
}

// ---- the fate tab

TEST_F(BeautyInteractionTabs, FateTab) {
    BeautyFatePanel* own = place(new BeautyFatePanel(host, project, true));
    BeautyFatePanel* friendTab = place(new BeautyFatePanel(host, project, false));
    {
        SCOPED_TRACE("before any beauty: no name or introduction, an empty fate text");
        // The name and the introduction are made by the first refresh that has something to show,
        // while the fate text is there from the start, empty.
        EXPECT_EQ(own->m_pNameText, nullptr);
        EXPECT_EQ(own->m_pIntroText, nullptr);
        EXPECT_EQ(text(own->m_pFateText), "");
    }
    {
        SCOPED_TRACE("a general without a species row: a tag, an empty name and a space");
        own->refresh(P::kFateHeld, 0);
        ASSERT_NE(own->m_pNameText, nullptr);
        EXPECT_EQ(text(own->m_pNameText), row(P::kFateHeld).name);
        EXPECT_EQ(own->m_pNameText->getFrontColor(),
                  static_cast<uint32_t>(ConfigManager::getColorByLevel(row(P::kFateHeld).quality)));
        EXPECT_EQ(text(own->m_pIntroText), row(P::kFateHeld).name + "的介绍");
        ORVL::TSpeciesInfoCF a;
        ASSERT_EQ(config->getSpeciesInfoCF(SmallWorld::kGeneralA, a), 1);
        // Two runs: general A with his name, then the general without a species row, of whom only
        // the tag and the closing space are left.
        EXPECT_EQ(text(own->m_pFateText), tag(16, config->getPetNameColor(SmallWorld::kGeneralA, 0)) + a.name + " " +
                                              tag(16, config->getPetNameColor(P::kNoSpeciesGeneral, 0)) + " ");
    }
    {
        SCOPED_TRACE("no fate general: an empty fate text");
        own->refresh(BeautyPlayer::kReady, 0);
        EXPECT_EQ(text(own->m_pFateText), "");
        EXPECT_EQ(text(own->m_pNameText), row(BeautyPlayer::kReady).name);
    }
    {
        SCOPED_TRACE("not owned: the page as it was");
        own->refresh(BeautyPlayer::kUnowned, 0);
        // The refresh stops before it touches the page, so the name of the beauty shown last
        // stays.
        EXPECT_EQ(text(own->m_pNameText), row(BeautyPlayer::kReady).name);
    }
    {
        SCOPED_TRACE("a friend's beauty in state 1 leaves the page as it was");
        // Fills the page with a won beauty first, so that the refresh in state 1 has something it
        // could wrongly overwrite.
        friendTab->refresh(P::kIntimate, 0);
        EXPECT_EQ(text(friendTab->m_pNameText), row(P::kIntimate).name);
        ORVL::TSpeciesInfoCF b;
        config->getSpeciesInfoCF(SmallWorld::kGeneralB, b);
        const std::string fate = tag(16, config->getPetNameColor(SmallWorld::kGeneralB, 0)) + b.name + " ";
        EXPECT_EQ(text(friendTab->m_pFateText), fate);
        friendTab->refresh(BeautyPlayer::kKnown, 0);
        EXPECT_EQ(text(friendTab->m_pNameText), row(P::kIntimate).name);
        EXPECT_EQ(text(friendTab->m_pFateText), fate);
        // The id moves on to the new beauty although the page still shows the old one, so
        // m_nBeautyId does not tell whose texts are on display.
        EXPECT_EQ(friendTab->m_nBeautyId, BeautyPlayer::kKnown);
    }
}

} // namespace
} // namespace interacttabs
