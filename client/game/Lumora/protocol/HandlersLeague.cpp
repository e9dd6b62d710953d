// Reply handlers of the league. The league lives in two records: the league as
// the server keeps it (m_stLeagueData) and the player's own league part of the
// profile (leagueSelf). Creating, joining or querying the own league replaces
// both, leaving resets the first, every other reply patches one or both:
// members and applications, the dissolution time, the texts, the buildings and
// arts (upgraded by the league, studied by the player), donations and mining
// with the resource stocks, the stamina gifts, the quick-apply setting, the
// league chat and event messages. Also the refresh of the battle team's
// generals after an art was studied, which raises the pending score gain.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CommData.h"
#include "GeneralMsg.h"
#include "LeagueDb.h"
#include "LeagueMsg.h"
#include "NoticeMsg.h"
#include "ORVLDef.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "SocialMsg.h"

namespace tessel {

namespace {

// The building whose level is the league's level.
const int32_t kMainCityBuilding = 1;
// The league list screen's two tabs (its request's list kind).
const int32_t kLeagueListKindFirst = 102;
const int32_t kLeagueListKindSecond = 103;
// The resource kinds of the league's three stocks (tags 8 to 10).
const int32_t kResourceFunds = 1;
// This kind and the next are the two whose mining also feeds the funds and raises one of the
// player's counters; see parseResponseExcavate.
const int32_t kResourceBasalt = 2;
const int32_t kResourceAgarwood = 3;

// The stock of a resource kind, or null for another kind.
int32_t* resourceStock(ORVL::TLeagueDataDb& league, int32_t kind) {
    // The pointer leads into the league passed in, so a write through it changes that record
    // directly. Callers must test for null: an unknown kind then leaves all three stocks alone
    // while the rest of the reply is still applied.
    switch (kind) {
    case kResourceFunds:
        return &league.funds;
    case kResourceBasalt:
        return &league.basalt;
    case kResourceAgarwood:
        return &league.agarwood;
    default:
        return nullptr;
    }
}

// The first member of the same user id takes the record; a member the league
// does not list is not added.
void replaceLeagueMember(CommData& data, const ORVL::TLeaguePlayersDb& received) {
    // Members are visited by reference because the match is overwritten in place, which keeps the
    // list's order.
    for (ORVL::TLeaguePlayersDb& member : data.m_stLeagueData.players) {
        if (member.uid == received.uid) {
            member = received;
            return;
        }
    }
}

// An upgrade paid from the three stocks (which may go negative: the server's
// numbers stand, held to the int32 range); the entry of that id, created when new, takes the new level
// and the upgrade's start time.
template <typename Upgrade, typename Entry>
void applyUpgrade(ORVL::TLeagueDataDb& league, const Upgrade& u, std::map<int32_t, Entry>& entries, int32_t id) {
    // With 100 funds and a cost of 130 the stock becomes -30, not 0.
    league.funds = saturatingSub(league.funds, u.fundsCost);
    league.basalt = saturatingSub(league.basalt, u.basaltCost);
    league.agarwood = saturatingSub(league.agarwood, u.agarwoodCost);
    // The costs above are differences but the level is absolute: applying one reply twice would
    // charge the stocks twice and still leave the same level. Other fields of an existing entry
    // are kept.
    Entry& entry = entries[id];
    entry.level = u.level;
    entry.upgradeStartTime = u.upgradeStartTime;
}

// Joining, creating or querying the own league: both league records are replaced.
template <typename Out> void storeWholeLeague(CommData& data, Out& out) {
    data.m_stLeagueData = out.league;
    // The whole own part is overwritten, so the applied league ids, the studied arts and the
    // feast, dig and chop counters all come from the reply. A count raised locally before this
    // does not survive it.
    data.m_stProfile.leagueSelf = out.self;
}

} // namespace

void ProtocolData::parseResponseCreateLeague(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TLeagueCreateParamOut;
    // The reply carries both records, so nothing from the league stored before is merged in.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { storeWholeLeague(*m_pCommData, out); })
        .standard();
}

void ProtocolData::parseResponseLeagueQuickEnter(TTransTaskParam&, OrvlProtocol& reply,
                                                 TProtocolParseResult& result) {
    using Out = ORVL::TLeagueQuickEnterParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { storeWholeLeague(*m_pCommData, out); })
        .standard();
}

