// The cultivation screen's experience tab on the real client, headless, after
// the login road on "play" with a general of our own and the cultivation rows
// written over the model: usable books, the preview, the slider's reach and the
// requests 19 as the stand-in decoded them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pet_screen.h"
#include "CAction.h"
#include "EnergyBar.h"
#include "GeneralMsg.h"
#include "PetOptAbilityExt.h"
#include "PetOptAddExp.h"
#include "PetOptRenew.h"
#include "PetOptScene.h"
#include "PetRenewConfirmPanel.h"
#include "Slider.h"
#include "StandinAddExpScenario.h"
#include "StudioDialog.h"
#include "StudioModel.h"
#include "sound_recorder.h"

namespace petopttest {

using namespace tessel;
using screentest::ScreenHarness;

class PetOptTest : public pettest::PetScreenTest {
protected:
    static constexpr int16_t kGeneral = 950;

    // The home, then our general and the cultivation rows over the player.
    bool enterPlayer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        CommData& d = *data();
        petfix::addCultivationConf(d.m_stConfData, d.m_nZoneId);
        ORVL::TSpeciesInfoCF& s = d.m_stConfData.speciesInfos[kGeneral];
        s.id = kGeneral;
        s.name = "石破天";
        s.attackType = 0;
        d.m_stProfile.avatarLvl = 10;
        setGeneral(10, 0);
        return true;
    }
    void setGeneral(int16_t level, int32_t exp, int32_t attackType = 0) {
        ORVL::TGeneralInfo g = petfix::general(kGeneral, level, 3, 1500);
        g.general.exp = exp;
        g.nextLevelExp = petfix::kLevelStep * level;
        g.general.ability.extAttack = 100;
        g.general.ability.extDefence = 80;
        g.general.ability.hp = 120;
        g.general.ability.intAttack = 200;
        g.general.ability.intDefence = 70;
        data()->m_stLoginData.generals[kGeneral] = g;
        data()->m_stConfData.speciesInfos[kGeneral].attackType = attackType;
    }
    void setRow(int32_t level, int32_t exp) { data()->m_stConfData.levels.at(level - 1).generalExp = exp; }
    void setBooks(int32_t n) { data()->m_stLoginData.items[petfix::kExpBook] = n; }
    ORVL::TGeneralInfo general() {
        ORVL::TGeneralInfo g;
        data()->getGeneralInfo(kGeneral, g);
        return g;
    }

    PetOptScene* openHost(int tab, int petId = kGeneral) {
        TScenePara para;
        para.arg = tab;
        para.arg2 = petId;
        showAfresh(SCENE_PET_OPT, &para, true);
        return host();
    }
    PetOptScene* host() { return screen.currentScene<PetOptScene>(SCENE_PET_OPT); }
    PetOptAddExp* tab() { return host() != nullptr ? host()->m_pAddExpPanel : nullptr; }
    bool onHost(Component* c) { return host() != nullptr && host()->getComponentIndexOf(c) >= 0; }
    // A real tap on a sprite of the experience tab, where the host places it.
    void tapTab(int tag) {
        PetOptAddExp* t = tab();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(ScreenHarness::spriteOf(t, tag)->isVisible()) << "sprite " << tag;
        tapSprite(t, tag, t->getX(), t->getY());
        screen.tick();
    }
    // A label's text; a text of several runs joined.
    static std::string text(StringItem* label) { return pettest::labelText(label); }
    static int clicks() {
        int n = 0;
        for (const auto& call : lumora_test::SoundRecorder::recorded())
            n +=
                call.kind == lumora_test::SoundRecorder::Call::Play && call.path.find("click.ogg") != std::string::npos;
        return n;
    }
    void answer(const standin::ScenarioEntry& entry) { standin::addEntries(server().scenario(), {entry}); }
    // The last request 19 the stand-in decoded.
    ORVL::TAddGeneralExpParamIn lastAddExp() {
        return recordOf<ORVL::TAddGeneralExpParamIn>(requestsOf(CMD_PET_ADD_EXP).back());
    }
    static std::string green(int size) {
        return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"4278255360\" /]";
    }
    static std::string white(int size) {
        return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"4294967295\" /]";
    }
};

