// The meridian point screen's segment of the generals' walks on "play", over a
// walk's fixture (Base: the home's screen test or one built on it): on the point
// screen of a general's first line, the point after the opened ones is tapped,
// opened with the close panel's button and then trained with the info panel's,
// each a request 165 answered, the screen taking input again after its effect.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "ChnlInfoPanel.h"
#include "ChnlLine.h"
#include "ChnlPointClosePanel.h"
#include "ChnlPointItem.h"
#include "GeneralMsg.h"
#include "List.h"
#include "PetChnlPointScene.h"
#include "StandinChnlPointScenario.h"

namespace pettest {

template <class Base> class ChnlPointWalk : public Base {
protected:
    // Ticks through a presentation or an effect until the scene takes input again.
    bool untilUnlocked(tessel::SceneBase* s) {
        return this->screen.tickUntil([&] { return s->m_nInputLockCount == 0; }, 600);
    }

    // The general petId, shown, holds standin::kPlayChnlPoints points on line 1.
    void openAndTrainNextPoint(tessel::PetChnlPointScene* point, int32_t petId) {
        ASSERT_NE(point, nullptr);
        const int position = standin::kPlayChnlPoints;
        tessel::ChnlLine* strip = point->m_pStrips[position / 5];
        this->tapComponent(strip->getPointItem(position % 5), point->m_pPointList->getX() + strip->getX(),
                           point->m_pPointList->getY() + strip->getY());
        this->screen.tick();
        tapPanel(point->m_pClosePanel, tessel::ChnlPointClosePanel::kOpenButton);
        ASSERT_TRUE(this->pumpUntilAnswered(165)) << "toast: " << this->toastText();
        ASSERT_TRUE(untilUnlocked(point));
        const auto& general = this->data()->m_stLoginData.generals.at(petId).general;
        EXPECT_EQ(general.channels[0].points.size(), static_cast<size_t>(standin::kPlayChnlPoints + 1));
        ASSERT_GE(point->getComponentIndexOf(point->m_pInfoPanel), 0) << "the opened point shows the training panel";
        tapPanel(point->m_pInfoPanel, tessel::ChnlInfoPanel::kTrainButton);
        ASSERT_TRUE(this->pumpUntilAnswered(165, 2)) << "toast: " << this->toastText();
        ASSERT_TRUE(untilUnlocked(point));
        ASSERT_EQ(this->requestsOf(165).size(), 2u);
        const auto trained = Base::template recordOf<ORVL::TGeneralChannelsOptParamIn>(this->requestsOf(165).back());
        EXPECT_EQ(trained.pointIndex, standin::kPlayChnlPoints + 1);
        EXPECT_EQ(point->m_pOkDialog, nullptr) << "no refusal";
    }

private:
    // A sprite of a panel the point screen shows, tapped where the panel stands.
    void tapPanel(tessel::StudioWindow* panel, int tag) {
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        this->tapSprite(panel, tag, panel->getX(), panel->getY());
        this->screen.tick();
    }
};

} // namespace pettest
