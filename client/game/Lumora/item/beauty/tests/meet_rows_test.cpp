// The meet list rows on the real client over the meet player: the frame by rank,
// the figure, the state button by state, how a beauty not yet known is obtained,
// the "new" marker, the zigzag offset, the vertical name and the taps.
#include "meet_screen.h"

#include "CAction.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PonyRollListItem.h"

namespace meettest {
namespace {

// Binds one list row again and again to different beauties and checks what each bind leaves
// visible, where the parts lie and what a tap on them does. The row reads the player's data when
// bound, so every case writes states, limits and marks first and binds afterwards. Cases that
// change shared data restore it for the ones that follow. The host has no pop-up panel here, so a
// request for one only adds the id to host->shown, whose count runs on through the tap cases at
// the end.
class MeetBeautiesRows : public MeetScreen {};

// The parts' positions are relative to the row, so taps need the row's own position as origin.
const int kRowX = 100;
const int kRowY = 40;

TEST_F(MeetBeautiesRows, Rows) {
    start();
    auto* row = new PonyRollListItem(host);
    host->append(row);
    host->addToRecycleList(row);
    row->setPosition(kRowX, kRowY);
    // Every bind ends in the even-row position, so a case that turned the offset on cannot shift
    // the next one.
    auto bindRecord = [&](const ORVL::TBeautyCF& record) {
        row->bindData(&record);
        row->setHaveOffset(false);
        screen.tick();
    };
    auto bind = [&](int16_t id) { bindRecord(cf(id)); };
    auto element = [&](int id) { return row->getBaseInLayout(0, id); };
    for (int id = 0; id <= 5; ++id)
        ASSERT_NE(element(id), nullptr) << id;
    // Read once and used after every later bind, so the checks count on the row keeping the same
    // button sprite.
    CSprite* button = row->m_pStateButton;
    ASSERT_NE(button, nullptr);
    ASSERT_NE(row->m_pMark, nullptr);

    {
        SCOPED_TRACE("the frame by rank and the figure scaled to its area");
        bind(BeautyPlayer::kKnown); // rank 3
        // Guards the fixture: the frame's action index is the rank, so another rank would make the
        // next check misleading.
        ASSERT_EQ(M::rankOf(BeautyPlayer::kKnown), 3);
        ASSERT_NE(row->m_pGradeFrame, nullptr);
        EXPECT_EQ(row->m_pGradeFrame->m_nId, actionId(PonyRollListItem::kFrameObject, 3));
        EXPECT_EQ(row->m_pGradeFrame->getX(), element(5)->getX());
        EXPECT_EQ(row->m_pGradeFrame->getY(), element(5)->getY());
        ASSERT_NE(row->m_pPortrait, nullptr);
        EXPECT_EQ(row->m_pPortrait->m_nId, actionId(568, BeautyPlayer::kKnown - 1000));
        CABase* figure = project->GetObject(568, TYPE_SPRITE)->GetAction(BeautyPlayer::kKnown - 1000);
        // The scale is the area's width over the figure's: an area 60 wide and a figure 120 wide
        // would give 0.5. The cast keeps the division from dropping the fraction.
        EXPECT_FLOAT_EQ(row->m_pPortrait->getScaleX(),
                        static_cast<float>(element(0)->getWidth()) / static_cast<float>(figure->getWidth()));
        EXPECT_EQ(row->m_pPortrait->getX(), element(0)->getX());
        EXPECT_EQ(row->m_pPortrait->getY(), element(0)->getY());
        EXPECT_EQ(row->m_pPortrait->getWidth(), element(0)->getWidth());
        EXPECT_EQ(row->m_pPortrait->getHeight(), element(0)->getHeight());
    }

    // A state outside 1 to 3 must fall back to the look of state 3, with a button that takes no
    // focus; state 7 stands for such a value.
    struct ButtonCase {
        const char* what;
        int16_t id;
        int16_t state;
        int frame;
        bool focusable;
    } buttons[] = {
        {"state 1", BeautyPlayer::kKnown, 1, 0, true},
        {"state 2", BeautyPlayer::kReady, 2, 4, true},
        {"state 3", BeautyPlayer::kIntimate, 3, 3, false},
        {"a state the server has no name for", BeautyPlayer::kHalfFavour, 7, 3, false},
    };
    for (const ButtonCase& c : buttons) {
        SCOPED_TRACE(c.what);
        // Written before the bind, which is when the row takes the state over.
        setState(c.id, c.state);
        bind(c.id);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->GetSubIndex(), c.frame);
        EXPECT_EQ(button->isFocusable(), c.focusable);
        EXPECT_FALSE(button->m_bPressEffect) << "no pressed look";
        // The button and the info text exclude each other: here the button shows, and for beauties
        // not known only the text does.
        EXPECT_FALSE(row->m_pInfoText->isVisible());
    }
    setState(BeautyPlayer::kHalfFavour, 2);

