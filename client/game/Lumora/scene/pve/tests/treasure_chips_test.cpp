// The map-chips pop-up and the treasure tips on the real client after the login
// road on "play", owned by the world map (a chapter page holds the pop-up). The
// cases give chapter 1 eight maps (maps 101 to 103 join "play"'s five), so its
// treasure can be opened, and set the chips and their record per case.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "AwardIcons.h"
#include "CPveTreasureTipPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CampaignBuilder.h"
#include "EquipInfoPanel.h"
#include "MapTreasureGetChipPanel.h"
#include "WorldMapTreasureItem.h"
#include "world_map_screen.h"

namespace worldmaptest {
namespace {

const std::vector<int32_t> kChapter1 = {1, 2, 3, 4, 5, 101, 102, 103};

class TreasureChipsTest : public WorldMapScreenTest {
protected:
    void SetUp() override {
        WorldMapScreenTest::SetUp();
        ASSERT_NE(enterHome(), nullptr);
        CampaignBuilder b(data()->m_stConfData, data()->m_stProfile, data()->m_stLoginData);
        b.standardMaps(1, 101, 3);
        data()->m_stConfData = b.conf();
        // Chapter 1's page: the world map marks the treasure of the page shown.
        map = showWorldMap(0, 0, 1);
        ASSERT_NE(map, nullptr);
        chips = map->getCurrPage()->m_pTreasurePannel;
    }
    // Every chip of chapter 1 in the bag and recorded, but for those listed.
    void holdChips(const std::vector<int32_t>& notHeld, const std::vector<int32_t>& notRecorded) {
        auto& record = data()->m_mapLocalConfig["mapchips"];
        record.clear();
        for (int32_t id : kChapter1) {
            const bool held = std::find(notHeld.begin(), notHeld.end(), id) == notHeld.end();
            data()->m_stLoginData.items[CampaignBuilder::chipOf(id)] = held ? 1 : 0;
            if (held && std::find(notRecorded.begin(), notRecorded.end(), id) == notRecorded.end())
                record[id] = 1;
        }
    }
    bool open() const { return map->hasPopComponent(chips); }
    // The copies flying in: drawn on the pop-up, none of its own chips.
    std::vector<CAction*> flights() const {
        std::vector<CAction*> out;
        for (int i = 0; i < chips->getComponentsCount(); ++i) {
            auto* a = dynamic_cast<CAction*>(chips->getComponent(i));
            if (a != nullptr &&
                std::find(chips->m_vChipItems.begin(), chips->m_vChipItems.end(), a) == chips->m_vChipItems.end())
                out.push_back(a);
        }
        return out;
    }
    void tapChipsSprite(int number) { tapSprite(chips, number, chips->getX(), chips->getY()); }
    // Waits out any toast, so the next one reads alone.
    void clearToast() {
        screen.advance(3000);
        screen.tick(2);
    }
    std::vector<StringItem*> chipLabels() const {
        std::vector<StringItem*> out;
        for (Component* c : chips->m_vChipItems)
            if (auto* label = dynamic_cast<StringItem*>(c))
                out.push_back(label);
        return out;
    }

