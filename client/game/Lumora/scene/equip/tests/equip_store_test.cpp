// The equipment store on the real client after the login road on "play", with
// the equipment player over the model: the sale pop-up's texts, price and
// request; the list rebuilt after a sale with the selection on a row, and a
// refusal; entry parameters, the scroll to a new piece and its marker, the
// fragments tab's mark, and the tab bar.
#include "equip_store_screen.h"

#include "CommonUtils.h"
#include "MyBagScene.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "StandinScenario.h"

namespace equipstoretest {

namespace {

const ESceneIndex kBag = SCENE_MY_BAG;

} // namespace

// The sale pop-up of a row: picture, name, level, first attribute and the sale
// price, 70 % of the base price plus the strengthening cost of the levels, in
// whole silver; selling sends the piece's id and level (tag 3) and nothing at
// tag 2, and closes; both close buttons close without a request.
TEST_F(EquipStoreScreenTest, TheSalePanelPricesThePieceAndSendsItsIdAndLevel) {
    screen.setPixels(true);
    ASSERT_TRUE(enterEquipment());
    const int32_t armour = EquipPlayer::equipId(3, 3); // base 101, factor 1.0
    const int32_t weapon = EquipPlayer::equipId(1, 3); // base 100, factor 2.0
    setStore({{armour, 0}, {weapon, 1}});
    EquipStoreScene* s = showStore(0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(2u, rowsOf<EquipItem>(s->m_pList).size());
    const struct {
        const char* what;
        size_t row;
        int32_t id, level;
        const char* price;
        int32_t attrType, attrValue; // the first attribute at the piece's level
        int32_t quality = 0;         // 0: as configured; the ends have no frame
    } cases[] = {
        {"armour of base 101 at level 0", 0, armour, 0, "70", 3, 30},
        {"weapon of base 100 at level 1: 90 silver of strengthening added before the 70 %", 1, weapon, 1, "133", 1, 45},
        {"armour of quality INT32_MIN, sorted last", 1, armour, 0, "70", 3, 30, INT32_MIN},
        {"armour of quality INT32_MAX", 0, armour, 0, "70", 3, 30, INT32_MAX},
    };
    const int32_t armourQuality = data()->m_stConfData.equipments.at(armour).quality;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data()->m_stConfData.equipments.at(armour).quality = c.quality != 0 ? c.quality : armourQuality;
        setStore({{armour, 0}, {weapon, 1}});
        s = showStore(0);
        // Rows are rebuilt on every show.
        tapRowSprite(s->m_pList, rowsOf<EquipItem>(s->m_pList)[c.row], EquipItem::kSellSprite);
        EquipSellPanel* panel = s->m_pSellPanel;
        ASSERT_TRUE(open(s, panel));
        EXPECT_EQ(c.price, text(panel->m_pPriceText));
        EXPECT_EQ("出售价格", text(panel->m_pPriceKeyText));
        EXPECT_EQ("Lv." + std::to_string(c.level), text(panel->m_pLevelText));
        EXPECT_EQ(data()->m_stConfData.equipments.at(c.id).name, text(panel->m_pNameText));
        EXPECT_EQ(ConfigManager::getEquipAttrType(c.attrType) + "+" + std::to_string(c.attrValue),
                  text(panel->m_pAttrText))
            << "the first attribute only";
        ASSERT_NE(panel->m_pIcon, nullptr);
        EXPECT_EQ(c.row, static_cast<size_t>(s->m_nSelIndex)) << "the row is selected";
        EXPECT_EQ(c.id, s->m_pCommInfo->m_stInfo.equipId) << "the summary shows it";

        const size_t before = requestsOf(CMD_EQUIP_SALE).size();
        tapPanelSprite(panel, EquipSellPanel::kSellSprite);
        EXPECT_FALSE(open(s, panel));
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_SALE, before + 1));
        const standin::RecordedRequest sent = requestsOf(CMD_EQUIP_SALE).back();
        const auto sale = recordOf<ORVL::TSaleEquipmentParamIn>(sent);
        EXPECT_EQ(std::to_string(data()->m_stLoginParam.uid), sale.uid);
        EXPECT_EQ(c.id, sale.equipId);
        EXPECT_EQ(c.level, sale.level);
        std::string tag2;
        EXPECT_FALSE(standin::requestTagText(sent.params, 2, tag2)) << "no tag 2";
        screen.tick();
    }
    data()->m_stConfData.equipments.at(armour).quality = armourQuality;
    setStore({{armour, 0}, {weapon, 1}});
    s = showStore(0);
    {
        SCOPED_TRACE("close buttons");
        for (int close : {EquipSellPanel::kCloseSprite, EquipSellPanel::kCancelSprite}) {
            tapRowSprite(s->m_pList, rowsOf<EquipItem>(s->m_pList)[0], EquipItem::kSellSprite);
            ASSERT_TRUE(open(s, s->m_pSellPanel));
            const size_t before = requestsOf(CMD_EQUIP_SALE).size();
            tapPanelSprite(s->m_pSellPanel, close);
            EXPECT_FALSE(open(s, s->m_pSellPanel)) << close;
            EXPECT_TRUE(idle());
            EXPECT_EQ(before, requestsOf(CMD_EQUIP_SALE).size()) << close;
        }
    }
    // Shown twice it stands once on the pop-ups.
    tapRowSprite(s->m_pList, rowsOf<EquipItem>(s->m_pList)[1], EquipItem::kSellSprite);
    tapRowSprite(s->m_pList, rowsOf<EquipItem>(s->m_pList)[1], EquipItem::kSellSprite);
    EXPECT_EQ(1, s->getPopComponentsCount());
    EXPECT_EQ("133", text(s->m_pSellPanel->m_pPriceText));
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("store_sale_panel", "equip");
    EXPECT_TRUE(shot.ok()) << shot.problem;
}

