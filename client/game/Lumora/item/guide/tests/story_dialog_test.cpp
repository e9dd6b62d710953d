// The story dialogue panel on a recording of the drawing, over the demo
// project's layout scenes 240 and 241: the line a row builds (speaker, text
// variant, placeholders, task values, voice), where each layout puts the
// portrait, the text, the target with its pointer and the award row, which
// project object and action each portrait and icon copies, and the black
// backdrop of display type 5.
#include "scene_base_fixture.h"

#include <cstdint>
#include <functional>

#include "AwardIcons.h"
#include "CAction.h"
#include "CScene.h"
#include "ConfBuilder.h"
#include "DataTypes.h"
#include "StoryDialogPanel.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "draw_recorder.h"

using namespace tessel;

namespace scenetest {
namespace {

// Runs every test on one panel over the fixture's scene. The tests bind rows and read the panel's
// fields directly, mostly without drawing. As the panel is reused from row to row, each binding
// must also undo what the one before it set.
class StoryDialogTest : public SceneBaseTest {
protected:
    void SetUp() override {
        SceneBaseTest::SetUp();
        panel = new StoryDialogPanel(scene);
        scene->addToRecycleList(panel);
        // Figure sets 1, 2 and 3 are objects 566, 568 and 570.
        commData->m_stConfData.commConf["pet_female_max_status"] = "3";
    }
    // The studio id of action index of a project object (0 when it has none).
    int actionId(int object, int index) {
        CABase* o = project->GetObject(object, TYPE_SPRITE);
        CABase* a = o != nullptr ? o->GetAction(index) : nullptr;
        return a != nullptr ? a->m_nId : 0;
    }
    // The place of a layout element, read from the dialogue window's current layout. Call it after
    // bindConf(), since the row bound decides which layout that is. A missing element fails the
    // test but yields an empty rectangle, so the remaining checks still run.
    orect rect(int id) {
        CABase* b = panel->m_pDialogWindow->getBaseInLayout(0, id);
        EXPECT_NE(b, nullptr) << "element " << id;
        return b != nullptr ? orect(opoint(b->getX(), b->getY()), osize(b->getWidth(), b->getHeight())) : orect();
    }
    // A plain row with the single text "text"; the tests change only the fields they are about.
    ORVL::TDialogCF line(int32_t speaker, int32_t kind = 1, bool newLayout = false) {
        ORVL::TDialogCF row = confDialog(7, speaker, kind, {"text"});
        row.newLayout = newLayout ? 1 : 0;
        return row;
    }

    StoryDialogPanel* panel = nullptr;
};

TEST_F(StoryDialogTest, ARowBecomesTheLineShown) {
    ORVL::TProfileDb& profile = commData->m_stProfile;
    profile.roleName = "阿青";
    commData->m_sVisitedNick = "小友";
    ConfBuilder conf(commData->m_stConfData);
    conf.species(10001, "tester", 1).species(10004, "tester", 1).species(10005, "tester", 1);
    commData->m_stConfData = conf.build();
    // The species types are set after the built configuration is assigned back, because that
    // assignment replaces the whole structure and would drop earlier edits.
    commData->m_stConfData.speciesInfos[10001].speciesType = 2;
    commData->m_stConfData.speciesInfos[10004].speciesType = 3;
    commData->m_stConfData.speciesInfos[10005].speciesType = 0;
    struct Row {
        const char* name;
        int32_t role, speaker;
        std::vector<std::string> texts;
        int32_t wantSpeaker;
        std::string wantText;
    } rows[] = {
        {"9998 is the own hero", 10001, 9998, {"a"}, -1, "a"},
        {"9997 is figure 1", 10001, 9997, {"a"}, 1, "a"},
        {"species type 2 takes the second variant", 10001, 5, {"one", "two"}, 5, "two"},
        {"species type 3 of two variants takes the first", 10004, 5, {"one", "two"}, 5, "one"},
        {"species type 0 takes the first", 10005, 5, {"one", "two"}, 5, "one"},
        {"a role without a species row takes the first", 10009, 5, {"one", "two"}, 5, "one"},
        {"no role takes the first", 0, 5, {"one", "two"}, 5, "one"},
        {"no variants, no text", 10001, 5, {}, 5, ""},
        {"9995 for a female role", 10004, 5, {"${9995}，走吧"}, 5, "少主，走吧"},
        {"9995 for a male role", 10001, 5, {"x${9995}${9995}"}, 5, "x哥哥哥哥"},
        {"9998 and 9999 and others", 10001, 5, {"${9998}见${9999}${7}${9998"}, 5, "阿青见小友${7}${9998"},
    };
    // The role decides both the text variant and the word for ${9995}: 10004 has species type 3
    // and reads 少主, 10001 has type 2 and reads 哥哥, once for each placeholder. In the last row
    // ${9998} becomes the role name and ${9999} the visited nick, while the unknown ${7} and the
    // unclosed ${9998 stay as typed.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Set before the binding, which picks the variant and fills the placeholders there and
        // then.
        profile.visualId = r.role;
        ORVL::TDialogCF row = confDialog(31, r.speaker, 1, r.texts);
        panel->bindConf(row);
        EXPECT_EQ(panel->m_stDialogInfo.m_nSpeakerId, r.wantSpeaker);
        EXPECT_EQ(panel->m_stDialogInfo.m_sText, r.wantText);
        EXPECT_EQ(std::string(panel->m_pText->getString()), r.wantText);
        EXPECT_EQ(panel->getIntValue(0), 31);
    }

