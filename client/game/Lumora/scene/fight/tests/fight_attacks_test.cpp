// The attack builders on the real client: the building blocks, the dispatch of
// every attack type with and without its cards, and the general, beauty,
// battlefield and buff attacks, each from the numbers of its edge cases.
#include "fight_attacks_fixture.h"

#include <algorithm>

#include "CFightHeadItem.h"
#include "SystemManager.h"

using namespace tessel;
using namespace fighttest;

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// ---- building blocks ----

TEST_F(FightAttacksTest, BuildingBlocksFollowTheirNumbers) {
    CXFightScene* scene = hold();
    CXHeroCard* own = card(true, 0);
    CXHeroCard* opp = card(false, 0);

    // A hit of -120 on 100 hit points leaves 0 and shows the minus glyph of sprite 9.
    opp->setCurrHP(100);
    record(2, true, 0, -120);
    start(own, opp);
    ASSERT_GT(untilDone(), 0);
    EXPECT_EQ(opp->getCurrHP(), 0);
    std::vector<Sighting> shown = numbers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].digits, 9);
    EXPECT_EQ(shown[0].value, -120);

    // Digit sprites by value and type: a heal uses 11 whatever the type; below 1,
    // types 1, 6 and 11 use 10 and type 7 none.
    struct NumberCase {
        int type;
        int value;
        int digits;
    };
    for (const NumberCase& c : {NumberCase{2, 35, 11}, NumberCase{7, 35, 11}, NumberCase{4, -5, 9},
                                NumberCase{0, -5, 9}, NumberCase{1, -5, 10}, NumberCase{6, 0, 10},
                                NumberCase{11, -5, 10}, NumberCase{7, -5, -1}, NumberCase{12, -5, -1}}) {
        record(c.type, true, 0, c.value);
        NumberAction* number = factory()->createDamageNumAction(opp, &m_attack, c.value);
        ASSERT_NE(number, nullptr);
        int decoded = -1;
        for (int sprite : {9, 10, 11}) {
            if (decode(number->getNumber(), sprite) == c.value) {
                decoded = sprite;
                break;
            }
        }
        EXPECT_EQ(decoded, c.digits) << c.type << " " << c.value;
        number->release();
    }
    EXPECT_EQ(factory()->createDamageNumAction(opp, nullptr, -5), nullptr);

    // Column 8 of 2 centres the general shot in the window on either side; 0 puts it
    // on the attacker's image.
    tag_AttackTable centred, onCard;
    ASSERT_TRUE(manager()->getGeneralAttackTableItem(205, centred));
    ASSERT_TRUE(manager()->getGeneralAttackTableItem(105, onCard));
    onCard.c8 = 0;
    onCard.c10 = -1;
    struct ShotCase {
        const tag_AttackTable* row;
        bool ownSide;
    };
    for (const ShotCase& c : {ShotCase{&centred, true}, ShotCase{&centred, false}, ShotCase{&onCard, true}}) {
        CXHeroCard* attacker = c.ownSide ? own : opp;
        attacker->getCardImage()->setPosition(c.ownSide ? 50 : 510, 88);
        record(2, c.ownSide, 205);
        begin();
        scene->runAction(factory()->createGeneralSkillShootAction(attacker, nullptr, &m_attack, c.row));
        watch(2);
        std::vector<Sighting> shots = effects(24, c.row->c1);
        ASSERT_EQ(shots.size(), 1u);
        Component* image = attacker->getCardImage();
        const opoint expected =
            c.row == &centred ? opoint(scene->getWidth() / 2, scene->getHeight() / 2)
                              : opoint(image->getX() + image->getWidth() / 2, image->getY() + image->getHeight() / 2);
        EXPECT_EQ(shots[0].pos.x, expected.x) << c.ownSide;
        EXPECT_EQ(shots[0].pos.y, expected.y) << c.ownSide;
        // Both rows mirror the opponent's shot.
        EXPECT_FLOAT_EQ(shots[0].scaleX, (c.ownSide ? 1.0f : -1.0f) * c.row->c7 / 10.0f);
        watch(60);
    }

    // Anger mode 3 applies both changes to the attacker's own beauty; mode 4 nothing.
    CXLoveCard* ownBeauty = own->getLoveCard();
    CXLoveCard* oppBeauty = opp->getLoveCard();
    ownBeauty->setCurrAngry(50);
    oppBeauty->setCurrAngry(50);
    record(2);
    m_attack.selfAngerChange = 20;
    m_attack.oppAngerChange = -10;
    m_attack.angerChangeMode = 3;
    CCFiniteTimeAction* both = factory()->createAngryChangeAction(own, opp, &m_attack);
    EXPECT_EQ(ownBeauty->getCurrAngry(), 60);
    EXPECT_EQ(oppBeauty->getCurrAngry(), 50);
    both->release();
    m_attack.angerChangeMode = 4;
    CCFiniteTimeAction* none = factory()->createAngryChangeAction(own, opp, &m_attack);
    EXPECT_FLOAT_EQ(none->getDuration(), 0.0f);
    EXPECT_EQ(ownBeauty->getCurrAngry(), 60);
    none->release();

    // Death takes both images off the field; revival brings both back, the beauty first.
    Component* hero = own->getCardImage();
    Component* beauty = ownBeauty->getCardImage();
    scene->append(beauty);
    scene->append(hero);
    factory()->dieCallback(own);
    EXPECT_LT(scene->getComponentIndexOf(hero), 0);
    EXPECT_LT(scene->getComponentIndexOf(beauty), 0);
    EXPECT_EQ(own->getHeroStatus(), HERO_STATUS_DEAD);
    EXPECT_EQ(own->getHeadItem()->getGeneralStatus(), HERO_STATUS_DEAD);
    factory()->rebuildCallback(own);
    ASSERT_GE(scene->getComponentIndexOf(beauty), 0);
    EXPECT_LT(scene->getComponentIndexOf(beauty), scene->getComponentIndexOf(hero));
    EXPECT_EQ(own->getHeroStatus(), HERO_STATUS_FIGHTING);
    EXPECT_EQ(own->getHeadItem()->getGeneralStatus(), HERO_STATUS_FIGHTING);
    factory()->dieCallback(nullptr);
    factory()->rebuildCallback(nullptr);
}

