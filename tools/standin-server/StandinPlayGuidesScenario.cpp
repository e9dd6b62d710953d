/*
 * Derives a scenario from play's entries for the tutorial scenes: the configuration gets the guide
 * tables, the entering player is put back to step 0, and missing answers are appended. The
 * configuration is built first and packed into the enter-game reply; buildPlayGuidesScenario then
 * reuses those packed bytes for the module configuration, so both downloads agree. guideAnswers
 * takes its generals, beauty and profile from that same reply, which keeps the tutorial answers
 * consistent with the player who entered. The finished list is cached.
 */
#include "StandinPlayGuidesScenario.h"

#include <string>

#include "ArenaGuideTable.h"
#include "ArenaMsg.h"
#include "BeautyGameMsg.h"
#include "BeautyGuideTable.h"
#include "BeautyMsg.h"
#include "ConfBuilder.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "NoticeMsg.h"
#include "SoulMsg.h"
#include "StandinEntriesFile.h"
#include "StandinFormationScenario.h"
#include "StandinPlayScenario.h"
#include "TeamGuideTables.h"

namespace standin {

namespace {

// Commands 4 and 6 are replaced in place. The ids from 12 on repeat kGuidesCommands in the header,
// except 215, so the two lists have to change together.
const uint32_t kCmdEnterGame = 4;
const uint32_t kCmdModuleConfig = 6;
const uint32_t kCmdCompose = 12;
const uint32_t kCmdModifyTeam = 16;
const uint32_t kCmdEquipChange = 24;
const uint32_t kCmdEquipUpgrade = 26;
const uint32_t kCmdBookChange = 30;
const uint32_t kCmdMakeLove = 35;
const uint32_t kCmdDrink = 36;
const uint32_t kCmdSetBeauty = 40;
const uint32_t kCmdJuZhen = 61;
const uint32_t kCmdPvpMoney = 67;
const uint32_t kCmdSetGuideId = 78;
const uint32_t kCmdRoleLvUp = 86;
const uint32_t kCmdAddItem = 91;
const uint32_t kCmdBeautyGuideEnd = 112;
// The team slot (1-based) the roster tutorial puts general 8 into.
const size_t kGuidesTeamSlot = 2;

// A plain standing answer: no key, no session, not one-shot.
bool hasStandingAnswer(const std::vector<ScenarioEntry>& entries, uint32_t cmd) {
    // An entry that is keyed, bound to a session, one-shot or cycling does not count, since it
    // leaves some requests for the command without this answer. A command that has only such
    // entries yields false and gets a tutorial answer as well.
    for (const ScenarioEntry& e : entries)
        if (e.cmd == cmd && e.key.empty() && e.token.empty() && !e.once && !e.cycle)
            return true;
    return false;
}

// The general made from token 8, at level 1. The compose answer and the changed team both use it,
// so the general that joins is the one just composed.
ORVL::TGeneralInfo tokenGeneral() {
    ORVL::TGeneralInfo g;
    g.general.petId = static_cast<int16_t>(kGuidesToken);
    g.general.level = 1;
    return g;
}

// The answers of the tutorials' commands, code 0, for the player entering with `game`.
std::vector<ScenarioEntry> guideAnswers(const ORVL::TEnterGameParamOut& game) {
    const ORVL::TLoginDataOut& login = game.loginData;
    std::vector<ScenarioEntry> out;

    ORVL::TComposePetParamOut composed;
    composed.general = tokenGeneral();
    out.push_back(recordReply(kCmdCompose, composed));

    // The team after general 8 took the roster tutorial's slot.
    ORVL::TModifyGeneralTeamParamOut team;
    // A slot whose general is not among the player's generals still adds a default record.
    // Skipping it would shift the later generals and put the index used for slot 2 on the wrong
    // one.
    for (const ORVL::TTeamGeneralDb& slot : login.team) {
        auto g = login.generals.find(slot.generalId);
        team.generals.push_back(g != login.generals.end() ? g->second : ORVL::TGeneralInfo());
    }
    ORVL::TGeneralInfo joined = tokenGeneral();
    joined.teamPos = static_cast<int32_t>(kGuidesTeamSlot);
    // Slot 2 is index 1. A team of three keeps its size and has its second general replaced; a
    // team of one gets the newcomer appended, which is slot 2 as well.
    if (team.generals.size() >= kGuidesTeamSlot)
        team.generals[kGuidesTeamSlot - 1] = joined;
    else
        team.generals.push_back(joined);
    out.push_back(recordReply(kCmdModifyTeam, team));

    out.push_back(bareReply(kCmdEquipChange, ORVL::TDataNotify()));
    out.push_back(recordReply(kCmdEquipUpgrade, ORVL::TUpgradeEquipmentParamOut()));
    out.push_back(bareReply(kCmdBookChange, ORVL::TDataNotify()));

    // The intimacy with the tutorial's beauty 1001, and a won throw that changes no profile field.
    ORVL::TMakeLoveWithBeautyParamOut love;
    auto beauty = login.beauties.find(1001);
    if (beauty != login.beauties.end())
        love.beauty = beauty->second;
    // Set after the copy, so the state is 3 whatever the player's record held, and also when
    // beauty 1001 is missing and the record is a default one. The guide-end answer below reuses
    // this record.
    love.beauty.beauty.state = 3;
    out.push_back(recordReply(kCmdMakeLove, love));
    ORVL::TWineWithBeautyParamOut drink;
    drink.outcome = 1;
    drink.profile = game.profile.profileDb;
    out.push_back(recordReply(kCmdDrink, drink));

    out.push_back(bareReply(kCmdSetBeauty, ORVL::TDataNotify()));
    out.push_back(recordReply(kCmdJuZhen, ORVL::TQueryPlayerMatrixParamOut()));
    out.push_back(bareReply(kCmdPvpMoney, ORVL::TDataNotify()));
    out.push_back(bareReply(kCmdSetGuideId, ORVL::TDataNotify()));

    ORVL::TUpgradeGeneralClassParamOut classUp;
    // The class-up answer returns the team's first general as it stands. With an empty team, or a
    // leader missing from the generals, the record stays at its defaults.
    if (!login.team.empty()) {
        auto g = login.generals.find(login.team.front().generalId);
        if (g != login.generals.end())
            classUp.general = g->second;
    }
    out.push_back(recordReply(kCmdRoleLvUp, classUp));
    out.push_back(recordReply(kCmdAddItem, ORVL::TAddItemByClientParamOut()));
    ORVL::TModifyBeautyGuideldParamOut guideEnd;
    guideEnd.beauty = love.beauty;
    out.push_back(recordReply(kCmdBeautyGuideEnd, guideEnd));
    out.push_back(oneKeyEquipReply(login, 0));
    return out;
}

} // namespace

ORVL::TConfData playGuidesConfData() {
    // A copy, because playConfData returns a reference to the configuration shared by the whole
    // process. The arena table is added before the move into the builder; conf must not be used
    // after that.
    ORVL::TConfData conf = playConfData();
    tessel::ArenaGuideTable::addArenaGuideTable(conf);
    tessel::ConfBuilder b(std::move(conf));
    tessel::teamguide::addTeamGuideTables(b);
    tessel::beautyguide::addBeautyGuideTable(b);
    b.edit([](ORVL::TConfData& c) {
        // operator[] creates the row for species 8 if play has none. In an existing row the name
        // and a quality from 1 to 5 are kept, while the need is always set to 20, so the 25 tokens
        // held are enough.
        ORVL::TSpeciesInfoCF& species = c.speciesInfos[kGuidesToken];
        species.id = static_cast<int16_t>(kGuidesToken);
        if (species.name.empty())
            species.name = "青衫客";
        species.recruitSouls = kGuidesTokenNeed;
        // The token screen opens on the tab of its quality, so the token tutorial can select it.
        if (species.quality < 1 || species.quality > 5)
            species.quality = 1;
    });
    return b.build();
}

ORVL::TEnterGameParamOut playGuidesEnterGameReply() {
    ORVL::TEnterGameParamOut out = playEnterGameReply();
    out.configData = tessel::confGzip(playGuidesConfData());
    ORVL::TProfileDb& profile = out.profile.profileDb;
    profile.arenaGuideStep = 0;
    profile.sendGift.arenaGuideDone = false;
    profile.equipGuideStep = 0;
    profile.soulGuideStep = 0;
    profile.upgradeGuideStep = 0;
    profile.beautyChangeGuideStep = 0;
    profile.bookSkillGuideStep = 0;
    ORVL::TLoginDataOut& login = out.loginData;
    login.petSouls[kGuidesToken] = kGuidesTokenHeld;
    // General 8 must not be owned when the token tutorial starts; erasing does nothing if play's
    // player lacks it.
    login.generals.erase(kGuidesToken);
    return out;
}

namespace {

std::vector<ScenarioEntry> buildPlayGuidesScenario() {
    const ORVL::TEnterGameParamOut game = playGuidesEnterGameReply();
    std::vector<ScenarioEntry> out;
    for (const ScenarioEntry& e : playScenario()) {
        // Only the entry without session and key is replaced. The new player's enter-game answer
        // carries a session token and passes through unchanged.
        if (e.cmd == kCmdEnterGame && e.token.empty() && e.key.empty()) {
            out.push_back(datedAs(e, recordReply(kCmdEnterGame, game)));
        } else if (e.cmd == kCmdModuleConfig && e.token.empty() && e.key.empty()) {
            ORVL::TGetVersionByModuleInfoParamOut config = playModuleConfigReply();
            config.configData = game.configData;
            out.push_back(datedAs(e, recordReply(kCmdModuleConfig, config)));
        } else {
            out.push_back(e);
        }
    }
    // "play"'s standing answers stay; a command it answers only by key or not at all gets one.
    const std::vector<ScenarioEntry> play = out;
    // The check runs against the copy taken before this loop, not the growing list, so one
    // tutorial answer cannot keep out another.
    for (const ScenarioEntry& e : guideAnswers(game))
        if (!hasStandingAnswer(play, e.cmd))
            out.push_back(e);
    return out;
}

} // namespace

std::vector<ScenarioEntry> playGuidesScenario() {
    // Kept between a program's processes as play is: it rebuilds play's configuration.
    static const std::vector<ScenarioEntry> entries = programCachedEntries("play-guides", buildPlayGuidesScenario);
    return entries;
}

} // namespace standin
