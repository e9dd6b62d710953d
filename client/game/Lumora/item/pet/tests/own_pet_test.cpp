// The own generals scene on the real client after the login road on "play",
// over the formation's fixture and a few loose generals of this file: the list
// and its scrolling to a general, the rows' marks, buttons and inherit gate, the
// figure's pop-up, the five returned amounts and the panel's texts, the
// confirmation, and the dismissal requests with the stand-in's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../../scene/pet/tests/pet_screen.h"
#include "CAction.h"
#include "CGeneralInfoPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "DismissConfirmPanel.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "ImageText.h"
#include "InheritScene.h"
#include "OwnPetItem.h"
#include "OwnPetScene.h"
#include "PanelLayout.h"
#include "PetDismissPanel.h"
#include "PetFixtures.h"
#include "PlaceholderScene.h"
#include "ScrollList.h"
#include "StandinDismissScenario.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "StudioModel.h"

namespace ownpettest {

using namespace tessel;
using screentest::ScreenHarness;

// Loose generals: out of every team unless a case places them.
constexpr int16_t kLoose3 = 801;  // star 3, level 15
constexpr int16_t kLoose4 = 802;  // star 4, class-up 2, level 20
constexpr int16_t kSpare3 = 804;  // star 3
constexpr int16_t kError3 = 805;  // star 3, for the refusals
constexpr int16_t kSpare4 = 806;  // star 4
constexpr int16_t kShort4 = 807;  // star 4, dismissed in full without enough item 48
// No row of the list belongs to this general: it is added to the login data after the scene has
// been built, and the returns table calls show() on the panel with its id directly. A new case
// that looks for it with rowOf() would get null.
constexpr int16_t kSubject = 803; // the returns table's general
// Written to the configuration as a string in enterOwn() and to a general's level as a number in
// the gate test. It must stay above 20, the level of kLoose4, or the refusal case would open the
// inheritance scene instead.
constexpr int32_t kInheritLevel = 40;
constexpr int32_t kItemIconObject = 533;
constexpr int32_t kPriceIconObject = 535;

// Helpers shared by the cases below. They fetch the scene, its list and its panels through own()
// at each call instead of keeping pointers, because the cases show the scene again and dismissals
// change its rows. Tap helpers end with a tick so that the effect of the tap can be checked right
// after. An ASSERT inside a void helper leaves that helper, not the calling test, so a failed tap
// is followed by the failures of the checks after it.
class OwnPetTest : public pettest::PetScreenTest {
protected:
    // The home, the formation's player with the loose generals, the dismissal
    // answers of the stand-in, then the own generals scene.
    OwnPetScene* enterOwn() {
        // The home must be reached and its requests settled before the login data is dressed
        // below; an answer arriving later could write over the generals set here. A null return is
        // caught by the ASSERT_NE at the head of each test.
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return nullptr;
        CommData& d = *data();
        petfix::dressFormation(d);
        ORVL::TConfData& c = d.m_stConfData;
        // Copies the species of kStar3 so that every field not named here stays valid, then sets
        // the few that the cases count on: 30 tokens on recruiting and 5 items for a full
        // dismissal. The fight power is 900 plus the id, so kLoose4 has 1702 and each general's
        // power label can be told from the others.
        auto loose = [&](int16_t id, const char* name, int32_t star, int16_t level, int16_t classPlus) {
            ORVL::TSpeciesInfoCF s = c.speciesInfos.at(petfix::kStar3);
            s.id = id;
            s.name = name;
            s.speciesType = 2;
            s.emblem = 1;
            s.recruitSouls = 30;
            s.fullDismissItems = 5;
            c.speciesInfos[id] = s;
            ORVL::TGeneralInfo g = petfix::general(id, level, star, 900 + id);
            g.general.classPlus = classPlus;
            d.m_stLoginData.generals[id] = g;
        };
        loose(kLoose3, "莫大", 3, 15, 0);
        loose(kLoose4, "刘正风", 4, 20, 2);
        loose(kSpare3, "曲洋", 3, 11, 0);
        loose(kError3, "费彬", 3, 11, 0);
        loose(kSpare4, "向问天", 4, 30, 1);
        loose(kShort4, "任我行", 4, 30, 0);
        c.commConf["inherit_main_soullevel"] = "4";
        c.commConf["inherit_main_level"] = std::to_string(kInheritLevel);
        petfix::addCultivationItems(c, d.m_nZoneId);
        standin::addDismissConf(c);
        // The answers are built from the login data as it stands now, so this has to follow the
        // loose() calls; a general added afterwards is not in the data these answers were made
        // from.
        standin::addEntries(server().scenario(), standin::dismissReplies(d.m_stLoginData));
        // Shown last, after generals, configuration and answers are in place, so that the list is
        // built with a row for each of the loose generals.
        showAfresh(SCENE_OWN_PET, nullptr, true);
        return own();
    }
    OwnPetScene* own() { return screen.currentScene<OwnPetScene>(SCENE_OWN_PET); }
    OwnPetItem* rowOf(int32_t petId) {
        // A linear search by id whose null result is used as evidence: expectDropped() takes it to
        // mean that the row has gone. The pointer should be fetched again after the scene is shown
        // anew or a general is dismissed.
        for (OwnPetItem* row : own()->m_vItems)
            if (row->m_nPetId == petId)
                return row;
        return nullptr;
    }
    // Scrolls the list to the row and taps its sprite of that tag.
    void tapRow(OwnPetItem* row, int tag) {
        ASSERT_NE(row, nullptr);
        ScrollList* list = own()->m_pGeneralList;
        const int index = list->getListItemIndex(row);
        // Brings the row to the left edge, or as near as the list's end allows. For a row 100 wide
        // at index 7 and a largest offset of 300, min(700, 300) gives 300 and the row stands
        // further right. The tap below therefore reads the row's own x after updateView() instead
        // of assuming the left edge.
        list->setViewPortX(std::min(index * row->getWidth(), list->getMaxViewPortX()));
        list->updateView();
        screen.tick();
        // Some sprites are present but hidden, such as a button that the general's team or star
        // rules out. Checking both presence and visibility keeps a tap on such a spot from passing
        // as a tap on a working button.
        CSprite* sprite = ScreenHarness::spriteOf(row, tag);
        ASSERT_NE(sprite, nullptr) << "row sprite " << tag;
        ASSERT_TRUE(sprite->isVisible()) << "row sprite " << tag << " hidden";
        // Sprite coordinates are relative to the row and row coordinates to the list, so the three
        // origins are added to get a point on the screen.
        tapAt(list->getX() + row->getX() + sprite->getX(), list->getY() + row->getY() + sprite->getY(),
              sprite->getWidth(), sprite->getHeight());
        screen.tick();
    }
    void tapFigure(OwnPetItem* row) {
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->m_pFigure, nullptr);
        ScrollList* list = own()->m_pGeneralList;
        // The same scrolling as in tapRow(), needed because a row outside the view could not be
        // hit. The figure is a component and not a tagged sprite, so it is tapped through
        // tapComponent() with the origin of its row.
        list->setViewPortX(std::min(list->getListItemIndex(row) * row->getWidth(), list->getMaxViewPortX()));
        list->updateView();
        screen.tick();
        tapComponent(row->m_pFigure, list->getX() + row->getX(), list->getY() + row->getY());
        screen.tick();
    }
    PetDismissPanel* panel() { return own()->m_pDismissPanel; }
    // Both conditions are needed: the pointer is null until a confirmation has been made, and
    // afterwards it can still be set while the panel is closed. Being open is decided by the
    // scene's pop-up list.
    bool confirmOpen() { return own()->m_pConfirmPanel != nullptr && own()->hasPopComponent(own()->m_pConfirmPanel); }
    // Taps the confirmation's sprite of that tag: 1 close, 2 OK, 3 cancel.
    void tapConfirm(int tag) {
        DismissConfirmPanel* confirm = own()->m_pConfirmPanel;
        ASSERT_NE(confirm, nullptr);
        tapSprite(confirm, tag, confirm->getX(), confirm->getY());
        screen.tick();
    }
    bool panelOpen() { return own()->hasPopComponent(panel()); }
    void tapPanel(int tag) {
        tapSprite(panel(), tag, panel()->getX(), panel()->getY());
        screen.tick();
    }
    // Null counts as hidden, so the row table can expect plain false both for a mark or button
    // that was not created and for one that was created and then hidden.
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    // A rich label's runs joined, each with its markup.
    static std::string text(StringItem* label) { return pettest::labelText(label); }
};

