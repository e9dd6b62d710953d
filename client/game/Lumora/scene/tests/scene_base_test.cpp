// The scene base on the demo project: dialog values and what each button does,
// the waiting dialog, the back key in its modes, the input lock, the panels
// opened on first use, achievements announced per event and the server reply
// a screen reads from its events.
#include "scene_base_fixture.h"

#include <climits>

#include "ProtocolTransfer.h"
#include "StoryDialogPanel.h"

#include "StringItem.h"
#include "TextItem.h"

using namespace tessel;
using namespace scenetest;

namespace {

// The index is negative when pop is not among the pop-ups of c.
bool hasPopup(Component* c, Component* pop) {
    return c->getPopComponentIndexOf(pop) >= 0;
}

// ---- ok dialog ---------------------------------------------------------------

struct OkCase {
    // Doubles as the suffix of the generated test's name, so it must be unique and hold only
    // characters googletest accepts there.
    const char* name;
    int value;
    // With 0 the dialog answers through event 12002 and a payload; another code is sent as the
    // event itself, without a payload.
    int confirmCode;
    int button;             // sprite id pressed
    int event;              // event sent, 0 for none
    bool payload;           // event had a payload
    ESceneIndex shownScene; // scene pushed, 0 for none
    int resets;
};

// Found by googletest through argument-dependent lookup, so a failing case prints its name instead
// of the raw bytes of the struct.
void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name;
}

class OkDialogValues : public SceneBaseTest, public ::testing::WithParamInterface<OkCase> {};

// One body serves all the rows: it opens the dialog, checks its set-up, presses one button, then
// checks that the dialog is gone and that exactly the row's effects happened: an event, a pushed
// scene or a reset.
TEST_P(OkDialogValues, ButtonSendsValueOrActs) {
    const OkCase& c = GetParam();
    scene->showOkDialog("hello", c.value, c.confirmCode);
    StudioDialog* dialog = scene->m_pOkDialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(hasPopup(scene, dialog));
    EXPECT_EQ(dialog->getFontSize(), 18);
    // The dialog does not close itself on the back key; the scene handles that key and turns it
    // into a button press, so the answer is not lost.
    EXPECT_FALSE(dialog->getCloseOnBackKey());
    EXPECT_EQ(scene->m_nOkDialogValue, c.value);

    EXPECT_TRUE(press(dialog, c.button));
    EXPECT_EQ(scene->m_pOkDialog, nullptr);
    EXPECT_FALSE(hasPopup(scene, dialog));
    EXPECT_EQ(host.resets, c.resets);
    // An action such as opening another screen takes the place of the event, so those rows must
    // leave the recording empty.
    if (c.event == 0) {
        EXPECT_TRUE(scene->events.empty());
    } else {
        ASSERT_EQ(scene->events.size(), 1u);
        EXPECT_EQ(scene->events[0].event, c.event);
        EXPECT_EQ(scene->events[0].hasPayload, c.payload);
        if (c.payload) {
            EXPECT_EQ(scene->events[0].value, c.value);
        }
    }
    if (c.shownScene != 0) {
        ASSERT_FALSE(history().empty());
        EXPECT_EQ(history().back(), c.shownScene);
    } else {
        EXPECT_TRUE(history().empty());
    }
}

