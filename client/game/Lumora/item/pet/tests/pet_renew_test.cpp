// The aptitude rebuild tab in the cultivation scene on the real client, after the
// login road on "play": captions and colours by range, the costs and the VIP
// gate, the confirmation rule, request 18 as the stand-in decoded it, the change
// markers after its reply and the talent skill slots. Buttons are tapped where
// the player sees them. Each case runs in a process of its own.
#include "../../../scene/pet/tests/pet_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GeneralMsg.h"
#include "PetOptRenew.h"
#include "PetOptScene.h"
#include "PetRenewConfirmPanel.h"
#include "SceneRegistry.h"
#include "PlayerFixtures.h"
#include "StandinRenewScenario.h"
#include "StandinServer.h"
#include "StudioModel.h"

namespace renewtest {

using namespace tessel;
using roadtest::labelText;
using screentest::ScreenHarness;

// The general under test is its own species; its talent skills are 701 to 703.
const int16_t kPet = 1060;
// In a skill id the hundreds are the layer and the rest is the skill: 701, 801 and 901 are one
// skill at layers 7, 8 and 9.
const int16_t kTalent[3] = {701, 702, 703};
const uint32_t kWhite = 0xFFFFFFFFu;
const uint32_t kBlue = 0xFF3366FFu;
const uint32_t kPurple = 0xFFC12FDBu;
const uint32_t kOrange = 0xFFFF9933u;

class RenewTest : public pettest::PetScreenTest {
protected:
    // The home, the cultivation items and VIP rows, the general (aptitudes all
    // 50 in ranges (100, 0), three learned skills) and the rebuild tab on it.
    void enter(int32_t vip = 4) {
        // A fatal check in a helper leaves only the helper, not the case that called it.
        ASSERT_NE(enterHome(), nullptr);
        ORVL::TConfData& conf = data()->m_stConfData;
        petfix::addCultivationItems(conf, data()->m_nZoneId);
        petfix::addVipLevels(conf);
        standin::addRenewConf(conf);
        ORVL::TSpeciesInfoCF s;
        s.id = kPet;
        s.name = "萧峰";
        s.petName = s.name;
        s.quality = 4;
        s.speciesType = 1;
        // These rates list the talent skills of the species, and their order is the order of the
        // slots on the tab.
        for (int16_t id : kTalent) {
            ORVL::TSkillRateCF rate;
            rate.skillId = id;
            s.skillRates.push_back(rate);
        }
        s.abilAttr = range(100, 0);
        conf.speciesInfos[kPet] = s;
        const char* const names[3] = {"降龙十八掌", "擒龙功", "打狗棒法"};
        // Each talent gets a row for three layers under one name: for i = 1 these are 702, 802 and
        // 902, all 擒龙功. The casts are needed because adding an int makes the sum an int, and the
        // list must hold a single type.
        for (int i = 0; i < 3; ++i)
            for (int16_t id :
                 {kTalent[i], static_cast<int16_t>(kTalent[i] + 100), static_cast<int16_t>(kTalent[i] + 200)}) {
                ORVL::TSkillCF k;
                k.id = id;
                // Integer division keeps the hundreds: 802 / 100 is layer 8.
                k.layer = static_cast<int16_t>(id / 100);
                k.name = names[i];
                k.desc = "desc" + std::to_string(id);
                conf.skills[id] = k;
            }
        ORVL::TGeneralInfo g = ORVL::fixtures::generalInfo(kPet, 20, 0, 4321);
        g.star = 3;
        // 801 is the first talent at layer 8; 555 and 556 belong to none of the talents and bring
        // the number of learned skills to three.
        g.general.skills = {801, 555, 556};
        // All aptitudes at 50 of 100 stay below the two top colours, so a plain tap on a rebuild
        // button sends the request without asking first.
        setAptitudes(g.general.ability, 50, 50, 50, 50, 50);
        data()->m_stLoginData.generals[kPet] = g;
        // Starting with no items, a case sees prices until it calls holdItem.
        data()->m_stLoginData.items.clear();
        data()->m_stProfile.vip.vipLvl = vip;
        data()->m_bPetRenewFirst = true;
        // Code 0 with the general as it stands, unless a case queues its own answer.
        standin::addEntries(server().scenario(), {standin::renewReply(g)});
        // The cultivation host is registered by its own feature; this process
        // shows it whatever the table holds.
        SceneRegistry::registerScene(SCENE_PET_OPT, [](CProject* project) { return new PetOptScene(project); });
        // The first argument selects the tab and the second the general it opens on.
        TScenePara para;
        para.arg = PET_OPT_RENEW;
        para.arg2 = kPet;
        showAfresh(SCENE_PET_OPT, &para, true);
        ASSERT_NE(host(), nullptr);
        ASSERT_NE(tab(), nullptr);
    }
    PetOptScene* host() { return screen.currentScene<PetOptScene>(SCENE_PET_OPT); }
    // No request out and the rebuild effect, which locks input, over.
    bool settled() { return idle() && host()->m_nInputLockCount == 0; }
    PetOptRenew* tab() { return host()->m_pRenewPanel; }
    ORVL::TGeneralInfo& general() { return data()->m_stLoginData.generals[kPet]; }
    // Shows the same tab again so that it reads the changed data, then ticks once. Cases edit the
    // configuration or the general first and call this afterwards; the labels keep their old state
    // until then.
    void refresh() {
        host()->showPanel(PET_OPT_RENEW);
        screen.tick();
    }
    // The panel object alone does not mean that it is open, so it is returned only while it stands
    // among the host's pop-ups, and null otherwise.
    PetRenewConfirmPanel* confirmation() {
        PetRenewConfirmPanel* panel = host()->m_pRenewConfirmPanel;
        return panel != nullptr && host()->hasPopComponent(panel) ? panel : nullptr;
    }
    // Every pair (upper, lower) of the same range.
    static ORVL::TAbilAttr range(int32_t upper, int32_t lower) {
        ORVL::TAbilAttr r;
        // The larger end belongs in the fields ending in Min, the smaller in those ending in Max;
        // with range(100, 0) an aptitude equals its percentage.
        r.extAttackMin = r.extDefenceMin = r.param4 = r.hpMin = r.intAttackMin = r.intDefenceMin = upper;
        r.extAttackMax = r.extDefenceMax = r.param5 = r.hpMax = r.intAttackMax = r.intDefenceMax = lower;
        return r;
    }
    static void setAptitudes(ORVL::TAbility& a, int32_t extAttack, int32_t extDefence, int32_t hp, int32_t intAttack,
                             int32_t intDefence) {
        // The order is external attack, external defence, HP, internal attack, internal defence.
        // The arrays given to rebuiltGeneral below use the same order.
        a.extAttack = extAttack;
        a.extDefence = extDefence;
        a.hp = hp;
        a.intAttack = intAttack;
        a.intDefence = intDefence;
    }
    void holdItem(int32_t item, int32_t count) { data()->m_stLoginData.items[item] = count; }
    void tapButton(int tag) { tapSprite(tab(), tag, tab()->getX(), tab()->getY()); }
    // A visible flag is not enough: the component must also still be among the tab's own, as an
    // icon taken off the tab can keep its flag.
    bool shownOnTab(Component* c) { return c != nullptr && c->isVisible() && tab()->getComponentIndexOf(c) >= 0; }
    int overlays() {
        return static_cast<int>(copiesOf(tab()->m_vSkillIcons, PetOptRenew::kSkillOverlayObject, 0).size());
    }
};

TEST_F(RenewTest, CaptionsAndColoursFollowTheAttackTypeAndTheRange) {
    enter();
    // A reference into the configuration, so each change below takes effect at the next refresh.
    ORVL::TSpeciesInfoCF& species = data()->m_stConfData.speciesInfos[kPet];
    struct Case {
        const char* name;
        int32_t attackType;
        int32_t extAttack, intAttack;
        const char* caption;
        const char* attackText;
        uint32_t attackColour;
    } cases[] = {
        // External range (100, 0), internal (1000, 0): each reads its own pair.
        {"external", 0, 59, 60, "外攻资质", "59", kBlue},
        {"internal", 1, 59, 60, "内攻资质", "60", kWhite},
    };
    // Only the internal range is widened to 1000. External 59 is 59% and blue; internal 60 is 6%
    // and white, whereas reading it against the external pair would make it purple.
    species.abilAttr = range(100, 0);
    species.abilAttr.intAttackMin = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        species.attackType = c.attackType;
        general().general.ability.extAttack = c.extAttack;
        general().general.ability.intAttack = c.intAttack;
        refresh();
        EXPECT_EQ(labelText(tab()->m_pAttackKeyText), c.caption);
        EXPECT_EQ(labelText(tab()->m_pAttackAptText), c.attackText);
        EXPECT_EQ(tab()->m_pAttackAptText->getFrontColor(), c.attackColour);
    }