// Player level 10 caps generals at 30; a general at the cap, at 30 or at 150,
// can use no book, and every button only says so.
TEST_F(PetOptTest, UsableBooksCountToTheCapAndAtTheCapEveryButtonRefuses) {
    ASSERT_TRUE(enterPlayer());
    ASSERT_NE(openHost(PET_OPT_ADD_EXP), nullptr);
    struct Row {
        int16_t level;
        int32_t row28, row29;
        int books;
    };
    for (const Row& r :
         {Row{28, 5000, 5001, 2}, Row{28, 5000, 15000, 2}, Row{30, 5000, 5001, 0}, Row{150, 5000, 5001, 0}}) {
        SCOPED_TRACE("level " + std::to_string(r.level) + " rows " + std::to_string(r.row28) + ", " +
                     std::to_string(r.row29));
        setRow(28, r.row28);
        setRow(29, r.row29);
        setGeneral(r.level, 0);
        EXPECT_EQ(tab()->getCanUseExpBookMaxCnt(general()), r.books);
    }
    // At the cap, whatever experience it holds.
    setGeneral(30, -50000);
    EXPECT_EQ(tab()->getCanUseExpBookMaxCnt(general()), 0);

    const std::string cap = "已达当前最大等级，提升镖局等级可继续升级";
    for (int16_t level : {30, 150}) {
        for (int owned : {0, 3}) {
            SCOPED_TRACE("level " + std::to_string(level) + " owning " + std::to_string(owned));
            setGeneral(level, 0);
            setBooks(owned);
            host()->showPanel(PET_OPT_ADD_EXP);
            screen.tick();
            EXPECT_FALSE(tab()->m_bCanUse);
            struct Tap {
                int tag;
                int sounds;
            };
            const int send = owned == 0 ? PetOptAddExp::kBuyButton : PetOptAddExp::kUseButton;
            for (const Tap& t : {Tap{send, 1}, Tap{PetOptAddExp::kPlusButton, 0}, Tap{PetOptAddExp::kMinusButton, 0}}) {
                SCOPED_TRACE("sprite " + std::to_string(t.tag));
                Toast::hide();
                lumora_test::SoundRecorder sounds;
                tapTab(t.tag);
                EXPECT_EQ(toastText(), cap);
                EXPECT_EQ(clicks(), t.sounds);
                EXPECT_EQ(tab()->m_nUseCount, 1);
            }
        }
    }
    EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_TRUE(requestsOf(CMD_PET_ADD_EXP).empty());
}

