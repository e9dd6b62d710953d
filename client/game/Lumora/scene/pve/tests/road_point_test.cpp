// Road points (chest, plain and ordinary stages, names, star places and
// lighting) and the stage story pop-up, on the road of "play".
#include "road_screen.h"

#include "CSprite.h"
#include "PanelLayout.h"
#include "PveStoryPanle.h"
#include "StringItem.h"

namespace roadtest {

namespace {

// The monster lists stay empty, which still gives a point one star place; cases that need more
// places or a figure fill the lists themselves.
ORVL::TPveLvlCF stage(int id, int kind, const std::string& name) {
    ORVL::TPveLvlCF lvl;
    lvl.id = id;
    lvl.lvlType = kind;
    lvl.name = name;
    return lvl;
}

} // namespace

class RoadPointTest : public RoadScreenTest {};

// The points are made on the stack with the road as owner and filled through setRoadPointInfo, so
// each case starts from a fresh panel and leaves the road's own points alone.
TEST_F(RoadPointTest, PointsAndTheStoryPopup) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    ORVL::TPveMapDb record;
    record.passedCount = 4;
    {
        SCOPED_TRACE("chest point");
        PointPanel p(r);
        p.setRoadPointInfo(record, stage(8, 2, "宝箱"), 4);
        CABase* chest = panelProjectSprite(r->getProject(), PointPanel::kChestSprite);
        ASSERT_NE(chest, nullptr);
        ASSERT_NE(chest->GetAction(0), nullptr);
        // Sizes are chained: the figure takes the size of the chest sprite's action 0, and the
        // point takes the size of its figure.
        EXPECT_EQ(p.m_pFigure->getWidth(), chest->GetAction(0)->getWidth());
        EXPECT_EQ(p.getWidth(), p.m_pFigure->getWidth());
        EXPECT_EQ(p.getHeight(), p.m_pFigure->getHeight());
        // The marker and badge are still there but hidden, whereas the name, the plate and the
        // stars are not among the point's components at all, which an index of -1 shows.
        EXPECT_FALSE(p.m_pMarker->isVisible());
        EXPECT_FALSE(p.m_pBadge->isVisible());
        EXPECT_EQ(p.getComponentIndexOf(p.m_pNameText), -1) << "no name";
        EXPECT_EQ(p.getComponentIndexOf(p.m_pNamePlate), -1) << "no plate";
        for (CSprite* star : p.m_pStars)
            EXPECT_EQ(p.getComponentIndexOf(star), -1) << "no stars";
    }
    {
        SCOPED_TRACE("kind 1");
        PointPanel p(r);
        ORVL::TPveLvlCF lvl = stage(3, 1, "山贼头领");
        lvl.monsterIds = {1};
        p.setRoadPointInfo(record, lvl, 4);
        EXPECT_GE(p.getComponentIndexOf(p.m_pFigure), 0);
        EXPECT_TRUE(p.m_pFigure->isVisible());
        EXPECT_EQ(p.getComponentIndexOf(p.m_pNamePlate), -1);
        EXPECT_EQ(p.getComponentIndexOf(p.m_pNameText), -1);
        EXPECT_FLOAT_EQ(p.m_pFigure->getScaleX(), 0.8f);
    }
    {
        SCOPED_TRACE("names stand by their length");
        // The name's base runs from y 10 to 130. The four-character name starts at 33, inside it;
        // the seven-character name starts at 2, which is 8 above the base's top, so a long name
        // may reach past the base.
        const struct {
            const char* name;
            int y;
        } rows[] = {{"山贼头领", 33}, {"黑风寨的大当家", 2}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.y);
            PointPanel p(r);
            CABase* nameBase = p.getBaseInLayout(0, 1);
            ASSERT_NE(nameBase, nullptr);
            // These two asserts pin the layout numbers that the expected y values were worked out
            // from, so a changed layout fails here and not as a puzzling text position.
            ASSERT_EQ(nameBase->getY(), 10);
            ASSERT_EQ(nameBase->getHeight(), 120);
            p.setRoadPointInfo(record, stage(2, 0, row.name), 4);
            EXPECT_EQ(p.m_pNameText->getY(), row.y);
            EXPECT_EQ(p.m_pNameText->getX(), nameBase->getX());
            EXPECT_GE(p.getComponentIndexOf(p.m_pNameText), 0);
            EXPECT_GE(p.getComponentIndexOf(p.m_pNamePlate), 0);
        }
    }
    {
        SCOPED_TRACE("star places");
        // The number of places follows the monster lists in order, and a gap ends the count. With
        // the first and third list filled but the second empty there is one star, as with no list
        // at all, and it stands on base 6. Two lists use bases 5 and 6, three use 5 to 7.
        const struct {
            std::vector<int32_t> t5, t26, t27;
            std::vector<int> bases;
        } rows[] = {
            {{1}, {2}, {3}, {5, 6, 7}},
            {{1}, {}, {3}, {6}},
            {{1}, {2}, {}, {5, 6}},
            {{}, {}, {}, {6}},
        };
        for (const auto& row : rows) {
            PointPanel p(r);
            ORVL::TPveLvlCF lvl = stage(2, 0, "山贼");
            lvl.monsterIds = row.t5;
            lvl.monsterIds2 = row.t26;
            lvl.monsterIds3 = row.t27;
            p.setRoadPointInfo(record, lvl, 4);
            ASSERT_EQ(p.placedStars(), static_cast<int>(row.bases.size()));
            // Stars are taken from index 0 whatever the base: a single star is m_pStars[0]
            // standing on base 6. The loop after this one checks that the unused stars were not
            // added.
            for (size_t i = 0; i < row.bases.size(); ++i) {
                CABase* base = p.getBaseInLayout(0, row.bases[i]);
                ASSERT_NE(base, nullptr);
                EXPECT_GE(p.getComponentIndexOf(p.m_pStars[i]), 0);
                EXPECT_EQ(p.m_pStars[i]->getX(), base->getX());
                EXPECT_EQ(p.m_pStars[i]->getY(), base->getY());
            }
            for (size_t i = row.bases.size(); i < 3; ++i)
                EXPECT_EQ(p.getComponentIndexOf(p.m_pStars[i]), -1);
        }
    }
    {
        SCOPED_TRACE("lighting");
        // Stage 2 of map 17 with two stars earned.
        auto& rec = data()->m_stProfile.pveStat.maps[17];
        // Leaves stage 2 as the map's one stage record, so the lighting can come from no other
        // entry. Sub index 0 is a lit star and 1 an unlit one: 2 stars earned give 0, 0, 1.
        rec.stages.clear();
        ORVL::TPveLvlDb two;
        two.stageId = 2;
        two.winCount = 1;
        two.stars = 2;
        rec.stages.push_back(two);
        PointPanel p(r);
        ORVL::TPveLvlCF lvl = stage(2, 0, "山贼");
        lvl.monsterIds = {1};
        lvl.monsterIds2 = {2};
        lvl.monsterIds3 = {3};
        p.setRoadPointInfo(rec, lvl, 4);
        EXPECT_EQ(p.m_pStars[0]->GetSubIndex(), 0);
        EXPECT_EQ(p.m_pStars[1]->GetSubIndex(), 0);
        EXPECT_EQ(p.m_pStars[2]->GetSubIndex(), 1);
        rec.stages[0].stars = 3;
        // Taking the star off first separates the two jobs of setStar: with false it changes the
        // star's frame from the record but does not add the star to the point again.
        p.remove(p.m_pStars[2]);
        p.setStar(rec, false);
        EXPECT_EQ(p.m_pStars[2]->GetSubIndex(), 0) << "relit";
        EXPECT_EQ(p.getComponentIndexOf(p.m_pStars[2]), -1) << "not placed again";
    }
    {
        SCOPED_TRACE("story pop-up");
        PveStoryPanle panel(r, 0);
        panel.show(0);
        ASSERT_NE(panel.getScene(), nullptr);
        CABase* picture = panel.getBaseInLayout(1, 0);
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getScaleX(), 0.8f);
        EXPECT_TRUE(r->hasPopComponent(&panel));
        EXPECT_TRUE(r->m_bPopMaskEnabled);
        EXPECT_EQ(r->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel.getX(), (r->getWidth() - panel.getWidth()) / 2);
        EXPECT_EQ(panel.getY(), (r->getHeight() - panel.getHeight()) / 2);
        // Showing the panel a second time has to change its index without adding it to the pop-ups
        // twice, so the count is taken before the second show.
        const int pops = r->getPopComponentsCount();
        panel.show(3);
        EXPECT_EQ(r->getPopComponentsCount(), pops) << "once on the pop-ups";
        EXPECT_EQ(panel.m_nIndex, 3);
        ASSERT_NE(panel.getScene(), nullptr) << "scene 555";
        screen.tap(panel.getX() + panel.getWidth() / 2, panel.getY() + panel.getHeight() / 2);
        EXPECT_TRUE(r->hasPopComponent(&panel)) << "a click is swallowed";
        EXPECT_TRUE(panel.itemAction(&panel, nullptr));
        panel.hide();
        EXPECT_FALSE(r->hasPopComponent(&panel));
        PveStoryPanle orphan(nullptr, 0);
        orphan.show(0);
        EXPECT_EQ(orphan.getScene(), nullptr) << "without an owner nothing happens";
    }
}

} // namespace roadtest
