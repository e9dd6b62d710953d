// The fixture of the result pages' tests: a running client with the battle's
// configuration and a player state the pages read (agency level and
// experience, owned generals with meridians, a team, a sect's prestige rows,
// standards, VIP rows, beauties, PvE levels worth one to three stars), fights
// held before their opening so that a result panel can be shown at once, and
// look-ups of what the pages drew.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "CFightAbilityAnalyPanels.h"
#include "CFightAwardPanels.h"
#include "CFightFailedPanels.h"
#include "CFightResultCommPanel.h"
#include "CResultItems.h"
#include "FighttingResultPanel.h"
#include "NumberEffects.h"
#include "RollEnergyBar.h"
#include "fight_fixture.h"

namespace fighttest {

// Sect 101 has prestige rows (need 100, 300); sect 102 has an empty row list.
const int32_t kSect = 101;
const int32_t kEmptySect = 102;
// Own generals: 1 (level 10, exp 300 of 1000, two meridian lines) and 2 (level 20,
// exp 50 of 2000, one line of three points); the own hero 10001 (level 30).
const int32_t kOwnHero = 10001;

class ResultTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        if (!HasFatalFailure()) {
            setUpPlayer();
        }
    }

    void setUpPlayer();
    ORVL::TConfData& conf() { return data()->m_stConfData; }

    // A fight of the type and report held before its opening (the scene's own result road then runs at once).
    tessel::CXFightScene* openHeld(int32_t fightType, const ORVL::TPKReport& report) {
        return hold({fightType, 0, 1, -1}, report);
    }
    // The scene's result panel for a report of that type and result.
    tessel::FighttingResultPanel* showResult(int32_t fightType, const ORVL::TPKReport& report) {
        tessel::CXFightScene* scene = openHeld(fightType, report);
        if (scene == nullptr) {
            return nullptr;
        }
        scene->showFightResult();
        return scene->getResultPanel();
    }
    template <class Page> Page* page(tessel::FighttingResultPanel* panel) {
        return panel != nullptr ? dynamic_cast<Page*>(panel->getInnerPanel()) : nullptr;
    }
    static std::string text(tessel::StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : std::string();
    }
    static std::string shown(tessel::RollNum* number) {
        return number != nullptr && number->getShownText() != nullptr ? number->getShownText() : std::string();
    }
    static int64_t barValue(tessel::RollEnergyBar* bar) { return bar != nullptr ? bar->m_pBar->m_llCurVal : -1; }
    static int64_t barMax(tessel::RollEnergyBar* bar) { return bar != nullptr ? bar->m_pBar->m_llMaxVal : -1; }
    // The roll is over at its final value, or past it by less than one step of 8 % (the bar's own rule).
    static bool settledAt(tessel::RollEnergyBar* bar, int64_t value) {
        const int64_t step = bar != nullptr ? bar->m_nMaxVal * tessel::RollEnergyBar::kStepPercent / 100 : 0;
        return bar != nullptr && bar->m_bDone && barValue(bar) >= value &&
               barValue(bar) < value + std::max<int64_t>(step, 1);
    }

    // A report with own fighters of those ids and the awards given.
    static ORVL::TPKReport reportWith(int32_t result, std::vector<int32_t> self, std::vector<ORVL::TAwardCF> awards,
                                      std::vector<int32_t> opp = {3});
    static ORVL::TAwardCF award(int32_t type, int32_t id, int32_t count, int32_t second = 0) {
        ORVL::TAwardCF a;
        a.type = type;
        a.id = id;
        a.param2 = second;
        a.count = count;
        return a;
    }
};

} // namespace fighttest
