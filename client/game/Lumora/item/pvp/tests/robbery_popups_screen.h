// Shared ground of the robbery board's pop-ups' tests on the real client: a
// host scene of the client's own (scene 0 of the main project) standing where
// the board and the arena hub will, recording the replies it receives and the
// taps it gets as a panel's listener; the stand-in server answering 62, 63,
// 118, 120, 220 and 221 with code 0; the pop-ups' fixtures on the player; the
// request records as the stand-in decoded them and the queued task of a command.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ArenaMsg.h"
#include "CSprite.h"
#include "CommData.h"
#include "LMGameSystem.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "RobberyPanelFixtures.h"
#include "SceneBase.h"
#include "RequestRecords.h"
#include "ScreenHarness.h"
#include "StandinPlayScenario.h"
#include "StandinRobberyPanelsScenario.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "Toast.h"

namespace robberypopups {

struct HostScene : tessel::SceneBase {
    explicit HostScene(tessel::CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = tessel::BACK_MODE_HOME;
    }
    bool execute(int event, void* payload) override {
        if (event == tessel::EVENT_NET_REPLY && payload != nullptr)
            replies.push_back(static_cast<tessel::TTransNotify*>(payload)->cmd);
        return SceneBase::execute(event, payload);
    }
    // As a panel's action listener: the tag of every tapped sprite and the window it was
    // on; the base dialogs keep their presses.
    bool itemAction(tessel::Component* source, tessel::Component* item) override {
        if (SceneBase::itemAction(source, item))
            return true;
        if (auto* sprite = dynamic_cast<tessel::CSprite*>(source))
            taps.push_back({sprite->m_nType, item});
        return true;
    }
    std::vector<int> replies;
    std::vector<std::pair<int, tessel::Component*>> taps;
};

class ArenaRobberyPopups : public ::testing::Test {
protected:
    static constexpr uint32_t kUid = 20001;

    void SetUp() override {
        screentest::ScreenHarness::Options options;
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
        std::vector<standin::ScenarioEntry> answers =
            standin::playRobberyPanelReplies(game.profile.profileDb, game.loginData);
        answers.push_back(standin::recordReply(62, ORVL::TQueryPlayerMatrixParamOut()));
        answers.push_back(standin::recordReply(63, ORVL::TUseRefreshMatrixItemParamOut()));
        for (const standin::ScenarioEntry& e : answers)
            screen.server()->scenario().setReply(e.cmd, e.reply);
        data = screen.root()->m_pCommData;
        data->m_stLoginParam.uid = kUid;
        tessel::RobberyPanelFixtures::fill(*data);
        host = new HostScene(screen.mainProject());
        screen.show(host);
        screen.tick();
    }

    tessel::ProtocolTransfer* queue() const { return screen.root()->m_pProtocolTransfer; }
    // The task of cmd queued or in flight, null when there is none: the tap's tick
    // may already have taken it from the queue.
    const tessel::TTransTaskParam* task(int cmd) const {
        tessel::ProtocolTransfer* q = queue();
        for (auto it = q->m_vTasks.rbegin(); it != q->m_vTasks.rend(); ++it)
            if ((*it)->cmd == cmd)
                return *it;
        return q->isBusy() && q->m_stCurTask.cmd == cmd ? &q->m_stCurTask : nullptr;
    }
    bool idle() const { return !queue()->isBusy() && queue()->queuedCount() == 0; }
    // Waits until the stand-in has seen `count` requests of cmd and the queue is idle.
    bool waitForRequests(uint32_t cmd, size_t count) {
        return screen.pumpRequestsUntil([&] { return screen.requestsOf(cmd).size() >= count && idle(); });
    }
    // Pumps until the queue is idle and the reply has reached the screen.
    void settle() {
        screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
    }
    template <typename T> T lastRecord(uint32_t cmd) { return screentest::lastRequestRecord<T>(screen, cmd); }
    size_t sent(uint32_t cmd) const { return screen.requestsOf(cmd).size(); }

    static std::string text(tessel::StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
    // The toast's text while it shows, else "".
    std::string toast() {
        if (!tessel::Toast::hasInstance() || screen.root()->getComponentIndexOf(tessel::Toast::getInstance()) < 0)
            return "";
        return text(tessel::Toast::getInstance()->m_pLabel);
    }
    int copies(tessel::Component* panel) const {
        int n = 0;
        for (int i = 0; i < host->getPopComponentsCount(); ++i)
            n += host->getPopComponent(i) == panel ? 1 : 0;
        return n;
    }
    // Shown the standard way: once on top of the host's pop-ups, under the mask, centred.
    void expectStacked(tessel::Component* panel) {
        EXPECT_EQ(copies(panel), 1);
        ASSERT_GT(host->getPopComponentsCount(), 0);
        EXPECT_EQ(host->getPopComponent(host->getPopComponentsCount() - 1), panel);
        EXPECT_TRUE(host->m_bPopMaskEnabled);
        EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);
    }
    // The screen kept as screenshots/arena/<name>.png, checked to be painted and readable.
    void shoot(const std::string& name) {
        const bool pixelsWere = screen.pixels();
        screen.setPixels(true);
        screen.tick(2);
        const screentest::ScreenHarness::Shot shot = screen.shoot(name, "arena");
        screen.setPixels(pixelsWere);
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
    }
    // The price's digits on the last frame lie clear of the currency icon. The line is
    // drawn as one text: its ink runs from its first to its last glyph, and the
    // measured widths of what comes before the price, scaled to that ink, say where
    // the digits are.
    void expectPriceClearOfIcon(tessel::Component* panel, tessel::StringItem* line, const std::string& before,
                                const std::string& price, tessel::Component* icon) {
        const std::string whole = text(line);
        const DrawnItem* drawn = nullptr;
        for (const DrawnItem& item : screen.drawnFrame())
            if (item.kind == DrawnItem::Text && item.text == whole)
                drawn = &item;
        ASSERT_NE(drawn, nullptr) << "the price line is drawn";
        const unsigned size = static_cast<unsigned>(line->m_nFontHeight);
        const std::string lead = whole.substr(0, whole.find_first_not_of(' '));
        const int skipped = line->getGBKStringWidth(lead.c_str(), size);
        const double scale =
            static_cast<double>(drawn->ink[2]) / (line->getGBKStringWidth(whole.c_str(), size) - skipped);
        auto at = [&](const std::string& prefix) {
            return drawn->ink[0] + static_cast<int>((line->getGBKStringWidth(prefix.c_str(), size) - skipped) * scale);
        };
        const int from = at(before), to = at(before + price);
        const int iconLeft = panel->getX() + icon->getX(), iconRight = iconLeft + icon->getWidth();
        EXPECT_TRUE(to <= iconLeft || from >= iconRight)
            << "price at " << from << ".." << to << ", icon at " << iconLeft << ".." << iconRight;
    }
    bool tap(tessel::StudioWindow* panel, int sprite) {
        const bool found = screen.tapSprite(panel, sprite, panel->getX(), panel->getY());
        screen.tick();
        return found;
    }
    void setKey(const char* key, const std::string& value) {
        data->m_stConfData.commConf[key] = value;
        for (auto& zone : data->m_stConfData.commConfByZone)
            zone.second[key] = value;
    }

    screentest::ScreenHarness screen;
    tessel::CommData* data = nullptr;
    HostScene* host = nullptr;
};

} // namespace robberypopups