    species.attackType = 0;
    species.abilAttr = range(100, 0);
    // In the range (100, 0) the steps lie at 60 and 80: 59 is still blue, 60 turns purple, 80
    // turns orange. Values outside the range, the int32 extremes included, are white.
    struct Colour {
        int32_t value;
        uint32_t colour;
    } colours[] = {{59, kBlue},   {60, kPurple}, {80, kOrange},       {100, kOrange},
                   {120, kWhite}, {-1, kWhite},  {INT32_MAX, kWhite}, {INT32_MIN, kWhite}};
    for (const Colour& c : colours) {
        SCOPED_TRACE(c.value);
        general().general.ability.hp = c.value;
        refresh();
        EXPECT_EQ(labelText(tab()->m_pHpAptText), std::to_string(c.value));
        EXPECT_EQ(tab()->m_pHpAptText->getFrontColor(), c.colour);
    }
    {
        SCOPED_TRACE("equal ends");
        // A range without width has no percentage and would lead to a division by zero; the label
        // stays white although the value equals both ends.
        species.abilAttr.hpMin = species.abilAttr.hpMax = 50;
        general().general.ability.hp = 50;
        refresh();
        EXPECT_EQ(tab()->m_pHpAptText->getFrontColor(), kWhite);
    }
    {
        SCOPED_TRACE("the class row's ranges replace the species'");
        // The two ranges give 80 different colours: 8% and white in the species range, 80% and
        // orange in the class row's, so the colour tells which one was used.
        species.abilAttr = range(1000, 0);
        general().general.ability.extDefence = 80;
        general().general.classPlus = 2;
        ORVL::TSpeciesClassCF row;
        // The row must match both star and class level; the species range comes back below as soon
        // as the class differs.
        row.star = general().star;
        row.classLevel = 2;
        row.abilAttr = range(100, 0);
        data()->m_stConfData.speciesClasses[kPet] = {row};
        refresh();
        EXPECT_EQ(tab()->m_pExtDefAptText->getFrontColor(), kOrange);
        general().general.classPlus = 1; // no row for class 1: the species' range again
        refresh();
        EXPECT_EQ(tab()->m_pExtDefAptText->getFrontColor(), kWhite);
    }
}

