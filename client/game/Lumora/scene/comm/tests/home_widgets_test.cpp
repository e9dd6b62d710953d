// The home's widgets on the real client after the login road: the more panel
// (its animation, its entries and its three dots), the collection window (its
// size and place by icon count, its counting, the card icon by the UTC+8 day,
// a rebuild inside an icon's own click), the team slider (placement, settling,
// flings, taps) and the team bar (entries, hide timer, slot taps); every
// button, entry, figure and slot is tapped where the player sees it.
#include "SceneRegistry.h"
#include "home_screen.h"

#include "CCollectionWin.h"
#include "CHomeMorePanel.h"
#include "CHomePetListBar.h"
#include "CPetHeroItem.h"
#include "CPetSliderComponent.h"
#include "InteractScene.h"
#include "PetGroupViewScene.h"
#include "SettingPanel.h"
#include "app_render.h"
#include "CommRefresh.h"
#include "ShellPanels.h"
#include "HonorMsg.h"

namespace hometest {
namespace {

class HomeWidgetsTest : public HomeScreenTest {
protected:
    // Ticks until ms of game time have passed.
    void run(uint64_t ms) {
        const uint64_t start = screen.now();
        while (screen.now() - start < ms)
            screen.tick();
    }
    bool isChild(CNewHomeScene* h, Component* c) { return h->getComponentIndexOf(c) >= 0; }
};

TEST_F(HomeWidgetsTest, TheMorePanelOpensAnimatedClosesOnTheMaskAndEveryEntryClosesItFirst) {
    // The leaderboard keeps its placeholder in this process, whose parameters the rankings row reads:
    // its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_RANK, {});
    // The achievements too: the rows read the parameters they are shown with.
    SceneRegistry::registerScene(SCENE_ACHIEVEMENT, {});
    // The friend list and the mail as well: their own tests and the home's walk check the real scenes.
    SceneRegistry::registerScene(SCENE_FRIEND_MAIN, {});
    SceneRegistry::registerScene(SCENE_PERSONAL_MSG, {});
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    h->removeAllPopComponent(); // the first-visit notices
    tapComponent(h->m_pMoreButton);
    CHomeMorePanel* panel = h->m_pMorePanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(isChild(h, h->m_pMaskLayer));
    EXPECT_TRUE(isChild(h, panel));
    EXPECT_EQ(panel->getX(), 400);
    EXPECT_EQ(panel->getY(), 205);
    EXPECT_LT(panel->getScaleX(), 1.0f) << "still growing";
    run(100);
    screen.tick();
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.0f);
    EXPECT_NEAR(h->m_pMoreButtonIcon->getRotateAngle(), 135.0f, 0.01f);

    // A tap inside keeps it open; one on the mask closes it in 0.2 s, leaving both undeleted.
    screen.tap(panel->getX() + 5, panel->getY() + 5);
    EXPECT_TRUE(h->isMorePanelOpen());
    screen.tap(20, 200);
    run(200);
    screen.tick();
    EXPECT_FALSE(h->isMorePanelOpen());
    EXPECT_FALSE(isChild(h, h->m_pMaskLayer));
    EXPECT_EQ(h->m_pMorePanel, panel);
    EXPECT_NEAR(h->m_pMoreButtonIcon->getRotateAngle(), 0.0f, 0.01f);