    // A task line keeps its first award's id and count and shows no award row.
    profile.visualId = 10001;
    // The first award carries id 12 and count 13, which become the start and finish task ids. The
    // second award is there to show that it is neither read as a task nor drawn.
    ORVL::TDialogCF task = confDialog(32, 5, 1, {"task"});
    task.hintType = 6;
    task.awards = {confAward(1, 12, 13), confAward(2, 0, 5)};
    panel->bindConf(task);
    EXPECT_EQ(panel->m_nStartTaskId, 12);
    EXPECT_EQ(panel->m_nFinishTaskId, 13);
    EXPECT_FALSE(panel->m_pAwardButton->isVisible());
    EXPECT_FALSE(panel->m_pAwardIcon1->isVisible());
    EXPECT_FALSE(panel->m_pAwardIcon2->isVisible());
    // Without awards both ids must fall back to -1; otherwise 12 and 13 from the previous binding
    // would remain.
    task.awards.clear();
    panel->bindConf(task);
    EXPECT_EQ(panel->m_nStartTaskId, -1);
    EXPECT_EQ(panel->m_nFinishTaskId, -1);

    // The voice: the effects stopped once, then the line's file, only with sound effects on.
    ORVL::TDialogCF voiced = confDialog(33, 5, 1, {"v"});
    voiced.voice = "jq01";
    // Drops the sounds of the earlier bindings, so that the count below covers this line alone.
    sounds.clear();
    commData->m_stSetting.soundOn = true;
    panel->bindConf(voiced);
    const auto& calls = lumora_test::SoundRecorder::recorded();
    // Stops the test here on a wrong count, since the checks below index both calls.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, lumora_test::SoundRecorder::Call::EffectStop);
    EXPECT_EQ(calls[1].kind, lumora_test::SoundRecorder::Call::Play);
    EXPECT_EQ(calls[1].path, appGetResRoot() + root->getSoundResPath() + "jq01.ogg");
    EXPECT_FALSE(calls[1].loop);
    EXPECT_FLOAT_EQ(calls[1].volume, 1.0f);
    EXPECT_FALSE(calls[1].background);
    sounds.clear();
    commData->m_stSetting.soundOn = false;
    panel->bindConf(voiced);
    EXPECT_TRUE(lumora_test::SoundRecorder::recorded().empty()) << "nothing is stopped either";
}

// Walks one panel through the speakers, window kinds, targets and awards in turn. Expected places
// are mostly taken from the layout elements plus a fixed offset. The order of some steps matters,
// as a few checks rely on what the previous binding left behind.
TEST_F(StoryDialogTest, LayoutsPlaceThePortraitTextTargetPointerAndAwards) {
    ORVL::TProfileDb& profile = commData->m_stProfile;
    profile.visualId = 10001;
    commData->m_stLoginData.generals[10001].star = 2;

    // Speaker 0: no portrait, the text at x 80, 340 wide, 10 lower than element (0, 0).
    for (bool newLayout : {true, false}) {
        SCOPED_TRACE(newLayout ? "new layout, speaker 0" : "old layout, speaker 0");
        panel->bindConf(line(0, 1, newLayout));
        const orect text = rect(0);
        EXPECT_FALSE(panel->m_pNpc->isVisible());
        EXPECT_EQ(panel->m_pText->getX(), 80);
        EXPECT_EQ(panel->m_pText->getY(), text.top + 10);
        EXPECT_EQ(panel->m_pText->getWidth(), 340);
    }
    // The old layout's speaker on the right: 8036 and the own hero; 8035 keeps the default.
    struct Side {
        int32_t speaker;
        bool right;
    } sides[] = {{8036, true}, {9998, true}, {8035, false}};
    // The two speakers on the right come first, so 8035 also shows that the shift by 390 and the
    // text at x 50 don't stick to the next line.
    for (const Side& s : sides) {
        SCOPED_TRACE(testing::Message() << "old layout, speaker " << s.speaker);
        panel->bindConf(line(s.speaker));
        const orect portrait = rect(1), text = rect(0), mark = rect(9);
        EXPECT_EQ(panel->m_pNpc->getX(), portrait.left + (s.right ? 390 : 0));
        EXPECT_EQ(panel->m_pNpc->getY(), portrait.top);
        EXPECT_EQ(panel->m_pNpc->getHeight(), portrait.geth());
        EXPECT_EQ(panel->m_pText->getX(), s.right ? 50 : text.left);
        EXPECT_EQ(panel->m_pContinueMark->getX(), s.right ? 50 : mark.left);
    }
    // The new layout's speaker on the right: flush with the scene's right edge, mirrored.
    ORVL::TDialogCF right = line(8036, 1, true);
    right.rightSide = 1;
    panel->bindConf(right);
    // The right edge of the portrait meets the scene's: in a scene 480 wide, a portrait element
    // 120 wide would stand at x 360.
    EXPECT_EQ(panel->m_pNpc->getX(), panel->m_pDialogWindow->getScene()->getWidth() - rect(1).getw());
    EXPECT_FLOAT_EQ(panel->m_pNpc->getScaleX(), -1.0f);
    EXPECT_EQ(panel->m_pText->getX(), rect(0).left - 70);
    EXPECT_EQ(panel->m_pContinueMark->getX(), rect(9).left - 20);
    EXPECT_EQ(panel->m_pTopFrame->getY(), 0);
    EXPECT_EQ(panel->m_pTextBox->getY(), 366);

    // Each speaker range's portrait.
    commData->m_nVisitedHeadPic = 10002;
    commData->m_sVisitedUin = "u9";
    struct Portrait {
        int32_t speaker;
        int object, action;
    } portraits[] = {{1, 568, 1},    {8005, 561, 5}, {8101, 564, 1}, {9002, 568, 2}, {9100, 566, 0},
                     {9200, 570, 0}, {9301, 571, 1}, {9998, 547, 1}, {9999, 548, 2}};
    // Up to speaker 9301 the action is the speaker's last two digits: 8005 gives action 5 and 9301
    // gives action 1. The own hero and the visited friend take theirs from the role id instead,
    // 10001 giving 1 and 10002 giving 2.
    for (const Portrait& p : portraits) {
        SCOPED_TRACE(testing::Message() << "speaker " << p.speaker);
        panel->bindConf(line(p.speaker));
        EXPECT_TRUE(panel->m_pNpc->isVisible());
        // actionId() returns 0 for a missing action, so without this check a missing portrait
        // could match a missing expectation.
        EXPECT_NE(actionId(p.object, p.action), 0);
        EXPECT_EQ(panel->m_pNpc->m_nId, actionId(p.object, p.action));
    }
    // The friend's figure variant comes from his hot data, 3 when it has none there.
    commData->m_mapHotDataByUin["u9"].values[14] = "1";
    // The object follows the figure variant: 3 gave 548 above, the own hero's star 2 gave 547, and
    // the 1 set here gives 546. The action stays 2, as the friend's head picture hasn't changed.
    panel->bindConf(line(9999));
    EXPECT_EQ(panel->m_pNpc->m_nId, actionId(546, 2));

    // The window by kind in the old layout; kinds outside the table leave it.
    struct Kind {
        // The order of these rows matters. Kinds 1 to 3 stand 160 apart, at x 0, 160 and 320;
        // kinds 0 and 5 hide the window without moving it, so they expect the 320 that kind 3
        // left. The last row must stay kind 10, because the checks after the loop read the panel
        // as that binding left it.
        int32_t kind;
        bool visible;
        int x;
    } kinds[] = {{1, true, 0},    {2, true, 160},  {3, true, 320}, {0, false, 320},
                 {5, false, 320}, {11, true, 160}, {10, true, 0}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind);
        panel->bindConf(line(8005, k.kind));
        EXPECT_EQ(panel->m_pDialogWindow->isVisible(), k.visible);
        EXPECT_EQ(panel->m_pDialogWindow->getX(), k.x);
    }
    // Kind 10: the wide frame, the text and mark on elements 11 and 12.
    EXPECT_TRUE(panel->m_pWideFrame->isVisible());
    EXPECT_FALSE(panel->m_pTextBox->isVisible());
    EXPECT_EQ(panel->m_pText->getX(), rect(11).left);
    EXPECT_EQ(panel->m_pText->getWidth(), rect(11).getw());
    EXPECT_EQ(panel->m_pContinueMark->getY(), rect(12).top);
    // Kind 11: narration.
    panel->bindConf(line(8005, 11, true));
    // Narration moves the text to a label of its own, so the usual one has to be hidden or the
    // line would show twice.
    EXPECT_FALSE(panel->m_pText->isVisible());
    EXPECT_TRUE(panel->m_pNarration->isVisible());
    EXPECT_EQ(std::string(panel->m_pNarration->getString()), "text");