TEST_F(RenewTest, GoodAptitudesWithThreeSkillsAskFirstUnlessTheReminderIsOff) {
    enter();
    holdItem(PetOptRenew::kNormalItem, 2);
    struct Case {
        const char* name;
        std::vector<int16_t> skills;
        bool remind;
        bool asks;
    } cases[] = {
        {"three skills, reminder on", {801, 555, 556}, true, true},
        {"three skills, reminder off", {801, 555, 556}, false, false},
        {"two skills", {801, 555}, true, false},
    };
    // Counts the rebuild requests expected so far; it runs on through the cases because the
    // recorded requests are not cleared between them.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // HP 60, attack 80, defences 100 and 50: three in the two top colours.
        setAptitudes(general().general.ability, 80, 100, 60, 10, 50);
        general().general.skills = c.skills;
        // Set in each case, since confirming with the box ticked in the first one switches the
        // reminder off.
        data()->m_bPetRenewFirst = c.remind;
        refresh();
        tapButton(PetOptRenew::kNormalButton);
        screen.tick();
        EXPECT_EQ(confirmation() != nullptr, c.asks);
        if (PetRenewConfirmPanel* panel = confirmation()) {
            // Waiting until all is quiet proves that the tap sent nothing late, which an immediate
            // count could miss.
            screen.tickUntil([&] { return settled(); });
            EXPECT_EQ(requestsOf(PetOptRenew::kCommand).size(), sent) << "nothing before the answer";
            EXPECT_FALSE(tab()->m_bShowChange);
            // The box ticked and confirmed: the rebuild goes out and the reminder is off.
            tapSprite(panel, PetRenewConfirmPanel::kTagCheckBox, panel->getX(), panel->getY());
            tapSprite(panel, PetRenewConfirmPanel::kTagConfirm, panel->getX(), panel->getY());
            // The ticked box is stored on confirming, so the next rebuild would go out without a
            // question.
            EXPECT_FALSE(data()->m_bPetRenewFirst);
        }
        // Each case ends in exactly one more request, whether it went out at once or after the
        // confirmation.
        ASSERT_TRUE(pumpUntilAnswered(PetOptRenew::kCommand, ++sent));
        // The rebuild effect locks input; without this wait the tap of the next case would be
        // lost.
        screen.tickUntil([&] { return settled(); });
        EXPECT_EQ(requestsOf(PetOptRenew::kCommand).size(), sent);
    }
}