    // The entries, each tapped where it shows: each closes the panel first.
    struct Case {
        const char* name;
        int entry;         // its sprite in the panel's studio scene
        ESceneIndex scene; // 0: a panel of the home
        int arg, arg2;
    } cases[] = {
        {"achievements", 0, SCENE_ACHIEVEMENT, 0, 0},   {"mail", 3, SCENE_PERSONAL_MSG, 0, 0},
        {"friends", 2, SCENE_FRIEND_MAIN, 0, 0},        {"rankings", 5, SCENE_RANK, 1, 0},
        {"line-ups", 6, SCENE_PET_GROUP_VIEW, 0, 0},    {"settings", 1, static_cast<ESceneIndex>(0), 0, 0},
        {"help", 4, static_cast<ESceneIndex>(0), 0, 0},
    };
    auto openMore = [&](CNewHomeScene* home) {
        // An entry that left the home closed the panel first; back home, it finishes closing (0.2 s).
        ASSERT_TRUE(screen.tickUntil([&] { return !home->isMorePanelOpen(); }, 12));
        tapComponent(home->m_pMoreButton);
        run(150);
        ASSERT_TRUE(home->isMorePanelOpen());
    };
    auto tapEntry = [&](CNewHomeScene* home, int entry) {
        ASSERT_NO_FATAL_FAILURE(openMore(home));
        CHomeMorePanel* more = home->m_pMorePanel;
        tapSprite(more, entry, more->getX(), more->getY());
    };
    for (const Case& c : cases) {
        h = home();
        if (h == nullptr) {
            showAfresh(SCENE_HOME, nullptr, true);
            h = home();
        }
        ASSERT_NE(h, nullptr) << c.name;
        h->removeAllPopComponent();
        ASSERT_NO_FATAL_FAILURE(tapEntry(h, c.entry)) << c.name;
        if (c.scene == 0) {
            run(250);
            EXPECT_FALSE(h->isMorePanelOpen()) << c.name;
            if (c.entry == 1)
                EXPECT_TRUE(h->hasPopComponent(h->m_pSettingPanel)) << "the settings stand on the home's pop-ups";
            continue;
        }
        screen.tick();
        if (c.scene == SCENE_PET_GROUP_VIEW) {
            // The real groups view, pushed.
            EXPECT_NE(screen.currentScene<PetGroupViewScene>(SCENE_PET_GROUP_VIEW), nullptr) << c.name;
            EXPECT_EQ(history().back(), c.scene) << c.name << " is pushed";
            continue;
        }
        ASSERT_NE(placeholder(), nullptr) << c.name;
        EXPECT_EQ(placeholder()->getSceneIndex(), c.scene) << c.name;
        EXPECT_EQ(placeholder()->hasShownPara(), c.arg != 0) << c.name;
        EXPECT_EQ(placeholder()->getShownPara().arg, c.arg) << c.name;
        EXPECT_EQ(history().back(), c.scene) << c.name << " is pushed";
    }
    h = home();
    if (h == nullptr) {
        showAfresh(SCENE_HOME, nullptr, true);
        h = home();
    }
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->m_pFaqPanel, nullptr);
    EXPECT_EQ(static_cast<int>(h->m_pFaqPanel->getBoundTag()), 1);

    // The achievement entry with honour 1 of group 10001 reached and unclaimed and no guide step: arg 1, arg2 1.
    ORVL::STHonorInfo honour;
    honour.typeId = 10001;
    ORVL::STMyHonor level;
    level.honorId = 1;
    level.awardTaken = false;
    honour.levels = {level};
    data()->m_mapHonorInfos["10001"] = honour;
    data()->m_stProfile.achievementGuideStep = 0;
    h->removeAllPopComponent();
    ASSERT_NO_FATAL_FAILURE(openMore(h));
    tapSprite(h->m_pMorePanel, 0, h->m_pMorePanel->getX(), h->m_pMorePanel->getY());
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_ACHIEVEMENT);
    EXPECT_EQ(placeholder()->getShownPara().arg, 1);
    EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
}

TEST_F(HomeWidgetsTest, TheMorePanelDotRules) {
    ASSERT_NE(enterHome(), nullptr);
    data()->m_stConfData.honorsByType.clear();
    EXPECT_EQ(CHomeMorePanel::checkAchievementNeedTip(), 0) << "no honour types";

    ORVL::TTitleTemplateCF kind6, kind5;
    kind6.category = 6;
    kind5.category = 5;
    data()->m_stConfData.titleTemplates[9006] = kind6;
    data()->m_stConfData.titleTemplates[9005] = kind5;
    data()->m_stConfData.titleTemplatesByZone.clear();
    ORVL::TTitleRecordDb mail;
    mail.awardId = 0;
    mail.title.templateId = 9005;
    data()->m_vMsgRecordsByKind[1] = {mail};
    EXPECT_EQ(CHomeMorePanel::checkMailNeedTip(), 0) << "kind 5";
    data()->m_vMsgRecordsByKind[1][0].title.templateId = 9006;
    EXPECT_EQ(CHomeMorePanel::checkMailNeedTip(), 1) << "kind 6";

    screen.pumpRequestsUntil([&] { return idle(); });
    const size_t before = requestsOf(CMD_FRIEND_GET_LIST).size();
    data()->m_nStampFriends = 0;
    EXPECT_EQ(CHomeMorePanel::checkFriendNeedTip(), 0);
    ASSERT_TRUE(pumpUntilAnswered(CMD_FRIEND_GET_LIST, before + 1));
    EXPECT_EQ(requestsOf(CMD_FRIEND_GET_LIST).size(), before + 1) << "one friend-list request";
}