// The value is looked at before the confirm code: relogin resets the game and shows the login
// scene on either button, even with 12009 given. A full equipment store opens the store on button
// 1 and falls back to the confirm code on button 2. Values without an action of their own, such as
// 30001, simply send the code.
INSTANTIATE_TEST_SUITE_P(
    SceneBase, OkDialogValues,
    ::testing::Values(OkCase{"NoticeFirst", DLG_NOTICE, 0, 1, 12002, true, ESceneIndex(0), 0},
                      OkCase{"NoticeSecond", DLG_NOTICE, 0, 2, 12002, true, ESceneIndex(0), 0},
                      OkCase{"ReloginFirst", DLG_RELOGIN, 0, 1, 0, false, SCENE_LOGIN, 1},
                      OkCase{"ReloginSecondWithConfirm", DLG_RELOGIN, 12009, 2, 0, false, SCENE_LOGIN, 1},
                      OkCase{"EquipFullFirstOpensStore", DLG_EQUIP_FULL, 12009, 1, 0, false, SCENE_EQUIP_STORE, 0},
                      OkCase{"EquipFullSecondConfirms", DLG_EQUIP_FULL, 12009, 2, 12009, false, ESceneIndex(0), 0},
                      OkCase{"OwnValueWithConfirmCode", 30001, 12009, 2, 12009, false, ESceneIndex(0), 0}),
    [](const ::testing::TestParamInfo<OkCase>& info) { return std::string(info.param.name); });

// itemAction is called on SceneBase directly because the RecordingScene override answers true and
// records a click for whatever the base does not take, which would hide the false checked here.
TEST_F(SceneBaseTest, OkDialogIgnoresOtherSpritesAndReplacesAnOpenOne) {
    scene->showOkDialog("one", DLG_NOTICE, 0);
    StudioDialog* first = scene->m_pOkDialog;
    // The text area sprite is not a button: the dialog stays.
    EXPECT_FALSE(scene->SceneBase::itemAction(first->getBaseInLayout(0, 0), first));
    EXPECT_EQ(scene->m_pOkDialog, first);
    EXPECT_FALSE(scene->SceneBase::itemAction(nullptr, nullptr));

    scene->showOkDialog("two", 30002, 0);
    // The replaced dialog is deleted only at the end of a tick and no frame runs here, so its
    // address cannot be reused and comparing with first is meaningful.
    EXPECT_NE(scene->m_pOkDialog, first);
    EXPECT_FALSE(hasPopup(scene, first));
    EXPECT_EQ(scene->getPopComponentsCount(), 1);
}

TEST_F(SceneBaseTest, BackKeyOnTheOkDialogPressesItsFirstButton) {
    scene->showOkDialog("x", DLG_NOTICE, 0);
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
    ASSERT_EQ(scene->events.size(), 1u);
    // The recorder fills value only for EVENT_DIALOG_BUTTON with a payload, so this also shows
    // which kind of event arrived.
    EXPECT_EQ(scene->events[0].value, DLG_NOTICE);
    EXPECT_EQ(scene->m_pOkDialog, nullptr);
}