TEST_F(RenewTest, CostsShowTheItemOrItsPriceAndTheAdvancedRebuildWaitsForVip4) {
    // VIP 3 is one level short of the advanced rebuild, so the first block sees its refusal.
    enter(3);
    {
        SCOPED_TRACE("item 3 held, item 36 not, VIP 3");
        holdItem(PetOptRenew::kNormalItem, 1);
        refresh();
        EXPECT_EQ(labelText(tab()->m_pNormalCostText), "x1");
        EXPECT_EQ(labelText(tab()->m_pNormalOwnedText), "1");
        // Item and currency icon exclude each other: the held item is shown as the cost, and the
        // currency appears only when it must be bought.
        EXPECT_TRUE(shownOnTab(tab()->m_pNormalItemCostIcon));
        EXPECT_FALSE(shownOnTab(tab()->m_pNormalMoneyCostIcon));
        EXPECT_TRUE(copyOf(tab()->m_pNormalItemCostIcon, PetOptRenew::kItemIconObject, petfix::kRenewItemIcon));
        EXPECT_TRUE(copyOf(tab()->m_pAdvOwnedIcon, PetOptRenew::kItemIconObject, petfix::kAdvRenewItemIcon));
        EXPECT_TRUE(shownOnTab(tab()->m_pVipTipText));
        EXPECT_EQ(labelText(tab()->m_pVipTipText), "VIP4可使用");
        EXPECT_EQ(tab()->m_pVipTipText->getFrontColor(), 0xFFFF0000u);
        // Below the needed VIP level the tip stands in place of the whole advanced cost, so
        // caption, number and both icons must be hidden.
        EXPECT_FALSE(tab()->m_pAdvCostText->isVisible());
        EXPECT_FALSE(tab()->m_pAdvCostKeyText->isVisible());
        EXPECT_FALSE(tab()->m_pAdvItemCostIcon->isVisible());
        EXPECT_FALSE(tab()->m_pAdvMoneyCostIcon->isVisible());
        tapButton(PetOptRenew::kAdvancedButton);
        screen.tick();
        EXPECT_EQ(toastText(), "成为VIP4后可使用高级洗髓功能");
        screen.tickUntil([&] { return settled(); });
        // The refusal is decided on the client: a toast and no request, and no markers are
        // announced for the next refresh.
        EXPECT_TRUE(requestsOf(PetOptRenew::kCommand).empty());
        EXPECT_FALSE(tab()->m_bShowChange);
    }
    {
        SCOPED_TRACE("neither held, VIP 4: the prices with the currency icon");
        // Without items both costs switch to prices. The raised VIP level also removes the tip and
        // brings the advanced cost back.
        data()->m_stLoginData.items.clear();
        data()->m_stProfile.vip.vipLvl = 4;
        refresh();
        EXPECT_EQ(labelText(tab()->m_pNormalCostText), "x" + std::to_string(petfix::kRenewPrice));
        EXPECT_EQ(labelText(tab()->m_pAdvCostText), "x" + std::to_string(petfix::kAdvRenewPrice));
        EXPECT_EQ(labelText(tab()->m_pNormalOwnedText), "0");
        EXPECT_TRUE(shownOnTab(tab()->m_pNormalMoneyCostIcon));
        EXPECT_FALSE(shownOnTab(tab()->m_pNormalItemCostIcon));
        EXPECT_TRUE(shownOnTab(tab()->m_pAdvMoneyCostIcon));
        EXPECT_TRUE(copyOf(tab()->m_pAdvMoneyCostIcon, PetOptRenew::kMoneyIconObject, 0));
        EXPECT_FALSE(tab()->m_pVipTipText->isVisible());
        EXPECT_TRUE(shownOnTab(tab()->m_pAdvCostText));
        // The currency icon stands 4 lower than the item icon it replaces.
        EXPECT_EQ(tab()->m_pNormalItemCostIcon->getY() + 4, tab()->m_pNormalMoneyCostIcon->getY());
    }
    {
        SCOPED_TRACE("prices of INT32_MAX");
        // The price is written to the zone's table and to the common one, so it is the same
        // whichever of them is read.
        for (int32_t sale : {petfix::kRenewSale, petfix::kAdvRenewSale}) {
            data()->m_stConfData.saleItemsByZone[data()->m_nZoneId][sale].price = INT32_MAX;
            data()->m_stConfData.saleItems[sale].price = INT32_MAX;
        }
        refresh();
        // The largest int32 must be printed in full, neither wrapped to a negative number nor cut.
        EXPECT_EQ(labelText(tab()->m_pNormalCostText), "x2147483647");
        EXPECT_EQ(labelText(tab()->m_pAdvCostText), "x2147483647");
    }
    {
        SCOPED_TRACE("no sale row: the price that getItemPrice gives without one");
        // Both tables are emptied, since a row left in either could still supply a price.
        data()->m_stConfData.saleItemsByZone.clear();
        data()->m_stConfData.saleItems.clear();
        refresh();
        EXPECT_EQ(labelText(tab()->m_pNormalCostText), "x9999");
    }
}