    // The target of close mode 1 kept on screen (object 208 is 40 high), and the
    // old layout's pointer by display type; the pointer's height runs along x on
    // the left and right.
    struct Target {
        // On a screen 480 high, a target 40 high may start at 440 at the lowest: 441 and 450 are
        // lifted to 440, while 440 itself stays. INT32_MAX must end there too, without overflowing
        // when the height is added. Only the bottom edge is kept on screen, so a target far above
        // it stays there, held at -65536.
        int32_t y, placed;
    } targets[] = {{450, 440}, {441, 440}, {440, 440}, {10, 10}, {INT32_MAX, 440}, {INT32_MIN, -65536}};
    for (const Target& t : targets) {
        SCOPED_TRACE(testing::Message() << "target at y " << t.y);
        ORVL::TDialogCF row = line(8005);
        row.closeMode = 1;
        row.picObjectId = 208;
        row.picX = 300;
        row.picY = t.y;
        panel->bindConf(row);
        EXPECT_EQ(panel->m_pTargetAction->getY(), t.placed);
        EXPECT_EQ(panel->m_pTargetAction->getX(), 300);
        EXPECT_EQ(panel->m_pTargetAction->getHeight(), 40);
    }
    // The pointer by display type around the target; a target at the int32 ends is held
    // 65536 from the origin (the bottom one then lifted to 440) and pointed at from there.
    const struct {
        int32_t x, y; // the row's place
        int tx, ty;   // where the target stands
    } places[] = {{300, 200, 300, 200}, {INT32_MAX, INT32_MAX, 65536, 440}, {INT32_MIN, INT32_MIN, -65536, -65536}};
    for (const auto& at : places) {
        // Type 0 has no pointer. From the second place on it is bound right after type 4, so it
        // also shows that a visible pointer is hidden again.
        for (int type = 0; type <= 4; ++type) {
            SCOPED_TRACE(testing::Message() << "target at " << at.x << ", " << at.y << ", pointer type " << type);
            ORVL::TDialogCF row = line(8005);
            row.closeMode = 1;
            row.picObjectId = 208;
            row.picX = at.x;
            row.picY = at.y;
            row.hintType = type;
            panel->bindConf(row);
            CAction* p = panel->m_pPointer;
            if (type == 0) {
                EXPECT_FALSE(p->isVisible());
                continue;
            }
            EXPECT_EQ(panel->m_pTargetAction->getX(), at.tx);
            EXPECT_EQ(panel->m_pTargetAction->getY(), at.ty);
            // The target's size is written out here: object 208 is 100 wide and 40 high.
            const int tx = at.tx, ty = at.ty, tw = 100, th = 40;
            const int pw = p->getWidth(), ph = p->getHeight();
            // With a square pointer, a mix-up of its width and height would go unnoticed in the
            // places below.
            EXPECT_NE(pw, ph);
            EXPECT_EQ(p->m_nId, actionId(758, type));
            // Indexed by display type: above, below, left and right of the target, with a gap of
            // 10; entry 0 is a filler, since type 0 has already been skipped. For the target at
            // (300, 200), type 2 puts the pointer at y 200 + 40 + 10 = 250 and type 4 at x 300 +
            // 100 + 10 = 410. Type 3 subtracts the pointer's height from x, because it lies on its
            // side there.
            const int want[5][2] = {{0, 0},
                                    {tx + (tw - pw) / 2, ty - 10 - ph},
                                    {tx + (tw - pw) / 2, ty + th + 10},
                                    {tx - 10 - ph, ty + (th - pw) / 2},
                                    {tx + tw + 10, ty + (th - pw) / 2}};
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(p->getX(), want[type][0]);
            EXPECT_EQ(p->getY(), want[type][1]);
        }
    }

