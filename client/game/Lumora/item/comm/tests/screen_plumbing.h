// Shared ground of the screen plumbing tests on the real client: the stand-in
// scenario that answers every command of the model's senders and of the go-to
// panel with status 0 and a default reply, a screen to own panels and the roll
// bar, the request records as the stand-in decoded them, and the queue's flags of
// the tasks a call added.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CampaignMsg.h"
#include "CommData.h"
#include "GeneralMsg.h"
#include "HonorMsg.h"
#include "LMGameSystem.h"
#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "ProfileExt.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "ScreenHarness.h"
#include "SectRankMsg.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "TaskMsg.h"

namespace plumbing {

// Status 0 and an empty reply record for commands 96, 58, 59, 60, 102, 198, 105,
// 94, 233, 207, 98, 71, 64, 110 and 192, so queued requests go out one by one.
inline std::vector<standin::ScenarioEntry> senderReplies() {
    using namespace standin;
    return {
        bareReply(96, std::vector<ORVL::TWorldMsg>()),
        recordReply(58, ORVL::TFriendGetListParamOut()),
        recordReply(59, ORVL::TFriendGetListParamOut()),
        recordReply(60, ORVL::TQueryAllInfoTeamParamOut()),
        recordReply(102, ORVL::TRecvSpeakerParamOut()),
        bareReply(198, std::vector<SocialGame::MsgCont>()),
        bareReply(105, ORVL::STHonorCache()),
        recordReply(94, ORVL::TReadMsgParamOut()),
        recordReply(233, ORVL::TGetTaskScoreAwardParamOut()),
        recordReply(207, ORVL::TGetPveLvoBoxParamOut()),
        bareReply(98, ORVL::TDataNotify()),
        recordReply(71, ORVL::TGetRankListParamOut()),
        bareReply(64, std::vector<ORVL::THotDataInfo>()),
        bareReply(110, ORVL::TProfileExtDb()),
        recordReply(192, ORVL::TLeagueMineParamOut()),
    };
}

// A screen of the real client for panels and the roll bar: scene 0 of the main
// project; back goes home, and the replies it receives are recorded.
struct OwnerScene : tessel::SceneBase {
    explicit OwnerScene(tessel::CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = tessel::BACK_MODE_HOME;
    }
    bool execute(int event, void* payload) override {
        if (event == tessel::EVENT_NET_REPLY && payload != nullptr) {
            replies.push_back(static_cast<tessel::TTransNotify*>(payload)->cmd);
        }
        return SceneBase::execute(event, payload);
    }
    std::vector<int> replies;
};

// How the request queue holds one task.
struct TaskFlags {
    int cmd;
    bool showWaiting;
    bool silent;
    bool operator==(const TaskFlags& o) const {
        return cmd == o.cmd && showWaiting == o.showWaiting && silent == o.silent;
    }
};

inline std::ostream& operator<<(std::ostream& os, const TaskFlags& t) {
    return os << "{" << t.cmd << ", waiting " << t.showWaiting << ", silent " << t.silent << "}";
}

// The request record as the stand-in decoded it; fails the test when the server
// read another record type.
template <typename T> T recordOf(const standin::RecordedRequest& request, const char* type) {
    EXPECT_TRUE(request.frameOk) << request.error;
    EXPECT_EQ(request.recordType, type);
    EXPECT_TRUE(request.recordOk) << request.recordError;
    T out;
    tessel::ProtocolData::stringDecode(request.params, out);
    return out;
}

// The real client against the stand-in server answering the senders' commands.
class PlumbingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        screentest::ScreenHarness::Options options;
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        for (const standin::ScenarioEntry& e : senderReplies()) {
            screen.server()->scenario().setReply(e.cmd, e.reply);
        }
        data = screen.root()->m_pCommData;
        queue = screen.root()->m_pProtocolTransfer;
        data->m_stLoginParam.uid = kUid;
    }

    // Runs call, keeps the flags of the tasks it queued, and pumps the queue until
    // the server has answered them all.
    std::vector<TaskFlags> send(const std::function<void()>& call) {
        const size_t before = queue->m_vTasks.size();
        call();
        std::vector<TaskFlags> added;
        for (size_t i = before; i < queue->m_vTasks.size(); ++i) {
            const tessel::TTransTaskParam* t = queue->m_vTasks[i];
            added.push_back({t->cmd, t->showWaiting, t->silent});
        }
        const size_t want = m_nAnswered + added.size();
        EXPECT_TRUE(screen.pumpRequestsUntil(
            [&] { return screen.server()->requestCount() >= want && !queue->isBusy() && queue->queuedCount() == 0; }));
        m_nAnswered = screen.server()->requestCount();
        return added;
    }
    // The requests the server saw since the last call of this.
    std::vector<standin::RecordedRequest> takeRequests() {
        std::vector<standin::RecordedRequest> all = screen.server()->requests();
        std::vector<standin::RecordedRequest> fresh(all.begin() + static_cast<long>(m_nTaken), all.end());
        m_nTaken = all.size();
        return fresh;
    }
    std::vector<uint32_t> commands(const std::vector<standin::RecordedRequest>& requests) {
        std::vector<uint32_t> out;
        for (const auto& r : requests) {
            out.push_back(r.cmd());
        }
        return out;
    }

    static constexpr uint32_t kUid = 20001;
    screentest::ScreenHarness screen;
    tessel::CommData* data = nullptr;
    tessel::ProtocolTransfer* queue = nullptr;
    size_t m_nAnswered = 0;
    size_t m_nTaken = 0;
};

} // namespace plumbing
