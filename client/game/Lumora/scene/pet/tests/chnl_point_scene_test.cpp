// The meridian point screen on the real client after the login road on "play",
// with the meridian point player written over the player: the selection and the
// list's start by the line, the top texts, the strips' points, the two panels,
// request 165 as the stand-in decoded it, the effect under the input lock and
// the replies, the tip pop-up, the way back, the formation's meridian row and the
// screenshot. Buttons and points are tapped where the player sees them.
#include "pet_screen.h"

#include <string>
#include <vector>

#include "ChnlInfoPanel.h"
#include "ChnlLine.h"
#include "ChnlPointClosePanel.h"
#include "ChnlPointItem.h"
#include "ChnlPointPlayer.h"
#include "CommonUtils.h"
#include "GeneralMsg.h"
#include "ImageText.h"
#include "JceInputStream.h"
#include "PanelLayout.h"
#include "PetChnlInfo.h"
#include "PetChnlPointScene.h"
#include "PetChnlPointTipPanel.h"
#include "PetOptScene.h"
#include "ScrollList.h"
#include "StandinServer.h"

namespace chnlpointtest {

using namespace tessel;
using P = ChnlPointPlayer;
using screentest::ScreenHarness;

const uint32_t kCmd = 165;
// The markup that opens a key text: size 18 and a colour in decimal. 4294962587 is FFFFED9B in
// hexadecimal, the form in which runs() prints it.
const std::string kKey = "[meta fontSize=\"18\" fontColor=\"4294962587\" /]";

// Drives the point screen through taps and checks what was sent and what is drawn. A typical step
// queues one answer, taps a button, waits until the request is answered and then reads the scene's
// members. Positions in the helpers count from 0 inside the shown line, while requests carry ids
// that count from 1 over all lines.
class ChnlPointTest : public pettest::PetScreenTest {
protected:
    // The order matters: entering the home screen needs the login, and fill writes over the player
    // that the login brought.
    void SetUp() override {
        PetScreenTest::SetUp();
        ASSERT_NE(enterHome(), nullptr);
        P::fill(*data());
    }
    // The line goes into arg and the general into arg2. The result is the current scene, which the
    // callers test for null before they use it.
    PetChnlPointScene* open(int32_t general, int line) {
        TScenePara para;
        para.arg = line;
        para.arg2 = general;
        showAfresh(SCENE_PET_CHNL_POINT, &para, true);
        return point();
    }
    PetChnlPointScene* point() { return screen.currentScene<PetChnlPointScene>(SCENE_PET_CHNL_POINT); }
    // Strips hold five points each: position 13 is slot 3 of strip 2.
    ChnlPointItem* item(int position) { return point()->m_pStrips[position / 5]->getPointItem(position % 5); }
    // Scrolls the point into view and taps its frame.
    void tapPoint(int position) {
        PetChnlPointScene* s = point();
        ScrollList* list = s->m_pPointList;
        ChnlLine* strip = s->m_pStrips[position / 5];
        // Centres the strip in the list. getX is the strip's place after scrolling, so the view
        // start is added back. Strip 2 begins at 100 + 2 * 200 = 500, which gives 500 - 150 + 100
        // = 450; the next line keeps the result between 0 and the list's maximum.
        const int left = strip->getX() + list->m_nViewPortX - list->getWidth() / 2 + strip->getWidth() / 2;
        list->setViewPortX(std::max(0, std::min(left, list->getMaxViewPortX())));
        // Scrolling moves the strips, so a frame passes before strip->getX() is read again for the
        // tap.
        screen.tick();
        tapComponent(item(position), list->getX() + strip->getX(), list->getY() + strip->getY());
        screen.tick();
    }
    // The runs a rich label laid out, each as "[font size|colour]" and its text;
    // their markup joined is roadtest::labelText.
    static std::string runs(StringItem* label) {
        std::string out;
        for (int i = 0; label != nullptr && i < label->getComponentsCount(); ++i) {
            auto* run = dynamic_cast<StringItem*>(label->getComponent(i));
            // Children that are no text, or have none, add nothing, and a null label gives an
            // empty result.
            if (run == nullptr || run->getString() == nullptr)
                continue;
            char head[32];
            // %08X prints the colour's bits, so a signed colour such as -13408513 comes out as
            // FF3366FF.
            snprintf(head, sizeof(head), "[%d|%08X]", run->getFontHeight(), run->getFrontColor());
            // Each run keeps its own markup tag before its text.
            std::string text = run->getString();
            // rfind with start 0 matches only at the beginning of the text. A run without a
            // leading tag, or with an unclosed one, is kept whole.
            const size_t tag = text.rfind("[meta", 0) == 0 ? text.find("/]") : std::string::npos;
            out += head + (tag == std::string::npos ? text : text.substr(tag + 2));
        }
        return out;
    }
    // Both panels exist for the life of the scene and are shown by being its children, so
    // membership is tested here and not visibility.
    bool shownOnScene(Component* c) { return c != nullptr && point()->getComponentIndexOf(c) >= 0; }
    void tapPanel(StudioWindow* panel, int id) {
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(shownOnScene(panel));
        tapSprite(panel, id, panel->getX(), panel->getY());
        screen.tick();
    }
    // The last request 165 as the stand-in decoded it, and whether its wire form holds tag 4.
    ORVL::TGeneralChannelsOptParamIn lastRequest(bool* tag4 = nullptr) {
        // With no request sent the result is a default record and tag4 keeps the caller's value.
        const auto all = requestsOf(kCmd);
        if (all.empty())
            return {};
        if (tag4 != nullptr) {
            // The decoded record reads false both for a tag sent as false and for an absent one,
            // so the tag is looked for in the raw bytes.
            taf::JceInputStream<taf::BufferReader> is;
            is.setBuffer(all.back().params);
            *tag4 = is.skipToTag(4);
        }
        return recordOf<ORVL::TGeneralChannelsOptParamIn>(all.back());
    }
    // The general as the next answer of 165 names it, answered once with code.
    void answerOnce(int code, const ORVL::TGeneralInfo& general) {
        // The reply carries the general even when code is a refusal. It must be queued before the
        // tap that sends the request, or the server answers from its other entries.
        ORVL::TGeneralChannelsOptParamOut out;
        out.general = general;
        standin::addEntries(server().scenario(), {standin::recordReply(kCmd, out, code, true)});
    }
    ORVL::TGeneralInfo& general(int32_t id) { return data()->m_stLoginData.generals[id]; }
    // The general with one more point of (type, value) on line 1 (or a new line).
    ORVL::TGeneralInfo grown(int32_t id, int32_t type, int32_t value) {
        // Works on a copy, so the player in the client still lacks the point until the reply is
        // handled. The new point goes to the last line the general has.
        ORVL::TGeneralInfo g = general(id);
        if (g.general.channels.empty())
            g.general.channels.resize(1);
        ORVL::TGeneralChannelInfo p;
        p.attrType = type;
        p.attrValue = value;
        g.general.channels.back().points.push_back(p);
        return g;
    }
    // The count-th request 165 answered and nothing left in the queue.
    bool answered(size_t count) { return pumpUntilAnswered(kCmd, count) && idle(); }
    std::string dialogText() {
        // Without a dialog the text is empty, so a failed search reports a mismatch and does not
        // crash.
        return point()->m_pOkDialog != nullptr ? screen.joinedTexts(point()->m_pOkDialog) : std::string();
    }
    // Taps a dialog's button: 1 is OK, 2 cancel.
    void tapDialog(StudioDialog* dialog, int button) {
        ASSERT_NE(dialog, nullptr);
        tapSprite(dialog, button, dialog->getX(), dialog->getY());
        screen.tick();
    }
};

// Showing by the line: the selection, the list's start and the top texts; the
// buttons' requests and the replies under the effect's lock; the tip pop-up's go
// button, the back button and the back key.
TEST_F(ChnlPointTest, ThePointScreenSelectsByItsLineSendsItsRequestsAndLeaves) {
    {
        SCOPED_TRACE("showing by the line");
        struct Row {
            const char* what;
            int32_t general;
            int line;
            int selected;
            int viewStart;
            bool trainingPanel;
        };
        // Line picture 100 wide, strips 200, the list 300. The long-line general's line 2 comes
        // from the server without points.
        general(P::kLongLineGeneral).general.channels.resize(2);
        // The view starts at the strip's left edge less half the list. Position 12 lies in strip 2
        // at 500, so 500 - 150 = 350; position 24 lies in strip 4 at 900, so 750. Strip 0 would
        // give 100 - 150 = -50 and is held at 0.
        const Row rows[] = {{"a line the general lacks", P::kNoLineGeneral, 1, 0, 0, false},
                            {"a line sent without points", P::kLongLineGeneral, 2, 0, 0, false},
                            {"a line of 13 points", P::kFullGeneral, 2, 12, 350, true},
                            {"a complete line", P::kFullGeneral, 1, 24, 750, true}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            PetChnlPointScene* s = open(r.general, r.line);
            ASSERT_NE(s, nullptr);
            // The expected view starts are worked out from these three widths, so a changed layout
            // fails here first and explains the rest.
            ASSERT_EQ(s->m_pPointList->getList()[0]->getWidth(), 100);
            ASSERT_EQ(s->m_pPointList->getList()[1]->getWidth(), 200);
            ASSERT_EQ(s->m_pPointList->getWidth(), 300);
            EXPECT_EQ(s->m_nSelPoint, r.selected);
            EXPECT_EQ(s->m_pPointList->m_nViewPortX, r.viewStart);
            EXPECT_EQ(s->m_pLinePicture->m_nSubIndex, r.line);
            // The selection is held three times: as an index, as an item pointer and as a flag on
            // the item. All three must agree.
            EXPECT_EQ(s->m_pSelItem, item(r.selected));
            EXPECT_TRUE(item(r.selected)->m_bSelected);
            // The two panels exclude each other: a trained point shows one, an unopened point the
            // other.
            EXPECT_EQ(shownOnScene(s->m_pInfoPanel), r.trainingPanel);
            EXPECT_EQ(shownOnScene(s->m_pClosePanel), !r.trainingPanel);
        }
        {
            SCOPED_TRACE("the title, the quality counts of the line only and the pill stocks");
            // The stocks are set before the screen opens, since opening fills the texts.
            data()->m_stLoginData.items[P::kPillItem] = 7;
            data()->m_stLoginData.items[P::kCalmItem] = 9;
            PetChnlPointScene* s = open(P::kFullGeneral, 2);
            EXPECT_EQ(std::string(s->m_pTitleText->getString()), "督脉品质");
            // 13 points cycling seven kinds: two of each quality, the last two of no quality.
            const char* const counts[5] = {"2", "2", "2", "2", "2"};
            for (int q = 0; q < 5; ++q)
                EXPECT_EQ(std::string(s->m_pQualityCntText[q]->getString()), counts[q]) << "quality " << q + 1;
            EXPECT_EQ(std::string(s->m_pPillCntText->getString()), "7");
            EXPECT_EQ(std::string(s->m_pCalmPillCntText->getString()), "9");
        }
        {
            SCOPED_TRACE("a line of 27 points from the server");
            // The capture starts before the screen opens because the message is written while it
            // opens. It ends before the first assertion, so a failure's own text is not swallowed.
            testing::internal::CaptureStderr();
            PetChnlPointScene* s = open(P::kLongLineGeneral, 1);
            const std::string log = testing::internal::GetCapturedStderr();
            ASSERT_NE(s, nullptr);
            // Of 27 points the screen shows 25, positions 0 to 24, so the selection stops at the
            // last shown one and not at 26.
            EXPECT_EQ(s->m_nSelPoint, 24);
            EXPECT_EQ(s->m_pSelItem, item(24));
            EXPECT_EQ(item(24)->m_nIndex, 24);
            // 24 % 7 = 3, so the last shown point has the type of cycle entry 3.
            EXPECT_EQ(item(24)->m_nTypeId, P::kCycle[24 % 7].type) << "the 25th point is the last shown";
            size_t lines = 0;
            // Each search starts one character after the last hit. Exactly one hit is wanted, so a
            // message repeated for each strip or frame would fail.
            for (size_t at = log.find("line 1 holds 27 points"); at != std::string::npos;
                 at = log.find("line 1 holds 27 points", at + 1))
                ++lines;
            EXPECT_EQ(lines, 1u) << log;
            EXPECT_NE(log.find("general 63"), std::string::npos) << log;
        }
    }
    {
        SCOPED_TRACE("the buttons and the replies");
        PetChnlPointScene* s = open(P::kFullGeneral, 2);
        ASSERT_NE(s, nullptr);
        const std::string uid = std::to_string(data()->m_stLoginParam.uid);
        // count is the running total of this request in the test, so each step passes the next
        // number and an extra request anywhere shows up here.
        auto expectSent = [&](size_t count, int32_t pointId, bool calm, bool buy) {
            ASSERT_TRUE(answered(count));
            ASSERT_EQ(requestsOf(kCmd).size(), count);
            // Starts as true, so a check that expects no tag passes only if the bytes were really
            // searched.
            bool tag4 = true;
            const ORVL::TGeneralChannelsOptParamIn in = lastRequest(&tag4);
            EXPECT_EQ(in.uid, uid);
            EXPECT_EQ(in.petId, P::kFullGeneral);
            EXPECT_EQ(in.pointIndex, pointId);
            EXPECT_EQ(in.advanced, calm);
            EXPECT_EQ(in.third, buy);
            EXPECT_EQ(tag4, buy) << "tag 4 only when true";
        };
        // The input lock is released when the effect ends, so waiting for 0 waits for the effect;
        // 300 frames is the limit.
        auto untilUnlocked = [&] { return screen.tickUntil([&] { return s->m_nInputLockCount == 0; }, 300); };
        {
            SCOPED_TRACE("the opening button, then the effect under the lock and the refill");
            tapPoint(13);
            answerOnce(0, grown(P::kFullGeneral, 3, 30));
            tapPanel(s->m_pClosePanel, ChnlPointClosePanel::kOpenButton);
            expectSent(1, 39, false, false);
            screen.tick();
            ChnlPointItem* p = item(13);
            ASSERT_NE(p->m_pEffect, nullptr);
            EXPECT_TRUE(copyOf(p->m_pEffect, ChnlPointItem::kEffectObject, 0));
            EXPECT_EQ(p->m_pEffect->getX(), 5);
            EXPECT_EQ(s->m_nInputLockCount, 1);
            EXPECT_EQ(p->m_nTypeId, 0) << "redrawn only when the effect ends";
            // Both kinds of input are tried while the lock is 1: the key would leave the screen
            // and the tap would move the selection to 12.
            screen.pressKey(SceneBase::kKeyBack);
            tapPoint(12);
            EXPECT_EQ(point(), s) << "the back key did nothing";
            EXPECT_EQ(s->m_nSelPoint, 13) << "the tap did nothing";
            ASSERT_TRUE(untilUnlocked());
            // The finished effect is hidden but stays on the item, which is why the next step
            // still finds it.
            EXPECT_FALSE(p->m_pEffect->isVisible());
            EXPECT_EQ(s->m_nSelPoint, 13);
            EXPECT_EQ(p->m_nTypeId, 3);
            EXPECT_TRUE(shownOnScene(s->m_pInfoPanel)) << "the opened point shows the training panel";
            EXPECT_EQ(s->m_pInfoPanel->m_nIndex, 38);
        }
        {
            SCOPED_TRACE("a second success replaces the first effect");
            CAction* first = item(13)->m_pEffect;
            // The general comes back unchanged: success alone starts the effect, whether or not
            // the point has a new value.
            answerOnce(0, general(P::kFullGeneral));
            tapPanel(s->m_pInfoPanel, ChnlInfoPanel::kTrainButton);
            expectSent(2, 39, false, false);
            screen.tick();
            ASSERT_NE(item(13)->m_pEffect, nullptr);
            EXPECT_NE(item(13)->m_pEffect, first);
            // The icon and the new effect make two. A third would mean that the old effect was
            // left on the item.
            EXPECT_EQ(screen.findAll<CAction>(item(13)).size(), 2u) << "the icon and one effect";
            ASSERT_TRUE(untilUnlocked());
        }
        {
            SCOPED_TRACE("with calming pills, and paid in yuanbao");
            answerOnce(0, general(P::kFullGeneral));
            tapPanel(s->m_pInfoPanel, ChnlInfoPanel::kCalmButton);
            expectSent(3, 39, true, false);
            ASSERT_TRUE(untilUnlocked());
            // With no calming pills left the panel offers the yuanbao button. It is refilled by
            // selecting the point again, hence the tap on the next line.
            data()->m_stLoginData.items[P::kCalmItem] = 0;
            tapPoint(13);
            answerOnce(0, general(P::kFullGeneral));
            tapPanel(s->m_pInfoPanel, ChnlInfoPanel::kBuyButton);
            // Both flags are set here: paying in yuanbao is still a training with calming pills,
            // and this is the request that carries tag 4.
            expectSent(4, 39, true, true);
            ASSERT_TRUE(untilUnlocked());
        }
        {
            SCOPED_TRACE("a gold point asks first; only OK sends");
            // Position 4 holds the value 70 of quality 5, the highest, so training it could only
            // lose.
            tapPoint(4);
            ASSERT_EQ(s->m_pInfoPanel->m_nQuality, 5);
            tapPanel(s->m_pInfoPanel, ChnlInfoPanel::kTrainButton);
            screen.tick();
            ASSERT_NE(s->m_pOkCancelDialog, nullptr);
            EXPECT_EQ(screen.joinedTexts(s->m_pOkCancelDialog), "当前属性已经是最大值，是否修炼？");
            // The dialog reports its buttons through these two values, by which the scene knows
            // what the player's answer belongs to.
            EXPECT_EQ(s->m_nDialogValue, PetChnlPointScene::kDlgTrainGoldOk);
            EXPECT_EQ(s->m_nCancelDialogValue, PetChnlPointScene::kDlgTrainGoldCancel);
            tapDialog(s->m_pOkCancelDialog, 2);
            // A few frames pass so that a request wrongly caused by cancel would have time to
            // appear in the count.
            screen.tick(3);
            EXPECT_EQ(requestsOf(kCmd).size(), 4u) << "cancel sends nothing";
            tapPanel(s->m_pInfoPanel, ChnlInfoPanel::kTrainButton);
            // The answer may be queued after this tap, because the tap only opens the dialog; the
            // request leaves with OK.
            answerOnce(0, general(P::kFullGeneral));
            tapDialog(s->m_pOkCancelDialog, 1);
            expectSent(5, 30, false, false);
            ASSERT_TRUE(untilUnlocked());
        }
        {
            SCOPED_TRACE("111 without a sect, with a sect (the tip pop-up made once), another refusal");
            // Leaves the gold point for a blue one, so the training button sends at once without
            // asking.
            tapPoint(2);
            // The same code 111 leads to two outcomes, and the player's sect decides: 0 gives a
            // notice, a real sect the tip pop-up.
            data()->m_stProfile.masterId = 0;
            answerOnce(111, general(P::kFullGeneral));
            tapPanel(s->m_pInfoPanel, ChnlInfoPanel::kTrainButton);
            ASSERT_TRUE(answered(6));
            screen.tick();
            EXPECT_NE(dialogText().find("加入门派后可兑换(战胜华山首个敌人可加入)"), std::string::npos) << dialogText();
            EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
            EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
            // A refusal starts no effect, so the lock must not have been taken; a lock left behind
            // would block the taps that follow.
            EXPECT_EQ(s->m_nInputLockCount, 0);
            tapDialog(s->m_pOkDialog, 1);
            data()->m_stProfile.masterId = PetChnlPointScene::kFirstSect;
            PetChnlPointTipPanel* made = nullptr;
            // Two refusals, requests 7 and 8, must show one and the same pop-up object. It is
            // closed after the first round so that the second has to show it again, and it stays
            // open after the second.
            for (int round = 0; round < 2; ++round) {
                answerOnce(111, general(P::kFullGeneral));
                tapPanel(s->m_pInfoPanel, ChnlInfoPanel::kTrainButton);
                ASSERT_TRUE(answered(7 + round));
                screen.tick();
                ASSERT_NE(s->m_pTipPanel, nullptr);
                EXPECT_TRUE(s->hasPopComponent(s->m_pTipPanel));
                EXPECT_NE(screen.joinedTexts(s->m_pTipPanel).find("如何获得修炼丹"), std::string::npos);
                EXPECT_NE(screen.joinedTexts(s->m_pTipPanel).find("江湖中战胜敌人掉落"), std::string::npos);
                if (round == 0)
                    made = s->m_pTipPanel;
                EXPECT_EQ(s->m_pTipPanel, made) << "made once";
                if (round == 0) {
                    tapSprite(s->m_pTipPanel, PetChnlPointTipPanel::kCloseSprite, s->m_pTipPanel->getX(),
                              s->m_pTipPanel->getY());
                    screen.tick();
                    EXPECT_FALSE(s->hasPopComponent(s->m_pTipPanel));
                }
            }
            answerOnce(7, general(P::kFullGeneral));
            // The pop-up left open by the second round must go before the training button can be
            // tapped.
            tapSprite(s->m_pTipPanel, PetChnlPointTipPanel::kCloseSprite, s->m_pTipPanel->getX(),
                      s->m_pTipPanel->getY());
            screen.tick();
            tapPanel(s->m_pInfoPanel, ChnlInfoPanel::kTrainButton);
            ASSERT_TRUE(answered(9));
            screen.tick();
            std::string refusal;
            // The expected text comes from the client's own message function, so the test follows
            // a change of wording.
            getErrMsg(7, refusal);
            EXPECT_NE(dialogText().find(refusal), std::string::npos) << dialogText();
            EXPECT_EQ(s->m_nInputLockCount, 0);
            tapDialog(s->m_pOkDialog, 1);
        }
        {
            SCOPED_TRACE("a line sent without points opens its first point from the opening panel");
            // One line without points is a different case from no line at all: the reply then adds
            // its first point to a line that already exists.
            general(P::kNoLineGeneral).general.channels = {ORVL::TGeneralChannel()};
            s = open(P::kNoLineGeneral, 1);
            ASSERT_EQ(s->m_nSelPoint, 0);
            answerOnce(0, grown(P::kNoLineGeneral, 1, 5));
            tapPanel(s->m_pClosePanel, ChnlPointClosePanel::kOpenButton);
            ASSERT_TRUE(answered(10));
            EXPECT_EQ(lastRequest().petId, P::kNoLineGeneral);
            // The first point of the first line has index 0 and therefore id 1.
            EXPECT_EQ(lastRequest().pointIndex, 1);
            screen.tick();
            EXPECT_EQ(s->m_nInputLockCount, 1) << "the effect plays on the first point";
            ASSERT_TRUE(screen.tickUntil([&] { return s->m_nInputLockCount == 0; }, 300));
            EXPECT_EQ(item(0)->m_nTypeId, 1);
            EXPECT_TRUE(shownOnScene(s->m_pInfoPanel));
        }
    }
    {
        SCOPED_TRACE("the tip pop-up's go button shows the world map, pushed");
        PetChnlPointScene* s = open(P::kFullGeneral, 1);
        ASSERT_NE(s, nullptr);
        // The pop-up is opened directly here, without a refused request before it.
        s->showPetChnlPointPanel();
        screen.tick();
        PetChnlPointTipPanel* tip = s->m_pTipPanel;
        ASSERT_NE(tip->m_pGoButton, nullptr);
        EXPECT_EQ(tip->m_pGoButton->getX(), 260);
        EXPECT_EQ(tip->m_pGoButton->getY(), 121);
        tapComponent(tip->m_pGoButton, tip->getX(), tip->getY());
        screen.tick(2);
        // The world map is both the last entry of the history and the current scene, which shows
        // that it was pushed.
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_WORLD_MAP);
        EXPECT_NE(screen.currentScene(SCENE_WORLD_MAP), nullptr);
    }
    struct Row {
        const char* what;
        bool key;
    };
    for (const Row& r : {Row{"the back button", false}, Row{"the back key", true}}) {
        SCOPED_TRACE(r.what);
        TScenePara para;
        // The cultivation screen is first opened on the rebuild panel, so the way back has to
        // switch it to the meridian panel. Merely showing the old screen again would leave
        // PET_OPT_RENEW.
        para.arg = PET_OPT_RENEW;
        para.arg2 = P::kFullGeneral;
        showAfresh(SCENE_PET_OPT, &para, true);
        PetChnlPointScene* s = open(P::kFullGeneral, 2);
        ASSERT_NE(s, nullptr);
        if (r.key) {
            screen.pressKey(SceneBase::kKeyBack);
        } else {
            CABase* back = s->getScene()->GetSprite(PetChnlPointScene::kBackSprite);
            ASSERT_NE(back, nullptr);
            tapComponent(back);
        }
        screen.tick(2);
        auto* opt = screen.currentScene<PetOptScene>(SCENE_PET_OPT);
        ASSERT_NE(opt, nullptr);
        EXPECT_EQ(opt->m_nCurPanel, PET_OPT_CHNL);
        EXPECT_EQ(opt->m_nPetId, P::kFullGeneral);
    }
}

