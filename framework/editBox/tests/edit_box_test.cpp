// The edit box: what it shows, the input prompt that replaces the system's
// input alert, and which box receives keyboard notifications.
#include <algorithm>
#include <map>

#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "EditBoxPrompt.h"
#include "StringItem.h"
#include "editbox_fixture.h"

using tessel::CCEditBox;
using tessel::CCEditBoxImplLinux;
using tessel::EditBoxPrompt;
using tessel::osize;

namespace {

// Keeps two logs: changed holds just the texts, while events mixes them with the begin and end
// calls, so that a test can compare the order of the three callbacks as well as their number.
struct Recorder : tessel::CCEditBoxDelegate {
    std::vector<std::string> changed;
    std::vector<std::string> events; // "begin", "end" and "changed:" with the text, in order
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override {
        (void)box;
        changed.push_back(text);
        events.push_back("changed:" + text);
    }
    void editBoxEditingDidBegin(CCEditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(CCEditBox*) override { events.push_back("end"); }
};

// Holds one box on a fresh root and a recorder as its delegate. The box is not in the root's tree
// unless a test appends it; most checks call it directly.
class EditBoxTest : public editboxtest::RootTest {
protected:
    // The base goes first because it creates the application root, on which the box later opens
    // its prompt.
    void SetUp() override {
        RootTest::SetUp();
        box = CCEditBox::create(osize(300, 30), 24);
        box->setPosition(100, 200);
        box->setSize(osize(300, 30));
        box->setPlaceHolder("请输入账号");
        box->setDelegate(&recorder);
    }
    // The box goes before the root does, since deleting it also closes a prompt that is still
    // open. A test that deleted the box itself sets the pointer to null, and deleting null does
    // nothing.
    void TearDown() override {
        delete box;
        RootTest::TearDown();
    }
    // Taps the box and answers the prompt it opened.
    EditBoxPrompt* open() {
        // The lift comes with no press before it, and (-50, 900) lies far outside the 300 x 30
        // box: the box opens its prompt on the lift itself and leaves the hit test to its parent.
        EXPECT_TRUE(box->touchEventUp(-50, 900)) << "consumed wherever the touch ends";
        EditBoxPrompt* prompt = box->getImpl()->getPrompt();
        EXPECT_NE(nullptr, prompt);
        return prompt;
    }
    // Plays one whole round: tap, type, answer. A prompt starts with an empty field and not with
    // the text of the box, so a confirmed round replaces the old text, and enter("") empties it.
    void enter(const char* utf8, bool confirm = true) {
        EditBoxPrompt* prompt = open();
        if (prompt == nullptr)
            return;
        prompt->typeText(utf8);
        if (confirm)
            prompt->confirm();
        else
            prompt->cancel();
        tessel::SystemManager::gc();
    }
    // getText() also writes the character count to its argument; it is dropped here because the
    // tests that use this helper compare bytes alone.
    std::string text() {
        int length = -1;
        return box->getText(length);
    }

