// The events hub on the real client, headless through the screen harness,
// against the in-process stand-in server, the test clock at server second kNow
// (TZ UTC+8), a player of zone kZone with none of the events open and the
// home and league hall as placeholders. The page table's indices other than the
// announcement's can be given recording test pages, which count what the hub
// asks of them. One started client per case.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BaseList.h"
#include "BuisinessPages.h"
#include "CAction.h"
#include "CBuisinessScene.h"
#include "CBuisinessTabItem.h"
#include "CSprite.h"
#include "CommData.h"
#include "EventsFixtures.h"
#include "LMGameSystem.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "fake_clock.h"
#include "Toast.h"

namespace eventstest {

using namespace tessel;
using screentest::ScreenHarness;

// A stand-in page of the events hub: what the hub asked it, and the answer it
// gives to every event.
struct RecordingPage : SceneBase {
    struct Event {
        int event;
        int cmd;
        int code;
    };
    RecordingPage(SceneBase* hub, CProject* project, int32_t index) : SceneBase(project), m_pHub(hub), m_nIndex(index) {
        setProject(project);
        made()[index] = this;
    }
    ~RecordingPage() override { made().erase(m_nIndex); }
    void showMap(const TScenePara* para) override {
        SceneBase::showMap(para);
        maps.push_back(para != nullptr ? para->arg2 : -1);
    }
    void showNotify() override {
        SceneBase::showNotify();
        ++notifies;
    }
    void hideNotify() override {
        SceneBase::hideNotify();
        ++hides;
    }
    bool execute(int event, void* payload) override {
        Event e{event, 0, 0};
        if (event == EVENT_NET_REPLY && payload != nullptr) {
            e.cmd = static_cast<TTransNotify*>(payload)->cmd;
            e.code = static_cast<TTransNotify*>(payload)->code;
        }
        events.push_back(e);
        return answer;
    }
    bool itemAction(Component* source, Component*) override {
        clicks.push_back(source);
        return true;
    }

    static std::map<int32_t, RecordingPage*>& made() {
        static std::map<int32_t, RecordingPage*> pages;
        return pages;
    }
    static bool& tipOf(int32_t index) {
        static bool tips[SUB_SCENE_COUNT] = {};
        return tips[index];
    }
    static SceneBase* make(SceneBase* hub, CProject* project, int32_t index) {
        return new RecordingPage(hub, project, index);
    }
    static bool tip(int32_t index) { return tipOf(index); }

    SceneBase* m_pHub;
    int32_t m_nIndex;
    int notifies = 0;
    int hides = 0;
    std::vector<int> maps;
    std::vector<Event> events;
    std::vector<Component*> clicks;
    bool answer = false;
};

class EventsHubScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 10001;
    static constexpr int32_t kZone = 7;
    static constexpr int64_t kNow = 1797436800; // 17 December 2026, 00:00 at UTC+8

    void SetUp() override {
        ScreenHarness::Options options;
        options.editDemoProject = projectEdit();
        editOptions(options);
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        data->m_nZoneId = kZone;
        data->m_stProfile.avatarLvl = 40;
        closeEverything();
        atStartOfSecond();
        for (ESceneIndex index : {SCENE_HOME, SCENE_HALL})
            SceneRegistry::registerScene(index, {});
    }
    // A case lacking some art changes the demo project (none by default: no project is written).
    virtual std::function<void(StudioProject&)> projectEdit() const { return {}; }
    // What a case changes of the started client's options (its art, mostly).
    virtual void editOptions(ScreenHarness::Options&) {}
    // No event open: the limited gift's flag set, every table empty.
    void closeEverything() {
        data->m_stConfData = ORVL::TConfData();
        data->m_stProfile.chainActives.clear();
        data->m_stProfile.taskLimitGift.finishFlag = 1;
        data->m_stLoginData.beauties.clear();
        data->m_stProfile.pveStat.maps.clear();
        data->m_mapLocalConfig.clear();
    }
    // The server second from its first millisecond, so the ticks of a table row stay
    // within it and the bounds equal to now compare exactly.
    void atStartOfSecond(int64_t seconds = kNow) {
        const uint64_t into = screen.now() % 1000;
        if (into != 0)
            screen.advance(1000 - into);
        setServerNow(seconds);
    }
    // Recording pages, with their dots' answers, at these indices.
    static void enterTestPages(std::initializer_list<int32_t> indices) {
        for (int32_t index : indices)
            BuisinessPages::enter(index, &RecordingPage::make, &RecordingPage::tip);
    }
    static RecordingPage* page(int32_t index) {
        auto it = RecordingPage::made().find(index);
        return it == RecordingPage::made().end() ? nullptr : it->second;
    }
    // Shows the hub (pushed) with arg2, or without parameters; the screen on show
    // is left first when it is the hub, as when coming back from another scene.
    CBuisinessScene* showHub(const int32_t* arg2 = nullptr) {
        if (hub() != nullptr) {
            screen.showScene(SCENE_HOME, nullptr, true);
            screen.tick();
        }
        if (arg2 != nullptr) {
            TScenePara para;
            para.arg2 = *arg2;
            screen.showScene(SCENE_BUISINESS, &para, true);
        } else {
            screen.showScene(SCENE_BUISINESS, nullptr, true);
        }
        screen.tick();
        return hub();
    }
    CBuisinessScene* showHubAt(int32_t arg2) { return showHub(&arg2); }
    CBuisinessScene* hub() { return screen.currentScene<CBuisinessScene>(SCENE_BUISINESS); }
    // The indices with a tab, in order.
    static std::vector<int32_t> tabs(CBuisinessScene* h) {
        std::vector<int32_t> out;
        for (size_t i = 0; i < h->m_vTabs.size(); ++i)
            if (h->m_vTabs[i] != nullptr)
                out.push_back(static_cast<int32_t>(i));
        return out;
    }
    static std::vector<int32_t> highlighted(CBuisinessScene* h) {
        std::vector<int32_t> out;
        for (size_t i = 0; i < h->m_vTabs.size(); ++i)
            if (h->m_vTabs[i] != nullptr && h->m_vTabs[i]->m_pHighlight->isVisible())
                out.push_back(static_cast<int32_t>(i));
        return out;
    }
    void tapTab(CBuisinessScene* h, int32_t index) {
        ASSERT_TRUE(screen.tapComponent(h->tabAt(index), h->m_pTabList->getX(), h->m_pTabList->getY()))
            << "no tab " << index;
        screen.tick();
    }
    ORVL::TChainActiveCF& step(int32_t id, int32_t type) {
        ORVL::TChainActiveCF& s = data->m_stConfData.chainActives[kZone][id];
        s = EventsFixtures::chainStep(id, type, kNow);
        return s;
    }

    lumora_test::FixedTimeZone zone{"CST-8"};
};

} // namespace eventstest