TEST_F(HomeWidgetsTest, TheCollectionWindowSizesItselfToItsIcons) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    CCollectionWin* win = h->m_pCollectionWin;
    ASSERT_NE(win, nullptr);
    h->removeAllPopComponent(); // the first-visit notices
    for (const char* key : {"1seventask", "2loginaward", "3card", "4wonderactive"})
        win->showOrHideCollectionIcon(key, true);
    struct Case {
        int count, width, x;
    } cases[] = {{4, 292, 445}, {2, 146, 600}, {1, 73, 660}};
    for (const Case& c : cases) {
        win->closeWin();
        win->showOrHideCollectionIcon("1seventask", c.count >= 3);
        win->showOrHideCollectionIcon("4wonderactive", c.count >= 4);
        win->showOrHideCollectionIcon("3card", c.count >= 2);
        ASSERT_EQ(win->getCollectionNums(), c.count);
        tapSprite(h, 12); // the collection button
        EXPECT_TRUE(win->isVisible());
        EXPECT_EQ(win->getWidth(), c.width) << c.count;
        EXPECT_EQ(win->getHeight(), 76) << c.count;
        EXPECT_EQ(win->getX(), c.x) << c.count;
        EXPECT_EQ(win->getY(), 80) << c.count;
        EXPECT_EQ(win->m_pBgSprite->GetSubIndex(), c.count - 1);
    }
    // The button closes an open window; hidden again and shown at the full count change nothing.
    tapSprite(h, 12);
    EXPECT_FALSE(win->isVisible());
    win->showOrHideCollectionIcon("3card", false);
    EXPECT_EQ(win->getCollectionNums(), 1);
    for (const char* key : {"1seventask", "3card", "4wonderactive"})
        win->showOrHideCollectionIcon(key, true);
    EXPECT_EQ(win->getCollectionNums(), 4);
    win->m_nCollectionNums = 4;
    win->showOrHideCollectionIcon("3card", true);
    EXPECT_EQ(win->getCollectionNums(), 4);

    // Rebuilds inside an icon's own click (a real tap): the page that dispatches the
    // touch outlives the dispatch (ASan watches it return through the page).
    struct Rebuilder : XAPPNode {
        CCollectionWin* win = nullptr;
        int clicks = 0;
        bool rebuild(XAPPNode*, XAPPNode*) {
            ++clicks;
            win->showOrHideCollectionIcon("1seventask", false);
            win->showOrHideCollectionIcon("1seventask", true);
            return true;
        }
    } rebuilder;
    rebuilder.win = win;
    h->m_pSevenTaskIcon->registerItemActionCallback(&rebuilder, itemaction_selector(Rebuilder::rebuild));
    h->removeAllPopComponent();
    tapSprite(h, 12);
    ASSERT_TRUE(win->isVisible());
    screen.tap(win->getX() + 36, win->getY() + 38);
    EXPECT_EQ(rebuilder.clicks, 1);
    EXPECT_EQ(win->getCollectionNums(), 4);
    h->m_pSevenTaskIcon->registerItemActionCallback(h, itemaction_selector(CNewHomeScene::gotoSevenDayTaskItemAction));

    // The card: money taken yesterday at 23:30 UTC+8 shows the take-money picture at 00:10.
    ORVL::TVIPCardDb& card = data()->m_stLoginData.vipCard;
    card.beginTime = static_cast<int32_t>(at(0, 0, 0) - 5 * 86400);
    card.endTime = static_cast<int32_t>(at(0, 0, 0) + 5 * 86400);
    card.lastDrawTime = static_cast<int32_t>(at(0, 0, 0) - 1800);
    setServerNow(at(0, 10, 0));
    h->m_pCardIcon->updateItem();
    EXPECT_EQ(h->m_pCardIcon->getIconStatus(), 0);
    EXPECT_TRUE(h->m_pCardIcon->m_pBgSprite->isVisible());
    EXPECT_FALSE(h->m_pCardIcon->m_pTipSprite->isVisible());
    setServerNow(at(0, 0, 0) - 60);
    h->m_pCardIcon->updateItem();
    EXPECT_EQ(h->m_pCardIcon->getIconStatus(), 1) << "the same day as the last take";
}