// Each general's row: the marks and buttons by team and star, the "+N", the
// inherit gate's toast and landing, and the figure's information pop-up.
TEST_F(OwnPetTest, RowsShowMarksButtonsAndTheInheritGate) {
    OwnPetScene* s = enterOwn();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_vItems.size(), data()->m_stLoginData.generals.size());
    // The star-3 row has no inherit button, so its dismiss button gives the position laid out in
    // the studio project. The check that it differs from the position beside the inherit button
    // keeps the two dismissX expectations in the table apart; with equal values they would prove
    // nothing.
    const int dismissStudioX = ScreenHarness::spriteOf(rowOf(kLoose3), OwnPetItem::kDismissTag)->getX();
    ASSERT_NE(dismissStudioX, OwnPetItem::kDismissBesideInheritX);

    struct Row {
        int16_t petId;
        bool teamMark, heroMark, dismiss, inherit;
        int dismissX; // -1: not read
        const char* plus;
    } rows[] = {
        {petfix::kSubstitute, true, false, false, false, -1, ""},
        {petfix::kStar4, true, false, false, false, -1, "+2"},
        {kLoose3, false, false, true, false, dismissStudioX, ""},
        {kLoose4, false, false, true, true, OwnPetItem::kDismissBesideInheritX, "+2"},
        {petfix::kHero, true, true, false, false, -1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.petId);
        OwnPetItem* row = rowOf(r.petId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shown(row->m_pTeamMark), r.teamMark);
        EXPECT_EQ(shown(row->m_pHeroMark), r.heroMark);
        EXPECT_EQ(shown(row->m_pDismissButton), r.dismiss);
        EXPECT_EQ(shown(row->m_pInheritButton), r.inherit);
        if (r.dismissX >= 0)
            EXPECT_EQ(row->m_pDismissButton->getX(), r.dismissX);
        // A hidden label reads as an empty string here, so the table does not ask whether a
        // general without class-ups has no label, a hidden one or an empty one. With class-up 2
        // the label has to be visible and read "+2".
        EXPECT_EQ(shown(row->m_pPlusText) ? std::string(row->m_pPlusText->getString()) : "", r.plus);
        ORVL::TGeneralInfo g;
        ASSERT_TRUE(data()->getGeneralInfo(r.petId, g));
        EXPECT_EQ(text(row->m_pNameLabel), root()->m_pConfigManager->getSpecName(r.petId));
        EXPECT_EQ(text(row->m_pLevelLabel), "Lv." + std::to_string(g.general.level));
        EXPECT_EQ(text(row->m_pPowerLabel), std::to_string(g.fightPower));
        // Frames are counted from 0 and stars from 1, so a star-3 general shows frame 2 and a
        // star-4 one frame 3.
        EXPECT_EQ(row->m_pStarSprite->GetSubIndex(), g.star - 1);
    }

    {
        SCOPED_TRACE("a star and a type at the int32 ends have no frame, as 0 has none");
        ORVL::TGeneralInfo& g = data()->m_stLoginData.generals[kLoose3];
        ORVL::TSpeciesInfoCF& species = data()->m_stConfData.speciesInfos[kLoose3];
        const int32_t savedStar = g.star, savedType = species.speciesType;
        std::vector<std::pair<int, int>> frames;
        // The value 0 runs first and gives the baseline pair of frames; the two extremes are then
        // compared with it, so no frame number is written into the test. INT32_MIN matters because
        // star - 1 does not fit in 32 bits there.
        for (const int32_t grade : {0, INT32_MIN, INT32_MAX}) {
            g.star = grade;
            species.speciesType = grade;
            // The comma expression shows the scene first and fetches it second. The changed star
            // and type are tested through freshly built rows, so the scene has to be shown again
            // for each value.
            s = (showAfresh(SCENE_OWN_PET, nullptr, true), own());
            ASSERT_NE(s, nullptr);
            OwnPetItem* row = rowOf(kLoose3);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->m_pTypeSprite, nullptr);
            frames.emplace_back(row->m_pStarSprite->GetSubIndex(), row->m_pTypeSprite->GetSubIndex());
        }
        EXPECT_EQ(frames[1], frames[0]) << "INT32_MIN";
        EXPECT_EQ(frames[2], frames[0]) << "INT32_MAX";
        // Puts the true star and type back and rebuilds the list, so that the cases below run on
        // ordinary rows and s points at the scene now shown.
        g.star = savedStar;
        species.speciesType = savedType;
        s = (showAfresh(SCENE_OWN_PET, nullptr, true), own());
    }
    {
        SCOPED_TRACE("inherit below the level: the toast only");
        // kLoose4 has level 20 and the configured level is 40, so the tap has to end in the toast,
        // with the same scene still current.
        tapRow(rowOf(kLoose4), OwnPetItem::kInheritTag);
        EXPECT_EQ(toastText(), "镖师等级达到" + std::to_string(kInheritLevel) + "级方可传承");
        EXPECT_EQ(screen.current(), s);
    }
    {
        SCOPED_TRACE("inherit at the level: the inheritance scene, pushed, on the general");
        // Exactly 40 is used, which pins the gate as inclusive: a level equal to the configured
        // one passes. The scene is not shown again in between, so the row has to judge the level
        // at the time of the tap and not the one it was built with.
        data()->m_stLoginData.generals[kLoose4].general.level = kInheritLevel;
        tapRow(rowOf(kLoose4), OwnPetItem::kInheritTag);
        InheritScene* landed = screen.currentScene<InheritScene>(SCENE_INHERIT);
        ASSERT_NE(landed, nullptr);
        EXPECT_EQ(landed->m_nMainPetId, kLoose4);
        EXPECT_EQ(history().back(), SCENE_INHERIT);
    }
    {
        SCOPED_TRACE("the figure: the information pop-up, normal for a general, main for the own hero");
        // The case before ended in the inheritance scene, so the own generals scene has to be
        // shown again before its rows can be tapped.
        s = (showAfresh(SCENE_OWN_PET, nullptr, true), own());
        ASSERT_NE(s, nullptr);
        ConfigManager& config = *root()->m_pConfigManager;
        for (int16_t id : {kLoose4, petfix::kHero}) {
            SCOPED_TRACE(id);
            OwnPetItem* row = rowOf(id);
            tapFigure(row);
            ASSERT_NE(row->m_pInfoPanel, nullptr);
            EXPECT_TRUE(s->hasPopComponent(row->m_pInfoPanel));
            EXPECT_EQ(row->m_pInfoPanel->m_mapExtra["sNick"], config.getSpecName(id));
            EXPECT_EQ(row->m_pInfoPanel->m_stGeneral.general.petId, id);
            EXPECT_TRUE(shown(row->m_pInfoPanel->m_pGenerateBtn));
            ORVL::TGeneralInfo g;
            data()->getGeneralInfo(id, g);
            // The main kind colours the name by the hero's appearance, the normal one by the star.
            const uint32_t main = static_cast<uint32_t>(ConfigManager::getColorByLevel(g.general.appearance));
            const uint32_t normal = static_cast<uint32_t>(config.getPetNameColor(id, g.star));
            // A precondition of the colour check below: if both colours were equal, the check
            // could not tell the main kind of pop-up from the normal one.
            ASSERT_NE(main, normal);
            EXPECT_EQ(row->m_pInfoPanel->m_pNameLabel->getFrontColor(), id == petfix::kHero ? main : normal);
            // The pop-up is closed before the next general is tapped, so that it does not lie over
            // the list when the next figure is used.
            row->m_pInfoPanel->hide();
            screen.tick();
        }
    }
}