// A sale answered with code 0 rebuilds the list from the model, which the reply
// changed, with the toast "装备已经卖出": selling the first row keeps row 0
// selected, selling row 3 of 5 selects row 2. A refusal shows the server's text
// in an OK dialog and leaves the rows and the selection.
TEST_F(EquipStoreScreenTest, ASaleRebuildsTheListWithTheSelectionOnARowAndARefusalKeepsIt) {
    ASSERT_TRUE(enterEquipment());
    // Five pieces below four stars (each with a sell button), in the store's order.
    const std::vector<std::pair<int32_t, int32_t>> five = {{EquipPlayer::equipId(3, 3), 0},
                                                           {EquipPlayer::equipId(1, 3), 0},
                                                           {EquipPlayer::equipId(4, 2), 1},
                                                           {EquipPlayer::equipId(2, 2), 0},
                                                           {EquipPlayer::equipId(5, 1), 0}};
    const struct {
        const char* what;
        int row;
        int selectedAfter;
    } cases[] = {{"the first row", 0, 0}, {"row 3 of 5", 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setStore(five);
        answerHeldPieces();
        EquipStoreScene* s = showStore(c.row);
        ASSERT_NE(s, nullptr);
        std::vector<EquipItem*> rows = rowsOf<EquipItem>(s->m_pList);
        ASSERT_EQ(5u, rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(five[i].first, rows[i]->m_stInfo.equipId) << i;
        const int32_t sold = rows[static_cast<size_t>(c.row)]->m_stInfo.equipId;
        tapRowSprite(s->m_pList, rows[static_cast<size_t>(c.row)], EquipItem::kSellSprite);
        const size_t before = requestsOf(CMD_EQUIP_SALE).size();
        tapPanelSprite(s->m_pSellPanel, EquipSellPanel::kSellSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_SALE, before + 1));
        screen.tick();
        rows = rowsOf<EquipItem>(s->m_pList);
        ASSERT_EQ(4u, rows.size()) << "rebuilt from the model";
        for (EquipItem* row : rows)
            EXPECT_NE(sold, row->m_stInfo.equipId);
        EXPECT_EQ(c.selectedAfter, s->m_nSelIndex);
        EXPECT_EQ(rows[static_cast<size_t>(c.selectedAfter)]->m_stInfo.equipId, s->m_pCommInfo->m_stInfo.equipId);
        EXPECT_EQ("装备已经卖出", toastText());
    }
    {
        SCOPED_TRACE("refused");
        data()->m_stConfData.errorMessages[standin::kEquipStoreErrorCode] = standin::kEquipStoreErrorText;
        standin::addEntries(server().scenario(), standin::equipStoreErrorReplies(true));
        setStore(five);
        EquipStoreScene* s = showStore(2);
        tapRowSprite(s->m_pList, rowsOf<EquipItem>(s->m_pList)[2], EquipItem::kSellSprite);
        const size_t before = requestsOf(CMD_EQUIP_SALE).size();
        tapPanelSprite(s->m_pSellPanel, EquipSellPanel::kSellSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_SALE, before + 1));
        screen.tick();
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(standin::kEquipStoreErrorText, screen.joinedTexts(s->m_pOkDialog));
        EXPECT_EQ(DLG_NOTICE, s->m_nOkDialogValue);
        EXPECT_EQ(5u, rowsOf<EquipItem>(s->m_pList).size());
        EXPECT_EQ(2, s->m_nSelIndex);
    }
}