TEST_F(RenewTest, RequestsCarryTheSaleIdAndTheAdvancedFlagOnlyWhenSet) {
    enter(4);
    holdItem(PetOptRenew::kNormalItem, 1);
    refresh();
    tapButton(PetOptRenew::kNormalButton);
    ASSERT_TRUE(pumpUntilAnswered(PetOptRenew::kCommand, 1));
    {
        SCOPED_TRACE("normal with item 3");
        const standin::RecordedRequest sent = requestsOf(PetOptRenew::kCommand).back();
        auto in = recordOf<ORVL::TRebuildGeneralParamIn>(sent);
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        // Sale id 0 goes with paying by an item already held; a purchase carries the id of its
        // sale row instead.
        EXPECT_EQ(in.saleId, 0);
        EXPECT_EQ(in.count, 1);
        EXPECT_EQ(in.generalId, kPet);
        std::string tag4;
        EXPECT_FALSE(standin::requestTagText(sent.params, 4, tag4)) << "tag 4 is written only when true";
    }
    // The next tap has to wait until the effect has ended and input is free again.
    screen.tickUntil([&] { return settled(); });
    {
        SCOPED_TRACE("advanced without item 36 buys it");
        refresh();
        tapButton(PetOptRenew::kAdvancedButton);
        ASSERT_TRUE(pumpUntilAnswered(PetOptRenew::kCommand, 2));
        const standin::RecordedRequest sent = requestsOf(PetOptRenew::kCommand).back();
        auto in = recordOf<ORVL::TRebuildGeneralParamIn>(sent);
        // Item 36 is not held, so the request names the sale that supplies it, together with the
        // advanced flag.
        EXPECT_EQ(in.saleId, petfix::kAdvRenewSale);
        EXPECT_TRUE(in.advanced);
    }
    screen.tickUntil([&] { return settled(); });
    {
        SCOPED_TRACE("no sale row for the item to buy: nothing is sent, snapshot and flag untouched");
        // With no item left the button would have to buy one. Emptying saleItems alone is enough
        // to stop the request; the zone's table stays filled.
        data()->m_stLoginData.items.clear();
        data()->m_stConfData.saleItems.clear();
        refresh();
        // A mark that no aptitude here has. If the refused tap still took its snapshot of the old
        // aptitudes, the 777 would be overwritten.
        tab()->m_stOldAbility[2] = 777;
        tapButton(PetOptRenew::kNormalButton);
        screen.tickUntil([&] { return settled(); });
        // Still the two requests of the blocks above.
        EXPECT_EQ(requestsOf(PetOptRenew::kCommand).size(), 2u);
        EXPECT_FALSE(tab()->m_bShowChange);
        EXPECT_EQ(tab()->m_stOldAbility[2], 777);
    }
}

