// Headless screenshots of the formation (own team, a hired general with its
// sections closed and open, an empty open position, another player's team), and the formation on a project that
// lacks some of its studio objects.
#include "pet_screen.h"

#include <algorithm>
#include <utility>

#include "CABase.h"
#include "List.h"
#include "StringItem.h"
#include "StudioModel.h"

namespace pettest {

using namespace petfix;

TEST_F(PetScreenTest, ScreenshotsOfTheOwnTeamAnEmptyPositionAndAnotherTeam) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    screen.setPixels(true);
    auto shoot = [&](const char* name) {
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "pet");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        return shot;
    };
    {
        SCOPED_TRACE("the own hero with equipment, books, a beauty, hint marks and the status line");
        ASSERT_FALSE(f->m_vPictures.empty());
        ASSERT_FALSE(f->m_vSkillPictures.empty());
        ASSERT_FALSE(f->m_vGuideActions.empty());
        ASSERT_FALSE(labelText(f->m_pStatusLabel).empty());
        const ScreenHarness::Shot shot = shoot("formation-own-team");
        CABase* area = base(1);
        EXPECT_GT(ScreenHarness::paintedIn(shot.rgba, ScreenHarness::kWidth, area->getX(), area->getY(),
                                           area->getWidth(), area->getHeight()),
                  0)
            << "the figure";
        CABase* slot = base(13);
        EXPECT_GT(ScreenHarness::paintedIn(shot.rgba, ScreenHarness::kWidth, slot->getX(), slot->getY(),
                                           slot->getWidth(), slot->getHeight()),
                  0)
            << "the first equipment slot";
    }
    {
        SCOPED_TRACE("a hired general: the change and cultivate buttons under the list, clear of the back button");
        select(1);
        shoot("formation-hired-general");
        // Their pictures carry their words, which the check does not read: the
        // buttons must not lie on the back button or on the information list.
        CABase* back = ScreenHarness::spriteOf(f, 2);
        ASSERT_NE(back, nullptr);
        List* list = f->m_pInfoList;
        auto meets = [](CABase* a, int x, int y, int w, int h) {
            return a->getX() < x + w && x < a->getX() + a->getWidth() && a->getY() < y + h &&
                   y < a->getY() + a->getHeight();
        };
        for (int id : {28, 29}) {
            SCOPED_TRACE(id);
            CABase* button = ScreenHarness::spriteOf(f, id);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible());
            EXPECT_FALSE(meets(button, back->getX(), back->getY(), back->getWidth(), back->getHeight()));
            EXPECT_FALSE(meets(button, list->getX(), list->getY(), list->getWidth(), list->getHeight()));
        }
    }
    {
        SCOPED_TRACE("the hired general's level, aptitude, meridian and class-up sections open");
        f->m_bLvExpOpen = f->m_bGeniusOpen = f->m_bChnlOpen = f->m_bClassUpOpen = true;
        const ORVL::TGeneralInfo general = f->m_pCommData->m_stTeamAllInfo.m_vTeamGenerals.at(1);
        f->refreshPetInfoList(general, 0);
        // Scrolled so that whole sections stand in the list: the level and
        // aptitude sections, then the meridian and class-up ones. The two first
        // are a little taller than the list: the wash button's foot stands under
        // its bottom edge.
        for (const auto& [offset, name] : {std::pair<int, const char*>{158, "formation-sections-level"},
                                           std::pair<int, const char*>{480, "formation-sections-class-up"}}) {
            f->m_pInfoList->setViewPortY(offset);
            f->m_pInfoList->updateView();
            screen.allowCut("洗髓");
            shoot(name);
        }
        f->m_bLvExpOpen = f->m_bGeniusOpen = f->m_bChnlOpen = f->m_bClassUpOpen = false;
    }
    {
        SCOPED_TRACE("an empty open position");
        select(3);
        ASSERT_NE(f->m_pPetFigure, nullptr);
        shoot("formation-empty-position");
    }
    {
        SCOPED_TRACE("another player's team");
        data()->saveHotData(hotData(kStrangerUid, kStrangerNick, "1703"));
        TTeamAllInfo other = otherTeam(kStrangerUid);
        f = showFormation(0, 0, 2, 0, &other);
        ASSERT_NE(f, nullptr);
        shoot("formation-other-team");
    }
}

// A project without the list area, the change button and the hint marks: the
// formation skips what it lacks and shows the rest.
class PetMissingObjectsTest : public PetScreenTest {
protected:
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& project) {
            for (StudioScene* scene : {&project.scenes[76]}) {
                auto& bases = scene->layers[0].placements;
                bases.erase(std::remove_if(bases.begin(), bases.end(),
                                           [](const StudioPlacement& p) { return p.element == 21 || p.element == 1; }),
                            bases.end());
                auto& sprites = scene->layers[1].placements;
                sprites.erase(
                    std::remove_if(sprites.begin(), sprites.end(),
                                   [](const StudioPlacement& p) { return p.element == 28 || p.element == 14; }),
                    sprites.end());
            }
            project.sprites[PetMainScene::kGuideMark].actions.clear();
            project.sprites[PetMainScene::kOwnEquipMark].actions.clear();
        };
    }
};

TEST_F(PetMissingObjectsTest, MissingLayoutBasesSpritesAndObjectsAreSkipped) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getBaseInLayout(0, 21), nullptr);
    EXPECT_EQ(f->getScene()->GetSprite(28), nullptr);
    for (int index : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(index);
        select(index);
        EXPECT_EQ(f->m_nSelIndex, index);
    }
    select(1);
    EXPECT_TRUE(f->m_vGuideActions.empty()) << "no mark without its object";
    EXPECT_EQ(labelText(f->m_pNameLabel), root()->m_pConfigManager->getSpecName(kStar4));
    EXPECT_FALSE(f->m_pInfoList->getList().empty());
}

} // namespace pettest
