// The role-creation panel through a small owner scene standing in for the
// tutorial (role_owner_scene.h), which shows it. The real client runs
// headless against the stand-in server; names are typed through the edit
// box's prompt and every tap goes through the root.
#include "CAction.h"
#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "CNewSelectRoleScene.h"
#include "CRoleHead.h"
#include "CSelectRolePanel.h"
#include "EditBoxPrompt.h"
#include "StringItem.h"
#include "StandinDefaultScenario.h"
#include "app_render.h"
#include "role_owner_scene.h"
#include "zones_screen.h"

using namespace zonestest;
using logintest::RoleOwnerScene;

namespace {

class RolePanelTest : public ZonesScreenTest {
protected:
    void SetUp() override {
        ZonesScreenTest::SetUp();
        data()->m_stLoginParam.uid = 10001;
        // names() is virtual and called from SetUp, not from a constructor, so a derived fixture's
        // list is the one used. It has to be in place before the panel is shown.
        data()->m_vRandomNames = names();
        data()->m_stConfData.moduleVersions = {{1, "1.0"}, {16, "2.3"}};
        owner = new RoleOwnerScene(screen.mainProject());
        screen.show(owner);
        screen.tick();
        panel = owner->panel;
        panel->show(20);
        screen.tick();
    }
    virtual std::vector<std::string> names() { return {"alpha", "bravo", "delta"}; }

    // The panel's top-left corner on the screen.
    int panelX() { return panel->getX(); }
    int panelY() { return panel->getY(); }
    // The heads move in over half a second; the role's pictures fade in and its
    // descriptions unroll over 1.6 s more.
    void finishMoves() { screen.tick(static_cast<int>(2200 / appGetTimePerFrame()) + 2); }

    // Returns the text in the box's own GB18030 encoding. Plain ASCII names compare directly, but
    // Chinese ones must be converted from UTF-8 first.
    std::string boxText() {
        int length = 0;
        return panel->m_pEditBox->getText(length);
    }
    // Types into the nickname box through its prompt, replacing what it holds.
    void typeNick(const std::string& utf8) {
        CCEditBox* box = panel->m_pEditBox;
        tapAt(panelX() + box->getX(), panelY() + box->getY(), box->getWidth(), box->getHeight());
        EditBoxPrompt* prompt = box->getImpl()->getPrompt();
        // A failed assertion here leaves only this helper; the calling test carries on with the
        // box unchanged.
        ASSERT_NE(prompt, nullptr) << "a tap on the box opens its prompt";
        // The prompt opens with the box's present text, which would otherwise stay in front of the
        // new name.
        while (!prompt->getInput().empty()) {
            prompt->backspace();
        }
        prompt->typeText(utf8);
        prompt->confirm();
    }
    void tapPanelSprite(int number) { tapSprite(panel, number, panelX(), panelY()); }
    // A head's position is relative to the head strip, and the strip's to the panel, so three
    // offsets are added to reach the screen. An index out of range throws from at().
    void tapHead(int index) {
        CSelectRolePanel* heads = panel->m_pHeadPanel;
        CRoleHead* head = heads->m_vHeads.at(static_cast<size_t>(index));
        tapAt(panelX() + heads->getX() + head->getX(), panelY() + heads->getY() + head->getY(), head->getWidth(),
              head->getHeight());
    }
    // Tells whether the panel is still open by looking for it among the owner's pop components.
    bool onOwner() {
        for (int i = 0; i < owner->getPopComponentsCount(); ++i) {
            if (owner->getPopComponent(i) == panel) {
                return true;
            }
        }
        return false;
    }