TEST_F(RenewTest, AfterARebuildEachAptitudeIsMarkedOnceAndARefusalMarksNone) {
    // Pixels are switched on before the scene is built, because this case takes a screenshot of
    // the markers.
    screen.setPixels(true);
    enter(4);
    holdItem(PetOptRenew::kNormalItem, 3);
    setAptitudes(general().general.ability, 50, 50, 50, 50, 50);
    refresh();
    // Attack rises, HP falls, external defence stays, internal defence rises.
    const int32_t rebuilt[5] = {70, 50, 40, 10, 55};
    // Queued before the tap, so this answer takes the place of the default one that returns the
    // general unchanged.
    server().scenario().queueReply(PetOptRenew::kCommand,
                                   standin::renewReply(standin::rebuiltGeneral(general(), rebuilt), true).reply);
    tapButton(PetOptRenew::kNormalButton);
    ASSERT_TRUE(pumpUntilAnswered(PetOptRenew::kCommand, 1));
    // The markers appear only after the effect, later than the reply, so the case waits for one of
    // them rather than for the answer.
    ASSERT_TRUE(screen.tickUntil([&] { return tab()->m_pHpChangeIcon != nullptr; }))
        << "the host shows the tab again when the effect ends";
    PetOptRenew* t = tab();
    struct Marker {
        const char* name;
        CAction* icon;
        StringItem* value;
        // The action of the marker object: 0 for unchanged, 1 for a rise, 2 for a fall. An
        // unchanged aptitude gets a marker as well.
        int action;
    } markers[] = {
        {"attack rose", t->m_pAttackChangeIcon, t->m_pAttackAptText, 1},
        {"HP fell", t->m_pHpChangeIcon, t->m_pHpAptText, 2},
        {"external defence stayed", t->m_pExtDefChangeIcon, t->m_pExtDefAptText, 0},
        {"internal defence rose", t->m_pIntDefChangeIcon, t->m_pIntDefAptText, 1},
    };
    for (const Marker& m : markers) {
        SCOPED_TRACE(m.name);
        ASSERT_NE(m.icon, nullptr);
        EXPECT_TRUE(copyOf(m.icon, PetOptRenew::kChangeObject, m.action));
        // Each marker stands 45 to the right of its value and on the same height, so it moves
        // along with the label.
        EXPECT_EQ(m.icon->getX(), m.value->getX() + 45);
        EXPECT_EQ(m.icon->getY(), m.value->getY());
        EXPECT_TRUE(shownOnTab(m.icon));
    }
    EXPECT_EQ(labelText(t->m_pAttackAptText), "70");
    // The flag is used up by the refresh that placed the markers, which is why the next one shows
    // none.
    EXPECT_FALSE(t->m_bShowChange);
    ScreenHarness::Shot shot = screen.shoot("rebuild_markers", "pet");
    EXPECT_TRUE(shot.ok()) << shot.problem;

    refresh();
    EXPECT_EQ(tab()->m_pHpChangeIcon, nullptr) << "the next refresh shows none";
    EXPECT_EQ(tab()->m_pAttackChangeIcon, nullptr);

    // An error answer for the second tap, whose text the screen has to show.
    server().scenario().queueReply(PetOptRenew::kCommand, standin::renewErrorReply(true).reply);
    tapButton(PetOptRenew::kNormalButton);
    ASSERT_TRUE(pumpUntilAnswered(PetOptRenew::kCommand, 2));
    screen.tickUntil([&] { return settled(); });
    // Sixty more ticks give a late refresh time to place markers, if the refusal had wrongly asked
    // for them.
    screen.tick(60);
    EXPECT_FALSE(tab()->m_bShowChange);
    EXPECT_NE(screen.joinedTexts(host()).find(standin::kRenewErrorText), std::string::npos);
    refresh();
    EXPECT_EQ(tab()->m_pHpChangeIcon, nullptr) << "a refused rebuild marks nothing";
    EXPECT_EQ(tab()->m_pExtDefChangeIcon, nullptr);
}

