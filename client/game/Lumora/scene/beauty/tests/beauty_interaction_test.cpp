// The interaction scene on the real client over the interaction player against
// the stand-in server: its showing with and without parameters, the icon strip
// and its taps, the texts, the gesture mode by state and favour, the tabs, the
// gauge, the buttons, the event banner, the busy entry, the back key and a
// derived scene's click dispatch; its replies (33, 35, 85, 89, their refusals
// and lost transfers, and the dialog value 11039); the drained gesture, the
// intimacy animation on the test clock, its end and the mode-29 story. One
// started client per table.
#include "interact_screen.h"

#include <algorithm>

#include "BeautyFatePanel.h"
#include "BeautyMsg.h"
#include "ShopMsg.h"
#include "BeautyTeamPanel.h"
#include "CAction.h"
#include "CAddItemPanel.h"
#include "CProject.h"
#include "ConfDefs.h"
#include "BeautyBatchLovePanel.h"
#include "ConfigManager.h"
#include "EventsFixtures.h"
#include "NotificationCenter.h"
#include "OXResultPopPanel.h"
#include "PanelLayout.h"
#include "PlayerFixtures.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioFormat.h"
#include "StudioModel.h"

namespace interactscene {
namespace {

using lumora_test::SoundRecorder;

// A label's text, its runs' own runs joined too (the fixture's text() joins one level).
std::string nestedText(StringItem* label) {
    // Three cases in order: no label gives an empty string, a label with its own string gives
    // that, and otherwise the child runs are joined depth first. Children that are not StringItem
    // add nothing.
    if (label == nullptr)
        return "";
    if (label->getString() != nullptr)
        return label->getString();
    std::string joined;
    for (int i = 0; i < label->getComponentsCount(); ++i)
        if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
            joined += nestedText(run);
    return joined;
}

// Builds the prefix that sets size and colour for the text after it. The colour is 64 bits wide
// because values such as 4294967295 do not fit a signed 32-bit int and must be printed as positive
// numbers.
std::string tag(int size, int64_t colour) {
    return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"" + std::to_string(colour) + "\" /]";
}

// The toast compared word for word wherever a click meets a busy scene, in two of the tests below.
const char* const kBusy = "还有什么事情比缠绵小师妹更重要呢？";

// A scene derived from the interaction scene, as the beauty tutorial is: it
// records what the base dispatch answered.
struct DerivedInteract : InteractScene {
    using InteractScene::InteractScene;
    // Passes the click on unchanged and keeps the base's answer, so the test sees what a subclass
    // would get back.
    bool itemAction(Component* source, Component* item) override {
        last = InteractScene::itemAction(source, item);
        ++calls;
        return last;
    }
    // Starts as true, and the test sets it to true again before a further tap, so a false can only
    // come from a fresh call of the base dispatch.
    bool last = true;
    int calls = 0;
};

// Readers of the scene's tab, icon and focus state, and switches for the event rows. They look at
// the widgets themselves, so a check fails when the data is right but the screen is not.
class BeautyInteractionScene : public InteractScreenTest {
protected:
    // The tab shown: the one whose panel is visible, -1 for none.
    int shownTab(InteractScene* s) {
        // The array order gives the tab numbers: team 0, intimacy 1, fate 2. More than one visible
        // panel gives -2: with team and fate both up, shown goes 0 and then -2, which equals no
        // tab number and so fails the comparison.
        StudioWindow* panels[] = {s->m_pTeamPanel, s->m_pIntimacyPanel, s->m_pFatePanel};
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (panels[i]->isVisible())
                shown = shown == -1 ? i : -2;
        return shown;
    }
    // Same order as shownTab. Frame 1 is the pressed look, so a correct row holds a single 1, or
    // three zeros when no tab is chosen.
    std::vector<int> tabFrames(InteractScene* s) {
        return {s->m_pTeamTabButton->GetSubIndex(), s->m_pIntimacyTabButton->GetSubIndex(),
                s->m_pFateTabButton->GetSubIndex()};
    }
    // Returns a list rather than one id, so two icons focused at once, or none, fail the
    // comparison too.
    std::vector<int> focused(InteractScene* s) {
        std::vector<int> out;
        for (Component* c : s->m_pIconList->getList())
            if (auto* icon = dynamic_cast<BeautyIconItem*>(c); icon->m_pFocusFrame->isVisible())
                out.push_back(icon->getIntValue(0));
        return out;
    }
    // The event of the scene's type, open and unclaimed now.
    void openEvent(int32_t id) { EventsFixtures::addOpenChainActive(*data, InteractScene::kEventType, id); }
    // Every event of the scene's type without a window.
    void closeEvents() {
        // The binding is a reference, so the configuration rows are changed in place; a copy would
        // leave the events open.
        for (auto& [key, event] : data->m_stConfData.chainActives[data->m_nZoneId])
            if (event.chainType == InteractScene::kEventType)
                event.timeMode = 0;
    }
};

// The blocks share one client and its data. Whatever a block changes for its case (the order, a
// favour, a personality, the ranks, the events) it puts back before the next one starts, and a new
// block must do the same.
TEST_F(BeautyInteractionScene, ShowingTabsAndTaps) {
    // A copy, not a reference: the first block empties the player's order and restores it from
    // here.
    const std::vector<int16_t> order = data->m_stLoginData.beautyOrder;
    SoundRecorder sounds;
    // Provides the greeting, kind 2, for three beauties. A voice is named by beauty and kind, so
    // v1005_2 is the greeting of 1005.
    voices({P::kIntimate, P::kWonFree, P::kHalfFavour}, {2});
    {
        SCOPED_TRACE("no parameters and an empty order: beauty 0, no icons, the texts empty");
        data->m_stLoginData.beautyOrder.clear();
        InteractScene* s = show(nullptr, true);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nBeautyId, 0);
        EXPECT_TRUE(s->m_pIconList->getList().empty());
        EXPECT_EQ(nestedText(s->m_pNameText), "");
        EXPECT_EQ(nestedText(s->m_pEnergyText), "");
        EXPECT_EQ(nestedText(s->m_pRankText), "");
        EXPECT_EQ(nestedText(s->m_pLevelText), "");
        EXPECT_EQ(shownTab(s), BEAUTY_TAB_INTIMACY) << "the first tab";
        EXPECT_EQ(tabFrames(s), (std::vector<int>{0, 1, 0}));
        EXPECT_FALSE(s->m_pBannerText->isVisible());
        data->m_stLoginData.beautyOrder = order;
    }
    {
        SCOPED_TRACE("no parameters and a list: the first id shown and pending; the icons in order; a won one greets");
        SoundRecorder::clear();
        // Set to 0 first, so that the id found after the showing was written by this showing and
        // not left from an earlier one.
        data->m_nPendingBeautyId = 0;
        InteractScene* s = show(nullptr, true);
        EXPECT_EQ(s->m_nBeautyId, order.front());
        EXPECT_EQ(data->m_nPendingBeautyId, order.front());
        std::vector<int> ids;
        for (Component* c : s->m_pIconList->getList()) {
            ids.push_back(c->getIntValue(0));
            EXPECT_EQ(c->getIntValue(1), 493);
        }
        EXPECT_EQ(ids, std::vector<int>(order.begin(), order.end()));
        EXPECT_EQ(focused(s), std::vector<int>{order.front()});
        // The voice checked next is that of 1005, so the list has to begin with her for the check
        // to mean anything.
        ASSERT_EQ(order.front(), P::kWonFree);
        EXPECT_EQ(played("v1005_2"), 1);
        // Shown again without parameters: the beauty stays.
        s->m_nBeautyId = P::kHalfFavour;
        // The beauty set by hand differs from the first of the order, so a showing that fell back
        // to the list would be noticed here.
        EXPECT_EQ(show(nullptr)->m_nBeautyId, P::kHalfFavour);
    }
    {
        SCOPED_TRACE("the texts of the beauty shown");
        InteractScene* s = show(P::kHalfFavour);
        const ORVL::TBeautyCF& row = data->m_stConfData.beauties.at(P::kHalfFavour);
        EXPECT_EQ(nestedText(s->m_pNameText), row.name);
        // The configured colour is cast to unsigned because a colour with a high top byte is
        // negative as a signed number and would not compare equal.
        EXPECT_EQ(s->m_pNameText->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(row.quality)));
        EXPECT_EQ(nestedText(s->m_pEnergyText), std::to_string(data->m_stProfile.energy));
        EXPECT_EQ(nestedText(s->m_pFlowerCountText), " " + std::to_string(BeautyPlayer::kRedFlowersHeld));
        ASSERT_NE(s->m_pTypeSprite, nullptr);
        // Personalities count from 1 and the sprite's frames from 0: personality 1 shows frame 0.
        EXPECT_EQ(s->m_pTypeSprite->GetSubIndex(), row.personality - 1);
        // Label and value are separate runs with their own colour prefix, so the expected text
        // carries a prefix before both parts.
        EXPECT_EQ(nestedText(s->m_pRankText),
                  tag(16, 4294962587LL) + "绝色榜 " + tag(16, 4294967295LL) + row.chartText);
        EXPECT_EQ(nestedText(s->m_pLevelText),
                  tag(16, 4294962587LL) + "Lv." + tag(16, 4294967295LL) + std::to_string(P::kHeroLevel));
        EXPECT_EQ(data->m_nPendingBeautyId, P::kHalfFavour);
    }
    {
        SCOPED_TRACE("the icon of the beauty shown only moves the focus; another shows her, a won one greets");
        InteractScene* s = show(P::kHalfFavour);
        SoundRecorder::clear();
        // Puts the focus on the wrong icon by hand. Without this the tap on the beauty already
        // shown would have nothing to move and the check would pass by itself.
        iconOf(P::kIntimate)->setItemFocus(true);
        tapIcon(P::kHalfFavour);
        EXPECT_EQ(focused(s), std::vector<int>{P::kHalfFavour});
        EXPECT_EQ(s->m_nBeautyId, P::kHalfFavour);
        // Her voice of kind 2 was provided at the start of the test, so a count of 0 means the
        // scene did not ask for it, not that there was nothing to play.
        EXPECT_EQ(played("v1004_2"), 0);
        tapIcon(P::kIntimate);
        EXPECT_EQ(s->m_nBeautyId, P::kIntimate);
        EXPECT_EQ(data->m_nPendingBeautyId, P::kIntimate);
        EXPECT_EQ(focused(s), std::vector<int>{P::kIntimate});
        EXPECT_EQ(nestedText(s->m_pNameText), data->m_stConfData.beauties.at(P::kIntimate).name);
        EXPECT_EQ(played("v1001_2"), 1);
    }
    {
        SCOPED_TRACE("the gesture by state and favour, the ready hint and its observer");
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        InteractScene* s = show(BeautyPlayer::kReady);
        // Ready means that the favour held equals the favour needed. This confirms the player data
        // is exactly on that edge before the scene's reaction is judged.
        ASSERT_EQ(data->m_stProfile.beautyFavors.at(BeautyPlayer::kReady),
                  data->m_stConfData.beauties.at(BeautyPlayer::kReady).favourNeeded);
        EXPECT_TRUE(s->m_pReadyAction->isVisible());
        EXPECT_EQ(s->m_pSlipPanel->m_nMode, SlipPanel::MODE_READY);
        EXPECT_EQ(s->m_pSlipPanel->m_nBeautyId, BeautyPlayer::kReady);
        EXPECT_TRUE(centre->observerExisted(s, "GLOBAL_BEAUTY_READY_TO_XO"));
        EXPECT_EQ(static_cast<int>(iconOf(BeautyPlayer::kReady)->m_pReadyMark != nullptr), 1);
        // Removes the entry altogether instead of setting it to 0, to show that the scene copes
        // with a beauty who has no favour record.
        data->m_stProfile.beautyFavors.erase(P::kHalfFavour);
        s = show(P::kHalfFavour);
        EXPECT_FALSE(s->m_pReadyAction->isVisible()) << "no favour counts as 0";
        EXPECT_EQ(s->m_pSlipPanel->m_nMode, SlipPanel::MODE_NOT_READY);
        s = show(P::kIntimate);
        EXPECT_EQ(s->m_pSlipPanel->m_nMode, SlipPanel::MODE_INTIMATE);
        // The observer belongs to the ready state: moving on to a beauty who is not ready has to
        // take it off again, otherwise the notification would reach a scene showing someone else.
        EXPECT_FALSE(centre->observerExisted(s, "GLOBAL_BEAUTY_READY_TO_XO"));
        s = show(BeautyPlayer::kKnown);
        EXPECT_EQ(s->m_pSlipPanel->m_nMode, SlipPanel::MODE_NOT_READY);
        // Gives back the favour erased above, so the following blocks find her half way again.
        data->m_stProfile.beautyFavors[P::kHalfFavour] = 50;
    }
    {
        SCOPED_TRACE("the tabs: taps, -1 keeps, outside 0 to 2 hides all three");
        InteractScene* s = show(P::kIntimate);
        tapSprite(s, InteractScene::kTeamTabSprite);
        EXPECT_EQ(shownTab(s), BEAUTY_TAB_TEAM);
        EXPECT_EQ(tabFrames(s), (std::vector<int>{1, 0, 0}));
        EXPECT_EQ(s->m_pTeamPanel->m_nBeautyId, P::kIntimate);
        tapSprite(s, InteractScene::kFateTabSprite);
        EXPECT_EQ(shownTab(s), BEAUTY_TAB_FATE);
        EXPECT_EQ(tabFrames(s), (std::vector<int>{0, 0, 1}));
        // The keep value leaves the choice as it was, here fate, which differs from the default
        // tab and so tells keeping apart from resetting.
        s->setBeautyTab(BEAUTY_TAB_KEEP);
        EXPECT_EQ(shownTab(s), BEAUTY_TAB_FATE);
        // The first number past the last tab. Panels are hidden and the buttons go back to frame
        // 0, so no tab looks pressed.
        s->setBeautyTab(3);
        EXPECT_EQ(shownTab(s), -1);
        EXPECT_EQ(tabFrames(s), (std::vector<int>{0, 0, 0}));
        tapSprite(s, InteractScene::kIntimacyTabSprite);
        EXPECT_EQ(shownTab(s), BEAUTY_TAB_INTIMACY);
        // The tab and the panels stay over a new showing.
        StudioWindow* team = s->m_pTeamPanel;
        s = show(P::kHalfFavour);
        EXPECT_EQ(shownTab(s), BEAUTY_TAB_INTIMACY);
        EXPECT_EQ(s->m_pTeamPanel, team);
        CABase* corner = s->getBaseInLayout(0, InteractScene::kPanelsBase);
        ASSERT_NE(corner, nullptr);
        // The panels sit at the corner of a placed layout element, so moving that element in the
        // project moves them without a change here.
        EXPECT_EQ(team->getX(), corner->getX());
        EXPECT_EQ(team->getY(), corner->getY());
    }
    {
        SCOPED_TRACE("the gauge: hidden at 100 and off state 2; at 40 a fill 60 high clipped from 40 down");
        InteractScene* s = show(BeautyPlayer::kReady);
        CABase* gauge = s->getBaseInLayout(0, InteractScene::kGaugeBase);
        ASSERT_NE(gauge, nullptr);
        // The numbers below hold for this height: with a gauge of 100, one point of progress is
        // one pixel, so progress 40 leaves 100 - 40 = 60 to draw.
        ASSERT_EQ(gauge->getHeight(), 100);
        // The gauge follows the gesture's progress per frame, so a tick must pass between setting
        // the progress and looking at the fill.
        screen.tick();
        EXPECT_FALSE(s->m_pFavorFill->isVisible());
        EXPECT_FALSE(s->m_pFavorFrame->isVisible());
        s->m_pSlipPanel->m_fProgress = 40.0f;
        screen.tick();
        EXPECT_TRUE(s->m_pFavorFill->isVisible());
        EXPECT_TRUE(s->m_pFavorFrame->isVisible());
        EXPECT_EQ(s->m_pFavorFill->getHeight(), 60);
        EXPECT_EQ(s->m_pFavorFill->m_nClipRectStartX, 0);
        // The fill keeps the gauge's own y and is cut by its clip start: at progress 40 the top 40
        // pixels are left out and the lower 60 are drawn.
        EXPECT_EQ(s->m_pFavorFill->m_nClipRectStartY, 40);
        EXPECT_EQ(s->m_pFavorFill->getY(), gauge->getY());
        s = show(P::kIntimate);
        // The same progress that made the gauge appear for the ready beauty; here her won state
        // alone must keep it hidden.
        s->m_pSlipPanel->m_fProgress = 40.0f;
        screen.tick();
        EXPECT_FALSE(s->m_pFavorFill->isVisible()) << "a won beauty";
        s->m_pSlipPanel->m_fProgress = 100.0f;
    }
    {
        SCOPED_TRACE("the buttons: drink and quiz with the beauty, pushed; the formation; flowers; the fight's 85");
        InteractScene* s = show(P::kHalfFavour);
        // Taken once and used after several more showings. This works because the scene keeps its
        // panels from one showing to the next.
        BeautyOXPanel* tab = s->m_pIntimacyPanel;
        tapTabButton(tab->m_pDrinkButton);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_DRINK);
        EXPECT_EQ(placeholder()->getShownPara().arg, P::kHalfFavour);
        EXPECT_EQ(history().back(), SCENE_DRINK);
        // The personality decides which button the intimacy tab offers: 1 drinks, 3 asks the quiz
        // and 2 fights. The scene has to be shown again after the change for the tab to take it
        // up.
        data->m_stConfData.beauties[P::kHalfFavour].personality = 3;
        s = show(P::kHalfFavour);
        tapTabButton(tab->m_pQuizButton);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_ANSWER);
        EXPECT_EQ(placeholder()->getShownPara().arg, P::kHalfFavour);
        EXPECT_EQ(history().back(), SCENE_ANSWER);
        data->m_stConfData.beauties[P::kHalfFavour].personality = 2;
        s = show(P::kHalfFavour);
        queue(standin::beautyInteractRefusal(standin::kCmdBeautyPk, 1234));
        tapTabButton(tab->m_pFightButton);
        ASSERT_TRUE(answered(standin::kCmdBeautyPk, 1));
        const auto fight = lastRecord<ORVL::TPkBeautyParamIn>(standin::kCmdBeautyPk);
        // The uid travels as text although the client holds it as a number, hence the conversion
        // in the comparison.
        EXPECT_EQ(fight.uid, std::to_string(data->m_stLoginParam.uid));
        EXPECT_EQ(fight.beautyId, P::kHalfFavour);
        confirmError(s, 1234);
        data->m_stConfData.beauties[P::kHalfFavour].personality = 1;
        // A button of tag 100 reaching the scene opens the formation, pushed.
        s = show(P::kHalfFavour);
        CSprite formation(nullptr);
        // The tag alone tells the scene's dispatch what to open. The sprite needs no project; a
        // position, a size, clickability and the scene as listener are enough for a tap to reach
        // it.
        formation.m_nType = InteractScene::kFormationTag;
        formation.setPosition(300, 440);
        formation.setSize(40, 30);
        formation.Component::m_bClickable = true;
        formation.setActionListener(s);
        s->append(&formation);
        tapComponent(&formation);
        // The sprite is a local of this block, so it has to leave the scene before the block ends;
        // otherwise the scene would hold a pointer to a dead object.
        s->remove(&formation);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        // Unlike drink and quiz, the formation is opened without parameters, so no beauty is
        // handed over.
        EXPECT_FALSE(placeholder()->hasShownPara());
        EXPECT_EQ(history().back(), SCENE_PET_MAIN);
        s = show(P::kHalfFavour);
        tapTabButton(tab->m_pFlowerButton);
        ASSERT_NE(s->m_pFlowerPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pFlowerPanel));
        EXPECT_EQ(s->m_pFlowerPanel->m_nBeautyId, P::kHalfFavour);
        s->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("the event banner: the type-3 event open and a beauty ranked at most as 1005");
        InteractScene* s = show(P::kHalfFavour);
        EXPECT_FALSE(s->m_pBannerText->isVisible());
        EXPECT_FALSE(s->m_pBannerButton->isVisible());
        openEvent(7103);
        // The banner is decided when the scene is shown, so opening the event has no effect on the
        // screen until this showing.
        s = show(P::kHalfFavour);
        EXPECT_TRUE(s->m_pBannerText->isVisible());
        EXPECT_TRUE(s->m_pBannerButton->isVisible());
        EXPECT_EQ(nestedText(s->m_pBannerText), "送花升好感，大礼等你拿");
        // Children later in the list are drawn later, so a higher index than the panel and the
        // gesture area means the banner is not covered by them.
        EXPECT_GT(s->getComponentIndexOf(s->m_pBannerText), s->getComponentIndexOf(s->m_pIntimacyPanel)) << "on top";
        EXPECT_GT(s->getComponentIndexOf(s->m_pBannerButton), s->getComponentIndexOf(s->m_pSlipPanel));
        tapSprite(s, InteractScene::kBannerSprite);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_BUISINESS);
        EXPECT_EQ(placeholder()->getShownPara().arg2, InteractScene::kEventTab);
        EXPECT_EQ(history().back(), SCENE_BUISINESS);
        // Without 1005 every beauty of the player ranks above her: no banner.
        const auto beauties = data->m_stLoginData.beauties;
        // Both changes are needed. The banner asks for a listRank no greater than hers, and 1005
        // herself would meet that by equality, so she leaves the player's list; the others get
        // 1000 added, turning a rank of 3 into 1003.
        data->m_stLoginData.beauties.erase(P::kWonFree);
        for (auto& [id, row] : data->m_stConfData.beauties)
            if (id != P::kWonFree)
                row.listRank += 1000;
        s = show(P::kHalfFavour);
        EXPECT_FALSE(s->m_pBannerText->isVisible());
        for (auto& [id, row] : data->m_stConfData.beauties)
            if (id != P::kWonFree)
                row.listRank -= 1000;
        // The ranks were lowered by the same 1000 just before. With her back in the list too, the
        // last showing of this block has the closed event as its sole reason for hiding the
        // banner.
        data->m_stLoginData.beauties = beauties;
        closeEvents();
        s = show(P::kHalfFavour);
        EXPECT_FALSE(s->m_pBannerButton->isVisible());
    }
    {
        SCOPED_TRACE("the back sprite and the back key go back along the history");
        InteractScene* s = show(P::kHalfFavour);
        tapSprite(s, InteractScene::kBackSprite);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_SHOP);
        // Shown again because the back sprite has already left the scene; the key then has to lead
        // to the same place from the same start.
        show(P::kHalfFavour);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_SHOP);
    }
    {
        SCOPED_TRACE("opened with mode 30: every click and the back key only toast");
        InteractScene* s = show(P::kHalfFavour, InteractScene::kModeBusy);
        EXPECT_TRUE(s->m_bBusy);
        // The toast is cleared before each click in this block. The text is the same for all of
        // them, so one left standing would satisfy the next check even if the click had been
        // ignored.
        Toast::hide();
        tapSprite(s, InteractScene::kTeamTabSprite);
        EXPECT_EQ(toast(), kBusy);
        EXPECT_EQ(shownTab(s), BEAUTY_TAB_INTIMACY);
        Toast::hide();
        tapIcon(P::kIntimate);
        EXPECT_EQ(toast(), kBusy);
        EXPECT_EQ(s->m_nBeautyId, P::kHalfFavour);
        Toast::hide();
        tapTabButton(s->m_pIntimacyPanel->m_pDrinkButton);
        EXPECT_EQ(toast(), kBusy);
        // The scene pointer is compared as well: a click that toasted and still opened the drink
        // scene would pass on the text alone.
        EXPECT_EQ(scene(), s);
        Toast::hide();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(toast(), kBusy);
        EXPECT_EQ(scene(), s);
        // Any other showing clears it.
        s = show(P::kHalfFavour);
        // The flag must not outlive the showing that set it, or a scene opened normally afterwards
        // would refuse its clicks.
        EXPECT_FALSE(s->m_bBusy);
        Toast::hide();
    }
    {
        SCOPED_TRACE("a derived scene gets 0 from the dispatch for every click");
        auto* derived = new DerivedInteract(screen.mainProject());
        // This scene is put up directly and not through the fixture's show, so no parameters
        // arrive and the beauty has to be set beforehand.
        derived->m_nBeautyId = P::kHalfFavour;
        screen.show(derived);
        screen.tick();
        ASSERT_EQ(screen.current(), derived);
        // The last tap in this block takes the front of this list, which needs at least one icon.
        ASSERT_FALSE(derived->m_pIconList->getList().empty());
        tapSprite(derived, InteractScene::kTeamTabSprite);
        EXPECT_EQ(derived->calls, 1);
        EXPECT_FALSE(derived->last);
        // The answer is false and nothing has moved either: the base leaves the click to the
        // subclass instead of handling it and merely reporting 0.
        EXPECT_EQ(shownTab(derived), BEAUTY_TAB_INTIMACY);
        derived->last = true;
        BeautyOXPanel* tab = derived->m_pIntimacyPanel;
        // The button's position is relative to the panel, so the panel's own position goes along
        // as the offset.
        tapComponent(tab->m_pDrinkButton, tab->getX(), tab->getY());
        EXPECT_EQ(derived->calls, 2);
        EXPECT_FALSE(derived->last);
        EXPECT_EQ(screen.current(), derived);
        derived->last = true;
        Component* icon = derived->m_pIconList->getList().front();
        // List, icon and ten pixels inward are added, so the tap lands inside the icon and not on
        // its border.
        screen.tap(derived->m_pIconList->getX() + icon->getX() + 10, derived->m_pIconList->getY() + icon->getY() + 10);
        screen.tick();
        EXPECT_EQ(derived->calls, 3);
        EXPECT_FALSE(derived->last);
        EXPECT_EQ(derived->m_nBeautyId, P::kHalfFavour);
    }
}