    // The award row: three in order, one in the middle, four show only the button.
    ConfBuilder conf(commData->m_stConfData);
    conf.item(5, "item five").item(57, "item 57").item(58, "hidden");
    commData->m_stConfData = conf.build();
    // These edits also follow the assignment, which would otherwise wipe them. Item 58 draws
    // action 9 through its icon id and equipment 3 draws action 7 through its picture id, so
    // neither action equals the award's own id.
    commData->m_stConfData.itemInfos[58].iconId = "9";
    commData->m_stConfData.equipments[3].picId = "7";
    struct Award {
        ORVL::TAwardCF award;
        int object, action;
    } awards[] = {{confAward(2, 999, 100), 532, 15}, {confAward(1, 57, 1), 532, 72}, {confAward(12, 0, 3), 705, 1},
                  {confAward(1, 5, 2), 532, 5},      {confAward(8, 3, 1), 489, 3},   {confAward(9, 3, 1), 531, 7},
                  {confAward(17, 58, 1), 532, 9}};
    // Both arrays are indexed by slot, from left to right.
    CAction* icons[] = {panel->m_pAwardIcon1, panel->m_pAwardIcon2, panel->m_pAwardIcon3};
    StringItem* counts[] = {panel->m_pAwardCount1, panel->m_pAwardCount2, panel->m_pAwardCount3};
    // Splits the seven awards into groups of three, three and one, each bound in the old layout
    // and then in the new one.
    for (size_t first = 0; first < 7; first += 3) {
        for (bool newLayout : {false, true}) {
            ORVL::TDialogCF row = line(8005, 1, newLayout);
            for (size_t i = first; i < first + 3 && i < 7; ++i)
                row.awards.push_back(awards[i].award);
            SCOPED_TRACE(testing::Message() << row.awards.size() << " awards from " << first
                                            << (newLayout ? ", new layout" : ", old layout"));
            panel->bindConf(row);
            EXPECT_TRUE(panel->m_pAwardButton->isVisible());
            // With an award row the portrait is 33 higher than its element; without one, as
            // checked for the sides above, it has the element's own height.
            EXPECT_EQ(panel->m_pNpc->getHeight(), rect(1).geth() + 33);
            const bool one = row.awards.size() == 1;
            for (size_t a = 0; a < row.awards.size(); ++a) {
                // A single award goes to the middle slot. Slot s uses element 2 + s for the icon
                // and 5 + s for the count, so a single award lands on elements 3 and 6.
                const int slot = one ? 1 : static_cast<int>(a);
                const orect r = rect(2 + slot);
                EXPECT_TRUE(icons[slot]->isVisible());
                EXPECT_EQ(icons[slot]->m_nId, actionId(awards[first + a].object, awards[first + a].action));
                EXPECT_EQ(icons[slot]->getWidth(), r.getw());
                EXPECT_EQ(icons[slot]->getHeight(), r.geth());
                EXPECT_TRUE(counts[slot]->isVisible());
                // The count is shown with a leading x, so the first award reads "x100".
                EXPECT_EQ(std::string(counts[slot]->getString()), "x" + std::to_string(row.awards[a].count));
                EXPECT_EQ(counts[slot]->getX(), rect(5 + slot).left);
                if (newLayout) {
                    EXPECT_EQ(icons[slot]->getIntValue(0), 1);
                }
            }
            // The groups before this one filled all three slots, so the outer two must have been
            // cleared by this binding.
            if (one) {
                EXPECT_FALSE(icons[0]->isVisible());
                EXPECT_FALSE(icons[2]->isVisible());
                EXPECT_FALSE(counts[0]->isVisible());
            }
            if (!newLayout) {
                EXPECT_TRUE(panel->m_pTopFrame->isVisible());
                EXPECT_FALSE(panel->m_pTextBox->isVisible());
            }
        }
    }
    // An icon is centred on its element by the size of its action, then sized to it.
    ORVL::TDialogCF centred = line(8005);
    centred.awards = {confAward(12, 0, 1)};
    panel->bindConf(centred);
    const orect middle = rect(3);
    // The action is 44 by 46, and the offset is taken from that size rather than the element's: an
    // element 60 wide puts the icon (60 - 44) / 2 = 8 in from its left edge.
    EXPECT_EQ(panel->m_pAwardIcon2->getX(), middle.left + (middle.getw() - 44) / 2);
    EXPECT_EQ(panel->m_pAwardIcon2->getY(), middle.top + (middle.geth() - 46) / 2);
    ORVL::TDialogCF four = line(8005);
    four.awards = {awards[0].award, awards[1].award, awards[2].award, awards[3].award};
    // Four awards don't fit the three slots, so none is drawn. The middle slot was in use by the
    // binding before, and must be hidden as well.
    panel->bindConf(four);
    EXPECT_TRUE(panel->m_pAwardButton->isVisible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(icons[i]->isVisible()) << i;
        EXPECT_FALSE(counts[i]->isVisible()) << i;
    }
}