TEST_F(RenewTest, TalentSkillsFillTheirSlotsWithOverlaysForSkillsNotLearned) {
    enter();
    // 701 is learned as 801 (same icon); 702 only in the second list as 902; 703 nowhere.
    general().general.skills = {801, 555, 556};
    general().general.auxList14 = {902};
    // The fourth slot, with only three talents to fill the slots.
    CABase* fourth = tab()->getBaseInLayout(1, 8);
    ASSERT_NE(fourth, nullptr);
    // The 77 is a mark: it must still be there after the refresh, which shows that a slot without
    // a talent is left untouched.
    fourth->setIntValue(0, 77);
    refresh();
    PetOptRenew* t = tab();
    // The icon number is the last part of the skill id, so 801, 902 and 703 give icons 1, 2 and 3.
    EXPECT_EQ(copiesOf(t->m_vSkillIcons, PetOptRenew::kSkillIconObject, 1).size(), 1u);
    EXPECT_EQ(copiesOf(t->m_vSkillIcons, PetOptRenew::kSkillIconObject, 2).size(), 1u);
    EXPECT_EQ(copiesOf(t->m_vSkillIcons, PetOptRenew::kSkillIconObject, 3).size(), 1u);
    // Overlays lie on the second and third slot. A skill found only in the second list shows its
    // id 902 but still counts as not learned.
    EXPECT_EQ(overlays(), 2);
    const int expectIds[4] = {801, 902, 703, 77};
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(w);
        // The slots are elements 5 to 8, and each keeps the id it shows as its integer value 0,
        // which a tap on it uses to pick the description.
        EXPECT_EQ(t->getBaseInLayout(1, w + 5)->getIntValue(0), expectIds[w]);
    }
    // Colours stand in the markup as unsigned decimal numbers: 4294962587 is 0xFFFFED9B, and
    // 4294967295 below is 0xFFFFFFFF.
    const std::string key = "[meta fontSize=\"16\" fontColor=\"4294962587\" /]";
    const std::string white = "[meta fontSize=\"16\" fontColor=\"4294967295\" /]";
    // Without a tap the first slot is selected. Layer 8 and the text come from 801, the learned
    // skill, not from the talent's base id 701.
    EXPECT_EQ(labelText(t->m_pSkillInfoText),
              key + "降龙十八掌" + key + "【" + white + "8重" + key + "】 " + white + "desc801");
    // The sub index of element 4 is the number of the selected slot counted from one: 1 here, and
    // 3 after the tap below.
    EXPECT_EQ(t->getBaseInLayout(1, 4)->GetSubIndex(), 1);

    // Element 7 is 5 + 2. Its skill is not learned, so the description is that of the base id 703
    // at layer 7.
    tapButton(7); // the third slot
    screen.tick();
    EXPECT_EQ(labelText(t->m_pSkillInfoText),
              key + "打狗棒法" + key + "【" + white + "7重" + key + "】 " + white + "desc703");
    EXPECT_EQ(t->getBaseInLayout(1, 4)->GetSubIndex(), 3);

    {
        SCOPED_TRACE("every skill learned: no overlay");
        // 603 stands in for talent 703: the skill part of the id decides, not the layer, so even a
        // lower layer removes the overlay.
        general().general.skills = {801, 902, 603};
        refresh();
        EXPECT_EQ(overlays(), 0);
    }
}