TEST_F(HomeWidgetsTest, TheSliderPlacesSettlesFlingsAndTaps) {
    // The formation keeps its placeholder in this process: its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    CPetSliderComponent* slider = h->m_pPetSlider;
    ASSERT_EQ(slider->getItems().size(), 2u);
    slider->m_nAngle = 0;
    slider->updateView(0);
    CPetHeroItem* back = slider->getItems()[0];
    CPetHeroItem* front = slider->getItems()[1];
    EXPECT_EQ(slider->m_nBackIndex, 0);
    EXPECT_FLOAT_EQ(front->getScaleX(), 1.0f);
    EXPECT_EQ(front->m_nTintColor, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(back->getScaleX(), 0.6f);
    EXPECT_EQ(back->m_nTintColor, 0xFF888888u);
    EXPECT_GT(front->getShowPriority(), back->getShowPriority());

    // A drag turns one degree per two pixels, at most 0.6 pixel per millisecond of the last frame.
    screen.tick();
    const int64_t frame = appGetDeltaTime();
    ASSERT_GT(frame, 0);
    const int limit = static_cast<int>(0.6 * static_cast<double>(frame));
    ASSERT_GT(limit, 10) << "the small moves below stay under the limit";
    struct Drag {
        int dx, turn;
    } drags[] = {
        {10, 5}, {7, 3}, {-10, -5}, {-7, -3}, {0, 0}, {1, 0}, {limit + 40, limit / 2}, {-(limit + 40), -(limit / 2)}};
    for (const Drag& d : drags) {
        slider->m_nAngle = 0;
        slider->updateView(0);
        slider->touchEventDown(200, 10);
        slider->touchEventMoved(200 + d.dx, 10);
        EXPECT_EQ(slider->m_nAngle, d.turn) << d.dx;
        EXPECT_EQ(slider->m_nMoveDir, d.dx > 0 ? 1 : -1) << d.dx;
        // The next move counts from where the last one ended.
        slider->touchEventMoved(200 + d.dx + 4, 10);
        EXPECT_EQ(slider->m_nAngle, d.turn + 2) << d.dx;
    }
    slider->m_bAutoBack = slider->m_bAutoMove = false;

    // Settling from 100 runs 110, 120, ... 180 a frame at a time.
    slider->m_nAngle = 100;
    slider->updateView(0);
    slider->touchEventDown(100, 10);
    screen.advance(300);
    static int32_t velocity = 0;
    CPetSliderComponent::setVelocitySource([](int32_t& v) {
        v = velocity;
        return true;
    });
    slider->touchEventUp(150, 10);
    std::vector<int> angles;
    for (int i = 0; i < 10 && (slider->m_bAutoBack || slider->m_bAutoMove); ++i) {
        slider->handle(0.033f);
        angles.push_back(slider->m_nAngle);
    }
    EXPECT_EQ(angles, (std::vector<int>{110, 120, 130, 140, 150, 160, 170, 180}));

    // A fling of 400 at 30 turns 510 degrees in steps of 10, then rests on a multiple of 180.
    slider->m_nAngle = 30;
    slider->updateView(0);
    velocity = 400;
    slider->touchEventDown(100, 10);
    slider->touchEventUp(200, 10);
    EXPECT_EQ(slider->m_nAutoMoveRemain, 510);
    int frames = 0;
    while ((slider->m_bAutoMove || slider->m_bAutoBack) && frames < 200) {
        slider->handle(0.033f);
        ++frames;
    }
    EXPECT_EQ(slider->m_nAngle % 180, 0);

    // Taps: 9 pixels within 199 ms is one; 10 pixels, or 200 ms, is not.
    velocity = 0;
    std::vector<std::string> toasts;
    struct Tap {
        int dx;
        uint64_t ms;
        bool tap;
    } taps[] = {{9, 199, true}, {10, 100, false}, {0, 200, false}};
    for (const Tap& t : taps) {
        Toast::hide();
        slider->m_nAngle = 0;
        slider->updateView(0);
        slider->touchEventDown(50, 50);
        screen.advance(t.ms);
        slider->touchEventUp(50 + t.dx, 50);
        slider->m_bAutoBack = slider->m_bAutoMove = false;
        toasts.push_back(toastText());
        EXPECT_EQ(!toastText().empty() || placeholder() != nullptr, t.tap) << t.dx << " " << t.ms;
        if (placeholder() != nullptr) {
            showAfresh(SCENE_HOME, nullptr, true);
            h = home();
            slider = h->m_pPetSlider;
        }
    }
    CPetSliderComponent::setVelocitySource(nullptr);
}

TEST_F(HomeWidgetsTest, TheFiguresOpenTheirGeneralOrBeauty) {
    // The formation keeps its placeholder in this process: its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    // The slider's figure of that sex, turned to the front and tapped.
    auto tapFigure = [&](PET_SEX sex, const std::function<void(CPetHeroItem*)>& set) {
        CNewHomeScene* home = this->home();
        ASSERT_NE(home, nullptr);
        home->removeAllPopComponent();
        CPetSliderComponent* slider = home->m_pPetSlider;
        slider->m_nAngle = sex == PET_SEX_FEMALE ? 180 : 0;
        slider->updateView(0);
        CPetHeroItem* front = slider->getItems()[static_cast<size_t>(1 - slider->m_nBackIndex)];
        ASSERT_EQ(front->getPetSex(), sex);
        set(front);
        // The tap counts inside the front figure's size from the slider's own origin.
        screen.tap(slider->getX() + std::min(front->getX() + front->getWidth() / 2, front->getWidth() - 1),
                   slider->getY() + std::min(front->getY() + front->getHeight() / 2, front->getHeight() - 1));
    };
    tapFigure(PET_SEX_FEMALE, [](CPetHeroItem* beauty) { beauty->setCharacterID(-1); });
    EXPECT_EQ(toastText(), "还未安排红颜上阵");
    EXPECT_EQ(home(), h);
    tapFigure(PET_SEX_FEMALE, [](CPetHeroItem* beauty) { beauty->setCharacterID(1003); });
    screen.tick();
    // The real interaction scene, pushed, showing the figure's beauty.
    auto* interact = screen.currentScene<InteractScene>(SCENE_INTERACT);
    ASSERT_NE(interact, nullptr);
    EXPECT_EQ(interact->m_nBeautyId, 1003);
    EXPECT_EQ(history().back(), SCENE_INTERACT);
    showAfresh(SCENE_HOME, nullptr, true);
    tapFigure(PET_SEX_MALE, [](CPetHeroItem* general) { general->setIndexInTeam(2); });
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
    EXPECT_EQ(placeholder()->getShownPara().arg, 2);
}

TEST_F(HomeWidgetsTest, TheTeamBarListsTheTeamAndKeepsOpenWhileUsed) {
    ORVL::TEnterGameParamOut reply = standin::defaultEnterGameReply();
    reply.loginData.team.resize(5);
    for (size_t i = 0; i < 5; ++i)
        reply.loginData.team[i].generalId = reply.loginData.team[0].generalId;
    server().scenario().setReply(CMD_ENTER_GAME, standin::recordReply(CMD_ENTER_GAME, reply).reply);
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    CHomePetListBar* bar = h->m_pPetListBar;
    ASSERT_EQ(bar->getItems().size(), 5u);
    CABase* place = bar->getBaseInLayout(0, 3);
    ASSERT_NE(place, nullptr);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bar->getItems()[i]->getX(), place->getX());
        EXPECT_EQ(bar->getItems()[i]->getY(), place->getY() + static_cast<int>(i) * (place->getHeight() + 1));
        EXPECT_EQ(std::string(bar->getItems()[i]->getLevelLabel()->getString()).rfind("lv.", 0), 0u);
    }
    // The first show slid the bar out; open it, use it at 4 s, and it stays 5 s more.
    run(400);
    EXPECT_FALSE(bar->isShown());
    bar->playMoveAction();
    run(4000);
    EXPECT_TRUE(bar->isShown());
    h->removeAllPopComponent(); // the first-visit notices
    tapComponent(bar->getItems().at(1), bar->getX(), bar->getY());
    EXPECT_EQ(h->m_nSelectedTeamIndex, 1);
    EXPECT_TRUE(bar->getItems()[1]->isSelected());
    run(4500);
    EXPECT_TRUE(bar->isShown()) << "4.5 s after the tap";
    run(700);
    EXPECT_FALSE(bar->isShown()) << "5 s after the tap";
    // The selected entry tapped again changes nothing.
    bar->playMoveAction();
    ASSERT_TRUE(screen.tickUntil([&] { return bar->isShown() && bar->m_pArrow->isFocusable(); }, 12));
    CPetHeroItem* figure = h->m_pPetSlider->getItems()[1];
    tapComponent(bar->getItems().at(1), bar->getX(), bar->getY());
    EXPECT_EQ(h->m_nSelectedTeamIndex, 1);
    EXPECT_EQ(h->m_pPetSlider->getItems()[1], figure);
}

} // namespace
} // namespace hometest
