#include "ReplyBuilders.h"

#include <stdexcept>

#include "ArenaMsg.h"
#include "BeautyMsg.h"
#include "CampaignMsg.h"
#include "GeneralMsg.h"
#include "GiftMsg.h"
#include "LoginMsg.h"
#include "ProfileExt.h"
#include "ReplySteps.h"
#include "ShopMsg.h"
#include "SocialMsg.h"

namespace tessel {

namespace {

struct Builder {
    int cmd;
    std::string (*build)(const ORVL::TDataNotify& notify);
    bool carriesNotify;
};

// A default reply record R (or bare value), with the notify where R carries one.
template <typename R> std::string build(const ORVL::TDataNotify& notify) {
    R reply;
    if (ORVL::TDataNotify* carried = ReplyNotify<R>::of(reply))
        *carried = notify;
    return taf::jceBytes(reply);
}

template <typename R> constexpr Builder entry(int cmd) {
    return {cmd, &build<R>, ReplyNotify<R>::kCarried};
}

// By command id.
const Builder kBuilders[] = {
    entry<ORVL::TLoginParamOut>(2),
    entry<ORVL::TLoginParamOut>(3),
    entry<ORVL::TEnterGameParamOut>(4),
    entry<ORVL::TEnterGameParamOut>(5),
    entry<ORVL::TGetVersionByModuleInfoParamOut>(6),
    entry<ORVL::TEnterPveMapParamOut>(7),
    entry<ORVL::TPkPveLvlBossParamOut>(8),
    entry<ORVL::TPveLvlAwardParamOut>(9),
    entry<ORVL::TPveMapAwardParamOut>(10),
    entry<ORVL::TPveMapAwardParamOut>(11),
    entry<ORVL::TPkSingleParamOut>(23),
    entry<ORVL::TPKHeroLvlBossParamOut>(45),
    entry<ORVL::TGetHeroLvlAwardParamOut>(46),
    entry<ORVL::TQueryPlayerMatrixParamOut>(61),
    entry<ORVL::TQueryPlayerMatrixParamOut>(62),
    entry<ORVL::TUseRefreshMatrixItemParamOut>(63),
    entry<ORVL::TPkGridPlayerParamOut>(65),
    entry<ORVL::TGetMatrixSeasonAwardParamOut>(66),
    entry<TBareReply<ORVL::TDataNotify>>(67),
    entry<ORVL::TGetDailyVitParamOut>(70),
    entry<ORVL::TUseResumeVitItemParamOut>(88),
    entry<ORVL::TUseResumeEnergyItemParamOut>(89),
    entry<TBareReply<std::vector<ORVL::TPveMapAward>>>(90),
    entry<ORVL::TAddItemByClientParamOut>(91),
    entry<TBareReply<ORVL::TPrestigeInfo>>(92),
    entry<ORVL::TGetOffLineAwardParamOut>(108),
    entry<TBareReply<ORVL::TProfileExtDb>>(110),
    entry<ORVL::TQueryUserProfileParamOut>(111),
    entry<ORVL::TPkGridPlayerWithFriendParamOut>(118),
    entry<ORVL::TGetAssistFriendMoneyParamOut>(120),
    entry<ORVL::TCheckClientPatchParamOut>(132),
    entry<ORVL::TGetPveLvoBoxParamOut>(207),
    entry<ORVL::TAddRankPkTimesByMoneyParamOut>(220),
    entry<ORVL::TaddRankPkFightingByMoneyParamOut>(221),
    entry<ORVL::TGetVersionUrlParamOut>(243),
    entry<ORVL::TPkNewPveLvlBossHighGradeParamOut>(254),
    entry<ORVL::TPlatformLoginParamOut>(301),
};

const Builder* find(int cmd) {
    for (const Builder& b : kBuilders)
        if (b.cmd == cmd)
            return &b;
    return nullptr;
}

} // namespace

bool hasReplyBuilder(int cmd) {
    return find(cmd) != nullptr;
}

std::vector<int> replyBuilderCmds() {
    std::vector<int> cmds;
    for (const Builder& b : kBuilders)
        cmds.push_back(b.cmd);
    return cmds;
}

bool replyCarriesNotify(int cmd) {
    const Builder* b = find(cmd);
    return b != nullptr && b->carriesNotify;
}

std::string defaultReplyData(int cmd, const ORVL::TDataNotify& notify) {
    const Builder* b = find(cmd);
    if (b == nullptr)
        throw std::out_of_range("no reply builder for command " + std::to_string(cmd));
    return b->build(notify);
}

} // namespace tessel
