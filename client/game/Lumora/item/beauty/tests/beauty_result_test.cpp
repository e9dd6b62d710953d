// The intimacy result pop-up on the real client over the beauty player: its
// bonus lines and 花红 count, the follow-up by case (a stunt just unlocked, the
// own hero able to rise, the stunt running, nothing), OK's scenes by real taps
// and the close sprite.
#include "interaction_screen.h"

#include <string>

#include "AwardIcons.h"
#include "CSprite.h"
#include "ConfigManager.h"
#include "SmallWorld.h"
#include "OXResultPopPanel.h"
#include "PlaceholderScene.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "StringItem.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace interactiontest {
namespace {

// Sets up the result pop-up on a host scene, with helpers that make the hero raisable or not, tap
// OK and tell which scene opened. Tests change the shared client data first and then call show(),
// which picks the follow-up from it.
class BeautyInteractionResult : public InteractionScreen {
protected:
    void SetUp() override {
        InteractionScreen::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        screen.setPixels(false); // no case reads pixels
        // The hall and the cultivation screen keep their placeholders, which keep their parameters.
        for (ESceneIndex index : {SCENE_BEAUTY, SCENE_PET_OPT})
            SceneRegistry::registerScene(index, {});
        // One cost of 10 in all rows makes the hero's current rank irrelevant to canRaise().
        for (auto& [id, rows] : data->m_stConfData.mainSpeciesInfos)
            for (ORVL::TMainSpeciesInfoCF& row : rows)
                row.advanceCost = 10;
        panel = new OXResultPopPanel(host);
        host->addToRecycleList(panel);
    }
    // Puts the points right at the cost of 10 or one below it, then confirms that the client's own
    // check agrees, so a later wrong follow-up cannot come from a bad setup.
    void canRaise(bool on) {
        data->m_stProfile.advancePoints = on ? 10 : 9;
        ASSERT_EQ(data->checkRoleCanUp(), on);
    }
    // Returns the row by value, so a test can change its bonuses before show() without writing to
    // the configuration.
    ORVL::TBeautyCF row(int beautyId) {
        ORVL::TBeautyCF r;
        data->getBeautyCF(beautyId, r);
        return r;
    }
    void backToHost() {
        screen.show(host);
        screen.tick();
    }
    bool shown() { return host->hasPopComponent(panel); }
    // Must return void, since ASSERT_TRUE leaves the function with a plain return. The tick after
    // the tap lets the scene change happen before the caller looks at the current scene.
    void tapOk() {
        ASSERT_TRUE(screen.tapSprite(panel, OXResultPopPanel::kOkSprite, panel->getX(), panel->getY()));
        screen.tick();
    }
    // Gives null both when the current scene is no placeholder and when it is one for another
    // index, so one null check in the caller covers both.
    const PlaceholderScene* placeholder(ESceneIndex index) {
        auto* shown = dynamic_cast<PlaceholderScene*>(screen.current());
        return shown != nullptr && shown->getSceneIndex() == index ? shown : nullptr;
    }