void ProtocolData::parseResponseQueryMyLeague(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TLeagueMineParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // Both records are in place before the two markers below are cleared, so code that
            // finds them cleared already sees the new league.
            storeWholeLeague(*m_pCommData, out);
            // The application list is fetched again the next time it is shown.
            m_pCommData->m_nStampLeagueApply = 0;
            m_pCommData->m_bLeagueInfoRequested = false;
        })
        .standard();
}

void ProtocolData::parseResponseCancelLeague(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TLeagueCancelParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // A default record drops members, applications, buildings, arts, stocks and the
            // dissolution time in one step. The event messages and league lists are held outside
            // this record and stay.
            m_pCommData->m_stLeagueData = ORVL::TLeagueDataDb();
            // The own part is taken from the reply instead of being emptied: what a player keeps
            // after leaving is for the server to say.
            m_pCommData->m_stProfile.leagueSelf = out.self;
        })
        .standard();
}

void ProtocolData::parseResponseApplyLeague(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<int32_t>>;
    // The value is the full list of leagues applied to, not just the new one. With 4 and 7 stored,
    // a reply of 7 and 9 leaves 7 and 9.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stProfile.leagueSelf.appliedLeagueIds = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseAppointmentHandle(TTransTaskParam&, OrvlProtocol& reply,
                                                  TProtocolParseResult& result) {
    using Out = ORVL::TLeagueAddPlayerParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // Both lists come from the same reply and are replaced together. Updating only one
            // could show an accepted player in both lists or in neither.
            m_pCommData->m_stLeagueData.applies = out.applies;
            m_pCommData->m_stLeagueData.players = out.players;
        })
        .withoutNotification();
}

void ProtocolData::parseResponseKickPlayer(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::TLeaguePlayersDb>>;
    // The reply lists the members who remain, so the kicked player disappears by being absent from
    // it and no uid is looked up here.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stLeagueData.players = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseAppointment(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TLeaguePlayersDb>;
    // Only one member comes back, so the list is patched and not replaced as it is after a kick.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { replaceLeagueMember(*m_pCommData, out.value); })
        .withoutNotification();
}

void ProtocolData::parseResponseDissLeague(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<int32_t>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stLeagueData.dissolveTime = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseCancelDissolution(TTransTaskParam&, OrvlProtocol& reply,
                                                  TProtocolParseResult& result) {
    using Out = TBareReply<int32_t>;
    // The dissolution time is not zeroed locally: the value in the reply is stored, exactly as
    // when a dissolution is started.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stLeagueData.dissolveTime = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseModifyAd(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::string>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // The reply holds only the text, so the pending marker decides where it goes: 0 means
            // the announcement, any other value the declaration. The marker must still hold the
            // edited text's choice when the reply is applied.
            ORVL::TLeagueDataDb& league = m_pCommData->m_stLeagueData;
            (m_pCommData->m_nPendingLeagueAd == 0 ? league.announcement : league.declaration) = out.value;
        })
        .withoutNotification();
}

void ProtocolData::parseResponseSearchLeague(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::THotDataInfo>;
    // Earlier results are dropped, so the list holds exactly one entry afterwards and searches do
    // not add up.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vLeagueSearchResults.assign(1, out.value); })
        .withoutNotification();
}