// ---- dispatch ----

// The skill each type plays in the dispatch tables: one with a table row where it matters.
int skillFor(int type) {
    switch (type) {
    case 0:
        return kGeneralKindSkill + 2; // the drain
    case 1:
        return kBeautyPlaceSkill + 2; // full screen
    case 4:
        return 105;
    case 6:
        return kBeautyPlaceSkill;
    default:
        return 0;
    }
}

TEST_F(FightAttacksTest, EveryTypeCompletesOnceAtTheEndOfItsTree) {
    CXFightScene* scene = hold();
    SystemManager::getSystemInstance()->setCocosFPSSpeed(2.8f);
    CXHeroCard* own = card(true, 0);
    CXHeroCard* opp = card(false, 0);
    std::map<int, std::vector<std::string>> fieldBanners;
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 99}) {
        own->setCurrHP(1000);
        opp->setCurrHP(1000);
        record(type, true, skillFor(type), -10);
        m_attack.heal = type == 6 ? 50 : 0;
        const int children = scene->getComponentsCount();
        CCAction* tree = start(own, opp);
        ASSERT_NE(tree, nullptr) << type;
        EXPECT_EQ(done.calls, 0) << type;
        const int ticks = untilDone();
        ASSERT_GE(ticks, 1) << type;
        if (type == 5 || type == 16 || type == 99) {
            EXPECT_EQ(ticks, 1) << type;
            EXPECT_TRUE(m_sightings.empty()) << type;
            EXPECT_EQ(scene->getComponentsCount(), children) << type;
        } else if (type != 3) {
            // The tree ran: something was drawn and the call came at its end, not at once.
            EXPECT_GT(ticks, 10) << type;
            EXPECT_FALSE(m_sightings.empty()) << type;
        }
        watch(120);
        EXPECT_EQ(done.calls, 1) << type;
        if (type >= 7) {
            fieldBanners[type] = banners();
        }
    }
    for (int type = 7; type <= 15; ++type) {
        const int field = std::min(type - 6, 7);
        EXPECT_EQ(fieldBanners[type], std::vector<std::string>{"battlefield" + std::to_string(field)}) << type;
    }
}

TEST_F(FightAttacksTest, AMissingCardCompletesTheTypesThatAnimateItAtOnce) {
    hold();
    SystemManager::getSystemInstance()->setCocosFPSSpeed(2.8f);
    CXHeroCard* own = card(true, 0);
    CXHeroCard* opp = card(false, 0);
    CXHeroCard* plain = card(true, 1); // no beauty
    struct Case {
        int type;
        int heal;
        int skill;
        bool attacker;
        bool defender;
        const char* missing; // null: the tree plays
    };
    const Case cases[] = {
        {0, 0, kGeneralKindSkill + 2, false, true, "attacker"}, // the drain animates the attacker
        {0, 0, kGeneralKindSkill + 5, false, true, nullptr},    // poison does not
        {0, 0, kGeneralKindSkill + 5, true, false, "defender"},
        {1, 0, 0, false, true, "attacker"},
        {1, 0, 0, true, false, "defender"},
        {2, 0, 0, false, true, "attacker"},
        {2, 0, 0, true, false, "defender"},
        {4, 0, 105, false, true, "attacker"},
        {4, 0, 105, true, false, "defender"},
        {6, 50, 0, false, true, "attacker"},
        {6, 50, 0, true, false, "defender"},
        {6, 0, 0, true, false, nullptr}, // a revival without heal needs no defender
        {7, 0, 0, false, true, "attacker"},
        {7, 0, 0, true, false, nullptr},
        {8, 0, 0, true, false, "defender"},
        {9, 0, 0, true, false, nullptr},
        {9, 0, 0, false, true, "attacker"},
        {10, 0, 0, true, false, "defender"},
        {11, 0, 0, true, false, "defender"},
        {12, 0, 0, true, false, "defender"},
        {13, 0, 0, true, false, "defender"},
        {14, 0, 0, false, true, "attacker"},
        {15, 0, 0, true, false, "defender"},
    };
    for (const Case& c : cases) {
        record(c.type, true, c.skill, -10);
        m_attack.heal = c.heal;
        testing::internal::CaptureStderr();
        start(c.attacker ? own : nullptr, c.defender ? opp : nullptr);
        const int ticks = untilDone();
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string line = "attack type " + std::to_string(c.type) + " without its ";
        if (c.missing != nullptr) {
            EXPECT_EQ(ticks, 1) << c.type << " " << c.missing;
            EXPECT_TRUE(contains(log, line + c.missing)) << log;
        } else {
            EXPECT_GT(ticks, 10) << c.type;
            EXPECT_FALSE(contains(log, line)) << log;
        }
        watch(60);
        EXPECT_EQ(done.calls, 1) << c.type;
    }
    // A beauty attack by a fighter without a beauty.
    for (int type : {1, 6}) {
        record(type, true, 0, -10);
        testing::internal::CaptureStderr();
        start(plain, opp);
        EXPECT_EQ(untilDone(), 1) << type;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(contains(log, "attack type " + std::to_string(type) + " without its beauty")) << log;
    }
}

} // namespace