TEST_F(ChnlPointTest, StripsShowEachPointsFrameIconAndDigits) {
    PetChnlPointScene* s = open(P::kFullGeneral, 2);
    ASSERT_NE(s, nullptr);
    // The digits' place is measured inside their item, so the anchor of the first item serves for
    // all rows.
    CABase* valueAnchor = item(0)->m_pValueAnchor;
    ASSERT_NE(valueAnchor, nullptr);
    struct Row {
        const char* what;
        int position;
        int frame;
        int iconKind; // -1: no icon
        const char* digits;
        int digitsDx;
    };
    // The digits move by their length: "+5" has two characters and stands 10 right of the anchor,
    // "+15" has three and stands on it, "+500" has four and stands 10 left. Frames 1 to 5 are the
    // qualities, 6 marks the point to open and 0 is the rest.
    const Row rows[] = {
        {"white 5: right of the anchor", 0, 1, 1, "+5", 10},
        {"green 15", 1, 2, 2, "+15", 0},
        {"blue 30", 2, 3, 3, "+30", 0},
        {"purple 50: on the anchor", 3, 4, 4, "+50", 0},
        {"gold 70", 4, 5, 5, "+70", 0},
        {"500 in no range: frame 0 with icon and digits, left of the anchor", 5, 0, 6, "+500", -10},
        {"a type missing from the table: icon 0", 6, 0, 0, "+30", 0},
        {"the point to open", 13, 6, -1, nullptr, 0},
        {"a placeholder", 14, 0, -1, nullptr, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ChnlPointItem* p = item(r.position);
        EXPECT_EQ(p->m_nIndex, 25 + r.position);
        EXPECT_EQ(p->m_pFrameSprite->m_nSubIndex, r.frame);
        if (r.iconKind < 0) {
            // An unopened point has no icon object at all, while its digits exist and are hidden.
            EXPECT_EQ(p->m_pIcon, nullptr);
            EXPECT_FALSE(p->m_pValueText->isVisible());
        } else {
            ASSERT_NE(p->m_pIcon, nullptr);
            EXPECT_TRUE(copyOf(p->m_pIcon, ChnlPointItem::kIconObject, r.iconKind));
            EXPECT_TRUE(p->m_pValueText->isVisible());
            EXPECT_EQ(std::string(p->m_pValueText->getString()), r.digits);
            EXPECT_EQ(p->m_pValueText->getX(), valueAnchor->getX() + r.digitsDx);
        }
    }
    EXPECT_EQ(item(13)->m_pFrameSprite->m_nSubIndex, 6);
    // 13 = 2 * 5 + 3, so strip 2 holds the next slot 3. Strip 0 is full and has -1.
    EXPECT_EQ(s->m_pStrips[2]->m_nNextSlot, 3) << "the strip of position 13";
    EXPECT_EQ(s->m_pStrips[0]->m_nNextSlot, -1);
}

TEST_F(ChnlPointTest, PanelsShowTheirPointsCostsAndStocks) {
    // Pixels are needed for the screenshot at the end of this test.
    screen.setPixels(true);
    PetChnlPointScene* s = open(P::kFullGeneral, 1);
    ASSERT_NE(s, nullptr);
    ChnlInfoPanel* info = s->m_pInfoPanel;
    ChnlPointClosePanel* close = s->m_pClosePanel;
    // A sprite id that the panel lacks reads as hidden.
    auto visible = [](StudioWindow* w, int id) {
        CSprite* sprite = ScreenHarness::spriteOf(w, id);
        return sprite != nullptr && sprite->isVisible();
    };
    {
        SCOPED_TRACE("a blue point of 30 with exactly the calming pills needed");
        tapPoint(2);
        ASSERT_TRUE(shownOnScene(info));
        EXPECT_EQ(info->m_nIndex, 2);
        EXPECT_EQ(info->m_nQuality, 3);
        EXPECT_TRUE(visible(info, ChnlInfoPanel::kCalmButton));
        EXPECT_FALSE(visible(info, ChnlInfoPanel::kBuyButton));
        EXPECT_FALSE(info->m_pYuanbaoCostText->isVisible());
        // The same colour can appear in signed or unsigned decimal: -13408513 is FF3366FF, and
        // 4294940979 is FFFF9933. The line after next compares the laid-out runs in hexadecimal.
        const std::string current = kKey + "当前属性:[meta fontSize=\"18\" fontColor=\"-13408513\" /]外防+30" +
                                    "[meta fontSize=\"18\" fontColor=\"4294940979\" /](最高99)";
        EXPECT_EQ(chnlCurAttrText(3, 30), current);
        EXPECT_EQ(roadtest::labelText(info->m_pCurAttrText), current);
        EXPECT_EQ(runs(info->m_pCurAttrText), "[18|FFFFED9B]当前属性:[18|FF3366FF]外防+30[18|FFFF9933](最高99)");
        EXPECT_EQ(chnlCanGenText(3),
                  kKey + "该穴能炼出[meta fontSize=\"18\" fontColor=\"4278255360\" /]气血,外防" + kKey + "属性");
        EXPECT_EQ(runs(info->m_pCanGenText), "[18|FFFFED9B]该穴能炼出[18|FF00FF00]气血,外防[18|FFFFED9B]属性");
        EXPECT_EQ(std::string(info->m_pCaptionText->getString()), "穴3");
        EXPECT_EQ(std::string(info->m_pTrainCostText->getString()), std::to_string(P::kTrainCost));
        EXPECT_EQ(std::string(info->m_pCalmPillCostText->getString()), std::to_string(P::kCalmNeed));
        // Quality 3 puts the first sprite at frame 2 and the second at frame 3, so the two frame
        // counts must not be mixed up.
        EXPECT_EQ(info->m_pQualitySprite->m_nSubIndex, 2);
        EXPECT_EQ(info->m_pQualitySprite2->m_nSubIndex, 3);
        const std::string t = "[meta fontSize=\"16\" fontColor=\"";
        const std::string k = t + "4294962587\" /]";
        // Normal training offers white to purple and calming pills offer green to gold, so each
        // tip names four colours and the ranges are shifted by one.
        EXPECT_EQ(chnlTrainTipText(false), k + "可炼出" + t + "4294967295\" /]白" + k + "/" + t + "4278255360\" /]绿" +
                                               k + "/" + t + "4281558783\" /]蓝" + k + "/" + t + "4290850779\" /]紫" +
                                               k + "穴位");
        EXPECT_EQ(chnlTrainTipText(true), k + "可炼出" + t + "4278255360\" /]绿" + k + "/" + t + "4281558783\" /]蓝" +
                                              k + "/" + t + "4290850779\" /]紫" + k + "/" + t + "4294940979\" /]金" +
                                              k + "穴位");
        EXPECT_EQ(runs(info->m_pNormalTip),
                  "[16|FFFFED9B]可炼出[16|FFFFFFFF]白[16|FFFFED9B]/[16|FF00FF00]绿[16|FFFFED9B]/"
                  "[16|FF3366FF]蓝[16|FFFFED9B]/[16|FFC12FDB]紫[16|FFFFED9B]穴位");
        EXPECT_EQ(runs(info->m_pCalmTip),
                  "[16|FFFFED9B]可炼出[16|FF00FF00]绿[16|FFFFED9B]/[16|FF3366FF]蓝[16|FFFFED9B]/"
                  "[16|FFC12FDB]紫[16|FFFFED9B]/[16|FFFF9933]金[16|FFFFED9B]穴位");
    }
    {
        SCOPED_TRACE("one calming pill short: the yuanbao button and price");
        // The panel reads the stock when a point is selected, so the change shows only with the
        // tap on another point.
        data()->m_stLoginData.items[P::kCalmItem] = P::kCalmNeed - 1;
        tapPoint(3);
        EXPECT_FALSE(visible(info, ChnlInfoPanel::kCalmButton));
        EXPECT_TRUE(visible(info, ChnlInfoPanel::kBuyButton));
        EXPECT_TRUE(info->m_pYuanbaoCostText->isVisible());
        // The price covers the whole need, although only one pill is missing: the pills in stock
        // do not lower it.
        EXPECT_EQ(std::string(info->m_pYuanbaoCostText->getString()), std::to_string(P::kCalmNeed * P::kCalmPrice));
    }
    {
        SCOPED_TRACE("the opening panel on the next point and on a later one");
        open(P::kFullGeneral, 2);
        tapPoint(13);
        ASSERT_TRUE(shownOnScene(close));
        EXPECT_FALSE(shownOnScene(info));
        EXPECT_EQ(close->m_nIndex, 38);
        EXPECT_TRUE(close->m_pCostText->isVisible());
        EXPECT_EQ(std::string(close->m_pCostText->getString()), std::to_string(P::kOpenCost));
        EXPECT_TRUE(visible(close, ChnlPointClosePanel::kOpenButton));
        EXPECT_TRUE(visible(close, ChnlPointClosePanel::kCanOpenSprite));
        EXPECT_FALSE(visible(close, 4));
        EXPECT_FALSE(visible(close, 5));
        EXPECT_EQ(runs(close->m_pCanGenText), "[18|FFFFED9B]该穴能炼出[18|FF00FF00]气血,外防[18|FFFFED9B]属性");
        // Position 16 has index 25 + 16 = 41 and lies behind the unopened point 13. It cannot be
        // opened yet, so cost and button go and sprites 4 and 5 stand in their place.
        tapPoint(16);
        EXPECT_EQ(close->m_nIndex, 41);
        EXPECT_FALSE(close->m_pCostText->isVisible());
        EXPECT_FALSE(close->m_pCostLabel->isVisible());
        EXPECT_FALSE(visible(close, ChnlPointClosePanel::kOpenButton));
        EXPECT_FALSE(visible(close, ChnlPointClosePanel::kCanOpenSprite));
        EXPECT_TRUE(visible(close, 4));
        EXPECT_TRUE(visible(close, 5));
    }
    {
        SCOPED_TRACE("the own hero pays double; a general with no lines opens index 0");
        const int32_t hero = 10001;
        // Without any line the first point is still offered, at index 0 and with a cost.
        general(hero).general.channels.clear();
        open(hero, 1);
        ASSERT_TRUE(shownOnScene(close));
        EXPECT_EQ(close->m_nIndex, 0);
        EXPECT_TRUE(close->m_pCostText->isVisible());
        EXPECT_EQ(std::string(close->m_pCostText->getString()), std::to_string(2 * P::kOpenCost));
    }
    {
        SCOPED_TRACE("a point id missing from the table");
        general(P::kNoLineGeneral).general.channels = {P::cycleLine(25), P::cycleLine(25), P::cycleLine(25),
                                                       P::cycleLine(25), P::cycleLine(3)};
        open(P::kNoLineGeneral, 5);
        ASSERT_TRUE(shownOnScene(info));
        EXPECT_EQ(info->m_nIndex, 102);
        // A missing row gives an empty caption and zero costs, and the panel still shows.
        EXPECT_EQ(std::string(info->m_pCaptionText->getString()), "");
        EXPECT_EQ(std::string(info->m_pTrainCostText->getString()), "0");
        EXPECT_EQ(std::string(info->m_pCalmPillCostText->getString()), "0");
        // With no kinds to name, the coloured part stays empty between the two key texts.
        EXPECT_EQ(chnlCanGenText(103),
                  kKey + "该穴能炼出[meta fontSize=\"18\" fontColor=\"4278255360\" /]" + kKey + "属性");
        EXPECT_EQ(roadtest::labelText(info->m_pCanGenText), chnlCanGenText(103));
        // Position 3 is the next point to open, and a missing row makes its cost read "0" as well.
        tapPoint(3);
        ASSERT_TRUE(shownOnScene(close));
        EXPECT_EQ(std::string(close->m_pCostText->getString()), "0");
    }
    {
        SCOPED_TRACE("the screen with the training panel open, painted");
        // The screen is opened again because the steps before left it on another general's line.
        PetChnlPointScene* shown = open(P::kFullGeneral, 2);
        ASSERT_NE(shown, nullptr);
        tapPoint(2);
        ASSERT_TRUE(shownOnScene(shown->m_pInfoPanel));
        screen.tick(2);
        // The line in training is drawn as far as its progress, cut there with its word.
        screen.allowCut("脉2");
        const ScreenHarness::Shot shot = screen.shoot("meridian_point_training", "pet");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
}

TEST_F(ChnlPointTest, TheFormationsMeridianRowSumsTheKindsAndShowsItsWayOnlyOnTheOwnTeam) {
    // The formation's player over the point types; its header opens the row.
    petfix::dressFormation(*data());
    // The header is tapped only while no row is open, so a row kept from an earlier step is used
    // as it is.
    auto openRow = [&]() -> PetChnlInfo* {
        if (infoRow<PetChnlInfo>() == nullptr)
            tapInfoRow(infoHeader(PetMainScene::kChnlHeader));
        return infoRow<PetChnlInfo>();
    };
    {
        SCOPED_TRACE("the own team: without meridians every kind reads +0, the way to cultivate shows");
        // Position 1 of the fixture's team is Star4, the general whose lines are cleared here and
        // who is selected below.
        general(petfix::kStar4).general.channels.clear();
        ASSERT_NE(showFormation(100), nullptr);
        select(1);
        PetChnlInfo* row = openRow();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(data()->m_bShowingOwnTeam);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(std::string(row->m_pAttrText[k]->getString()), "+0") << "kind " << k + 1;
        // The sprite is part of the row in both cases; only its visibility tells the own team from
        // another player's.
        EXPECT_TRUE(row->getScene()->GetSprite(PetChnlInfo::kOwnTeamSprite)->isVisible());
    }
    {
        SCOPED_TRACE("another player's general: its sums, without the way to cultivate");
        TTeamAllInfo other = petfix::otherTeam(petfix::kStrangerUid);
        // Seven points are one full cycle, so each type occurs once and each sum equals a single
        // value. The hired general at position 0 carries them.
        other.m_vTeamGenerals[0].general.channels = {P::cycleLine(7)};
        // The other team is passed in for showing, so the player's own generals stay as they were.
        ASSERT_NE(showFormation(0, 0, 2, 0, &other), nullptr);
        EXPECT_FALSE(data()->m_bShowingOwnTeam);
        PetChnlInfo* row = openRow();
        ASSERT_NE(row, nullptr);
        // Types 1 to 6 add their values to kinds 1 to 6; the missing type adds to none.
        const char* const sums[10] = {"+5", "+15", "+30", "+50", "+70", "+500", "+0", "+0", "+0", "+0"};
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(std::string(row->m_pAttrText[k]->getString()), sums[k]) << "kind " << k + 1;
        EXPECT_FALSE(row->getScene()->GetSprite(PetChnlInfo::kOwnTeamSprite)->isVisible());
    }
}

} // namespace chnlpointtest
