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

// ---- beauty attacks ----

TEST_F(FightAttacksTest, BeautyAttacksFollowTheirEdgeCases) {
    CXFightScene* scene = hold();
    CXHeroCard* own = card(true, 0);
    CXHeroCard* opp = card(false, 0);
    const void* black = factory()->getBlackLayer();

    // Beauty column 8: 3 full screen with the shot centred, 2 a normal attack with
    // the shot centred, 1 full screen with the shot on the beauty.
    struct PlaceCase {
        int skill;
        bool fullScreen;
        bool centred;
    };
    for (const PlaceCase& c :
         {PlaceCase{kBeautyPlaceSkill + 2, true, true}, PlaceCase{kBeautyPlaceSkill + 1, false, true},
          PlaceCase{kBeautyPlaceSkill, true, false}}) {
        opp->setCurrHP(1000);
        record(1, true, c.skill, -10);
        start(own, opp);
        ASSERT_GT(untilDone(), 0) << c.skill;
        EXPECT_EQ(sightingsOf(black).empty(), !c.fullScreen) << c.skill;
        EXPECT_EQ(effects(33, 0).empty(), !c.fullScreen) << c.skill;
        std::vector<Sighting> shots = effects(24, 3);
        ASSERT_EQ(shots.size(), 1u) << c.skill;
        Component* beauty = own->getLoveCard()->getCardImage();
        const opoint expected =
            c.centred ? opoint(scene->getWidth() / 2, scene->getHeight() / 2)
                      : opoint(beauty->getX() + beauty->getWidth() / 2, beauty->getY() + beauty->getHeight() / 2);
        EXPECT_EQ(shots[0].pos.x, expected.x) << c.skill;
        EXPECT_EQ(shots[0].pos.y, expected.y) << c.skill;
        EXPECT_LT(scene->getComponentIndexOf(factory()->getBlackLayer()), 0) << c.skill;
    }

    // A surviving defender gets the buff effect (beauty kind 5 in his image); a
    // falling one the death and no buff.
    tag_BuffTable kind5;
    ASSERT_TRUE(manager()->getLoveBufTableItem(6, kind5));
    ASSERT_EQ(kind5.c0, 5);
    const void* deathFrame = opp->heroImage()->getDieSprite()->GetAction(0)->GetAction(0);
    for (bool alive : {true, false}) {
        opp->setCurrHP(1000);
        record(1, true, kBeautyKindSkill + 5, alive ? -10 : -2000);
        m_attack.targetAlive = alive;
        start(own, opp);
        ASSERT_GT(untilDone(), 0);
        std::vector<Sighting> buffs = effects(25, kind5.c1);
        const bool buffInDefender =
            std::any_of(buffs.begin(), buffs.end(), [](const Sighting& s) { return s.parent == 3; });
        EXPECT_EQ(buffInDefender, alive);
        const bool died = std::any_of(m_sightings.begin(), m_sightings.end(),
                                      [&](const Sighting& s) { return s.frame == deathFrame; });
        EXPECT_EQ(died, !alive);
        EXPECT_EQ(opp->getHeroStatus() == HERO_STATUS_DEAD, !alive);
    }
    factory()->rebuildCallback(opp);

    // The full-screen shot starts at 0.8 of the choreography's length, the closing
    // picture 1.7 s in, and the callback after the closing has played.
    opp->setCurrHP(1000);
    record(1, true, kBeautyPlaceSkill + 2, -10);
    CCFiniteTimeAction* probe = factory()->createLoveFullScreenAction(own, opp, &m_attack);
    ASSERT_NE(probe, nullptr);
    const float length = probe->getDuration();
    probe->release();
    start(own, opp);
    ASSERT_GT(untilDone(), 0);
    ASSERT_EQ(sightingsOf(black).size(), 1u);
    ASSERT_EQ(effects(24, 3).size(), 1u);
    ASSERT_EQ(effects(33, 0).size(), 1u);
    const int64_t show = static_cast<int64_t>(sightingsOf(black)[0].at);
    auto near = [](int64_t d, float seconds) {
        const int64_t off = d - static_cast<int64_t>(seconds * 1000);
        return off >= -34 && off <= 34;
    };
    EXPECT_TRUE(near(static_cast<int64_t>(effects(24, 3)[0].at) - show, 0.8f * length)) << length;
    const Sighting closing = effects(33, 0)[0];
    EXPECT_TRUE(near(static_cast<int64_t>(closing.at) - show, 1.7f)) << closing.at << " " << show;
    CAction* closingArt = fightutil::effectCopy(manager()->getEffectPrj(), 33, 0, false);
    const float closingLength = fightutil::lengthOf(closingArt);
    delete closingArt;
    EXPECT_GE(static_cast<int64_t>(m_doneAt) + 34,
              static_cast<int64_t>(closing.at) + static_cast<int64_t>(closingLength * 1000));
    EXPECT_EQ(closing.pos.x, 0);
    EXPECT_FLOAT_EQ(closing.scaleX, 1.0f);

    // On the opponent's side the closing picture is mirrored at x 800.
    own->setCurrHP(1000);
    record(1, false, kBeautyPlaceSkill + 2, -10);
    start(opp, own);
    ASSERT_GT(untilDone(), 0);
    ASSERT_EQ(effects(33, 0).size(), 1u);
    EXPECT_EQ(effects(33, 0)[0].pos.x, 800);
    EXPECT_FLOAT_EQ(effects(33, 0)[0].scaleX, -1.0f);

    // A revival brings the fallen defender back; its heal goes to the attacker's bar.
    factory()->dieCallback(opp);
    own->setCurrHP(500);
    record(6, true, kBeautyPlaceSkill, 0);
    m_attack.heal = 50;
    start(own, opp);
    ASSERT_GT(untilDone(), 0);
    EXPECT_EQ(opp->getHeroStatus(), HERO_STATUS_FIGHTING);
    EXPECT_GE(scene->getComponentIndexOf(opp->getCardImage()), 0);
    EXPECT_EQ(own->getCurrHP(), 550);
}