    CCEditBox* box = nullptr;
    Recorder recorder;
};

TEST_F(EditBoxTest, ShowsConfirmedTextOrThePlaceholder) {
    EXPECT_EQ(std::vector<std::string>{"请输入账号"}, drawnTexts(*box)) << "a new box shows its placeholder";
    box->setText("");
    EXPECT_EQ(std::vector<std::string>{"请输入账号"}, drawnTexts(*box));

    enter("Li Bai");
    EXPECT_EQ("Li Bai", text());
    EXPECT_EQ(std::vector<std::string>{"Li Bai"}, drawnTexts(*box));

    enter(u8"你好"); // typed text arrives as UTF-8
    int length = 0;
    EXPECT_STREQ("你好", box->getText(length));
    EXPECT_EQ(4u, std::string(box->getText(length)).size()) << "GBK bytes";
    EXPECT_EQ(2, length) << "counted in characters";
    EXPECT_EQ(std::vector<std::string>{"你好"}, drawnTexts(*box));

    enter("x", false);
    EXPECT_EQ("你好", text()) << "cancel leaves the text";

    enter("");
    EXPECT_EQ("", text()) << "confirming an empty field empties the box";
    EXPECT_EQ(std::vector<std::string>{"请输入账号"}, drawnTexts(*box));
    // The setText("") at the start left no entry: text set by the program is not reported to the
    // delegate, text confirmed in a prompt is.
    EXPECT_EQ((std::vector<std::string>{"Li Bai", "你好", ""}), recorder.changed)
        << "one change per confirmed prompt, none for cancel";

    box->setText("x");
    box->setPlaceHolder("请输入密码");
    EXPECT_EQ(std::vector<std::string>{"x"}, drawnTexts(*box)) << "a placeholder set over text stays hidden";
    box->setText("");
    EXPECT_EQ(std::vector<std::string>{"请输入密码"}, drawnTexts(*box));
}

// The dots are a matter of drawing alone: the box must still hand out the real text, while neither
// it nor its prompt may draw it.
TEST_F(EditBoxTest, SecureBoxShowsOneDotPerCharacter) {
    box->setInputFlag(tessel::EDIT_BOX_INPUT_FLAG_SECURE);
    box->setInputFlag(5); // above 4: nothing changes
    box->setText("");
    EXPECT_EQ(std::vector<std::string>{"请输入账号"}, drawnTexts(*box));

    // Typing comes in two pieces to show that the dots are counted over the whole input. "ab" and
    // one Chinese character make 3 dots, though they take 4 bytes in GBK.
    EditBoxPrompt* prompt = open();
    ASSERT_NE(nullptr, prompt);
    prompt->typeText("ab");
    prompt->typeText(u8"好");
    EXPECT_STREQ("●●●", prompt->getShownText()) << "the prompt hides typed characters";
    std::vector<std::string> shown = drawnTexts(*prompt);
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), "●●●"));
    // Looks through the whole prompt, not just its field, so that the typed text cannot turn up in
    // another label.
    for (const std::string& t : shown)
        EXPECT_EQ(std::string::npos, t.find("ab")) << "typed text drawn: " << t;
    prompt->confirm();
    EXPECT_EQ("ab好", text());
    EXPECT_EQ(std::vector<std::string>{"●●●"}, drawnTexts(*box));
}

TEST_F(EditBoxTest, PromptAppliesTheMaximumLength) {
    struct Case {
        int max;
        std::vector<const char*> typed;
        const char* result;
    };
    // In the first case "ab" gives 2, "cd" would give 4 and is refused, "c" gives 3, and "d" would
    // give 4 and is refused too; a refusal does not stop later, shorter text. A limit of 0 takes
    // nothing, and -1 lets all 16 letters in.
    const Case cases[] = {
        {3, {"ab", "cd", "c", "d"}, "abc"},    // "cd" would pass the limit: refused whole
        {2, {u8"你", u8"好", u8"嗎"}, "你好"}, // a Chinese character counts 1
        {0, {"a"}, ""},
        {-1, {"abcdefghij", "klmnop"}, "abcdefghijklmnop"},
    };
    for (const Case& c : cases) {
        // The limit must be set before the prompt opens, because the prompt receives it in its
        // constructor.
        box->setMaxLength(c.max);
        EditBoxPrompt* prompt = open();
        ASSERT_NE(nullptr, prompt);
        for (const char* t : c.typed)
            prompt->typeText(t);
        prompt->confirm();
        tessel::SystemManager::gc();
        EXPECT_EQ(c.result, text()) << "max " << c.max;
    }
}

