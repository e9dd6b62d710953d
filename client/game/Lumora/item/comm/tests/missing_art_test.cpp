// The panels on a studio project that lacks their scenes and sprites (a project
// file is outside input): every label is made with empty bounds (at the origin,
// sized by its text), every operation
// on a missing sprite is skipped, and binding, showing, tapping and closing run
// without a null dereference.
#include "game_panels.h"

#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CPersonInfoPanel.h"
#include "CSkillAction.h"
#include "ConfigManager.h"
#include "GeneralCards.h"
#include "GeneralRows.h"
#include "List.h"
#include "StudioModel.h"
#include "UserProfileBar.h"

namespace panels {
namespace {

using tessel::PanelPlayer;

// A screen of its own on the bare project, so the award panel takes that project.
struct BareScene : tessel::SceneBase {
    explicit BareScene(tessel::CProject* project) : SceneBase(project) {
        setProject(project);
        setSize(800, 480);
    }
};

// The project is built from an empty studio model, so lookups of scenes and sprites in it find
// nothing. Configuration and player data still come from the real client, which is why texts and
// row counts can be checked as usual.
class MissingArt : public PanelScreen {
protected:
    void SetUp() override {
        PanelScreen::SetUp();
        tessel::StudioProject empty;
        bare = screen.addProject("Bare.dtx", empty);
        ASSERT_NE(bare, nullptr) << screen.error();
        scene = new BareScene(bare);
        screen.show(scene);
    }
    tessel::CProject* bare = nullptr;
    BareScene* scene = nullptr;
};

TEST_F(MissingArt, CardsAndRowsBindWithEmptyLabels) {
    ORVL::TSpeciesInfoCF species;
    screen.root()->m_pConfigManager->getSpeciesInfoCF(PanelPlayer::kCardGeneral, species);
    ORVL::TGeneralInfo general;
    ASSERT_TRUE(data->getGeneralInfo(PanelPlayer::kCardGeneral, general));
    tessel::CNormalGeneralCommItem normal(bare);
    normal.bindData(species, general);
    // The icons are made from the general's data and not from the art, so there are still four.
    EXPECT_EQ(normal.m_vSkillActions.size(), 4u);
    EXPECT_EQ(normal.m_pDesc->getX(), 0) << "no element: empty bounds at the origin";
    EXPECT_EQ(normal.m_pDesc->getY(), 0);
    EXPECT_EQ(normal.m_pExpBar, nullptr);
    // Calls the tap handler directly for the third icon, the one whose tap moves the marker when
    // the art is there.
    normal.skillItemAction(normal.m_vSkillActions[2], nullptr);
    tessel::CGeneralSoulCommItem soul(bare);
    soul.bindData(species);
    tessel::CMainGeneralCommItem main(bare);
    main.bindData(species, general);
    tessel::CGeneralLoveInfoItem love(bare);
    love.bindData(species, false);
    // The text comes from the configuration, so it is filled in even though its label has no place
    // in a layout.
    EXPECT_FALSE(text(love.m_pBeautyList).empty());
    tessel::CGeneralSoulCombiAttItem fates(bare);
    fates.bindData(species, true);
    tessel::CGeneralClothesAttItem clothes(bare);
    clothes.bindData(species);
}

// The panels and the bar are locals while the scene outlives them, so each is taken off the scene
// before the function ends and destroys it.
TEST_F(MissingArt, PanelsShowAndCloseWithoutTheirSprites) {
    tessel::CGeneralInfoPanel general(bare, scene);
    std::map<std::string, std::string> extra{{"sIndex", "3"}};
    general.bindData(PanelPlayer::kCardGeneral, ORVL::TGeneralInfo(),
                     tessel::CGeneralInfoPanel::GENERAL_INFO_PANEL_SOUL, extra,
                     tessel::CGeneralInfoPanel::GENERAL_INFO_BTN_CHANGE_DOWN, true);
    general.show();
    // The change and take-down buttons are asked for, yet without a sprite the pointer stays null
    // and binding has to cope with that.
    EXPECT_EQ(general.m_pChangeBtn, nullptr);
    EXPECT_EQ(general.m_pList->getList().size(), 4u);
    // There is no close sprite to tap, so its handler is called directly, and it is what hides
    // this panel.
    general.closeItemAction(nullptr, nullptr);

    tessel::CItemDetailPanel detail(bare, scene);
    detail.bindData(ORVL::TAwardCF());
    detail.show();
    detail.hide();

    tessel::CCommAwardPanel award(scene, 7, false);
    award.setTitleAndCmd("标题", "文字", -1, std::nullopt, false);
    award.appendAwards({ORVL::TAwardCF(), ORVL::TAwardCF(), ORVL::TAwardCF()});
    // A row holds two awards, so three make one full row and one with a single award.
    EXPECT_EQ(award.m_pList->getList().size(), 2u);
    award.show();
    screen.tick(3);
    auto* row = dynamic_cast<tessel::CAwardLineItem*>(award.m_pList->getList()[0]);
    award.gotoItemDetailItemAction(row->m_vItems[0], &award);
    award.hide();

    tessel::UserProfileBar bar(scene, bare);
    scene->append(&bar);
    bar.showNotify();
    // The bar writes strength as 5/60, while the person panel below writes the 5 alone.
    EXPECT_EQ(text(bar.m_pStrengthText), "5/60");
    scene->remove(&bar);

    tessel::CPersonInfoPanel info(scene, bare, PanelPlayer::kHeroId);
    info.show();
    screen.tick(2);
    EXPECT_EQ(text(info.m_pStrengthText), "5");
    info.hide();
}

} // namespace
} // namespace panels
