// Shared ground of the meet widgets' tests on the real client: the beauty
// player grown for the meet screens, a host scene that stands where the meet
// scene will (it answers the rows' and the pop-up's calls and records them),
// another host that is not the meet scene, the scenes the widgets open kept as
// placeholders, and helpers that tap parts where the player sees them and read
// labels, rich runs, toasts and the requests the stand-in saw. Every case's
// table runs in one started client, rows under SCOPED_TRACE.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BeautyMsg.h"
#include "CABase.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "LMGameSystem.h"
#include "MeetBeautyPlayer.h"
#include "PlaceholderScene.h"
#include "PlayerFixtures.h"
#include "PonyRollOwner.h"
#include "PonyRollPopPanel.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "RequestRecords.h"
#include "ScreenHarness.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "Toast.h"

namespace meettest {

using namespace tessel;
using M = MeetBeautyPlayer;

// Stands where the meet scene will: the owner of rows and of a pop-up that pursues.
struct MeetHost : SceneBase, PonyRollOwner {
    explicit MeetHost(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = BACK_MODE_HOME;
    }
    ~MeetHost() override { delete m_pPopPanel; }
    void showBeautyPopPanel(const ORVL::TBeautyCF& beauty) override {
        shown.push_back(beauty.id);
        if (m_pPopPanel != nullptr)
            m_pPopPanel->show(beauty);
    }
    void setBeautyCf(const ORVL::TBeautyCF& beauty) override { inHand.push_back(beauty.id); }
    std::vector<int> shown;
    std::vector<int> inHand;
    PonyRollPopPanel* m_pPopPanel = nullptr;
};

// Any other screen that shows the pop-up.
struct OtherHost : SceneBase {
    explicit OtherHost(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = BACK_MODE_HOME;
    }
};

class MeetScreen : public ::testing::Test {
protected:
    static constexpr uint32_t kUid = 20001;

    void start(screentest::ScreenHarness::Options options = {}) {
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        data = screen.root()->m_pCommData;
        data->m_stLoginParam.uid = kUid;
        M::fillMeet(*data);
        // The scenes the widgets open stay placeholders here, so their parameters are read.
        for (ESceneIndex index : {SCENE_INTERACT, SCENE_PONY_ROLL, SCENE_BUISINESS, SCENE_CHUANG_DANG, SCENE_JIE_BIAO})
            SceneRegistry::registerScene(index, {});
        project = screen.mainProject();
        host = new MeetHost(project);
        screen.show(host);
        screen.tick();
    }

    void backTo(Component* scene) {
        screen.show(scene);
        screen.tick();
        hideToast();
    }
    std::vector<ESceneIndex> history() { return SceneManager::getInstance()->getHistory(); }
    PlaceholderScene* placeholder() { return dynamic_cast<PlaceholderScene*>(screen.current()); }
    // The placeholder of index is on screen, shown with arg and mode, and was pushed.
    void expectShown(ESceneIndex index, int arg, int arg2, int mode, bool pushed) {
        PlaceholderScene* shown = placeholder();
        ASSERT_NE(shown, nullptr) << "no scene switch to " << index;
        EXPECT_EQ(shown->getSceneIndex(), index);
        ASSERT_TRUE(shown->hasShownPara());
        EXPECT_EQ(shown->getShownPara().arg, arg);
        EXPECT_EQ(shown->getShownPara().arg2, arg2);
        EXPECT_EQ(shown->getShownPara().mode, mode);
        const std::vector<ESceneIndex> h = history();
        EXPECT_EQ(!h.empty() && h.back() == index, pushed) << "pushed";
    }
    // The same for a scene shown without parameters.
    void expectShownBare(ESceneIndex index, bool pushed) {
        PlaceholderScene* shown = placeholder();
        ASSERT_NE(shown, nullptr) << "no scene switch to " << index;
        EXPECT_EQ(shown->getSceneIndex(), index);
        EXPECT_FALSE(shown->hasShownPara());
        const std::vector<ESceneIndex> h = history();
        EXPECT_EQ(!h.empty() && h.back() == index, pushed) << "pushed";
    }

    ORVL::TBeautyCF cf(int16_t id) {
        ORVL::TBeautyCF row;
        data->getBeautyCF(id, row);
        return row;
    }
    void setState(int16_t id, int16_t state) {
        if (state == 0)
            data->m_stLoginData.beauties.erase(id);
        else
            data->m_stLoginData.beauties[id] = ORVL::fixtures::beautyInfo(id, state);
    }

    // A label's text, its rich runs joined (each with its markup tag).
    static std::string text(StringItem* label) {
        return screentest::ScreenHarness::labelText(label);
    }
    // The toast's text while it shows, else "".
    std::string toast() {
        if (!Toast::hasInstance() || screen.root()->getComponentIndexOf(Toast::getInstance()) < 0)
            return "";
        return text(Toast::getInstance()->m_pLabel);
    }
    bool toastIsRich() { return Toast::hasInstance() && Toast::getInstance()->m_pLabel->isSupportRichTxt(); }
    void hideToast() {
        if (Toast::hasInstance())
            Toast::hideToast();
    }
    // Taps the middle of c, whose parent lies at (originX, originY) on the screen.
    void tapComponent(Component* c, int originX, int originY) {
        ASSERT_TRUE(screen.tapComponent(c, originX, originY)) << "no component";
    }

    bool waitForRequests(uint32_t cmd, size_t count) {
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        return screen.pumpRequestsUntil(
            [&] { return screen.requestsOf(cmd).size() >= count && !queue->isBusy() && queue->queuedCount() == 0; });
    }
    template <typename T> T lastRecord(uint32_t cmd) { return screentest::lastRequestRecord<T>(screen, cmd); }
    size_t queued() const {
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        return queue->queuedCount() + (queue->isBusy() ? 1u : 0u);
    }

    // The id of action index of a project object, 0 when it has none.
    int actionId(int object, int index) {
        CABase* o = project->GetObject(object, TYPE_SPRITE);
        CABase* a = o != nullptr ? o->GetAction(index) : nullptr;
        return a != nullptr ? a->m_nId : 0;
    }

    screentest::ScreenHarness screen;
    CommData* data = nullptr;
    CProject* project = nullptr;
    MeetHost* host = nullptr;
};

} // namespace meettest