void ProtocolData::parseResponseGetLeagueList(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::THotDataInfo>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // The reply does not name its list: it goes where the screen's tab says.
            CommData& data = *m_pCommData;
            // Tab 102 fills slot 0 and tab 103 slot 1. With any other tab the received list is
            // dropped and both slots keep their contents.
            if (data.m_nLeagueListTab == kLeagueListKindFirst)
                data.m_vLeagueLists[0] = out.value;
            else if (data.m_nLeagueListTab == kLeagueListKindSecond)
                data.m_vLeagueLists[1] = out.value;
        })
        .withoutNotification();
}

void ProtocolData::parseResponseLeagueBuildingUp(TTransTaskParam&, OrvlProtocol& reply,
                                                 TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TUpdateBuildOut>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            ORVL::TLeagueDataDb& league = m_pCommData->m_stLeagueData;
            const ORVL::TUpdateBuildOut& u = out.value;
            // The map handed over belongs to the same league that pays, so the costs and the new
            // level land in one record.
            applyUpgrade(league, u, league.buildings, u.buildingId);
            // The league's level is a second copy of this building's level and has to follow it.
            // Raising building 1 to level 6 sets both to 6; raising another building changes only
            // its own entry.
            if (u.buildingId == kMainCityBuilding)
                league.level = u.level;
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseLeagueCheatsUp(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TUpdateCheatsOut>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            ORVL::TLeagueDataDb& league = m_pCommData->m_stLeagueData;
            // These are the arts as upgraded by the league and paid from its stocks. The levels
            // the player has studied are a separate map in leagueSelf, which this reply leaves
            // alone.
            applyUpgrade(league, out.value, league.practices, out.value.practiceId);
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseLeagueStudyCheats(TTransTaskParam&, OrvlProtocol& reply,
                                                  TProtocolParseResult& result) {
    using Out = ORVL::TLeaguePlayerPracticeParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // If the player is not in the member list, only the payment is skipped; the studied
            // level is still stored.
            CommData& data = *m_pCommData;
            // The study costs the spendable contribution only, not the total.
            if (ORVL::TLeaguePlayersDb* own = ownLeagueMember(data))
                own->contribution = saturatingSub(own->contribution, out.study.contributionCost);
            // The level is set as received, not counted up, and a first study creates the entry.
            data.m_stProfile.leagueSelf.practices[out.study.practiceId].level = out.study.level;
        })
        .standard();
}

void ProtocolData::parseResponseLeagueBuyVit(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TLeagueBuyVitParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            // The gifts are stored before the member lookup, because the early return below would
            // otherwise lose them for a player who is not listed.
            data.m_stLeagueData.addVits = out.addVits;
            ORVL::TLeaguePlayersDb* own = ownLeagueMember(data);
            if (own == nullptr)
                return;
            // The gain is read from the configuration, not from the reply. If it is 20, a total of
            // 500 and a spendable 80 become 520 and 100.
            const int32_t gain = commConfNumber(data, ORVLDef::LEAGUE_BUY_VIT_CONTRIBUTION);
            own->totalContribution = saturatingAdd(own->totalContribution, gain);
            own->contribution = saturatingAdd(own->contribution, gain);
        })
        .standard();
}

void ProtocolData::parseResponseLeagueUseVit(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TLeagueUseVitParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            // The use is counted even when no stored gift matches below.
            int32_t& used = data.m_stProfile.leagueSelf.feastCount;
            used = saturatingAdd(used, 1);
            // The first gift with the same feast id is replaced whole; an unknown gift is not
            // added.
            for (ORVL::TLeagueAddVitDb& gift : data.m_stLeagueData.addVits) {
                if (gift.feastId == out.addVit.feastId) {
                    gift = out.addVit;
                    break;
                }
            }
        })
        .standard();
}

void ProtocolData::parseResponseDonate(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TLeagueContributeParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            replaceLeagueMember(data, out.member);
            // The reply gives the stock after the donation, so it is assigned, not added. With 900
            // in stock and 100 donated it says 1000; adding it would give 1900.
            if (int32_t* stock = resourceStock(data.m_stLeagueData, out.donate.resourceKind))
                *stock = out.donate.leagueTotal;
            data.m_stDonateResult = out.donate;
        })
        .standard();
}