// The number given to answered is a running total for that command within this test: flowers go 1,
// 2, 3 through one block, while the fight's second request comes in a later block than its first.
// A request added in between shifts the numbers after it.
TEST_F(BeautyInteractionScene, Replies) {
    SoundRecorder sounds;
    voices({P::kHalfFavour}, {5});
    {
        SCOPED_TRACE("a flower reply toasts the name and the gain, 10 when equal, then her voice of kind 5");
        InteractScene* s = show(P::kHalfFavour);
        const std::string name = data->m_stConfData.beauties.at(P::kHalfFavour).name;
        ORVL::TUpgradeFavorParamIn give;
        give.beautyId = P::kHalfFavour;
        give.flowerCount = 2;
        // The reply carries the new total, not the gain: 70 against the 50 she had gives the 20 in
        // the toast. The item in it sets the flowers left to 1.
        queue(standin::flowerReply(70, {{ORVL::ITEMID_REDFLOWER, 1}}));
        SoundRecorder::clear();
        // Sends the command straight from the test, so the scene's handling of the reply is
        // checked without going through the flower panel.
        sendAsWidget(standin::kCmdFlower, give);
        ASSERT_TRUE(answered(standin::kCmdFlower, 1));
        EXPECT_EQ(toast(), name + "对你的好感度增加20");
        EXPECT_EQ(played("v1004_5"), 1);
        EXPECT_EQ(s->m_pIntimacyPanel->getFavorValue(), 70);
        EXPECT_EQ(nestedText(s->m_pFlowerCountText), " 1") << "refreshed";
        Toast::hide();
        // The same total as before gives a difference of 0, and the toast then says 10 instead of
        // 0.
        queue(standin::flowerReply(70, {}));
        sendAsWidget(standin::kCmdFlower, give);
        ASSERT_TRUE(answered(standin::kCmdFlower, 2));
        EXPECT_EQ(toast(), name + "对你的好感度增加10");
        Toast::hide();
        queue(standin::beautyInteractRefusal(standin::kCmdFlower, 1234));
        sendAsWidget(standin::kCmdFlower, give);
        ASSERT_TRUE(answered(standin::kCmdFlower, 3));
        // The earlier toast was hidden, so an empty text shows that the refusal produced none and
        // went to the dialog alone.
        EXPECT_EQ(toast(), "");
        confirmError(s, 1234);
    }
    {
        SCOPED_TRACE("85 with code 0: both fight results observed, the battle shown with {2, 0, 5, -1}");
        // Personality 2 brings up the fight button; it stays so for the next two blocks and is put
        // back at the end of the second.
        data->m_stConfData.beauties[P::kHalfFavour].personality = 2;
        InteractScene* s = show(P::kHalfFavour);
        queue(standin::beautyFightReply(P::beautyFightReport(*data, P::kHalfFavour)));
        tapTabButton(s->m_pIntimacyPanel->m_pFightButton);
        ASSERT_TRUE(answered(standin::kCmdBeautyPk, 1));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FIGHT);
        EXPECT_EQ(history().back(), SCENE_FIGHT);
        const TScenePara& para = placeholder()->getShownPara();
        EXPECT_EQ(para.returnScene, SCENE_INTERACT);
        // The parameters travel as an untyped pointer to the scene's own member, not as a copy.
        // The scene therefore has to stay alive, and the member unchanged, for as long as the
        // battle reads them.
        ASSERT_EQ(para.extra, static_cast<const void*>(&s->m_stFightPara));
        const tag_FightPara& fight = *static_cast<const tag_FightPara*>(para.extra);
        EXPECT_EQ(fight.m_nFightType, 2);
        EXPECT_EQ(fight.m_nSkipType, 0);
        EXPECT_EQ(fight.m_eBattleFrom, 5);
        EXPECT_EQ(fight.m_nBgIndex, -1);
        ASSERT_EQ(data->m_stPkReport.oppProfiles.size(), 1u);
        EXPECT_EQ(data->m_stPkReport.oppProfiles[0].generalId, P::kHalfFavour) << "the report is stored";
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        EXPECT_TRUE(centre->observerExisted(s, "FIGHT_RESULT_WIN"));
        EXPECT_TRUE(centre->observerExisted(s, "FIGHT_RESULT_LOSS"));
        // Either result handler takes off its own observer when it runs, so a second battle does
        // not meet two registrations. Posting win first and loss after shows that the two do not
        // depend on each other.
        centre->postNotification("FIGHT_RESULT_WIN");
        EXPECT_FALSE(centre->observerExisted(s, "FIGHT_RESULT_WIN"));
        EXPECT_TRUE(centre->observerExisted(s, "FIGHT_RESULT_LOSS")) << "each removes only its own";
        centre->postNotification("FIGHT_RESULT_LOSS");
        EXPECT_FALSE(centre->observerExisted(s, "FIGHT_RESULT_LOSS"));
    }
    {
        SCOPED_TRACE("code 171 of 35 and 85 opens the energy panel of kind 1; other codes the error text");
        InteractScene* s = show(P::kHalfFavour);
        // The out-of-energy code takes a path of its own: the panel for refilling opens and no
        // error dialog appears beside it.
        queue(standin::beautyInteractRefusal(standin::kCmdBeautyPk, standin::kOutOfEnergyCode));
        tapTabButton(s->m_pIntimacyPanel->m_pFightButton);
        ASSERT_TRUE(answered(standin::kCmdBeautyPk, 2));
        ASSERT_NE(s->m_pAddEnergyPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pAddEnergyPanel));
        EXPECT_EQ(s->m_pAddEnergyPanel->m_nType, 1);
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        s->removeAllPopComponent();
        ORVL::TComposeBeautyParamIn love;
        love.beautyId = P::kHalfFavour;
        // The same code on the other command must lead to the same panel, which was closed above
        // so that it has to open anew.
        queue(standin::beautyInteractRefusal(standin::kCmdMakeLove, standin::kOutOfEnergyCode));
        sendAsWidget(standin::kCmdMakeLove, love);
        ASSERT_TRUE(answered(standin::kCmdMakeLove, 1));
        EXPECT_TRUE(s->hasPopComponent(s->m_pAddEnergyPanel));
        s->removeAllPopComponent();
        queue(standin::beautyInteractRefusal(standin::kCmdMakeLove, 1234));
        sendAsWidget(standin::kCmdMakeLove, love);
        ASSERT_TRUE(answered(standin::kCmdMakeLove, 2));
        EXPECT_FALSE(s->hasPopComponent(s->m_pAddEnergyPanel));
        confirmError(s, 1234);
        // A refusal changes no data: the beauty keeps state 2 and is not marked as won.
        EXPECT_EQ(data->m_stLoginData.beauties.at(P::kHalfFavour).beauty.state, 2) << "nothing else changes";
    }
    {
        SCOPED_TRACE("a lost transfer (13000): the error text once, the queue's own dialog not over it");
        InteractScene* s = show(P::kHalfFavour);
        // The first attempt plus its retries. With two retries allowed that makes 3 losses to
        // queue; with one too few, a later attempt would not meet a loss and the failure would not
        // be reported.
        const int sends = screen.root()->m_pProtocolTransfer->m_nMaxRetry + 1;
        for (int i = 0; i < sends; ++i)
            queue(standin::lostTransfer(standin::kCmdBeautyPk, standin::Fault::Http500));
        // The command was already sent in earlier blocks, so the expected total is counted from
        // here.
        const size_t before = requestsOf(standin::kCmdBeautyPk).size();
        tapTabButton(s->m_pIntimacyPanel->m_pFightButton);
        ASSERT_TRUE(answered(standin::kCmdBeautyPk, before + static_cast<size_t>(sends)));
        EXPECT_EQ(placeholder(), nullptr) << "no battle";
        confirmError(s, -1);
        // Looked at after the first dialog is confirmed: a second one lying beneath it would now
        // be left over.
        EXPECT_EQ(s->getPopComponentsCount(), 0) << "one dialog only";
        // No answer at all: the time-out reports the same way.
        queue(standin::lostTransfer(standin::kCmdBeautyPk, standin::Fault::NoAnswer));
        tapTabButton(s->m_pIntimacyPanel->m_pFightButton);
        // With no answer there is no reply to wait for, so the test clock runs until the dialog
        // appears, with two seconds beyond the time-out as margin.
        ASSERT_TRUE(screen.tickWithin(ProtocolTransfer::kTimeoutMs + 2000, [&] { return s->m_pOkDialog != nullptr; }));
        confirmError(s, -1);
        EXPECT_EQ(s->getPopComponentsCount(), 0);
        data->m_stConfData.beauties[P::kHalfFavour].personality = 1;
    }
    {
        SCOPED_TRACE("89 refreshes the scene and answers as the energy panel does");
        InteractScene* s = show(P::kHalfFavour);
        ORVL::TUseResumeEnergyItemParamIn refill;
        queue(standin::resumeEnergyReply(5));
        sendAsWidget(standin::kCmdResumeEnergy, refill);
        // Changed after the request was sent and before its reply is handled. The label can show
        // 42 only if the reply made the scene read the data again.
        data->m_stProfile.energy = 42;
        ASSERT_TRUE(answered(standin::kCmdResumeEnergy, 1));
        EXPECT_EQ(nestedText(s->m_pEnergyText), "42");
        EXPECT_EQ(toast(), "恭喜您增加了5点精力");
        Toast::hide();
        queue(standin::beautyInteractRefusal(standin::kCmdResumeEnergy, 1234));
        sendAsWidget(standin::kCmdResumeEnergy, refill);
        ASSERT_TRUE(answered(standin::kCmdResumeEnergy, 2));
        confirmError(s, 1234);
    }
    {
        SCOPED_TRACE("dialog value 11039 opens the hero's cultivation with arg 3, pushed");
        InteractScene* s = show(P::kHalfFavour);
        // The dialog is raised directly with the value under test, so the check covers what the
        // scene does with the confirmation and not who asked.
        s->showOkDialog("升级", InteractScene::kDlgHeroUp, 0);
        screen.tick();
        ASSERT_NE(s->m_pOkDialog, nullptr);
        ASSERT_TRUE(screen.tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY()));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_OPT);
        EXPECT_EQ(placeholder()->getShownPara().arg, 3);
        EXPECT_EQ(placeholder()->getShownPara().arg2, SmallWorld::kHeroId);
        EXPECT_EQ(history().back(), SCENE_PET_OPT);
    }
}

