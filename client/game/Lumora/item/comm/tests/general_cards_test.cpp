// The skill icon, the rows under a general card and the three general cards on
// the real client, bound to the panel player's rows and records.
#include "game_panels.h"

#include "CSkillAction.h"
#include "ConfigManager.h"
#include "GeneralCards.h"
#include "GeneralRows.h"
#include "PanelLayout.h"

namespace panels {
namespace {

using tessel::PanelPlayer;

// Hands out rows and records as copies, so a test can change them freely. A change reaches a card
// through bindData, or through the player's data when the test writes it there.
class Cards : public PanelScreen {
protected:
    ORVL::TSpeciesInfoCF species(int32_t id = PanelPlayer::kCardGeneral) {
        ORVL::TSpeciesInfoCF row;
        screen.root()->m_pConfigManager->getSpeciesInfoCF(id, row);
        return row;
    }
    ORVL::TGeneralInfo general(int32_t id = PanelPlayer::kCardGeneral) {
        ORVL::TGeneralInfo info;
        // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
        // value; an unknown id fails the test, but the caller still goes on with an unfilled
        // record.
        EXPECT_TRUE(data->getGeneralInfo(id, info));
        return info;
    }
    // The skill text the cards write for a skill row.
    static std::string skillText(const std::string& name, int level, const std::string& desc) {
        // The tag is repeated before every piece, so the expected string has to match the card's
        // markup piece by piece and not just its visible words.
        const std::string tag = "[meta fontSize=\"16\" fontColor=\"4281937439\" /]";
        return tag + name + ": " + tag + "【" + tag + std::to_string(level) + "重" + tag + "】" + tag + desc;
    }
};

TEST_F(Cards, FateRowsShowAtMostFourAndHideTheRest) {
    // Six fates are more than the four rows, two leave rows over and none empties them all. The
    // header stays visible even then.
    const struct {
        int fates;
        bool shown[4];
    } cases[] = {{6, {true, true, true, true}}, {2, {true, true, false, false}}, {0, {false, false, false, false}}};
    for (const auto& c : cases) {
        ORVL::TSpeciesInfoCF row = species();
        row.fateIds.assign(static_cast<size_t>(c.fates), PanelPlayer::kFateId);
        // The changed row also goes into the player's configuration, so a lookup by species id
        // finds the same fates as the row being bound.
        data->m_stConfData.speciesInfos[PanelPlayer::kCardGeneral] = row;
        tessel::CGeneralSoulCombiAttItem item(project());
        item.bindData(row, true);
        EXPECT_TRUE(item.m_pHeader->isVisible());
        EXPECT_EQ(text(item.m_pHeader), "尘缘组合");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(item.m_pFateNames[i]->isVisible(), c.shown[i]) << c.fates << " fates, row " << i;
            EXPECT_EQ(item.m_pFateEffects[i]->isVisible(), c.shown[i]) << c.fates << " fates, row " << i;
            if (c.shown[i]) {
                EXPECT_NE(text(item.m_pFateNames[i]).find("同门"), std::string::npos);
            }
        }
    }
}

TEST_F(Cards, TheOwnHeroRowsReadTheirFixedTextsWhateverTheSpecies) {
    const ORVL::TSpeciesInfoCF row = species();
    // The species must have beauties of its own; otherwise the fixed text could not be told from a
    // list that was merely empty.
    ASSERT_FALSE(row.beautyIds.empty());
    tessel::CMainGeneralCombiItem combi(project());
    combi.bindData(row);
    EXPECT_EQ(text(combi.m_pText), "作为主角注定是孤独的");
    tessel::CGeneralLoveInfoItem love(project());
    love.bindData(row, true);
    EXPECT_EQ(text(love.m_pBeautyList), "天下红颜皆为命中之人");
}

TEST_F(Cards, DestinedBeautiesAreWrittenInTheirColoursCentredInTheirElement) {
    ORVL::TSpeciesInfoCF row = species();
    // The colours of the beauties are written as signed numbers, -16711936 being 0xFF00FF00, while
    // the text for none uses an unsigned one. The comparison is on strings, so the form matters as
    // well as the colour.
    const std::string green = "[meta fontSize=\"16\" fontColor=\"-16711936\" /]";
    const std::string orange = "[meta fontSize=\"16\" fontColor=\"-26317\" /]";
    const std::string none = "[meta fontSize=\"16\" fontColor=\"4281274625\" /]无";
    const struct {
        std::vector<int32_t> ids;
        std::string want;
    } cases[] = {
        {{PanelPlayer::kBeautyGreen, PanelPlayer::kBeautyOrange}, green + "阿朱 " + orange + "王语嫣 "},
        {{}, none},
        // A beauty without a row is left out; a list left empty reads as none.
        {{4321, PanelPlayer::kBeautyOrange}, orange + "王语嫣 "},
        {{4321}, none},
    };
    // One item is bound again for every case, so names left over from an earlier list would show
    // up in the next.
    tessel::CGeneralLoveInfoItem love(project());
    tessel::CABase* element = love.getBaseInLayout(0, 1);
    ASSERT_NE(element, nullptr);
    for (const auto& c : cases) {
        row.beautyIds = c.ids;
        love.bindData(row, false);
        EXPECT_EQ(text(love.m_pBeautyList), c.want);
        EXPECT_GT(love.m_pBeautyList->getWidth(), 0);
        // The list must be narrower than its element, or the centring below would have no room to
        // show. The offset is half the free width in whole pixels.
        EXPECT_LT(love.m_pBeautyList->getWidth(), element->getWidth());
        EXPECT_EQ(love.m_pBeautyList->getX(),
                  element->getX() + (element->getWidth() - love.m_pBeautyList->getWidth()) / 2);
        EXPECT_EQ(love.m_pBeautyList->getY(), element->getY());
    }
}

TEST_F(Cards, TheSkillIconFrameShowsWhileClosedAndItsSpritesAreReplaced) {
    tessel::CSkillAction icon;
    auto* action = dynamic_cast<tessel::CAction*>(projectSprite(528)->GetAction(5));
    auto* frame = dynamic_cast<tessel::CSprite*>(projectSprite(349));
    ASSERT_NE(action, nullptr);
    ASSERT_NE(frame, nullptr);
    icon.setSprites(action, frame);
    // The second call must replace the two children of the first; adding to them would give four.
    icon.setSprites(action, frame);
    EXPECT_EQ(icon.getComponentsCount(), 2);
    EXPECT_EQ(icon.getComponent(1), icon.m_pFrame) << "the frame draws over the action";
    EXPECT_EQ(icon.m_pFrame->getX(), -5);
    EXPECT_EQ(icon.m_pFrame->getY(), -5);
    icon.setIsOpen(false);
    EXPECT_TRUE(icon.m_pFrame->isVisible());
    icon.setIsOpen(true);
    EXPECT_FALSE(icon.m_pFrame->isVisible());
}

// A species skill and one of the general's own match when their last two digits agree: 105 and 305
// both leave 5. The icon then opens and takes the general's value; 201 leaves 1, which neither 7
// nor 305 does, so it stays closed.
TEST_F(Cards, TheNormalCardMatchesSpeciesSkillsAgainstTheGeneralsOwn) {
    tessel::CNormalGeneralCommItem card(project());
    card.bindData(species(), general());
    ASSERT_EQ(card.m_vSkillActions.size(), 4u) << "six species skills, four icons";
    for (int i = 0; i < 4; ++i) {
        // The icons take place and size from layout elements 12 to 15, so moving those elements in
        // the layout moves the icons.
        tessel::CABase* slot = card.getBaseInLayout(0, 12 + i);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(card.m_vSkillActions[i]->getX(), slot->getX());
        EXPECT_EQ(card.m_vSkillActions[i]->getWidth(), slot->getWidth());
    }
    // 105 against [7, 305]: open, 305, action 5 of sprite 528, the text of 305.
    tessel::CSkillAction* first = card.m_vSkillActions[0];
    EXPECT_EQ(first->getValue(), 305);
    EXPECT_FALSE(first->m_pFrame->isVisible());
    // The icon holds a copy of the action, so the pointers differ; the frame that copy and source
    // share shows where it came from.
    EXPECT_EQ(firstFrame(first->m_pAction), firstFrame(projectSprite(528)->GetAction(5)));
    EXPECT_EQ(text(card.m_pSkillText), skillText("降龙掌", 3, "降龙掌的心法"));
    EXPECT_EQ(card.m_pSkillMarker->GetSubIndex(), 1);
    // 201 matches nothing: closed, its own value, and a tap still shows its text.
    tessel::CSkillAction* second = card.m_vSkillActions[1];
    EXPECT_EQ(second->getValue(), 201);
    EXPECT_TRUE(second->m_pFrame->isVisible());
    owner->append(&card); // on the screen at its origin, for a real tap
    screen.tap(card.getX() + second->getX() + second->getWidth() / 2,
               card.getY() + second->getY() + second->getHeight() / 2);
    // The card is a local of this test while the owner lives on, so it has to come off the screen
    // before it goes out of scope.
    owner->remove(&card);
    EXPECT_EQ(text(card.m_pSkillText), skillText("技能201", 1, "技能201的心法"));
    EXPECT_EQ(card.m_pSkillMarker->GetSubIndex(), 2);

    // Binding again leaves one set of icons.
    card.bindData(species(), general());
    EXPECT_EQ(card.m_vSkillActions.size(), 4u);
    // The children are the labels and four icons; icons kept from the first binding would make the
    // sum larger.
    EXPECT_EQ(card.getComponentsCount(), static_cast<int>(card.m_vLabels.size() + 4));
}

TEST_F(Cards, AClosedSkillWithoutAMatchKeepsTheSpeciesValue) {
    ORVL::TGeneralInfo info = general();
    info.general.auxList14 = {7, 1206}; // 1206 % 100 == 6: matches 606 only
    tessel::CNormalGeneralCommItem card(project());
    card.bindData(species(), info);
    // Here 105 leaves 5 while the general's skills leave 7 and 6. The icon keeps 105, stays framed
    // as closed, and the text is that of the species skill.
    EXPECT_EQ(card.m_vSkillActions[0]->getValue(), 105);
    EXPECT_TRUE(card.m_vSkillActions[0]->m_pFrame->isVisible());
    EXPECT_EQ(text(card.m_pSkillText), skillText("技能105", 1, "技能105的心法"));
}

TEST_F(Cards, TheExperienceBarWidthStaysFiniteForEveryNextLevel) {
    // The full width is 185: 50 of 100 gives 92.5, cut to 92, and 150 of 100 is held to 185. With
    // a next level of 0, a positive value fills the bar and 0 or less empties it, so no division
    // by zero reaches the width.
    const struct {
        int32_t exp, next, width;
    } cases[] = {{50, 100, 92}, {150, 100, 185}, {0, 0, 0}, {5, 0, 185}, {-5, 0, 0}, {100, 100, 185}};
    tessel::CNormalGeneralCommItem card(project());
    ASSERT_NE(card.m_pExpBar, nullptr);
    for (const auto& c : cases) {
        ORVL::TGeneralInfo info = general();
        info.general.exp = c.exp;
        info.nextLevelExp = c.next;
        card.bindData(species(), info);
        EXPECT_EQ(card.m_pExpBar->getWidth(), c.width) << c.exp << " of " << c.next;
        EXPECT_EQ(card.m_pExpBar->getHeight(), 14);
        // The text is not held as the bar is: it reads 150/100 or -5/0 just as the record has
        // them.
        EXPECT_EQ(text(card.m_pExpText), std::to_string(c.exp) + "/" + std::to_string(c.next));
    }
}

TEST_F(Cards, NormalCardAptitudesAreGradedWithinTheirBounds) {
    ORVL::TSpeciesInfoCF row = species();
    row.abilAttr.hpMin = 100; // upper
    row.abilAttr.hpMax = 50;  // lower
    ORVL::TGeneralInfo info = general();
    tessel::CNormalGeneralCommItem card(project());
    // In the range from 50 to 100, 60 lies 10 / 50 = 20 % up and is green, while 59 lies 18 % up
    // and stays white. Taking the two bounds by their names would turn the range round.
    for (const auto& c : {std::make_pair(60, 0xFF00FF00u), std::make_pair(59, 0xFFFFFFFFu)}) {
        info.general.ability.hp = c.first;
        card.bindData(row, info);
        EXPECT_EQ(text(card.m_pHp), std::to_string(c.first));
        EXPECT_EQ(card.m_pHp->getFrontColor(), c.second) << "HP " << c.first;
    }
    EXPECT_EQ(text(card.m_pAttackCaption), "外攻");
    EXPECT_EQ(text(card.m_pLevel), "Lv.20");
}

TEST_F(Cards, TheSoulCardShowsRangesCentredAndAtMostFourIcons) {
    tessel::CGeneralSoulCommItem card(project());
    ORVL::TSpeciesInfoCF row = species();
    // The species has six skills, so one is added to get seven, and the card is bound twice; both
    // the surplus and the second binding must still leave four icons.
    row.skillRates.push_back(row.skillRates.front()); // seven skills
    card.bindData(row);
    card.bindData(row);
    ASSERT_EQ(card.m_vSkillActions.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // This card's icon slots begin at layout element 15, not at 12 as on the normal card.
        EXPECT_EQ(card.m_vSkillActions[i]->getX(), card.getBaseInLayout(0, 15 + i)->getX());
        EXPECT_FALSE(card.m_vSkillActions[i]->m_pFrame->isVisible()) << "all open";
    }
    EXPECT_EQ(card.m_pSkillMarker->GetSubIndex(), 1);
    EXPECT_EQ(text(card.m_pHpRange),
              "[meta fontSize=\"16\" fontColor=\"4294967295\" /]60-[meta fontSize=\"16\" fontColor=\"4293572915\"/]90");
    tessel::CABase* seven = card.getBaseInLayout(0, 7);
    EXPECT_GT(card.m_pHpRange->getWidth(), 0);
    // Centred by the width of the laid-out text, so a range with more digits starts further left.
    EXPECT_EQ(card.m_pHpRange->getX(), seven->getX() + (seven->getWidth() - card.m_pHpRange->getWidth()) / 2);
    EXPECT_EQ(text(card.m_pSkillText), skillText("技能105", 1, "技能105的心法"));
}

TEST_F(Cards, TheMainCardValuesShareTheHeroRowColour) {
    const ORVL::TGeneralInfo hero = general(PanelPlayer::kHeroId);
    const struct {
        bool heroRow;
        // The order of the cases matters: clearing the hero rows lasts for the rest of the test,
        // so the case that needs them runs first. Without a row the four values fall back to
        // white.
        uint32_t colour;
    } cases[] = {{true, 0xFF3366FFu}, {false, 0xFFFFFFFFu}};
    for (const auto& c : cases) {
        if (!c.heroRow)
            data->m_stConfData.mainSpeciesInfos.clear();
        tessel::CMainGeneralCommItem card(project());
        card.bindData(species(PanelPlayer::kHeroId), hero);
        for (tessel::StringItem* v : {card.m_pAttack, card.m_pHp, card.m_pExtDefence, card.m_pIntDefence})
            EXPECT_EQ(v->getFrontColor(), c.colour);
        // Checked in both cases, so the class name must not depend on the rows that were cleared.
        EXPECT_EQ(text(card.m_pClassName), "镖头");
    }
}

} // namespace
} // namespace panels