// The dialog carries two numbers of its own: slot 0 holds the confirm code and slot 1 the scene it
// was opened from.
TEST_F(SceneBaseTest, EquipFullDialogKeepsTheCallerScene) {
    scene->showEquipFullOkDialog("full", DLG_EQUIP_FULL, SCENE_PET_MAIN);
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    EXPECT_EQ(scene->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
    EXPECT_EQ(scene->m_pOkDialog->getIntValue(1), SCENE_PET_MAIN);
}

// Codes in the table show the stored text, the rest a general text with the number in it. The two
// ends of the 32-bit range are included so that the sign and all the digits survive the
// formatting, as in -2147483648.
TEST_F(SceneBaseTest, ErrorDialogShowsTheServersTextForTheCode) {
    commData->m_stConfData.errorMessages[1202] = "体力不足";
    commData->m_stConfData.errorMessages[INT32_MAX] = "已达上限";
    const struct {
        int code;
        const char* text;
    } rows[] = {
        {1202, "体力不足"},
        {1203, "操作失败，错误码：1203"},
        {INT32_MIN, "操作失败，错误码：-2147483648"},
        {INT32_MAX, "已达上限"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        // The same scene serves every row, so the previous row's confirm event has to go before
        // this one is counted.
        scene->events.clear();
        scene->showErrorDialog(row.code);
        StudioDialog* dialog = scene->m_pOkDialog;
        ASSERT_NE(dialog, nullptr);
        auto* box = dynamic_cast<TextItem*>(dialog->m_pDialogItem);
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->getString(), row.text);
        EXPECT_EQ(scene->m_nOkDialogValue, DLG_NOTICE);

        // The confirm button, tapped on the screen, sends the confirm event alone.
        CSprite* confirm = button(dialog, 2);
        ASSERT_NE(confirm, nullptr);
        // The button's position is relative to the dialog, so both are added, and half the size
        // leads to its centre. The tap then goes through the root and tests the whole touch route,
        // which press() skips.
        const int x = dialog->getX() + confirm->getX() + confirm->getWidth() / 2;
        const int y = dialog->getY() + confirm->getY() + confirm->getHeight() / 2;
        root->touchEventDown(x, y);
        root->touchEventUp(x, y);
        EXPECT_EQ(scene->m_pOkDialog, nullptr);
        ASSERT_EQ(scene->events.size(), 1u);
        EXPECT_EQ(scene->events[0].event, EVENT_DIALOG_CONFIRM);
        EXPECT_FALSE(scene->events[0].hasPayload);
        frame(0.033f); // the closed dialog is deleted at the end of the tick
    }
}

// ---- ok/cancel and up-VIP ----------------------------------------------------

TEST_F(SceneBaseTest, OkCancelDialogSendsOkOrCancelValue) {
    // Button 1 answers with the first value and button 2 with the second; both arrive as the
    // payload of the same event, so a screen tells them apart by value alone.
    scene->showOkCancelDialog("sure?", 30010, 30011);
    EXPECT_TRUE(press(scene->m_pOkCancelDialog, 1));
    scene->showOkCancelDialog("sure?", 30010, 30011);
    EXPECT_TRUE(press(scene->m_pOkCancelDialog, 2));
    // The back key presses the cancel button.
    scene->showOkCancelDialog("sure?", 30010, 30011);
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));

    ASSERT_EQ(scene->events.size(), 3u);
    EXPECT_EQ(scene->events[0].value, 30010);
    EXPECT_EQ(scene->events[1].value, 30011);
    EXPECT_EQ(scene->events[2].value, 30011);
    EXPECT_EQ(scene->m_pOkCancelDialog, nullptr);
    EXPECT_EQ(scene->getPopComponentsCount(), 0);
}

// The dialog sends no event for either button: 2 only closes it and 1 also pushes the VIP scene.
// Its value is kept in m_nDialogValue, apart from the ok dialog's m_nOkDialogValue.
TEST_F(SceneBaseTest, UpVipDialogClosesOrOpensTheVipScreen) {
    scene->showUpVipDialog("vip", 30020);
    EXPECT_EQ(scene->m_nDialogValue, 30020);
    EXPECT_TRUE(press(scene->m_pUpVipDialog, 2));
    EXPECT_EQ(scene->m_pUpVipDialog, nullptr);
    EXPECT_TRUE(history().empty());

    scene->showUpVipDialog("vip", 30020);
    EXPECT_TRUE(press(scene->m_pUpVipDialog, 1));
    ASSERT_EQ(history().size(), 1u);
    EXPECT_EQ(history().back(), SCENE_VIP);
    EXPECT_TRUE(scene->events.empty());
}

TEST_F(SceneBaseTest, ExitValueEndsTheApplicationAtTheEndOfTheTick) {
    // Static, so that the lambda can write it without a capture.
    static int s_exitStatus = -1;
    appSetExitFunction([](int status) { s_exitStatus = status; });
    TDialogNotify notify;
    notify.value = DLG_EXIT_APP;
    // The exit value is the one the base takes itself. The notice value and a missing payload both
    // return false, which leaves them to the derived screen.
    EXPECT_TRUE(scene->SceneBase::execute(EVENT_DIALOG_BUTTON, &notify));
    notify.value = DLG_NOTICE;
    EXPECT_FALSE(scene->SceneBase::execute(EVENT_DIALOG_BUTTON, &notify));
    EXPECT_FALSE(scene->SceneBase::execute(EVENT_DIALOG_BUTTON, nullptr));
    // The scene has to leave the tree first, because the fixture still owns it and deletes it in
    // TearDown.
    root->remove(scene); // the platform deletes the root when it ends
    EXPECT_FALSE(appRender());
    // TearDown tests root for null and skips the steps that need a live root.
    root = nullptr;
    EXPECT_EQ(s_exitStatus, 0);
    appSetExitFunction(nullptr);
}