// The first block follows one beauty from the gesture through the reply and the timed animation to
// the result; the second drives the story entry three times. Both depend on counted ticks, so an
// extra tick in the middle shifts the checks that follow it.
TEST_F(BeautyInteractionScene, GestureAnimationAndStory) {
    SoundRecorder sounds;
    // Kind 12 is the voice expected when the animation ends.
    voices({BeautyPlayer::kReady}, {12});
    {
        SCOPED_TRACE("busy from mode 30 until the end; the drain sends 35; the animation; the result pop-up");
        InteractScene* s = show(BeautyPlayer::kReady, InteractScene::kModeBusy);
        ASSERT_EQ(s->m_pSlipPanel->m_nMode, SlipPanel::MODE_READY);
        Toast::hide();
        tapSprite(s, InteractScene::kTeamTabSprite);
        EXPECT_EQ(toast(), kBusy);
        EXPECT_EQ(shownTab(s), BEAUTY_TAB_INTIMACY);
        // The reply already holds her in state 3. It is queued before the rubbing begins, since
        // the drained gesture sends the request on its own.
        ORVL::TBeautyInfo won = ORVL::fixtures::beautyInfo(BeautyPlayer::kReady, 3);
        queue(standin::makeLoveReply(won, data->m_stLoginData.generals.at(SmallWorld::kHeroId)));
        ASSERT_TRUE(rubUntil([&] { return !requestsOf(standin::kCmdMakeLove).empty(); }));
        // Frames of 0.1 s from the reply on: the animation's steps land on known ticks.
        screen.root()->setFPS(10);
        // From here a tick is a tenth of a second. The rate is changed only after the rubbing, so
        // the counts below can be read as time: 24 ticks are 2.4 s.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        const auto love = lastRecord<ORVL::TComposeBeautyParamIn>(standin::kCmdMakeLove);
        EXPECT_EQ(love.uid, std::to_string(data->m_stLoginParam.uid));
        EXPECT_EQ(love.beautyId, BeautyPlayer::kReady);
        EXPECT_EQ(requestsOf(standin::kCmdMakeLove).size(), 1u) << "one drain, one request";
        // The reply's first tick starts the animation.
        screen.tick();
        EXPECT_EQ(data->m_stLoginData.beauties.at(BeautyPlayer::kReady).beauty.state, 3);
        // The data and the gesture mode change as soon as the reply is handled, while the
        // animation has just begun; only the result pop-up waits for its end.
        EXPECT_EQ(s->m_pSlipPanel->m_nMode, SlipPanel::MODE_INTIMATE);
        ASSERT_NE(s->m_pXOMask, nullptr);
        EXPECT_GE(s->getComponentIndexOf(s->m_pXOMask), 0);
        // Black with a top byte of 240 out of 255: the scene behind is almost hidden but not
        // quite. The size checks below make sure that it is covered from edge to edge.
        EXPECT_EQ(s->m_pXOMask->getBackColor(), 0xF0000000u);
        EXPECT_EQ(s->m_pXOMask->getWidth(), s->getWidth());
        EXPECT_EQ(s->m_pXOMask->getHeight(), s->getHeight());
        ASSERT_NE(s->m_pXOPictureBefore, nullptr);
        ASSERT_NE(s->m_pXOPictureAfter, nullptr);
        for (CAction* picture : {s->m_pXOPictureBefore, s->m_pXOPictureAfter}) {
            EXPECT_EQ(picture->getX(), InteractScene::kXOPictureX);
            EXPECT_EQ(picture->getY(), InteractScene::kXOPictureY);
            // The pictures have to come after the dark layer in the child list, or they would be
            // drawn beneath it.
            EXPECT_GT(s->getComponentIndexOf(picture), s->getComponentIndexOf(s->m_pXOMask));
        }
        ConfigManager* config = screen.root()->m_pConfigManager;
        CABase* first = screen.mainProject()->GetObject(config->getPetFemaleSpriteId(1, true), TYPE_SPRITE);
        CABase* second = screen.mainProject()->GetObject(config->getPetFemaleSpriteId(2, true), TYPE_SPRITE);
        // A beauty's picture is the action numbered by her id less 1000, so 1002 uses action 2.
        // Comparing widths shows that the right action was taken from the right one of the two
        // sprites.
        EXPECT_EQ(s->m_pXOPictureBefore->getWidth(), first->GetAction(BeautyPlayer::kReady - 1000)->getWidth());
        EXPECT_EQ(s->m_pXOPictureAfter->getWidth(), second->GetAction(BeautyPlayer::kReady - 1000)->getWidth());
        EXPECT_FLOAT_EQ(s->m_pXOPictureBefore->getAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(s->m_pXOPictureAfter->getAlpha(), 0.0f);
        // The intimacy effect at (200, 40), on top.
        std::vector<CAction*> effects;
        // The test finds the effect by its type, a non-zero id and its exact position among the
        // children. A count of 1 also rules out that it was added twice.
        for (int i = 0; i < s->getComponentsCount(); ++i)
            if (auto* a = dynamic_cast<CAction*>(s->getComponent(i)); a != nullptr && a->m_nId != 0 &&
                                                                      a->getX() == InteractScene::kXOEffectX &&
                                                                      a->getY() == InteractScene::kXOEffectY)
                effects.push_back(a);
        EXPECT_EQ(effects.size(), 1u) << "the effect of object 753";
        // 2.5 s of stillness, then 1.5 s of cross-fade; the end at 4.0 s.
        screen.tick(24);
        EXPECT_FLOAT_EQ(s->m_pXOPictureBefore->getAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(s->m_pXOPictureAfter->getAlpha(), 0.0f);
        // Now 3.3 s, which is 0.8 s into the fade of 1.5 s. The share done is about 0.53, giving
        // alphas near 0.47 and 0.53; the tolerance of 0.1 covers both.
        screen.tick(9);
        EXPECT_NEAR(s->m_pXOPictureBefore->getAlpha(), 0.5f, 0.1f);
        EXPECT_NEAR(s->m_pXOPictureAfter->getAlpha(), 0.5f, 0.1f);
        EXPECT_FALSE(s->hasPopComponent(s->m_pResultPanel));
        EXPECT_TRUE(s->m_bBusy);
        // Cleared here, so the count further down covers the end of the animation alone.
        SoundRecorder::clear();
        // 24 + 9 + 6 makes 39 ticks. The two that follow step over the end at 40, which ties the
        // pop-up to that moment from both sides.
        screen.tick(6);
        EXPECT_FALSE(s->hasPopComponent(s->m_pResultPanel)) << "at 3.9 s";
        screen.tick(2);
        EXPECT_TRUE(s->hasPopComponent(s->m_pResultPanel)) << "at 4.0 s";
        EXPECT_FALSE(s->m_bBusy);
        EXPECT_EQ(s->m_pXOPictureBefore, nullptr);
        EXPECT_EQ(s->m_pXOPictureAfter, nullptr);
        // The pictures are set to null, while the mask is merely taken out of the scene: its
        // pointer stays, and a negative index says it is no longer a child.
        EXPECT_LT(s->getComponentIndexOf(s->m_pXOMask), 0) << "the dark layer is off";
        EXPECT_EQ(played("v1002_12"), 1);
        EXPECT_FALSE(iconOf(BeautyPlayer::kReady)->m_pReadyMark != nullptr) << "refreshed: she is won";
        s->removeAllPopComponent();
        tapSprite(s, InteractScene::kTeamTabSprite);
        EXPECT_EQ(shownTab(s), BEAUTY_TAB_TEAM) << "no longer busy";
        // Goes back to the intimacy tab, since a chosen tab stays over the next showing.
        tapSprite(s, InteractScene::kIntimacyTabSprite);
    }
    {
        SCOPED_TRACE("mode 29: the story of guide type 9, keys 29 and 1; its end leaves the return point");
        ORVL::TConfData& conf = data->m_stConfData;
        ORVL::TStoryGroupCF& group = conf.storyGroups[9029];
        // Reset to a blank row first, so that nothing the configuration may hold under this id
        // mixes with the values set below.
        group = ORVL::TStoryGroupCF();
        group.id = 9029;
        group.sceneId = SCENE_INTERACT;
        group.triggerType = InteractScene::kModeStory;
        group.triggerCode = 1;
        group.stories.resize(1);
        // A story of a single step that shows one dialog, so one tap is enough to bring it to its
        // end.
        group.stories[0].stepType = 2;
        group.stories[0].dialogId = 90291;
        conf.dialogs[90291].id = 90291;
        conf.dialogs[90291].texts = {"……"};
        // The line is put in both dialog tables, so the story finds it in either.
        conf.dialogs2[90291] = conf.dialogs[90291];
        // The look-up goes by guide type, first trigger value and second trigger value: 9, then
        // 29, then 1 leads to group 9029.
        conf.triggerStoryGroups[9][InteractScene::kModeStory][1] = 9029;
        // Emptied beforehand, so the return point found after the story was written by its end.
        data->m_stGuideJump.clear();
        InteractScene* s = show(P::kHalfFavour, InteractScene::kModeStory);
        ASSERT_NE(s->m_pStoryPlay, nullptr);
        EXPECT_EQ(static_cast<HomeTrigStoryPlay*>(s->m_pStoryPlay)->m_nGuideType, 9);
        EXPECT_EQ(s->m_pStoryPlay->m_nStoryGroupId, 9029);
        EXPECT_EQ(s->m_nStoryKey, 29);
        // Already 2 while the line is up, and 3 once the story has ended; the step moves on when a
        // stage starts, not when it is done.
        EXPECT_EQ(s->m_nStoryStep, 2);
        StoryDialogPanel* dialog = s->m_pStoryPlay->m_pDialogPanel;
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(s->hasPopComponent(dialog));
        screen.tap(400, 240);
        screen.tick(2);
        // Closing the last line ends the story, and that end is what moves the step and writes the
        // return point checked next.
        EXPECT_FALSE(s->hasPopComponent(dialog));
        EXPECT_EQ(s->m_nStoryStep, 3);
        EXPECT_EQ(data->m_stGuideJump.arg, 23);
        EXPECT_EQ(data->m_stGuideJump.returnScene, SCENE_INTERACT);
        EXPECT_EQ(data->m_stGuideJump.arg2, 0);
        EXPECT_EQ(data->m_stGuideJump.mode, 0);
        // A group of another first trigger value leaves it as it is.
        data->m_stGuideJump.clear();
        ORVL::TStoryGroupCF other;
        other.triggerType = 28;
        // Calls the end handler directly with trigger value 28. The handler has to compare the
        // group it is given, because a story other than the one of mode 29 must not redirect the
        // player.
        s->storyEndNotify(other);
        EXPECT_EQ(data->m_stGuideJump.returnScene, 0);
        // A second entry makes a new player in place of the first, from step 1; a
        // third while the second's line is up takes that line off with its player.
        s = show(P::kHalfFavour, InteractScene::kModeStory);
        ASSERT_NE(s->m_pStoryPlay, nullptr);
        // 2 again and not 4: the counter starts over with the new player instead of going on from
        // the 3 reached above.
        EXPECT_EQ(s->m_nStoryStep, 2);
        StoryDialogPanel* second = s->m_pStoryPlay->m_pDialogPanel;
        EXPECT_TRUE(s->hasPopComponent(second));
        s = show(P::kHalfFavour, InteractScene::kModeStory);
        EXPECT_FALSE(s->hasPopComponent(second));
        // Exactly one pop-up: the old line is gone and the new one is there. Had the old one
        // stayed, it would take the taps meant for the new story.
        EXPECT_EQ(s->getPopComponentsCount(), 1);
        EXPECT_TRUE(s->hasPopComponent(s->m_pStoryPlay->m_pDialogPanel));
        EXPECT_EQ(s->m_nStoryStep, 2);
        screen.tap(400, 240);
        screen.tick(2);
        EXPECT_EQ(s->m_nStoryStep, 3);
        EXPECT_EQ(s->getPopComponentsCount(), 0);
        EXPECT_EQ(data->m_stGuideJump.returnScene, SCENE_INTERACT);
    }
}

// The scene and its tabs on a project whose scenes 180 and 250 to 252 have no
// placed element and whose objects of the scene and the tabs have no action:
// every look-up that finds nothing logs its scene and id, nothing is dereferenced.
class BeautyInteractionSceneBare : public BeautyInteractionScene {
protected:
    // Empties the placements and actions but keeps the scenes and objects themselves, so a look-up
    // by id still finds its scene or object and then fails one level deeper, at the element or
    // action.
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& p) {
            // The size check skips an id that lies beyond the project's list, so the edit does not
            // index past its end.
            for (int id : {InteractScene::kStudioScene, BeautyTeamPanel::kStudioScene, BeautyOXPanel::kStudioScene,
                           BeautyFatePanel::kStudioScene})
                if (id < static_cast<int>(p.scenes.size()))
                    for (StudioMapLayer& layer : p.scenes[id].layers)
                        layer.placements.clear();
            for (int id : {InteractScene::kTypeObject, InteractScene::kBubbleObject, InteractScene::kXOEffectObject,
                           InteractScene::kFavorFillObject, BeautyOXPanel::kDrinkObject, BeautyOXPanel::kQuizObject,
                           BeautyOXPanel::kFightObject, BeautyOXPanel::kFlowerObject, BeautyTeamPanel::kArrowObject,
                           BeautyTeamPanel::kSkillIconObject})
                if (id < static_cast<int>(p.sprites.size()))
                    p.sprites[id].actions.clear();
        };
    }
};

