// The item detail panel and the award widgets over a screen of the real client:
// names, colours, counts, frames and badges of the icons; the take button's claim
// reaching the stand-in server, or the equipment-full dialog; the close buttons'
// notification and callback; and the detail panel each icon opens when tapped.
#include "game_panels.h"

#include "AwardIcons.h"
#include "BeautyPopMaker.h"
#include "BookSkillPanel.h"
#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CScene.h"
#include "ConfAwards.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "List.h"
#include "NotificationCenter.h"
#include "PonyRollPopPanel.h"
#include "StudioDialog.h"

namespace panels {
namespace {

using tessel::CAwardItem;
using tessel::CAwardLineItem;
using tessel::CCommAwardPanel;
using tessel::PanelPlayer;

using tessel::conf::makeAward;

// Counts direct children only. The tests use it to catch an icon or badge left behind when a
// second award is bound to the same component.
int actionsIn(tessel::Component* c) {
    int n = 0;
    for (int i = 0; i < c->getComponentsCount(); ++i)
        n += dynamic_cast<tessel::CAction*>(c->getComponent(i)) != nullptr ? 1 : 0;
    return n;
}

// What the owner hears: the close callback and the close notification.
struct Listener : OwnerScene {
    using OwnerScene::OwnerScene;
    // Records the two numbers given at registration, so a test can check both how often the
    // callback ran and with what.
    void closed(int32_t a, int32_t b) { calls.push_back({a, b}); }
    void notified(void*) { ++notifications; }
    std::vector<std::pair<int32_t, int32_t>> calls;
    int notifications = 0;
};

// Puts a Listener on screen as the owner and hangs one award panel on it, built with title 1.
// Tests that need another title or owner build their own panel.
class AwardScreen : public PanelScreen {
protected:
    void SetUp() override {
        PanelScreen::SetUp();
        listener = new Listener(project());
        screen.show(listener);
        // The notification centre is shared beyond this test, so TearDown has to take the listener
        // off it again.
        tessel::NotificationCenter::sharedNotificationCenter()->addObserver(
            listener, notification_selector(Listener::notified), CCommAwardPanel::kCloseNotification, nullptr);
        owner = listener;
        panel = new CCommAwardPanel(listener, 1, true);
    }
    void TearDown() override {
        tessel::NotificationCenter::sharedNotificationCenter()->removeAllObservers(listener);
        delete panel;
    }
    tessel::ConfigManager& config() { return *screen.root()->m_pConfigManager; }
    // Throws when the list has no row i, and gives null when the component there is not an award
    // row.
    CAwardLineItem* row(size_t i) { return dynamic_cast<CAwardLineItem*>(panel->m_pList->getList().at(i)); }
    tessel::CABase* sprite(int type) { return panel->getScene()->GetSprite(type); }
    // Shows the panel and lets its opening animation finish.
    void showPanel() {
        panel->show();
        // Taps are aimed at the panel's resting position, so the opening animation has to be over
        // before one is sent.
        screen.tick(12);
    }
    // Taps the sprite's centre in screen coordinates: a panel at x 40 with a sprite at 100, 60
    // wide, is tapped at 170. A failed assertion leaves only this helper, and the calling test
    // goes on.
    void tapSprite(int type) {
        tessel::CABase* s = sprite(type);
        ASSERT_NE(s, nullptr);
        screen.tap(panel->getX() + s->getX() + s->getWidth() / 2, panel->getY() + s->getY() + s->getHeight() / 2);
    }
    // Adds up the offsets of panel, list, row and icon, each relative to the one before. No scroll
    // offset is added, so the list must still be at its start.
    void tapIcon(size_t rowIndex, size_t item) {
        CAwardLineItem* line = row(rowIndex);
        ASSERT_NE(line, nullptr);
        CAwardItem* icon = line->m_vItems[item];
        screen.tap(panel->getX() + panel->m_pList->getX() + line->getX() + icon->getX() + icon->getWidth() / 2,
                   panel->getY() + panel->m_pList->getY() + line->getY() + icon->getY() + icon->getHeight() / 2);
    }