    OXResultPopPanel* panel = nullptr;
};

// The order of the blocks matters: the new stunt must be shown once before the same count can lead
// to the hero, and the hero must be out of the way before the running stunt appears.
TEST_F(BeautyInteractionResult, ResultPopUp) {
    // The bonus lines: the first two candidates that apply, in their order.
    const std::string name = "[meta fontSize=\"18\" fontColor=\"-1516607\" /]";
    const std::string value = "[meta fontSize=\"18\" fontColor=\"-14948552\" /]";
    // The plus sign stays even without a bonus: line("", "") is the two style tags, "+" and the
    // value tag again, not an empty string.
    auto line = [&](const std::string& n, const std::string& v) { return name + n + value + "+" + value + v; };
    // Attack fills one line at most: outer 1 wins over inner 9 and the inner value is dropped.
    // Outer defence and health come before inner defence. With 5, 3 and inner defence 4, the two
    // lines are full and the 4 is left out.
    const struct {
        const char* name;
        int32_t extAttack, extDefence, hp, intAttack, intDefence;
        std::string line1, line2;
    } bonuses[] = {
        {"outer attack and outer defence", 5, 3, 0, 0, 4, line("攻击", "5"), line("外防", "3")},
        {"inner attack alone", 0, 0, 0, 7, 0, line("攻击", "7"), line("", "")},
        {"outer attack at 1 before inner", 1, 0, 0, 9, 0, line("攻击", "1"), line("", "")},
        {"health and inner defence", 0, 0, 9, 0, 2, line("气血", "9"), line("内防", "2")},
        {"outer and inner defence", 0, 6, 0, 0, 8, line("外防", "6"), line("内防", "8")},
        {"no bonus", 0, 0, 0, 0, 0, line("", ""), line("", "")},
    };
    // Without a raisable hero or a running stunt, the bonus cases and the "nothing happened" case
    // after them have no follow-up from either.
    canRaise(false);
    data->m_stLoginData.beautyStunt = 0;
    for (const auto& b : bonuses) {
        SCOPED_TRACE(b.name);
        ORVL::TBeautyCF beauty = row(B::kReady);
        beauty.pkAttr.extAttack = b.extAttack;
        beauty.pkAttr.extDefence = b.extDefence;
        beauty.pkAttr.hp = b.hp;
        beauty.pkAttr.intAttack = b.intAttack;
        beauty.pkAttr.intDefence = b.intDefence;
        beauty.recruitBonus = 6;
        // The same panel serves all the cases, so texts of an earlier beauty must be overwritten,
        // down to the last case with no bonus.
        panel->show(beauty);
        EXPECT_EQ(text(panel->m_pBonusLine1), b.line1);
        EXPECT_EQ(text(panel->m_pBonusLine2), b.line2);
        EXPECT_EQ(text(panel->m_pRewardCount), "x6");
    }
    {
        SCOPED_TRACE("the pop-up's texts, place and mask");
        ASSERT_TRUE(shown());
        EXPECT_EQ(host->getPopComponentsCount(), 1) << "stacked once however often shown";
        EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);
        const std::string all = screen.joinedTexts(panel);
        for (const char* t : {"主将属性加成", "获得物品", "花红"})
            EXPECT_NE(all.find(t), std::string::npos) << t;
        EXPECT_TRUE(panel->m_pBonusLine1->isSupportRichTxt());
    }