// ---- waiting dialog ----------------------------------------------------------

TEST_F(SceneBaseTest, WaitingDialogIsCentredWithItsTextAndReplacesItself) {
    scene->showWaitingDialog("loading");
    StudioDialog* first = scene->m_pWaitingDialog;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(hasPopup(scene, first));
    EXPECT_EQ(first->getWidth(), 320);
    // On the 800 x 480 view a dialog of 320 x 140 lands at 240, 170.
    EXPECT_EQ(first->getX(), (800 - 320) / 2);
    EXPECT_EQ(first->getY(), (480 - 140) / 2);
    EXPECT_FALSE(first->getCloseOnBackKey());
    // The big key label sits over the panel sprite, last among the children.
    ASSERT_GT(first->getComponentsCount(), 0);
    auto* label = dynamic_cast<StringItem*>(first->getComponent(first->getComponentsCount() - 1));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "loading");
    EXPECT_EQ(label->getFrontColor(), 0xFFFFED9Bu);
    EXPECT_EQ(label->getWidth(), 320);

    // An empty text is allowed, and the new dialog takes the old one's place instead of stacking
    // on it.
    scene->showWaitingDialog("");
    EXPECT_NE(scene->m_pWaitingDialog, first);
    EXPECT_EQ(scene->getPopComponentsCount(), 1);
    frame(0.033f); // the replaced dialog is deleted at the end of the tick

    scene->hideWaitingDialog();
    EXPECT_EQ(scene->m_pWaitingDialog, nullptr);
    EXPECT_EQ(scene->getPopComponentsCount(), 0);
    scene->hideWaitingDialog(); // nothing open: nothing happens

    // One indicator per request: the scene keeps none of their labels.
    const size_t kept = scene->m_pRecycleList.size();
    for (int i = 0; i < 5; ++i) {
        scene->showWaitingDialog("");
        scene->hideWaitingDialog();
        frame(0.033f);
    }
    EXPECT_EQ(scene->m_pRecycleList.size(), kept);
}

// Deleting a scene with three different dialogs open checks that its destructor lets go of each of
// them.
TEST_F(SceneBaseTest, OpenDialogsGoWithTheScene) {
    scene->showOkDialog("a", DLG_NOTICE, 0);
    scene->showOkCancelDialog("b", 1, 2);
    scene->showWaitingDialog("c");
    // The root must not keep a pointer to the scene that is deleted next.
    root->remove(scene);
    delete scene; // ASan: the three are disposed once, deleted at the end of the tick
    // TearDown shows and deletes scene, so a fresh one has to stand in its place.
    scene = new RecordingScene(project);
    SystemManager::show(scene);
    frame(0.033f);
}

// ---- back key ----------------------------------------------------------------

TEST_F(SceneBaseTest, ShowMapKeepsOnlyValidBackTargets) {
    TScenePara para;
    para.returnScene = SCENE_PET_MAIN;
    scene->showMap(&para);
    EXPECT_EQ(scene->m_nBackTargetScene, SCENE_PET_MAIN);
    for (int bad : {0, -1, 20111}) {
        para.returnScene = bad;
        scene->showMap(&para);
        EXPECT_EQ(scene->m_nBackTargetScene, SCENE_PET_MAIN) << bad;
    }
    scene->showMap(nullptr);
    EXPECT_EQ(scene->m_nBackTargetScene, SCENE_PET_MAIN);
}

