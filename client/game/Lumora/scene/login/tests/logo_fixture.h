// A bench for the logo scene without the game's root: a bare application root
// with recorded drawing, the demo studio project as the main project, the
// reply bench's player model and configuration store behind a scene host, and a
// request queue that is never pumped, so each test reads the requests the scene
// queued and hands it replies built and parsed by the real protocol client.
// Frames run the platform tick at 60 frames per second (16 ms); with a
// threaded clock (for the patch downloader's thread) time moves only by frames.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfigManager.h"
#include "LoginMsg.h"
#include "LoginScenes.h"
#include "LogoScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "ReplyHarness.h"
#include "SceneManager.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "SystemManager.h"
#include "Tips.h"
#include "Toast.h"
#include "app_os.h"
#include "app_render.h"
#include "demo_project_fixture.h"
#include "draw_recorder.h"
#include "fake_clock.h"
#include "scene_base_fixture.h"
#include "test_clock.h"

namespace logotest {

using tessel::LogoScene;

class LogoTest : public ::testing::Test {
protected:
    static constexpr uint64_t kStartMs = 1000000;
    static constexpr int kFps = 60;

    // The patch tests run the downloader's thread and need time that only frames move.
    virtual bool threadedClock() const { return false; }

    void SetUp() override {
        appResetPlatformForTesting();
        harness.reset(new tessel::ReplyHarness(kStartMs));
        if (threadedClock()) {
            clock.reset(new lumora_test::TestClock());
        }
        setViewWidth(800);
        setViewHeight(480);
        root = new tessel::SystemManager();
        appInit(root); // the platform owns it
        root->setLogicalWidth(800);
        root->setLogicalHeight(480);
        project = new tessel::CProject(demo.path(), 0);
        project->addUsedCount();
        tessel::SceneManager::getInstance()->m_mapResPrj[tessel::SceneManager::kMainProject] = project;
        queue = new tessel::ProtocolTransfer("http://127.0.0.1/g/GateServer", tessel::SceneManager::transferScreens());
        host.commData = &harness->data();
        host.configManager = &harness->config();
        host.transfer = queue;
        tessel::SceneManager::setHost(&host);
        tessel::registerLoginScenes();
    }

    void TearDown() override {
        tessel::Toast::destroyInstance();
        tessel::Tips::destroyInstance();
        root->removeAll(); // the screen goes with the manager's scenes, not with the root
        tessel::SceneManager::getInstance()->m_mapResPrj.clear();
        tessel::SceneManager::deleteInstance();
        tessel::SystemManager::gc();
        tessel::SceneBase::destroyRollMsgBar();
        appResetPlatformForTesting();
        tessel::SceneManager::setHost(nullptr);
        delete queue;
        project->decUsedCount();
        if (project->getUsedCount() <= 0) {
            delete project;
        }
        DrawRecorder::reset();
        clock.reset();
        harness.reset();
    }

    // The logo as the game shows it first; null when it was not built.
    LogoScene* showLogo(int sdkPlatformId = 0) {
        root->m_nSdkPlatformId = sdkPlatformId;
        tessel::SceneManager::getInstance()->showScene(tessel::SCENE_LOGO, nullptr, false);
        scene = dynamic_cast<LogoScene*>(tessel::SystemManager::getRoot());
        return scene;
    }