// The scene's parameters: no parameters keep the list at its left end, a
// general's arg2 brings its row as far left as the list's end allows, an
// unknown one scrolls nothing. The confirmation's text with and without the
// inheritance level, its guard on the general and its close sprite. The
// buttons: a star-3 general is dismissed at once (15, or 213 with the shortfall
// flag), a star-4 one through the confirmation, whose OK sends the same request
// and whose cancel sends nothing; the answers drop the row with the toast, a
// refusal shows the server's text and keeps the row. Last, the back sprite
// returns along the history.
TEST_F(OwnPetTest, ParametersConfirmationDismissalsAndTheBackSprite) {
    OwnPetScene* s = enterOwn();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the parameters");
        ScrollList* list = s->m_pGeneralList;
        const int n = static_cast<int>(s->m_vItems.size());
        ASSERT_GE(n, 5);
        const int w = s->m_vItems[0]->getWidth();
        const int W = list->getWidth();
        // This makes the largest offset, n * w - W, greater than two row widths. With rows of 100,
        // a view of 500 and 8 rows, 800 exceeds 700 and the largest offset is 300: the second row
        // lands at 100 unclamped, while the last two both stop at 300. A shorter list would clamp
        // the second row too and blur the cases.
        ASSERT_GT(n * w, W + 2 * w) << "the fixture's list must be longer than the view by more than two rows";
        // Shows the scene with a general's id in arg2 and gives back the resulting offset. It also
        // renews s for the code that follows. The -1 for a missing scene matches none of the
        // expected offsets, so that failure shows up as a mismatch.
        auto showWith = [&](int arg2) {
            TScenePara para;
            para.arg2 = arg2;
            showAfresh(SCENE_OWN_PET, &para, true);
            s = own();
            return s != nullptr ? s->m_pGeneralList->m_nViewPortX : -1;
        };
        struct Case {
            const char* what;
            int index; // -1: a general of no row
            int expect;
        } cases[] = {
            {"the first row", 0, 0},
            {"the second row", 1, w},
            {"the last row: the list's end", n - 1, n * w - W},
            {"the row before it: still the end", n - 2, std::min((n - 2) * w, n * w - W)},
            {"a general of no row", -1, 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The id is read from the rows of the scene shown at this moment, before showWith()
            // shows it again. 4321 belongs to no general here and must leave the offset at 0.
            const int arg2 = c.index < 0 ? 4321 : own()->m_vItems[static_cast<size_t>(c.index)]->m_nPetId;
            EXPECT_EQ(showWith(arg2), c.expect);
        }
        {
            SCOPED_TRACE("without parameters: rebuilt at the left end");
            // The list is first moved to its far end on purpose. Without this step an offset of 0
            // afterwards could be left over from the last table case instead of coming from the
            // rebuild.
            showWith(own()->m_vItems.back()->m_nPetId);
            showAfresh(SCENE_OWN_PET, nullptr, true);
            s = own();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->m_pGeneralList->m_nViewPortX, 0);
            EXPECT_EQ(static_cast<int>(s->m_vItems.size()), n);
        }
    }
    {
        SCOPED_TRACE("the confirmation");
        // Colours appear in the markup as unsigned decimals of alpha, red, green and blue:
        // 4294967295 is 0xFFFFFFFF, 4278255360 is 0xFF00FF00 and 4294901760 is 0xFFFF0000.
        const std::string white = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";
        const std::string green = "[meta fontSize=\"18\" fontColor=\"4278255360\" /]";
        const std::string red = "[meta fontSize=\"18\" fontColor=\"4294901760\" /]";
        // Each change of colour starts a new run with its own markup, and the green run holds the
        // level together with its unit. An empty level thus leaves the unit alone in green, which
        // is the text expected when the key is absent.
        auto expected = [&](const std::string& level) {
            return white + "镖师达到" + green + level + "级" + white + "，可进行" + red + "传承" + white +
                   "\n            是否确认遣散";
        };
        {
            SCOPED_TRACE("no general: nothing shows");
            s->showDismissConfirmPanel(0, DISMISS_TYPE_NORMAL);
            EXPECT_FALSE(confirmOpen());
        }
        {
            SCOPED_TRACE("the configured level");
            s->showDismissConfirmPanel(kLoose4, DISMISS_TYPE_FULL);
            ASSERT_TRUE(confirmOpen());
            EXPECT_EQ(text(s->m_pConfirmPanel->m_pTextLabel), expected(std::to_string(kInheritLevel)));
            DismissConfirmPanel* p = s->m_pConfirmPanel;
            // Position and mask are compared with the sizes of the scene and the panel themselves,
            // so a changed layout does not break the check as long as the panel stays centred.
            EXPECT_EQ(p->getX(), (s->getWidth() - p->getWidth()) / 2);
            EXPECT_EQ(p->getY(), (s->getHeight() - p->getHeight()) / 2);
            EXPECT_TRUE(s->m_bPopMaskEnabled);
            EXPECT_EQ(s->m_nPopMaskColor, 0xA0000000u);
            tapConfirm(DismissConfirmPanel::kCloseTag);
            EXPECT_FALSE(confirmOpen());
        }
        {
            SCOPED_TRACE("without the key: the unit alone");
            // The key is removed from the common table and from each zone's table, since a value
            // left in either could still supply a level. It stays removed for the rest of this
            // test, which is harmless here because no later case reads the confirmation's text.
            data()->m_stConfData.commConf.erase("inherit_main_level");
            for (auto& zone : data()->m_stConfData.commConfByZone)
                zone.second.erase("inherit_main_level");
            s->showDismissConfirmPanel(kLoose4, DISMISS_TYPE_NORMAL);
            ASSERT_TRUE(confirmOpen());
            EXPECT_EQ(text(s->m_pConfirmPanel->m_pTextLabel), expected(""));
            tapConfirm(3);
            EXPECT_FALSE(confirmOpen());
        }
        // Requests are sent while pumping, so an empty record proves something only once the
        // traffic has settled. The same wait stands before the other checks that nothing was sent.
        screen.pumpRequestsUntil([&] { return idle(); });
        EXPECT_TRUE(requestsOf(CMD_PET_DISMISS).empty()) << "the close sprite and cancel send nothing";
        EXPECT_TRUE(requestsOf(CMD_PET_DISMISS_FULL).empty());
    }
    {
        SCOPED_TRACE("the dismissal buttons");
        CommData& d = *data();
        const std::string uid = std::to_string(d.m_stLoginParam.uid);
        // Both counters run over the whole test and are not reset between cases. Command 15
        // reaches 1, 2 and, with the refusal, 3; command 213 reaches 1, 2 and 3. A case inserted
        // among these shifts the expected counts of those after it.
        auto sent15 = [&] { return requestsOf(CMD_PET_DISMISS).size(); };
        auto sent213 = [&] { return requestsOf(CMD_PET_DISMISS_FULL).size(); };
        auto openPanelOf = [&](int16_t id) {
            tapRow(rowOf(id), OwnPetItem::kDismissTag);
            ASSERT_TRUE(panelOpen());
            ASSERT_EQ(panel()->m_nPetId, id);
        };
        // Waits for the answer numbered count to this command, then ticks once so that the scene
        // can act on it before anything is read. It checks the row, the login data and the toast
        // separately, because the row could vanish while the data stayed, or the other way round.
        // It renews s, which the later cases use.
        auto expectDropped = [&](int16_t id, uint32_t cmd, size_t count) {
            ASSERT_TRUE(pumpUntilAnswered(cmd, count));
            screen.tick();
            s = own();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(rowOf(id), nullptr);
            EXPECT_EQ(d.m_stLoginData.generals.count(id), 0u);
            EXPECT_EQ(toastText(), "遣散成功");
        };

        {
            SCOPED_TRACE("star 3, free: command 15 at once");
            openPanelOf(kLoose3);
            tapPanel(2);
            EXPECT_FALSE(panelOpen());
            expectDropped(kLoose3, CMD_PET_DISMISS, 1);
            const auto in = recordOf<ORVL::TDismissPetParamIn>(requestsOf(CMD_PET_DISMISS).back());
            EXPECT_EQ(in.uid, uid);
            EXPECT_EQ(in.petId, kLoose3);
        }
        {
            SCOPED_TRACE("star 3, full, item 48 short: command 213 with the flag");
            // Four held against the five that a full dismissal needs, one below the limit. The
            // request still goes out, and lacksItems is what tells the server of the shortfall.
            d.m_stLoginData.items[PetDismissPanel::kFullDismissItem] = 4;
            openPanelOf(kSpare3);
            tapPanel(3);
            expectDropped(kSpare3, CMD_PET_DISMISS_FULL, 1);
            const auto in = recordOf<ORVL::TDismissPetFullParamIn>(requestsOf(CMD_PET_DISMISS_FULL).back());
            EXPECT_EQ(in.uid, uid);
            EXPECT_EQ(in.petId, kSpare3);
            EXPECT_TRUE(in.lacksItems);
        }
        {
            SCOPED_TRACE("star 4, free: the confirmation, then its OK sends 15");
            openPanelOf(kLoose4);
            // Drawing is switched on before two ticks, so the panel has been drawn by the time the
            // picture is taken.
            screen.setPixels(true);
            screen.tick(2);
            const ScreenHarness::Shot shot = screen.shoot("dismiss-panel-star4", "pet");
            EXPECT_TRUE(shot.ok()) << shot.problem;
            // The panel's texts read on its background.
            EXPECT_GT(shot.lightIn(panel()->getX(), panel()->getY(), panel()->getWidth(), panel()->getHeight()), 200);
            tapPanel(2);
            ASSERT_NE(s->m_pConfirmPanel, nullptr);
            EXPECT_TRUE(confirmOpen());
            EXPECT_EQ(s->m_pConfirmPanel->m_nPetId, kLoose4);
            EXPECT_EQ(s->m_pConfirmPanel->m_eDismissType, DISMISS_TYPE_NORMAL);
            EXPECT_FALSE(panelOpen());
            screen.pumpRequestsUntil([&] { return idle(); });
            // Still 1, from the star-3 case: the panel has closed and handed the general and the
            // type of dismissal to the confirmation, and the second request must wait for its OK.
            EXPECT_EQ(sent15(), 1u) << "the panel sends nothing for a star-4 general";
            tapConfirm(2);
            EXPECT_FALSE(confirmOpen());
            expectDropped(kLoose4, CMD_PET_DISMISS, 2);
            EXPECT_EQ(recordOf<ORVL::TDismissPetParamIn>(requestsOf(CMD_PET_DISMISS).back()).petId, kLoose4);
        }
        {
            SCOPED_TRACE("star 4, full, item 48 short: the confirmation's OK sends 213 with the flag");
            // Stated again so that this case does not depend on what the earlier dismissals and
            // their answers left in the items.
            d.m_stLoginData.items[PetDismissPanel::kFullDismissItem] = 4;
            openPanelOf(kShort4);
            tapPanel(3);
            ASSERT_TRUE(confirmOpen());
            EXPECT_EQ(s->m_pConfirmPanel->m_eDismissType, DISMISS_TYPE_FULL);
            tapConfirm(2);
            EXPECT_FALSE(confirmOpen());
            expectDropped(kShort4, CMD_PET_DISMISS_FULL, 2);
            const auto in = recordOf<ORVL::TDismissPetFullParamIn>(requestsOf(CMD_PET_DISMISS_FULL).back());
            EXPECT_EQ(in.uid, uid);
            EXPECT_EQ(in.petId, kShort4);
            EXPECT_TRUE(in.lacksItems);
        }
        {
            SCOPED_TRACE("star 4, full: cancel sends nothing, OK sends 213 without the flag when held");
            // Five held equals the five needed, so this is the smallest amount at which lacksItems
            // has to be false; the case before covers 4.
            d.m_stLoginData.items[PetDismissPanel::kFullDismissItem] = 5;
            openPanelOf(kSpare4);
            tapPanel(3);
            EXPECT_TRUE(confirmOpen());
            EXPECT_EQ(s->m_pConfirmPanel->m_nPetId, kSpare4);
            EXPECT_EQ(s->m_pConfirmPanel->m_eDismissType, DISMISS_TYPE_FULL);
            tapConfirm(3);
            EXPECT_FALSE(confirmOpen());
            // After the cancel the count of 213 has to remain at 2 and the row has to remain in
            // the list. The same general is then opened again, which also shows that a cancelled
            // confirmation does not stop a later one.
            screen.pumpRequestsUntil([&] { return idle(); });
            EXPECT_EQ(sent213(), 2u);
            EXPECT_NE(rowOf(kSpare4), nullptr);
            openPanelOf(kSpare4);
            tapPanel(3);
            tapConfirm(2);
            expectDropped(kSpare4, CMD_PET_DISMISS_FULL, 3);
            const auto in = recordOf<ORVL::TDismissPetFullParamIn>(requestsOf(CMD_PET_DISMISS_FULL).back());
            EXPECT_EQ(in.petId, kSpare4);
            EXPECT_FALSE(in.lacksItems);
        }
        {
            SCOPED_TRACE("the close buttons send nothing");
            // The panel has two sprites that close it, with tags 4 and 8. Both are tried on the
            // same general, which must still be in the list for the refusal case that follows.
            for (int tag : {4, 8}) {
                openPanelOf(kError3);
                tapPanel(tag);
                EXPECT_FALSE(panelOpen()) << tag;
            }
            screen.pumpRequestsUntil([&] { return idle(); });
            EXPECT_EQ(sent15(), 2u);
            EXPECT_EQ(sent213(), 3u);
        }
        {
            SCOPED_TRACE("a refusal: the server's text, the row stays");
            // The refusals are added only now because the cases above need the successful answers.
            // Success cases for command 15 therefore belong before this line.
            standin::addEntries(server().scenario(), standin::dismissErrorReplies(true));
            openPanelOf(kError3);
            tapPanel(2);
            ASSERT_TRUE(pumpUntilAnswered(CMD_PET_DISMISS, 3));
            screen.tick();
            ASSERT_NE(s->m_pOkDialog, nullptr);
            // A refusal has to differ from a success in three places: the server's text in a
            // notice dialog, the row still in the list and the general still in the login data.
            EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), standin::kDismissErrorText);
            EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
            EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
            EXPECT_NE(rowOf(kError3), nullptr);
            EXPECT_EQ(d.m_stLoginData.generals.count(kError3), 1u);
            // The dialog is dismissed through its own sprite so that it is out of the way when the
            // back sprite is tapped below.
            tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
            screen.tick();
        }
    }
    s = own();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the back sprite: back along the history");
        ASSERT_NE(s->m_pBackSprite, nullptr);
        EXPECT_GE(s->getComponentIndexOf(s->m_pBackSprite), s->getComponentIndexOf(s->m_pGeneralList))
            << "drawn above the list";
        // Copied before the tap, since going back shortens the history. With the entries A, B, C
        // the tap has to leave two, and the current scene has to be B, at index 3 - 2 = 1.
        const std::vector<ESceneIndex> before = history();
        ASSERT_GE(before.size(), 2u);
        tapComponent(s->m_pBackSprite);
        screen.tick();
        EXPECT_EQ(history().size(), before.size() - 1);
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(before[before.size() - 2]));
    }
}