// The modes are run on one growing history, so each part builds on the entries the part before it
// left. The last argument of showScene asks for the push.
TEST_F(SceneBaseTest, BackKeyModes) {
    SceneManager* manager = SceneManager::getInstance();
    // Mode 1 without a target goes back along the history.
    manager->showScene(SCENE_HOME, nullptr, true);
    manager->showScene(SCENE_PET_MAIN, nullptr, true);
    // Puts the test scene on screen without adding it to the history, so the last entry is still
    // SCENE_PET_MAIN and going back drops it.
    SystemManager::show(scene);
    EXPECT_EQ(scene->m_nBackMode, BACK_MODE_PREVIOUS);
    EXPECT_TRUE(scene->isBackKeyPressed(SceneBase::kKeyBack));
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
    EXPECT_EQ(history(), std::vector<ESceneIndex>({SCENE_HOME}));

    // Mode 1 with a target shows it and pushes it.
    SystemManager::show(scene);
    TScenePara para;
    para.returnScene = SCENE_PET_MAIN;
    scene->showMap(&para);
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
    EXPECT_EQ(history(), std::vector<ESceneIndex>({SCENE_HOME, SCENE_PET_MAIN}));

    // Mode 0 shows the home scene, pushed.
    SystemManager::show(scene);
    scene->m_nBackMode = BACK_MODE_HOME;
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
    EXPECT_EQ(history().back(), SCENE_HOME);
    // Home is pushed even though the history already holds it: SCENE_HOME, SCENE_PET_MAIN,
    // SCENE_HOME.
    EXPECT_EQ(history().size(), 3u);

    // Mode 2 and unknown modes take the key and change nothing here.
    for (int mode : {static_cast<int>(BACK_MODE_QUIT), 7}) {
        SystemManager::show(scene);
        scene->m_nBackMode = mode;
        EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
        EXPECT_EQ(history().size(), 3u);
    }
    // Other keys without pop-ups go to the component tree, which does not take them.
    EXPECT_FALSE(scene->keyPressed(19));
}

TEST_F(SceneBaseTest, BackKeyIsSwallowedUnderWaitingDialogAndStory) {
    // Chosen because a key that got through would push SCENE_HOME, which the empty history at the
    // end rules out.
    scene->m_nBackMode = BACK_MODE_HOME;
    scene->showWaitingDialog("");
    // The two answers differ on purpose: the scene does not see a back press to act on, yet
    // keyPressed still reports the key as taken so that nothing else handles it.
    EXPECT_FALSE(scene->isBackKeyPressed(SceneBase::kKeyBack));
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
    EXPECT_TRUE(hasPopup(scene, scene->m_pWaitingDialog)); // still open
    scene->hideWaitingDialog();

    StoryDialogPanel story(scene);
    scene->addPopComponent(&story, true);
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
    // The panel lives on the stack, so it must leave the scene before the test ends.
    scene->removePopComponent(&story);
    EXPECT_TRUE(history().empty());
}

// A scene whose story goes on when its waiting dialog leaves and sends the next
// request at once, which shows a new waiting dialog from inside that removal.
struct ReopeningScene : RecordingScene {
    using RecordingScene::RecordingScene;
    // The comparison works only if m_pWaitingDialog still points at the leaving dialog while the
    // removal is announced.
    void notifyPopComponentRemoved(Component* c) override {
        SceneBase::notifyPopComponentRemoved(c);
        if (c == m_pWaitingDialog && reopen) {
            // Cleared before the new dialog is shown, so a removal inside showWaitingDialog cannot
            // start the same branch again and the second hide closes for good.
            reopen = false;
            showWaitingDialog("");
        }
    }
    bool reopen = true;
};