    // One tick of the platform: a main-thread task, an input event, 16 ms of game time.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            root->setFPS(kFps);
            DrawRecorder::clear();
            const uint64_t end = appGetCurTime() + static_cast<uint64_t>(1000 / kFps);
            appRender();
            if (clock) {
                clock->advance(end > appGetCurTime() ? end - appGetCurTime() : 0);
            } else if (lumora_test::FakeClock::now() < end) {
                lumora_test::FakeClock::set(end);
            }
        }
    }
    // Frames until done() holds; false after max frames.
    template <class F> bool frameUntil(F done, int max = 2000) {
        for (int i = 0; i < max; ++i) {
            if (done()) {
                return true;
            }
            frame();
        }
        return done();
    }
    // Shows the logo and plays it to its end: the first request is queued.
    LogoScene* pastTheLogo(int sdkPlatformId = 0) {
        if (showLogo(sdkPlatformId) == nullptr || !frameUntil([&] { return scene->m_nProgressMode == 2; })) {
            ADD_FAILURE() << "the logo did not end";
            return nullptr;
        }
        return scene;
    }

    // The requests queued so far, taken off the queue, oldest first.
    std::vector<standin::RecordedRequest> takeRequests() {
        std::vector<standin::RecordedRequest> out;
        for (tessel::TTransTaskParam* task : queue->m_vTasks) {
            standin::RecordedRequest rec;
            standin::decodeRequestBody(task->request, rec);
            EXPECT_TRUE(rec.frameOk) << rec.error;
            out.push_back(rec);
            delete task;
        }
        queue->m_vTasks.clear();
        return out;
    }
    // The module versions each queued command 6 asked for, taken off the queue.
    std::vector<std::map<int32_t, std::string>> takeConfigRequests() {
        std::vector<std::map<int32_t, std::string>> out;
        for (const standin::RecordedRequest& rec : takeRequests()) {
            EXPECT_EQ(rec.cmd(), 6u);
            ORVL::TGetVersionByModuleInfoParamIn in;
            tessel::ProtocolData::stringDecode(rec.params, in);
            out.push_back(in.moduleVersions);
        }
        return out;
    }

    // A reply parsed by the model's protocol client, then handed to the screen as
    // the queue does; answers the parse result.
    tessel::TProtocolParseResult deliverData(int cmd, const std::string& jce, int16_t status = 0) {
        tessel::OrvlProtocol frame = tessel::ReplyHarness::replyFrame(cmd, harness->armedId(cmd), jce, status);
        tessel::TProtocolParseResult result = harness->replyFrame(frame);
        tessel::TTransTaskParam task;
        task.cmd = cmd;
        tessel::TTransNotify notify;
        notify.cmd = cmd;
        notify.code = result.code;
        notify.reply = &frame;
        notify.task = &task;
        tessel::SystemManager::getRoot()->execute(tessel::EVENT_NET_REPLY, &notify);
        return result;
    }
    template <class R> tessel::TProtocolParseResult deliver(int cmd, const R& record, int16_t status = 0) {
        std::string bytes;
        tessel::ProtocolData::stringEncode(record, bytes);
        return deliverData(cmd, bytes, status);
    }
    // A configuration reply whose configuration carries these module versions.
    static ORVL::TGetVersionByModuleInfoParamOut configReply(const std::map<int32_t, std::string>& versions) {
        ORVL::TConfData conf;
        conf.moduleVersions = versions;
        ORVL::TGetVersionByModuleInfoParamOut out;
        out.configData = tessel::confGzip(conf);
        out.serverTime = 1700000000;
        return out;
    }
    // A failure of the queue, after its own retries, as the scene on show gets it.
    void deliverFailure(int cmd = 6) {
        tessel::TTransTaskParam task;
        task.cmd = cmd;
        tessel::TTransNotify notify;
        notify.cmd = tessel::CMD_TRANSFER_FAILED;
        notify.status = -1;
        notify.code = -1;
        notify.task = &task;
        tessel::SystemManager::getRoot()->execute(tessel::EVENT_NET_REPLY, &notify);
    }
    // Presses button index (1 the first, 2 the second) of the scene's open ok or
    // ok/cancel dialog, as the dialog reports it.
    static bool pressDialog(tessel::StudioDialog* dialog, int index) {
        return dialog != nullptr &&
               dialog->itemAction(dynamic_cast<tessel::CSprite*>(dialog->getBaseInLayout(1, index)), dialog);
    }
    // The first non-empty label in the component's tree (a dialog's message).
    static std::string labelIn(tessel::Component* c) {
        if (auto* item = dynamic_cast<tessel::StringItem*>(c)) {
            if (item->getString() != nullptr && *item->getString() != '\0') {
                return item->getString();
            }
        }
        for (int i = 0; c != nullptr && i < c->getComponentsCount(); ++i) {
            std::string found = labelIn(c->getComponent(i));
            if (!found.empty()) {
                return found;
            }
        }
        return "";
    }
    bool isChild(tessel::Component* part) const { return part != nullptr && scene->getComponentIndexOf(part) >= 0; }
    std::string log() { return harness->logText(); }

    std::unique_ptr<tessel::ReplyHarness> harness;
    std::unique_ptr<lumora_test::TestClock> clock;
    DemoProjectFolder demo;
    tessel::SystemManager* root = nullptr;
    tessel::CProject* project = nullptr;
    tessel::ProtocolTransfer* queue = nullptr;
    scenetest::TestHost host;
    LogoScene* scene = nullptr;
};

} // namespace logotest
