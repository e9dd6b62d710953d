// Award, shop sale and portrait icons over the demo project. A copied action
// keeps the project id of the sprite action it was copied from, which tells
// which sprite and action was taken, whatever its art.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "AwardIcons.h"
#include "CAction.h"
#include "CProject.h"
#include "MidGamePlayer.h"
#include "SceneManager.h"
#include "scene_base_fixture.h"

using namespace tessel;
using namespace scenetest;

namespace {

using P = MidGamePlayer;

// An icon as the project id of the sprite action it copies; kEmpty: an empty action.
using Icon = int;
const Icon kEmpty = -1;

Icon icon(int sprite, int action) {
    CProject* project = SceneManager::getInstance()->getResPrj(SceneManager::kMainProject);
    CABase* s = project != nullptr ? project->GetObject(sprite, TYPE_SPRITE) : nullptr;
    CABase* a = s != nullptr ? s->GetAction(action) : nullptr;
    EXPECT_NE(a, nullptr) << "sprite " << sprite << " has no action " << action;
    return a != nullptr ? a->m_nId : -2;
}

Icon iconOf(CAction* action) {
    if (action->GetActionCount() == 0 && action->getWidth() == 0 && action->getHeight() == 0)
        return kEmpty;
    return action->m_nId;
}

ORVL::TAwardCF award(int32_t type, int32_t id) {
    ORVL::TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = 1;
    return a;
}

class AwardIconsTest : public SceneBaseTest {
protected:
    void SetUp() override {
        SceneBaseTest::SetUp();
        MidGamePlayer::fill(*commData);
    }
    // The icon of an award, or nothing for null.
    std::unique_ptr<CAction> of(int32_t type, int32_t id) {
        return std::unique_ptr<CAction>(getAwardAction(*configManager, award(type, id)));
    }
};

TEST_F(AwardIconsTest, AwardsPickTheirSpriteAndAction) {
    const struct {
        int32_t type, id;
        Icon want;
    } cases[] = {
        {1, 305, icon(534, 4)},
        {1, 309, icon(534, 0)},
        {1, 301, icon(534, 0)},
        {1, 10000, icon(532, 15)},
        {1, 10001, icon(532, 14)},
        {1, 10002, icon(532, 21)},
        {1, 10003, icon(532, 22)},
        {1, 10004, icon(532, 20)},
        {1, P::kItemId, icon(532, P::kItemIcon)},
        {1, 4444, icon(532, 0)},
        {2, 0, icon(532, 15)},
        {3, 0, icon(532, 1)},
        {5, 0, icon(532, 18)},
        {6, 0, icon(532, 18)},
        {7, 0, icon(532, 18)},
        {8, P::kGeneralA, icon(489, P::kGeneralA)},
        {9, P::kSwordId, icon(531, P::kSwordPic)},
        {24, P::kArmourId, icon(531, P::kArmourPic)},
        {12, 0, icon(543, 0)},
        {18, 0, icon(532, 14)},
        {21, P::kBeautyId, icon(493, 2)},
        {26, 0, icon(532, 21)},
        {27, 0, icon(532, 22)},
        // Composite ids win over the type.
        {2, 5012, icon(531, P::kSwordPic)},
        {8, 20009, icon(489, 9)},
        {5, 30031, icon(531, P::kArmourPic)},
        {1, 41002, icon(493, 2)},
        {3, 1500, icon(532, 0)},
        // A beauty id without an action, and the types without a picture, give empty actions.
        {21, 1500, kEmpty},
        {0, 0, kEmpty},
        {13, 0, kEmpty},
        {22, 0, kEmpty},
        {25, 0, kEmpty},
        {28, 0, kEmpty},
        {-3, 0, kEmpty},
        // Ids at the ends of the range: INT32_MIN less 1000 leaves it and has no action.
        {21, INT32_MIN, kEmpty},
        {21, INT32_MAX, kEmpty},
        {8, INT32_MIN, kEmpty},
        {1, INT32_MAX, icon(532, 0)},
        {9, INT32_MIN, icon(531, 0)},
    };
    for (const auto& c : cases) {
        auto action = of(c.type, c.id);
        ASSERT_NE(action, nullptr) << c.type << "/" << c.id;
        EXPECT_EQ(iconOf(action.get()), c.want) << c.type << "/" << c.id;
    }
    for (int32_t type : {4, 10, 11, 14, 15, 16, 17, 19, 20})
        EXPECT_EQ(of(type, 1), nullptr) << type;
}

TEST_F(AwardIconsTest, ASecretBookIsItsFrameHoldingTheSkillIcon) {
    for (const auto& a : {award(23, P::kBookId), award(1, 50000 + P::kBookId)}) {
        std::unique_ptr<CAction> frame(getAwardAction(*configManager, a));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(iconOf(frame.get()), icon(530, 0));
        ASSERT_EQ(frame->getComponentsCount(), 1);
        auto* skill = dynamic_cast<CAction*>(frame->getComponent(0));
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(iconOf(skill), icon(528, P::kBookSkill % 100));
        EXPECT_EQ(skill->getX(), 13);
        EXPECT_EQ(skill->getY(), 13);
        // The frame owns the icon: it goes with the frame (ASan checks both ways).
        ASSERT_EQ(frame->m_pRecycleList.size(), 1u);
        EXPECT_EQ(frame->m_pRecycleList[0], skill);
    }
    // A book without a row shows skill icon 0.
    auto unknown = of(23, 999);
    ASSERT_EQ(unknown->getComponentsCount(), 1);
    EXPECT_EQ(iconOf(dynamic_cast<CAction*>(unknown->getComponent(0))), icon(528, 0));
}

TEST_F(AwardIconsTest, ShopSaleEntries) {
    const struct {
        int32_t kind, id;
        Icon want;
    } cases[] = {
        // Items 305 and 10001 have rows with icon number 1; sale kind 1 has no 301 to 399 rule
        // and kind 101 no currency rule.
        {1, 10001, icon(532, 14)},
        {1, P::kItemId, icon(532, P::kItemIcon)},
        {1, 305, icon(532, 1)},
        {2, 20000 + P::kGeneralB, icon(489, P::kGeneralB)},
        {3, 5012, icon(531, P::kSwordPic)},
        {4, 30031, icon(531, P::kArmourPic)},
        {101, P::kItemId, icon(532, P::kItemIcon)},
        {101, 10001, icon(532, 1)},
        {101, 4444, icon(532, 0)},
        {102, 0, icon(532, 15)},
        {104, 0, icon(532, 14)},
        // Less the base, INT32_MIN leaves the range: no action; INT32_MAX stays in it.
        {2, INT32_MIN, kEmpty},
        {2, INT32_MAX, kEmpty},
        {3, INT32_MIN, kEmpty},
        {3, INT32_MAX, icon(531, 0)},
        {4, INT32_MIN, kEmpty},
        {4, INT32_MAX, icon(531, 0)},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CAction> action(getShopSaleAction(*configManager, c.kind, c.id));
        ASSERT_NE(action, nullptr) << c.kind << "/" << c.id;
        EXPECT_EQ(iconOf(action.get()), c.want) << c.kind << "/" << c.id;
    }
    for (int32_t kind : {103, 0, 5, 100, 105})
        EXPECT_EQ(getShopSaleAction(*configManager, kind, P::kItemId), nullptr) << kind;
}

TEST_F(AwardIconsTest, PortraitsByKindOwnHeroAndAlternative) {
    // General A has quality 3, general B quality 4 (the alternative picture at portrait 5).
    const struct {
        int32_t general, kind, portrait, sprite;
    } cases[] = {
        {P::kGeneralA, 0, 0, 561}, {P::kGeneralA, 0, 5, 561}, {P::kGeneralB, 0, 5, 563}, {P::kGeneralB, 0, 4, 561},
        {P::kGeneralB, 1, 5, 565}, {P::kGeneralB, 2, 5, 491}, {P::kGeneralB, 3, 5, 492}, {P::kGeneralB, 4, 5, 561},
        {P::kGeneralA, 1, 0, 562}, {P::kGeneralA, 2, 0, 489}, {P::kGeneralA, 3, 0, 490}, {P::kGeneralA, 4, 0, 561},
        {P::kHeroId, 0, 1, 546},   {P::kHeroId, 0, 4, 549},   {P::kHeroId, 0, 5, 550},   {P::kHeroId, 0, 0, 550},
        {P::kHeroId, 1, 2, 557},   {P::kHeroId, 1, 9, 560},   {P::kHeroId, 2, 3, 481},   {P::kHeroId, 2, 5, 483},
        {P::kHeroId, 3, 1, 484},   {P::kHeroId, 3, 0, 488},   {P::kHeroId, 4, 4, 554},   {P::kHeroId, 4, 6, 555},
    };
    for (const auto& c : cases) {
        const int index = CommData::isNaturalPet(c.general) ? c.general - 10000 : c.general;
        std::unique_ptr<CAction> copy(getPetAction(*configManager, c.general, c.kind, true, c.portrait));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(iconOf(copy.get()), icon(c.sprite, index)) << c.general << " " << c.kind << " " << c.portrait;
    }
    EXPECT_EQ(getPetAction(*configManager, P::kGeneralA, 5, true, 0), nullptr);
    EXPECT_EQ(getPetAction(*configManager, P::kGeneralA, -1, false, 0), nullptr);
}

TEST_F(AwardIconsTest, WithoutCopyThePortraitIsTheSpritesOwnAction) {
    CAction* first = getPetAction(*configManager, P::kGeneralA, 2, false, 0);
    CAction* again = getPetAction(*configManager, P::kGeneralA, 2, false, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, project->GetObject(489, TYPE_SPRITE)->GetAction(P::kGeneralA));
    EXPECT_EQ(iconOf(first), icon(489, P::kGeneralA));
    // An action index the sprite lacks: null without copy, an empty copy with it.
    EXPECT_EQ(getPetAction(*configManager, 9999, 2, false, 0), nullptr);
    std::unique_ptr<CAction> empty(getPetAction(*configManager, 9999, 2, true, 0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(iconOf(empty.get()), kEmpty);
}

TEST_F(AwardIconsTest, AProjectWithoutTheSpritesGivesEmptyCopiesAndNullOwnActions) {
    // A project file that cannot be read is an empty project.
    std::unique_ptr<CProject> bare(new CProject("/nonexistent/Lumora.dtx", 0));
    SceneManager::getInstance()->m_mapResPrj[SceneManager::kMainProject] = bare.get();
    auto item = of(1, P::kItemId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(iconOf(item.get()), kEmpty);
    auto book = of(23, P::kBookId);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getComponentsCount(), 1);
    EXPECT_EQ(getPetAction(*configManager, P::kGeneralA, 2, false, 0), nullptr);
    std::unique_ptr<CAction> sale(getShopSaleAction(*configManager, 102, 0));
    EXPECT_EQ(iconOf(sale.get()), kEmpty);
    SceneManager::getInstance()->m_mapResPrj[SceneManager::kMainProject] = project;
}

TEST_F(AwardIconsTest, NamesAndColoursFollowTheSameCompositeIds) {
    // Type 2 with id 5003 is equipment 3 for its name, colour and icon alike.
    commData->m_stConfData.equipments[3] = commData->m_stConfData.equipments[P::kSwordId];
    commData->m_stConfData.equipments[3].id = 3;
    ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(award(2, 5003));
    EXPECT_EQ(real.type, 9);
    EXPECT_EQ(real.id, 3);
    EXPECT_EQ(configManager->getCommItemName(2, 5003), "青锋剑");
    EXPECT_EQ(configManager->getItemColor(real.type, real.id), static_cast<int32_t>(0xFF3366FFu));
    EXPECT_EQ(iconOf(of(2, 5003).get()), icon(531, P::kSwordPic));
    // Type 21 keeps 1500 a beauty; type 3 makes it an item.
    int32_t type = 21, id = 1500;
    ConfigManager::getAwardItemRealTypeAndId(type, id);
    EXPECT_EQ(type, 21);
    type = 3;
    ConfigManager::getAwardItemRealTypeAndId(type, id);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(id, 1500);
    EXPECT_EQ(configManager->getCommItemName(24, 30012), "青锋剑碎片");
}

} // namespace