// The five returned amounts and the panel's texts, one table on one general;
// each row changes the general or the configuration and shows the panel again.
TEST_F(OwnPetTest, DismissalPanelCountsTheReturnsAndWritesTheirTexts) {
    OwnPetScene* s = enterOwn();
    ASSERT_NE(s, nullptr);
    CommData& d = *data();
    ORVL::TConfData& c = d.m_stConfData;
    ConfigManager& config = *root()->m_pConfigManager;
    // A full copy, because some rows of the table shrink, grow or empty the level table; reset()
    // puts it back before each row.
    const std::vector<ORVL::TLevelCF> levels = c.levels;
    // Brings the general and the configuration back to a known state: level 1, star 3, no
    // experience, no skills, no channels, no class rows. Each table row then counts the one thing
    // it sets, on top of the 30 tokens of the species. Any further configuration that a new row
    // changes has to be restored here as well.
    auto reset = [&] {
        ORVL::TSpeciesInfoCF sp = c.speciesInfos.at(kLoose3);
        sp.id = kSubject;
        sp.name = "岳不群";
        sp.quality = 4;
        sp.recruitSouls = 30;
        sp.fullDismissItems = 5;
        c.speciesInfos[kSubject] = sp;
        c.speciesClasses.erase(kSubject);
        c.levels = levels;
        c.skillLvls.clear();
        petfix::addCultivationItems(c, d.m_nZoneId);
        d.m_stLoginData.items.erase(PetDismissPanel::kFullDismissItem);
        ORVL::TGeneralInfo g = petfix::general(kSubject, 1, 3, 100);
        g.general.exp = 0;
        g.general.skills.clear();
        g.general.auxList14.clear();
        g.general.channels.clear();
        d.m_stLoginData.generals[kSubject] = g;
    };
    auto general = [&]() -> ORVL::TGeneralInfo& { return d.m_stLoginData.generals[kSubject]; };
    auto classRow = [](int32_t star, int16_t level, int32_t pills, int32_t souls) {
        ORVL::TSpeciesClassCF r;
        r.star = star;
        r.classLevel = level;
        r.pillCost = pills;
        r.soulCost = souls;
        return r;
    };
    auto skillRow = [&](int32_t id, int32_t layer) {
        ORVL::TSkillLvlCF r;
        r.layer = layer;
        c.skillLvls[id] = r;
    };
    // The points stay default-constructed, since what the case varies is how many there are.
    auto channelPoints = [](size_t n) {
        ORVL::TGeneralChannel ch;
        ch.points.resize(n);
        return ch;
    };

    struct Row {
        const char* name;
        std::function<void()> set;
        // Expected tokens and items in the order the panel's five getters are checked. The first
        // row shows the rounding: 25000 experience at 10000 for each item gives 2, and the
        // remaining 5000 is lost.
        int souls, exp, gnosis, xiulian, shengjie;
    } rows[] = {
        {"level 1 with exp 25000", [&] { general().general.exp = 25000; }, 30, 2, 0, 0, 0},
        {"level 12 with exp 5000 and 100000 on row 10",
         [&] {
             // Level 12 reads the entry at index 10, two below the level. Its 100000 plus the
             // general's own 5000 make 105000, which gives 10 items after rounding down. The
             // resize only ever lengthens the table, so that index 10 exists without cutting off
             // entries that are there.
             general().general.level = 12;
             general().general.exp = 5000;
             c.levels.resize(std::max<size_t>(c.levels.size(), 12));
             c.levels[10].totalGeneralExp = 100000;
         },
         30, 10, 0, 0, 0},
        {"a level past the table reads its last row",
         [&] {
             // Here the table is set to exactly 12 entries, so index 11 is its last and level 150
             // must fall back to it: 200000 plus 5000 gives 20 items. Longer tables would leave
             // the fallback on an entry without the prepared total.
             general().general.level = 150;
             general().general.exp = 5000;
             c.levels.resize(12);
             c.levels[11].totalGeneralExp = 200000;
         },
         30, 20, 0, 0, 0},
        {"an empty level table counts the general's exp only",
         [&] {
             general().general.level = 12;
             general().general.exp = 25000;
             c.levels.clear();
         },
         30, 2, 0, 0, 0},
        {"skills of layers 1, 4 and 10 and an unknown id",
         [&] {
             // Ids stand in both lists of the general, skills and auxList14. Id 999 has no entry
             // in skillLvls, so the case also covers a lookup that finds nothing.
             skillRow(301, 1);
             skillRow(402, 4);
             skillRow(503, 10);
             general().general.skills = {301, 402, 999};
             general().general.auxList14 = {503};
         },
         30, 0, 42, 0, 0},
        {"two channels of 3 and 1 points",
         [&] {
             // The first channel costs 5 + 7 + 9 = 21 for its three points and the second starts
             // again at the first point for 5, which makes the expected 26.
             general().general.channels = {channelPoints(3), channelPoints(1)};
         },
         30, 0, 0, 26, 0},
        {"star 4 of class-up 2 passes the rows below and at its class",
         [&] {
             // Three of the four class rows count: the one of star 3, although its class 5 is
             // above 2, and those of star 4 up to class 2. Pills are 2 + 4 + 6 = 12 and tokens 30
             // + 3 + 5 + 7 = 45. The row for class 3 is left out.
             general().star = 4;
             general().general.classPlus = 2;
             c.speciesClasses[kSubject] = {classRow(3, 5, 2, 3), classRow(4, 1, 4, 5), classRow(4, 2, 6, 7),
                                           classRow(4, 3, 8, 9)};
         },
         45, 0, 0, 0, 12},
        {"a species without class rows", [&] { general().star = 4; }, 30, 0, 0, 0, 0},
        {"no tokens at all", [&] { c.speciesInfos[kSubject].recruitSouls = 0; }, 0, 0, 0, 0, 0},
        // Summed in 64 bits: (INT32_MAX + INT32_MAX) / 10000 tokens.
        {"experience and row 10 of INT32_MAX",
         [&] {
             general().general.level = 12;
             general().general.exp = INT32_MAX;
             c.levels.resize(std::max<size_t>(c.levels.size(), 12));
             c.levels[10].totalGeneralExp = INT32_MAX;
         },
         30, 429496, 0, 0, 0},
        // A token quality without a frame leaves the frame as the rows before set it.
        {"a token quality of INT32_MIN", [&] { c.speciesInfos[kSubject].quality = INT32_MIN; }, 30, 0, 0, 0, 0},
        {"a token quality of INT32_MAX", [&] { c.speciesInfos[kSubject].quality = INT32_MAX; }, 30, 0, 0, 0, 0},
    };
    // Channel point rows 1 to 3 cost 5, 7 and 9 cultivation pills.
    c.generalChannelInfos.clear();
    // Filled once outside reset(), which does not touch this table. The rows that were there are
    // cleared first, so that the costs in the expectations come from these three alone.
    for (int32_t id : {1, 2, 3}) {
        ORVL::TGeneralChannelInfoCF r;
        r.id = id;
        r.openCost = 3 + 2 * id;
        c.generalChannelInfos[id] = r;
    }
    const std::string white = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The order matters: reset() would wipe out what set() prepares, and the panel has to be
        // shown after both, since its texts are checked after each show.
        reset();
        r.set();
        PetDismissPanel* p = panel();
        p->show(kSubject);
        screen.tick();
        EXPECT_TRUE(panelOpen());
        EXPECT_EQ(p->getSoulCount(), r.souls);
        EXPECT_EQ(p->getExpItemCount(), r.exp);
        EXPECT_EQ(p->getGnosisDanCount(), r.gnosis);
        EXPECT_EQ(p->getXiuLianCount(), r.xiulian);
        EXPECT_EQ(p->getShengjieDanCnt(), r.shengjie);
        EXPECT_EQ(text(p->m_pExpLabel), "突飞令 x" + std::to_string(r.exp));
        EXPECT_EQ(text(p->m_pGnosisLabel), "感悟丹 x" + std::to_string(r.gnosis));
        EXPECT_EQ(text(p->m_pXiuLianLabel), "修炼丹 x" + std::to_string(r.xiulian));
        EXPECT_EQ(text(p->m_pShengjieLabel), "升阶丹 x" + std::to_string(r.shengjie));
        if (r.souls < 1) {
            EXPECT_EQ(text(p->m_pSoulLabel), white + "无");
            EXPECT_FALSE(shown(p->m_pTokenFrame));
        } else {
            // With a full alpha byte the colour has its top bit set and is negative as an int32.
            // The name's markup carries that signed number, while the white markup is unsigned;
            // the assertion makes sure the case really exercises the signed form.
            const int32_t colour = config.getPetNameColor(kSubject, general().star);
            ASSERT_LT(colour, 0) << "a name colour written signed";
            EXPECT_EQ(text(p->m_pSoulLabel), "[meta fontSize=\"18\" fontColor=\"" + std::to_string(colour) +
                                                 "\" /]岳不群信物" + white + " x " + std::to_string(r.souls));
            EXPECT_TRUE(shown(p->m_pTokenFrame));
            // Quality 4 gives frame 3. The two rows with an extreme quality expect 3 as well,
            // because the same panel keeps the frame from the rows before, so they must not be
            // moved to the head of the table.
            EXPECT_EQ(p->m_pTokenFrame->GetSubIndex(), 3);
        }
        p->hide();
        screen.tick();
    }

    // The cost texts are written out from this price: 5 items at 15 make 75. A changed price in
    // the fixture stops the build here instead of failing as an unexplained text.
    static_assert(petfix::kDismissPrice == 15, "the price texts below");
    // Five held is enough and the cost is shown in items; one less switches it to the price of all
    // five, not of the missing one. At INT32_MAX the product is 5 * 2147483647 = 10737418235,
    // beyond 32 bits.
    struct Cost {
        const char* name;
        int32_t held;
        bool saleRow;
        const char* costText;
        bool itemIcon; // the cost shows item 48's icon, else the price icon
        int32_t price = 0; // 0: the fixture's
    } costs[] = {
        {"five held pay the five", 5, true, "x5", true},
        {"four held show the price of five", 4, true, "x75", false},
        {"five at a price of INT32_MAX, in 64 bits", 4, true, "x10737418235", false, INT32_MAX},
        {"without a sale row the price is 0", 0, false, "x0", false},
    };
    for (const Cost& k : costs) {
        SCOPED_TRACE(k.name);
        reset();
        // Set after reset(), which removes this item from the login data.
        d.m_stLoginData.items[PetDismissPanel::kFullDismissItem] = k.held;
        if (!k.saleRow) {
            // Every sale row of the item: "play" holds one of its own beside the fixture's.
            for (auto* rows : {&c.saleItems, &c.saleItemsByZone[d.m_nZoneId]})
                for (auto it = rows->begin(); it != rows->end();)
                    it = it->second.itemId == PetDismissPanel::kFullDismissItem ? rows->erase(it) : std::next(it);
        }
        // Both tables are changed, because the item may have a sale row in either. reset() keeps
        // no copy of the sale rows, so the cases that change or remove them stand at the end of
        // the table.
        if (k.price != 0) {
            for (auto* rows : {&c.saleItems, &c.saleItemsByZone[d.m_nZoneId]})
                for (auto& [id, sale] : *rows)
                    if (sale.itemId == PetDismissPanel::kFullDismissItem)
                        sale.price = k.price;
        }
        panel()->show(kSubject);
        screen.tick();
        EXPECT_EQ(text(panel()->m_pCostLabel), k.costText);
        EXPECT_EQ(text(panel()->m_pHeldLabel), "x" + std::to_string(k.held));
        EXPECT_EQ(text(panel()->m_pHeldNameLabel), "遣散令");
        EXPECT_TRUE(copyOf(panel()->m_pHeldIcon, kItemIconObject, petfix::kDismissItemIcon));
        // This and the next check form a pair: the cost icon has to be a copy of exactly one of
        // the two objects, so an icon left over from the previous case is caught.
        EXPECT_EQ(copyOf(panel()->m_pCostIcon, kItemIconObject, petfix::kDismissItemIcon), k.itemIcon);
        EXPECT_EQ(copyOf(panel()->m_pCostIcon, kPriceIconObject, 0), !k.itemIcon);
        panel()->hide();
    }
}

} // namespace ownpettest