    Listener* listener = nullptr;
    CCommAwardPanel* panel = nullptr;
};

// ---- item detail panel

TEST_F(AwardScreen, ItemDetailNamesABookAwardAsTheBook) {
    tessel::CItemDetailPanel detail(project(), listener);
    // The award is of type 1, a plain item, but its id 50012 stands for a book, so name, colour
    // and description must come from the book.
    detail.bindData(makeAward(1, 50012, 1));
    EXPECT_EQ(text(detail.m_pNameLabel), "六脉神剑谱");
    EXPECT_EQ(detail.m_pNameLabel->getFrontColor(), 0xFFFF9933u) << "the colour of its skill, quality 5";
    EXPECT_EQ(text(detail.m_pDescLabel), "六脉神剑的心法");
    EXPECT_EQ(text(detail.m_pCaptionLabel), "说明:");
}

TEST_F(AwardScreen, ItemDetailShowsSilverWithItsIconOnceAndOneIconPerBind) {
    tessel::CItemDetailPanel detail(project(), listener);
    detail.bindData(makeAward(1, 57, 1));
    EXPECT_EQ(text(detail.m_pDescLabel), "招募镖师所用");
    // Binds silver over an item already shown; the count of actions below must stay 1, which fails
    // if the first icon is not removed.
    detail.bindData(makeAward(2, 0, 100));
    EXPECT_EQ(text(detail.m_pNameLabel), "银两");
    EXPECT_EQ(detail.m_pNameLabel->getFrontColor(), 0xFFFF9933u);
    ASSERT_NE(detail.m_pIcon, nullptr);
    // Icons are compared by their first frame, here with action 15 of sprite 532, since the
    // panel's action need not be the project's own object.
    EXPECT_EQ(firstFrame(detail.m_pIcon), firstFrame(projectSprite(532)->GetAction(15)));
    EXPECT_EQ(actionsIn(&detail), 1);
    // Showing twice must leave a single copy on the pop-ups, so that one hide is enough to take
    // the panel away.
    detail.show();
    detail.show();
    EXPECT_EQ(copiesOnPopups(&detail), 1);
    detail.hide();
    EXPECT_EQ(copiesOnPopups(&detail), 0);
}

TEST_F(AwardScreen, ItemDetailOfAnItemWithoutARowDescribesNothing) {
    tessel::CItemDetailPanel detail(project(), listener);
    detail.bindData(makeAward(1, 57, 1));
    // Makes sure there is a description to lose; otherwise the empty text after the second bind
    // would prove nothing.
    ASSERT_FALSE(text(detail.m_pDescLabel).empty());
    detail.bindData(makeAward(1, 777, 1));
    EXPECT_EQ(text(detail.m_pDescLabel), "");
}

// ---- award icons and rows

TEST_F(AwardScreen, FiveEntriesFillThreeRowsTwoToARow) {
    panel->appendAwards(
        {makeAward(1, 57, 1), makeAward(2, 0, 5), makeAward(1, 57, 2), makeAward(2, 0, 6), makeAward(1, 57, 3)});
    // Five awards at two to a row need 2 + 2 + 1. The fifth, index 4, lands in row 4 / 2 = 2 at
    // place 4 % 2 = 0, and the unused second icon of that row is hidden.
    ASSERT_EQ(panel->m_pList->getList().size(), 3u);
    EXPECT_TRUE(row(0)->m_vItems[1]->isVisible());
    EXPECT_TRUE(row(2)->m_vItems[0]->isVisible());
    EXPECT_FALSE(row(2)->m_vItems[1]->isVisible());
    EXPECT_EQ(text(row(2)->m_vItems[0]->m_pCountLabel), "x3");
}

TEST_F(AwardScreen, CountsFollowTheGivenType) {
    CAwardItem item(project(), false);
    // A count of 0 reads as x1 for equipment but stays x0 for a plain item.
    item.setAward(makeAward(9, PanelPlayer::kSwordId, 0));
    EXPECT_EQ(text(item.m_pCountLabel), "x1");
    item.setAward(makeAward(1, 57, 0));
    EXPECT_EQ(text(item.m_pCountLabel), "x0");
}

// Id 20005 is 20000 + 5, so the icon resolves to type 8, general 5. Name, colour, badge and
// picture follow the resolved award, while the frame follows the type that was given.
TEST_F(AwardScreen, AGeneralGivenAsAnItemKeepsTheItemFrameButShowsTheGeneral) {
    CAwardItem item(project(), false);
    item.setAward(makeAward(1, 20005, 1));
    tessel::CABase* spot = item.getBaseInLayout(0, 2);
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(item.m_pFrame, nullptr);
    EXPECT_EQ(firstFrame(item.m_pFrame->GetAction(0)), firstFrame(projectSprite(334)->GetAction(0)));
    // The item frame is set 4 pixels up and left of its spot; the portrait frame further down uses
    // 8 and 7.
    EXPECT_EQ(item.m_pFrame->getX(), spot->getX() - 4);
    EXPECT_EQ(item.m_pFrame->getY(), spot->getY() - 4);
    ASSERT_NE(item.m_pBadge, nullptr);
    EXPECT_EQ(firstFrame(item.m_pBadge), firstFrame(projectSprite(1449)->GetAction(1)));
    EXPECT_EQ(item.getAwardData().type, 8);
    EXPECT_EQ(item.getAwardData().id, 5);
    EXPECT_EQ(text(item.m_pNameLabel), "田伯光");
    EXPECT_EQ(item.m_pNameLabel->getFrontColor(), static_cast<uint32_t>(config().getPetNameColor(5, 0)));
    tessel::CAction* want = tessel::getAwardAction(config(), makeAward(8, 5, 1));
    EXPECT_EQ(firstFrame(item.m_pIcon), firstFrame(want));
    // The action from getAwardAction belongs to the caller, so the one made for comparison is
    // deleted here.
    delete want;

    // Given as a general: the portrait frame 827.
    item.setAward(makeAward(8, 5, 1));
    EXPECT_EQ(firstFrame(item.m_pFrame->GetAction(0)), firstFrame(projectSprite(827)->GetAction(0)));
    EXPECT_EQ(item.m_pFrame->getX(), spot->getX() - 8);
    EXPECT_EQ(item.m_pFrame->getY(), spot->getY() - 7);
    // Two awards have been bound by now, so a leftover from the first would raise this count above
    // two.
    EXPECT_EQ(actionsIn(&item), 2) << "one icon and one badge";
}

// ---- the panel's texts and buttons

TEST_F(AwardScreen, WithoutACommandTheTakeButtonIsDisabled) {
    // Command -1 with no claim means there is nothing to take. The button stays visible but shows
    // its third look, sub-index 2, and cannot be focused.
    panel->setTitleAndCmd("恭喜", "获得", -1, std::nullopt, false);
    EXPECT_FALSE(sprite(0)->isVisible());
    EXPECT_TRUE(sprite(1)->isVisible());
    EXPECT_EQ(sprite(1)->GetSubIndex(), 2);
    EXPECT_FALSE(sprite(1)->isFocusable());
    // The same panel is given a command afterwards, to show that disabling the button is undone.
    panel->setTitleAndCmd("恭喜", "获得", 233, ORVL::TGetTaskScoreAwardParamIn(), false);
    EXPECT_EQ(sprite(1)->GetSubIndex(), 0);
    EXPECT_TRUE(sprite(1)->isFocusable());
}

TEST_F(AwardScreen, TitleSevenPutsItsSecondLineLowAndMovesTheButtons) {
    // A panel of its own, because the title number is fixed at construction and the fixture's
    // panel has title 1.
    CCommAwardPanel wheel(listener, 7, true);
    wheel.setTitleAndCmd("转盘", "再转一次", -1, std::nullopt, true);
    EXPECT_EQ(text(wheel.m_pTitleLabel), "转盘");
    EXPECT_EQ(text(wheel.m_pText2Label), "再转一次");
    // With title 7 the second text goes to m_pText2Label alone; the label other titles use must
    // stay empty.
    EXPECT_EQ(text(wheel.m_pTextLabel), "");
    // Both buttons centred in the panel's frame, on their row below the second line.
    tessel::CABase* frame = wheel.getBaseInLayout(0, 4);
    tessel::CABase* second = wheel.getBaseInLayout(0, 3);
    for (int id : {0, 1}) {
        SCOPED_TRACE("button " + std::to_string(id));
        tessel::CABase* button = wheel.getBaseInLayout(1, id);
        // Centring checked without dividing: a button 100 wide at x 150 gives 300 + 100 = 400, the
        // width of its frame. The tolerance of 1 allows for rounding when the spare width is odd.
        EXPECT_NEAR(button->getX() * 2 + button->getWidth(), frame->getWidth(), 1);
        EXPECT_GE(button->getY(), second->getY() + second->getHeight());
        EXPECT_LE(button->getY() + button->getHeight(), frame->getHeight());
    }
    EXPECT_EQ(wheel.getScene()->GetSprite(5)->GetSubIndex(), 6);
}

// The parameter is the number of the sprite to tap, so both ways of closing run through the same
// checks.
class CloseButton : public AwardScreen, public ::testing::WithParamInterface<int> {};

TEST_P(CloseButton, PostsOnceEmptiesTheListAndCallsTheCallbackOnce) {
    // The last argument decides whether the plain button, sprite 0, is shown, so it is true only
    // in the run that taps it.
    panel->setTitleAndCmd("恭喜", "获得", -1, std::nullopt, GetParam() == 0);
    panel->appendAwards({makeAward(2, 0, 5), makeAward(1, 57, 1), makeAward(2, 0, 6)});
    panel->regActiveCallBack(awardpanel_selector(Listener::closed), 4, 9);
    showPanel();
    tapSprite(GetParam());
    EXPECT_EQ(listener->notifications, 1);
    EXPECT_TRUE(panel->m_pList->getList().empty());
    EXPECT_EQ(copiesOnPopups(panel), 0);
    EXPECT_EQ(listener->calls, (std::vector<std::pair<int32_t, int32_t>>{{4, 9}}));

    // Second round without registering again: the notification is posted once more, but the
    // callback was used up by the first close.
    panel->appendAwards({makeAward(2, 0, 5)});
    showPanel();
    tapSprite(GetParam());
    EXPECT_EQ(listener->notifications, 2);
    EXPECT_EQ(listener->calls.size(), 1u) << "no callback unless registered again";
    EXPECT_EQ(screen.server()->requestCount(), 0u);
}

// The plain button (tag 0) and the close sprite (tag 2).
INSTANTIATE_TEST_SUITE_P(PlainAndClose, CloseButton, ::testing::Values(0, 2));

// ---- the take button

TEST_F(AwardScreen, TakeSendsTheTaskClaimWhileTheStoreHasRoom) {
    // 49 pieces still leave room; 50, used in the full-store test, do not. The two tests sit on
    // either side of that limit.
    PanelPlayer::setStoredEquipment(*data, 49);
    ORVL::TGetTaskScoreAwardParamIn claim;
    claim.uid = std::to_string(PanelPlayer::kUid);
    claim.taskKind = 2;
    claim.taskId = 31;
    panel->setTitleAndCmd("任务", "奖励", 233, claim, false);
    panel->appendAwards({makeAward(2, 0, 5)});
    showPanel();
    tapSprite(1);
    // The tap has already issued the claim, so the callable given to send has nothing to do.
    send([] {});
    const std::vector<standin::RecordedRequest> seen = takeRequests();
    // Asserted, because the next line reads the first request and needs it to exist.
    ASSERT_EQ(commands(seen), (std::vector<uint32_t>{233}));
    const auto in = plumbing::recordOf<ORVL::TGetTaskScoreAwardParamIn>(seen[0], "TGetTaskScoreAwardParamIn");
    EXPECT_EQ(in.uid, claim.uid);
    EXPECT_EQ(in.taskKind, 2);
    EXPECT_EQ(in.taskId, 31);
    EXPECT_EQ(copiesOnPopups(panel), 0);
    EXPECT_FALSE(panel->m_oCmdParam.has_value()) << "used once";
}

TEST_F(AwardScreen, TakeSendsTheGiftClaimWithThePlayersUid) {
    PanelPlayer::setStoredEquipment(*data, 49);
    ORVL::THandleGiftMsgParamIn claim;
    // The uid is left unset on purpose: the request must arrive with the player's uid, which the
    // panel therefore has to fill in itself. The task claim above brings its own.
    claim.msgId = 812;
    panel->setTitleAndCmd("礼包", "", 98, claim, false);
    showPanel();
    tapSprite(1);
    send([] {});
    const std::vector<standin::RecordedRequest> seen = takeRequests();
    ASSERT_EQ(commands(seen), (std::vector<uint32_t>{98}));
    const auto in = plumbing::recordOf<ORVL::THandleGiftMsgParamIn>(seen[0], "THandleGiftMsgParamIn");
    EXPECT_EQ(in.uid, std::to_string(PanelPlayer::kUid));
    EXPECT_EQ(in.msgId, 812);
}

// When the store is full the claim is dropped, not kept for later: the panel closes, the dialog
// opens on the owner, and nothing goes to the server.
TEST_F(AwardScreen, AFullStoreOpensTheDialogInsteadAndClosesThePanel) {
    PanelPlayer::setStoredEquipment(*data, 50);
    panel->setTitleAndCmd("任务", "奖励", 233, ORVL::TGetTaskScoreAwardParamIn(), false);
    panel->appendAwards({makeAward(2, 0, 5)});
    showPanel();
    tapSprite(1);
    EXPECT_EQ(copiesOnPopups(panel), 0);
    ASSERT_NE(listener->m_pOkDialog, nullptr);
    EXPECT_EQ(listener->m_nOkDialogValue, 11028);
    // Value 1 of the dialog carries the home screen's id.
    EXPECT_EQ(listener->m_pOkDialog->getIntValue(1), tessel::SCENE_HOME);
    bool said = false;
    // Searches every label under the dialog, so the check does not depend on which one holds the
    // message.
    for (tessel::StringItem* label : screen.findAll<tessel::StringItem>(listener->m_pOkDialog))
        said = said || text(label) == "装备库满，请清理装备！";
    EXPECT_TRUE(said);
    EXPECT_FALSE(panel->m_oCmdParam.has_value());
    // Gives a request queued by mistake time to go out before the server's count is read.
    screen.tick(3);
    EXPECT_EQ(screen.server()->requestCount(), 0u);
}

TEST_F(AwardScreen, AClaimIsSentOnceAndReplacedOrDestroyedClean) {
    PanelPlayer::setStoredEquipment(*data, 49);
    ORVL::TGetPveLvoBoxParamIn box;
    // Too long for a string's inline buffer, so the text lives on the heap and a claim that is
    // leaked or freed twice involves a real allocation.
    box.uid = "一个足够长而不会放进短字符串缓冲区的玩家标识";
    box.mapId = 2;
    box.boxNo = 1;
    panel->setTitleAndCmd("宝箱", "", 207, box, false);
    box.boxNo = 2;
    panel->setTitleAndCmd("宝箱", "", 207, box, false); // replaces the first
    showPanel();
    tapSprite(1);
    send([] {});
    ASSERT_EQ(commands(takeRequests()), (std::vector<uint32_t>{207}));
    showPanel(); // again without a new claim: nothing is sent
    testing::internal::CaptureStderr();
    tapSprite(1);
    const std::string log = testing::internal::GetCapturedStderr();
    // Adds one while the queue is busy, so a request already in flight is counted along with those
    // waiting.
    EXPECT_EQ(queue->queuedCount() + (queue->isBusy() ? 1u : 0u), 0u) << "nothing queued";
    // Waits until the queue is idle; only then does a server count of 1 prove that the second tap
    // sent nothing.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !queue->isBusy() && queue->queuedCount() == 0; }));
    EXPECT_EQ(screen.server()->requestCount(), 1u);
    const std::string line = "CCommAwardPanel: no claim to send for command 207";
    const size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << log;
    // Searches again from one character past the first match, so a repeated log line is found.
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "one line: " << log;
    panel->setTitleAndCmd("宝箱", "", 207, box, false); // destroyed with the panel

    // A panel on its owner's recycle list goes after the owner's scene and
    // component parts: it must not reach the owner's pop-ups then.
    auto* goner = new Listener(project());
    auto* orphan = new CCommAwardPanel(goner, 1, true);
    orphan->show();
    ASSERT_TRUE(goner->hasPopComponent(orphan));
    // The recycle list takes over the panel, so deleting the owner also deletes it and the test
    // must not delete orphan itself.
    goner->addToRecycleList(orphan);
    delete goner;
}

// ---- icons open their detail panels

TEST_F(AwardScreen, TappingIconsOpensTheirDetailPanels) {
    data->m_stConfData.itemInfos[PanelPlayer::kBookTwelve].itemId = PanelPlayer::kBookTwelve;
    panel->appendAwards({makeAward(8, PanelPlayer::kCardGeneral, 1), makeAward(2, 0, 100)});
    showPanel();
    tapIcon(0, 0);
    ASSERT_NE(panel->m_pGeneralInfoPanel, nullptr);
    EXPECT_EQ(copiesOnPopups(panel->m_pGeneralInfoPanel), 1);
    EXPECT_EQ(text(panel->m_pGeneralInfoPanel->m_pNameLabel), "萧峰");
    // Taken off the pop-ups first, so that the next tap reaches the award panel and not the card
    // above it.
    panel->m_pGeneralInfoPanel->hide();
    tapIcon(0, 1);
    ASSERT_NE(panel->m_pItemDetailPanel, nullptr);
    EXPECT_EQ(copiesOnPopups(panel->m_pItemDetailPanel), 1);
    EXPECT_EQ(text(panel->m_pItemDetailPanel->m_pNameLabel), "银两");
}

TEST_F(AwardScreen, BeautyBookAndEquipmentIconsShowTheirPanels) {
    data->m_stConfData.itemInfos[PanelPlayer::kBookTwelve].itemId = PanelPlayer::kBookTwelve;
    // Four awards fill two rows: the beauty at (0,0), the book at (0,1), the sword at (1,0) and
    // the armour at (1,1), which are the pairs tapped below.
    panel->appendAwards({makeAward(21, PanelPlayer::kBeautyGreen, 1), makeAward(23, PanelPlayer::kBookTwelve, 1),
                         makeAward(9, PanelPlayer::kSwordId, 1), makeAward(9, PanelPlayer::kArmourId, 1)});
    // Changed after the icons are built and before any tap, so it is the armour's detail that runs
    // into the skill without a row.
    data->m_stConfData.equipments[PanelPlayer::kArmourId].skillId = 9999; // a skill without a row
    showPanel();
    tapIcon(0, 0);
    // The root's beauty registration installed the maker of this pop-up.
    auto* beauty = dynamic_cast<tessel::PonyRollPopPanel*>(panel->m_pBeautyPanel);
    ASSERT_NE(beauty, nullptr);
    EXPECT_TRUE(owner->hasPopComponent(beauty)) << "on its owner's pop-ups";
    EXPECT_EQ(beauty->m_stBeautyCf.id, PanelPlayer::kBeautyGreen);
    EXPECT_EQ(text(beauty->m_pNameText), "阿朱");
    beauty->hide();
    EXPECT_FALSE(owner->hasPopComponent(beauty));
    tapIcon(0, 1);
    ASSERT_NE(panel->m_pBookSkillPanel, nullptr);
    EXPECT_EQ(panel->m_pBookSkillPanel->m_stBook.bookId, PanelPlayer::kBookTwelve);
    EXPECT_EQ(panel->m_pBookSkillPanel->m_stBook.level, 1);
    EXPECT_EQ(panel->m_pBookSkillPanel->m_nGeneralId, 0);
    EXPECT_EQ(panel->m_pBookSkillPanel->m_nSlot, 0);
    EXPECT_FALSE(panel->m_pBookSkillPanel->m_bShowButtons);
    panel->m_pBookSkillPanel->hide();
    tapIcon(1, 0);
    ASSERT_NE(panel->m_pEquipInfoPanel, nullptr);
    EXPECT_TRUE(panel->m_pEquipInfoPanel->isOpen());
    EXPECT_EQ(panel->m_pEquipInfoPanel->m_stInfo.equipId, PanelPlayer::kSwordId);
    EXPECT_EQ(panel->m_pEquipInfoPanel->m_nGeneralId, 0);
    EXPECT_FALSE(panel->m_pEquipInfoPanel->m_bShowButtons);
    panel->m_pEquipInfoPanel->hide();
    tapIcon(1, 1); // buildEquipmentInfo answers 0: nothing shows
    // The card was made for the sword and hidden. A failed build must neither reopen it nor
    // overwrite the sword's data.
    EXPECT_FALSE(panel->m_pEquipInfoPanel->isOpen());
    EXPECT_EQ(panel->m_pEquipInfoPanel->m_stInfo.equipId, PanelPlayer::kSwordId);
}

// Calls the handler directly with a plain component as the source; it must answer false and make
// no panel.
TEST_F(AwardScreen, AClickedNodeThatIsNoAwardIconIsIgnored) {
    tessel::Component other;
    EXPECT_FALSE(panel->gotoItemDetailItemAction(&other, panel));
    EXPECT_EQ(panel->m_pItemDetailPanel, nullptr);
}

TEST_F(AwardScreen, BeautyIconWithoutAMakerLogsAndOpensNothing) {
    // The maker is global to the process, so the installed one is kept here to be put back.
    const tessel::BeautyPopMaker installed = tessel::getBeautyPopMaker();
    ASSERT_NE(installed, nullptr);
    tessel::setBeautyPopMaker(nullptr);
    panel->appendAwards({makeAward(21, PanelPlayer::kBeautyGreen, 1)});
    showPanel();
    testing::internal::CaptureStderr();
    tapIcon(0, 0);
    const std::string log = testing::internal::GetCapturedStderr();
    // Restored before the checks, so that an assertion ending the test early cannot leave later
    // tests without a maker.
    tessel::setBeautyPopMaker(installed);
    EXPECT_EQ(panel->m_pBeautyPanel, nullptr);
    EXPECT_NE(log.find("no beauty pop-up maker installed"), std::string::npos) << log;
    EXPECT_TRUE(owner->hasPopComponent(panel)) << "the award panel stays usable";
    // Tapping the same icon again now opens the pop-up: the failed attempt left the slot null and
    // is not remembered.
    tapIcon(0, 0);
    ASSERT_NE(dynamic_cast<tessel::PonyRollPopPanel*>(panel->m_pBeautyPanel), nullptr);
}

} // namespace
} // namespace panels
