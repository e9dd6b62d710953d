// The inheritance preview over the inheritance player on "play": the pay-back
// by the giver's class rows, the row without it, the attribute carry-over into
// the receiver's ranges, the skill levels by the level rows and the offset, the
// meridian sums by the share kept back, and the giver's column falling back.
#include "inherit_screen.h"

#include "ConfigManager.h"
#include "CMap.h"
#include "Toast.h"

namespace inherittest {

// The carry-over formula's edges: an empty giver range, rounding half up, and
// truncation toward zero below zero.
TEST(InheritCarryOver, RoundsHalfUpAndTruncatesTowardZero) {
    // The expected value is w + (u - r) * (v - w) / (s - r) + 0.5 with the fraction cut off, or 0
    // when s is not above r. The fifth row gives 0 - 2 * 1 / 2 + 0.5 = -0.5 and so 0, where
    // rounding down would give -1.
    struct Case {
        int32_t u, s, r, v, w, want;
    } cases[] = {
        {150, 200, 100, 120, 20, 70}, // 20 + 50 + 0.5
        {11, 12, 10, 31, 30, 31},     // U - R = 1, V - W = 1, S - R = 2: W + 1
        {50, 100, 100, 120, 20, 0},   // high equal to low
        {50, 99, 100, 120, 20, 0},    // high below low
        {8, 12, 10, 1, 0, 0},         // -0.5 truncates toward zero, not down
        {4, 12, 10, 1, 0, -2},        // -2.5 truncates to -2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.u) + " in " + std::to_string(c.r) + ".." + std::to_string(c.s));
        EXPECT_EQ(InheritAttribute::carryOver(c.u, c.s, c.r, c.v, c.w), c.want);
    }
}

// Both columns of the preview with the receiver chosen, and the pay-back block
// by the giver's class rows.
TEST_F(InheritScreenTest, PreviewColumnsAndPayBack) {
    InheritScene* s = enterInherit();
    ASSERT_NE(s, nullptr);
    // The tap runs the scene's own selection path, so the preview below is built as it is for a
    // player. Every later tap deletes that preview row and builds another, so section pointers
    // fetched before a tap must be fetched again after it.
    tapCandidate(P::kReceiver);
    ASSERT_EQ(s->m_nPassivePetId, P::kReceiver);
    ConfigManager& config = *root()->m_pConfigManager;
    {
        SCOPED_TRACE("attributes: the receiver takes the giver's level and its aptitudes in proportion");
        // The argument picks the column: false for the receiver, true for the giver.
        InheritAttribute* a = section<InheritAttribute>(false);
        ASSERT_NE(a, nullptr);
        const int32_t hi = P::kReceiverHigh, lo = P::kReceiverLow;
        // Each attribute takes five consecutive places from its base: label, present value, arrow,
        // value after, and mark.
        struct Row {
            int base;
            const char* label;
            int32_t present, after;
        } rows[] = {
            {InheritAttribute::kLevelRow, "等      级：", P::kReceiverLevel, P::kGiverLevel},
            {InheritAttribute::kHpRow, "气血资质：", 50, 70},
            // The internal receiver takes the external giver's attack.
            {InheritAttribute::kAttackRow, "内攻资质：", 60, 40},
            {InheritAttribute::kExtDefenceRow, "外防资质：", 25, 21},
            {InheritAttribute::kIntDefenceRow, "内防资质：", 130, 120},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.label);
            EXPECT_EQ(textAt(a, r.base), r.label);
            EXPECT_EQ(textAt(a, r.base + 1), std::to_string(r.present));
            EXPECT_TRUE(pictureAt(a, r.base + 2, kInheritArrowObject, 0));
            EXPECT_EQ(textAt(a, r.base + 3), std::to_string(r.after));
            // Frame 1 is the mark for a rise and needs a strictly higher value; an equal or lower
            // one gets frame 0. Health going from 50 to 70 has frame 1, attack going from 60 to 40
            // has frame 0.
            EXPECT_EQ(markAt(a, r.base + 4), r.after > r.present ? 1 : 0);
            // The level is coloured by whether it rises, while an aptitude is coloured by where it
            // lies in the receiver's range, in the present column as well as in the one after.
            if (r.base == InheritAttribute::kLevelRow) {
                EXPECT_EQ(colourAt(a, r.base + 3), kGreen);
            } else {
                EXPECT_EQ(colourAt(a, r.base + 1), static_cast<uint32_t>(config.getPetGiftColor(hi, lo, r.present)));
                EXPECT_EQ(colourAt(a, r.base + 3), static_cast<uint32_t>(config.getPetGiftColor(hi, lo, r.after)));
            }
        }
    }
    {
        SCOPED_TRACE("attributes: the giver falls back to level 1 and the low end of each range, in white");
        InheritAttribute* a = section<InheritAttribute>(true);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(textAt(a, InheritAttribute::kAttackRow), "外攻资质：");
        EXPECT_EQ(textAt(a, InheritAttribute::kLevelRow + 3), "1");
        EXPECT_EQ(colourAt(a, InheritAttribute::kLevelRow + 3), kRed);
        EXPECT_EQ(markAt(a, InheritAttribute::kLevelRow + 4), 0);
        // One expected value serves all four aptitudes, since the giver's ranges in this data
        // share the same low end.
        for (int base : {InheritAttribute::kHpRow, InheritAttribute::kAttackRow, InheritAttribute::kExtDefenceRow,
                         InheritAttribute::kIntDefenceRow}) {
            SCOPED_TRACE(base);
            EXPECT_EQ(textAt(a, base + 3), std::to_string(P::kGiverLow));
            EXPECT_EQ(colourAt(a, base + 3), kWhite);
        }
    }
    {
        SCOPED_TRACE("skills: the receiver's new levels and locks, the giver's all at 1 and locked");
        InheritSkill* k = section<InheritSkill>(false);
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(pictureAt(k, 0, InheritSkill::kTitleObject, 0));
        // Expected state after the inheritance; the present side is the same for all four slots
        // and is checked in the loop. Level 5 less 2 gives 3, and level 2 less 2 gives 0, which is
        // raised to 1.
        struct Slot {
            int slot;
            const char* after;
            bool newLocked;
        } slots[] = {
            {0, "3重", false}, // giver's 571: level 5 less the offset 2
            {1, "1重", false}, // giver's 272: level 2 less 2, never below 1
            {2, "1重", true},  // kind 75 has no rows; the giver's slot is unlearned
            {3, "1重", true},
        };
        for (const Slot& sl : slots) {
            SCOPED_TRACE(sl.slot);
            const int b = InheritSkill::slotBase(sl.slot);
            EXPECT_EQ(textAt(k, b + 1), "1重") << "nothing learned: level 1";
            EXPECT_TRUE(pictureAt(k, b, InheritSkill::kLockObject, 0));
            EXPECT_EQ(textAt(k, b + 4), sl.after);
            EXPECT_EQ(pictureAt(k, b + 3, InheritSkill::kLockObject, 0), sl.newLocked);
        }
        // The icon after the inheritance carries 371, not the giver's 571, although the level
        // shown beside it is worked out from the giver's skill.
        EXPECT_EQ(k->m_pIcons[0][1]->getIntValue(0), 371);
        EXPECT_EQ(colourAt(k, InheritSkill::slotBase(0) + 4), kGreen);
        EXPECT_EQ(markAt(k, InheritSkill::slotBase(0) + 5), 1);
        // Slot 1 goes from level 1 to level 1. It is unlocked, but the level does not rise, so it
        // is red.
        EXPECT_EQ(colourAt(k, InheritSkill::slotBase(1) + 4), kRed);

        InheritSkill* g = section<InheritSkill>(true);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(textAt(g, InheritSkill::slotBase(0) + 1), "5重");
        EXPECT_FALSE(pictureAt(g, InheritSkill::slotBase(0), InheritSkill::kLockObject, 0));
        // The loss covers the learned slots as well: slot 0 stands at level 5 before and ends at
        // level 1 behind a lock.
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(textAt(g, InheritSkill::slotBase(slot) + 4), "1重") << slot;
            EXPECT_TRUE(pictureAt(g, InheritSkill::slotBase(slot) + 3, InheritSkill::kLockObject, 0)) << slot;
        }
    }
    {
        SCOPED_TRACE("skills: a tapped icon shows the skill's name and description");
        InheritSkill* g = section<InheritSkill>(true);
        CAction* icon = g->m_pIcons[0][0];
        ASSERT_NE(icon, nullptr);
        // The giver's skills stand high enough in the row to be tapped without scrolling.
        InheritList* row = preview();
        BaseList* list = s->m_pPreviewList;
        // The tap point below adds up positions from the list inwards and takes no scrolling into
        // account, so the list has to stand at its top.
        list->setViewPortY(0);
        list->updateView();
        screen.tick();
        // The demo's icons are wide: the corner is the slot's own, clear of the next slot's icon.
        tapAt(list->getX() + row->getX() + g->getX() + icon->getX(),
              list->getY() + row->getY() + g->getY() + icon->getY(), 8, 8);
        screen.tick();
        // Stops the test here if no toast came up, before the next line reads its label.
        ASSERT_TRUE(Toast::hasInstance());
        EXPECT_EQ(text(Toast::getInstance()->m_pLabel), "[meta fontSize=\"18\" fontColor=\"-4709\" /]独孤九剑 "
                                                        "[meta fontSize=\"18\" fontColor=\"-1\" /]独孤九剑的心法");
    }
    {
        SCOPED_TRACE("skills: the walk stops at a kind's last row; a kind without rows gives 1");
        // With an offset of 0 nothing is subtracted, so the results show only how far the walk
        // through the level rows gets. The offset is put back at the end of the block because the
        // previews built later read it again.
        setConf("inherit_skill_offset", "0");
        EXPECT_EQ(InheritSkill::reviseSkillLvl(171, 5), 5);
        EXPECT_EQ(InheritSkill::reviseSkillLvl(171, 4), 4);
        EXPECT_EQ(InheritSkill::reviseSkillLvl(172, 5), 3) << "rows after level 3's are past the kind's end";
        EXPECT_EQ(InheritSkill::reviseSkillLvl(175, 5), 1);
        EXPECT_EQ(InheritSkill::reviseSkillLvl(171, 0), 1);
        setConf("inherit_skill_offset", std::to_string(P::kSkillOffset));
    }
    {
        SCOPED_TRACE("meridians: the first points less the share kept back; the giver loses all");
        InheritChnl* c = section<InheritChnl>(false);
        InheritChnl* g = section<InheritChnl>(true);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(pictureAt(c, 0, InheritChnl::kTitleObject, 0));
        // Seven points, 30 % kept back: the first five (types 1, 2, 3, 1, 2).
        const int32_t passed[11] = {0, 10 + 40, 20 + 50, 30, 0, 0, 0, 0, 0, 0, 0};
        // The giver's present sums include the sixth point, which lifts type 3 from 30 to 90. The
        // seventh, of a type without a row, appears under none of the ten kinds.
        const int32_t giverNow[11] = {0, 50, 70, 90, 0, 0, 0, 0, 0, 0, 0};
        for (int kind = 1; kind <= 10; ++kind) {
            SCOPED_TRACE(kind);
            const int b = InheritChnl::kindBase(kind);
            EXPECT_EQ(textAt(c, b), InheritChnl::getChnlTypeName(kind));
            EXPECT_EQ(textAt(c, b + 1), "+0");
            EXPECT_EQ(textAt(c, b + 3), "+" + std::to_string(passed[kind]));
            EXPECT_EQ(colourAt(c, b + 3), passed[kind] > 0 ? kGreen : kRed);
            EXPECT_EQ(markAt(c, b + 4), passed[kind] > 0 ? 1 : 0);
            EXPECT_EQ(textAt(g, b + 1), "+" + std::to_string(giverNow[kind]));
            EXPECT_EQ(textAt(g, b + 3), "+0");
            EXPECT_EQ(colourAt(g, b + 3), kRed);
            EXPECT_EQ(markAt(g, b + 4), 0);
        }
        std::map<int, int> out;
        InheritChnl::getOptChnlValue(data()->m_stLoginData.generals[P::kGiver].general.channels, out);
        EXPECT_EQ(out.count(0), 0u) << "the point of a type without a row is the seventh, kept back";
        setConf("inherit_channel_offset", "0");
        // The map is used again without being emptied. Only key 0 is read after this call, and the
        // check above has shown that it was absent before, so the 70 comes from this call alone.
        InheritChnl::getOptChnlValue(data()->m_stLoginData.generals[P::kGiver].general.channels, out);
        EXPECT_EQ(out[0], 70) << "all seven pass: the unknown type counts under kind 0";
        // The setting counts in ten-thousandths, so this keeps back the whole share and no point
        // passes. The preview must be rebuilt to show it, hence the tap and the fresh section
        // pointer.
        setConf("inherit_channel_offset", "10000");
        tapCandidate(P::kReceiver);
        c = section<InheritChnl>(false);
        ASSERT_NE(c, nullptr);
        for (int kind = 1; kind <= 10; ++kind)
            EXPECT_EQ(textAt(c, InheritChnl::kindBase(kind) + 3), "+0") << kind;
        EXPECT_EQ(InheritChnl::getChnlTypeName(0), "-");

        // A section whose scene lacks the label place of kind 7 ends its kinds there,
        // though the later places are there (the place is taken off its own copy).
        CMap* layout = c->getScene()->GetLayoutMap(0);
        ASSERT_NE(layout, nullptr);
        auto seventh = std::find_if(layout->m_vPlaced.begin(), layout->m_vPlaced.end(),
                                    [](CABase* b) { return b->m_nType == InheritChnl::kindBase(7); });
        // Guards the dereference and the erase below, neither of which may be done on the end
        // iterator.
        ASSERT_NE(seventh, layout->m_vPlaced.end());
        CABase* taken = *seventh;
        layout->m_vPlaced.erase(seventh);
        // Fills the same section again instead of tapping a candidate, which would build a new
        // section with a complete layout and lose the removed place.
        c->setInheritInfo(false, P::kGiver, P::kReceiver);
        for (int kind = 1; kind <= InheritChnl::kKinds; ++kind) {
            EXPECT_EQ(c->labelAt(InheritChnl::kindBase(kind) + 1) != nullptr, kind < 7) << kind;
            EXPECT_EQ(c->picturesAt(InheritChnl::kindBase(kind) + 2).empty(), kind >= 7) << kind;
        }
        // Shows that kind 8 is missing because the walk stopped at the gap, not because its own
        // place is gone.
        EXPECT_NE(c->getBaseInLayout(0, InheritChnl::kindBase(8)), nullptr);
        // The removed place goes back into the layout; it lands at the end of the vector, not at
        // its former position.
        layout->m_vPlaced.push_back(taken);
        EXPECT_EQ(InheritChnl::getChnlTypeName(11), "-");
    }
    {
        SCOPED_TRACE("a receiver at the giver's level: the new level in red with the down mark");
        // Equal levels are still eligible, so the tap is accepted, but the level does not rise and
        // takes the same colour and mark as a fall.
        tapCandidate(P::kEqualLevel);
        InheritAttribute* a = section<InheritAttribute>(false);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(textAt(a, InheritAttribute::kLevelRow + 3), std::to_string(P::kGiverLevel));
        EXPECT_EQ(colourAt(a, InheritAttribute::kLevelRow + 3), kRed);
        EXPECT_EQ(markAt(a, InheritAttribute::kLevelRow + 4), 0);
        EXPECT_EQ(textAt(a, InheritAttribute::kAttackRow), "外攻资质：");
        // The reverse: an internal giver carries its internal attack (180, not its
        // external 120) into an external receiver's range 20 to 120.
        auto& species = data()->m_stConfData.speciesInfos;
        // Both types are swapped at once, so that the giver's internal value has to land in an
        // external row. They are set back at the end of the block, since the later previews use
        // the same data.
        species[P::kGiver].attackType = 1;
        species[P::kReceiver].attackType = 0;
        tapCandidate(P::kReceiver);
        a = section<InheritAttribute>(false);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(textAt(a, InheritAttribute::kAttackRow), "外攻资质：");
        // 180 lies 80 above the giver's low end of 100, in a range 100 wide, and the receiver's
        // range is also 100 wide: 20 + 80 = 100. Taking the external 120 by mistake would give 40.
        EXPECT_EQ(textAt(a, InheritAttribute::kAttackRow + 3), "100");
        EXPECT_EQ(textAt(section<InheritAttribute>(true), InheritAttribute::kAttackRow), "内攻资质：");
        species[P::kGiver].attackType = 0;
        species[P::kReceiver].attackType = 1;
    }
    {
        SCOPED_TRACE("a giver range of high equal to low: the receiver gets 0 for that aptitude");
        auto& rows = data()->m_stConfData.speciesClasses[P::kGiver];
        // Every class row is flattened, so the giver's range is empty whichever row its class
        // picks.
        for (ORVL::TSpeciesClassCF& r : rows)
            r.abilAttr.hpMax = r.abilAttr.hpMin;
        tapCandidate(P::kReceiver);
        InheritAttribute* a = section<InheritAttribute>(false);
        ASSERT_NE(a, nullptr);
        // An empty range gives plain 0, not the receiver's low end of 20. That is below the
        // present 50, so the mark is the one for a fall.
        EXPECT_EQ(textAt(a, InheritAttribute::kHpRow + 3), "0");
        EXPECT_EQ(markAt(a, InheritAttribute::kHpRow + 4), 0);
        EXPECT_EQ(textAt(a, InheritAttribute::kExtDefenceRow + 3), "21") << "the other ranges still carry over";
        for (ORVL::TSpeciesClassCF& r : rows)
            r.abilAttr.hpMax = P::kGiverLow;
    }
    {
        SCOPED_TRACE("pay-back by the giver's class row");
        ORVL::TGeneralDb& giver = data()->m_stLoginData.generals[P::kGiver].general;
        // The sum runs over the class rows up to and including the one that matches grade and
        // class level, or over all of them when none matches. The rows hold 1, 2, 4 and 8 pills
        // and ten times as many tokens, so each total shows exactly which rows were counted: 7
        // means the first three.
        struct Case {
            const char* name;
            int32_t grade;
            int16_t classLevel;
            int32_t pills, tokens;
        } cases[] = {
            {"on row (4, 1)", 4, 1, 1 + 2 + 4, 10 + 20 + 40},
            {"on the first row", 3, 0, 1, 10},
            {"on no row", 5, 0, 1 + 2 + 4 + 8, 10 + 20 + 40 + 80},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Written straight into the player's data; the tap that follows builds the preview
            // from it.
            giver.appearance = c.grade;
            giver.classPlus = c.classLevel;
            tapCandidate(P::kReceiver);
            InheritList* row = preview();
            ASSERT_NE(row, nullptr);
            InheritPayBack* back = row->m_pPayBack;
            ASSERT_NE(back, nullptr);
            // An index of 0 or more means that the block is attached to the row. The pointer alone
            // does not show this, because the block also exists when it is left out.
            EXPECT_GE(row->getComponentIndexOf(back), 0);
            EXPECT_EQ(row->getHeight(), row->getScene()->getHeight());
            EXPECT_EQ(textAt(back, 1), "岳不群");
            EXPECT_EQ(colourAt(back, 1), static_cast<uint32_t>(ConfigManager::getColorByLevel(c.grade)));
            EXPECT_EQ(textAt(back, 2), "x" + std::to_string(c.tokens));
            EXPECT_EQ(textAt(back, 5), "x" + std::to_string(c.pills));
            // The static count must agree with the label in the preview.
            EXPECT_EQ(InheritRetItem::getCostShenjiCnt(P::kGiver, c.grade, c.classLevel), c.pills);
        }
        // The giver's own grade and class go back once all cases are through, because they were
        // changed in the player's data and not in a copy.
        giver.appearance = P::kGiverGrade;
        giver.classPlus = P::kGiverClass;
    }
    {
        SCOPED_TRACE("no class-up consumption: no pay-back, the row shorter by the block");
        // The blocks above read these class rows and they stay erased from here on, so this block
        // has to come last.
        data()->m_stConfData.speciesClasses.erase(P::kGiver);
        tapCandidate(P::kReceiver);
        InheritList* row = preview();
        ASSERT_NE(row, nullptr);
        EXPECT_LT(row->getComponentIndexOf(row->m_pPayBack), 0);
        // The block is still made and keeps its height, which is what the row is shortened by.
        EXPECT_EQ(row->getHeight(), row->getScene()->getHeight() - row->m_pPayBack->getHeight());
        // Without this, a block of height 0 would let the comparison above pass with a row that
        // was not shortened.
        EXPECT_GT(row->m_pPayBack->getHeight(), 0);
    }
}

} // namespace inherittest