// Entering: a row past the list (also a negative one, compared unsigned) selects
// the last row; the back target is the return scene within 20000 to 20111, else
// the home. A pending "newEquip" marker scrolls the list to the first row of that
// piece, at most so far that the last row ends at the bottom, then is cleared and
// saved; without one the list keeps its offset. The fragments tab's mark follows
// "newEquipChip".
TEST_F(EquipStoreScreenTest, EntryClampsTheRowAndAMarkerScrollsToTheNewPieceOnce) {
    ASSERT_TRUE(enterEquipment());
    const size_t count = data()->m_vEquipStore.size();
    ASSERT_EQ(static_cast<size_t>(EquipPlayer::kStoreSize), count);
    const struct {
        int arg, returnScene;
        int selected, backTarget;
    } entries[] = {
        {99, 0, static_cast<int>(count) - 1, SCENE_HOME},
        {-1, 20110, static_cast<int>(count) - 1, 20110},
        {3, SCENE_PET_MAIN, 3, SCENE_PET_MAIN},
        {0, 20112, 0, SCENE_HOME},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(std::to_string(e.arg) + " / " + std::to_string(e.returnScene));
        EquipStoreScene* s = showStore(e.arg, e.returnScene);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(e.selected, s->m_nSelIndex);
        EXPECT_EQ(data()->m_vEquipStore[static_cast<size_t>(e.selected)].id, s->m_pCommInfo->m_stInfo.equipId);
        EXPECT_EQ(e.backTarget, s->m_nBackTargetScene);
    }

    EquipStoreScene* s = store();
    const std::vector<EquipItem*> rows = rowsOf<EquipItem>(s->m_pList);
    ASSERT_EQ(count, rows.size());
    const int h = rows[0]->getHeight();
    const int view = s->m_pList->getHeight();
    const int total = h * static_cast<int>(count);
    ASSERT_GT(total - 2 * h, view) << "the fixture's list is longer than its view";
    const struct {
        const char* what;
        size_t row;
        int scroll;
    } marks[] = {
        {"a row in the middle comes to the top", 5, 5 * h},
        {"the last row ends at the bottom", count - 1, total - view},
        {"the second row", 1, h},
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(m.what);
        setMarker("newEquip", data()->m_vEquipStore[m.row].id);
        showStore(0);
        EXPECT_EQ(m.scroll, s->m_pList->m_nViewPortY);
        EXPECT_EQ(0, marker("newEquip"));
        setMarker("newEquip", 7);
        ASSERT_TRUE(root()->m_pConfigManager->loadLocConfig());
        EXPECT_EQ(0, marker("newEquip")) << "saved";
    }
    {
        SCOPED_TRACE("no marker: the offset stays");
        s->m_pList->setViewPortY(2 * h);
        showAfresh(SCENE_EQUIP_STORE, nullptr, true);
        EXPECT_EQ(2 * h, s->m_pList->m_nViewPortY);
    }
    {
        SCOPED_TRACE("a short list: a row on the first page scrolls to the top");
        EquipPlayer::setStoreCount(*data(), 3);
        setMarker("newEquip", data()->m_vEquipStore[2].id);
        showStore(0);
        EXPECT_EQ(0, s->m_pList->m_nViewPortY);
    }
    for (int chips : {5, 0}) {
        SCOPED_TRACE(chips);
        setMarker("newEquipChip", chips);
        showStore(0);
        EXPECT_EQ(chips != 0, s->m_pNewChipMark->isVisible());
        EXPECT_EQ(chips, marker("newEquipChip")) << "the store leaves the fragments' marker";
    }
}