    RoleOwnerScene* owner = nullptr;
    CNewSelectRoleScene* panel = nullptr;
};

TEST_F(RolePanelTest, ShowsCentredOverItsOwnersMaskWithTheFirstSuggestedName) {
    EXPECT_TRUE(onOwner());
    EXPECT_TRUE(owner->m_bPopMaskEnabled);
    EXPECT_EQ(owner->m_nPopMaskColor, 0xA0000000u);
    // 800 and 480 are the size the owner scene gives itself.
    EXPECT_EQ(panelX(), (800 - panel->getWidth()) / 2);
    EXPECT_EQ(panelY(), (480 - panel->getHeight()) / 2);
    EXPECT_EQ(boxText(), "alpha");
    CCEditBoxImplLinux* box = panel->m_pEditBox->getImpl();
    EXPECT_EQ(box->getMaxLength(), 8);
    EXPECT_EQ(box->getInputMode(), EDIT_BOX_INPUT_MODE_PLAIN);
    EXPECT_EQ(box->getReturnType(), KEYBOARD_RETURN_DONE);
    EXPECT_STREQ(box->getPlaceholderLabel()->getString(), "请输入昵称");
    EXPECT_EQ(panel->m_pEditBox->getHeight(), 20);
    // No role is chosen while the heads are still moving in; -1 marks that state.
    EXPECT_EQ(panel->m_nSelectedRole, -1);
    finishMoves();
    EXPECT_EQ(panel->m_nSelectedRole, 0) << "head 0 once the heads are in";
    EXPECT_TRUE(panel->m_pHeadPanel->m_vHeads[0]->isRoleSelected());
}

TEST_F(RolePanelTest, OkBeforeTheHeadsAreInAsksForARole) {
    // finishMoves() is left out on purpose, so OK is tapped while the selected role is still -1.
    tapPanelSprite(0);
    ASSERT_NE(panel->m_pOkDialog, nullptr);
    EXPECT_EQ(dialogText(panel->m_pOkDialog), "请选择一个角色");
    EXPECT_EQ(panel->m_nOkDialogValue, DLG_NOTICE);
    EXPECT_EQ(panel->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
    closeDialog(panel->m_pOkDialog);
    EXPECT_EQ(panel->m_pOkDialog, nullptr) << "its button closes it";
    EXPECT_TRUE(requestsOf(CMD_CREATE_ROLE).empty());
}

// A null refusal sends the case down the path where a request must reach the server; otherwise the
// text must match the dialog. The two strings differ in encoding, so they cannot be compared with
// each other.
struct NickCase {
    const char* typed;   // UTF-8
    const char* refusal; // GBK; null when the request goes out
};

TEST_F(RolePanelTest, TheNicknameChecksRefuseBeforeAnythingIsSent) {
    finishMoves();
    // Two Latin letters are refused but two Chinese characters, four bytes in GBK, pass. The space
    // case uses the wide space U+3000, so a check for the ASCII space alone would miss it.
    const NickCase cases[] = {
        {u8"ab", "昵称长度为3-5个字符!"},
        {u8"abc", nullptr},
        {u8"中文", nullptr},
        {u8"六个中文字符", "昵称长度为3-5个字符!"},
        {u8"甲\u3000乙", "昵称中不能有空格字符!"},
        {"", "请输入昵称!"},
    };
    // Requests pile up over the whole test, so this holds the expected total: a refused name must
    // leave it as it is, an accepted one raises it by one.
    size_t sent = 0;
    for (const NickCase& c : cases) {
        typeNick(c.typed);
        if (c.refusal == nullptr) {
            // Refused by the server, so the panel stays for the next case.
            ORVL::TEnterGameParamOut refusal;
            refusal.randomNames = {"echo"};
            queueReply(CMD_CREATE_ROLE, refusal, 3);
        }
        tapPanelSprite(0);
        if (c.refusal != nullptr) {
            ASSERT_NE(panel->m_pOkDialog, nullptr) << c.typed;
            EXPECT_EQ(dialogText(panel->m_pOkDialog), c.refusal) << c.typed;
            closeDialog(panel->m_pOkDialog);
            EXPECT_EQ(requestsOf(CMD_CREATE_ROLE).size(), sent) << c.typed;
            continue;
        }
        ASSERT_TRUE(pumpUntilAnswered(CMD_CREATE_ROLE, ++sent)) << c.typed;
        const auto in = recordOf<ORVL::TCreateRoleParamIn>(requestsOf(CMD_CREATE_ROLE).back());
        EXPECT_EQ(in.nickName, c.typed) << "UTF-8 on the wire";
    }
}

TEST_F(RolePanelTest, TheBoxTakesAtMostEightCharacters) {
    // Six Chinese characters and two letters make exactly 8, the box's limit, and are kept whole
    // although they take 14 bytes in GB18030.
    typeNick(u8"六个中文字符ab");
    EXPECT_EQ(boxText(), CCEditBoxImplLinux::utf8ToGB18030(u8"六个中文字符ab"));
    // Nine characters are one too many. The old text was already erased by typeNick(), so
    // confirming leaves the box empty.
    typeNick(u8"abcdefghi");
    EXPECT_EQ(boxText(), "") << "refused whole by the prompt, then confirmed empty";
}

struct HeadCase {
    int head;
    int16_t roleId;
    int32_t group;
};

TEST_F(RolePanelTest, TheChosenHeadGivesTheRoleAndItsGroup) {
    finishMoves();
    // In both cases the role id is 10001 plus the head's index: head 4 gives 10005, head 1 gives
    // 10002. Neither is head 0, which is chosen automatically, so each tap has to change the
    // selection.
    const HeadCase cases[] = {{4, 10005, 2}, {1, 10002, 1}};
    size_t sent = 0;
    for (const HeadCase& c : cases) {
        tapHead(c.head);
        // A new choice starts the fade and the unrolling again, so the heights and alpha below
        // hold only after this second wait.
        finishMoves();
        EXPECT_EQ(panel->m_nSelectedRole, c.head);
        EXPECT_EQ(panel->m_pHeadPanel->m_nSelectedIndex, c.head);
        for (CRoleHead* head : panel->m_pHeadPanel->m_vHeads) {
            EXPECT_EQ(head->isRoleSelected(), head->getRoleIndex() == c.head);
        }
        // The descriptions have unrolled to their bases' heights, the pictures faded in.
        ASSERT_NE(panel->m_pDescAnimA, nullptr);
        EXPECT_EQ(panel->m_pDescAnimA->getHeight(), panel->m_nDescHeightA);
        EXPECT_EQ(panel->m_pDescAnimB->getHeight(), panel->m_nDescHeightB);
        EXPECT_TRUE(panel->m_pDescAnimA->m_bClipRectSetting);
        EXPECT_FLOAT_EQ(spriteOf(panel, 4)->getAlpha(), 1.0f);
        // The picture's sub-index counts from 1, so head 4 shows number 5.
        EXPECT_EQ(spriteOf(panel, 4)->GetSubIndex(), c.head + 1);

        typeNick(u8"名字");
        // The non-zero result keeps the panel open, which the next round needs.
        queueReply(CMD_CREATE_ROLE, ORVL::TEnterGameParamOut(), 3);
        tapPanelSprite(0);
        ASSERT_TRUE(pumpUntilAnswered(CMD_CREATE_ROLE, ++sent));
        const auto in = recordOf<ORVL::TCreateRoleParamIn>(requestsOf(CMD_CREATE_ROLE).back());
        // SetUp stores the uid as a number; the request carries it as text.
        EXPECT_EQ(in.uid, "10001");
        EXPECT_EQ(in.roleId, c.roleId);
        EXPECT_EQ(in.roleGroup, c.group);
        EXPECT_EQ(in.nickName, u8"名字");
        EXPECT_TRUE(in.extras.empty());
    }
}

TEST_F(RolePanelTest, ReselectingAHeadKeepsItsDescriptionsAndADialogKeepsTheChoice) {
    finishMoves();
    tapHead(4);
    finishMoves();
    // Kept to compare addresses: the same pointer after the second tap shows that the animation
    // was not replaced.
    CAction* described = panel->m_pDescAnimA;
    tapHead(4);
    // One tick only, so a description that had started unrolling again would still be short.
    screen.tick();
    EXPECT_EQ(panel->m_pDescAnimA, described) << "not made again";
    EXPECT_EQ(panel->m_pDescAnimA->getHeight(), panel->m_nDescHeightA) << "not rolled up again";

    // A dialog over the panel shows it again when it closes; the heads stay and so does the choice.
    const int headsY = panel->m_pHeadPanel->getY();
    // Two letters are too short a name, which is a simple way to raise a dialog. Head 4 stays
    // chosen afterwards, where a fresh automatic choice would give head 0.
    typeNick(u8"ab");
    tapPanelSprite(0);
    closeDialog(panel->m_pOkDialog);
    finishMoves();
    EXPECT_EQ(panel->m_nSelectedRole, 4);
    EXPECT_EQ(panel->m_pHeadPanel->getY(), headsY);
}

TEST_F(RolePanelTest, TheNextNameButtonWrapsThroughTheSuggestions) {
    EXPECT_EQ(boxText(), "alpha");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        tapPanelSprite(3);
        shown.push_back(boxText());
    }
    // With three names starting at alpha, four taps visit positions 1, 2, 0 and 1.
    EXPECT_EQ(shown, (std::vector<std::string>{"bravo", "delta", "alpha", "bravo"}));
}

TEST_F(RolePanelTest, ARefusedCreationBringsTheFirstNewName) {
    finishMoves();
    // Moves to the second suggestion first, so the test can tell that the new list starts from its
    // beginning: hotel must appear, not india.
    tapPanelSprite(3);
    ASSERT_EQ(boxText(), "bravo");
    ORVL::TEnterGameParamOut refusal;
    refusal.randomNames = {"hotel", "india"};
    queueReply(CMD_CREATE_ROLE, refusal, 3001);
    tapPanelSprite(0);
    ASSERT_TRUE(pumpUntilAnswered(CMD_CREATE_ROLE));
    EXPECT_EQ(boxText(), "hotel");
    // The role was not created, so the next OK must send the creation again and not the
    // configuration request.
    EXPECT_FALSE(panel->m_bConfigPending);
    EXPECT_TRUE(onOwner());
    tapPanelSprite(3);
    EXPECT_EQ(boxText(), "india");
}

TEST_F(RolePanelTest, ACreatedRoleLoadsTheConfigurationUntilItSucceeds) {
    finishMoves();
    queueReply(CMD_CREATE_ROLE, standin::defaultEnterGameReply());
    // Queued together with the first reply, because a successful creation asks for the
    // configuration without another tap.
    queueReply(CMD_GET_MODULE_CONFIG, ORVL::TGetVersionByModuleInfoParamOut(), 9);
    tapPanelSprite(0);
    ASSERT_TRUE(pumpUntilAnswered(CMD_GET_MODULE_CONFIG));
    EXPECT_TRUE(panel->m_bConfigPending);
    const auto config = recordOf<ORVL::TGetVersionByModuleInfoParamIn>(requestsOf(CMD_GET_MODULE_CONFIG).at(0));
    // These are the versions SetUp put into the client data, sent on unchanged.
    EXPECT_EQ(config.moduleVersions, (std::map<int32_t, std::string>{{1, "1.0"}, {16, "2.3"}}));
    screen.tick();
    ASSERT_NE(panel->m_pOkDialog, nullptr);
    EXPECT_EQ(dialogText(panel->m_pOkDialog), "操作失败，错误码：9");
    closeDialog(panel->m_pOkDialog);
    EXPECT_TRUE(onOwner());

    // OK now only asks for the configuration again.
    queueReply(CMD_GET_MODULE_CONFIG, standin::defaultModuleConfigReply());
    tapPanelSprite(0);
    // The 2 is the total of configuration answers including the failed one, not the number still
    // to come.
    ASSERT_TRUE(pumpUntilAnswered(CMD_GET_MODULE_CONFIG, 2));
    // The role already exists, so a retry must not create it a second time.
    EXPECT_EQ(requestsOf(CMD_CREATE_ROLE).size(), 1u);
    screen.tick();
    EXPECT_FALSE(onOwner()) << "a good configuration reply closes the panel";
}

// Replaces only the suggestion list; the rest of SetUp runs as before, with an empty list in the
// client data.
class RolePanelWithoutNames : public RolePanelTest {
    std::vector<std::string> names() override { return {}; }
};

TEST_F(RolePanelWithoutNames, TheBoxStartsEmptyAndTheNextNameButtonLeavesItEmpty) {
    EXPECT_EQ(boxText(), "");
    // With no names there is no position to step to, so the tap must be harmless and leave the
    // text alone.
    tapPanelSprite(3);
    EXPECT_EQ(boxText(), "");
}

} // namespace
