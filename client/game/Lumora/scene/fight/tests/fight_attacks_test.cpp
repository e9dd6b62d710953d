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
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(valuesIn(9), std::vector<int>{-120});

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

// ---- general attacks ----

TEST_F(FightAttacksTest, GeneralAttacksFollowTheirEdgeCases) {
    hold();
    CXHeroCard* own = card(true, 0);
    CXHeroCard* opp = card(false, 0);
    Component* oppFigure = opp->heroImage()->getNormalCharacter();
    CXLoveCard* ownBeauty = own->getLoveCard();

    // A normal strike of 0: no bar change and no number, but the hit, the sway and the anger.
    opp->setCurrHP(500);
    ownBeauty->setCurrAngry(50);
    record(2, true, 0, 0);
    m_attack.selfAngerChange = 10;
    start(own, opp);
    track(oppFigure);
    ASSERT_GT(untilDone(), 0);
    EXPECT_EQ(opp->getCurrHP(), 500);
    EXPECT_TRUE(numbers().empty());
    EXPECT_EQ(effects(39, 0).size(), 1u);
    EXPECT_NE(m_firstMove, 0u);
    EXPECT_EQ(oppFigure->getX(), 0);
    EXPECT_EQ(ownBeauty->getCurrAngry(), 60);

    // A dodged skill strike: no hit, no blood, no death even though tag 7 says so;
    // the dodge banner names skill tag 17 after the attacker's own.
    record(2, true, kGeneralKindSkill + 1, -100);
    m_attack.hitResult = 2;
    m_attack.targetAlive = false;
    m_attack.dodgeNameId = kGeneralKindSkill + 3;
    start(own, opp);
    ASSERT_GT(untilDone(), 0);
    EXPECT_EQ(opp->getCurrHP(), 500);
    EXPECT_EQ(opp->getHeroStatus(), HERO_STATUS_WAITING);
    EXPECT_TRUE(effects(28, 1).empty());
    EXPECT_EQ(effects(24, 1).size(), 1u); // the shot still flies
    EXPECT_TRUE(numbers().empty());
    EXPECT_EQ(banners(), (std::vector<std::string>{"skill171", "skill173"}));

    // Double strikes: the first hit leaves at least 1 hit point and the record keeps
    // the second; anger +1 changes only in the second hit.
    struct DoubleCase {
        int hp;
        int damage;
        int anger;
        int first;
        int second;
        int secondAnger;
    };
    for (const DoubleCase& c : {DoubleCase{1000, -300, 1, -150, -150, 1}, DoubleCase{100, -300, 21, -99, -201, 11},
                                DoubleCase{1000, -301, -1, -150, -151, -1}}) {
        opp->setCurrHP(c.hp);
        ownBeauty->setCurrAngry(50);
        record(2, true, kDoubleSkill, c.damage);
        m_attack.selfAngerChange = c.anger;
        start(own, opp);
        EXPECT_EQ(m_attack.damage, c.second) << c.hp;
        EXPECT_EQ(m_attack.selfAngerChange, c.secondAnger) << c.anger;
        EXPECT_EQ(ownBeauty->getCurrAngry(), 50 + c.anger);
        ASSERT_GT(untilDone(), 0);
        EXPECT_EQ(numbers().size(), 2u);
        EXPECT_EQ(valuesIn(9), (std::vector<int>{c.first, c.second})) << c.hp;
        EXPECT_EQ(opp->getCurrHP(), std::max(0, c.hp + c.damage));
    }

    // A counter with a skill shot of length L: the normal shot at 0.1 s + L / 2, the
    // sway at L / 2 + 0.2 s and the hit at L / 2 + 0.3 s (skill 105 has no banner).
    opp->setCurrHP(500);
    tag_AttackTable row;
    ASSERT_TRUE(manager()->getGeneralAttackTableItem(105, row));
    record(4, true, 105, -50);
    CCFiniteTimeAction* probe = factory()->createGeneralSkillShootAction(own, opp, &m_attack, &row);
    const float half = probe->getDuration() / 2;
    probe->release();
    ASSERT_GT(half, 0.05f);
    start(own, opp);
    track(oppFigure);
    ASSERT_GT(untilDone(), 0);
    // Times from the skill shot, which starts 0.1 s in (a new tree takes up to four
    // frames to start moving); the watcher sees each step up to two frames late, and
    // the sway moves 0.15 s after it starts.
    auto near = [](uint64_t at, uint64_t from, float seconds) {
        const int64_t d = static_cast<int64_t>(at) - static_cast<int64_t>(from) - static_cast<int64_t>(seconds * 1000);
        return d >= -34 && d <= 34;
    };
    std::vector<Sighting> skillShot = effects(24, row.c1);
    std::vector<Sighting> shot = effects(38, 0);
    std::vector<Sighting> hit = effects(39, 0);
    ASSERT_EQ(skillShot.size(), 1u);
    ASSERT_EQ(shot.size(), 1u);
    ASSERT_EQ(hit.size(), 1u);
    const uint64_t base = skillShot[0].at;
    EXPECT_TRUE(base >= 100 && base <= 100 + 4 * 17) << base;
    EXPECT_TRUE(near(shot[0].at, base, half)) << shot[0].at << " " << base << " " << half;
    EXPECT_TRUE(near(m_firstMove, base, half + 0.1f + 0.15f)) << m_firstMove;
    EXPECT_TRUE(near(hit[0].at, base, half + 0.2f)) << hit[0].at;
    EXPECT_EQ(hit[0].parent, 3); // inside the defender's card image

    // A debuff attack with a beauty poison plays only the poison and the two blood parts.
    opp->setCurrHP(500);
    own->setCurrHP(500);
    record(0, true, kBeautyKindSkill, -30);
    m_attack.heal = 20;
    start(own, opp);
    ASSERT_GT(untilDone(), 0);
    tag_BuffTable poison;
    ASSERT_TRUE(manager()->getLoveBufTableItem(1, poison));
    ASSERT_EQ(poison.c0, 0);
    ASSERT_EQ(effects(25, poison.c1).size(), 1u);
    EXPECT_EQ(effects(25, poison.c1)[0].parent, 3);
    ASSERT_EQ(numbers().size(), 2u);
    const std::vector<int> damage = valuesIn(9);
    const std::vector<int> heal = valuesIn(11);
    EXPECT_EQ(std::count(damage.begin(), damage.end(), -30), 1);
    EXPECT_EQ(std::count(heal.begin(), heal.end(), 20), 1);
    EXPECT_TRUE(effects(24, 3).empty());
    EXPECT_TRUE(effects(28, 3).empty());
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(opp->getCurrHP(), 470);
    EXPECT_EQ(own->getCurrHP(), 520);
}

} // namespace