// The tab bar: the store's own tab at its second look; every other tab shows its
// screen pushed with the store's back target as return scene; the pool behind
// its opening level (the level toast), the fusion behind the level and map 16's
// story (one toast for both); the back button goes to the back target.
TEST_F(EquipStoreScreenTest, TheTabsLeadOnReturningToTheStoresBackTarget) {
    // The pool and fusion scenes keep their placeholders here, so the parameters are read.
    for (ESceneIndex index : {SCENE_EQUIP_POOL, SCENE_EQUIP_FUSION})
        SceneRegistry::registerScene(index, {});
    ASSERT_TRUE(enterEquipment());
    const int back = SCENE_PET_MAIN;
    EquipStoreScene* s = showStore(0, back);
    ASSERT_NE(s, nullptr);
    for (int tab = 6; tab <= 10; ++tab)
        EXPECT_EQ(tab == 7 ? 1 : 0, s->getBaseInLayout(1, tab)->GetSubIndex()) << tab;
    const std::string fusionClosed =
        std::to_string(EquipPlayer::kMeltOpenLevel) + "级断情谷剧情开启，可熔炼四星装备获得材料来打造指定装备";
    const struct {
        const char* what;
        int sprite;
        std::function<void()> edit;
        ESceneIndex lands; // 0: stays with the toast
        std::string toast;
    } taps[] = {
        {"bag", 6, [] {}, kBag, ""},
        {"pool", 9, [] {}, SCENE_EQUIP_POOL, ""},
        {"pool below its level", 9, [&] { data()->m_stConfData.commConf["equippool_openlvl_hp"] = "99"; },
         ESceneIndex(0), "镖局等级达到99级开启！"},
        {"fusion", 10, [] {}, SCENE_EQUIP_FUSION, ""},
        {"fusion before map 16's story", 10, [&] { data()->m_stProfile.pveStat.maps[16].passedCount = 4; },
         ESceneIndex(0), fusionClosed},
        {"fusion below its level", 10,
         [&] {
             data()->m_stConfData.commConf["open_lottery_equip_lvl"] = std::to_string(EquipPlayer::kMeltOpenLevel);
             data()->m_stProfile.avatarLvl = EquipPlayer::kMeltOpenLevel - 1;
         },
         ESceneIndex(0), fusionClosed},
        {"its own tab", 7, [] {}, ESceneIndex(0), ""},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.what);
        EquipPlayer::fill(*data());
        t.edit();
        s = showStore(0, back);
        Toast::hideToast();
        tapSprite(s, t.sprite);
        screen.tick();
        if (t.lands == ESceneIndex(0)) {
            EXPECT_EQ(s, screen.current());
            EXPECT_EQ(t.toast, toastText());
            continue;
        }
        if (t.lands == kBag) {
            auto* bag = screen.currentScene<MyBagScene>(kBag);
            ASSERT_NE(bag, nullptr);
            EXPECT_EQ(back, bag->m_nBackTargetScene);
            EXPECT_EQ(kBag, history().back()) << "pushed";
            continue;
        }
        PlaceholderScene* shown = placeholder();
        ASSERT_NE(shown, nullptr) << "toast: " << toastText();
        EXPECT_EQ(t.lands, shown->getSceneIndex());
        ASSERT_TRUE(shown->hasShownPara());
        EXPECT_EQ(back, shown->getShownPara().returnScene);
        EXPECT_EQ(t.lands, history().back()) << "pushed";
    }
    {
        SCOPED_TRACE("fragments");
        EquipPlayer::fill(*data());
        s = showStore(0, back);
        tapSprite(s, 8);
        screen.tick();
        EquipPartScene* p = parts();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(back, p->m_nBackTargetScene);
        EXPECT_EQ(SCENE_EQUIP_PART, history().back());
    }
    {
        SCOPED_TRACE("back");
        s = showStore(0, kBag);
        tapSprite(s, 1);
        screen.tick();
        EXPECT_NE(screen.currentScene<MyBagScene>(kBag), nullptr);
    }
}

} // namespace equipstoretest