TEST_F(BeautyInteractionSceneBare, AProjectLackingTheArt) {
    // Capturing has to begin before the scene is shown, because the look-ups that log happen while
    // the scene and its tabs are being built.
    testing::internal::CaptureStderr();
    InteractScene* s = show(BeautyPlayer::kReady);
    ASSERT_NE(s, nullptr);
    // A look-up that finds nothing leaves its member null, and the scene still comes up. Code that
    // uses one of these members therefore has to check it first.
    EXPECT_EQ(s->m_pTeamTabButton, nullptr);
    EXPECT_EQ(s->m_pFavorFrame, nullptr);
    EXPECT_EQ(s->m_pBannerButton, nullptr);
    EXPECT_EQ(s->m_pIntimacyPanel->m_pFavourIcon, nullptr);
    EXPECT_EQ(s->m_pTeamPanel->m_pGeneralButton, nullptr);
    EXPECT_EQ(s->m_pTeamPanel->m_pHpArrow, nullptr);
    // Every tab, the banner, the gauge, taps anywhere, the bubble and the animation run.
    for (int tab : {BEAUTY_TAB_TEAM, BEAUTY_TAB_FATE, BEAUTY_TAB_INTIMACY})
        s->setBeautyTab(tab);
    // With the event open, refresh takes the branch that would show the banner, although there is
    // no banner button to show.
    openEvent(7103);
    s->refresh();
    // A progress below 100 on a ready beauty is the case in which the gauge would be drawn, here
    // without its frame.
    s->m_pSlipPanel->m_fProgress = 40.0f;
    screen.tick();
    for (int x : {20, 300, 600})
        screen.tap(x, 240);
    screen.tick();
    s->BeautyChat();
    // Started directly with its end selector, so neither a gesture nor a reply is needed. The wait
    // of 4500 ms covers the four seconds of the animation and half a second more.
    s->showXOAc(callfunc_selector(InteractScene::NotifyXOActionEnd));
    ASSERT_TRUE(screen.tickWithin(4500, [&] { return !s->m_bBusy && s->hasPopComponent(s->m_pResultPanel); }));
    // Ends the capture before the checks, so their own failure messages reach the normal output.
    const std::string log = testing::internal::GetCapturedStderr();
    // The expected lines are searched as parts of the whole log, so their order and other messages
    // between them do not matter. They cover scene elements, sprite types and object actions.
    for (const char* line :
         {"studio scene 180 has no layout element 4 on layer 0", "studio scene 180 has no sprite of type 6",
          "studio scene 250 has no sprite of type 0", "studio scene 251 has no layout element 7 on layer 0",
          "studio scene 252 has no layout element 3 on layer 0", "studio sprite 852 has no action 0"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

} // namespace
} // namespace interactscene
