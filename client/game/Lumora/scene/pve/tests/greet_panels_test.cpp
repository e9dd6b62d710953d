// The stage road's small campaign panels on the real client after the login
// road on "play": the greeting pop-up, opened by the road on the random players
// the stand-in answers (64), its rows and its one friend request (59) as the
// stand-in decoded it, its close sound and its screenshot; and the new beauty
// row with its head, state text and tap.
#include "loop_screen.h"

#include <set>

#include "AddFriendLine.h"
#include "BaseList.h"
#include "CSprite.h"
#include "HotDataKeys.h"
#include "PanelLayout.h"
#include "PonyRollPopPanel.h"
#include "SocialMsg.h"
#include "StandinGreetScenario.h"
#include "sound_recorder.h"

namespace roadtest {

class GreetTest : public RoadLoopTest {
protected:
    // The road asks for random players as it does after a win; the stand-in
    // answers them once. True when the answer arrived.
    bool askPlayers(const std::vector<ORVL::THotDataInfo>& players) {
        // The answer has to be queued before the request leaves. The result tells that an answer
        // came, even a refusal, and says nothing about the panel; callers check panelShows()
        // themselves.
        answerOnce(CMD_RANDOM_GET_LIST, standin::greetReplies(players, true));
        return sendFromRoad(CMD_RANDOM_GET_LIST, ORVL::TFriendGetRandomListParamIn());
    }
    // Queues the stand-in's one-shot answer of cmd among entries.
    void answerOnce(uint32_t cmd, const std::vector<standin::ScenarioEntry>& entries) {
        // Keeps just the entries of the wanted command. The list from greetErrorReplies() is used
        // for both the player list and the friend request, and without the filter a refusal meant
        // for one could be left waiting for the other.
        for (const standin::ScenarioEntry& e : entries)
            if (e.cmd == cmd)
                standin::addEntries(server().scenario(), {e});
    }
    template <typename In> bool sendFromRoad(uint32_t cmd, In in) {
        // Works for parameter records with a string uid; the record is taken by value, so the
        // caller's stays untouched. The uid is that of the logged-in player.
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        // Counted before the task is added, so the wait is for this request's answer and not for
        // an earlier one of the same command.
        const size_t before = requestsOf(cmd).size();
        root()->m_pProtocolTransfer->addTask(road(), data()->m_pProtocolData->genRequestString(cmd, in), cmd, true,
                                             false);
        const bool ok = pumpUntilAnswered(cmd, before + 1);
        screen.tick();
        return ok;
    }
    AddFriendPanel* panel() { return road()->m_pAddFriendPanel; }
    bool panelShows() { return road()->hasPopComponent(panel()); }
    std::vector<AddFriendLine*> rows() {
        std::vector<AddFriendLine*> out;
        // The list is expected to hold AddFriendLine entries; one of another type would come out
        // as null, and layout() uses the rows without checking. The pointers are good until the
        // panel rebuilds or hides, so fetch them again after either.
        for (Component* c : panel()->m_pList->getList())
            out.push_back(dynamic_cast<AddFriendLine*>(c));
        return out;
    }
    // The uins of each row, slot by slot ("" for an empty slot).
    std::vector<std::vector<std::string>> layout() {
        std::vector<std::vector<std::string>> out;
        for (AddFriendLine* row : rows()) {
            std::vector<std::string> slots;
            // Empty slots keep their place, so a row holding one player reads {"90004", "", ""}
            // and can be compared with the expected layout slot by slot.
            for (AddFriendItem* item : row->m_pItems)
                slots.push_back(item != nullptr ? item->m_sUin : "");
            out.push_back(slots);
        }
        return out;
    }
    void tapPanelSprite(int tag) {
        screen.tick();
        // Sprite positions are relative to the panel, hence the offset. The tick before lets a
        // panel shown just now settle, the one after lets the tap take effect.
        ASSERT_TRUE(screen.tapSprite(panel(), tag, panel()->getX(), panel()->getY())) << "sprite " << tag;
        screen.tick();
    }
    static int sounds(const std::string& name) {
        int n = 0;
        for (const lumora_test::SoundRecorder::Call& call : lumora_test::SoundRecorder::recorded()) {
            // The leading slash makes the whole file name match whatever the folder, so
            // "/a/pklose.ogg" counts and "/a/xpklose.ogg" does not. The size check comes first, as
            // the subtraction below would wrap around on a shorter path.
            const std::string suffix = "/" + name;
            if (call.kind == lumora_test::SoundRecorder::Call::Play && call.path.size() >= suffix.size() &&
                call.path.compare(call.path.size() - suffix.size(), suffix.size(), suffix) == 0)
                ++n;
        }
        return n;
    }
    static std::string text(StringItem* label) {
        // A missing label reads as "", the same as an empty one; where the difference matters the
        // tests check the pointer too.
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
};

TEST_F(GreetTest, TheRoadShowsUpToNineRandomPlayersThreeToARow) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    using Layout = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        size_t players;
        Layout rows;
    } cases[] = {
        {"ten: the tenth left out", 10,
         Layout{{"90001", "90002", "90003"}, {"90004", "90005", "90006"}, {"90007", "90008", "90009"}}},
        {"four: one in slot 0 of the second row", 4, Layout{{"90001", "90002", "90003"}, {"90004", "", ""}}},
        {"three: one full row", 3, Layout{{"90001", "90002", "90003"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The players get uins counting up from 90001. With ten of them, 90010 finds no place in
        // three rows of three.
        ASSERT_TRUE(askPlayers(standin::greetPlayers(c.players)));
        ASSERT_TRUE(panelShows());
        EXPECT_EQ(layout(), c.rows);
        EXPECT_EQ(panel()->getX(), (r->getWidth() - panel()->getWidth()) / 2);
        EXPECT_EQ(panel()->getY(), (r->getHeight() - panel()->getHeight()) / 2);
        EXPECT_EQ(text(panel()->m_pTitle), "这些大侠也刚游历至此，打个招呼吧");
        // Every row at its place in the list, each player at its slot's place in the row.
        for (size_t i = 0; i < rows().size(); ++i) {
            AddFriendLine* row = rows()[i];
            // Covers the list's own index as well as the vector's order, so a row added twice or
            // out of turn shows up.
            EXPECT_EQ(panel()->m_pList->getListItemIndex(row), static_cast<int>(i));
            for (int slot = 0; slot < AddFriendLine::kSlots; ++slot) {
                AddFriendItem* item = row->m_pItems[slot];
                if (item == nullptr)
                    continue;
                // The slot number is also the index of the layout base that the item takes its
                // position and width from.
                CABase* base = row->getBaseInLayout(0, slot);
                ASSERT_NE(base, nullptr);
                EXPECT_EQ(item->getX(), base->getX());
                EXPECT_EQ(item->getY(), base->getY());
                EXPECT_EQ(item->getWidth(), base->getWidth());
            }
        }
        // A second answer while the panel shows builds the rows afresh, not twice.
        ASSERT_TRUE(askPlayers(standin::greetPlayers(c.players)));
        EXPECT_EQ(layout(), c.rows);
        // Closes the panel so that the next case has to open it again. The two blocks after the
        // loop rely on this as well: they expect no panel, and one left over would fail them.
        r->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("none: no panel");
        ASSERT_TRUE(askPlayers({}));
        EXPECT_FALSE(panelShows());
    }
    {
        SCOPED_TRACE("refused: no panel");
        answerOnce(CMD_RANDOM_GET_LIST, standin::greetErrorReplies(true));
        // True even for a refusal, since the refusal is itself an answer.
        ASSERT_TRUE(sendFromRoad(CMD_RANDOM_GET_LIST, ORVL::TFriendGetRandomListParamIn()));
        EXPECT_FALSE(panelShows());
        ASSERT_NE(r->m_pOkDialog, nullptr);
        EXPECT_NE(dialogText(r->m_pOkDialog).find(standin::kGreetErrorText), std::string::npos);
        // Dismisses the error dialog so it does not stay on top of the road.
        tapOkButton(1);
    }
}

TEST_F(GreetTest, APlayerShowsHisHeadNicknameAndLevelWhereHeHasThem) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    // The head id is the frame plus 10000: "10003" gives frame 3. An id beyond the sprite's frames
    // ("10099" would be 99), one that is not a number and an empty one all fall back to frame 0.
    struct Case {
        const char* name;
        ORVL::THotDataInfo player;
        int frame; // of the head sprite; 0 when the picture is missing or out of range
        const char* nick;
        const char* level; // "" for neither caption nor level
    } cases[] = {
        {"all three", standin::greetPlayer("1", "张三", "35", "10003"), 3, "张三", "Lv.35"},
        {"no nickname", standin::greetPlayer("2", "", "7", "10001"), 1, "", "Lv.7"},
        {"no level", standin::greetPlayer("3", "李四", "", "10004"), 4, "李四", ""},
        {"nothing but the uin", standin::greetPlayer("4", "", "", ""), 0, "", ""},
        {"a head the sprite lacks", standin::greetPlayer("5", "王五", "1", "10099"), 0, "王五", "Lv.1"},
        {"a head that is no number", standin::greetPlayer("6", "赵六", "2", "x"), 0, "赵六", "Lv.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(askPlayers({c.player}));
        ASSERT_EQ(rows().size(), 1u);
        AddFriendItem* item = rows()[0]->m_pItems[0];
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_sUin, c.player.uid);
        // The item keeps the player's values as they arrived, including those it has no label for.
        EXPECT_EQ(item->m_mapValues, c.player.values);
        CABase* head = item->getScene()->GetSprite(AddFriendItem::kHeadSprite);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->GetSubIndex(), c.frame);
        EXPECT_FALSE(head->isFocusable());
        EXPECT_EQ(text(item->m_pNickLabel), c.nick);
        // Without a nickname no label is built at all. The text check alone cannot tell, as text()
        // gives "" for null too.
        EXPECT_EQ(item->m_pNickLabel != nullptr, *c.nick != '\0');
        const bool level = *c.level != '\0';
        // The caption and the level come as a pair: without a level the caption is left out as
        // well, so it never stands alone.
        EXPECT_EQ(item->m_pAgencyLabel != nullptr, level);
        EXPECT_EQ(item->m_pLevelLabel != nullptr, level);
        if (level) {
            EXPECT_EQ(text(item->m_pAgencyLabel), "  镖局");
            EXPECT_EQ(text(item->m_pLevelLabel), c.level);
            EXPECT_EQ(item->m_pAgencyLabel->getFrontColor(), 0xFFFFED9Bu) << "a caption";
            EXPECT_EQ(item->m_pLevelLabel->getFrontColor(), 0xFFFFFFFFu) << "a value";
        }
        r->removeAllPopComponent();
    }
    // Nicknames as their players typed them, each in the caption's one run.
    for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
        SCOPED_TRACE(t.what);
        ASSERT_TRUE(askPlayers({standin::greetPlayer("7", t.typed, "3", "10001")}));
        ASSERT_EQ(rows().size(), 1u);
        StringItem* nick = rows()[0]->m_pItems[0]->m_pNickLabel;
        ASSERT_NE(nick, nullptr);
        // Compared run by run, with font size 18 and the caption colour, so a nickname that
        // changes the label's formatting fails even when its letters are right.
        EXPECT_EQ(ScreenHarness::textRuns(nick), ScreenHarness::typedRuns(nick, t, 18, 0xFFFFED9Bu));
        r->removeAllPopComponent();
    }
}

