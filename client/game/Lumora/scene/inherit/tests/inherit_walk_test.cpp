// Play's inheritance by taps: the giver's row among the own generals opens the
// scene on it, its two candidates list (the one above its level last), the
// candidate below is chosen and the inheritance sent, play's answer shows the
// result and the new levels, and the back key returns to the own generals.
#include "inherit_screen.h"

#include "OwnPetItem.h"
#include "OwnPetScene.h"
#include "ScrollList.h"

namespace inherittest {

TEST_F(InheritScreenTest, PlaysGiverInheritsFromItsOwnGeneralsRow) {
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    showAfresh(SCENE_OWN_PET, nullptr, true);
    auto* own = screen.currentScene<OwnPetScene>(SCENE_OWN_PET);
    ASSERT_NE(own, nullptr);
    OwnPetItem* giverRow = nullptr;
    for (OwnPetItem* row : own->m_vItems)
        if (row->m_nPetId == standin::kPlayInheritGiver)
            giverRow = row;
    ASSERT_NE(giverRow, nullptr);
    ScrollList* list = screen.find<ScrollList>(own);
    ASSERT_NE(list, nullptr);
    list->setViewPortX(std::min(list->getListItemIndex(giverRow) * giverRow->getWidth(), list->getMaxViewPortX()));
    list->updateView();
    screen.tick();
    CSprite* inherit = spriteOf(giverRow, OwnPetItem::kInheritTag);
    ASSERT_NE(inherit, nullptr);
    ASSERT_TRUE(inherit->isVisible()) << "star 4 at the giver's level offers the inheritance";
    tapAt(list->getX() + giverRow->getX() + inherit->getX(), list->getY() + giverRow->getY() + inherit->getY(),
          inherit->getWidth(), inherit->getHeight());
    screen.tick();

    InheritScene* s = scene();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_nMainPetId, standin::kPlayInheritGiver);
    EXPECT_EQ((std::vector<int32_t>{standin::kPlayInheritReceiver, standin::kPlayInheritTooHigh}), candidateIds());
    tapCandidate(standin::kPlayInheritReceiver);
    EXPECT_EQ(s->m_nPassivePetId, standin::kPlayInheritReceiver);
    EXPECT_EQ(text(s->m_pCostLabel), std::to_string(standin::kPlayInheritCost));
    tapSceneSprite(InheritScene::kInheritSprite);
    ASSERT_TRUE(answered(CMD_INHERIT, 1));
    ASSERT_NE(s->m_pRetPanel, nullptr);
    EXPECT_TRUE(s->hasPopComponent(s->m_pRetPanel));
    EXPECT_EQ(s->m_pRetPanel->m_nPetId, standin::kPlayInheritReceiver);
    EXPECT_EQ(data()->m_stLoginData.generals.at(standin::kPlayInheritReceiver).general.level,
              standin::kPlayInheritGiverLevel);
    EXPECT_EQ(data()->m_stLoginData.generals.at(standin::kPlayInheritGiver).general.level, 1);
    EXPECT_EQ(data()->m_nInheritPetCount, standin::kPlayInheritReturnedSouls);

    // The back key closes the pop-up first, then returns along the history.
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    EXPECT_FALSE(s->hasPopComponent(s->m_pRetPanel));
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    EXPECT_EQ(screen.current(), own);
}

} // namespace inherittest
