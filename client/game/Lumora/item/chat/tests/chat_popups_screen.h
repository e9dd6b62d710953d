// Shared ground of the sender pop-up's and the friend picker's tests on the real
// client: a host scene of the client's own (scene 0 of the main project) that
// keeps a chat room and forwards the chat replies to it while it is open, as the
// home does; the stand-in server answering each case's commands; the player's
// uid and the chat friends; screen positions of the parts inside the room.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChatFriendFixtures.h"
#include "ChatRoomPanel.h"
#include "CommData.h"
#include "CommandTable.h"
#include "LMGameSystem.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"

namespace chatpopups {

struct ChatHost : tessel::SceneBase {
    explicit ChatHost(tessel::CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = tessel::BACK_MODE_HOME;
        room = new tessel::ChatRoomPanel(project, this);
        addToRecycleList(room);
    }
    // The chat commands' replies reach the room while it is open.
    bool execute(int event, void* payload) override {
        if (event == tessel::EVENT_NET_REPLY && payload != nullptr && room->isOpen()) {
            const int cmd = static_cast<tessel::TTransNotify*>(payload)->cmd;
            for (int chat : {59, 60, 96, 101, 102, 197, 198, 245, 246})
                if (cmd == chat)
                    room->execute(event, payload);
        }
        return SceneBase::execute(event, payload);
    }
    tessel::ChatRoomPanel* room = nullptr;
};

class ChatPopupsTest : public ::testing::Test {
protected:
    static constexpr uint32_t kUid = 20001;

    void SetUp() override {
        screentest::ScreenHarness::Options options;
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        data = screen.root()->m_pCommData;
        data->m_stLoginParam.uid = kUid;
        host = new ChatHost(screen.mainProject());
        room = host->room;
        screen.show(host);
        screen.setPixels(false);
        screen.tick();
    }

    bool idle() const {
        tessel::ProtocolTransfer* q = screen.root()->m_pProtocolTransfer;
        return !q->isBusy() && q->queuedCount() == 0;
    }
    // Pumps until the queue is idle and the reply has reached the screen.
    void settle() {
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    size_t sent(uint32_t cmd) const { return screen.requestsOf(cmd).size(); }
    template <typename T> T lastRecord(uint32_t cmd) { return screentest::lastRequestRecord<T>(screen, cmd); }
    // The task of cmd queued or in flight, null when there is none.
    const tessel::TTransTaskParam* task(int cmd) const {
        tessel::ProtocolTransfer* q = screen.root()->m_pProtocolTransfer;
        for (auto it = q->m_vTasks.rbegin(); it != q->m_vTasks.rend(); ++it)
            if ((*it)->cmd == cmd)
                return *it;
        return q->isBusy() && q->m_stCurTask.cmd == cmd ? &q->m_stCurTask : nullptr;
    }
    // Opens the room on a tab and lets its opening animation end.
    void openRoom(tessel::ChatType tab) {
        room->show(tab);
        screen.tick(15);
    }
    // Taps (dx, dy) inside c, whose parent's (0, 0) lies at (originX, originY) on the screen.
    void tapIn(tessel::Component* c, int originX, int originY, int dx, int dy) {
        ASSERT_NE(c, nullptr);
        screen.tap(originX + c->getX() + dx, originY + c->getY() + dy);
        screen.tick();
    }
    void tapCentre(tessel::Component* c, int originX, int originY) {
        ASSERT_NE(c, nullptr);
        tapIn(c, originX, originY, c->getWidth() / 2, c->getHeight() / 2);
    }
    static std::string text(tessel::StringItem* label) { return screentest::ScreenHarness::labelText(label); }
    static std::string toast() {
        if (!tessel::Toast::hasInstance())
            return std::string();
        tessel::Toast* t = tessel::Toast::getInstance();
        tessel::SystemManager* sys = tessel::SystemManager::getSystemInstance();
        if (sys == nullptr || sys->getComponentIndexOf(t) < 0)
            return std::string();
        return text(t->m_pLabel);
    }
    // c is on top of owner's pop-ups, once.
    static bool onTopOf(tessel::Component* owner, tessel::Component* c) {
        int copies = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            copies += owner->getPopComponent(i) == c ? 1 : 0;
        return copies == 1 && owner->getPopComponent(owner->getPopComponentsCount() - 1) == c;
    }
    static bool onPopups(tessel::Component* owner, tessel::Component* c) {
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            if (owner->getPopComponent(i) == c)
                return true;
        return false;
    }

    screentest::ScreenHarness screen;
    tessel::CommData* data = nullptr;
    ChatHost* host = nullptr;
    tessel::ChatRoomPanel* room = nullptr;
};

} // namespace chatpopups