namespace ownpettest {

// A project without the row's level base and inherit button, the panel's token
// and cost bases and the token backing object: each is skipped with a log line
// and the row and the panel show the rest.
class OwnPetMissingObjectsTest : public OwnPetTest {
protected:
    // Runs the fixture's whole road with an altered studio project, so the tests of this class can
    // use the same helpers as those above.
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& project) {
            // Removes the placements whose element number is in the list and keeps the order of
            // the rest. A number that is not present removes nothing and raises no error.
            auto drop = [](std::vector<StudioPlacement>& placements, std::vector<int> elements) {
                placements.erase(std::remove_if(placements.begin(), placements.end(),
                                                [&](const StudioPlacement& p) {
                                                    return std::find(elements.begin(), elements.end(), p.element) !=
                                                           elements.end();
                                                }),
                                 placements.end());
            };
            drop(project.scenes[OwnPetItem::kStudioScene].layers[0].placements, {2});
            drop(project.scenes[OwnPetItem::kStudioScene].layers[1].placements, {OwnPetItem::kInheritTag});
            drop(project.scenes[PetDismissPanel::kStudioScene].layers[0].placements, {0, 12});
            // The sprite's entry stays in the project and loses just its actions, which differs
            // from the lines above, where the placement itself is taken away.
            project.sprites[477].actions.clear();
        };
    }
};