// One tick has to work through the whole queue in order: two characters, backspace takes the
// second, "A" is added, the malformed bytes are skipped, "B" is added and taken back, and return
// confirms "你A". What follows the return belongs to no prompt and must not wait for the next one.
TEST_F(EditBoxTest, WindowTextQueueFeedsThePromptOnItsTick) {
    EditBoxPrompt* prompt = open();
    ASSERT_NE(nullptr, prompt);
    EXPECT_TRUE(appIsTextInputActive());
    EXPECT_TRUE(box->getImpl()->isEditing());
    appPushTextInput(AppTextEvent{"\xe4\xbd\xa0\xe5\xa5\xbd", APP_TEXT_KEY_NONE}); // "你好" in UTF-8
    // One backspace removes a whole character, here two GBK bytes, and not a single byte.
    appPushTextInput(AppTextEvent{"", APP_TEXT_KEY_BACKSPACE});
    appPushTextInput(AppTextEvent{"A", APP_TEXT_KEY_NONE});
    appPushTextInput(AppTextEvent{"\xff\xfe", APP_TEXT_KEY_NONE}); // not UTF-8: dropped
    appPushTextInput(AppTextEvent{"B", APP_TEXT_KEY_NONE});
    appPushTextInput(AppTextEvent{"", APP_TEXT_KEY_BACKSPACE});
    appPushTextInput(AppTextEvent{"", APP_TEXT_KEY_RETURN});
    appPushTextInput(AppTextEvent{"late", APP_TEXT_KEY_NONE});
    root->handle(0.016f);
    EXPECT_EQ("你A", text());
    EXPECT_FALSE(appIsTextInputActive());
    EXPECT_FALSE(box->getImpl()->isEditing());
    AppTextEvent e;
    EXPECT_FALSE(appPopTextInput(&e)) << "input after the prompt closed is dropped";

    // Escape answers like the cancel button: "zzz" is thrown away and the text of the first round
    // stays.
    prompt = open();
    ASSERT_NE(nullptr, prompt);
    appPushTextInput(AppTextEvent{"zzz", APP_TEXT_KEY_NONE});
    appPushTextInput(AppTextEvent{"", APP_TEXT_KEY_ESCAPE});
    root->handle(0.016f);
    EXPECT_EQ("你A", text());
}

// What the text layer cannot draw never reaches the box: a character GBK lacks
// is dropped as it is typed, with one log line a text, and the rest is kept.
TEST_F(EditBoxTest, TypedCharactersOutsideGbkAreDroppedWithOneLogLine) {
    struct Case {
        const char* name;
        const char* typed;
        const char* kept; // GBK
        int logLines;
    };
    // The log count is per call of typeText(), so two dropped emoji still give one line. The first
    // literal is split in two because "b" is a hex digit: written in one piece, it would become
    // part of the escape before it.
    const Case cases[] = {
        {"an emoji between letters",
         "a\xf0\x9f\x98\x80"
         "b",
         "ab", 1},
        {"two emoji and a Chinese character", "\xf0\x9f\x98\x80\xe5\x90\x8d\xf0\x9f\x98\x81", "\xC3\xFB", 1},
        {"a Hangul syllable", "\xea\xb0\x80x", "x", 1},
        {"GBK alone", "\xe5\x90\x8d a", "\xC3\xFB a", 0},
        {"nothing GBK has", "\xf0\x9f\x98\x80", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the box so that the text kept from the case before cannot pass for the result of
        // this one.
        box->setText("");
        EditBoxPrompt* prompt = open();
        ASSERT_NE(nullptr, prompt);
        testing::internal::CaptureStderr();
        prompt->typeText(c.typed);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.logLines) << log;
        EXPECT_EQ(c.kept, prompt->getInput());
        EXPECT_EQ(c.kept, std::string(prompt->getShownText()));
        prompt->confirm();
        tessel::SystemManager::gc();
        EXPECT_EQ(c.kept, text());
        // When nothing was kept, the box draws its placeholder instead, so the comparison would
        // not hold for that case.
        if (*c.kept != '\0')
            EXPECT_EQ(std::vector<std::string>{c.kept}, drawnTexts(*box)) << "the box shows what it holds";
    }
}

