// The battle's widgets on the real client: cards and their bars, head items
// and queues, the status panel, icons and banners, and the numbers.
#include "fight_fixture.h"

#include <climits>

#include "CAction.h"
#include "CCActions.h"
#include "CFightCardImages.h"
#include "CFightHeadItem.h"
#include "CFightIcons.h"
#include "CProject.h"
#include "CSprite.h"
#include "CXFightCards.h"
#include "ConfigManager.h"
#include "FightNumbers.h"
#include "FightUtil.h"
#include "ImageText.h"
#include "ScreenHarness.h"

using namespace tessel;
using namespace fighttest;

namespace {

// Fixture for the widget tests, built on FightTest. Its one helper looks up a sprite by id in the
// manager's effect project, so the tests can feed widgets real artwork and compare the parts they
// show with it.
class FightWidgetsTest : public FightTest {
protected:
    CSprite* effectSprite(int id) { return fightutil::projectSprite(manager()->getEffectPrj(), id); }
};

// ---- cards, icons, banners and numbers ----

// Cards, icons, banners and numbers that need only a held fight, in one client.
TEST_F(FightWidgetsTest, CardsIconsBannersAndNumbersReadTheirValues) {
    // The blocks below share this one fight and its cards, so what one block changes is still
    // there for the next; the SCOPED_TRACE in each tells which block a failure belongs to.
    hold();
    {
        SCOPED_TRACE("hit points and anger stay in their ranges");
        CXHeroCard* hero = card(true, 0);
        hero->setCurrHP(100);
        // The hit points change when the action is made, not when it plays: 100 - 300 would be
        // -200 and is held at 0 at once. The action is never run, so the test releases it itself.
        CCFiniteTimeAction* hurt = hero->createGeneralHurtBloodAction(-300);
        EXPECT_EQ(hero->getCurrHP(), 0);
        hurt->release();
        // Healing is held at the full value: 0 + 5000 ends at 1000.
        CCFiniteTimeAction* heal = hero->createGeneralHurtBloodAction(5000);
        EXPECT_EQ(hero->getCurrHP(), 1000);
        heal->release();
        EXPECT_EQ(hero->newHP(INT32_MIN), 0);
        hero->setCurrHP(INT32_MAX);
        hero->setAllHP(INT32_MAX);
        // Current value and change are both INT32_MAX here, so their sum does not fit in 32 bits.
        // The result has to stop at the full value instead of wrapping to a negative number.
        EXPECT_EQ(hero->newHP(INT32_MAX), INT32_MAX);

        CXLoveCard love(true);
        // A capacity of zero or less is replaced by 100, so the anger bar keeps a positive full
        // value to measure against.
        love.setAllAngry(0);
        EXPECT_EQ(love.getAllAngry(), 100);
        love.setAllAngry(-5);
        EXPECT_EQ(love.getAllAngry(), 100);
        // A bar of full value 0 draws empty rather than dividing by it.
        CXHeroCard empty(true);
        EXPECT_DOUBLE_EQ(empty.fill(50), 0.0);
    }
    {
        SCOPED_TRACE("the magic circle takes its frame when the action is made");
        CHeroCardImage* image = card(true, 0)->heroImage();
        // Making the action already selects frame 2, while the sprite stays hidden because the
        // action has not run.
        CCFiniteTimeAction* show = image->createShowFaZheng(2);
        EXPECT_EQ(image->getFaZhengSprite()->GetSubIndex(), 2);
        EXPECT_FALSE(image->getFaZhengSprite()->isVisible());
        show->release();
        card(true, 0)->reset();
        // The first block raised this card's full value, so the check compares with getAllHP() and
        // not with a fixed 1000. The same reset puts the anger of the paired love card at 50.
        EXPECT_EQ(card(true, 0)->getCurrHP(), card(true, 0)->getAllHP());
        EXPECT_EQ(card(true, 0)->getLoveCard()->getCurrAngry(), 50);
    }
    {
        SCOPED_TRACE("buff icons read their percentages");
        struct Case {
            int value;
            const char* text;
        };
        // Values are hundredths of a percent, cut toward zero: 1500 gives 15, -250 gives -2 and 99
        // gives 0. Zero carries a plus sign. INT32_MIN has no positive counterpart in 32 bits, so
        // its text must come out without negating it first.
        for (const Case& c :
             {Case{1500, "+15%"}, Case{0, "+0%"}, Case{-250, "-2%"}, Case{99, "+0%"}, Case{INT32_MIN, "-21474836%"}}) {
            CBufferItem item;
            item.setInfo(dynamic_cast<CAction*>(effectSprite(20)->GetAction(5)), effectSprite(21), c.value);
            EXPECT_STREQ(item.getValueText()->getString(), c.text) << c.value;
            EXPECT_EQ(item.getValueText()->getX(), 24);
        }
        CBufferItem bare;
        // With no icon to stand beside, the text begins at x 0 instead of 24; both pointers may be
        // null.
        bare.setInfo(nullptr, nullptr, 100);
        EXPECT_EQ(bare.getValueText()->getX(), 0);
    }
    {
        SCOPED_TRACE("skill banners place their number by its digits");
        CSkillNameItem general(false, effectSprite(34));
        general.setBgSprite(effectSprite(35));
        // The number shown is the skill id divided by 100: 1203 gives "12" and 905 gives "9". The
        // one-digit number sits 10 pixels further right than the two-digit one, at 161 against
        // 151.
        general.setSkillName("name", 1203);
        EXPECT_STREQ(general.getNumText()->getString(), "12");
        EXPECT_EQ(general.getNumText()->getX(), 151);
        CSkillNameItem other(false, effectSprite(34));
        other.setSkillName("name", 905);
        EXPECT_STREQ(other.getNumText()->getString(), "9");
        EXPECT_EQ(other.getNumText()->getX(), 161);
        // A love banner reads its number differently: the same 905 that gives "9" on a general's
        // banner gives "1" here.
        CSkillNameItem love(true, effectSprite(34));
        love.setSkillName("name", 905);
        EXPECT_STREQ(love.getNumText()->getString(), "1");
        love.setLoveFullScreenAttackSkillName("full");
        EXPECT_EQ(love.getNameLabel()->getFontHeight(), 32);
        // Without a digit sprite no number text is made, so getNumText() stays null even after a
        // skill name is set, and callers have to allow for that.
        CSkillNameItem bare(false, nullptr);
        bare.setSkillName("name", 1203);
        EXPECT_EQ(bare.getNumText(), nullptr);

        CBattleSkillNameItem known(manager(), 3, true);
        EXPECT_STREQ(known.getLabel()->getString(), "battlefield3");
        // An index with no battlefield entry still gets a label, only with empty text, so the
        // label can be read without a null check.
        CBattleSkillNameItem unknown(manager(), 99, true);
        EXPECT_STREQ(unknown.getLabel()->getString(), "");
    }
    {
        SCOPED_TRACE("image numbers put the sign first");
        CSprite* digits = effectSprite(9);
        // Turns a drawn number back into the indexes of the digit actions used, read from left to
        // right. Each glyph is recognised by sharing its first inner action, by pointer, with one
        // of the digit sprite's actions; indexes 0 to 9 are the digits, 10 is plus and 11 is
        // minus.
        auto glyphs = [&](int value) {
            ImageNumber number;
            number.setNumberComp(value, digits);
            std::vector<std::pair<int, int>> byX;
            for (int i = 0; i < number.getComponentsCount(); ++i) {
                CABase* glyph = dynamic_cast<CABase*>(number.getComponent(i));
                for (int d = 0; d < digits->GetActionCount(); ++d) {
                    if (glyph->GetAction(0) == digits->GetAction(d)->GetAction(0)) {
                        byX.push_back({glyph->getX(), d});
                    }
                }
            }
            // Sorting by x gives the order a player reads, whatever order the glyphs were added
            // in.
            std::sort(byX.begin(), byX.end());
            std::vector<int> out;
            for (auto& g : byX) {
                out.push_back(g.second);
            }
            return out;
        };
        EXPECT_EQ(glyphs(-305), (std::vector<int>{11, 3, 0, 5}));
        // Zero is drawn without a sign, unlike a buff percentage, which shows "+0%".
        EXPECT_EQ(glyphs(0), (std::vector<int>{0}));
        EXPECT_EQ(glyphs(42), (std::vector<int>{10, 4, 2}));
        // The ten digits of 2147483648 do not fit a positive int32_t, so this value catches code
        // that flips the sign before splitting off digits.
        EXPECT_EQ(glyphs(INT32_MIN), (std::vector<int>{11, 2, 1, 4, 7, 4, 8, 3, 6, 4, 8}));
    }
    {
        SCOPED_TRACE("rolls count up by their step");
        struct Case {
            int target;
            std::vector<int> shown;
        };
        // Each handle() call moves the roll by one step. The step depends on the target: 1 for 7,
        // 2 for 45. The extra eighth call for 7 shows that the value rests once it is reached.
        for (const Case& c : {Case{7, {1, 2, 3, 4, 5, 6, 7, 7}}, Case{45, {2, 4, 6}}}) {
            NumRoll roll(manager(), c.target);
            roll.startRoll();
            std::vector<int> shown;
            for (size_t i = 0; i < c.shown.size(); ++i) {
                roll.handle(0.033f);
                shown.push_back(roll.shownValue());
            }
            EXPECT_EQ(shown, c.shown) << c.target;
        }
        NumRoll roll(manager(), 45);
        roll.startRoll();
        // Thirty steps of 2 would come to 60. The target is odd, so a step of 2 goes from 44 to 46
        // and the roll has to be held at 45.
        for (int i = 0; i < 30; ++i) {
            roll.handle(0.033f);
        }
        EXPECT_EQ(roll.shownValue(), 45);
    }
}

TEST_F(FightWidgetsTest, AngerAboveCapacityShowsOnAFullBarInTheFullFrame) {
    CXFightScene* scene = hold();
    CXLoveCard* love = card(true, 0)->getLoveCard();
    CLoveCardImage* image = love->loveImage();
    scene->append(image);
    love->setCurrAngry(100);
    // Anger may pass its capacity: 100 + 30 is stored as 130 when the action is made, and the
    // label later shows 130, but the bar's width stops at kAngryLength.
    scene->runAction(love->createAngryChangeAction(30));
    EXPECT_EQ(love->getCurrAngry(), 130);
    EXPECT_EQ(image->getAngrySprite()->GetSubIndex(), 1); // the old value was already full
    runFor(0.4f);
    EXPECT_STREQ(image->getAngryLabel()->getString(), "130");
    EXPECT_EQ(image->getAngrySprite()->GetSubIndex(), 1);
    EXPECT_EQ(image->getAngrySprite()->getWidth(), CXLoveCard::kAngryLength);
    // 130 - INT32_MAX is far below zero and is held at 0. The frame and width are checked only
    // after the action has had time to play, when the bar is empty and back in frame 0.
    scene->runAction(love->createAngryChangeAction(-INT32_MAX));
    EXPECT_EQ(love->getCurrAngry(), 0);
    runFor(0.4f);
    EXPECT_EQ(image->getAngrySprite()->GetSubIndex(), 0);
    EXPECT_EQ(image->getAngrySprite()->getWidth(), 0);
}

TEST_F(FightWidgetsTest, HurtBarsPlayInSequenceAndTheOpponentsKeepTheirRightEnd) {
    CXFightScene* scene = hold();
    CXHeroCard* hero = card(true, 0);
    CHeroCardImage* image = hero->heroImage();
    scene->append(image);
    // Both actions are made before either plays, so the card already stands at 500. Each must keep
    // its own start and end values (1000 to 700, then 700 to 500); reading the card's current
    // value during play would skip the 700.
    CCFiniteTimeAction* first = hero->createGeneralHurtBloodAction(-300);
    CCFiniteTimeAction* second = hero->createGeneralHurtBloodAction(-200);
    EXPECT_EQ(hero->getCurrHP(), 500);
    scene->runAction(CCSequence::create(first, second, nullptr));
    std::vector<std::string> labels;
    for (int i = 0; i < 90; ++i) {
        tick();
        const std::string label = image->getBloodLabel()->getString();
        // Only changes of the label are kept, so many ticks showing "1000" leave one entry and the
        // list is the sequence of values the player saw.
        if (labels.empty() || labels.back() != label) {
            labels.push_back(label);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1000", "700", "500"}));
    EXPECT_EQ(image->getBloodSprite()->getWidth(), 107); // 215 x 0.5

    CXHeroCard* opp = card(false, 0);
    opp->setBloodHurt(-540); // 900 -> 360, 40 %
    CSprite* bar = opp->heroImage()->getBloodSprite();
    // The full bar is 215 wide and 40 % of it is 86. The opponent's clip starts at 215 - 86 = 129,
    // so the bar empties from the left and its right end stays in place.
    EXPECT_EQ(bar->m_nClipRectStartX, 129);
    EXPECT_EQ(bar->getWidth(), 86);
    EXPECT_TRUE(bar->m_bClipRectSetting);

    // A critical hit shows its frame while the bar moves, then the normal one.
    scene->append(opp->heroImage());
    scene->runAction(opp->createBaoJiHurtBloodAction(-100));
    EXPECT_EQ(bar->GetSubIndex(), 1);
    runFor(0.3f);
    EXPECT_EQ(bar->GetSubIndex(), 0);
    EXPECT_STREQ(opp->heroImage()->getBloodLabel()->getString(), "260");
}

// ---- heads and status ----

TEST_F(FightWidgetsTest, HeadItemsAttachTheirPartsByStatus) {
    hold();
    CFightHeadItem* head = card(true, 1)->getHeadItem();
    // Both marks must exist in this fight, or the checks of which one is shown would have nothing
    // to look for.
    ASSERT_NE(head->getTypeSprite(), nullptr);
    ASSERT_NE(head->getDeadTypeSprite(), nullptr);
    // Waiting: border frame 0, portrait and alive mark; no badge even when countered.
    head->setBeKe(true);
    head->setGeneralStatus(GENERAL_STATUS_WAITING);
    EXPECT_EQ(head->getHeadBorderSprite()->GetSubIndex(), 0);
    EXPECT_TRUE(head->shows(head->getHeadAction()));
    EXPECT_TRUE(head->shows(head->getTypeSprite()));
    EXPECT_FALSE(head->shows(head->getKeSprite()));
    // Fighting and countered: the badge above the portrait; setBeKe(false) drops it.
    head->setGeneralStatus(GENERAL_STATUS_FIGHTING);
    EXPECT_EQ(head->getHeadBorderSprite()->GetSubIndex(), 1);
    // A later component is drawn above an earlier one, so the badge needs the higher index. A
    // missing badge would have a negative index and fail here too.
    EXPECT_GT(head->getComponentIndexOf(head->getKeSprite()), head->getComponentIndexOf(head->getHeadAction()));
    head->setBeKe(false);
    EXPECT_FALSE(head->shows(head->getKeSprite()));
    // Fallen: frame 2, the dead mark and the death animation on top.
    head->setGeneralStatus(GENERAL_STATUS_DEAD);
    EXPECT_EQ(head->getHeadBorderSprite()->GetSubIndex(), 2);
    EXPECT_FALSE(head->shows(head->getTypeSprite()));
    EXPECT_TRUE(head->shows(head->getDeadTypeSprite()));
    EXPECT_EQ(head->getComponent(head->getComponentsCount() - 1), head->getDieAnimSprite());
    // A reset carries the border once.
    head->reset();
    // Counting instead of only looking for the border catches a reset that attaches it a second
    // time without detaching the first.
    int borders = 0;
    for (int i = 0; i < head->getComponentsCount(); ++i) {
        borders += head->getComponent(i) == head->getHeadBorderSprite() ? 1 : 0;
    }
    EXPECT_EQ(borders, 1);
    EXPECT_EQ(card(true, 1)->getHeroStatus(), HERO_STATUS_WAITING);
    // Without a dead mark a fallen head shows no species mark.
    head->setTypeSprite(opoint(1, 1), runner.scene()->getAttrAction(2, true, false), nullptr);
    head->setGeneralStatus(GENERAL_STATUS_DEAD);
    EXPECT_FALSE(head->shows(head->getTypeSprite()));
}

TEST_F(FightWidgetsTest, TwoFallenHeadsInFrontMoveBackInTwoSteps) {
    CXFightScene* scene = hold();
    // This is a copy of the starting order, needed because making the move action below reorders
    // the scene's own list.
    std::vector<CFightHeadItem*> before = scene->getHeadItems(true);
    card(true, 0)->setHeroStatus(HERO_STATUS_DEAD);
    card(true, 1)->setHeroStatus(HERO_STATUS_DEAD);
    CCFiniteTimeAction* move = scene->createSelfHeadMoveAction();
    EXPECT_FLOAT_EQ(move->getDuration(), 0.4f); // two spawns of 0.2 s
    const std::vector<CFightHeadItem*>& after = scene->getHeadItems(true);
    // The list is reordered as soon as the action is made: the living head comes to the front and
    // the fallen ones go behind it in their old order. Only the positions wait for the action to
    // play.
    EXPECT_EQ(after, (std::vector<CFightHeadItem*>{before[2], before[0], before[1]}));
    scene->runAction(move);
    runFor(0.5f);
    // Places in the queue are 65 apart, counted back from the front at 330: 330, 265 and 200.
    EXPECT_EQ(before[2]->getX(), 330);
    EXPECT_EQ(before[0]->getX(), 330 - 65);
    EXPECT_EQ(before[1]->getX(), 330 - 130);
    // Alive in front: nothing moves.
    EXPECT_FLOAT_EQ(scene->createOppHeadMoveAction()->getDuration(), 0.0f);
    // Resetting puts back both the order of the list and the x positions, without an action.
    scene->resetHeadPos();
    EXPECT_EQ(scene->getHeadItems(true), before);
    EXPECT_EQ(before[0]->getX(), 330);
}

TEST_F(FightWidgetsTest, RankFightsShowNoSpeciesAndBeautyOpponentsUseBeautyHeads) {
    CXFightScene* scene = hold({FIGHT_TYPE_RANK, 0, 3, -1});
    for (bool isMe : {true, false}) {
        for (CFightHeadItem* head : scene->getHeadItems(isMe)) {
            EXPECT_EQ(head->getTypeSprite(), nullptr);
        }
    }
    EXPECT_EQ(scene->getVsEmblem()->GetSubIndex(), 1);
    scene->updateGeneralState(card(true, 0), true);
    // The status panel does build an icon in a rank fight and only hides it; a beauty opponent, by
    // contrast, has a null icon. Code using getTypeIcon() has to handle both.
    ASSERT_NE(scene->getTypeIcon(true), nullptr);
    EXPECT_FALSE(scene->getTypeIcon(true)->isVisible());
    // With species left out of rank fights, neither card counters the other, so the status is 0.
    EXPECT_EQ(scene->getKeStatus(card(true, 0), card(false, 0)), 0);
}

TEST_F(FightWidgetsTest, BeautyOpponentsUseBeautyHeadsWithoutSpecies) {
    ORVL::TPKReport report = ORVL::fixtures::PkReportBuilder()
                                 .fightType(4)
                                 .selfCard(1, 100)
                                 .oppCard(1002, 100)
                                 .round(1, 1)
                                 .hit(true, -1)
                                 .build();
    CXFightScene* scene = hold({FIGHT_TYPE_BEAUTY, 0, 5, -1}, report);
    CFightHeadItem* head = scene->getHeadItems(false).at(0);
    EXPECT_EQ(head->getTypeSprite(), nullptr);
    CSprite* heads = fightutil::projectSprite(scene->getProject(), 493);
    // Card 1002 takes action 2 of the head sprite. The inner action is compared, since that is the
    // part the head shares with the sprite's action.
    EXPECT_EQ(head->getHeadAction()->GetAction(0), heads->GetAction(2)->GetAction(0));
    EXPECT_FLOAT_EQ(head->getHeadAction()->getScaleX(), 0.625f);
    // Only the opponent's side loses its species marks; the player's own generals keep theirs.
    EXPECT_NE(scene->getHeadItems(true).at(0)->getTypeSprite(), nullptr);
    scene->updateGeneralState(card(false, 0), false);
    EXPECT_STREQ(scene->getNameText(false)->getString(), "beauty1002");
    EXPECT_EQ(scene->getTypeIcon(false), nullptr);
    EXPECT_FALSE(scene->getClassPlus(false)->isVisible());
}

TEST_F(FightWidgetsTest, BeautyOpponentsAtTheEndsOfTheIdRangeHaveNoFigureOrHead) {
    ORVL::TPKReport report = ORVL::fixtures::PkReportBuilder()
                                 .fightType(4)
                                 .selfCard(1, 100)
                                 .oppCard(INT32_MIN, 100)
                                 .oppCard(INT32_MAX, 100)
                                 .round(1, 1)
                                 .hit(true, -1)
                                 .build();
    CXFightScene* scene = hold({FIGHT_TYPE_BEAUTY, 0, 5, -1}, report);
    ASSERT_NE(scene, nullptr);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(card(false, i)->getCardID());
        // The fight type makes these cards beauties even though no artwork exists for their ids.
        // The extreme ids also test the step from id to picture index, where plain int arithmetic
        // on INT32_MIN could overflow.
        EXPECT_TRUE(card(false, i)->heroImage()->isGirlGeneral());
        // The two gaps look different to callers: the figure object exists but has no inner
        // action, while the head action itself is null.
        EXPECT_EQ(card(false, i)->heroImage()->getNormalCharacter()->GetAction(0), nullptr);
        EXPECT_EQ(scene->getHeadItems(false).at(i)->getHeadAction(), nullptr);
    }
}

TEST_F(FightWidgetsTest, TheStatusPanelShowsClassUpFromSoulLevelFour) {
    CXFightScene* scene = hold();
    CXHeroCard* hero = card(true, 0);
    hero->setSoulLevel(4);
    hero->setClassLvl(2);
    scene->updateGeneralState(hero, true);
    EXPECT_TRUE(scene->getClassPlus(true)->isVisible());
    EXPECT_STREQ(scene->getClassPlus(true)->getString(), "+2");
    EXPECT_STREQ(scene->getLevelText(true)->getString(), "10");
    EXPECT_STREQ(scene->getNameText(true)->getString(), "species1");
    // The class level is still 2, so it is the soul level alone that hides the "+2" here.
    hero->setSoulLevel(3);
    scene->updateGeneralState(hero, true);
    EXPECT_FALSE(scene->getClassPlus(true)->isVisible());
    // A general without a species row has no icon and keeps the name shown.
    hero->setCardID(kNoSpeciesGeneral);
    scene->updateGeneralState(hero, true);
    EXPECT_EQ(scene->getTypeIcon(true), nullptr);
    EXPECT_STREQ(scene->getNameText(true)->getString(), "species1");
    // A monster opponent shows its record.
    manager()->getPKReport().fightType = 0;
    data()->m_stPkReport.fightType = 0;
    // The name and level now come from the monster record 101, not from the general's card id.
    card(false, 0)->setCardUrl(101);
    scene->updateGeneralState(card(false, 0), false);
    EXPECT_STREQ(scene->getNameText(false)->getString(), "monster101");
    EXPECT_STREQ(scene->getLevelText(false)->getString(), "12");
    // A player's own hero in a PvP fight goes by the player's name: as typed on either side, in the name's run.
    manager()->getPKReport().fightType = FIGHT_TYPE_PVP;
    data()->m_stPkReport.fightType = FIGHT_TYPE_PVP;
    const uint32_t soul3 = static_cast<uint32_t>(ConfigManager::getColorByLevel(3));
    for (bool isMe : {true, false}) {
        CXHeroCard* player = card(isMe, 0);
        player->setCardID(isMe ? 10001 : 10002);
        player->setSoulLevel(3);
        StringItem* name = scene->getNameText(isMe);
        // The font height is read once, before any name is set, so a name that altered the size of
        // the text would show up as a difference.
        const int size = name->getFontHeight();
        for (const screentest::ScreenHarness::TypedText& t : screentest::ScreenHarness::typedTexts()) {
            SCOPED_TRACE(std::string(isMe ? "own: " : "opponent: ") + t.what);
            player->setPetName(t.typed);
            scene->updateGeneralState(player, isMe);
            // Whole text runs are compared, not just the string, so the size and the colour for
            // soul level 3 are checked along with the typed characters.
            EXPECT_EQ(screentest::ScreenHarness::textRuns(name),
                      screentest::ScreenHarness::typedRuns(name, t, size, soul3));
        }
    }
}

TEST_F(FightWidgetsTest, TheFirstHandBadgeLastsItsOwnTimeAndTheMarkStays) {
    CXFightScene* scene = hold();
    CCFiniteTimeAction* mark = scene->createFirstHandAction(true);
    // The lasting mark can be fetched as soon as the action is made, before it runs.
    CAction* lasting = scene->getFirstHandMark();
    ASSERT_NE(lasting, nullptr);
    EXPECT_TRUE(lasting->m_bLoop);
    EXPECT_FLOAT_EQ(mark->getDuration(), 0.85f + fightutil::lengthOf(lasting));
    scene->runAction(mark);
    runFor(1.5f);
    // After 1.5 seconds the looping mark must still be among the scene's components; a negative
    // index would mean it was removed.
    EXPECT_GE(scene->getComponentIndexOf(lasting), 0);
    // The next opening replaces it.
    scene->createFirstHandAction(false)->release();
    EXPECT_NE(scene->getFirstHandMark(), lasting);
}

// ---- numbers ----

TEST_F(FightWidgetsTest, AShakeCardTakesItsHitsOverThreeSeconds) {
    CXFightScene* scene = hold();
    auto* shake = new HeroShakeCard(manager(), 2, 3, 0.5f, false);
    shake->setPosition(100, 100);
    scene->append(shake);
    shake->startPlay(0.5f, {100, 200, 300});
    // Each hit pops its number up from scale 0 when it starts.
    std::vector<Component*> numbers;
    // The three number components already exist right after startPlay(), one for each hit, and
    // wait at scale 0.
    for (int i = 0; i < shake->getComponentsCount(); ++i) {
        if (dynamic_cast<ImageNumber*>(shake->getComponent(i)) != nullptr) {
            numbers.push_back(shake->getComponent(i));
        }
    }
    ASSERT_EQ(numbers.size(), 3u);
    std::vector<int> hitTimes(3, -1);
    const uint64_t start = runner.harness().now();
    for (int i = 0; i < 110; ++i) {
        tick();
        for (size_t k = 0; k < 3; ++k) {
            // Notes the first tick at which a number is larger than nothing. A hit that never
            // starts keeps its -1 and fails the time check below.
            if (hitTimes[k] < 0 && numbers[k]->getScaleY() > 0.0f) {
                hitTimes[k] = static_cast<int>(runner.harness().now() - start);
            }
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        // The first hit comes after the 0.5 s delay and the others follow a second apart: 500,
        // 1500 and 2500 ms. The tolerance of 70 ms is there because times are only sampled once
        // per tick.
        EXPECT_NEAR(hitTimes[i], 500 + 1000 * static_cast<int>(i), 70) << i;
    }
    EXPECT_EQ(shake->getFigure()->getX(), -30); // six shakes of -5
    // The card is taken out of the scene before it is deleted, so the scene is not left holding a
    // pointer to it.
    scene->remove(shake);
    delete shake;
}

} // namespace