    const std::string white = metaTag(18, 4294967295LL);
    const std::string red = metaTag(18, 4294901760LL);
    // Built by hand because 1017 has no configuration to read it from; this is why the table holds
    // whole records instead of ids.
    ORVL::TBeautyCF unconfigured;
    unconfigured.id = 1017;
    unconfigured.name = "无名";
    struct InfoCase {
        const char* what;
        ORVL::TBeautyCF record;
        std::string info;
    } infos[] = {
        {"1003, known no more", cf(1003), red + "七天任务获得"},
        {"1011, that no stage brings", cf(M::kNoStage), red + "七天任务获得"},
        {"1017, without configuration", unconfigured, red + "七天任务获得"},
        {"1004, known no more", cf(BeautyPlayer::kHalfFavour), red + "活动中获得"},
        {"a beauty the third map after the reached one brings", cf(BeautyPlayer::kUnowned),
         white + "通关" + red + "衡山" + white + "可追求"},
    };
    // State 0 erases the entry, which makes a beauty the player had into one not known.
    setState(1003, 0);
    setState(BeautyPlayer::kHalfFavour, 0);
    for (const InfoCase& c : infos) {
        SCOPED_TRACE(c.what);
        bindRecord(c.record);
        EXPECT_FALSE(button->isVisible());
        EXPECT_TRUE(row->m_pInfoText->isVisible());
        EXPECT_EQ(row->m_pInfoText->m_nAlign, 1);
        // The row's wording for a map ends in 可追求, while the pop-up's toast for the same beauty
        // ends in 可结识.
        EXPECT_EQ(text(row->m_pInfoText), c.info);
    }
    setState(1003, 3);
    setState(BeautyPlayer::kHalfFavour, 2);

    // In state 1 the marker depends on charm and cost, both inclusive; in the other rows it
    // follows the stored mark. A cost of -1 read as unsigned 32-bit is 4294967295, far above the 4
    // items held, so it counts as not met.
    struct MarkerCase {
        const char* what;
        int16_t id;
        int32_t charm;
        int32_t items;
        int32_t cost; // of BeautyPlayer::kKnown
        bool marked;
        bool shown;
    } markers[] = {
        {"state 1, charm and cost met", BeautyPlayer::kKnown, 3, 4, 1, false, true},
        {"both limits exactly", BeautyPlayer::kKnown, 1, 1, 1, false, true},
        {"charm one short", BeautyPlayer::kKnown, 0, 4, 1, false, false},
        {"cost one short", BeautyPlayer::kKnown, 3, 0, 1, false, false},
        {"a cost of -1 is never met, compared unsigned", BeautyPlayer::kKnown, 3, 4, -1, false, false},
        {"state 1 above the player's charm level", M::kCharmShort, 3, 4, 1, false, false},
        {"state 3 marked new", BeautyPlayer::kIntimate, 3, 4, 1, true, true},
        {"not known, marked new", BeautyPlayer::kUnowned, 3, 4, 1, true, true},
        {"not known, not marked", BeautyPlayer::kUnowned, 3, 4, 1, false, false},
        {"state 2, not marked", BeautyPlayer::kReady, 3, 4, 1, false, false},
    };
    for (const MarkerCase& c : markers) {
        SCOPED_TRACE(c.what);
        data->m_stProfile.charmLvl = c.charm;
        data->m_stLoginData.items[BeautyPlayer::kMeetItem] = c.items;
        // Changes the configuration itself, since bind() fetches her record from it afterwards.
        data->m_stConfData.beauties[BeautyPlayer::kKnown].meetItemCount = c.cost;
        // Drops the marks of the previous row, so that only a row with marked set has one.
        data->m_mapLocalConfig.erase("beauty");
        if (c.marked)
            data->m_mapLocalConfig["beauty"][c.id] = c.id;
        bind(c.id);
        // A row without the marker has a null pointer, not a hidden sprite, so presence is tested
        // through the pointer.
        EXPECT_EQ(row->m_pNewMarker != nullptr, c.shown);
        if (row->m_pNewMarker != nullptr) {
            EXPECT_EQ(row->m_pNewMarker->m_nId,
                      project->GetObject(PonyRollListItem::kNewMarkerObject, TYPE_SPRITE)->m_nId);
            EXPECT_GE(row->getComponentIndexOf(row->m_pNewMarker), 0);
            EXPECT_EQ(row->m_pNewMarker->getX(), row->m_pMark->getX() - 10);
            // The marker overlaps the top of the mark by 10: with the mark at 50 and a marker 30
            // high it starts at 30 and ends at 60.
            EXPECT_EQ(row->m_pNewMarker->getY(), row->m_pMark->getY() - row->m_pNewMarker->getHeight() + 10);
        }
    }
    data->m_stProfile.charmLvl = BeautyPlayer::kCharmLevel;
    data->m_stLoginData.items[BeautyPlayer::kMeetItem] = BeautyPlayer::kMeetItemHeld;
    data->m_stConfData.beauties[BeautyPlayer::kKnown].meetItemCount = 1;
    data->m_mapLocalConfig.erase("beauty");