// ---- battlefields ----

// The fixture report with a number of own beauties (battlefield list entries
// naming beauty 1001) and of opponent fighters.
ORVL::TPKReport fieldReport(size_t beauties, size_t defenders, int32_t entry = 1001) {
    ORVL::TPKReport report = wonFixtureReport();
    report.selfBattlefieldList.assign(beauties, entry);
    report.oppProfiles.resize(defenders, report.oppProfiles.back());
    return report;
}

TEST_F(FightAttacksTest, BattlefieldOneDealsItsHitsInTurn) {
    const tag_FightPara para{FIGHT_TYPE_PVP, 0, 4, -1};
    struct Case {
        size_t beauties;
        bool secondDown;                // the second defender has no hit points left
        std::vector<int> first, second; // the shakes of the two defenders
        int roll;
        int hp0, hp1; // after the clean-up, from 1000 each
        size_t portraits;
    };
    const Case cases[] = {
        {5, false, {-100, -100, -50}, {-100, -50}, 400, 750, 850, 5},
        {5, true, {-100, -100, -50}, {-100, -50}, 400, 600, 0, 5},
        {2, false, {-100}, {-100}, 250, 900, 900, 2},
        {8, false, {-100, -100, -50, -50}, {-100, -50, -50, -50}, 550, 700, 750, 7},
    };
    // The blast of the fixture lasts 4.5 s, so that the roll pops in (5 s after it is
    // made) and counts before it is dropped, as with the game's art.
    hold(para, fieldReport(5, 2));
    CXHeroCard* own = card(true, 0);
    for (const Case& c : cases) {
        manager()->getPKReport().selfBattlefieldList.assign(c.beauties, 1001);
        card(false, 0)->setCurrHP(1000);
        card(false, 1)->setCurrHP(c.secondDown ? 0 : 1000);
        card(false, 1)->setHeroStatus(HERO_STATUS_FIGHTING);
        record(7, true, 0, 0);
        start(own, card(false, 0));
        ASSERT_GT(untilDone(), 0) << c.beauties;
        std::vector<const void*> shaking;
        for (const Sighting& s : m_sightings) {
            if (s.shakeCard) {
                shaking.push_back(s.object);
            }
        }
        ASSERT_EQ(shaking.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            std::vector<int> hits;
            for (const Sighting& s : numbers()) {
                if (s.owner == shaking[i] && s.readings.count(9) != 0) {
                    hits.push_back(s.readings.at(9));
                }
            }
            EXPECT_EQ(hits, i == 0 ? c.first : c.second) << c.beauties << " " << i;
        }
        int rolled = -1;
        for (const Sighting& s : m_sightings) {
            rolled = std::max(rolled, s.rolledTo);
        }
        EXPECT_EQ(rolled, c.roll) << c.beauties;
        EXPECT_EQ(card(false, 0)->getCurrHP(), c.hp0) << c.beauties;
        EXPECT_EQ(card(false, 1)->getCurrHP(), c.hp1) << c.beauties;
        EXPECT_EQ(card(false, 1)->getHeroStatus() == HERO_STATUS_DEAD, c.hp1 == 0);
        // The portraits: without a layout for 1 or 2 they sit at (0, 0) with scale 0.
        CSprite* females = fightutil::projectSprite(runner.scene()->getProject(), 566);
        ASSERT_NE(females, nullptr);
        const void* portrait = females->GetAction(1)->GetAction(0);
        std::vector<Sighting> portraits;
        for (const Sighting& s : m_sightings) {
            if (s.frame == portrait && s.parent == 0) {
                portraits.push_back(s);
            }
        }
        EXPECT_EQ(portraits.size(), c.portraits) << c.beauties;
        EXPECT_EQ(effects(42, 0).size(), c.portraits) << c.beauties; // one glint each
        for (const Sighting& s : portraits) {
            if (c.beauties <= 2) {
                EXPECT_EQ(s.pos.x, 0);
                EXPECT_EQ(s.pos.y, 0);
                EXPECT_FLOAT_EQ(s.scaleX, 0.0f);
            } else {
                EXPECT_GT(s.scaleX, 0.0f);
            }
        }
    }

    // Stunt values at the int32 limits: the total and the negated hits are worked out
    // in 64 bits and clamped, so nothing overflows (UBSan) and every result that fits holds.
    ORVL::TBeautyBattlefield& stunt = data()->m_stConfData.beautyBattlefields[0];
    manager()->getPKReport().selfBattlefieldList.assign(5, 1001);
    struct Extreme {
        int32_t value;
        int shown; // the first defender's shakes, each
        int roll;
        bool emptied; // the clean-up takes every hit point, else it heals to full
    };
    for (const Extreme& e :
         {Extreme{INT32_MAX, -INT32_MAX, INT32_MAX, true}, Extreme{INT32_MIN, INT32_MAX, 0, false}}) {
        stunt.baseValue = e.value;
        stunt.externalValue = e.value;
        for (int i = 0; i < 2; ++i) {
            card(false, i)->setCurrHP(500);
            card(false, i)->setHeroStatus(HERO_STATUS_FIGHTING);
        }
        record(7, true, 0, 0);
        start(own, card(false, 0));
        ASSERT_GT(untilDone(), 0) << e.value;
        std::vector<int> first;
        const void* shaking = nullptr;
        int rolled = -1;
        for (const Sighting& s : m_sightings) {
            shaking = shaking == nullptr && s.shakeCard ? s.object : shaking;
            rolled = std::max(rolled, s.rolledTo);
        }
        for (const Sighting& s : numbers()) {
            if (s.owner == shaking && s.readings.count(9) != 0) {
                first.push_back(s.readings.at(9));
            }
        }
        EXPECT_EQ(first, std::vector<int>(3, e.shown)) << e.value;
        EXPECT_EQ(rolled, e.roll) << e.value;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(card(false, i)->getCurrHP(), e.emptied ? 0 : card(false, i)->getAllHP()) << e.value;
        }
    }
}

