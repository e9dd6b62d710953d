// The next chapter conditions tip, headless over a scene of the test's own that
// owns it and counts its close callbacks, and over the road (no callback): the
// three lines byte for byte, their layout, the close sprites by real taps.
#include "road_screen.h"

#include "CPveNextSectionTip.h"
#include "CSprite.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace roadtest {

namespace {

// Builds the tag that opens a coloured run in the tip's lines. The colour is passed as text
// because the tip writes one colour in two spellings: 4294901760 and -65536 are both 0xFFFF0000,
// and 4278255360 and -16711936 are both 0xFF00FF00, so a byte comparison has to use the spelling
// of the line in question.
std::string m(const char* colour) {
    return std::string("[meta fontSize=\"16\" fontColor=\"") + colour + "\" /]";
}

// A scene that owns a tip and counts the tip's close callbacks.
class TipOwner : public SceneBase {
public:
    explicit TipOwner(CProject* project) : SceneBase(project) {
        setProject(project);
        setSize(800, 480);
        // The cast turns a TipOwner method into the tip's callback type, which holds because the
        // owner passed beside it is a TipOwner.
        tip = new CPveNextSectionTip(project, this, static_cast<SEL_SectionTipClose>(&TipOwner::onClose));
    }
    // Runs before the SceneBase destructor, so the tip goes while the base part of its owner still
    // exists.
    ~TipOwner() override { delete tip; }
    void onClose(CPveNextSectionTip* closed) {
        ++closes;
        lastClosed = closed;
    }
    CPveNextSectionTip* tip;
    int closes = 0;
    CPveNextSectionTip* lastClosed = nullptr;
};

} // namespace

class SectionTipTest : public RoadScreenTest {
protected:
    // Chapter 9: maps 91 and 92 (the last: "雁门关", 10 stages, 45 stars needed).
    void chapter(int32_t need, int32_t passed, int32_t have) {
        auto& conf = data()->m_stConfData;
        // The order matters: the conditions are read from the last id of the list, and 92 is the
        // one given a row below.
        conf.pveMapIdsBySection[9] = {91, 92};
        ORVL::TPveMapCF last;
        last.id = 92;
        last.name = "雁门关";
        last.sectionId = 9;
        // The size of levels is the stage count that passedCount is held against: 9 leaves the map
        // unfinished, 10 and 12 finish it.
        last.levels.resize(10);
        last.param6 = need;
        conf.pveMaps[92] = last;
        // The index operator creates the record of map 92 even for a count of 0, so a case without
        // a record has to erase it after this call.
        data()->m_stProfile.pveStat.maps[92].passedCount = passed;
        data()->m_stProfile.sectionPoints = have;
    }
    static std::string text(StringItem* label) { return labelText(label); }
};

