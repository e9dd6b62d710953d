// The beauty detail zone on the real client over the meet player: its five
// rows' labels and colours, the meeting condition, the fate generals, the skill
// icons and their toast, the attribute and permanent bonuses, a second fill and
// a beauty without configuration.
#include "meet_screen.h"

#include "BeautyListZone.h"
#include "BeautyZoneRows.h"
#include "CAction.h"
#include "ConfigManager.h"
#include "List.h"
#include "PanelLayout.h"

namespace meettest {
namespace {

class MeetBeautiesZone : public MeetScreen {};

// Offsets other than zero, so a tap on a part of the zone must add the zone's own place to hit it.
const int kZoneX = 200;
const int kZoneY = 100;

// The label a row made on its element (the first at the element's place).
StringItem* labelAt(StudioWindow* row, int element) {
    // The match is by exact position, so a label that its row moves off its element is not found.
    // Null stands both for a missing element and for a missing label, and callers assert on it.
    CABase* place = row->getBaseInLayout(0, element);
    if (place == nullptr)
        return nullptr;
    for (int i = 0; i < row->getComponentsCount(); ++i) {
        auto* label = dynamic_cast<StringItem*>(row->getComponent(i));
        if (label != nullptr && label->getX() == place->getX() && label->getY() == place->getY())
            return label;
    }
    return nullptr;
}

// One zone serves all the blocks below and is refilled between them, so a block starts from what
// the one before it left, including changes to the configuration.
TEST_F(MeetBeautiesZone, DetailZone) {
    start();
    auto* zone = new BeautyListZone(project);
    host->append(zone);
    host->addToRecycleList(zone);
    zone->setPosition(kZoneX, kZoneY);
    std::vector<Component*> rows;
    // setData builds new rows, so the list is read again after each fill; row pointers taken
    // before a fill must not be used after it. The tick lets the client run a frame before
    // anything is checked.
    auto fill = [&](int id, int level, bool flag) {
        zone->setData(id, level, flag);
        rows = zone->m_pList->getList();
        screen.tick();
    };
    // These accessors look into rows at each call and so follow the latest fill. A row of another
    // type gives null, and a list that is too short makes at() throw.
    auto base = [&] { return dynamic_cast<BeautyBaseInfo*>(rows.at(0)); };
    auto fates = [&] { return dynamic_cast<BeautyPet*>(rows.at(1)); };
    auto skills = [&] { return dynamic_cast<BeautySkill*>(rows.at(2)); };
    auto attrs = [&] { return dynamic_cast<BeautyAttrAdd*>(rows.at(3)); };
    auto bonus = [&] { return dynamic_cast<BeautyPetAdd*>(rows.at(4)); };
    fill(BeautyPlayer::kIntimate, 1, true);
    ASSERT_EQ(rows.size(), 5u);
    for (Component* row : rows)
        ASSERT_NE(row, nullptr);
    // Asserted once here, because the blocks below use the accessors' results without a test for
    // null.
    ASSERT_NE(base(), nullptr);
    ASSERT_NE(fates(), nullptr);
    ASSERT_NE(skills(), nullptr);
    ASSERT_NE(attrs(), nullptr);
    ASSERT_NE(bonus(), nullptr);

    {
        SCOPED_TRACE("labels, fonts and colours");
        // Here row is the place in the zone's list and element the number on layout layer 0 of
        // that row. Font is a height and align the value stored in the label.
        struct Label {
            int row, element;
            const char* text;
            uint32_t colour;
            int font, align;
        } labels[] = {
            {0, 0, "简介", 0xFF8C4433u, 16, 2},
            {0, 1, "结识条件", 0xFF8C4433u, 16, 2},
            {0, 4, "等级", 0xFF8C4433u, 16, 2},
            {0, 9, "1", 0xFF392E1Fu, 16, 0},
            {1, 0, "尘缘镖师", 0xFF8C4433u, 18, 1},
            {2, 0, "红颜技能", 0xFF8C4433u, 18, 1},
            {2, 1, "通用武功", 0xFF392E1Fu, 16, 0},
            {2, 3, "尘缘绝技", 0xFF392E1Fu, 16, 0},
            {3, 0, "属性加成", 0xFF8C4433u, 18, 1},
            {3, 1, "气血", 0xFF392E1Fu, 16, 0},
            {3, 2, "+5", 0xFF1C4960u, 16, 0},
            {3, 7, "内防", 0xFF392E1Fu, 16, 0},
            {4, 0, "缠绵主将永久提升", 0xFF8C4433u, 18, 1},
            {4, 1, "气血", 0xFF392E1Fu, 16, 0},
            {4, 2, "+30", 0xFF1C4960u, 16, 0},
        };
        for (const Label& l : labels) {
            SCOPED_TRACE(l.text);
            StringItem* label = labelAt(static_cast<StudioWindow*>(rows[static_cast<size_t>(l.row)]), l.element);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(text(label), l.text);
            EXPECT_EQ(label->getFrontColor(), l.colour);
            EXPECT_EQ(label->getFontHeight(), l.font);
            EXPECT_EQ(label->m_nAlign, l.align);
        }
    }

    // The text depends on how the beauty is met: by the seven-day task, in an event, or by
    // clearing a named stage. The event text is also what a beauty without configuration gets, as
    // the last block shows.
    struct Condition {
        int16_t id;
        std::string text;
    } conditions[] = {
        {M::kNoStage, "七天任务获得"},
        {BeautyPlayer::kHalfFavour, "活动中获得"},
        {BeautyPlayer::kUnowned, "通关衡山可追求"},
    };
    for (const Condition& c : conditions) {
        SCOPED_TRACE(testing::Message() << "the meeting condition of " << c.id);
        fill(c.id, 1, true);
        EXPECT_EQ(text(base()->m_pConditionText), c.text);
    }

    {
        SCOPED_TRACE("texts, type, level and the mark by the flag");
        fill(BeautyPlayer::kIntimate, 7, true);
        EXPECT_EQ(text(base()->m_pIntroText), "小昭的简介");
        EXPECT_EQ(text(base()->m_pRankText), "绝色榜第4");
        EXPECT_EQ(text(base()->m_pLevelText), "7");
        CABase* mark = base()->getBaseInLayout(1, 0);
        ASSERT_NE(mark, nullptr);
        // The flag works in reverse on the mark: true hides it, false shows it. The mark is
        // fetched anew after the second fill because it belongs to a new row.
        EXPECT_FALSE(mark->isVisible());
        fill(BeautyPlayer::kIntimate, 7, false);
        EXPECT_TRUE(base()->getBaseInLayout(1, 0)->isVisible());
    }
    // Type 9 has no name and must give an empty label instead of a neighbouring name.
    struct Type {
        int16_t type;
        std::string text;
    } types[] = {{1, "火辣"}, {2, "侠女"}, {3, "柔情"}, {9, ""}};
    for (const Type& t : types) {
        SCOPED_TRACE(testing::Message() << "type " << t.type);
        // The configuration is changed before the fill, since the row takes its text while it is
        // filled. The change is not undone: this beauty keeps type 9 for the rest of the test.
        data->m_stConfData.beauties[BeautyPlayer::kKnown].personality = t.type;
        fill(BeautyPlayer::kKnown, 1, true);
        EXPECT_EQ(text(base()->m_pTypeText), t.text);
    }

    const int frameId = actionId(BeautyPet::kFrameObject, 0);
    // An id of 0 would let the comparison with the frames below succeed without any real action
    // behind it.
    ASSERT_NE(frameId, 0);
    // The row has six places whatever the beauty has. Three generals show frames 0 to 2, seven
    // show the first six and drop the last, and none leaves all six hidden.
    struct Fates {
        const char* what;
        int16_t id;
        size_t shown;
    } fateCases[] = {
        {"three fate generals", BeautyPlayer::kIntimate, 3},
        {"seven: the first six", BeautyPlayer::kReady, 6},
        {"none", BeautyPlayer::kKnown, 0},
    };
    for (const Fates& c : fateCases) {
        SCOPED_TRACE(c.what);
        fill(c.id, 1, true);
        BeautyPet* row = fates();
        // Asserted before the loop, which indexes the frames and the names up to 5.
        ASSERT_EQ(row->m_vFrames.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            CAction* frame = row->m_vFrames[i];
            ASSERT_NE(frame, nullptr);
            // Element 0 of the layout holds the row's title, so frame i stands on element i + 1:
            // frame 0 on element 1, frame 5 on element 6.
            CABase* slot = row->getBaseInLayout(0, static_cast<int>(i) + 1);
            EXPECT_EQ(frame->m_nId, frameId);
            // Centred across the slot and level with its top. In a slot 100 wide, a frame 80 wide
            // starts (100 - 80) / 2 = 10 to the right of the slot's left edge.
            EXPECT_EQ(frame->getX(), slot->getX() + (slot->getWidth() - frame->getWidth()) / 2);
            EXPECT_EQ(frame->getY(), slot->getY());
            EXPECT_EQ(frame->isVisible(), i < c.shown) << i;
            if (i < c.shown) {
                EXPECT_EQ(text(row->m_vNames[i]), M::kFateNames[i]);
                EXPECT_EQ(row->m_vNames[i]->getFrontColor(),
                          static_cast<uint32_t>(ConfigManager::getColorByLevel(M::fateQuality(static_cast<int>(i)))));
            } else {
                EXPECT_EQ(text(row->m_vNames[i]), "");
                // An unused name is blank and opaque white, so no quality colour is left on it.
                EXPECT_EQ(row->m_vNames[i]->getFrontColor(), 0xFFFFFFFFu);
            }
        }
    }

    // The attribute bonus always has four values, with +0 for an attribute that gains nothing. The
    // permanent bonus is packed from the top instead: health alone fills row 0 and leaves the
    // label and value of row 1 empty.
    struct Bonus {
        const char* what;
        int16_t id;
        int level;
        std::vector<std::string> attrs; // health, attack, outer and inner defence
        std::vector<std::string> rows;  // label and value of rows 0 and 1
    } bonuses[] = {
        {"level 1, health 100; a permanent bonus of health alone",
         BeautyPlayer::kIntimate,
         1,
         {"+5", "+0", "+0", "+0"},
         {"气血", "+30", "", ""}},
        {"level 10, attack from the inner attack; attack, then outer defence",
         BeautyPlayer::kReady,
         10,
         {"+44", "+13", "+3", "+5"},
         {"攻击", "+25", "外防", "+15"}},
    };
    for (const Bonus& c : bonuses) {
        SCOPED_TRACE(c.what);
        fill(c.id, c.level, true);
        BeautyAttrAdd* a = attrs();
        // Compared as whole vectors, so a failure prints all four values side by side.
        EXPECT_EQ((std::vector<std::string>{text(a->m_pHpValue), text(a->m_pAttackValue), text(a->m_pOuterDefValue),
                                            text(a->m_pInnerDefValue)}),
                  c.attrs);
        BeautyPetAdd* b = bonus();
        EXPECT_EQ((std::vector<std::string>{text(b->m_pBonusLabels[0]), text(b->m_pBonusValues[0]),
                                            text(b->m_pBonusLabels[1]), text(b->m_pBonusValues[1])}),
                  c.rows);
    }

    {
        SCOPED_TRACE("skill icons and the toast of a skill of quality 5");
        fill(BeautyPlayer::kIntimate, 1, true);
        BeautySkill* row = skills();
        const int common = M::commonSkillOf(BeautyPlayer::kIntimate);
        const int fate = M::fateSkillOf(BeautyPlayer::kIntimate);
        // The toast expected below carries the colour of a quality 5 skill, so the block stops
        // here if the player's data gives this beauty another skill.
        ASSERT_EQ(fate, M::kQualityFiveSkill);
        ASSERT_NE(row->m_pCommonSkillIcon, nullptr);
        ASSERT_NE(row->m_pFateSkillIcon, nullptr);
        // Icons are numbered from skill 5000: skill 5002 takes action 5002 - 5000 = 2 of the icon
        // object.
        EXPECT_EQ(row->m_pCommonSkillIcon->m_nId, actionId(BeautySkill::kIconObject, common - 5000));
        EXPECT_EQ(row->m_pFateSkillIcon->m_nId, actionId(BeautySkill::kIconObject, fate - 5000));
        // The icon carries the skill id in value 0 and the icon object in value 1, next to the
        // picture itself.
        EXPECT_EQ(row->m_pFateSkillIcon->getIntValue(0), fate);
        EXPECT_EQ(row->m_pFateSkillIcon->getIntValue(1), BeautySkill::kIconObject);
        EXPECT_EQ(row->m_pFateSkillIcon->getX(), row->m_pFateSkillAnchor->getX());
        EXPECT_EQ(row->m_pFateSkillIcon->getY(), row->m_pFateSkillAnchor->getY());
        // Scrolled so the skill row shows, then tapped where the player sees the icon.
        List* list = zone->m_pList;
        list->setViewPortY(200);
        screen.tick();
        // The tap adds up the offsets of zone, list and row. The row's place is read after the
        // scroll and the tick, so it is the current one.
        tapComponent(row->m_pFateSkillIcon, kZoneX + list->getX() + row->getX(), kZoneY + list->getY() + row->getY());
        EXPECT_TRUE(toastIsRich());
        // The two colours are printed differently and both forms are part of the expected text:
        // -26317 is the signed form of 0xFFFF9933, 4294967295 the unsigned form of 0xFFFFFFFF.
        EXPECT_EQ(toast(), "[meta fontSize=\"20\" fontColor=\"-26317\" /]红颜技5002:[meta fontSize=\"20\" "
                           "fontColor=\"4294967295\" /]技能说明5002");
        hideToast();
    }

    {
        SCOPED_TRACE("a second fill replaces all five rows and scrolls to the top");
        // Scrolled away from the top first, so that the 0 checked after the fill shows a real
        // reset.
        zone->m_pList->setViewPortY(120);
        fill(BeautyPlayer::kReady, 1, true);
        EXPECT_EQ(zone->m_pList->m_nViewPortY, 0);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(text(base()->m_pIntroText), "阿紫的简介");
    }

    {
        SCOPED_TRACE("a beauty without configuration");
        // No configuration exists for id 1020. The level still shows, because it comes from the
        // argument and not from the configuration.
        fill(1020, 3, true);
        EXPECT_EQ(text(base()->m_pIntroText), "");
        EXPECT_EQ(text(base()->m_pRankText), "");
        EXPECT_EQ(text(base()->m_pTypeText), "");
        EXPECT_EQ(text(base()->m_pLevelText), "3");
        EXPECT_EQ(text(base()->m_pConditionText), "活动中获得");
        for (CAction* frame : fates()->m_vFrames)
            EXPECT_FALSE(frame->isVisible());
        // The icon object exists even here and has no width, so code that uses the pointer does
        // not meet null.
        ASSERT_NE(skills()->m_pCommonSkillIcon, nullptr);
        EXPECT_EQ(skills()->m_pCommonSkillIcon->getWidth(), 0) << "an empty icon";
        BeautyAttrAdd* a = attrs();
        // The two bonus rows treat missing data differently: the attribute values fall back to +0,
        // while the permanent bonus leaves its labels and values blank.
        for (StringItem* value : {a->m_pHpValue, a->m_pAttackValue, a->m_pOuterDefValue, a->m_pInnerDefValue})
            EXPECT_EQ(text(value), "+0");
        for (StringItem* label : {bonus()->m_pBonusLabels[0], bonus()->m_pBonusLabels[1], bonus()->m_pBonusValues[0],
                                  bonus()->m_pBonusValues[1]})
            EXPECT_EQ(text(label), "");
    }
}

} // namespace
} // namespace meettest