// The gains of the levels the books reach, in the attribute formula's steps.
TEST_F(PetOptTest, PreviewGivesTheGainsOfTheLevelsReached) {
    screen.setPixels(true);
    ASSERT_TRUE(enterPlayer());
    ASSERT_NE(openHost(PET_OPT_ADD_EXP), nullptr);
    struct Row {
        const char* what;
        int books;
        int32_t attackType;
        int32_t row10;
        bool row12;
        STAbilityAddValue want;
        int32_t aptitude = 0; // 0: the fixture's; else every aptitude
    };
    auto gains = [](int lvl, int exp, int power, int attack, int hp, int ext, int in) {
        STAbilityAddValue v;
        v.m_nAddLvl = lvl;
        v.m_nAddExp = exp;
        v.m_nAddPower = power;
        v.m_nAddAttack = attack;
        v.m_nAddHp = hp;
        v.m_nAddExtDef = ext;
        v.m_nAddIntDef = in;
        return v;
    };
    for (const Row& r : {Row{"external attacker", 2, 0, 10000, true, gains(2, 20000, 6, 5, 9, 2, 2)},
                         Row{"internal attacker", 2, 1, 10000, true, gains(2, 20000, 8, 11, 9, 2, 2)},
                         Row{"no level completed", 1, 0, 20000, true, gains(0, 10000, 0, 0, 0, 0, 0)},
                         // Both ends of the formula's products are held at the int32 end: no gain.
                         Row{"aptitudes of INT32_MAX", 2, 1, 10000, true, gains(2, 20000, 0, 0, 0, 0, 0), INT32_MAX},
                         Row{"aptitudes of INT32_MIN", 2, 0, 10000, true, gains(2, 20000, 0, 0, 0, 0, 0), INT32_MIN},
                         Row{"level row 12 missing", 2, 0, 10000, false, gains(0, 20000, 0, 0, 0, 0, 0)}}) {
        SCOPED_TRACE(r.what);
        petfix::addCultivationConf(data()->m_stConfData, data()->m_nZoneId);
        setRow(10, r.row10);
        setRow(11, 10000);
        if (!r.row12)
            data()->m_stConfData.levels.resize(11);
        setGeneral(10, 0, r.attackType);
        if (r.aptitude != 0) {
            ORVL::TAbility& apt = data()->m_stLoginData.generals[kGeneral].general.ability;
            apt.hp = apt.extAttack = apt.intAttack = apt.extDefence = apt.intDefence = r.aptitude;
        }
        const STAbilityAddValue got = tab()->getAbilityAddValue(r.books, general());
        EXPECT_EQ(got.m_nAddLvl, r.want.m_nAddLvl);
        EXPECT_EQ(got.m_nAddExp, r.want.m_nAddExp);
        EXPECT_EQ(got.m_nAddPower, r.want.m_nAddPower);
        EXPECT_EQ(got.m_nAddAttack, r.want.m_nAddAttack);
        EXPECT_EQ(got.m_nAddHp, r.want.m_nAddHp);
        EXPECT_EQ(got.m_nAddExtDef, r.want.m_nAddExtDef);
        EXPECT_EQ(got.m_nAddIntDef, r.want.m_nAddIntDef);
    }
    // The walk stops at a missing row with 0, and a general at 150 stays there.
    EXPECT_EQ(tab()->getAddLvl(20000, general()), 0);
    petfix::addCultivationConf(data()->m_stConfData, data()->m_nZoneId);
    setGeneral(150, 0);
    EXPECT_EQ(tab()->getAddLvl(1000000, general()), 150);
    // A hostile aptitude cannot turn a gain negative.
    setGeneral(10, 0);
    data()->m_stLoginData.generals[kGeneral].general.ability.hp = 2000000000;
    EXPECT_GE(tab()->getAbilityAddValue(2, general()).m_nAddHp, 0);

    // Three books, as the labels show them: rows of 10000 from level 10 on.
    petfix::addCultivationConf(data()->m_stConfData, data()->m_nZoneId);
    for (int level = 10; level <= 13; ++level)
        setRow(level, 10000);
    setGeneral(10, 0);
    setBooks(5);
    host()->showPanel(PET_OPT_ADD_EXP);
    tapTab(PetOptAddExp::kPlusButton);
    tapTab(PetOptAddExp::kPlusButton);
    ASSERT_EQ(tab()->m_nUseCount, 3);
    const STAbilityAddValue three = tab()->getAbilityAddValue(3, general());
    EXPECT_EQ(text(tab()->m_pExpText), "[meta fontSize=\"18\" fontColor=\"4278255360\" /] + 30000");
    EXPECT_EQ(text(tab()->m_pPowerText), white(18) + "1500" + green(18) + " + " + std::to_string(three.m_nAddPower));
    EXPECT_EQ(text(tab()->m_pLevelText), white(18) + "10" + green(18) + " + 3");
    EXPECT_EQ(text(tab()->m_pCountText), "3");
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("experience_tab_preview", "pet_opt_scene_test");
    EXPECT_TRUE(shot.ok()) << shot.problem;
}

