// The interaction screen's head icons and speech bubble on the real client,
// over the beauty player: the icon's pictures, its ready mark by state and
// favour, its badge and focus and a real tap reaching the owner; the bubble's
// text box, its pauses and scroll on the test clock, and its disposal.
#include "interaction_screen.h"

#include <string>

#include "BeautyIconItem.h"
#include "CSprite.h"
#include "ChatPaoPao.h"
#include "PanelLayout.h"
#include "SystemManager.h"
#include "TextItem.h"

using namespace tessel;

namespace interactiontest {
namespace {

// Builds head icons and speech bubbles on the host scene of a started client and reads the result
// from their fields and child lists. The one test runs its blocks in order on the same host and
// the same player's data, so an edit in one block reaches the later ones unless it is undone.
// Components go to the host's recycle list, which takes over their deletion. A bubble is followed
// by ticking the test clock and asking the host whether it is still a child.
class BeautyInteractionIcons : public InteractionScreen {
protected:
    // The icon is owned by the recycle list but is not a child of the host, so it takes no taps
    // until a block appends it, as the tap block does.
    BeautyIconItem* addIcon(int beautyId, int x = 0, int y = 0) {
        auto* icon = new BeautyIconItem(project, beautyId);
        icon->setPosition(x, y);
        host->addToRecycleList(icon);
        return icon;
    }
    // The host is asked, not the bubble, because a disposed bubble is deleted a frame later and
    // its pointer may then only be compared.
    bool onHost(Component* c) { return host->getComponentIndexOf(c) >= 0; }
    // A bubble as the interaction scene makes one: its background picture, then the text.
    ChatPaoPao* newBubble(int w, int h) {
        // The bubble itself is not queued for deletion here: show() puts it on the host, and one
        // that is never shown stays the caller's. Its size is set before setString, as the text
        // box is measured from it.
        auto* bubble = new ChatPaoPao();
        background = copyProjectSprite(project, 706);
        host->addToRecycleList(background);
        bubble->append(background);
        bubble->setPosition(100, 100);
        bubble->setSize(w, h);
        return bubble;
    }
    // The picture of the latest bubble only; each newBubble call overwrites it.
    CSprite* background = nullptr;
};

TEST_F(BeautyInteractionIcons, IconsAndBubble) {
    {
        SCOPED_TRACE("the pictures of a ready beauty, bottom to top");
        BeautyIconItem* icon = addIcon(B::kReady);
        EXPECT_EQ(icon->getWidth(), 86);
        EXPECT_EQ(icon->getHeight(), 84);
        // Fatal on purpose: the lines below dereference all four pictures. The hidden focus frame
        // is a child too, so it counts.
        ASSERT_EQ(children(icon), (std::vector<Component*>{icon->m_pFocusFrame, icon->m_pFrame, icon->m_pHead,
                                                           icon->m_pReadyMark}));
        EXPECT_TRUE(copies(icon->m_pFocusFrame, projectAction(495, 0)));
        EXPECT_FALSE(icon->m_pFocusFrame->isVisible());
        EXPECT_TRUE(copies(icon->m_pFrame, projectAction(827, 0)));
        EXPECT_EQ(icon->m_pFrame->getX(), 3);
        EXPECT_EQ(icon->m_pFrame->getY(), 6);
        // The head's action number is the beauty's id less 1000, so id 1001 would show action 1.
        EXPECT_TRUE(copies(icon->m_pHead, projectAction(493, B::kReady - 1000)));
        EXPECT_EQ(icon->m_pHead->getX(), 11);
        EXPECT_EQ(icon->m_pHead->getY(), 14);
        EXPECT_TRUE(copies(icon->m_pReadyMark, projectAction(1757, 0)));
        EXPECT_EQ(icon->m_pReadyMark->getX(), 59);
        EXPECT_EQ(icon->m_pReadyMark->getY(), 14);
        EXPECT_FALSE(copies(addIcon(B::kOverFull)->m_pHead, icon->m_pHead)) << "each beauty her own head";

        icon->setItemFocus(true);
        EXPECT_TRUE(icon->m_pFocusFrame->isVisible());
        icon->setItemFocus(false);
        EXPECT_FALSE(icon->m_pFocusFrame->isVisible());
    }

    // A pursued beauty without a row; one pursued without a favour entry.
    data->m_stLoginData.beauties[1099] = ORVL::fixtures::beautyInfo(1099, 2);
    // The favour is set high so that the missing row alone can keep the mark away.
    data->m_stProfile.beautyFavors[1099] = 1000;
    data->m_stProfile.beautyFavors.erase(B::kHalfFavour);
    const struct {
        const char* name;
        int id;
        bool ready;
    } marks[] = {
        {"pursued, favour equal to her maximum", B::kReady, true},
        {"pursued, favour above her maximum", B::kOverFull, true},
        {"pursued, no favour maximum", B::kNoFavourMax, true},
        {"pursued, no favour entry", B::kHalfFavour, false},
        {"intimate with a full favour", B::kIntimate, false},
        {"known only", B::kKnown, false},
        {"not owned", B::kUnowned, false},
        {"pursued without a row", 1099, false},
    };
    // The mark is settled while the icon is built, so the player's data has to be edited before
    // addIcon; nothing refreshes the icon afterwards.
    for (const auto& m : marks) {
        SCOPED_TRACE(m.name);
        BeautyIconItem* icon = addIcon(m.id);
        EXPECT_EQ(icon->m_pReadyMark != nullptr, m.ready);
        EXPECT_EQ(icon->getComponentsCount(), m.ready ? 4 : 3);
    }
    data->m_stLoginData.beauties.erase(1099);

    {
        SCOPED_TRACE("setFlag twice leaves the second badge only, on top");
        BeautyIconItem* icon = addIcon(B::kReady);
        icon->setFlag(1);
        icon->setFlag(3);
        EXPECT_EQ(icon->m_nFlag, 3);
        // Four pictures of a ready beauty and one badge; a badge left over from setFlag(1) would
        // make six.
        EXPECT_EQ(icon->getComponentsCount(), 5);
        EXPECT_EQ(icon->getComponent(4), icon->m_pBadge);
        EXPECT_TRUE(copies(icon->m_pBadge, projectAction(1058, 3)));
        EXPECT_FALSE(icon->m_pBadge->isFocusable());
        EXPECT_EQ(icon->m_pBadge->getX(), 0);
        EXPECT_EQ(icon->m_pBadge->getY(), 0);
    }
    {
        SCOPED_TRACE("a tap on an icon reaches its owner");
        BeautyIconItem* icon = addIcon(B::kHalfFavour, 200, 300);
        icon->setIntValue(0, B::kHalfFavour);
        icon->m_bClickable = true;
        icon->setActionListener(host);
        // The icon covers 86 by 84 pixels from (200, 300), so the tap at (240, 340) falls well
        // inside it.
        host->append(icon);
        screen.tap(200 + 40, 300 + 40);
        ASSERT_EQ(interact->tapped, std::vector<Component*>{icon});
        EXPECT_EQ(icon->getIntValue(0), B::kHalfFavour);
        host->remove(icon);
        interact->tapped.clear();
    }

    {
        SCOPED_TRACE("a bubble without a text stays");
        ChatPaoPao* bubble = newBubble(260, 80);
        bubble->show(host);
        // Integer division gives 60 frames, about 1980 ms at 33 ms a frame, well past the 1.2 s
        // after which a one-line bubble goes.
        screen.tick(2000 / 33);
        EXPECT_TRUE(onHost(bubble));
        EXPECT_EQ(bubble->m_pTextItem, nullptr);
        bubble->dispose();
        EXPECT_FALSE(onHost(bubble)) << "deleted at the end of the next frame";
        screen.tick();
    }
    {
        SCOPED_TRACE("dispose of a bubble never shown does nothing");
        auto* bubble = new ChatPaoPao();
        bubble->dispose();
        // Had dispose queued the bubble, this frame would delete it, and the read and the delete
        // below would touch freed memory.
        screen.tick();
        EXPECT_EQ(bubble->m_pParent, nullptr);
        delete bubble; // not queued: still the test's
    }
    {
        SCOPED_TRACE("a one-line text is centred and read for a little over 1.2 s");
        ChatPaoPao* bubble = newBubble(260, 80);
        // The colour -1 is 0xFFFFFFFF as 32 bits, opaque white. Twelve full-width characters of 16
        // pixels need 192 of the box's 228, hence one line.
        bubble->setString("你好坏，怎么摸人家呀。。", nullptr, 16, -1);
        TextItem* box = bubble->m_pTextItem;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(children(bubble), (std::vector<Component*>{background, box})) << "the text above the picture";
        EXPECT_FALSE(bubble->isFocusable());
        // 260 / 16 is 16 in whole numbers, so the box is 228 wide and starts at x 16; its height
        // of 72 leaves 4 above and below.
        EXPECT_EQ(box->getWidth(), 260 - 2 * (260 / 16));
        EXPECT_EQ(box->getHeight(), 80 - 8);
        EXPECT_EQ(box->getX(), (260 - box->getWidth()) / 2);
        EXPECT_EQ(box->getY(), (80 - box->getHeight()) / 2);
        EXPECT_EQ(box->m_pLabel->m_nLineSpacing, 8);
        EXPECT_EQ(box->m_pLabel->getFontHeight(), 16);
        EXPECT_EQ(box->m_pLabel->getFrontColor(), 0xFFFFFFFFu);
        EXPECT_EQ(box->m_pLabel->getLineCount(), 1);
        EXPECT_EQ(box->m_pLabel->m_nAlign, 1);
        bubble->show(host);
        const uint64_t shownAt = screen.now();
        uint64_t goneAt = 0;
        for (int i = 0; i < 100 && goneAt == 0; ++i) {
            // The clock is read before the tick, so goneAt is the time at which the frame that
            // removed the bubble began. Zero means it never went, and the frame limit ends the
            // loop then.
            const uint64_t t = screen.now();
            screen.tick();
            if (!onHost(bubble))
                goneAt = t;
            else
                EXPECT_EQ(box->m_nViewPortY, 0) << "one line does not scroll";
        }
        ASSERT_NE(goneAt, 0u);
        EXPECT_GT(goneAt - shownAt, 1200u);
        // At 33 ms a frame, frame 36 falls at 1188 ms, still inside the pause, and frame 37 at
        // 1221 ms, inside these bounds.
        EXPECT_LE(goneAt - shownAt, 1200u + 34u) << "the first frame after the pause";
    }
    {
        SCOPED_TRACE("a two-line text scrolls once by font height + 8 at 4 pixels a frame");
        // The box is 40 - 8 = 32 pixels high, too low for two lines of 16 with 8 between them, so
        // the text has to scroll by 24: six steps of 4.
        ChatPaoPao* bubble = newBubble(260, 40);
        bubble->setString("你好坏，怎么摸人家呀。。你好坏，怎么摸人家呀", nullptr, 16, -1);
        TextItem* box = bubble->m_pTextItem;
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->m_pLabel->getLineCount(), 2);
        EXPECT_EQ(box->m_pLabel->m_nAlign, 0) << "only one line is centred";
        bubble->show(host);
        const uint64_t shownAt = screen.now();
        std::vector<int> offsets;
        uint64_t firstMove = 0, goneAt = 0;
        for (int i = 0; i < 200 && goneAt == 0; ++i) {
            const uint64_t t = screen.now();
            screen.tick();
            if (!onHost(bubble)) {
                goneAt = t;
                break;
            }
            const int y = box->m_nViewPortY;
            // Only changes are recorded: the first offset that is not 0, then each one that
            // differs from the last. Frames of a pause add nothing.
            if (offsets.empty() ? y != 0 : y != offsets.back()) {
                if (offsets.empty())
                    firstMove = t;
                offsets.push_back(y);
            }
        }
        EXPECT_EQ(offsets, (std::vector<int>{4, 8, 12, 16, 20, 24}));
        EXPECT_GT(firstMove - shownAt, 1200u) << "after the first pause";
        ASSERT_NE(goneAt, 0u);
        EXPECT_GT(goneAt - firstMove, 1200u) << "a second pause follows the scroll";
    }
    {
        SCOPED_TRACE("a bubble hidden with its screen is disposed");
        ChatPaoPao* bubble = newBubble(260, 80);
        bubble->setString("你好", nullptr, 16, -1);
        bubble->show(host);
        screen.tick();
        auto* other = new hallpanels::HostScene(project);
        screen.show(other);
        // No frame has run since the switch, so it is the hiding itself that takes the bubble off;
        // the tick after it lets the deletion happen.
        EXPECT_FALSE(onHost(bubble));
        screen.tick();
        screen.show(host);
        screen.tick();
        // Searched by type, since the old pointer is stale by now.
        EXPECT_TRUE(screen.findAll<ChatPaoPao>(host).empty());
    }
}

} // namespace
} // namespace interactiontest