// A project without the tab's icons and markers, and with scene 104 lacking the
// cost elements and the skill slot sprites: the rest shows, requests still go
// out and the refresh after a rebuild places what it can.
class RenewMissingArtTest : public RenewTest {
protected:
    // The base class builds the screen with these options, so the project is already cut down when
    // enter() opens the tab.
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& project) {
            // The sprites stay in the list with no actions left, so the numbers of the other
            // sprites do not shift.
            for (int object : {PetOptRenew::kItemIconObject, PetOptRenew::kMoneyIconObject,
                               PetOptRenew::kSkillOverlayObject, PetOptRenew::kChangeObject})
                project.sprites[static_cast<size_t>(object)].actions.clear();
            StudioScene& scene = project.scenes[PetOptRenew::kStudioScene];
            // Works on the scene's own list by reference. remove_if moves the kept placements to
            // the front, and erase then cuts off the rest.
            auto drop = [](std::vector<StudioPlacement>& placed, std::vector<int> elements) {
                placed.erase(std::remove_if(placed.begin(), placed.end(),
                                            [&](const StudioPlacement& p) {
                                                return std::find(elements.begin(), elements.end(), p.element) !=
                                                       elements.end();
                                            }),
                             placed.end());
            };
            drop(scene.layers[0].placements, {10, 15, 16, 29, 30});
            // Removes the selection frame and the first two slots; element 7, the third slot,
            // stays and is tapped below.
            drop(scene.layers[1].placements, {4, 5, 6});
        };
    }
};

TEST_F(RenewMissingArtTest, TheTabShowsTheRestAndStillRebuilds) {
    enter();
    holdItem(PetOptRenew::kNormalItem, 1);
    refresh();
    // Icons that cannot be made are null pointers, so the code that shows and moves them has to
    // check first.
    EXPECT_EQ(tab()->m_pNormalItemCostIcon, nullptr);
    EXPECT_EQ(tab()->m_pAdvMoneyCostIcon, nullptr);
    EXPECT_EQ(labelText(tab()->m_pHpAptText), "50");
    // The power given to the general in enter(), shown although the cost elements around it are
    // gone.
    EXPECT_EQ(labelText(tab()->m_pPowerText), "4321");
    // Only one aptitude reaches the purple step at 60, and external defence falls; with the marker
    // art in place both changes would be marked.
    const int32_t rebuilt[5] = {60, 40, 50, 50, 50};
    server().scenario().queueReply(PetOptRenew::kCommand,
                                   standin::renewReply(standin::rebuiltGeneral(general(), rebuilt), true).reply);
    tapButton(PetOptRenew::kNormalButton);
    ASSERT_TRUE(pumpUntilAnswered(PetOptRenew::kCommand, 1));
    // With no marker to wait for, the changed attack text is the sign that the tab was refreshed
    // after the effect.
    ASSERT_TRUE(screen.tickUntil([&] { return labelText(tab()->m_pAttackAptText) == "60"; }));
    EXPECT_EQ(tab()->m_pAttackChangeIcon, nullptr) << "no marker object: none placed";
    tapButton(7); // the third slot still selects its skill
    EXPECT_NE(labelText(tab()->m_pSkillInfoText).find("desc703"), std::string::npos);
}

} // namespace renewtest
