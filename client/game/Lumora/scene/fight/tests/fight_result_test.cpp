// The result pop-up, the common result block, the result rows and the award
// pages, on the running client with held fights.
#include <climits>
#include <memory>
#include <typeinfo>

#include "CAction.h"
#include "CAwardItem.h"
#include "CFightBloodAwardPanel.h"
#include "CSprite.h"
#include "CharmUpdatePanel.h"
#include "CScene.h"
#include "EscortUpdatePanel.h"
#include "PlaceholderScene.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "fight_result_fixture.h"
#include "sound_recorder.h"

namespace fighttest {

using namespace tessel;
using lumora_test::SoundRecorder;

namespace {

bool played(const std::string& suffix) {
    for (const SoundRecorder::Call& call : SoundRecorder::recorded()) {
        if (call.kind == SoundRecorder::Call::Play && call.path.size() >= suffix.size() &&
            call.path.compare(call.path.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(ResultTest, ThePanelPicksPageJingleLevelUpPanelsAndNotificationByFightTypeAndResult) {
    // The beauty tutorial keeps its placeholder here: the beauty fight's row reads
    // what it was shown with; the tutorial's own tests check the real scene.
    SceneRegistry::registerScene(SCENE_BEAUTY_GUIDE, {});
    SoundRecorder sounds;
    data()->m_stSetting.soundOn = true;
    data()->m_stConfData.beautySounds[1001][6] = {"b1001_win"};
    data()->m_nPendingBeautyId = 1001;
    for (int32_t type = 0; type <= 10; ++type) {
        for (int32_t result = 0; result <= 1; ++result) {
            SCOPED_TRACE("fight type " + std::to_string(type) + ", result " + std::to_string(result));
            CXFightScene* scene = openHeld(type, reportWith(result == 0 ? 1 : 0, {1, 2}, {award(2, 0, 50)}));
            ASSERT_NE(scene, nullptr);
            data()->m_bLevelUp = true;
            data()->m_bCharmLvlUp = true;
            data()->m_nOldCharmLvl = 2;
            data()->m_stProfile.charmLvl = 3;
            data()->m_stProfile.beautyHouseGuideStep = 0;
            SoundRecorder::clear();
            auto panel = std::make_unique<FighttingResultPanel>(scene);
            panel->setFightType(static_cast<FIGHTTYPE>(type));
            panel->setResultType(static_cast<RESULTTYPE>(result));
            panel->show();

            const bool won = result == 0;
            const char* want = nullptr;
            switch (type) {
            case 0:
            case 4:
                want = won ? typeid(CFightPveAwardPanel).name() : typeid(CFightPveFailedPanel).name();
                break;
            case 1:
                want = won ? typeid(CFightPvpAwardPanel).name() : typeid(CFightPvpFailedPanel).name();
                break;
            case 3:
                want = won ? typeid(CFightPveAwardPanel).name() : typeid(CFightPvpFailedPanel).name();
                break;
            case 5:
                want = won ? typeid(CFightEquipPvpAwardPanel).name() : typeid(CFightPvpFailedPanel).name();
                break;
            case 9:
                want = won ? typeid(CFightBloodAwardPanel).name() : typeid(CFightPvpFailedPanel).name();
                break;
            default:
                want = typeid(CFightLoveAwardPanel).name();
                break;
            }
            auto* inner = panel->getInnerPanel();
            ASSERT_NE(inner, nullptr);
            EXPECT_STREQ(typeid(*inner).name(), want);
            EXPECT_TRUE(scene->hasPopComponent(panel.get()));
            if (type == 2) {
                EXPECT_FALSE(played("pkvic.ogg") || played("pklose.ogg"));
                EXPECT_TRUE(played("b1001_win.ogg"));
            } else {
                const bool lossJingle = !won && type != 6 && type != 7 && type != 8 && type != 10;
                EXPECT_EQ(played("pklose.ogg"), lossJingle);
                EXPECT_EQ(played("pkvic.ogg"), !lossJingle);
            }

            // The escort panel follows 0.01 s later; the charm panel is asked at once.
            tick(2);
            const bool escort = won && (type == 0 || type == 4);
            EXPECT_EQ(scene->m_pEscortUpdatePanel != nullptr && scene->hasPopComponent(scene->m_pEscortUpdatePanel),
                      escort);
            const bool charm = won && (type == 1 || type == 5);
            // The beauty feature's pop-up, on the scene's pop-ups with the two levels.
            auto* charmPanel = dynamic_cast<CharmUpdatePanel*>(scene->m_pCharmUpdatePanel);
            EXPECT_EQ(charmPanel != nullptr && scene->hasPopComponent(charmPanel), charm);
            if (charm && charmPanel != nullptr)
                EXPECT_EQ(text(charmPanel->m_pOldLevelText) + " " + text(charmPanel->m_pNewLevelText), "2 3");

            NoticeRecorder notices;
            EXPECT_TRUE(panel->gotoFightOkAction(nullptr, nullptr));
            if (type == 8) {
                EXPECT_EQ(notices.posted, std::vector<std::string>{"FIGHTSHOWPKOVER"});
                EXPECT_EQ(data()->m_stProfile.beautyHouseGuideStep, 112);
                auto* guide = runner.harness().currentScene<PlaceholderScene>(SCENE_BEAUTY_GUIDE);
                ASSERT_NE(guide, nullptr);
                EXPECT_EQ(guide->getShownPara().arg, 1041);
                EXPECT_NE(SceneManager::getInstance()->getHistory().back(), SCENE_BEAUTY_GUIDE);
            } else {
                EXPECT_EQ(notices.posted, std::vector<std::string>{won ? "FIGHT_RESULT_WIN" : "FIGHT_RESULT_LOSS"});
                EXPECT_EQ(data()->m_stProfile.beautyHouseGuideStep, 0);
            }
            EXPECT_EQ(runner.scene(), nullptr); // the fight has gone back to its caller
            panel.reset();
            tick();
        }
    }
}

TEST_F(ResultTest, BloodWinsOnResultTwoTheTurntableHoldsTheResultAndKeysAreTaken) {
    // The turntable keeps its placeholder here: this case reads what it was shown
    // with and posts its close itself; the turntable's own tests check the real scene.
    SceneRegistry::registerScene(SCENE_TURNTABLE, {});
    CXFightScene* scene = openHeld(FIGHT_TYPE_BLOOD, reportWith(1, {1}, {}));
    ASSERT_NE(scene, nullptr);
    auto panel = std::make_unique<FighttingResultPanel>(scene);
    panel->setFightType(FIGHT_TYPE_BLOOD);
    panel->setResultType(RESULT_TYPE_LOVE);
    panel->show();
    EXPECT_NE(page<CFightBloodAwardPanel>(panel.get()), nullptr);
    EXPECT_NE(page<CFightBloodAwardPanel>(panel.get())->m_pCommPanel, nullptr);
    for (int key : {SceneBase::kKeyBack, 19, 66}) {
        EXPECT_TRUE(panel->keyPressed(key));
    }
    runner.harness().pressKey(SceneBase::kKeyBack);
    tick(2);
    EXPECT_TRUE(scene->hasPopComponent(panel.get())); // the back key did not close it
    panel->hide();
    panel.reset();

    // Level 10 has a turntable pool: OK opens it, not pushed, and the result waits for it to close.
    data()->m_stProfile.avatarLvl = 10;
    data()->m_bLevelUp = true;
    scene->showFightResult();
    FighttingResultPanel* result = scene->getResultPanel();
    ASSERT_NE(page<CFightBloodAwardPanel>(result), nullptr);
    NoticeRecorder notices;
    result->gotoFightOkAction(nullptr, nullptr);
    auto* turntable = runner.harness().currentScene<PlaceholderScene>(SCENE_TURNTABLE);
    ASSERT_NE(turntable, nullptr);
    EXPECT_EQ(turntable->getShownPara().arg, 1);
    EXPECT_NE(SceneManager::getInstance()->getHistory().back(), SCENE_TURNTABLE);
    EXPECT_TRUE(notices.posted.empty());
    NotificationCenter::sharedNotificationCenter()->postNotification("TURNTABLE_CLOSE");
    EXPECT_EQ(notices.posted, std::vector<std::string>{"FIGHT_RESULT_WIN"});
    tick();

    // Without a pool for the level the player leaves at once.
    data()->m_stProfile.avatarLvl = 11;
    scene = openHeld(FIGHT_TYPE_PVE, reportWith(1, {1}, {}));
    ASSERT_NE(scene, nullptr);
    scene->showFightResult();
    notices.posted.clear();
    scene->getResultPanel()->gotoFightOkAction(nullptr, nullptr);
    EXPECT_EQ(notices.posted, std::vector<std::string>{"FIGHT_RESULT_WIN"});
    EXPECT_EQ(runner.harness().currentScene<PlaceholderScene>(SCENE_TURNTABLE), nullptr);
}

TEST_F(ResultTest, SpriteZeroOfAnAwardPageReplaysTheFightAndSpriteOneIsOk) {
    CXFightScene* scene = openHeld(FIGHT_TYPE_PVP, reportWith(1, {1}, {}));
    ASSERT_NE(scene, nullptr);
    scene->fightOver();
    FighttingResultPanel* panel = scene->getResultPanel();
    auto* award = page<CFightPvpAwardPanel>(panel);
    ASSERT_NE(award, nullptr);
    CABase* again = award->getScene()->GetSprite(0);
    CABase* ok = award->getScene()->GetSprite(1);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(ok, nullptr);
    runner.harness().tap(again->getX() + 5, again->getY() + 5);
    EXPECT_FALSE(scene->hasPopComponent(panel)); // the replay took the panel off
    EXPECT_FALSE(scene->isFightOver());
    EXPECT_EQ(runner.scene(), scene);

    scene->fightOver();
    NoticeRecorder notices;
    panel = scene->getResultPanel();
    ok = page<CFightPvpAwardPanel>(panel)->getScene()->GetSprite(1);
    runner.harness().tap(ok->getX() + 5, ok->getY() + 5);
    EXPECT_EQ(notices.posted, std::vector<std::string>{"FIGHT_RESULT_WIN"});
}

// ---- the common block and the rows ----

TEST_F(ResultTest, TheCommonBlockShowsStarsLinesAndBarsAsThePlayerStateSays) {
    CXFightScene* scene = openHeld(FIGHT_TYPE_PVE, reportWith(1, {1}, {}));
    ASSERT_NE(scene, nullptr);
    FighttingResultPanel host(scene);
    CProject* project = scene->getProject();
    auto stars = [&](FIGHTTYPE type, int32_t stage, int32_t held) {
        host.setFightType(type);
        data()->m_stCurrentPveLevel.id = stage;
        ORVL::TPveLvlDb record;
        record.stageId = stage;
        record.stars = held;
        data()->m_stProfile.pveStat.maps[1].stages = {record};
        CFightResultCommPanel block(&host, project, RESULT_TYPE_WIN, 0, 0, 0, 0, "", 0);
        std::vector<std::string> out;
        for (CSprite* star : block.m_vStarSprites) {
            out.push_back(std::to_string(star->getX()) + "," + std::to_string(star->getY()) + ":" +
                          std::to_string(star->GetSubIndex()));
        }
        return out;
    };
    EXPECT_EQ(stars(FIGHT_TYPE_PVE, 2, 1), (std::vector<std::string>{"50,97:0", "90,97:1"}));
    EXPECT_EQ(stars(FIGHT_TYPE_PVE, 3, 3), (std::vector<std::string>{"30,97:0", "70,104:0", "110,97:0"}));
    EXPECT_EQ(stars(FIGHT_TYPE_PVE, 1, 0), (std::vector<std::string>{"70,104:1"}));
    EXPECT_EQ(stars(FIGHT_TYPE_PVE, 99, 1), (std::vector<std::string>{"70,104:0"})); // a stage the configuration lacks
    EXPECT_TRUE(stars(FIGHT_TYPE_ELITE, 2, 1).empty());
    EXPECT_TRUE(stars(FIGHT_TYPE_PVP, 2, 1).empty());
    CFightResultCommPanel lost(nullptr, project, RESULT_TYPE_LOSE, 0, 0, 0, 0, "", 0);
    EXPECT_TRUE(lost.m_vStarSprites.empty());

    // Reputation 0: no line at all, whatever the sect. Reputation of a sect with rows: the bar; an empty list: none.
    CFightResultCommPanel none(nullptr, project, RESULT_TYPE_WIN, 100, 0, 30, kSect, "青城派", 0);
    EXPECT_EQ(none.m_pSectText, nullptr);
    EXPECT_EQ(none.m_pReputationNum, nullptr);
    EXPECT_EQ(none.m_pPrestigeBar, nullptr);
    CFightResultCommPanel sect(nullptr, project, RESULT_TYPE_WIN, 100, 0, 30, kSect, "青城派", 50);
    EXPECT_EQ(text(sect.m_pSectText), "青城派");
    ASSERT_NE(sect.m_pPrestigeBar, nullptr);
    EXPECT_EQ(sect.m_pPrestigeBar->m_nFromVal, 70); // 120 held, 50 of them gained
    EXPECT_EQ(sect.m_pPrestigeBar->m_nToVal, 120);
    EXPECT_EQ(sect.m_pPrestigeBar->m_nMaxVal, 300);
    CFightResultCommPanel empty(nullptr, project, RESULT_TYPE_WIN, 100, 0, 30, kEmptySect, "峨眉派", 50);
    EXPECT_NE(empty.m_pReputationNum, nullptr);
    EXPECT_EQ(empty.m_pPrestigeBar, nullptr);
    EXPECT_EQ(text(empty.m_pLevelText), "Lv.9");

    // Experience: from before the fight to now, or from a random point to full and then from 0.
    CFightResultCommPanel plain(nullptr, project, RESULT_TYPE_WIN, 200, 0, 30, 0, "", 0);
    EXPECT_EQ(plain.m_pExpBar->m_nFromVal, 300);
    EXPECT_EQ(plain.m_pExpBar->m_nToVal, 500);
    EXPECT_EQ(plain.m_pExpBar->m_nMaxVal, 1000);
    EXPECT_EQ(barValue(plain.m_pExpBar), 300);
    CFightResultCommPanel up(nullptr, project, RESULT_TYPE_WIN, 200, 1, 30, 0, "", 0);
    // Blocks tick as children of the screen.
    for (CFightResultCommPanel* block : {&sect, &plain, &up}) {
        scene->append(block);
    }
    EXPECT_EQ(up.m_pExpBar->m_nFromVal, 0);
    EXPECT_EQ(barMax(up.m_pExpBar), 100); // the spin's scale
    bool full = false;
    for (int i = 0; i < 30 && !full; ++i) {
        tick();
        full = barValue(up.m_pExpBar) == 100;
    }
    EXPECT_TRUE(full);
    bool restarted = false;
    for (int i = 0; i < 5 && !restarted; ++i) {
        tick();
        restarted = barMax(up.m_pExpBar) == 1000 && barValue(up.m_pExpBar) < 500;
    }
    EXPECT_TRUE(restarted);

    // Everything reaches its final value within 2 s of the test clock; the title picture follows the animation.
    runFor(2.1f);
    for (CFightResultCommPanel* block : {&plain, &up}) {
        EXPECT_TRUE(settledAt(block->m_pExpBar, 500)) << barValue(block->m_pExpBar);
        EXPECT_EQ(shown(block->m_pExpNum), "+200");
        EXPECT_EQ(shown(block->m_pSilverNum), "+30");
    }
    EXPECT_TRUE(settledAt(sect.m_pPrestigeBar, 120)) << barValue(sect.m_pPrestigeBar);
    EXPECT_EQ(shown(sect.m_pReputationNum), "+50");
    EXPECT_TRUE(up.getScene()->GetSprite(1)->isVisible());
    for (CFightResultCommPanel* block : {&sect, &plain, &up}) {
        scene->remove(block);
    }
}

TEST_F(ResultTest, RowsShowLevelUpsUnownedGeneralsAndRankArrows) {
    CXFightScene* scene = openHeld(FIGHT_TYPE_PVE, reportWith(1, {1}, {}));
    ASSERT_NE(scene, nullptr);
    CProject* project = scene->getProject();
    Component holder;
    CResultPetInfoItem upgraded(project);
    upgraded.setPetID(1, 3);
    upgraded.setCurrLevel(10);
    upgraded.addExpToPet(120, true);
    CResultPetInfoItem plain(project);
    plain.setPetID(2, 3);
    plain.setCurrLevel(20);
    plain.addExpToPet(30, false);
    CResultPetInfoItem stranger(project);
    stranger.setPetID(9, 3);
    stranger.setCurrLevel(1);
    stranger.addExpToPet(40, false);
    for (CResultPetInfoItem* row : {&upgraded, &plain, &stranger}) {
        holder.append(row);
    }
    scene->append(&holder); // rows tick as part of the screen
    EXPECT_EQ(text(upgraded.m_pLevelText), "Lv.10");
    EXPECT_EQ(plain.m_pExpBar->m_nFromVal, 20); // 50 now, 30 of them gained
    EXPECT_EQ(plain.m_pExpBar->m_nToVal, 50);
    EXPECT_EQ(stranger.m_pExpBar->m_nMaxVal, 0);
    EXPECT_EQ(stranger.m_pExpBar->m_nToVal, 0);

    for (CResultPetInfoItem* row : {&upgraded, &plain, &stranger}) {
        row->start();
    }
    // The level-up effect plays at (-61, -62), then the mark shows.
    tick();
    std::vector<CAction*> effects;
    for (int i = 0; i < upgraded.getComponentsCount(); ++i) {
        if (auto* a = dynamic_cast<CAction*>(upgraded.getComponent(i))) {
            if (a != upgraded.m_pPetAction && a->getX() == -61 && a->getY() == -62) {
                effects.push_back(a);
            }
        }
    }
    EXPECT_EQ(effects.size(), 1u);
    EXPECT_FALSE(upgraded.m_pUpgradeSprite->isVisible());
    runFor(2.1f);
    EXPECT_TRUE(upgraded.m_pUpgradeSprite->isVisible());
    EXPECT_FALSE(plain.m_pUpgradeSprite->isVisible());
    EXPECT_TRUE(settledAt(upgraded.m_pExpBar, 300)) << barValue(upgraded.m_pExpBar);
    EXPECT_TRUE(settledAt(plain.m_pExpBar, 50)) << barValue(plain.m_pExpBar);
    EXPECT_EQ(barValue(stranger.m_pExpBar), 0);
    EXPECT_EQ(shown(stranger.m_pExpNum), "+40");

    // Rank rows: sub-image 0 only when improved; charm bars never loop after a PvP or rank fight.
    for (bool improved : {true, false}) {
        CResultEquipPvpItem rank(project);
        rank.setItemInfo(57, 31, improved, 12, false);
        EXPECT_EQ(rank.m_pRankArrow->GetSubIndex(), improved ? 0 : 1);
        EXPECT_EQ(text(rank.m_pOldRankText), "57");
        EXPECT_EQ(text(rank.m_pNewRankText), "31");
        EXPECT_EQ(rank.m_pCharmBar->m_nRollTimes, 0);
        EXPECT_FALSE(rank.m_pUpgradeSprite->isVisible());
        EXPECT_EQ(text(rank.m_pLevelText), "Lv.3");
    }
    CResultLoveItem love(project);
    love.setLoveID(1001, 150);
    EXPECT_EQ(text(love.m_pNameText), "小红");
    ASSERT_NE(love.m_pLoveBar, nullptr);
    EXPECT_EQ(love.m_pLoveBar->m_nFromVal, 50);
    CResultLoveItem unknown(project);
    unknown.setLoveID(1009, 150);
    EXPECT_EQ(unknown.m_pLoveBar, nullptr);
    EXPECT_EQ(text(unknown.m_pNameText), "");
    scene->remove(&holder);
    holder.removeAll();
}

// Whatever gain the server sends, each bar starts on its bar: a gain of INT32_MIN
// puts the start past the top (full), one of INT32_MAX below 0 (empty).
TEST_F(ResultTest, BarStartsStayOnTheirBarsForAnyGain) {
    CXFightScene* scene = openHeld(FIGHT_TYPE_PVE, reportWith(1, {1}, {}));
    ASSERT_NE(scene, nullptr);
    CProject* project = scene->getProject();
    auto startsAt = [](RollEnergyBar* bar, bool full) {
        ASSERT_NE(bar, nullptr);
        EXPECT_GT(bar->m_nMaxVal, 0);
        EXPECT_EQ(bar->m_nFromVal, full ? bar->m_nMaxVal : 0);
    };
    for (int32_t gain : {INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(gain);
        const bool full = gain < 0;
        CFightResultCommPanel block(nullptr, project, RESULT_TYPE_WIN, gain, 0, 30, kSect, "青城派", gain);
        startsAt(block.m_pExpBar, full);
        startsAt(block.m_pPrestigeBar, full);
        CResultLoveItem love(project);
        love.setLoveID(1001, gain);
        startsAt(love.m_pLoveBar, full);
        CResultEquipPvpItem rank(project);
        rank.setItemInfo(57, 31, true, gain, false);
        startsAt(rank.m_pCharmBar, full);
        // A general's experience is counted unsigned: any gain starts at or below his bar's start.
        CResultPetInfoItem pet(project);
        pet.setPetID(2, 3);
        pet.addExpToPet(static_cast<uint32_t>(gain), false);
        startsAt(pet.m_pExpBar, false);
    }
}

// ---- the award pages ----

TEST_F(ResultTest, AwardPagesSlideInSortAwardsAndNameTheirSect) {
    struct Slide {
        int fighters;
        std::vector<int> ends; // first fighter first
    };
    const std::vector<Slide> slides = {{1, {320}}, {5, {652, 490, 328, 166, 4}}, {6, {735, 573, 411, 249, 87, -75}}};
    for (const Slide& slide : slides) {
        SCOPED_TRACE(std::to_string(slide.fighters) + " fighters");
        std::vector<int32_t> ids;
        for (int i = 0; i < slide.fighters; ++i) {
            ids.push_back(i == 0 ? 1 : 100 + i);
        }
        // Two silver awards: the second counts. An unknown sect is the mysterious one.
        FighttingResultPanel* panel = showResult(
            FIGHT_TYPE_PVE, reportWith(1, ids,
                                       {award(2, 0, 10), award(2, 0, 25), award(5, 0, 70), award(7, 0, 44, 1),
                                        award(20, 999, 6), award(1, 301, 2), award(9, 302, 1), award(11, 0, 5)}));
        auto* pve = page<CFightPveAwardPanel>(panel);
        ASSERT_NE(pve, nullptr);
        ASSERT_EQ(pve->m_vPetItems.size(), ids.size());
        EXPECT_EQ(pve->m_vAwardItems.size(), 2u);
        EXPECT_EQ(shown(pve->m_pCommPanel->m_pSilverNum), "+25");
        EXPECT_EQ(shown(pve->m_pCommPanel->m_pExpNum), "+70");
        EXPECT_EQ(text(pve->m_pCommPanel->m_pSectText), "神秘门派");
        EXPECT_EQ(pve->m_pCommPanel->getX(), -26);
        EXPECT_EQ(pve->m_pCommPanel->getY(), 38);
        runFor(2.5f); // the slide-in, then two seconds of counting
        for (size_t i = 0; i < ids.size(); ++i) {
            // m_vPetItems holds the first fighter last.
            CResultPetInfoItem* row = pve->m_vPetItems[ids.size() - 1 - i];
            EXPECT_EQ(row->getPetID(), ids[i]);
            EXPECT_EQ(row->getX(), slide.ends[i]);
        }
        EXPECT_EQ(shown(pve->m_vPetItems.back()->m_pExpNum), "+44");
    }

    // A PvP report without the own hero: no portrait, the row shows and starts at once.
    FighttingResultPanel* panel = showResult(FIGHT_TYPE_PVP, reportWith(1, {1, 2}, {award(11, 0, 9), award(22, 0, 4)}));
    auto* pvp = page<CFightPvpAwardPanel>(panel);
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->m_pPortrait, nullptr);
    EXPECT_TRUE(pvp->m_pResultItem->isVisible());
    EXPECT_NE(pvp->m_pResultItem->m_pScoreNum->m_llStartTime, 0);
    EXPECT_EQ(shown(pvp->m_pResultItem->m_pScoreNum), "+9");
    // With the own hero it slides in first.
    panel = showResult(FIGHT_TYPE_PVP, reportWith(1, {1, kOwnHero}, {award(11, 0, 9)}));
    pvp = page<CFightPvpAwardPanel>(panel);
    ASSERT_NE(pvp->m_pPortrait, nullptr);
    EXPECT_FALSE(pvp->m_pResultItem->isVisible());
    runFor(1.0f);
    EXPECT_TRUE(pvp->m_pResultItem->isVisible());
    EXPECT_EQ(pvp->m_pPortrait->getX(), 220);

    // A beauty page keeps the beauty title after a loss.
    ORVL::TPKReport lost = reportWith(0, {1}, {award(25, 0, 30, 1001)});
    panel = showResult(FIGHT_TYPE_BEAUTY, lost);
    auto* love = page<CFightLoveAwardPanel>(panel);
    ASSERT_NE(love, nullptr);
    EXPECT_EQ(love->m_pCommPanel->m_eResultType, RESULT_TYPE_LOVE);
    EXPECT_EQ(love->m_pCommPanel->getScene()->GetSprite(0)->GetSubIndex(), RESULT_TYPE_LOVE);
    EXPECT_EQ(shown(love->m_pResultItem->m_pLoveNum), "+30");
    EXPECT_NE(love->m_pPortrait->GetAction(0), nullptr);
    runner.harness().setPixels(true);
    runFor(1.0f); // the portrait's slide-in, then the row
    const screentest::ScreenHarness::Shot loveShot = runner.harness().shoot("beauty_award_page", "fight");
    EXPECT_TRUE(loveShot.ok()) << loveShot.problem;
    runner.harness().setPixels(false);
    // A beauty id at either end of the range has no portrait.
    for (int32_t beauty : {INT32_MIN, INT32_MAX}) {
        love =
            page<CFightLoveAwardPanel>(showResult(FIGHT_TYPE_BEAUTY, reportWith(0, {1}, {award(25, 0, 30, beauty)})));
        ASSERT_NE(love, nullptr) << beauty;
        EXPECT_EQ(love->m_pPortrait->GetAction(0), nullptr) << beauty;
        EXPECT_EQ(shown(love->m_pResultItem->m_pLoveNum), "+30") << beauty;
    }
}

} // namespace fighttest