// Hiding must not clear m_pWaitingDialog blindly once the removal returns: by then it can point at
// the dialog opened from inside that removal, which would stay on screen with nobody able to hide
// it.
TEST_F(SceneBaseTest, AWaitingDialogShownAsTheLastOneLeavesStaysUp) {
    ReopeningScene reopening(project);
    reopening.showWaitingDialog("");
    StudioDialog* first = reopening.m_pWaitingDialog;
    ASSERT_NE(first, nullptr);
    reopening.hideWaitingDialog();
    ASSERT_NE(reopening.m_pWaitingDialog, nullptr) << "the dialog of the next request";
    EXPECT_NE(reopening.m_pWaitingDialog, first);
    EXPECT_TRUE(hasPopup(&reopening, reopening.m_pWaitingDialog));
    EXPECT_FALSE(hasPopup(&reopening, first));
    reopening.hideWaitingDialog();
    EXPECT_EQ(reopening.m_pWaitingDialog, nullptr);
    EXPECT_EQ(reopening.getPopComponentsCount(), 0);
}

// ---- input lock ----------------------------------------------------------------

TEST_F(SceneBaseTest, InputLockSwallowsTouchesAndKeysUntilTheNextShowing) {
    // Ten pixels inside the demo project's button. The first tap is made without the lock and
    // proves the spot counts as a click, so the missing click later is due to the lock.
    const int bx = kButtonX + 10, by = kButtonY + 10;
    EXPECT_TRUE(scene->touchEventDown(bx, by));
    EXPECT_TRUE(scene->touchEventUp(bx, by));
    ASSERT_EQ(scene->clicks.size(), 1u);

    scene->m_nInputLockCount = 1;
    scene->m_nBackMode = BACK_MODE_HOME;
    // Locked input is still reported as taken, so it does not fall through to anything else.
    EXPECT_TRUE(scene->touchEventDown(bx, by));
    EXPECT_TRUE(scene->touchEventUp(bx, by));
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
    EXPECT_EQ(scene->clicks.size(), 1u);
    EXPECT_TRUE(history().empty());

    // Showing the scene sets the count back to 0, so a lock left on when the screen was last used
    // cannot freeze it. The same key that was swallowed above now leads home.
    scene->showNotify();
    EXPECT_EQ(scene->m_nInputLockCount, 0);
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
    EXPECT_EQ(history(), std::vector<ESceneIndex>({SCENE_HOME}));
}

// ---- panels and achievements ------------------------------------------------

TEST_F(SceneBaseTest, PanelsAreMadeOnFirstUseAndFollowTheirFlags) {
    scene->showCharmUpdatePanel(scene);
    EXPECT_EQ(scene->m_pCharmUpdatePanel, nullptr); // flag not set
    commData->m_bCharmLvlUp = true;
    scene->showCharmUpdatePanel(scene);
    // The first call cleared the flag, so this one does nothing and the show count stays at 1.
    scene->showCharmUpdatePanel(scene);
    // No root installed the beauty feature's maker: the least form.
    auto* charm = dynamic_cast<LeastCharmUpdatePanel*>(scene->m_pCharmUpdatePanel);
    ASSERT_NE(charm, nullptr);
    EXPECT_EQ(charm->m_nShowCount, 1);
    EXPECT_FALSE(commData->m_bCharmLvlUp);
    EXPECT_TRUE(charm->isOpen()) << "its least form's box";
    // Closed here so that the pop-up count of 1 further down speaks for the escort panel alone.
    charm->hide();

    scene->showEscortUpdatePanel(scene);
    EXPECT_EQ(scene->m_pEscortUpdatePanel, nullptr); // flag not set
    commData->m_bLevelUp = true;
    scene->showEscortUpdatePanel(scene);
    EscortUpdatePanel* escort = scene->m_pEscortUpdatePanel;
    // The flag is still set, so this call does show again: the same panel, once among the pop-ups.
    scene->showEscortUpdatePanel(scene);
    ASSERT_NE(escort, nullptr);
    EXPECT_EQ(scene->m_pEscortUpdatePanel, escort);
    EXPECT_EQ(scene->getPopComponentsCount(), 1); // shown again on top, not twice
    EXPECT_TRUE(hasPopup(scene, escort));
    EXPECT_TRUE(commData->m_bLevelUp);
    escort->hide();

    scene->showRechargeDialog(IRechargePanel::CHARGE_TITLE_TEXT, "need gold", scene);
    // No maker is installed without a started root: the least form stands in.
    auto* charge = dynamic_cast<LeastChargePanel*>(scene->m_pChargePanel);
    ASSERT_NE(charge, nullptr);
    // Asking again keeps the panel object and replaces only what it shows; type and text are those
    // of the last call.
    scene->showRechargeDialog(IRechargePanel::CHARGE_TITLE_1, "again", scene);
    EXPECT_EQ(scene->m_pChargePanel, charge);
    EXPECT_EQ(charge->m_nShowCount, 2);
    EXPECT_EQ(charge->m_eLastType, IRechargePanel::CHARGE_TITLE_1);
    EXPECT_EQ(charge->m_sLastText, "again");
    EXPECT_EQ(charge->m_pOwner, scene);

    scene->showFaqPanel(scene, static_cast<FaqUrlTag>(3));
    auto* faq = dynamic_cast<LeastFaqPanel*>(scene->m_pFaqPanel);
    ASSERT_NE(faq, nullptr);
    EXPECT_EQ(faq->m_eTag, static_cast<FaqUrlTag>(3));
    EXPECT_EQ(faq->m_nShowCount, 1);
}