// Covers three ways to touch an open prompt: a second tap on the box, a tap beside the panel and a
// tap on a button. Drawing, pop-up list and box text are checked after them.
TEST_F(EditBoxTest, PromptIsModalAndAnsweredByItsButtons) {
    EditBoxPrompt* prompt = open();
    ASSERT_NE(nullptr, prompt);
    box->touchEventUp(0, 0); // a second tap opens nothing more
    EXPECT_EQ(prompt, box->getImpl()->getPrompt());
    EXPECT_EQ(prompt, root->getPopComponent());
    std::vector<std::string> shown = drawnTexts(*prompt);
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), "请输入"));
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), "取消"));
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), "确定"));

    // The panel is centred: 400 x 170 on 800 x 480; confirm is at (240, 114) in it.
    const int px = 200, py = 155;
    prompt->typeText("ok");
    // The point (5, 5) lies outside the panel, whose corner is at (200, 155), and not merely
    // beside its buttons. The prompt consumes it and stays open.
    EXPECT_TRUE(prompt->touchEventDown(5, 5));
    EXPECT_TRUE(prompt->touchEventUp(5, 5)) << "outside the buttons: consumed, nothing happens";
    EXPECT_EQ(prompt, box->getImpl()->getPrompt());
    // The buttons are 120 wide, so cancel spans 40 to 160 and confirm 240 to 360 in the panel. The
    // lift at (450, 279) is 10 pixels inside confirm; it needs no press before it. The cancel tap
    // further down lands at (250, 279).
    EXPECT_TRUE(prompt->touchEventUp(px + 240 + 10, py + 114 + 10));
    EXPECT_EQ(nullptr, box->getImpl()->getPrompt());
    EXPECT_EQ(nullptr, root->getPopComponent());
    tessel::SystemManager::gc();
    EXPECT_EQ("ok", text());

    prompt = open();
    ASSERT_NE(nullptr, prompt);
    prompt->typeText("no");
    prompt->touchEventUp(px + 40 + 10, py + 114 + 10);
    EXPECT_EQ("ok", text());
}

// The field, the panel and both buttons are near-black or dark: everything the
// prompt writes is drawn light, also what the user is typing.
TEST_F(EditBoxTest, EditingBeginsWithThePromptAndEndsBeforeTheConfirmedTextIsTold) {
    enter("ok");
    enter("no", false);
    ASSERT_NE(nullptr, open());
    // Closing the keyboard from the box's side ends the prompt as a cancel does: the delegate
    // hears begin and end, but no change.
    box->getImpl()->closeKeyboard();
    tessel::SystemManager::gc();
    // Three rounds in order: confirmed, cancelled, closed by the keyboard. The text is told after
    // the end, so a delegate that reacts to a change finds the editing already over.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"begin", "end", "changed:ok", "begin", "end", "begin", "end"}));
    EXPECT_EQ("ok", text());
}

TEST_F(EditBoxTest, PromptDrawsItsTextsLightOnItsDarkParts) {
    EditBoxPrompt* prompt = open();
    ASSERT_NE(nullptr, prompt);
    prompt->typeText("Li Bai");
    // A label calls drawText once and afterwards reuses its texture, and the colour is recorded
    // with that call. This must therefore be the first time the prompt is drawn; an earlier draw
    // would leave nothing to read here.
    DrawRecorder::clear();
    prompt->draw();
    std::map<std::string, uint32_t> colours;
    for (const DrawCall& call : DrawRecorder::callsOf("drawText"))
        colours[call.text] = call.color;
    const std::map<std::string, uint32_t> expected = {
        {"请输入", 0xffffffffu}, {"Li Bai", 0xffffffffu}, {"取消", 0xffffffffu}, {"确定", 0xffffffffu}};
    // Comparing whole maps also shows that the prompt renders no other text than these four.
    EXPECT_EQ(expected, colours);
    prompt->cancel();
}