// kLoose4 is used because a star-4 general outside the team normally has the inherit button, so
// its absence here comes from the project and not from the star. The texts are checked beside the
// missing parts to show that one skipped object does not stop the filling of the others.
TEST_F(OwnPetMissingObjectsTest, MissingBasesSpritesAndObjectsAreSkipped) {
    OwnPetScene* s = enterOwn();
    ASSERT_NE(s, nullptr);
    OwnPetItem* row = rowOf(kLoose4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_pInheritButton, nullptr);
    EXPECT_TRUE(shown(row->m_pDismissButton));
    EXPECT_EQ(text(row->m_pLevelLabel), "Lv.20");
    EXPECT_EQ(text(row->m_pPowerLabel), std::to_string(900 + kLoose4));

    // Set before the panel opens, since the texts are written for the amount held then. One item
    // is fewer than five, so the cost has to be the price, 5 * 15 = 75, and its label must appear
    // even though the icon beside it could not be made.
    data()->m_stLoginData.items[PetDismissPanel::kFullDismissItem] = 1;
    tapRow(row, OwnPetItem::kDismissTag);
    ASSERT_TRUE(panelOpen());
    PetDismissPanel* p = panel();
    EXPECT_EQ(p->m_pCostIcon, nullptr);
    EXPECT_EQ(text(p->m_pCostLabel), "x75");
    EXPECT_EQ(p->getSoulCount(), 30);
    // Only the amount is searched for, since the name's colour and markup are covered by the
    // returns table. The expected 30 is the species' own number of tokens.
    EXPECT_NE(text(p->m_pSoulLabel).find("x 30"), std::string::npos);
    EXPECT_TRUE(copyOf(p->m_pHeldIcon, kItemIconObject, petfix::kDismissItemIcon));
    tapPanel(8);
    EXPECT_FALSE(panelOpen());
}

} // namespace ownpettest
