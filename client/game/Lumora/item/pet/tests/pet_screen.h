// Shared ground of the generals' panel tests on the real client: the panel
// player in the root's model with three generals of a sect whose prestige rows
// carry bonus rates, a token-only general, and a test host scene of the real
// client (scene 0 of the main project) that keeps the clicks reaching it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommData.h"
#include "LMGameSystem.h"
#include "PanelPlayer.h"
#include "PlayerFixtures.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "ScreenHarness.h"
#include "StringItem.h"
#include "Toast.h"

namespace pettest {

// The host the cultivation and roster screens will be: it owns the panels under test.
struct HostScene : tessel::SceneBase {
    explicit HostScene(tessel::CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = tessel::BACK_MODE_HOME;
    }
};

class PetScreen : public ::testing::Test {
protected:
    // General A, level 10, an external attacker of kSect; B the same species kind
    // but an internal attacker; C of a species without a sect; the hero is own.
    static constexpr int32_t kGeneralA = 901;
    static constexpr int32_t kGeneralB = 902;
    static constexpr int32_t kGeneralC = 903;
    static constexpr int32_t kTokenOnly = 904;
    static constexpr int32_t kSect = 31;
    // Prestige rows of kSect: "知己" from 100, "至交" from 300.
    static constexpr int32_t kFirstRowNeed = 100;

    void SetUp() override {
        ASSERT_TRUE(screen.start()) << screen.error();
        data = screen.root()->m_pCommData;
        tessel::PanelPlayer::fill(*data);
        ORVL::TConfData& c = data->m_stConfData;
        auto species = [&](int32_t id, const char* name, int32_t type, int32_t attackType, int32_t sect) {
            ORVL::TSpeciesInfoCF& s = c.speciesInfos[id];
            s.id = static_cast<int16_t>(id);
            s.name = name;
            s.speciesType = type;
            s.attackType = attackType;
            s.sectId = sect;
            s.recruitSouls = 30;
            s.quality = 3;
        };
        species(kGeneralA, "石破天", 3, 0, kSect);
        species(kGeneralB, "段誉", 1, 1, kSect);
        species(kGeneralC, "韦小宝", 2, 0, 0);
        species(kTokenOnly, "令狐冲", 2, 0, kSect);
        ORVL::TSectsCF sect;
        sect.id = kSect;
        sect.name = "逍遥派";
        c.sects.push_back(sect);
        auto row = [](int32_t level, const char* name, int32_t need, int32_t hp, int32_t atk, int32_t ext, int32_t in) {
            ORVL::TPrestigeLvlCF r;
            r.level = level;
            r.name = name;
            r.prestigeNeed = need;
            r.hpRate = hp;
            r.attackRate = atk;
            r.extDefRate = ext;
            r.intDefRate = in;
            return r;
        };
        c.prestigeLvlsBySect[kSect] = {row(1, "知己", kFirstRowNeed, 1000, 2000, 500, 1500),
                                       row(2, "至交", 300, 3000, 3000, 3000, 3000)};
        data->m_stLoginData.prestiges[kSect].prestige = 150;

        for (int32_t id : {kGeneralA, kGeneralB, kGeneralC}) {
            ORVL::TGeneralInfo g = ORVL::fixtures::generalInfo(id, 10, 0, 1500);
            g.general.ability.hp = 120;
            g.general.ability.extAttack = 100;
            g.general.ability.intAttack = 200;
            g.general.ability.extDefence = 80;
            g.general.ability.intDefence = 70;
            g.star = 3;
            data->m_stLoginData.generals[id] = g;
        }
        host = new HostScene(screen.mainProject());
        screen.show(host);
    }

    // A label's text; text of more than one markup tag is laid out as one child
    // label per tag, read back in order.
    static std::string text(tessel::StringItem* label) {
        if (label == nullptr)
            return "";
        if (label->getString() != nullptr)
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<tessel::StringItem*>(label->getComponent(i)))
                joined += run->getString() != nullptr ? run->getString() : "";
        return joined;
    }
    std::string toastText() { return tessel::Toast::hasInstance() ? text(tessel::Toast::getInstance()->m_pLabel) : ""; }

    screentest::ScreenHarness screen;
    tessel::CommData* data = nullptr;
    HostScene* host = nullptr;
};

} // namespace pettest
