// Reply handlers that open a session and load the player: account and SDK
// login, entering a zone, creating a role, the module configuration with the
// configuration blob it carries, the two profile refreshes, the patch check and
// the gate address. None of them applies a change notification.
#include <sstream>

#include "CommData.h"
#include "ConfigManager.h"
#include "LoginMsg.h"
#include "ProfileExt.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "SocialGameCommDef.h"
#include "ZipCompress.h"

namespace tessel {

namespace {

// The login reply's fields into the model's login record (the SDK login reply
// has the same layout), then the session token and the zone every later frame
// carries.
template <typename Login> void storeLogin(CommData& data, const Login& in) {
    ORVL::TLoginParamOut& out = data.m_stLoginParam;
    out.uid = in.uid;
    out.sessionInfo = in.sessionInfo;
    out.servers = in.servers;
    out.latestVersion = in.latestVersion;
    out.minVersion = in.minVersion;
    out.downloadUrl = in.downloadUrl;
    out.aux6 = in.aux6;
    out.userProfile = in.userProfile;

    const auto token = out.sessionInfo.find("token");
    data.m_sLoginToken = token == out.sessionInfo.end() ? std::string() : token->second;
    // The account's most recent zone, else the first listed one; with neither the zone stays.
    if (!out.userProfile.recentZoneIds.empty())
        data.m_nZoneId = out.userProfile.recentZoneIds.front();
    else if (!out.servers.empty())
        data.m_nZoneId = out.servers.front().zoneId;
}

// What entering the game and creating a role store on success, after the
// configuration and the server time (entering only): the player, then the views
// derived from it.
void storePlayer(CommData& data, const ORVL::TEnterGameParamOut& in) {
    storeProfile(data, in.profile);
    data.m_stLoginData = in.loginData;
}

void derivePlayerViews(CommData& data, const ORVL::TEnterGameParamOut& in) {
    data.updateCurrMapId();
    data.updateFate(data.m_stLoginData.team, data.m_mapFatesByGeneral);
    data.updateEquipGrid(data.m_stLoginData.equipGrid, data.m_vEquipGrid);
    data.updateEquipStore(data.m_stLoginData.equipStore);
    data.updateEquipPool(data.m_stLoginData.equipPool);
    data.m_vRandomNames = in.randomNames;
}

} // namespace

void ProtocolData::parseAndsaveConfig(const std::string& blob, int cmd) {
    if (blob.empty())
        return;
    std::string bytes;
    const int inflated = ZipCompress::deflateUncompress(blob.data(), static_cast<unsigned int>(blob.size()), bytes);
    // A blob that does not inflate is refused whole, like one that does not decode.
    if (inflated != 0) {
        std::ostringstream why;
        why << "configuration of command " << cmd << " does not inflate: zlib " << inflated;
        throw taf::JceDecodeException(why.str());
    }
    ORVL::TConfData received;
    stringDecode(bytes, received);
    m_pCommData->setConfData(received, cmd);
    ConfigManager* config = m_pCommData->getLocalConfigSaver();
    if (config == nullptr || !config->saveConfig(m_pCommData->m_stConfData)) {
        std::ostringstream line;
        line << "|CMD|" << cmd << "\t|CONFIG_NOT_SAVED|";
        addLogLine(line.str());
    }
}

void ProtocolData::parseResponseLogin(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TLoginParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TLoginParamOut& out) { storeLogin(*m_pCommData, out); })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseSDKLogin(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TPlatformLoginParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TPlatformLoginParamOut& out) { storeLogin(*m_pCommData, out); })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseEnterGame(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    const int cmd = static_cast<int>(reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd);
    ReplySteps<ORVL::TEnterGameParamOut>(*m_pCommData, reply, result)
        .onError([this, cmd](ORVL::TEnterGameParamOut& out, int16_t status) {
            // A refused entry still offers fresh role names; status 2 also carries the configuration.
            m_pCommData->m_vRandomNames = out.randomNames;
            if (status == 2)
                parseAndsaveConfig(out.configData, cmd);
        })
        .payload([this, cmd](ORVL::TEnterGameParamOut& out) {
            parseAndsaveConfig(out.configData, cmd);
            storePlayer(*m_pCommData, out);
            // An optional 0 is never sent: without a server time the offset stays as it was.
            if (out.serverTime != 0)
                m_pCommData->updateLocalTime(out.serverTime);
            derivePlayerViews(*m_pCommData, out);
        })
        .withoutNotification();
}

void ProtocolData::parseResponseCreateRole(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TEnterGameParamOut>(*m_pCommData, reply, result)
        .onError([this](ORVL::TEnterGameParamOut& out, int16_t) { m_pCommData->m_vRandomNames = out.randomNames; })
        .payload([this](ORVL::TEnterGameParamOut& out) {
            storePlayer(*m_pCommData, out);
            derivePlayerViews(*m_pCommData, out);
        })
        .withoutNotification();
}

void ProtocolData::parseResponseGetModuleConfig(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    const int cmd = static_cast<int>(reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd);
    ReplySteps<ORVL::TGetVersionByModuleInfoParamOut>(*m_pCommData, reply, result)
        .payload([this, cmd](ORVL::TGetVersionByModuleInfoParamOut& out) {
            parseAndsaveConfig(out.configData, cmd);
            m_pCommData->updateLocalTime(out.serverTime);
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseProfileDbEx(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<TBareReply<ORVL::TProfileExtDb>>(*m_pCommData, reply, result)
        .payload([this](TBareReply<ORVL::TProfileExtDb>& out) { m_pCommData->m_stProfileExt = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseProfileDb(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    // Unlike entering the game, nothing is derived: grid, store, pool and fates stay.
    ReplySteps<ORVL::TQueryUserProfileParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TQueryUserProfileParamOut& out) {
            storeProfile(*m_pCommData, out.profile);
            m_pCommData->m_stLoginData = out.loginData;
        })
        .withoutNotification();
}

void ProtocolData::parseResponseCheckClientPatch(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TCheckClientPatchParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TCheckClientPatchParamOut& out) {
            m_pCommData->m_bPatchForced = out.forced;
            m_pCommData->m_nPatchTotalBytes = out.totalBytes;
            m_pCommData->m_vPatchFiles = out.patchFiles;
            m_pCommData->m_sPatchVersion = out.patchVersion;
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseGetURL(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    // The logo screen reads the addresses from the reply frame itself.
    ReplySteps<ORVL::TGetVersionUrlParamOut>(*m_pCommData, reply, result).withoutNotification();
}

} // namespace tessel