// The slider reaches the books owned, or without any the books needed; the
// buy price follows the count; values are truncated; every show starts at 1.
TEST_F(PetOptTest, SliderReachesTheBooksOwnedOrNeeded) {
    ASSERT_TRUE(enterPlayer());
    // Two books needed: 20000 to level 30 less what the general holds.
    petfix::addCultivationConf(data()->m_stConfData, data()->m_nZoneId);
    setRow(28, 5000);
    setRow(29, 15000);
    setGeneral(28, 0);
    setBooks(5);
    ASSERT_NE(openHost(PET_OPT_ADD_EXP), nullptr);
    PetOptAddExp* t = tab();
    EXPECT_TRUE(ScreenHarness::spriteOf(t, PetOptAddExp::kUseButton)->isVisible());
    EXPECT_FALSE(ScreenHarness::spriteOf(t, PetOptAddExp::kBuyButton)->isVisible());
    EXPECT_FALSE(t->m_pPriceText->isVisible());
    EXPECT_EQ(text(t->m_pOwnedText), "x5");
    for (int i = 0; i < 6; ++i)
        tapTab(PetOptAddExp::kPlusButton);
    EXPECT_EQ(t->m_nUseCount, 5);
    EXPECT_FLOAT_EQ(t->m_pCountSlider->m_fValue, 5.0f);
    // Past the level's requirement: the bar shows how far the books reach.
    EXPECT_EQ(t->m_pExpBar->m_llCurVal, 50000);
    EXPECT_GT(t->m_pExpBar->m_llCurVal, t->m_pExpBar->m_llMaxVal);
    for (int i = 0; i < 6; ++i)
        tapTab(PetOptAddExp::kMinusButton);
    EXPECT_EQ(t->m_nUseCount, 1);

    struct Row {
        const char* what;
        bool zoneSale;
        int32_t unit;
    };
    for (const Row& r : {Row{"a zone sale row", true, petfix::kExpBookPrice},
                         Row{"a price of INT32_MAX", true, INT32_MAX}, Row{"no zone sale row", false, 9999}}) {
        SCOPED_TRACE(r.what);
        setBooks(0);
        if (!r.zoneSale)
            data()->m_stConfData.saleItemsByZone.clear();
        else
            data()->m_stConfData.saleItemsByZone[data()->m_nZoneId][petfix::kExpBookSale].price = r.unit;
        host()->showPanel(PET_OPT_ADD_EXP);
        screen.tick();
        EXPECT_TRUE(ScreenHarness::spriteOf(t, PetOptAddExp::kBuyButton)->isVisible());
        EXPECT_FALSE(ScreenHarness::spriteOf(t, PetOptAddExp::kUseButton)->isVisible());
        EXPECT_TRUE(t->m_pPriceText->isVisible());
        EXPECT_EQ(text(t->m_pPriceText), std::to_string(r.unit));
        for (int i = 0; i < 4; ++i)
            tapTab(PetOptAddExp::kPlusButton);
        EXPECT_EQ(t->m_nUseCount, 2) << "the books needed";
        EXPECT_EQ(text(t->m_pPriceText), std::to_string(2 * int64_t{r.unit})) << "in 64 bits";
    }

    // 1.9 selects 1; a show starts again at 1 whatever was chosen.
    setBooks(5);
    host()->showPanel(PET_OPT_ADD_EXP);
    t->m_pCountSlider->m_fValue = 1.9f;
    t->onProgressChanged(*t->m_pCountSlider, 1.9f);
    EXPECT_EQ(t->m_nUseCount, 1);
    tapTab(PetOptAddExp::kPlusButton);
    tapTab(PetOptAddExp::kPlusButton);
    EXPECT_EQ(t->m_nUseCount, 3);
    host()->showPanel(PET_OPT_ADD_EXP);
    EXPECT_EQ(t->m_nUseCount, 1);
    EXPECT_FLOAT_EQ(t->m_pCountSlider->m_fValue, 1.0f);
    EXPECT_EQ(text(t->m_pCountText), "1");
}

