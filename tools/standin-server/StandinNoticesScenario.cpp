/*
 * Adds four announcement rows, placed around the default server time, to the shared list and to
 * the zone lists, and sets the player's offline seconds. The rows differ in time window and show
 * mode, so one load covers current, expired and hidden ones. Zone lists are completed before the
 * shared one grows.
 */
#include "StandinNoticesScenario.h"

#include <vector>

#include "StandinDefaultScenario.h"

namespace standin {

const char* const kPlayNoticeVipTitle = "[meta fontSize=\"16\" fontColor=\"4294962587\" /]充值优惠";
const char* const kPlayNoticeHelpTitle = "[meta fontSize=\"16\" fontColor=\"4294967295\" /]新手帮助";
const char* const kPlayNoticeVipText = "首充双倍元宝，VIP特权等你来拿。";
const char* const kPlayNoticeHelpText = "初入江湖？帮助页面为你解答各项玩法。";

namespace {

ORVL::TScrollMsgCF notice(int32_t id, int32_t start, int32_t end, const char* title, const char* text, int32_t scene,
                          int32_t kind) {
    ORVL::TScrollMsgCF row;
    row.param0 = id;
    row.startTime = start;
    row.endTime = end;
    row.title = title;
    row.content = text;
    row.gotoSceneIndex = scene;
    row.showMode = kind;
    return row;
}

} // namespace

void addPlayNoticesConf(ORVL::TConfData& conf) {
    const int32_t from = kDefaultServerTime - kPlayNoticeBefore;
    const int32_t to = kDefaultServerTime + kPlayNoticeAfter;
    // The expired row's window ends at from, one day before the default server time; the other
    // three run from there to 30 days after that time.
    const std::vector<ORVL::TScrollMsgCF> rows = {
        notice(kPlayNoticeVip, from, to, kPlayNoticeVipTitle, kPlayNoticeVipText, kPlayNoticeVipScene, 1),
        notice(kPlayNoticeHelp, from, to, kPlayNoticeHelpTitle, kPlayNoticeHelpText, kPlayNoticeHelpScene, 3),
        notice(kPlayNoticeExpired, from - kPlayNoticeAfter, from,
               "[meta fontSize=\"16\" fontColor=\"4294967295\" /]旧闻", "已经结束的活动。", 0, 1),
        notice(kPlayNoticeHidden, from, to, "[meta fontSize=\"16\" fontColor=\"4294967295\" /]滚动", "只在滚动条上。",
               0, 2),
    };
    // The zone's list replaces the shared one for its zone: every zone of the settings gets the same rows.
    for (const auto& zone : conf.commConfByZone) {
        // A zone without a list starts from the shared rows as they are now. Copying after the
        // insert below would give it the new rows twice, once in the copy and once in the loop.
        if (conf.scrollMsgsByZone.find(zone.first) == conf.scrollMsgsByZone.end())
            conf.scrollMsgsByZone[zone.first] = conf.scrollMsgs;
    }
    conf.scrollMsgs.insert(conf.scrollMsgs.end(), rows.begin(), rows.end());
    for (auto& zone : conf.scrollMsgsByZone)
        zone.second.insert(zone.second.end(), rows.begin(), rows.end());
}

void addPlayNoticesPlayer(ORVL::TProfileDb& profile) {
    profile.offlineSeconds = kPlayOfflineSeconds;
}

} // namespace standin