TEST_F(SceneBaseTest, TheBackKeyClosesAShellPanelOnTopAndNeverTheScreen) {
    // Both flags are needed because the charm and escort panels are not even made without them.
    commData->m_bCharmLvlUp = true;
    commData->m_bLevelUp = true;
    scene->showCharmUpdatePanel(scene);
    scene->showEscortUpdatePanel(scene);
    scene->m_pEscortUpdatePanel->hide();
    scene->showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, "", scene);
    scene->showFaqPanel(scene, static_cast<FaqUrlTag>(1));
    // Leaves the scene without pop-ups, so in the loop the panel under test is the only one the
    // key can reach.
    scene->removeAllPopComponent(); // the least forms' boxes
    // If a panel let the key through, the scene would go home and the history would no longer be
    // empty.
    scene->m_nBackMode = BACK_MODE_HOME;
    // The casts are needed where the scene keeps only an interface pointer; a panel that is no
    // CommonPopPanel gives null and stops at the check in the loop.
    const std::vector<CommonPopPanel*> panels = {
        dynamic_cast<CommonPopPanel*>(scene->m_pCharmUpdatePanel), scene->m_pEscortUpdatePanel,
        dynamic_cast<CommonPopPanel*>(scene->m_pChargePanel), dynamic_cast<CommonPopPanel*>(scene->m_pFaqPanel)};
    for (CommonPopPanel* panel : panels) {
        ASSERT_NE(panel, nullptr);
        scene->addPopComponent(panel, true);
        EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack));
        EXPECT_FALSE(hasPopup(scene, panel));
        EXPECT_EQ(scene->getPopComponentsCount(), 0);
    }
    EXPECT_TRUE(history().empty());
}