TEST_F(EditBoxTest, TapsThroughTheRootOpenAndAnswerThePrompt) {
    // The screen lives on the stack and the root does not own it, so both removals at the end are
    // needed: without them the root would keep a pointer to a dead screen after the test returns.
    tessel::Component screen;
    screen.setSize(800, 480);
    screen.append(box);
    root->setSize(800, 480);
    root->append(&screen);
    // The box is at (100, 200) and 300 x 30 in size, so this press reaches it at (50, 10).
    root->touchEventDown(150, 210);
    EXPECT_TRUE(root->touchEventUp(150, 210));
    EditBoxPrompt* prompt = box->getImpl()->getPrompt();
    ASSERT_NE(nullptr, prompt);
    prompt->typeText("tap");
    // The same spot is now left of the panel, which begins at x = 200, yet the root still gives
    // the tap to the prompt and not to the box.
    EXPECT_TRUE(root->touchEventDown(150, 210)) << "the box under the prompt gets nothing";
    EXPECT_TRUE(root->touchEventUp(150, 210));
    EXPECT_EQ(prompt, box->getImpl()->getPrompt());
    // This is (450, 279) on the screen or (250, 124) in the panel, which is within the confirm
    // button.
    root->touchEventDown(200 + 250, 155 + 124); // confirm
    root->touchEventUp(200 + 250, 155 + 124);
    EXPECT_EQ(nullptr, box->getImpl()->getPrompt());
    EXPECT_EQ("tap", text());
    root->remove(&screen);
    screen.remove(box);
}

TEST_F(EditBoxTest, DeletingTheBoxClosesItsPromptQuietly) {
    EditBoxPrompt* prompt = open();
    ASSERT_NE(nullptr, prompt);
    prompt->typeText("x");
    delete box;
    // Keeps TearDown from deleting the box a second time.
    box = nullptr;
    EXPECT_EQ(nullptr, root->getPopComponent());
    EXPECT_FALSE(appIsTextInputActive());
    tessel::SystemManager::gc();
    // Typed but unconfirmed text is dropped without a word to the delegate, which outlives the box
    // here.
    EXPECT_TRUE(recorder.changed.empty());
}

// The dispatcher is one slot shared by the boxes: creating a box takes it over, and deleting one
// empties it even though the first box still lives.
TEST_F(EditBoxTest, LatestBoxReceivesKeyboardNotifications) {
    EXPECT_EQ(box->getImpl(), CCEditBoxImplLinux::keyboardDispatcher());
    CCEditBox* second = CCEditBox::create(osize(100, 20), 20);
    EXPECT_EQ(second->getImpl(), CCEditBoxImplLinux::keyboardDispatcher());
    tessel::orect r;
    // The notifications alone switch the editing state, with no prompt open. The rectangles play
    // no part in the check, so one empty value serves for both.
    second->getImpl()->onKeyNotify("willShow", r, r);
    EXPECT_TRUE(second->getImpl()->isEditing());
    second->getImpl()->onKeyNotify("willHide", r, r);
    EXPECT_FALSE(second->getImpl()->isEditing());
    delete second;
    EXPECT_EQ(nullptr, CCEditBoxImplLinux::keyboardDispatcher()) << "deleting any box leaves none";
}

// Null means "leave it as it is", unlike an empty string, which clears the text and brings the
// placeholder back.
TEST_F(EditBoxTest, NullTextsAreIgnored) {
    box->setText("kept");
    box->setText(nullptr);
    box->setPlaceHolder(nullptr);
    EXPECT_EQ("kept", text());
    box->setText("");
    EXPECT_EQ(std::vector<std::string>{"请输入账号"}, drawnTexts(*box));
}

TEST(EditBoxText, ConvertsBetweenTheBoxTextAndUtf8) {
    // "名" is C3 FB in GB 18030 and E5 90 8D in UTF-8.
    EXPECT_EQ(CCEditBoxImplLinux::gb18030ToUtf8("\xC3\xFB"), "\xE5\x90\x8D");
    const std::string utf8 = u8"名字 a\u3000";
    const std::string box = CCEditBoxImplLinux::utf8ToGB18030(utf8);
    EXPECT_EQ(CCEditBoxImplLinux::gb18030ToUtf8(box), utf8);
    // Two Chinese characters, a space, "a" and the wide space U+3000 are one UTF-16 unit each,
    // which makes 5, whatever their number of bytes.
    EXPECT_EQ(CCEditBoxImplLinux::utf16Length(box), 5);
    // A conversion that fails gives an empty string and not the part that could be read.
    EXPECT_EQ(CCEditBoxImplLinux::gb18030ToUtf8("\x81"), "") << "a lead byte alone is not a text";
}

} // namespace