void ProtocolData::parseResponseExcavate(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TLeagueExcavateParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            const ORVL::TDonateOut& d = out.resource.result;
            replaceLeagueMember(data, out.member);
            ORVL::TLeagueDataDb& league = data.m_stLeagueData;
            ORVL::TLeagueSelfDataDb& self = data.m_stProfile.leagueSelf;
            // The mined kind takes its new total from the reply, while the funds share below is
            // computed here and added.
            if (int32_t* stock = resourceStock(league, d.resourceKind))
                *stock = d.leagueTotal;
            // Mining basalt or agarwood also yields half its amount (toward zero) in funds.
            if (d.resourceKind == kResourceBasalt || d.resourceKind == kResourceAgarwood) {
                // Mining 75 basalt adds 37 funds. When funds themselves are mined this branch is
                // skipped, so their new total is not raised a second time.
                league.funds = saturatingAdd(league.funds, d.amount / 2);
                // The counter is bound by reference so that the increment reaches the profile:
                // basalt counts as a dig, agarwood as a chop.
                int32_t& count = d.resourceKind == kResourceBasalt ? self.digCount : self.chopCount;
                count = saturatingAdd(count, 1);
            }
            // The result and the awards are kept separately from the league, and for any resource
            // kind, even one without a stock.
            data.m_stExcavateResult = d;
            data.m_vExcavateAwards = out.resource.awards;
        })
        .standard();
}

void ProtocolData::parseResponseLeagueQuickApplySetting(TTransTaskParam&, OrvlProtocol& reply,
                                                        TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TDataNotify>;
    // The reply's content is not used for the setting, so the record the panel filled must stay
    // unchanged until the reply is applied.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out&) {
            // The setting the panel sent, now accepted.
            const TLeagueQuickSetting& sent = m_pCommData->m_stLeagueQuickSetting;
            ORVL::TLeagueQuickApplySetting& stored = m_pCommData->m_stLeagueData.quickApplySetting;
            stored.directJoin = sent.enabled;
            // The three values are known only by position: level, power, VIP level. Reordering
            // them here or where they are filled would swap the limits.
            stored.minLevel = sent.value1;
            stored.minPower = sent.value2;
            stored.minVipLevel = sent.value3;
        })
        .standard();
}

void ProtocolData::parseResponseSendLeagueMsg(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<SocialGame::MsgCont>>;
    // Sending and receiving hand their messages to the same update, so both kinds of reply change
    // the chat in one way.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->updateLeagueMsg(out.value); })
        .withoutNotification();
}

void ProtocolData::parseResponseRecvLeagueMsg(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<SocialGame::MsgCont>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->updateLeagueMsg(out.value); })
        .withoutNotification();
}

void ProtocolData::parseResponseRecvLeagueEventMsg(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    using Out = TBareReply<std::map<int32_t, std::vector<ORVL::TTitleRecordDb>>>;
    // The map is replaced, not merged: a key the reply leaves out loses its stored messages.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_mapLeagueEventMsgs = out.value; })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseGeneralInfoTeams(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::TGeneralInfo>>;
    // Both steps below hold this local by reference, so they must run before the handler returns.
    int32_t scoreBefore = 0;
    // The score has to be read before the payload step overwrites any general, or the old value
    // would be lost.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .beforeDecode([this, &scoreBefore](int16_t) { scoreBefore = m_pCommData->getTotalScore(); })
        .payload([this, &scoreBefore](Out& out) {
            CommData& data = *m_pCommData;
            // Each received general overwrites or adds the entry under its petId; generals the
            // reply does not mention stay.
            for (const ORVL::TGeneralInfo& general : out.value)
                data.m_stLoginData.generals[general.general.petId] = general;
            // This must follow the loop: the rise is measured from the earlier score, so the new
            // generals have to be stored first.
            addTeamScoreRise(data, scoreBefore);
        })
        .withoutNotification();
}

} // namespace tessel
