// The bonuses and disciples tabs of the sect detail on the real client with the
// sects player over "play", in one started client: a card per prestige row with
// its rank title and whole-percent bonuses, the cards kept for a sect without
// rows; the disciples' states, their lines of three and the scenes their taps open.
#include "sects_detail_screen.h"

#include "CAttributeItem.h"
#include "CBookGeneralLineItem.h"
#include "CSprite.h"
#include "CommData.h"
#include "List.h"

namespace sectstest {
namespace {

// Drives the sect detail scene by taps and reads the outcome from the scene's own members. The
// helpers collect cards, lines and cells afresh on each call, so a value read after a tap belongs
// to the scene as it then stands. The one test walks through the bonuses tab and then the
// disciples tab, and its blocks run on one shared model, so rows taken out by a block are put back
// before the next. A tap on a disciple with a state above 0 leaves the detail, so those blocks
// build it again first.
class SectsAttributesTest : public SectsDetailScreenTest {
protected:
    std::vector<CAttributeItem*> cards() {
        std::vector<CAttributeItem*> out;
        // The cast drops items of other types and keeps the page order, so all[i] in the test is
        // the i-th card from the front.
        for (Component* c : detail()->m_pAttributeTab->m_pPage->m_vItems)
            if (auto* card = dynamic_cast<CAttributeItem*>(c))
                out.push_back(card);
        return out;
    }
    OfficersScene* disciples() { return detail()->m_pOfficersTab; }
    // Counts cells per disciple line in list order. Components of other types are skipped, so the
    // number of sizes equals the number of disciple lines.
    std::vector<size_t> lineSizes() {
        std::vector<size_t> sizes;
        for (Component* c : disciples()->m_pList->getList())
            if (auto* line = dynamic_cast<CBookGeneralLineItem*>(c))
                sizes.push_back(line->m_vCells.size());
        return sizes;
    }
    // Returns null when no cell carries the species. The test dereferences the result directly, so
    // it must ask for a species that has a cell.
    OfficersItem* cellOf(int32_t species) {
        for (OfficersItem* cell : disciples()->m_vCells)
            if (cell->m_nSpeciesId == species)
                return cell;
        return nullptr;
    }
    // Taps the middle of a disciple's cell where the list shows it.
    void tapDisciple(int32_t species) {
        OfficersScene* tab = disciples();
        List* list = tab->m_pList;
        for (Component* c : list->getList()) {
            auto* line = dynamic_cast<CBookGeneralLineItem*>(c);
            if (line == nullptr)
                continue;
            for (Component* cell : line->m_vCells) {
                auto* item = dynamic_cast<OfficersItem*>(cell);
                if (item == nullptr || item->m_nSpeciesId != species)
                    continue;
                if (line->getY() < 0 || line->getY() + line->getHeight() > list->getHeight()) {
                    // Adding the current viewport offset turns the visible y into a position in
                    // the whole content. With offset 40 and y 250 the target is 290; a maximum of
                    // 200 cuts it to 200, so the line need not end up at the top.
                    list->setViewPortY(std::max(0, std::min(line->getY() + list->m_nViewPortY, list->getMaxViewPortY())));
                    list->updateView();
                    screen.tick();
                }
                // Screen position is the sum of the offsets of tab, list, line and cell plus half
                // the cell. The line's y is read here, after the possible scroll, because a value
                // taken earlier would miss the cell.
                const int x = tab->getX() + list->getX() + line->getX() + item->getX() + item->getWidth() / 2;
                const int y = tab->getY() + list->getY() + line->getY() + item->getY() + item->getHeight() / 2;
                screen.tap(x, y);
                screen.tick(2);
                return;
            }
        }
        // Reached only when no line holds the species. The failure is recorded without ending the
        // test, so the caller's next assertion fails as well.
        ADD_FAILURE() << "no cell of species " << species;
    }
};

TEST_F(SectsAttributesTest, TheBonusCardsAndTheDisciples) {
    ASSERT_TRUE(enterAsSectsPlayer());
    placeholdersAround();
    ASSERT_NE(rebuildDetail(), nullptr);
    tapDetail(GroupDetailScene::kTagBonuses);
    ASSERT_EQ(detail()->m_nTab, GroupDetailScene::kTabBonuses);
    ASSERT_TRUE(shown(detail()->m_pAttributeTab));
    EXPECT_FALSE(shown(detail()->m_pBookTab));
    EXPECT_EQ(frameOf(GroupDetailScene::kTagBonuses), 1);
    {
        SCOPED_TRACE("a card per row: the rank's title and each bonus as a whole percent, cut not rounded");
        std::vector<CAttributeItem*> all = cards();
        ASSERT_EQ(all.size(), 4u);
        const char* const titles[] = {"友善加成", "尊敬加成", "崇敬加成", "崇拜加成"};
        const char* const hp[] = {"+2%", "+5%", "+10%", "+15%"};
        const char* const attack[] = {"+1%", "+2%", "+3%", "+4%"};
        // The first entry also fixes that a zero percentage is printed as +0% and not left empty.
        const char* const outDef[] = {"+0%", "+1%", "+2%", "+8%"};
        const char* const inDef[] = {"+1%", "+3%", "+4%", "+9%"};
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(textOf(all[i]->m_pTitleText), titles[i]);
            EXPECT_EQ(all[i]->m_pTitleText->getFrontColor(), 0xFFFFFFFFu);
            EXPECT_EQ(textOf(all[i]->m_pHpText), hp[i]);
            EXPECT_EQ(textOf(all[i]->m_pAttackText), attack[i]);
            EXPECT_EQ(textOf(all[i]->m_pOutDefenceText), outDef[i]);
            EXPECT_EQ(textOf(all[i]->m_pInDefenceText), inDef[i]);
            // The rank picture's frame follows the row order: the first card shows frame 0 and the
            // fourth frame 3.
            EXPECT_EQ(ScreenHarness::spriteOf(all[i], CAttributeItem::kRankSprite)->GetSubIndex(), static_cast<int>(i));
        }
    }
    {
        SCOPED_TRACE("a sect without rows keeps the cards shown");
        // Holds the card pointers, so the comparison below passes only if the same card objects
        // are still on the page in the same order; equal texts on new cards would fail.
        const std::vector<CAttributeItem*> before = cards();
        data()->m_stConfData.prestigeLvlsBySect.erase(P::kSect);
        // Leaves the tab and returns, so the bonuses tab is shown again while the sect has no
        // rows.
        tapDetail(GroupDetailScene::kTagBooks);
        tapDetail(GroupDetailScene::kTagBonuses);
        EXPECT_EQ(cards(), before);
        P::addConf(data()->m_stConfData);
    }
    tapDetail(GroupDetailScene::kTagDisciples);
    ASSERT_TRUE(shown(disciples()));
    {
        SCOPED_TRACE("owned 3, tokens at the recruit count 2, below it and known 1, else 0; an unknown species no cell");
        std::vector<int32_t> ids, states;
        for (OfficersItem* cell : disciples()->m_vCells) {
            ids.push_back(cell->m_nSpeciesId);
            states.push_back(cell->m_nState);
            EXPECT_EQ(cell->m_pStateSprite->GetSubIndex(), cell->m_nState) << cell->m_nSpeciesId;
            EXPECT_EQ(cell->getIntValue(0), cell->m_nSpeciesId);
        }
        // Compares the order too, so states[i] in the next check belongs to the i-th entry of
        // kDisciples.
        EXPECT_EQ(ids, std::vector<int32_t>(std::begin(P::kDisciples), std::end(P::kDisciples)));
        EXPECT_EQ(states, (std::vector<int32_t>{3, 2, 1, 0, 0, 0, 0}));
        EXPECT_EQ(textOf(cellOf(P::kOwned)->m_pNameText), "玄慈");
    }
    {
        SCOPED_TRACE("seven disciples make lines of 3, 3 and 1");
        // The last line holds just the remainder, 7 - 3 - 3 = 1, and is not filled up with empty
        // cells.
        EXPECT_EQ(lineSizes(), (std::vector<size_t>{3, 3, 1}));
    }
    {
        SCOPED_TRACE("state 3 shows the own generals with arg2, states 1 and 2 the tokens with arg, pushed");
        const struct {
            int32_t species;
            ESceneIndex scene;
            bool byArg2;
        } rows[] = {{P::kOwned, SCENE_OWN_PET, true}, {P::kEnough, SCENE_SOUL, false}, {P::kKnown, SCENE_SOUL, false}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.species);
            // The tap of the previous row left a placeholder scene on show, so the detail is built
            // and its tab chosen again for each species.
            rebuildDetail();
            tapDetail(GroupDetailScene::kTagDisciples);
            tapDisciple(row.species);
            ASSERT_TRUE(isPlaceholder(row.scene));
            EXPECT_EQ(history().back(), row.scene);
            // Exactly one of the two parameters carries the species and the other must be 0: for
            // kOwned arg is 0 and arg2 is the species, for the other two it is the reverse.
            EXPECT_EQ(placeholder()->getShownPara().arg, row.byArg2 ? 0 : row.species);
            EXPECT_EQ(placeholder()->getShownPara().arg2, row.byArg2 ? row.species : 0);
        }
    }
    {
        SCOPED_TRACE("state 0 opens nothing");
        rebuildDetail();
        tapDetail(GroupDetailScene::kTagDisciples);
        tapDisciple(P::kShort);
        EXPECT_NE(detail(), nullptr);
    }
}

} // namespace
} // namespace sectstest
