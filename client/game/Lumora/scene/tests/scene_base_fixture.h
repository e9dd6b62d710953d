// A game shell for the scene base tests: the test clock, an application root,
// the demo studio project written by the studio writer and registered as the
// main project, a player model with its configuration store behind a scene
// host that counts resets, a scene that records the events it receives, and a
// recording of the sound calls.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StudioDialog.h"
#include "SystemManager.h"
#include "Tips.h"
#include "Toast.h"
#include "app_os.h"
#include "app_render.h"
#include "demo_project_fixture.h"
#include "fake_clock.h"
#include "sound_recorder.h"

namespace scenetest {

using lumora_test::FakeClock;

struct TestHost : tessel::SceneHost {
    void resetGame() override { ++resets; }
    tessel::CommData* getCommData() override { return commData; }
    tessel::ConfigManager* getConfigManager() override { return configManager; }
    tessel::ProtocolTransfer* getProtocolTransfer() override { return transfer; }
    void setURL(const std::string& url, int port) override {
        gateUrl = url;
        gatePort = port;
    }
    void setPlatformURL(const std::string& url, int port) override {
        platformUrl = url;
        platformPort = port;
    }

    tessel::CommData* commData = nullptr;
    tessel::ConfigManager* configManager = nullptr;
    tessel::ProtocolTransfer* transfer = nullptr;
    int resets = 0;
    // The gates a version-URL reply set; empty and 0 until one does.
    std::string gateUrl, platformUrl;
    int gatePort = 0, platformPort = 0;
};

// A screen built from scene 0 of the demo project (a button at 320, 320).
struct RecordingScene : tessel::SceneBase {
    struct Event {
        int event;
        bool hasPayload;
        int value; // the dialog value of a 12002 payload
    };
    explicit RecordingScene(tessel::CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
    }
    bool execute(int event, void* payload) override {
        Event e{event, payload != nullptr, 0};
        if (event == tessel::EVENT_DIALOG_BUTTON && payload != nullptr) {
            e.value = static_cast<tessel::TDialogNotify*>(payload)->value;
        }
        events.push_back(e);
        return SceneBase::execute(event, payload);
    }
    bool itemAction(tessel::Component* source, tessel::Component* item) override {
        if (SceneBase::itemAction(source, item)) {
            return true;
        }
        clicks.push_back(source);
        return true;
    }
    std::vector<Event> events;
    std::vector<tessel::Component*> clicks;
};

class SceneBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        dataDir = std::filesystem::temp_directory_path() / ("scene_base_data_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        appSetAppDataRoot(dataDir.string());
        setViewWidth(800);
        setViewHeight(480);
        root = new tessel::SystemManager();
        appInit(root); // the platform owns it
        root->setLogicalWidth(800);
        root->setLogicalHeight(480);

        project = new tessel::CProject(demo.path(), 0);
        project->addUsedCount(); // the fixture's use outlives every scene and dialog
        tessel::SceneManager::getInstance()->m_mapResPrj[tessel::SceneManager::kMainProject] = project;

        commData = new tessel::CommData();
        configManager = new tessel::ConfigManager(commData, nullptr);
        host.commData = commData;
        host.configManager = configManager;
        // Nothing is sent: the queue is only pumped by tests that point it at a server.
        queue = new tessel::ProtocolTransfer("http://127.0.0.1/g/GateServer", tessel::SceneManager::transferScreens());
        host.transfer = queue;
        tessel::SceneManager::setHost(&host);

        scene = new RecordingScene(project);
        tessel::SystemManager::show(scene);
    }
    void TearDown() override {
        tessel::Toast::destroyInstance();
        tessel::Tips::destroyInstance();
        tessel::SceneManager::getInstance()->m_mapResPrj.clear();
        // The scenes the manager made are queued for deletion only while none is the root.
        if (root != nullptr) {
            tessel::SystemManager::show(scene);
        }
        tessel::SceneManager::deleteInstance();
        if (root != nullptr) {
            root->remove(scene);
        }
        delete scene;
        if (root != nullptr) {
            tessel::SystemManager::gc(); // scenes and dialogs queued for deletion
        }
        appResetPlatformForTesting();
        tessel::SceneManager::setHost(nullptr);
        delete queue;
        delete configManager;
        delete commData;
        project->decUsedCount();
        if (project->getUsedCount() <= 0) {
            delete project;
        }
        std::filesystem::remove_all(dataDir);
    }

    // One frame: scheduler, actions, tree, deferred deletions; dt in seconds.
    void frame(float dt) {
        FakeClock::advance(static_cast<uint64_t>(dt * 1000.0f));
        root->handle(dt);
    }
    // The dialog's button of that layout index, as its sprite.
    static tessel::CSprite* button(tessel::StudioDialog* dialog, int index) {
        return dynamic_cast<tessel::CSprite*>(dialog->getBaseInLayout(1, index));
    }
    // Presses a dialog button the way the dialog reports it: to its listener.
    static bool press(tessel::StudioDialog* dialog, int index) {
        return dialog->itemAction(button(dialog, index), dialog);
    }
    std::vector<tessel::ESceneIndex> history() { return tessel::SceneManager::getInstance()->getHistory(); }

    FakeClock testClock{1000000};
    lumora_test::SoundRecorder sounds; // every soundPlay and effectSoundStop call, in order
    DemoProjectFolder demo;
    std::filesystem::path dataDir;
    tessel::SystemManager* root = nullptr;
    tessel::CProject* project = nullptr;
    tessel::CommData* commData = nullptr;
    tessel::ConfigManager* configManager = nullptr;
    tessel::ProtocolTransfer* queue = nullptr;
    TestHost host;
    RecordingScene* scene = nullptr;
};

} // namespace scenetest
