// The upgrade result pop-up on the real client after the login road on "play",
// over a test scene that owns it: the book, skill and two-text lines, one copy
// on the owner's pop-ups however often it is shown, the buttons' close with the
// click sound without a listener, the taps handed to a listener that leaves it
// up, the owner hearing it leave, and a hide while hidden changing nothing.
#include "sects_screen.h"

#include <utility>

#include "CScene.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "UpgradeResultPanel.h"
#include "sound_recorder.h"

namespace sectstest {
namespace {

// A screen that owns the pop-up and hears what leaves its pop-ups.
struct PanelOwner : SceneBase {
    explicit PanelOwner(CProject* project) : SceneBase(project) {
        setProject(project);
        // A fixed size gives the centring checks known numbers to work from.
        setSize(800, 480);
    }
    void notifyPopComponentRemoved(Component* c) override {
        // The base handles the removal first; the record is an addition to its work, not a
        // replacement.
        SceneBase::notifyPopComponentRemoved(c);
        removed.push_back(c);
    }
    std::vector<Component*> removed;
};

// A listener that keeps every tap it hears.
struct TapListener : Component {
    bool itemAction(Component* source, Component* item) override {
        taps.push_back({source, item});
        // Reporting the tap as handled is what makes this listener the one in charge of closing.
        return true;
    }
    std::vector<std::pair<Component*, Component*>> taps;
};

class SectsResultPanelTest : public SectsScreenTest {
protected:
    // Counts by pointer instead of asking whether the panel is present, so a panel pushed twice
    // shows up as 2.
    int copiesOn(Component* owner, Component* panel) {
        int n = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            n += owner->getPopComponent(i) == panel;
        return n;
    }
    // The colour is 64 bits wide because the tags carry both unsigned values such as 4294967295
    // and negative signed ones.
    static std::string tag(int64_t colour) { return metaTag(18, colour); }
};

TEST_F(SectsResultPanelTest, ResultPanel) {
    ASSERT_TRUE(enterPlay());
    auto* owner = new PanelOwner(screen.mainProject());
    screen.show(owner);
    screen.tick();
    UpgradeResultPanel panel(owner);
    const int64_t white = 4294967295LL;
    {
        SCOPED_TRACE("two texts: the first in white, the second as given; popped centred under the mask");
        panel.show("当前无镖师可上阵", "[meta fontSize=\"18\" fontColor=\"4278255360\" /]快前往");
        EXPECT_EQ(text(panel.m_pNameText), tag(white) + "当前无镖师可上阵");
        EXPECT_EQ(text(panel.m_pResultText), "[meta fontSize=\"18\" fontColor=\"4278255360\" /]快前往");
        EXPECT_EQ(copiesOn(owner, &panel), 1);
        EXPECT_EQ(panel.getX(), (owner->getWidth() - panel.getWidth()) / 2);
        EXPECT_EQ(panel.getY(), (owner->getHeight() - panel.getHeight()) / 2);
        EXPECT_TRUE(owner->m_bPopMaskEnabled);
        EXPECT_EQ(owner->m_nPopMaskColor, 0xA0000000u);
        // Called while the panel is still up from the first show, which is what puts the re-push
        // to the test.
        panel.show(nullptr, "第二行");
        EXPECT_EQ(copiesOn(owner, &panel), 1) << "re-pushed, never stacked twice";
        EXPECT_EQ(text(panel.m_pNameText), tag(white)) << "a null first text leaves the tag";
        EXPECT_EQ(text(panel.m_pResultText), "第二行");
        EXPECT_EQ(owner->getPopComponent(), &panel) << "on top";
    }
    {
        SCOPED_TRACE("a book: its name in its skill's grade colour (signed), the level it holds");
        // Book 201 of play at level 2 uses skill 301, of grade 2.
        ORVL::TEscotericaLvl book;
        book.bookId = 201;
        book.level = 2;
        panel.show(book);
        // The grade colour is printed as a signed 32-bit number: -16711936 plus 2^32 is
        // 4278255360, the same green that the result line below writes unsigned. The texts are
        // compared as strings, so the two forms must not be mixed.
        EXPECT_EQ(text(panel.m_pNameText), tag(-16711936) + "金刚经");
        EXPECT_EQ(text(panel.m_pResultText), "[meta fontSize=\"18\" fontColor=\"4294967295\" /]        成功升级到"
                                             "[meta fontSize=\"18\" fontColor=\"4278255360\" /]2"
                                             "[meta fontSize=\"18\" fontColor=\"4294967295\" /] 重");
        EXPECT_FALSE(panel.m_bSkillMode);
        book.level = 7; // no such level row: the level held is still named
        panel.show(book);
        // Without a level row there is no skill to take a grade from, so the colour falls back to
        // grade 0 while the name still comes from the book.
        EXPECT_EQ(text(panel.m_pNameText), tag(ConfigManager::getColorByLevel(0)) + "金刚经");
        EXPECT_EQ(text(panel.m_pResultText), UpgradeResultPanel::resultLine(7));
        EXPECT_EQ(copiesOn(owner, &panel), 1);
    }
    {
        SCOPED_TRACE("a skill: its name in its grade colour, its level; a missing skill names nothing at level 0");
        // Skill 3132 of play: book 1's second level, layer 2, grade 4 (0xFFC12FDB, -4116517 signed).
        panel.show(3132);
        EXPECT_TRUE(panel.m_bSkillMode);
        EXPECT_EQ(text(panel.m_pNameText), tag(-4116517) + "易筋经");
        EXPECT_EQ(text(panel.m_pResultText), UpgradeResultPanel::resultLine(2));
        panel.show(99);
        EXPECT_EQ(text(panel.m_pNameText), tag(ConfigManager::getColorByLevel(0)));
        EXPECT_EQ(text(panel.m_pResultText), UpgradeResultPanel::resultLine(0));
    }
    {
        SCOPED_TRACE("without a listener sprites 0 and 2 close it with the click sound; the owner hears it leave");
        // The sound setting is turned on because the row expects a click to be recorded.
        data()->m_stSetting.soundOn = true;
        for (int tag : {UpgradeResultPanel::kConfirmSprite, UpgradeResultPanel::kCloseSprite}) {
            SCOPED_TRACE(tag);
            // Shown again for each sprite, since the tap of the round before has closed the panel.
            panel.show("一", "二");
            // Emptied after the show, so the list holds just what the tap removes; the exact
            // comparison below also fails if the owner is told twice.
            owner->removed.clear();
            lumora_test::SoundRecorder sounds;
            tapSprite(&panel, tag, panel.getX(), panel.getY());
            screen.tick();
            EXPECT_EQ(copiesOn(owner, &panel), 0);
            EXPECT_EQ(owner->removed, std::vector<Component*>{&panel});
            ASSERT_FALSE(lumora_test::SoundRecorder::recorded().empty());
            EXPECT_NE(lumora_test::SoundRecorder::recorded().back().path.find("click.ogg"), std::string::npos);
        }
    }
    {
        SCOPED_TRACE("with a listener the taps reach it with the panel as source, and the panel stays");
        TapListener listener;
        panel.setActionListener(&listener);
        panel.show("一", "二");
        // The panel is not shown again between the two taps: had the first one closed it, the
        // second would not reach the listener.
        for (int tag : {UpgradeResultPanel::kConfirmSprite, UpgradeResultPanel::kCloseSprite}) {
            tapSprite(&panel, tag, panel.getX(), panel.getY());
            screen.tick();
        }
        ASSERT_EQ(listener.taps.size(), 2u);
        // In each recorded pair the first member is the tapped sprite and the second is the panel.
        EXPECT_EQ(listener.taps[0].first, panel.getScene()->GetSprite(UpgradeResultPanel::kConfirmSprite));
        EXPECT_EQ(listener.taps[1].first, panel.getScene()->GetSprite(UpgradeResultPanel::kCloseSprite));
        EXPECT_EQ(listener.taps[0].second, &panel);
        EXPECT_EQ(listener.taps[1].second, &panel);
        EXPECT_EQ(copiesOn(owner, &panel), 1) << "closing is the listener's job";
        panel.hide();
        // The panel outlives this block and the listener does not, so the pointer is taken back
        // before the listener is destroyed.
        panel.setActionListener(nullptr);
    }
    {
        SCOPED_TRACE("hide when not shown changes nothing, also with another pop-up up");
        Component other;
        owner->addPopComponent(&other, true);
        owner->removed.clear();
        panel.hide();
        // The other pop-up must survive: hide has to look for the panel itself and not drop
        // whatever lies on top.
        EXPECT_EQ(owner->getPopComponentsCount(), 1);
        EXPECT_EQ(owner->getPopComponent(), &other);
        EXPECT_TRUE(owner->removed.empty());
        // The pop-up is a local of this block, so the owner has to let go of it before the block
        // ends.
        owner->removePopComponent(&other);
    }
    {
        SCOPED_TRACE("without an owner every show does nothing");
        UpgradeResultPanel ownerless(nullptr);
        ownerless.show("一", "二");
        ownerless.show(3132);
        // Not even the colour tag is written, which shows that the call stops before it touches
        // the texts.
        EXPECT_EQ(text(ownerless.m_pNameText), "");
        ownerless.hide();
    }
}

} // namespace
} // namespace sectstest