// Use sends the books owned, buy the sale row's; the host shows the tab again
// on code 0 and the error text on a refusal.
TEST_F(PetOptTest, UseAndBuySendCommand19AndTheHostAnswers) {
    ASSERT_TRUE(enterPlayer());
    setBooks(3);
    ASSERT_NE(openHost(PET_OPT_ADD_EXP), nullptr);
    answer(standin::addExpReply(standin::generalWithBooks(general(), 2), true));
    tapTab(PetOptAddExp::kPlusButton);
    tapTab(PetOptAddExp::kUseButton);
    ASSERT_TRUE(pumpUntilAnswered(CMD_PET_ADD_EXP));
    screen.tick();
    ORVL::TAddGeneralExpParamIn in = lastAddExp();
    EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
    EXPECT_EQ(in.saleId, 0);
    EXPECT_EQ(in.count, 2);
    EXPECT_EQ(in.petId, kGeneral);
    EXPECT_EQ(in.useCount, 2);
    EXPECT_EQ(general().general.exp, 20000);
    EXPECT_EQ(tab()->m_nUseCount, 1);
    EXPECT_TRUE(onHost(tab()));
    EXPECT_EQ(tab()->m_pExpBar->m_llCurVal, 20000 + 10000);

    // Buying: the sale row's id; nothing without a sale row.
    setBooks(0);
    host()->showPanel(PET_OPT_ADD_EXP);
    answer(standin::addExpReply(general(), true));
    tapTab(PetOptAddExp::kBuyButton);
    ASSERT_TRUE(pumpUntilAnswered(CMD_PET_ADD_EXP, 2));
    screen.tick();
    in = lastAddExp();
    EXPECT_EQ(in.saleId, data()->getSaleId(petfix::kExpBook, 1));
    EXPECT_EQ(in.saleId, petfix::kExpBookSale);
    EXPECT_EQ(in.count, 1);
    data()->m_stConfData.saleItems.clear();
    tapTab(PetOptAddExp::kBuyButton);
    EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(requestsOf(CMD_PET_ADD_EXP).size(), 2u);

    // A refusal: the server's text in an OK dialog; the tab stays as it was.
    standin::addAddExpConf(data()->m_stConfData);
    setBooks(3);
    host()->showPanel(PET_OPT_ADD_EXP);
    tapTab(PetOptAddExp::kPlusButton);
    answer(standin::addExpErrorReply(true));
    tapTab(PetOptAddExp::kUseButton);
    ASSERT_TRUE(pumpUntilAnswered(CMD_PET_ADD_EXP, 3));
    screen.tick();
    ASSERT_NE(host()->m_pOkDialog, nullptr);
    EXPECT_EQ(screen.joinedTexts(host()->m_pOkDialog), standin::kAddExpErrorText);
    EXPECT_EQ(host()->m_nOkDialogValue, DLG_NOTICE);
    EXPECT_EQ(host()->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
    EXPECT_EQ(tab()->m_nUseCount, 2);
    EXPECT_EQ(general().general.exp, 20000);
}

// A project without the bar's place, the slider's track, the buy button and the
// bar's, slider's and thumb's objects: the tab skips them and works with the rest.
class PetOptLackingTest : public PetOptTest {
protected:
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& project) {
            StudioScene& scene = project.scenes[PetOptAddExp::kStudioScene];
            auto& bases = scene.layers[0].placements;
            bases.erase(std::remove_if(bases.begin(), bases.end(),
                                       [](const StudioPlacement& p) { return p.element == 5 || p.element == 8; }),
                        bases.end());
            auto& sprites = scene.layers[1].placements;
            sprites.erase(
                std::remove_if(sprites.begin(), sprites.end(),
                               [](const StudioPlacement& p) { return p.element == PetOptAddExp::kBuyButton; }),
                sprites.end());
            for (int object : {PetOptAddExp::kBarBackObject, PetOptAddExp::kBarObject, PetOptAddExp::kSliderBarObject,
                               PetOptAddExp::kThumbObject})
                project.sprites[object].actions.clear();
        };
    }
};

TEST_F(PetOptLackingTest, TheTabSkipsWhatTheProjectLacks) {
    ASSERT_TRUE(enterPlayer());
    setBooks(0);
    ASSERT_NE(openHost(PET_OPT_ADD_EXP), nullptr);
    PetOptAddExp* t = tab();
    EXPECT_EQ(ScreenHarness::spriteOf(t, PetOptAddExp::kBuyButton), nullptr);
    EXPECT_EQ(t->getBaseInLayout(0, 8), nullptr);
    tapTab(PetOptAddExp::kPlusButton);
    EXPECT_EQ(t->m_nUseCount, 2);
    EXPECT_EQ(text(t->m_pPriceText), std::to_string(2 * petfix::kExpBookPrice));
    EXPECT_EQ(text(t->m_pExpText), green(18) + " + 20000");
    screen.tick(3);
}

} // namespace petopttest