TEST_F(SectionTipTest, LinesLayoutAndClosing) {
    ASSERT_NE(enterHome(), nullptr);
    // The harness deletes the scene it shows.
    auto* owner = new TipOwner(screen.mainProject());
    screen.show(owner);
    screen.tick();
    CPveNextSectionTip* tip = owner->tip;
    const std::string white = m("4294967295");
    const std::string open = white + "通关简单难度" + white + "雁门关";
    // The first line depends on the stages and the third on the stars. Unfinished is white
    // brackets around a red word in the unsigned spelling, while finished is green with its
    // brackets. The star line uses the signed spelling and colours both numbers alike: 30 of 45 is
    // red, 45 of 45 green, and 0 of 0 green too, since a need of zero is met.
    const struct {
        const char* name;
        int need, passed, have;
        std::string first, second, third;
    } rows[] = {
        {"not cleared, 30 of 45", 45, 9, 30, open + white + "(" + m("4294901760") + "未完成" + white + ")",
         white + "需累计获得45", white + "(" + m("-65536") + "30/" + m("-65536") + "45" + white + ")"},
        {"cleared, 45 of 45", 45, 10, 45, open + m("4278255360") + "(完成)", white + "需累计获得45",
         white + "(" + m("-16711936") + "45/" + m("-16711936") + "45" + white + ")"},
        {"none needed", 0, 12, 0, open + m("4278255360") + "(完成)", white + "需累计获得0",
         white + "(" + m("-16711936") + "0/" + m("-16711936") + "0" + white + ")"},
    };
    CABase* star = tip->m_pStarSprite;
    ASSERT_NE(star, nullptr);
    // Copied before the first show, because show moves the star; every row below is measured from
    // this loaded place.
    const opoint loaded = tip->m_ptStarPos;
    CABase* base3 = tip->getBaseInLayout(0, 3);
    ASSERT_NE(base3, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        chapter(row.need, row.passed, row.have);
        tip->show(9);
        EXPECT_EQ(text(tip->m_pClearLine), row.first);
        EXPECT_EQ(text(tip->m_pStarNeedLine), row.second);
        EXPECT_EQ(text(tip->m_pStarHaveLine), row.third);
        // Taken after show, as the width follows the text just set.
        const int end = tip->m_pStarNeedLine->getX() + tip->m_pStarNeedLine->getWidth();
        EXPECT_GT(tip->m_pStarNeedLine->getWidth(), 0) << "the line is as wide as its text";
        EXPECT_EQ(star->getX(), end) << "the star follows the second line";
        EXPECT_EQ(star->getY(), loaded.y);
        // The third line shifts from its layout base by as much as the star did. With the star
        // loaded at x 300 and the second line ending at 280, both stand 20 to the left.
        EXPECT_EQ(tip->m_pStarHaveLine->getX(), base3->getX() - (loaded.x - end));
        tip->hide();
    }
    {
        SCOPED_TRACE("no record of the last map");
        chapter(45, 0, 30);
        data()->m_stProfile.pveStat.maps.erase(92);
        tip->show(9);
        EXPECT_EQ(text(tip->m_pClearLine), rows[0].first);
        tip->hide();
    }
    {
        SCOPED_TRACE("a chapter without maps, or whose last map has no row, keeps the lines");
        chapter(45, 9, 30);
        tip->show(9);
        // An empty list here and no entry at all for chapter 77 are two different inputs with the
        // same result: the lines of chapter 9 stay.
        data()->m_stConfData.pveMapIdsBySection[8] = {};
        tip->show(8);
        EXPECT_EQ(text(tip->m_pClearLine), rows[0].first);
        tip->show(77);
        // Chapter 9 still lists map 92, so this show finds the id but no row for it.
        data()->m_stConfData.pveMaps.erase(92);
        tip->show(9);
        EXPECT_EQ(text(tip->m_pClearLine), rows[0].first);
        EXPECT_EQ(text(tip->m_pStarHaveLine), rows[0].third);
        EXPECT_TRUE(owner->hasPopComponent(tip)) << "the tip still shows";
        int n = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            n += owner->getPopComponent(i) == tip ? 1 : 0;
        EXPECT_EQ(n, 1) << "shown again and again, it stands once";
        EXPECT_EQ(tip->getX(), (800 - tip->getWidth()) / 2);
        EXPECT_EQ(tip->getY(), (480 - tip->getHeight()) / 2);
        EXPECT_EQ(text(tip->m_pTitleText), "前往本章条件");
    }
    for (int sprite : {3, 5}) {
        SCOPED_TRACE(testing::Message() << "close sprite " << sprite);
        // Read on each pass, so the check does not depend on whether the earlier hide calls ran
        // the callback.
        const int before = owner->closes;
        tip->show(9);
        tapSprite(tip, sprite, tip->getX(), tip->getY());
        screen.tick();
        EXPECT_FALSE(owner->hasPopComponent(tip));
        EXPECT_EQ(owner->closes, before + 1);
        EXPECT_EQ(owner->lastClosed, tip);
    }
}

TEST_F(SectionTipTest, TheRoadsTipOnlyHides) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    // Puts the road's map into chapter 9, whose conditions the tip is then expected to show;
    // showNextSectionOpenTip takes no chapter of its own.
    data()->m_stConfData.pveMaps[17].sectionId = 9;
    chapter(45, 9, 30);
    r->showNextSectionOpenTip();
    CPveNextSectionTip* tip = r->m_pNextSectionTip;
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(r->hasPopComponent(tip));
    EXPECT_EQ(text(tip->m_pStarNeedLine), m("4294967295") + "需累计获得45");
    tapSprite(tip, 5, tip->getX(), tip->getY());
    screen.tick();
    EXPECT_FALSE(r->hasPopComponent(tip));
    EXPECT_EQ(road(), r) << "still on the road";
}

} // namespace roadtest
