// The equipment rows and the summary block on the real client, headless, over
// the equipment player: the store row's sell and melt buttons with the melt
// gates and where the melt button leads, the lines and the change list's own
// mark, and the summary's user row, lines and empty state.
#include <gtest/gtest.h>

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "ConfigManager.h"
#include "EquipCommInfo.h"
#include "EquipItem.h"
#include "ORVLDef.h"
#include "equip_screen.h"

namespace equiptest {

using namespace tessel;
using E = EquipPlayer;

// Rows stand directly on the host screen, which is also their listener: a touch the row hands on
// lands in host->taps, and one it deals with itself shows up as a toast or a change of scene.
class EquipRows : public EquipScreen {
protected:
    // The row stands away from the origin, so a touch that left out the row's position would miss
    // its button.
    static constexpr int kRowX = 100;
    static constexpr int kRowY = 120;

    // Mode 1 builds a store row, mode 0 a row of the change list. The tick after append lets the
    // row run once before the test looks at it.
    EquipItem* addRow(int mode, const ORVL::TEquipmentInfo& info) {
        auto* row = new EquipItem(screen.mainProject(), mode);
        row->setData(info, 0);
        row->setPosition(kRowX, kRowY);
        row->setActionListener(host);
        host->append(row);
        screen.tick();
        return row;
    }
    // The row leaves the host before it is deleted, otherwise the host would keep a pointer to
    // freed memory.
    void dropRow(EquipItem* row) {
        host->remove(row);
        delete row;
    }
    static bool shown(EquipItem* row, int sprite) {
        CSprite* s = screentest::ScreenHarness::spriteOf(row, sprite);
        return s != nullptr && s->isVisible();
    }
    // The sprite's place is relative to the row, so the row's position is added as the offset.
    void tapRow(EquipItem* row, int sprite) {
        ASSERT_TRUE(screen.tapSprite(row, sprite, row->getX(), row->getY()));
        screen.tick();
    }
};

TEST_F(EquipRows, StoreRowsSellOrMeltByQualityAndTheGates) {
    // The switch, level and passed count are the state the row is judged by. A case with melt
    // false expects the sell button. With melt true, a toast text means a closed gate and an empty
    // one means that the fusion scene opens.
    struct Case {
        const char* name;
        int32_t equipId;
        const char* goldSwitch;
        int16_t level;
        int32_t map16Passed;
        bool melt;
        std::string toast;             // of a melt touch; empty: the fusion scene
        ESceneIndex back = SCENE_HOME; // given to the row; the fusion scene's return target
    };
    // The cases close one gate at a time. Quality 5 with the gold switch at 0 is refused even at
    // level 60 with 5 passes, while quality 4 opens with the same switch at 0, as it does not
    // depend on it. Level 20 is under the required 25, and 4 passes are one short of the 5 that
    // open the story gate. 4294967296 is 2 to the 32nd: cut to 32 bits it would read as 0 and turn
    // the switch off, whereas clamping keeps it positive.
    const Case cases[] = {
        {"quality 3: sell", E::equipId(1, 3), "1", 30, 5, false, ""},
        {"quality 5, gold melting off", E::equipId(1, 5), "0", 60, 5, true, "金装熔炼功能尚未开启！"},
        {"quality 5, gold melting unset", E::equipId(1, 5), "", 60, 5, true, "金装熔炼功能尚未开启！"},
        {"quality 4 below the level", E::equipId(1, 4), "0", 20, 5, true,
         "25级断情谷剧情开启熔炼功能，获取材料，打造指定装备！"},
        {"quality 4 before the story", E::equipId(1, 4), "1", 30, 4, true,
         "断情谷剧情开启熔炼功能，获取材料，打造指定装备！"},
        {"quality 4 open", E::equipId(1, 4), "0", 30, 5, true, ""},
        {"quality 5 open, the store's back target", E::equipId(1, 5), "1", 30, 5, true, "", SCENE_EQUIP_STORE},
        // The switch read by the clamping reader: past the int range it stays on, far below it stays off.
        {"quality 5, gold switch 4294967296", E::equipId(1, 5), "4294967296", 30, 5, true, ""},
        {"quality 5, gold switch -4294967296", E::equipId(1, 5), "-4294967296", 30, 5, true, "金装熔炼功能尚未开启！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is written before the row is built, as the look of its melt button depends on
        // it.
        data->m_stConfData.commConf[ORVLDef::FORGE_GOLD_SWITCH] = c.goldSwitch;
        data->m_stProfile.avatarLvl = c.level;
        data->m_stProfile.pveStat.maps[16].passedCount = c.map16Passed;
        const ORVL::TEquipmentInfo info = pieceInfo(c.equipId, 2);
        // Built by hand rather than with addRow, which has no way to pass the back scene.
        auto* row = new EquipItem(screen.mainProject(), 1);
        row->setBackSceneIndex(c.back);
        row->setData(info, 0);
        row->setPosition(kRowX, kRowY);
        row->setActionListener(host);
        host->append(row);
        screen.tick();

        EXPECT_FALSE(shown(row, EquipItem::kWearSprite));
        // Sell and melt exclude each other: a store row shows one of the two, decided by the
        // quality.
        EXPECT_EQ(shown(row, EquipItem::kSellSprite), !c.melt);
        EXPECT_EQ(shown(row, EquipItem::kMeltSprite), c.melt);
        CSprite* melt = row->m_pMeltButton;
        ASSERT_NE(melt, nullptr);
        if (!c.melt) {
            // The hidden melt button takes no touch; the sell button goes to the screen.
            screen.tapRect(kRowX + melt->getX() + melt->getWidth() / 2, kRowY + melt->getY(), melt->getWidth() / 2,
                           melt->getHeight());
            screen.tick();
            // Neither a toast nor a recorded tap: the row did not act on the touch and did not
            // pass it to the screen either.
            EXPECT_EQ(toastText(), "");
            EXPECT_TRUE(host->taps.empty());
            tapRow(row, EquipItem::kSellSprite);
            ASSERT_EQ(host->taps.size(), 1u);
            EXPECT_EQ(host->taps[0].sprite, EquipItem::kSellSprite);
            EXPECT_EQ(host->taps[0].item, row);
        } else if (!c.toast.empty()) {
            // A closed gate changes the look, not the touch: the button shows sub-index 2 without
            // the press effect, yet still answers a tap with the reason.
            EXPECT_EQ(melt->GetSubIndex(), 2) << "the disabled look";
            EXPECT_FALSE(melt->m_bPressEffect);
            tapRow(row, EquipItem::kMeltSprite);
            EXPECT_EQ(toastText(), c.toast);
            EXPECT_EQ(screen.current(), host);
        } else {
            EXPECT_EQ(melt->GetSubIndex(), 0);
            EXPECT_TRUE(melt->m_bPressEffect);
            tapRow(row, EquipItem::kMeltSprite);
            PlaceholderScene* fusion = placeholder();
            // The toast is printed on failure because a gate that is wrongly closed explains
            // itself there.
            ASSERT_NE(fusion, nullptr) << "toast: " << toastText();
            EXPECT_EQ(fusion->getSceneIndex(), SCENE_EQUIP_FUSION);
            EXPECT_TRUE(pushed(SCENE_EQUIP_FUSION));
            ASSERT_TRUE(fusion->hasShownPara());
            // The fusion scene gets the piece as plain numbers: its id, its level (2, from
            // pieceInfo above) and its quality as the mode.
            EXPECT_EQ(fusion->getShownPara().arg, c.equipId);
            EXPECT_EQ(fusion->getShownPara().arg2, 2);
            EXPECT_EQ(fusion->getShownPara().returnScene, c.back);
            EXPECT_EQ(fusion->getShownPara().mode, info.quality);
            // With no extra pointer the scene holds nothing that leads into the row, which is
            // deleted just below while that scene is still in front.
            EXPECT_EQ(fusion->getShownPara().extra, nullptr);
        }
        dropRow(row);
        // The next case needs the host in front, an empty tap list and no toast, since it checks
        // for exactly these.
        backToHost();
    }
}

TEST_F(EquipRows, LinesAndTheOwnMarkOfTheChangeList) {
    {
        SCOPED_TRACE("a store row of quality 3: name colour, level, both lines; the plate and level on top");
        const ORVL::TEquipmentInfo info = pieceInfo(E::equipId(1, 3), 2);
        EquipItem* row = addRow(1, info);
        EXPECT_EQ(text(row->m_pNameText), info.name);
        EXPECT_EQ(row->m_pNameText->getFrontColor(), 0xFF3366FFu);
        EXPECT_EQ(text(row->m_pLevelText), "Lv.2");
        // The expected numbers come from the record itself, so this checks which value goes with
        // which label and how the line is put together, not how the attributes are computed.
        EXPECT_EQ(text(row->m_pAttrText), "外攻+" + std::to_string(info.mainAttr.attrValue));
        EXPECT_EQ(text(row->m_pAttr2Text), "外防+" + std::to_string(info.mainAttr.attrValue2));
        ASSERT_NE(row->m_pIcon, nullptr);
        const int n = row->getComponentsCount();
        // The last children are drawn on top, so the level text must follow its plate and both
        // must follow the icon.
        EXPECT_EQ(row->getComponent(n - 1), row->m_pLevelText);
        EXPECT_EQ(row->getComponent(n - 2), row->m_pFrame);
        EXPECT_EQ(row->m_pOwnMark, nullptr) << "store rows carry no mark";
        dropRow(row);
    }
    {
        SCOPED_TRACE("no second attribute: an empty second line");
        EquipItem* row = addRow(1, pieceInfo(E::equipId(2, 1), 0));
        EXPECT_EQ(text(row->m_pAttr2Text), "");
        dropRow(row);
    }
    // The mark depends on the piece and on the general at the selected position, so the same piece
    // appears with several positions. Kept at position 2, it is the piece that varies instead.
    struct Case {
        const char* name;
        int32_t pos;
        int32_t equipId;
        bool mark;
    };
    // General A stands at position 2 of a team of two; the hero has no species row.
    const Case cases[] = {
        {"no position selected", 0, E::kOwnPartEquip, false},
        {"general A, listed under its own part", 2, E::kOwnPartEquip, true},
        {"general A, listed under another part", 2, E::kOtherPartEquip, true},
        {"general A, not listed", 2, E::equipId(1, 2), false},
        {"a position past the team", 3, E::kOwnPartEquip, false},
        {"the hero", 1, E::kOwnPartEquip, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is selected before the row is built, because the mark is worked out from
        // it.
        data->m_nPendingTeamPos = c.pos;
        EquipItem* row = addRow(0, pieceInfo(c.equipId, 0));
        EXPECT_TRUE(shown(row, EquipItem::kWearSprite));
        EXPECT_FALSE(shown(row, EquipItem::kSellSprite));
        EXPECT_FALSE(shown(row, EquipItem::kMeltSprite));
        EXPECT_EQ(row->m_pOwnMark != nullptr, c.mark);
        if (c.mark) {
            // The mark shares the icon's top left corner rather than having a place of its own in
            // the row.
            EXPECT_EQ(row->m_pOwnMark->getX(), row->m_pIcon->getX());
            EXPECT_EQ(row->m_pOwnMark->getY(), row->m_pIcon->getY());
        }
        tapRow(row, EquipItem::kWearSprite);
        ASSERT_EQ(host->taps.size(), 1u);
        EXPECT_EQ(host->taps[0].sprite, EquipItem::kWearSprite);
        // The wear tap opens no scene, so clearing the taps is enough here and backToHost is not
        // needed.
        host->taps.clear();
        dropRow(row);
    }
}

class EquipSummary : public EquipScreen {
protected:
    // Blocks stay on the host for the whole test. Both stand at the same place, which does no harm
    // as the test reads their members and touches neither.
    EquipCommInfo* addBlock(bool showUser) {
        auto* block = new EquipCommInfo(screen.mainProject(), showUser);
        block->setPosition(400, 100);
        host->append(block);
        return block;
    }
    // Null counts as not visible, so a check for hidden holds whether the block built the
    // component and hid it or did not build it.
    static bool visible(Component* c) { return c != nullptr && c->isVisible(); }
};

// The same two blocks take one record after another, so a text, colour or icon left from the
// record before would fail the next case.
TEST_F(EquipSummary, UserRowLinesDescriptionsAndTheEmptyState) {
    EquipCommInfo* withUser = addBlock(true);
    EquipCommInfo* withoutUser = addBlock(false);
    const uint32_t white = 0xFFFFFFFFu;
    ConfigManager* config = screen.root()->m_pConfigManager;

    struct Case {
        const char* name;
        ORVL::TEquipmentInfo info;
        std::string user;  // the user row's text
        uint32_t colour;   // and its colour
        std::string attrs; // the attribute line
        std::string desc;
    };
    ORVL::TEquipmentInfo worn = pieceInfo(E::kHeroWorn[1], E::kHeroWornLevel[1], 1);
    ORVL::TEquipmentInfo stored = pieceInfo(E::equipId(2, 1), 0);
    ORVL::TEquipmentInfo pastTeam = pieceInfo(E::kSixByteDescEquip, 0);
    // Set by hand after the record is built: position 3 in a team of two finds no general. The row
    // must still print the wearer's name from the record, but in the fallback white.
    pastTeam.teamPos = 3; // the team has two positions
    pastTeam.wearerName = "路人";
    // Two attributes are joined by four spaces on one line. The stored piece has a single one, so
    // its line must end after the first number without trailing spaces.
    const Case cases[] = {
        {"worn by the hero", worn, worn.wearerName, static_cast<uint32_t>(config->getPetNameColor(E::kHeroId, 0)),
         "外防+" + std::to_string(worn.mainAttr.attrValue) + "    内攻+" + std::to_string(worn.mainAttr.attrValue2),
         worn.fateText},
        {"in the store, a description of 5 bytes", stored, "无", white,
         "外防+" + std::to_string(stored.mainAttr.attrValue), "无"},
        {"a position past the team, a description of 6 bytes", pastTeam, "路人", white,
         "外防+" + std::to_string(pastTeam.mainAttr.attrValue) + "    内攻+" +
             std::to_string(pastTeam.mainAttr.attrValue2),
         E::kSixByteDesc},
    };
    // Were the hero's colour white as well, the first case could not tell a colour that was looked
    // up from the fallback.
    ASSERT_NE(cases[0].colour, white) << "the wearer's colour is not the fallback";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        withUser->setData(c.info);
        withoutUser->setData(c.info);
        screen.tick();
        EXPECT_EQ(text(withUser->m_pUserText), c.user);
        EXPECT_EQ(withUser->m_pUserText->getFrontColor(), c.colour);
        EXPECT_TRUE(visible(withUser->m_pUserKeyText));
        EXPECT_TRUE(visible(withUser->m_pUserText));
        EXPECT_FALSE(visible(withoutUser->m_pUserKeyText)) << "never without the user row";
        EXPECT_FALSE(visible(withoutUser->m_pUserText));
        // Elements 2 and 3 belong to the studio scene, not to the user row's texts, so the block
        // has to hide them itself when it has no such row.
        for (int plate : {2, 3}) {
            EXPECT_TRUE(visible(withUser->getBaseInLayout(0, plate)));
            EXPECT_FALSE(visible(withoutUser->getBaseInLayout(0, plate))) << "no empty plates without the user row";
        }
        for (EquipCommInfo* block : {withUser, withoutUser}) {
            EXPECT_EQ(text(block->m_pAttrText), c.attrs);
            EXPECT_EQ(text(block->m_pDescText), c.desc);
            EXPECT_EQ(text(block->m_pTypeText), "衣服");
            EXPECT_EQ(text(block->m_pLevelText), "Lv." + std::to_string(c.info.level));
            // Quality 1 is sub-index 0, the first frame.
            EXPECT_EQ(block->getBaseInLayout(1, 0)->GetSubIndex(), c.info.quality - 1);
            EXPECT_FALSE(visible(block->m_pEmptyText));
            EXPECT_TRUE(visible(block->m_pNameText));
            ASSERT_NE(block->m_pIcon, nullptr);
            EXPECT_TRUE(visible(block->m_pIcon));
        }
    }
    {
        SCOPED_TRACE("no equipment: only \"暂无装备\"");
        // The old pointer is kept for comparison and is not followed, as the icon behind it may be
        // gone after setData.
        CAction* before = withUser->m_pIcon;
        ORVL::TEquipmentInfo none;
        withUser->setData(none);
        // No tick comes between setData and these checks: the empty state has to be in place as
        // soon as setData returns.
        EXPECT_NE(withUser->m_pIcon, before);
        EXPECT_EQ(withUser->m_pIcon, nullptr);
        EXPECT_TRUE(visible(withUser->m_pEmptyText));
        EXPECT_EQ(text(withUser->m_pEmptyText), "暂无装备");
        // The block with the user row is the one to check, since the other hides those texts and
        // plates in every state. The quality frame is in the list too, so no empty frame remains
        // beside the message.
        for (Component* c : std::initializer_list<Component*>{
                 withUser->m_pNameText, withUser->m_pLevelText, withUser->m_pFrame, withUser->m_pTypeKeyText,
                 withUser->m_pTypeText, withUser->m_pAttrKeyText, withUser->m_pAttrText, withUser->m_pDescText,
                 withUser->m_pUserKeyText, withUser->m_pUserText, withUser->getBaseInLayout(1, 0),
                 withUser->getBaseInLayout(0, 2), withUser->getBaseInLayout(0, 3)})
            EXPECT_FALSE(visible(c));
    }
}

} // namespace equiptest