// The new ids are taken from the front, one per event, so tips do not overwrite each other. Id 5
// is filed under type 2 and id 6 under type 1, so the search has to go through all the types; 99
// is in none.
TEST_F(SceneBaseTest, OneAchievementIsAnnouncedPerEvent) {
    ORVL::THonorCF a, b, c;
    a.id = 5;
    a.name = "first";
    a.reachTip = "tip one";
    b.id = 6;
    b.name = "second";
    b.reachTip = "tip two";
    c.id = 7;
    c.name = "third";
    commData->m_stConfData.honorsByType[2] = {a, c};
    commData->m_stConfData.honorsByType[1] = {b};
    commData->m_vNewAchievementIds = {5, 6, 99};

    // The announcement comes with the event itself and needs no payload.
    scene->SceneBase::execute(EVENT_NET_REPLY, nullptr);
    ASSERT_TRUE(Tips::hasInstance());
    EXPECT_STREQ(Tips::getInstance()->m_pTitleLabel->getString(), "first");
    EXPECT_STREQ(Tips::getInstance()->m_pTextLabel->getString(), "tip one");
    EXPECT_EQ(Tips::getInstance()->m_fShowTime, 5.0f);
    // The announced id is removed at once; otherwise the next event would show the same tip again.
    EXPECT_EQ(commData->m_vNewAchievementIds, std::vector<int32_t>({6, 99}));

    scene->SceneBase::execute(EVENT_NET_REPLY, nullptr);
    EXPECT_STREQ(Tips::getInstance()->m_pTitleLabel->getString(), "second");
    // An id the configuration lacks is dropped without a tip.
    scene->SceneBase::execute(EVENT_NET_REPLY, nullptr);
    EXPECT_STREQ(Tips::getInstance()->m_pTitleLabel->getString(), "second");
    EXPECT_TRUE(commData->m_vNewAchievementIds.empty());
}

// ---- server replies ----------------------------------------------------------

TEST_F(SceneBaseTest, NetReplyPassesOnlyAServerReply) {
    TTransNotify reply;
    reply.cmd = 272;
    // A code other than 0, so the first row shows that netReply does not filter refused requests;
    // the screen has to check the code itself.
    reply.code = 1202;
    TTransNotify failed;
    failed.cmd = CMD_TRANSFER_FAILED;
    TDialogNotify dialog;
    const struct {
        const char* name;
        int event;
        void* payload;
        // Compared by address: netReply hands back the caller's own payload, or null.
        const TTransNotify* expected;
    } rows[] = {
        {"a reply, refused or not", EVENT_NET_REPLY, &reply, &reply},
        {"another event", EVENT_DIALOG_BUTTON, &dialog, nullptr},
        {"another event with a reply", EVENT_ENERGY_BAR, &reply, nullptr},
        {"no payload", EVENT_NET_REPLY, nullptr, nullptr},
        {"a failed transfer", EVENT_NET_REPLY, &failed, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(netReply(row.event, row.payload), row.expected);
    }
}

} // namespace

// A scene needs the model, the request queue and the configuration store; a
// missing one stops the program naming it, checked in that order.
TEST_F(SceneBaseTest, MissingServiceStopsTheProgramNamingIt) {
    // In this style the child process runs the test binary again from the start instead of
    // continuing from a fork, which suits a program that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        bool data, queue, config;
        const char* named;
    };
    // The rows with more than one service missing fix the order: with all three absent the model
    // is named, and with queue and configuration absent the queue.
    const Case cases[] = {
        {false, true, true, "m_pCommData"},         {false, false, false, "m_pCommData"},
        {true, false, true, "m_pProtocolTransfer"}, {true, false, false, "m_pProtocolTransfer"},
        {true, true, false, "m_pConfigManager"},
    };
    for (const Case& c : cases) {
        TestHost partial;
        partial.commData = c.data ? commData : nullptr;
        partial.transfer = c.queue ? queue : nullptr;
        partial.configManager = c.config ? configManager : nullptr;
        // The scene gets its services through the manager's host while it is being constructed, so
        // the host has to be exchanged beforehand.
        tessel::SceneManager::setHost(&partial);
        // Only the child process constructs the scene and ends; the parent goes on with the next
        // case. The pattern is matched against the child's stderr.
        EXPECT_DEATH(RecordingScene doomed(project), std::string("assertion failed: ") + c.named) << c.named;
    }
    // The last partial host went out of scope with the loop, so the full one must be back before
    // another scene is made and before TearDown uses the manager.
    tessel::SceneManager::setHost(&host);
    RecordingScene whole(project); // all three present
    EXPECT_EQ(whole.m_pProtocolTransfer, queue);
}