TEST_F(FightAttacksTest, BattlefieldsWithoutHitsAndWithMissingArtChangeOnlyWhatTheySay) {
    // An entry that names no portrait and a defender without a figure: nothing of
    // them is shown, and the clean-up still deals every hit.
    ORVL::TPKReport report = fieldReport(3, 2, 999);
    report.oppProfiles[1].generalId = 9999; // past every figure sheet
    hold({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    CXHeroCard* own = card(true, 0);
    CXHeroCard* opp = card(false, 0);
    for (int type : {8, 9, 10, 12, 13}) {
        own->setCurrHP(1000);
        opp->setCurrHP(1000);
        record(type, true, 0, -300);
        start(own, opp);
        ASSERT_GT(untilDone(), 0) << type;
        EXPECT_EQ(own->getCurrHP(), 1000) << type;
        EXPECT_EQ(opp->getCurrHP(), 1000) << type;
        EXPECT_TRUE(numbers().empty()) << type;
    }
    card(false, 1)->setCurrHP(1000);
    record(7, true, 0, 0);
    start(own, opp);
    ASSERT_GT(untilDone(), 0);
    size_t shaking = 0;
    for (const Sighting& s : m_sightings) {
        shaking += s.shakeCard ? 1 : 0;
    }
    EXPECT_EQ(shaking, 1u);
    EXPECT_EQ(effects(42, 0).size(), 3u);
    EXPECT_EQ(opp->getCurrHP() + card(false, 1)->getCurrHP(), 2000 - 300);
}

// ---- buff and debuff effects ----

TEST_F(FightAttacksTest, BuffEffectsFollowTheirEdgeCases) {
    CXFightScene* scene = hold();
    data()->m_stSetting.soundOn = true;
    lumora_test::SoundRecorder sounds;
    CXHeroCard* own = card(true, 0);
    CXHeroCard* opp = card(false, 0);
    Component* oppImage = opp->getCardImage();
    auto buffRow = [&](int kind) {
        tag_BuffTable row;
        EXPECT_TRUE(manager()->getGeneralBufTableItem(kind, row));
        EXPECT_EQ(row.c0, kind);
        return row;
    };

    // A stun on a defender already under blackout adds nothing.
    tag_BuffTable stun = buffRow(6);
    record(2, true, kGeneralKindSkill + 6);
    opp->setUnderBlackout(true);
    const int children = oppImage->getComponentsCount();
    CCFiniteTimeAction* nothing = factory()->createGeneralSkillBuffEffect(own, opp, &m_attack, &stun);
    EXPECT_FLOAT_EQ(nothing->getDuration(), 0.0f);
    scene->runAction(nothing);
    tick();
    EXPECT_EQ(oppImage->getComponentsCount(), children);
    opp->setUnderBlackout(false);

    // Lightning sits at (-115, -100) of the defender's image, or 2 widths further
    // right when the opponent strikes.
    tag_BuffTable lightning = buffRow(7);
    for (bool ownAttacks : {true, false}) {
        CXHeroCard* defender = ownAttacks ? opp : own;
        record(2, ownAttacks, kGeneralKindSkill + 7);
        begin();
        scene->runAction(
            factory()->createGeneralSkillBuffEffect(ownAttacks ? own : opp, defender, &m_attack, &lightning));
        watch(3);
        std::vector<Sighting> bolts = effects(25, lightning.c1);
        ASSERT_EQ(bolts.size(), 1u);
        EXPECT_EQ(bolts[0].parent, ownAttacks ? 3 : 2);
        const int w = defender->getCardImage()->getWidth();
        EXPECT_EQ(bolts[0].pos.x, ownAttacks ? -115 : -115 + 2 * w);
        EXPECT_EQ(bolts[0].pos.y, -100);
        watch(90);
    }

    // A drain of 40 grows the attacker's bar by 40 with the number and the sound after
    // 0.1 s; with heal 0 only the effect plays.
    tag_BuffTable drain = buffRow(2);
    for (int heal : {40, 0}) {
        own->setCurrHP(500);
        record(2, true, kGeneralKindSkill + 2);
        m_attack.heal = heal;
        begin();
        scene->runAction(factory()->createGeneralSkillBuffEffect(own, opp, &m_attack, &drain));
        watch(60);
        EXPECT_EQ(own->getCurrHP(), 500 + heal);
        ASSERT_EQ(effects(25, drain.c1).size(), 1u);
        const std::vector<int> plus = valuesIn(11);
        EXPECT_EQ(std::count(plus.begin(), plus.end(), 40), heal == 40 ? 1 : 0);
        std::vector<uint64_t> drains;
        for (const auto& sound : m_sounds) {
            if (contains(sound.first, "19jiaxue_22_16.ogg")) {
                drains.push_back(sound.second);
            }
        }
        if (heal == 0) {
            EXPECT_TRUE(drains.empty());
            EXPECT_TRUE(numbers().empty());
        } else {
            ASSERT_EQ(drains.size(), 1u);
            const int64_t after = static_cast<int64_t>(drains[0]) - static_cast<int64_t>(effects(25, drain.c1)[0].at);
            EXPECT_GE(after, 100 - 34);
            EXPECT_LE(after, 100 + 34);
        }
    }

    // Rows of 3 rounds and 1: the debuff step refreshes only the first, with 2 left;
    // a first debuff attack creates icons for both.
    scene->clearDebufferItems(false);
    record(2, true, kThreeAndOneRoundSkill);
    begin();
    scene->runAction(factory()->createDebuffAction(own, opp, &m_attack));
    tick(2);
    std::vector<CDeBufferItem*>& icons = scene->getDebuffItems(false);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->getDebuffEffectType(), 3);
    EXPECT_EQ(icons[0]->getLastNum(), 2);
    scene->clearDebufferItems(false);
    scene->updateDebufferItem(kThreeAndOneRoundSkill, false, 0, -10);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->getLastNum(), 3);
    EXPECT_EQ(icons[1]->getLastNum(), 1);

    // Skill 183 takes the stunt value of the other side's beauties: 4 give -300, 9 -500.
    for (size_t beauties : {4u, 9u}) {
        scene->clearDebufferItems(true);
        manager()->getPKReport().oppBattlefieldList.assign(beauties, 1001);
        manager()->getPKReport().oppBattlefieldId = 2;
        scene->updateDebufferItem(183, true, 2, 0);
        ASSERT_EQ(scene->getDebuffItems(true).size(), 1u);
        EXPECT_EQ(scene->getDebuffItems(true)[0]->getEffectLabel()->getString(),
                  CXFightScene::debuffEffectText(3, 2, beauties == 4 ? -300 : -500));
        EXPECT_EQ(scene->getDebuffItems(true)[0]->getLastNum(), 2);
    }

    // Three passive icons rise one after another, each with its name banner: the
    // second starts 0.2 s and the third 0.4 s after the previous one ended.
    ORVL::TSkillCF passive;
    passive.id = kGeneralKindSkill;
    for (int32_t type : {1, 3, 4}) {
        ORVL::TAffectRetCF row;
        row.attrType = type;
        row.value = 500;
        passive.affects.push_back(row);
    }
    std::vector<CBufferItem*> items;
    manager()->makeSkillBuffItems(passive, items);
    ASSERT_EQ(items.size(), 3u);
    for (CBufferItem* item : items) {
        own->addBuffItem(item);
    }
    begin();
    scene->runAction(factory()->createHeroBufferAction(own, nullptr));
    watch(400);
    std::vector<uint64_t> risen;
    for (CBufferItem* item : items) {
        std::vector<Sighting> seen = sightingsOf(item);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].parent, 2);
        risen.push_back(seen[0].at);
    }
    EXPECT_EQ(banners(), std::vector<std::string>(3, "skill170"));
    const int64_t gap1 = static_cast<int64_t>(risen[1] - risen[0]);
    const int64_t gap2 = static_cast<int64_t>(risen[2] - risen[1]);
    EXPECT_GE(gap2 - gap1, 200 - 34);
    EXPECT_LE(gap2 - gap1, 200 + 34);
    EXPECT_GT(gap1, 1200 + 200 - 34); // the rise itself lasts over 1.2 s
}

