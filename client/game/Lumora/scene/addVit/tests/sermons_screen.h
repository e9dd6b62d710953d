// The vitality sermons on the real client, headless through the screen harness,
// after the login road on the stand-in's "play" (its sermon settings, preachers
// and answers), in the local zone UTC+8. Helpers open the adventure hub on the
// sermons' tab, redraw it by a tab switch, tap its buttons where the player sees
// them, set a case's sermon keys and queue the stand-in's answers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "AddVitPopPanel.h"
#include "AddVitScene.h"
#include "BaseList.h"
#include "ChuangDangScene.h"
#include "CommRefresh.h"
#include "CommonUtils.h"
#include "RoleSpeakPanel.h"
#include "SermonFixtures.h"
#include "StandinScenarioWriter.h"
#include "StandinSermonsScenario.h"
#include "SectRankMsg.h"
#include "StudioDialog.h"
#include "fake_clock.h"

namespace sermonstest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class SermonsScreen : public HomeScreenTest {
protected:
    // The home fixture sets the same zone; the guard puts the machine's back at the end.
    lumora_test::FixedTimeZone m_zone{"CST-8"};

    // The home with its queries answered, at server time now.
    bool enterAt(int64_t now) {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        setServerNow(now);
        return true;
    }
    // T1 = 12, T2 = 18, two-hour windows, 20 a sermon, 20 a make-up.
    void noonAndEvening(const std::string& period = "7200") {
        ORVL::fixtures::setSermonKeys(data()->m_stConfData, {"12", "18", period, "20", "20"});
    }
    ChuangDangScene* hub() { return screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG); }
    AddVitScene* sermons() { return hub() != nullptr ? dynamic_cast<AddVitScene*>(hub()->getCurSubScene()) : nullptr; }
    // The hub shown afresh on the sermons' tab, its requests answered.
    AddVitScene* showSermons() {
        TScenePara para;
        para.arg2 = SUB_SCENE_ADD_VIT;
        showAfresh(SCENE_CHUANG_DANG, &para, true);
        EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        return sermons();
    }
    void tapTab(int tab) {
        ChuangDangScene* h = hub();
        ASSERT_NE(h, nullptr);
        ASSERT_NE(h->tabAt(tab), nullptr) << "tab " << tab;
        tapComponent(h->tabAt(tab), h->m_pTabList->getX(), h->m_pTabList->getY());
        screen.tick();
    }
    // Away to the sign-in's tab and back: the sermons' show runs again.
    void redraw() {
        tapTab(SUB_SCENE_DATING_QUEEN);
        tapTab(SUB_SCENE_ADD_VIT);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    void tapWorship(AddVitScene* s) { tapSprite(s, AddVitScene::kWorshipSprite, s->getX(), s->getY()); }
    // A component of the sermons, tapped where it shows on the hub.
    void tapIn(AddVitScene* s, Component* c) { tapComponent(c, s->getX(), s->getY()); }

    // Takes the next answer of cmd (a one-shot, before the standing ones).
    template <typename T> void queueAnswer(uint32_t cmd, const T& record, int status = 0) {
        const standin::ScenarioEntry e = standin::recordReply(cmd, record, status);
        server().scenario().queueReply(e.cmd, e.reply);
    }
    template <typename T> void queueBare(uint32_t cmd, const T& value, int status = 0) {
        const standin::ScenarioEntry e = standin::bareReply(cmd, value, status);
        server().scenario().queueReply(e.cmd, e.reply);
    }
    // A sermon's answer: vitality given and the sermons taken.
    void queueSermon(int32_t gained, std::vector<int32_t> taken, int status = 0) {
        ORVL::TGetDailyVitParamOut out;
        out.vitGained = gained;
        out.takenFeasts = std::move(taken);
        queueAnswer(CMD_GET_DAILY_VIT, out, status);
    }
    // Waits until the count-th request of cmd is answered and the screens drew it.
    void answered(uint32_t cmd, size_t count) {
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        screen.tick(2);
    }
    ORVL::TGetDailyVitParamIn sermonAsked(size_t index) {
        return recordOf<ORVL::TGetDailyVitParamIn>(requestsOf(CMD_GET_DAILY_VIT).at(index));
    }
    // The sermons' queries of ranking 9 with 3 entries (the home asks for other rankings).
    size_t preacherQueries() {
        size_t n = 0;
        for (const standin::RecordedRequest& r : requestsOf(CMD_GET_RANK_LIST)) {
            const auto in = recordOf<ORVL::TGetRankListParamIn>(r);
            n += in.rankType == 9 && in.count == 3;
        }
        return n;
    }
    bool speechShown() {
        AddVitScene* s = sermons();
        return s != nullptr && hub()->hasPopComponent(s->m_pSpeakPanel);
    }
    static std::string text(StringItem* label) { return ScreenHarness::labelText(label); }
};

} // namespace sermonstest