    {
        SCOPED_TRACE("odd rows sit 30 points lower, even rows at their elements");
        bind(BeautyPlayer::kKnown);
        ASSERT_NE(row->m_pNewMarker, nullptr);
        // Collected after the bind, because the marker exists only for a beauty who earns it. The
        // first five parts lie on a layout element; the name and the marker have computed
        // positions and are checked only for the shift.
        std::vector<Component*> parts = {row->m_pPortrait,   button,           row->m_pMark,     row->m_pInfoText,
                                         row->m_pGradeFrame, row->m_pNameText, row->m_pNewMarker};
        // Layout element of each of the first five parts, in their order above; element 1 is
        // missing because it is the name's area.
        const int at[] = {0, 4, 3, 2, 5};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(parts[static_cast<size_t>(i)]->getX(), element(at[i])->getX()) << i;
            EXPECT_EQ(parts[static_cast<size_t>(i)]->getY(), element(at[i])->getY()) << i;
        }
        std::vector<int> xs, ys;
        for (Component* p : parts) {
            xs.push_back(p->getX());
            ys.push_back(p->getY());
        }
        row->setHaveOffset(true);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->getX(), xs[i]) << i;
            EXPECT_EQ(parts[i]->getY(), ys[i] + 30) << i;
        }
        // Turning the offset off must restore the exact old positions, so a part at 40 goes to 70
        // and back to 40 with nothing piling up.
        row->setHaveOffset(false);
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i]->getY(), ys[i]) << i;
    }

    // One line per two-byte character: font height 18, lines 4 apart.
    ASSERT_EQ(row->m_pNameText->getFontHeight(), 18);
    ASSERT_EQ(row->m_pNameText->m_nLineSpacing, 4);
    // dy centres the column in the 150 high area. Four characters take 4 * 18 + 3 * 4 = 84, which
    // leaves 33 above; one takes 18 and leaves 66. Ten need 216, and the start is held at 0
    // instead of going to -33.
    struct NameCase {
        const char* name;
        int lines;
        int dy;
    } names[] = {
        {"慕容云霞", 4, (150 - (4 * 18 + 3 * 4)) / 2},
        {"蓉", 1, (150 - 18) / 2},
        {"一二三四五六七八九十", 10, 0}, // taller than the area: from its top
    };
    // The expected offsets are worked out from 150, so a changed layout stops here and not in a
    // confusing position check.
    ASSERT_EQ(element(1)->getHeight(), 150);
    for (const NameCase& c : names) {
        SCOPED_TRACE(c.name);
        ORVL::TBeautyCF record = cf(BeautyPlayer::kKnown);
        record.name = c.name;
        bindRecord(record);
        EXPECT_EQ(text(row->m_pNameText), c.name);
        EXPECT_EQ(row->m_pNameText->getLineCount(), c.lines);
        EXPECT_EQ(row->m_pNameText->getX(), element(1)->getX());
        EXPECT_EQ(row->m_pNameText->getY(), element(1)->getY() + c.dy);
        EXPECT_EQ(row->m_pNameText->getFrontColor(),
                  static_cast<uint32_t>(ConfigManager::getColorByLevel(record.quality)));
        row->setHaveOffset(true);
        // The row offset is added to the centring: four characters start at 33 + 30 = 63 below the
        // area's top.
        EXPECT_EQ(row->m_pNameText->getY(), element(1)->getY() + c.dy + 30);
    }

    {
        SCOPED_TRACE("the figure and the button of a known beauty open the pop-up");
        // Emptied so that the sizes checked from here on count only the taps of these last cases.
        host->shown.clear();
        bind(BeautyPlayer::kKnown);
        tapComponent(row->m_pPortrait, kRowX, kRowY);
        EXPECT_EQ(host->shown, (std::vector<int>{BeautyPlayer::kKnown}));
        tapComponent(button, kRowX, kRowY);
        EXPECT_EQ(host->shown, (std::vector<int>{BeautyPlayer::kKnown, BeautyPlayer::kKnown}));
        EXPECT_EQ(screen.current(), host);
    }
    {
        SCOPED_TRACE("the button of an intimate beauty takes no touch");
        bind(BeautyPlayer::kIntimate);
        tapComponent(button, kRowX, kRowY);
        // Still the two entries of the case before.
        EXPECT_EQ(host->shown.size(), 2u);
        EXPECT_EQ(screen.current(), host);
    }
    {
        SCOPED_TRACE("the button of a pursued beauty opens her interaction screen, pushed");
        bind(BeautyPlayer::kReady);
        tapComponent(button, kRowX, kRowY);
        expectShown(SCENE_INTERACT, BeautyPlayer::kReady, 0, 0, true);
        EXPECT_EQ(host->shown.size(), 2u) << "no pop-up";
        // The row belongs to the host, so the host must be current again before the figure can be
        // tapped. The row is still bound to the pursued beauty.
        backTo(host);
        tapComponent(row->m_pPortrait, kRowX, kRowY);
        EXPECT_EQ(host->shown.back(), BeautyPlayer::kReady) << "her figure opens the pop-up";
    }
}

} // namespace
} // namespace meettest