    WorldMapScene* map = nullptr;
    WorldMapTreasurePannel* chips = nullptr;
};

// A chip gained since the last record flies in: the pop-up opens with it
// missing and its animation under way, the open button refuses meanwhile; at
// the end the record holds the bag's counts (the local configuration is
// written) and, with all eight shown collected, the open button asks for the
// chapter's treasure and closes the pop-up.
TEST_F(TreasureChipsTest, ANewChipFliesInAndThenTheTreasureOpens) {
    screen.setPixels(true);
    holdChips({}, {103});
    ConfigManager* config = root()->m_pConfigManager;
    const std::string file = config->getLocConfigPath();
    ::unlink(file.c_str());

    chips->show(1);
    ASSERT_TRUE(open());
    EXPECT_EQ(chips->m_nWorldMapId, 1);
    EXPECT_EQ(chips->collectedChips(), 7) << "drawn from the record";
    ASSERT_EQ(chips->m_vNewChipActions.size(), 1u);
    CAction* missing = chips->m_vNewChipActions[0];
    EXPECT_FALSE(missing->isVisible()) << "its place waits while the copy flies";
    screen.tick();
    ASSERT_EQ(flights().size(), 1u) << "the copy flies from the first frame";
    EXPECT_EQ(flights()[0]->getX(), missing->getX());
    EXPECT_EQ(flights()[0]->getY(), missing->getY());
    const ScreenHarness::Shot shot = screen.shoot("map_chips_flying", "treasure");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    // The flying animation keeps within its place (60 x 60), off the neighbours and the awards.
    int animation = 0;
    for (int y = 0; y < ScreenHarness::kHeight; ++y)
        for (int x = 0; x < ScreenHarness::kWidth; ++x)
            animation += ScreenHarness::nearRgb(shot.rgbAt(x, y), 0xFFD700, 8) ? 1 : 0;
    EXPECT_GT(animation, 0);
    EXPECT_LE(animation, 60 * 60);

    // Shown again mid-flight: one flight, started afresh.
    chips->show(1);
    screen.tick();
    ASSERT_EQ(flights().size(), 1u);
    clearToast();
    ASSERT_EQ(flights().size(), 1u) << "the flight lasts the animation's own length";
    tapChipsSprite(WorldMapTreasurePannel::kOpenSprite);
    EXPECT_EQ(toastText(), "收集8个地图碎片便可寻获宝物！");
    EXPECT_TRUE(requestsOf(CMD_WORLD_MAP_AWARD).empty());

    struct stat before;
    EXPECT_NE(::stat(file.c_str(), &before), 0) << "nothing saved yet";
    ASSERT_TRUE(screen.tickWithin(2000, [&] { return chips->collectedChips() == 8; }));
    EXPECT_EQ(data()->m_mapLocalConfig["mapchips"][103], 1);
    struct stat after;
    EXPECT_EQ(::stat(file.c_str(), &after), 0) << "the local configuration is written";
    EXPECT_TRUE(chips->m_vNewChipActions.empty());
    EXPECT_TRUE(flights().empty()) << "the copy is gone with its flight";

    // A refusal (the stand-in's one-shot answer) leaves the treasure to be taken.
    ORVL::TPveMapAwardParamOut refused;
    server().scenario().queueReply(CMD_WORLD_MAP_AWARD, standin::recordReply(CMD_WORLD_MAP_AWARD, refused, 1234).reply);
    tapChipsSprite(WorldMapTreasurePannel::kOpenSprite);
    EXPECT_FALSE(open());
    ASSERT_TRUE(pumpUntilAnswered(CMD_WORLD_MAP_AWARD));
    screen.tick(2);
    const auto sent = requestsOf(CMD_WORLD_MAP_AWARD);
    ASSERT_EQ(sent.size(), 1u);
    const auto in = recordOf<ORVL::TWorldMapAwardParamIn>(sent[0]);
    EXPECT_EQ(in.mapId, 1) << "the chapter";
    EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
    ASSERT_NE(map->m_pOkDialog, nullptr) << "the owner shows the error";
    EXPECT_EQ(data()->m_stLoginData.mapTreasures.count(1), 0u);
    map->removePopComponent(map->m_pOkDialog);

    // "play" grants chapter 1's treasure: the owner marks it taken, and the pop-up shows so.
    chips->show(1);
    tapChipsSprite(WorldMapTreasurePannel::kOpenSprite);
    ASSERT_TRUE(pumpUntilAnswered(CMD_WORLD_MAP_AWARD, 2));
    screen.tick(2);
    EXPECT_EQ(data()->m_stLoginData.mapTreasures[1], 1);
    chips->show(1);
    EXPECT_EQ(spriteOf(chips, WorldMapTreasurePannel::kOpenSprite)->GetSubIndex(), 2);
}

// What the project lacks is skipped with one log line: a ninth map has no place
// and a seventh award no base.
TEST_F(TreasureChipsTest, PlacesAndAwardBasesThePopUpLacksAreSkipped) {
    CampaignBuilder b(data()->m_stConfData, data()->m_stProfile, data()->m_stLoginData);
    b.standardMaps(1, 104, 1);
    data()->m_stConfData = b.conf();
    holdChips({}, {});
    data()->m_stLoginData.items[CampaignBuilder::chipOf(104)] = 1;
    std::vector<ORVL::TAwardCF> awards(7, standin::playTreasureAwards()[0]);
    data()->m_stConfData.mapTreasureAwards[1] = awards;
    testing::internal::CaptureStderr();
    chips->show(1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(chips->m_vAwardItems.size(), 6u);
    EXPECT_EQ(chips->collectedChips(), 8);
    auto count = [&](const std::string& key) {
        int n = 0;
        for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("studio scene 29 has no place 11 for map 104"), 1) << log;
    EXPECT_EQ(count("studio scene 29 has no base for award 7 of chapter 1"), 1) << log;
}

// The open button: a taken treasure shows frame 2 and takes no touch; a full
// equipment store opens the owner's equipment-full dialog. Neither sends.
TEST_F(TreasureChipsTest, TheOpenButtonRefusesATakenTreasureAndAFullStore) {
    holdChips({}, {});
    data()->m_stLoginData.mapTreasures[1] = 1;
    chips->show(1);
    EXPECT_EQ(chips->collectedChips(), 8);
    CSprite* button = spriteOf(chips, WorldMapTreasurePannel::kOpenSprite);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetSubIndex(), 2);
    EXPECT_FALSE(button->isFocusable());
    clearToast();
    tapChipsSprite(WorldMapTreasurePannel::kOpenSprite);
    EXPECT_EQ(toastText(), "");
    EXPECT_TRUE(open());

    data()->m_stLoginData.mapTreasures.erase(1);
    data()->m_vEquipStore.resize(50);
    chips->show(1);
    EXPECT_EQ(button->GetSubIndex(), 0);
    tapChipsSprite(WorldMapTreasurePannel::kOpenSprite);
    ASSERT_NE(map->m_pOkDialog, nullptr);
    EXPECT_EQ(map->m_nOkDialogValue, 11028);
    EXPECT_EQ(map->m_pOkDialog->getIntValue(1), SCENE_POINTS);
    data()->m_vEquipStore.clear();
    screen.tick(2);
    EXPECT_TRUE(requestsOf(CMD_WORLD_MAP_AWARD).empty());
}

// Missing chips: a placeholder and a stopped animation each, and a label only
// for a name holding "残片" (the name less it, in black). Showing twice keeps
// one set of chips and awards.
TEST_F(TreasureChipsTest, MissingChipsAreNamedOnlyByTheirFragmentNameAndShowingTwiceDrawsOnce) {
    holdChips({2, 3}, {});
    data()->m_stConfData.itemInfos[CampaignBuilder::chipOf(2)].name = "黑风残片寨";
    data()->m_stConfData.itemInfos[CampaignBuilder::chipOf(3)].name = "藏宝图碎片3";
    chips->show(1);
    EXPECT_EQ(chips->collectedChips(), 6);
    EXPECT_TRUE(chips->m_vNewChipActions.empty());
    const std::vector<StringItem*> labels = chipLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(std::string(labels[0]->getString()), "黑风寨");
    EXPECT_EQ(labels[0]->getFrontColor(), 0xFF000000u);
    CABase* base = chips->getBaseInLayout(0, 8 + 1);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(labels[0]->getY(), base->getY()) << "on the name base of place 2";

    const size_t pieces = chips->m_vChipItems.size();
    const size_t awards = chips->m_vAwardItems.size();
    const int children = chips->getComponentsCount();
    EXPECT_EQ(pieces, 6u + 2u * 2u + 1u) << "six pieces, two placeholders and animations, one label";
    EXPECT_EQ(awards, standin::playTreasureAwards().size());
    chips->show(1);
    EXPECT_EQ(chips->m_vChipItems.size(), pieces);
    EXPECT_EQ(chips->m_vAwardItems.size(), awards);
    EXPECT_EQ(chips->getComponentsCount(), children);
}

// The treasure's awards: icons of generals and beauties a point lower, an award
// without an icon drawn without one, counts in the short form; a tap shows the
// award's details by its type.
TEST_F(TreasureChipsTest, AwardsShowTheirIconCountAndDetails) {
    holdChips({}, {});
    const auto& equipments = data()->m_stConfData.equipments;
    ASSERT_FALSE(equipments.empty());
    const int32_t equipId = equipments.begin()->first;
    auto award = [](int32_t type, int32_t id, int32_t count) {
        ORVL::TAwardCF a;
        a.type = type;
        a.id = id;
        a.count = count;
        return a;
    };
    data()->m_stConfData.mapTreasureAwards[1] = {award(8, 20000 + 1002, 1), award(21, 1001, 1),
                                                 award(1, CampaignBuilder::kAwardItem, 123456), award(4, 0, 3),
                                                 award(9, 5000 + equipId, 1)};
    chips->show(1);
    ASSERT_EQ(chips->m_vAwardItems.size(), 5u);
    struct Row {
        int y;
        bool icon;
        const char* count;
    } rows[] = {{7, true, "1"}, {7, true, "1"}, {6, true, "12万"}, {0, false, "3"}, {6, true, "1"}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* item = dynamic_cast<WorldMapTreasureItem*>(chips->m_vAwardItems[i]);
        ASSERT_NE(item, nullptr);
        CABase* base = chips->getBaseInLayout(0, static_cast<int>(i) + 1);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(item->getX(), base->getX()) << "on award base " << i + 1;
        EXPECT_EQ(item->getY(), base->getY());
        EXPECT_EQ(item->m_pIcon != nullptr, rows[i].icon);
        if (item->m_pIcon != nullptr) {
            EXPECT_EQ(item->m_pIcon->getX(), 16);
            EXPECT_EQ(item->m_pIcon->getY(), rows[i].y);
        }
        EXPECT_EQ(std::string(item->m_pCountText->getString()), rows[i].count);
        ASSERT_NE(item->m_pFrame, nullptr);
    }

    auto tapAward = [&](size_t i) {
        Component* item = chips->m_vAwardItems[i];
        tapAt(chips->getX() + item->getX() + 2, chips->getY() + item->getY() + 2, 4, 4);
    };
    tapAward(0);
    EXPECT_TRUE(map->hasPopComponent(chips->m_pGeneralInfoPanel));
    EXPECT_EQ(chips->m_pGeneralInfoPanel->m_stGeneral.general.petId, 1002);
    chips->m_pGeneralInfoPanel->hide();
    tapAward(2);
    EXPECT_TRUE(map->hasPopComponent(chips->m_pItemDetailPanel));
    chips->m_pItemDetailPanel->hide();
    EXPECT_FALSE(chips->m_pEquipInfoPanel->isOpen());
    tapAward(4);
    EXPECT_TRUE(chips->m_pEquipInfoPanel->isOpen());
    EXPECT_EQ(chips->m_pEquipInfoPanel->m_stInfo.equipId, equipId);
    EXPECT_TRUE(requestsOf(CMD_WORLD_MAP_AWARD).empty()) << "an award's own sprites are not the open button";
}

// A map's place: with its chip in the bag nothing; without, the where-to-get
// pop-up names its map's chest; its go button opens the road of a map the
// player holds a record of (closing both pop-ups), else toasts.
TEST_F(TreasureChipsTest, APlaceWithoutItsChipTellsWhereToGetIt) {
    holdChips({3, 103}, {});
    placeholderFor(SCENE_POINTS);
    chips->show(1);
    tapChipsSprite(3 + 0);
    EXPECT_TRUE(chips->m_pGetChipPanel == nullptr || !map->hasPopComponent(chips->m_pGetChipPanel))
        << "map 1's chip is in the bag";

    tapChipsSprite(3 + 7);
    MapTreasureGetChipPanel* where = chips->m_pGetChipPanel;
    ASSERT_NE(where, nullptr);
    EXPECT_TRUE(map->hasPopComponent(where));
    EXPECT_EQ(where->m_nMapId, 103);
    EXPECT_EQ(std::string(where->m_pWayText->getString()), "地图103的通关宝箱");
    clearToast();
    tapSprite(where, MapTreasureGetChipPanel::kGoSprite, where->getX(), where->getY());
    EXPECT_EQ(toastText(), "该地图还未解锁") << "no record of map 103";
    EXPECT_TRUE(map->hasPopComponent(where));
    EXPECT_TRUE(open());
    tapSprite(where, MapTreasureGetChipPanel::kCloseSprite, where->getX(), where->getY());
    EXPECT_FALSE(map->hasPopComponent(where));

    tapChipsSprite(3 + 2);
    EXPECT_EQ(where->m_nMapId, 3);
    EXPECT_EQ(std::string(where->m_pWayText->getString()), std::string(standin::kPlayMapNames[2]) + "的通关宝箱");
    tapSprite(where, MapTreasureGetChipPanel::kGoSprite, where->getX(), where->getY());
    EXPECT_FALSE(map->hasPopComponent(where));
    EXPECT_FALSE(open());
    screen.tick(2);
    const Landing l = landing();
    EXPECT_EQ(l.index, SCENE_POINTS);
    EXPECT_EQ(l.arg, 3);
    EXPECT_EQ(l.arg2, 999);
    EXPECT_TRUE(l.pushed);
}

// The shovel tips: the three texts; the shop button opens the honour shop on the
// shovel's sale entry (0 without one), the elite button the elite stages without
// parameters; the close sprite hides the tips.
TEST_F(TreasureChipsTest, TheShovelTipsLeadToTheShopAndTheEliteStages) {
    placeholderFor(SCENE_SHOP);
    placeholderFor(SCENE_ELITE_PVE);
    CPveTreasureTipPanel tips(map->getProject(), map);
    EXPECT_EQ(std::string(tips.m_pTitleText->getString()), "如何获得挖宝铲");
    EXPECT_EQ(std::string(tips.m_pLine1Text->getString()), "在荣誉商店中购买");
    EXPECT_EQ(std::string(tips.m_pLine2Text->getString()), "秘境夺宝中开启宝箱获得");
    ASSERT_NE(tips.m_pShopButton, nullptr);
    ASSERT_NE(tips.m_pEliteButton, nullptr);
    EXPECT_EQ(tips.m_pShopButton->getX(), 260);
    EXPECT_EQ(tips.m_pEliteButton->getY(), 150);

    tips.show();
    ASSERT_TRUE(map->hasPopComponent(&tips));
    tapSprite(&tips, CPveTreasureTipPanel::kCloseSprite, tips.getX(), tips.getY());
    EXPECT_FALSE(map->hasPopComponent(&tips));

    struct Row {
        int32_t saleId;
    } rows[] = {{0}, {4321}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.saleId);
        data()->m_stConfData.saleItems.erase(4321);
        for (auto& sale : data()->m_stConfData.saleItems)
            ASSERT_FALSE(sale.second.itemId == 16 && sale.second.currencyType == 1);
        if (row.saleId != 0) {
            ORVL::TSaleItemCF sale;
            sale.saleId = row.saleId;
            sale.itemId = 16;
            sale.currencyType = 1;
            data()->m_stConfData.saleItems[row.saleId] = sale;
        }
        map = showWorldMap();
        tips.show();
        tapComponent(tips.m_pShopButton, tips.getX(), tips.getY());
        EXPECT_FALSE(map->hasPopComponent(&tips));
        screen.tick(2);
        const Landing l = landing();
        EXPECT_EQ(l.index, SCENE_SHOP);
        EXPECT_EQ(l.arg, 3);
        EXPECT_EQ(l.arg2, row.saleId);
        EXPECT_TRUE(l.pushed);
    }

    map = showWorldMap();
    tips.show();
    tapComponent(tips.m_pEliteButton, tips.getX(), tips.getY());
    screen.tick(2);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_ELITE_PVE);
    EXPECT_FALSE(placeholder()->hasShownPara());
    EXPECT_EQ(history().back(), SCENE_ELITE_PVE) << "pushed";
}

} // namespace
} // namespace worldmaptest