TEST_F(GreetTest, SendGreetsEachShownPlayerOnceAndCloseLeavesWithItsSound) {
    // The screenshot needs real drawing, so pixels are switched on before the road is entered.
    screen.setPixels(true);
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    {
        SCOPED_TRACE("four players: the screenshot");
        ASSERT_TRUE(askPlayers(standin::greetPlayers(4)));
        ASSERT_TRUE(panelShows());
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("greeting_panel_four_players", "greet_panels_test");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        r->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("ten players, one uin twice among the nine: one target each");
        std::vector<ORVL::THotDataInfo> players = standin::greetPlayers(10);
        // The fifth player takes the second one's uin, 90002. The nine shown players then hold
        // eight different uins, and 90005 is missing from the expected targets.
        players[4].uid = players[1].uid;
        ASSERT_TRUE(askPlayers(players));
        // Clears an earlier toast, so the text read after the tap can only come from this request.
        Toast::hide();
        tapPanelSprite(AddFriendPanel::kSendSprite);
        EXPECT_FALSE(panelShows());
        EXPECT_TRUE(rows().empty()) << "the rows go with the panel";
        ASSERT_TRUE(pumpUntilAnswered(CMD_FRIEND_PROC_REQUEST));
        screen.tick();
        const auto sent = recordOf<ORVL::TFriendProcRequestParamIn>(requestsOf(CMD_FRIEND_PROC_REQUEST).back());
        EXPECT_EQ(sent.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_TRUE(sent.mode);
        // The targets travel as a map keyed by uin, which is why a uin shown twice is sent once.
        std::map<std::string, bool> want;
        for (const char* uin : {"90001", "90002", "90003", "90004", "90006", "90007", "90008", "90009"})
            want[uin] = true;
        EXPECT_EQ(sent.targets, want) << "the tenth is not greeted";
        EXPECT_EQ(toastText(), "好友申请已成功发出");
    }
    {
        SCOPED_TRACE("refused request: the server's text");
        ASSERT_TRUE(askPlayers(standin::greetPlayers(2)));
        answerOnce(CMD_FRIEND_PROC_REQUEST, standin::greetErrorReplies(true));
        Toast::hide();
        tapPanelSprite(AddFriendPanel::kSendSprite);
        // Waits for the second answer, because the block before has already had one for this
        // command.
        ASSERT_TRUE(pumpUntilAnswered(CMD_FRIEND_PROC_REQUEST, 2));
        screen.tick();
        // A refusal brings the dialog alone; the success toast must not appear beside it.
        EXPECT_EQ(toastText(), "");
        ASSERT_NE(r->m_pOkDialog, nullptr);
        EXPECT_NE(dialogText(r->m_pOkDialog).find(standin::kGreetErrorText), std::string::npos);
        tapOkButton(1);
    }
    {
        SCOPED_TRACE("nobody to greet: the toast, no request");
        // The road opens no panel for an empty list, so the stored players are cleared and the
        // panel is shown by hand to reach this case.
        data()->m_vRandomFriends.clear();
        panel()->show();
        ASSERT_TRUE(panelShows());
        Toast::hide();
        const size_t asked = requestsOf(CMD_FRIEND_PROC_REQUEST).size();
        tapPanelSprite(AddFriendPanel::kSendSprite);
        EXPECT_EQ(toastText(), "暂时没有用户");
        EXPECT_FALSE(panelShows());
        EXPECT_TRUE(idle());
        EXPECT_EQ(requestsOf(CMD_FRIEND_PROC_REQUEST).size(), asked);
    }
    {
        SCOPED_TRACE("close: its sound, the rows deleted and the list back at the top");
        ASSERT_TRUE(askPlayers(standin::greetPlayers(9)));
        panel()->m_pList->setViewPortY(panel()->m_pList->getMaxViewPortY());
        // Makes sure that the list really was scrolled. Otherwise the check for 0 after closing
        // would pass without proving a reset.
        ASSERT_GT(panel()->m_pList->m_nViewPortY, 0) << "three rows overflow the list";
        const bool soundOn = data()->m_stSetting.soundOn;
        // The sound is switched on for the one tap whatever the player's setting, and the old
        // value is put back right after it, before the checks.
        data()->m_stSetting.soundOn = true;
        lumora_test::SoundRecorder recorder;
        const size_t asked = requestsOf(CMD_FRIEND_PROC_REQUEST).size();
        tapPanelSprite(AddFriendPanel::kCloseSprite);
        data()->m_stSetting.soundOn = soundOn;
        EXPECT_EQ(sounds("pklose.ogg"), 1);
        EXPECT_FALSE(panelShows());
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(panel()->m_pList->m_nViewPortY, 0);
        EXPECT_EQ(requestsOf(CMD_FRIEND_PROC_REQUEST).size(), asked);
        // Shown again, the rows are built anew.
        panel()->show();
        // Closing drops the rows but keeps the stored players, so nine of them give three rows
        // again without a new request.
        EXPECT_EQ(rows().size(), 3u);
        screen.pressKey(4);
        screen.tick(2);
        EXPECT_FALSE(panelShows()) << "the back key closes it too";
    }
}

class NewBeautyRowTest : public RoadScreenTest {};

TEST_F(NewBeautyRowTest, ShowsTheFirstBeautyOfTheMapWithHerStateAndOpensHerOnATap) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    NewBeautyItem* row = r->m_pNewBeautyItem;
    // Entering a map (command 7) makes it the current map; the road was shown directly.
    data()->m_nCurrentMapId = 17;
    ORVL::TPveMapCF& map = data()->m_stConfData.pveMaps[17];
    // The cases write to stages at index 2 and 6, so the map needs at least seven.
    ASSERT_GE(map.levels.size(), 7u);
    auto& mine = data()->m_stLoginData.beauties;
    auto setStages = [&](int16_t third, int16_t seventh) {
        // All stages are cleared first, so that neither the map's own beauties nor those of the
        // previous case are found.
        for (ORVL::TPveLvlCF& stage : map.levels)
            stage.beautyId = 0;
        map.levels[2].beautyId = third;
        map.levels[6].beautyId = seventh;
    };
    auto setState = [&](int16_t beauty, int state) {
        // State 0 stands for no record at all, which is not the same as a record holding 0, so the
        // entry is erased.
        if (state == 0) {
            mine.erase(beauty);
            return;
        }
        mine[beauty].beauty.beautyId = beauty;
        mine[beauty].beauty.state = static_cast<int16_t>(state);
    };
    // The first stage with a beauty wins: with 1004 on the third and 1003 on the seventh, 1004 is
    // shown. States 1 and 2 have texts of their own, no record gives "通关结识", and other values,
    // such as 3 or 7, give "已缠绵".
    struct Case {
        const char* name;
        int16_t third, seventh;
        int state; // of the shown beauty; 0 for no record
        int32_t shown;
        const char* text;
    } cases[] = {
        {"no beauty: hidden", 0, 0, 0, 0, ""},
        {"stage 3 before stage 7, no record", 1004, 1003, 0, 1004, "通关结识"},
        {"met", 1004, 1003, 1, 1004, "已结识"},
        {"courtable", 1004, 1003, 2, 1004, "可缠绵"},
        {"won", 1004, 1003, 3, 1004, "已缠绵"},
        {"another state", 1004, 0, 7, 1004, "已缠绵"},
        {"only stage 7", 0, 1003, 2, 1003, "可缠绵"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStages(c.third, c.seventh);
        if (c.shown != 0)
            setState(static_cast<int16_t>(c.shown), c.state);
        // The row reads the stages and the player's records at refresh() and does not follow later
        // changes, so it is called after both are set.
        row->refresh();
        EXPECT_EQ(row->m_nBeautyId, c.shown);
        EXPECT_EQ(row->isVisible(), c.shown != 0);
        if (c.shown == 0) {
            // A hidden row holds neither a head nor a label, so nothing of a beauty shown earlier
            // remains.
            EXPECT_EQ(row->m_pHead, nullptr);
            EXPECT_EQ(row->m_pStateLabel, nullptr);
            continue;
        }
        ASSERT_NE(row->m_pStateLabel, nullptr);
        EXPECT_EQ(std::string(row->m_pStateLabel->getString()), c.text);
        EXPECT_EQ(row->m_pStateLabel->getFrontColor(), 0xFFFFFFFFu);
        EXPECT_EQ(row->m_pStateLabel->getFontHeight(), 16);
        CABase* area = row->getBaseInLayout(0, NewBeautyItem::kStateBase);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(row->m_pStateLabel->getX(), area->getX());
        EXPECT_EQ(row->m_pStateLabel->getY(), area->getY());
        EXPECT_EQ(row->m_pStateLabel->getWidth(), area->getWidth());
        CABase* frame = row->getBaseInLayout(1, NewBeautyItem::kHeadFrameBase);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(row->m_pHead, nullptr);
        // The head sits 6 pixels inside the frame's corner and shares the frame's scale of 0.8; a
        // change to one scale needs the other to match.
        EXPECT_EQ(row->m_pHead->getX(), frame->getX() + 6);
        EXPECT_EQ(row->m_pHead->getY(), frame->getY() + 6);
        EXPECT_FLOAT_EQ(row->m_pHead->m_fScaleX, 0.8f);
        EXPECT_FLOAT_EQ(frame->m_fScaleX, 0.8f);
        // The head is the beauty's own picture: action (id - 1000) of the heads' object.
        CAction* want = copyProjectAction(screen.mainProject(), NewBeautyItem::kHeadSprite, c.shown - 1000);
        ASSERT_NE(want, nullptr);
        EXPECT_EQ(row->m_pHead->getActionRect().getw(), want->getActionRect().getw());
        // The copy made for the comparison belongs to the test and was never added to a component,
        // so it is deleted here.
        delete want;
        EXPECT_EQ(row->getComponentIndexOf(row->m_pHead) >= 0, true);
        EXPECT_EQ(row->getComponentIndexOf(row->m_pStateLabel) >= 0, true);
    }
    {
        SCOPED_TRACE("a beauty without a head picture: the state alone");
        // Beauty 1050 would need action 50 of the heads' object, which has no picture there. She
        // has no record either, hence the text for a beauty not met yet.
        setStages(1050, 0);
        row->refresh();
        EXPECT_TRUE(row->isVisible());
        EXPECT_EQ(row->m_pHead, nullptr);
        ASSERT_NE(row->m_pStateLabel, nullptr);
        EXPECT_EQ(std::string(row->m_pStateLabel->getString()), "通关结识");
    }
    {
        SCOPED_TRACE("a tap opens the beauty's meeting pop-up");
        setStages(1004, 0);
        row->refresh();
        // The pop-up shows the beauty's configured name, so her row is filled in before the tap.
        data()->m_stConfData.beauties[1004].id = 1004;
        data()->m_stConfData.beauties[1004].name = "小红";
        // Hidden first, so that the pop-up found below was opened by the tap.
        r->m_pPonyRollPanel->hide();
        ASSERT_FALSE(r->hasPopComponent(r->m_pPonyRollPanel));
        screen.tick();
        tapComponent(row);
        EXPECT_TRUE(r->hasPopComponent(r->m_pPonyRollPanel));
        EXPECT_EQ(r->m_pPonyRollPanel->m_stBeautyCf.id, 1004);
        EXPECT_EQ(std::string(r->m_pPonyRollPanel->m_pNameText->getString()), "小红");
        r->m_pPonyRollPanel->hide();
    }
    {
        SCOPED_TRACE("a map without a configuration row: hidden");
        data()->m_nCurrentMapId = 999;
        row->refresh();
        EXPECT_FALSE(row->isVisible());
        EXPECT_EQ(row->m_pHead, nullptr);
        // Puts the current map back to the one the road shows.
        data()->m_nCurrentMapId = 17;
    }
}

} // namespace roadtest
