// The login screens on the real client, headless through the screen harness,
// against the in-process stand-in server on both gates. The fixture starts the
// harness (with a fake SDK bridge of the test's platform id when asked), shows
// the screens, types through the edit boxes' prompts, taps the studio sprites by
// their tags and reads back what the stand-in saw, the toast, the dialogs and
// the files of the data folder. Each case runs in a process of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CMap.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "FakeSdkBridge.h"
#include "FileLoger.h"
#include "LoginAccount.h"
#include "LMGameSystem.h"
#include "LocalRecords.h"
#include "LoginMsg.h"
#include "LoginSelectScene.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "SystemManager.h"
#include "Toast.h"

namespace logintest {

using screentest::ScreenHarness;

// The digests of the test passwords, as the request's 32 hex digits.
const char kAbc123Hex[] = "e99a18c428cb38d5f260853678922e03";
const char kChinesePassword[] = u8"密码密码密码"; // typed as UTF-8, sent as GBK
const char kChinesePasswordHex[] = "65ae502486024bfd96ab50ef555adfa7";

// The login reply: uid 10001, token "t-1", zones 3 and 5, the given versions
// and a download address.
inline ORVL::TLoginParamOut loginReply(int latest = 2201, int oldest = 2201) {
    ORVL::TLoginParamOut out;
    out.uid = 10001;
    out.sessionInfo["token"] = "t-1";
    ORVL::TServerCF zone;
    zone.zoneId = 3;
    zone.zoneName = "three";
    out.servers.push_back(zone);
    zone.zoneId = 5;
    out.servers.push_back(zone);
    out.latestVersion = static_cast<uint16_t>(latest);
    out.minVersion = static_cast<uint16_t>(oldest);
    out.downloadUrl = "http://download.lumora.invalid/client";
    return out;
}

// Decodes a recorded request's record.
template <typename T> T recordOf(const standin::RecordedRequest& request) {
    T out;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(request.params);
    out.readFrom(is);
    return out;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LoginScreensTest : public ::testing::Test {
protected:
    // Starts the client; a non-zero SDK platform id installs the fake bridge first,
    // since the root reads it once as it is made.
    void start(int sdkPlatformId = 0) {
        if (sdkPlatformId != 0)
            sdk.reset(new tessel::FakeSdkBridge(sdkPlatformId));
        ScreenHarness::Options options;
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        root = screen.root();
        server = screen.server();
    }
    tessel::CommData* data() const { return root->m_pCommData; }
    ORVL::TUserLocal& user() const { return *tessel::LMGameSystem::user; }

    // Shows 20001; from the logo when asked (the calling scene 20000).
    template <class Scene> Scene* showLogin(bool fromLogo) {
        tessel::TScenePara para;
        para.arg = tessel::SCENE_LOGO;
        screen.showScene(tessel::SCENE_LOGIN, fromLogo ? &para : nullptr, true);
        screen.tick();
        return dynamic_cast<Scene*>(screen.current());
    }
    // The sprite of the screen's own studio scene with that tag (its property 0).
    static tessel::CSprite* spriteByTag(tessel::StudioWindow* scene, int tag) {
        tessel::CScene* studio = scene->getScene();
        tessel::CMap* layer = studio != nullptr ? studio->GetLayoutMap(1) : nullptr;
        for (tessel::CABase* placed : layer != nullptr ? layer->m_vPlaced : std::vector<tessel::CABase*>()) {
            auto* sprite = dynamic_cast<tessel::CSprite*>(placed);
            if (sprite != nullptr && sprite->getIntValue(0) == tag)
                return sprite;
        }
        return nullptr;
    }
    void tapTag(tessel::StudioWindow* scene, int tag) {
        tessel::CSprite* sprite = spriteByTag(scene, tag);
        ASSERT_NE(sprite, nullptr) << "no sprite tagged " << tag;
        screen.tap(sprite->getX() + sprite->getWidth() / 2, sprite->getY() + sprite->getHeight() / 2);
    }
    // The toast's text while it is on screen, else empty.
    static std::string toastText() {
        if (!tessel::Toast::hasInstance())
            return std::string();
        tessel::Toast* toast = tessel::Toast::getInstance();
        tessel::SystemManager* root = tessel::SystemManager::getSystemInstance();
        if (root == nullptr || root->getComponentIndexOf(toast) < 0)
            return std::string();
        return toast->m_pLabel->getString();
    }
    // Pumps the request queue until the stand-in saw count requests and the
    // queue has delivered every reply.
    bool requestsAnswered(size_t count) {
        return screen.pumpRequestsUntil([&] {
            return server->requestCount() >= count && !root->m_pProtocolTransfer->isBusy() &&
                   root->m_pProtocolTransfer->queuedCount() == 0;
        });
    }
    void replyTo(uint32_t cmd, const ORVL::TLoginParamOut& reply, int status = 0) {
        server->scenario().setReply(cmd, standin::recordReply(cmd, reply, status).reply);
    }
    // The scene shown now is the enter-game screen (20002) with the zone the
    // login reply leaves current: zone 3, the first listed, as it names no recent zone.
    bool enterGameShown() const {
        auto* next = screen.currentScene<tessel::LoginSelectScene>(tessel::SCENE_LOGIN_SELECT);
        return next != nullptr && next->m_nShownZoneId == 3 && data()->m_nZoneId == 3;
    }
    // Whether a text item below from (a dialog, the screen) shows text.
    bool showsText(tessel::Component* from, const std::string& text) const {
        for (tessel::StringItem* item : screen.findAll<tessel::StringItem>(from)) {
            if (item->getString() != nullptr && text == item->getString())
                return true;
        }
        return false;
    }
    // Taps the dialog's button of that layout index where it is on screen.
    void tapDialogButton(tessel::StudioDialog* dialog, int index) {
        ASSERT_NE(dialog, nullptr);
        tessel::CABase* button = dialog->getBaseInLayout(1, index);
        ASSERT_NE(button, nullptr);
        screen.tap(dialog->getX() + button->getX() + button->getWidth() / 2,
                   dialog->getY() + button->getY() + button->getHeight() / 2);
    }
    std::vector<tessel::ESceneIndex> history() const { return tessel::SceneManager::getInstance()->getHistory(); }
    std::string credentialPath(const std::string& account) const;
    // The log (flushed first), every other file of the data folder but the
    // credential store's, and text (what the process wrote to stderr) hold none
    // of the digests, neither as bytes nor as hexadecimal text.
    void expectNoDigestOutside(const std::vector<std::string>& digests, const std::string& text) const {
        tessel::FileLoger::deleteInstance();
        const std::string store = screen.dataDir() + "/credentials";
        int files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(screen.dataDir())) {
            if (!entry.is_regular_file() || entry.path().string().rfind(store, 0) == 0)
                continue;
            ++files;
            const std::string bytes = readFile(entry.path().string());
            for (const std::string& digest : digests) {
                EXPECT_EQ(bytes.find(digest), std::string::npos) << entry.path();
                EXPECT_EQ(bytes.find(tessel::digestHex(digest)), std::string::npos) << entry.path();
            }
        }
        EXPECT_GE(files, 2) << "the log and \"user\" at least";
        for (const std::string& digest : digests) {
            EXPECT_EQ(text.find(digest), std::string::npos);
            EXPECT_EQ(text.find(tessel::digestHex(digest)), std::string::npos);
        }
    }

    std::unique_ptr<tessel::FakeSdkBridge> sdk; // made before, and gone after, the harness
    ScreenHarness screen;
    tessel::LMGameSystem* root = nullptr;
    standin::StandinServer* server = nullptr;
};

// The store's file of an account: named by the account's bytes in hex.
inline std::string LoginScreensTest::credentialPath(const std::string& account) const {
    return screen.dataDir() + "/credentials/" + tessel::bin2str(account, "", 0);
}

} // namespace logintest