    {
        SCOPED_TRACE("neither a new stunt, nor a hero to raise, nor a running stunt: nothing happened");
        panel->show(row(B::kReady));
        EXPECT_TRUE(panel->m_pNothingText->isVisible());
        EXPECT_EQ(text(panel->m_pNothingText), "未发生任何事情");
        EXPECT_FALSE(panel->m_pResultBanner->isVisible());
        EXPECT_FALSE(panel->m_pOkButton->isVisible());
        EXPECT_EQ(panel->m_pResultIcon, nullptr);
    }
    {
        SCOPED_TRACE("the intimacy that makes the count reach a stunt shows it; OK opens the hall on it");
        // State 3 makes this beauty intimate, and that raises the count to what kStuntNext needs.
        data->m_stLoginData.beauties[B::kReady].beauty.state = 3;
        // The hero can rise as well, which shows that a newly unlocked stunt takes precedence over
        // him.
        canRaise(true);
        panel->show(row(B::kReady));
        EXPECT_EQ(panel->m_nOkAction, OXResultPopPanel::OK_BEAUTY_HALL);
        EXPECT_EQ(panel->m_nBattlefieldId, B::kStuntNext);
        EXPECT_EQ(panel->m_pResultBanner->GetSubIndex(), OXResultPopPanel::BANNER_NEW_STUNT);
        EXPECT_TRUE(panel->m_pResultBanner->isVisible());
        EXPECT_FALSE(panel->m_pResultBanner->m_bPressEffect);
        EXPECT_TRUE(panel->m_pOkButton->isVisible());
        EXPECT_FALSE(panel->m_pNothingText->isVisible());
        auto* picture = dynamic_cast<CAction*>(panel->m_pResultIcon);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(sameAction(picture, projectAction(1821, 3))) << "the stunt row's icon 3";
        CABase* anchor = panel->getBaseInLayout(0, OXResultPopPanel::kPictureElement);
        EXPECT_EQ(picture->getX(), anchor->getX());
        EXPECT_EQ(picture->getY(), anchor->getY());
        // The picture is scaled to the width of its layout element: an action twice as wide as the
        // element would get 0.5.
        EXPECT_FLOAT_EQ(picture->getScaleX(),
                        static_cast<float>(anchor->getWidth()) / picture->getActionRect().getw());
        // Taken before the tap, because a pushed scene must add exactly one entry to the history.
        const size_t before = SceneManager::getInstance()->getHistory().size();
        tapOk();
        const PlaceholderScene* hall = placeholder(SCENE_BEAUTY);
        ASSERT_NE(hall, nullptr);
        EXPECT_EQ(hall->getShownPara().arg, 3);
        EXPECT_EQ(hall->getShownPara().arg2, B::kStuntNext);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), before + 1) << "pushed";
        // The host has to be the current scene again for the next blocks, which show and tap the
        // same panel on it.
        backToHost();
        EXPECT_FALSE(shown()) << "OK hides the pop-up";
    }
    {
        SCOPED_TRACE("the next result at the same count shows the hero who can rise; OK opens his cultivation");
        // Neither the beauty's state nor the points changed, so the stunt is no longer new and the
        // hero, still raisable, is next in line.
        panel->show(row(B::kReady));
        EXPECT_EQ(panel->m_nOkAction, OXResultPopPanel::OK_GENERAL);
        EXPECT_EQ(panel->m_pResultBanner->GetSubIndex(), OXResultPopPanel::BANNER_GENERAL);
        EXPECT_TRUE(panel->m_pOkButton->isVisible());
        const int32_t hero = data->getNaturalPetId();
        ASSERT_EQ(hero, SmallWorld::kHeroId);
        ORVL::TGeneralInfo info;
        data->getGeneralInfo(hero, info);
        // The expected action is a separate object that the test deletes itself, so the comparison
        // is about what the two show and not about their pointers.
        CAction* expected = getPetAction(*screen.root()->m_pConfigManager, hero, 2, true, info.general.appearance);
        ASSERT_NE(expected, nullptr);
        EXPECT_TRUE(sameAction(dynamic_cast<CAction*>(panel->m_pResultIcon), expected));
        delete expected;
        tapOk();
        const PlaceholderScene* opt = placeholder(SCENE_PET_OPT);
        ASSERT_NE(opt, nullptr);
        EXPECT_EQ(opt->getShownPara().arg, 3);
        EXPECT_EQ(opt->getShownPara().arg2, hero);
        backToHost();
    }
    {
        SCOPED_TRACE("no hero to raise while a stunt runs: the stunt picture, no OK");
        // The hero comes before the running stunt, so he must be unable to rise for this case to
        // be reached.
        canRaise(false);
        data->m_stLoginData.beautyStunt = B::kStuntActive;
        panel->show(row(B::kReady));
        EXPECT_EQ(panel->m_pResultBanner->GetSubIndex(), OXResultPopPanel::BANNER_RUNNING_STUNT);
        EXPECT_TRUE(panel->m_pResultBanner->isVisible());
        EXPECT_FALSE(panel->m_pOkButton->isVisible());
        EXPECT_FALSE(panel->m_pNothingText->isVisible());
        EXPECT_TRUE(sameAction(dynamic_cast<CAction*>(panel->m_pResultIcon), projectAction(1821, 0))) << "no row 0: picture 0";
        // The previous result left OK_GENERAL here, so show() sets the action anew even when the
        // OK button is hidden.
        EXPECT_EQ(panel->m_nOkAction, OXResultPopPanel::OK_BEAUTY_HALL);
    }
    {
        SCOPED_TRACE("the close sprite hides the pop-up");
        ASSERT_TRUE(shown());
        ASSERT_TRUE(screen.tapSprite(panel, OXResultPopPanel::kCloseSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(shown());
        // Unlike OK, closing leaves the current scene as it was.
        EXPECT_EQ(screen.current(), host);
    }
}

} // namespace
} // namespace interactiontest