// ---- whole reports ----

TEST_F(FightAttacksTest, OneReportPerTypeAndTheTutorialReportsPlayToTheirEnd) {
    std::vector<std::pair<std::string, ORVL::TPKReport>> reports;
    for (int32_t type = 0; type <= 16; ++type) {
        reports.push_back({"type " + std::to_string(type), attackTypeReport(type)});
    }
    // The own hero is a fixture id above 9999, as the player's own figure is.
    reports.push_back({"tutorial 1", tutorialReport1(10001, "hero")});
    reports.push_back({"tutorial 2", tutorialReport2(10001, "hero")});
    for (const auto& [name, report] : reports) {
        ASSERT_NE(open({FIGHT_TYPE_REPLAY, 0, 7, -1}, report), nullptr) << name;
        testing::internal::CaptureStderr();
        const int ticks = runner.runToEnd(ReportGenerator::tickLimit(report));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_GE(ticks, 0) << name;
        // Every card is there: no attack completes for want of one.
        EXPECT_FALSE(contains(log, "CActionFactory: attack type")) << name << "\n" << log;
        tick(2);
    }
}

TEST_F(FightAttacksTest, ScreenshotsOfAFullScreenAttackAndOfBattlefieldOne) {
    CXFightScene* scene = hold({FIGHT_TYPE_PVP, 0, 4, -1}, fieldReport(5, 2));
    CXHeroCard* own = card(true, 0);
    CXHeroCard* opp = card(false, 0);
    for (CXHeroCard* c : {own, opp}) {
        scene->append(c->getLoveCard()->getCardImage());
        scene->append(c->getCardImage());
    }
    own->getCardImage()->setPosition(50, 88);
    opp->getCardImage()->setPosition(510, 88);

    // The full-screen attack at its middle: the black layer covers the field.
    record(1, true, kBeautyPlaceSkill + 2, -10);
    CCFiniteTimeAction* probe = factory()->createLoveFullScreenAction(own, opp, &m_attack);
    const float length = probe->getDuration();
    probe->release();
    start(own, opp);
    runFor(0.95f + 0.15f + length / 2);
    ASSERT_GE(scene->getComponentIndexOf(factory()->getBlackLayer()), 0);
    using screentest::ScreenHarness;
    ScreenHarness::Shot shot = shoot("full_screen_attack");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    const int w = ScreenHarness::kWidth;
    // The black layer hides the heads drawn under it; the backdrop (120 x 160 at the
    // origin), the skill's name (at 450, 200) and the first burst (at 350, 340,
    // scaled 3) are drawn over it.
    EXPECT_EQ(ScreenHarness::paintedIn(shot.rgba, w, 200, 20, 335, 50), 0);
    EXPECT_EQ(ScreenHarness::paintedIn(shot.rgba, w, 0, 0, 120, 160), 120 * 160);
    EXPECT_GT(ScreenHarness::paintedIn(shot.rgba, w, 450, 200, 307, 107), 307 * 107 * 9 / 10);
    EXPECT_EQ(ScreenHarness::paintedIn(shot.rgba, w, 350, 340, 450, 140), 450 * 140);
    EXPECT_GE(scene->getComponentIndexOf(own->getLoveCard()->loveImage()->getSkillCharacter()), 0);
    ASSERT_GT(untilDone(), 0);

    // Battlefield 1 with its shaking cards and portraits: the backdrop (sprite 977 of
    // the scene's project) under them.
    record(7, true, 0, 0);
    start(own, opp);
    bool both = false;
    for (int i = 0; i < 600 && !both; ++i) {
        watch(1);
        int cards = 0;
        for (int k = 0; k < scene->getComponentsCount(); ++k) {
            cards += dynamic_cast<HeroShakeCard*>(scene->getComponent(k)) != nullptr ? 1 : 0;
        }
        both = cards == 2 && effects(42, 0).size() == 5;
    }
    ASSERT_TRUE(both);
    watch(14);
    // While the battlefield plays, its backdrop and the shaking cards' figures are
    // drawn over the field, whose card texts lie under them until it ends.
    for (const char* under : {"战力", "b", "e", "a", "u", "0", "1", "50"})
        runner.harness().allowCovered(under);
    shot = shoot("battlefield_1");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    // The backdrop's art (200 x 120 at the origin, its top above the portraits) over
    // the field, which is not black.
    EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(100, 10), 0x3B1F4A)) << std::hex << shot.rgbAt(100, 10);
    EXPECT_EQ(ScreenHarness::paintedIn(shot.rgba, w, 300, 250, 300, 100), 300 * 100);
    CSprite* backdropArt = fightutil::projectSprite(scene->getProject(), 977);
    ASSERT_NE(backdropArt, nullptr);
    const void* backdropFrame = backdropArt->GetAction(0)->GetAction(0);
    EXPECT_EQ(std::count_if(m_sightings.begin(), m_sightings.end(),
                            [&](const Sighting& s) { return s.frame == backdropFrame && s.parent == 0; }),
              1);
    ASSERT_GT(untilDone(), 0);
}

} // namespace