TEST_F(StoryDialogTest, DisplayType5BlacksOutTheScreenBeforeTheLine) {
    // Type 5 goes first, so the pass with type 0 also proves that the backdrop doesn't outlast its
    // line.
    for (int type : {5, 0}) {
        SCOPED_TRACE(testing::Message() << "display type " << type);
        ORVL::TDialogCF row = confDialog(8, 8005, 1, {"dark"});
        row.hintType = type;
        panel->bindConf(row);
        panel->show();
        // Cleared after show(), so that the recording holds this one frame and its indexes give
        // the drawing order.
        DrawRecorder::clear();
        root->draw();
        const auto& calls = DrawRecorder::calls();
        int fill = -1, text = -1;
        for (size_t i = 0; i < calls.size(); ++i) {
            const DrawCall& c = calls[i];
            // Only an opaque black fill of the full 800 by 480 counts as the backdrop, which
            // leaves out smaller fills and the translucent pop-up mask. The argument count is
            // tested before args[2] and args[3] are read. The first match is kept.
            if (fill < 0 && c.op == "fillRect" && c.color == 0xFF000000u && c.args.size() >= 4 && c.args[2] == 800 &&
                c.args[3] == 480)
                fill = static_cast<int>(i);
            if (text < 0 && c.op == "drawText" && c.text == "dark")
                text = static_cast<int>(i);
        }
        // The text has to be found in both passes; otherwise a frame that drew nothing would pass
        // as having no backdrop.
        ASSERT_GE(text, 0);
        if (type == 5) {
            // Has to stop the test when no fill was found, as -1 cast to size_t would index far
            // outside the calls.
            ASSERT_GE(fill, 0);
            // A lower index means drawn earlier, so the black lies under the text instead of
            // covering it.
            EXPECT_LT(fill, text);
            EXPECT_EQ(calls[static_cast<size_t>(fill)].cursorX, 0);
        } else {
            EXPECT_LT(fill, 0);
        }
        // Closes the panel for the next pass, because show() on a panel that is still open changes
        // nothing.
        panel->hide();
    }
}

} // namespace
} // namespace scenetest
