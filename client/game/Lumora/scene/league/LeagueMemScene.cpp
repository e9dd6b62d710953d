/*
 * Lists the league's members with sortable columns, and handles appointing, kicking and viewing
 * them. refresh deletes all rows and builds them anew from the league data joined with the
 * members' hot data in CommData, then sortList orders them by m_nSortType and fills the list.
 * Header taps change that sort state, and successful replies call refresh again, so no row pointer
 * may be kept across either. A kick runs from rowTap through the confirmation panel to the
 * request, with the uid held in m_sKickUid in between.
 */
#include "LeagueMemScene.h"

#include <algorithm>
#include <string>

#include "BaseList.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "LeagueApointmentPanel.h"
#include "LeagueHotData.h"
#include "LeagueMemItem.h"
#include "LeagueMsg.h"
#include "LeaguePosition.h"
#include "ListTeardown.h"
#include "NoticeMsg.h"
#include "OperationConfirmPanel.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
// Index of the hot data value that holds a moment in server seconds: kickLoss subtracts it from
// the current time, and the online column sorts by it.
const int32_t kLeagueMemSceneLastOnline = 6;

CSprite* leagueMemSceneSprite(LeagueMemScene& scene, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(scene, LeagueMemScene::kStudioScene, tag));
}
// The hot data holds text, so it is turned into a number for sorting; as text, 900 would rank
// above 1000.
int64_t leagueMemScenePower(const LeagueMemItem* row) {
    return TextUtil::strToInt(CommData::getHotDataValue(row->m_stHotData, ORVL::HOT_DATA_FIGHT_SCORE, "-"));
}
int64_t leagueMemSceneOnline(const LeagueMemItem* row) {
    return TextUtil::strToInt(CommData::getHotDataValue(row->m_stHotData, kLeagueMemSceneLastOnline, "0"));
}
std::string leagueMemSceneRatio(int64_t count, int64_t limit) {
    return std::to_string(count) + "/" + std::to_string(limit);
}
} // namespace

LeagueMemScene::LeagueMemScene(CProject* project) : SceneBase(project), m_nSortType(kSortOnEntry) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    initData();
}

// The rows are not on the recycle list, so they are deleted here through clear.
LeagueMemScene::~LeagueMemScene() {
    clear();
}

void LeagueMemScene::initData() {
    // Pairs of tab tag and frame. The tab of this scene gets frame 1 to stand out from the other
    // two.
    const int tabFrames[][2] = {{kHallTabTag, 0}, {kMembersTabTag, 1}, {kBuildTabTag, 0}};
    for (const auto& tab : tabFrames) {
        if (CSprite* sprite = leagueMemSceneSprite(*this, tab[0])) {
            sprite->m_bPressEffect = false;
            sprite->SetSubIndex(tab[1]);
        }
    }
    m_pApointmentPanel = new LeagueApointmentPanel(this);
    addToRecycleList(m_pApointmentPanel);
    m_pConfirmPanel = new OperationConfirmPanel(this);
    m_pConfirmPanel->setActionListener(this);
    addToRecycleList(m_pConfirmPanel);

    // Each entry fills two neighbouring places: the label goes on base and its figure on base + 1,
    // so the entry with base 4 uses 4 and 5. The address of the member field lets one loop create
    // all five figures.
    const struct {
        int base;
        const char* label;
        StringItem** value;
    } headers[] = {{2, "帮派人数", &m_pMemCountText},
                   {4, "副帮主", &m_pViceLeaderCountText},
                   {6, "护法", &m_pProtectorCountText},
                   {8, "长老", &m_pElderCountText},
                   {10, "精英", &m_pEliteCountText}};
    for (const auto& header : headers) {
        StringItem* label = panelKeyLabel(*this, kStudioScene, header.base, header.label, 0, kFactory);
        label->setAlign(2);
        label->setFocusable(false);
        addToRecycleList(label);
        *header.value = panelValueLabel(*this, kStudioScene, header.base + 1, "0/0", 0, kFactory);
        (*header.value)->setFocusable(false);
        addToRecycleList(*header.value);
    }

    m_pMemList = new BaseList();
    // Without a place in the layout the list still exists, with no size, so refresh and sortList
    // can use it unchecked.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pMemList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    else
        m_pMemList->initBound(0, 0, 0, 0);
    append(m_pMemList);
    addToRecycleList(m_pMemList);
}

void LeagueMemScene::handle(float dt) {
    SceneBase::handle(dt);
}

void LeagueMemScene::showMap(const TScenePara*) {}

void LeagueMemScene::showNotify() {
    SceneBase::showNotify();
    if (checkNeedRefresh(*m_pCommData, REFRESH_LEAGUE, 0))
        onRequestHotdata();
    m_pCommData->saveApplyToLocCf();
    // Tag, press effect and frame per header. The donation header starts with frame 2 and no press
    // effect, the look headerTap gives a header at its first tap; the others start as not
    // selected.
    const int headers[][3] = {
        {kPowerHeaderTag, 1, 0}, {kDonateHeaderTag, 0, 2}, {kPositionHeaderTag, 1, 0}, {kOnlineHeaderTag, 1, 0}};
    for (const auto& header : headers) {
        if (CSprite* sprite = leagueMemSceneSprite(*this, header[0])) {
            sprite->m_bPressEffect = header[1] != 0;
            sprite->SetSubIndex(header[2]);
        }
    }
    // Has to be set before refresh, which sorts by it. Each showing thus drops the order chosen
    // during the last one.
    m_nSortType = kSortOnEntry;
    refresh();
}

void LeagueMemScene::hideNotify() {
    SceneBase::hideNotify();
}

void LeagueMemScene::clear() {
    if (m_pMemList == nullptr)
        return;
    deleteAllListItem(*m_pMemList);
}

// The header figures come from the league data alone, while a row also needs the member's hot
// data. The member count can therefore exceed the number of rows until the hot data reply brings
// another refresh.
void LeagueMemScene::refresh() {
    clear();
    CommData& data = *m_pCommData;
    const ORVL::TLeagueDataDb& league = data.m_stLeagueData;
    ORVL::TLeagueCF row;
    // A level without a configuration row gives a limit of 0, shown for instance as 12/0.
    const int64_t memberLimit = data.getLeagueCF(league.level, row) == 1 ? row.memberLimit : 0;
    m_pMemCountText->setString(leagueMemSceneRatio(static_cast<int64_t>(league.players.size()), memberLimit).c_str());
    int count[4];
    int limit[4];
    getMemCnt(data, count[0], count[1], count[2], count[3]);
    getMemMaxCnt(data, limit[0], limit[1], limit[2], limit[3]);
    // Has to keep the order in which getMemCnt and getMemMaxCnt fill their outputs, since the
    // index is all that ties a figure to its text.
    StringItem* texts[] = {m_pViceLeaderCountText, m_pProtectorCountText, m_pElderCountText, m_pEliteCountText};
    for (int i = 0; i < 4; ++i)
        texts[i]->setString(leagueMemSceneRatio(count[i], limit[i]).c_str());

    std::vector<LeagueMemItem*> rows;
    for (const ORVL::TLeaguePlayersDb& entry : league.players) {
        auto hot = data.m_mapHotDataByUin.find(entry.uid);
        if (hot == data.m_mapHotDataByUin.end())
            continue;
        auto* item = new LeagueMemItem(this);
        item->setActionListener(this);
        item->bindData(hot->second, entry);
        rows.push_back(item);
    }
    sortList(rows);
}

void LeagueMemScene::sortList(std::vector<LeagueMemItem*>& rows) {
    using Comparator = bool (*)(LeagueMemItem*, LeagueMemItem*);
    // Indexed by twice the column plus the direction, with the columns in the order power,
    // donation, position, online. State 5 is 2 * 2 + 1: position, smallest first. headerTap
    // computes the same numbers, so the order here cannot change alone.
    const Comparator comparators[] = {&sortMemByScoreUp,       &sortMemByScoreDown,     &sortMemByHisDonateUp,
                                      &sortMemByHisDonateDown, &sortMemByPosUp,         &sortMemByPosDown,
                                      &sortMemByOnLineTimeUp,  &sortMemByOnLineTimeDown};
    std::vector<LeagueMemItem*> sorted = rows;
    // A state outside 0 to 7 falls back to the entry order instead of reading past the table.
    const int state = m_nSortType >= 0 && m_nSortType < 8 ? m_nSortType : kSortOnEntry;
    // The comparators use strict < and >, as std::sort requires; with <= or >= equal rows would
    // break its contract. Rows with equal values may come out in any order.
    std::sort(sorted.begin(), sorted.end(), comparators[state]);
    for (LeagueMemItem* row : sorted)
        m_pMemList->insertListItem(row, static_cast<int>(m_pMemList->getList().size()));
}

// In all four pairs the "Up" version puts the largest value first and the "Down" version the
// smallest.
bool LeagueMemScene::sortMemByScoreUp(LeagueMemItem* a, LeagueMemItem* b) {
    return leagueMemScenePower(a) > leagueMemScenePower(b);
}
bool LeagueMemScene::sortMemByScoreDown(LeagueMemItem* a, LeagueMemItem* b) {
    return leagueMemScenePower(a) < leagueMemScenePower(b);
}
bool LeagueMemScene::sortMemByHisDonateUp(LeagueMemItem* a, LeagueMemItem* b) {
    return a->m_stPlayer.totalContribution > b->m_stPlayer.totalContribution;
}
bool LeagueMemScene::sortMemByHisDonateDown(LeagueMemItem* a, LeagueMemItem* b) {
    return a->m_stPlayer.totalContribution < b->m_stPlayer.totalContribution;
}
bool LeagueMemScene::sortMemByPosUp(LeagueMemItem* a, LeagueMemItem* b) {
    return a->m_stPlayer.position > b->m_stPlayer.position;
}
bool LeagueMemScene::sortMemByPosDown(LeagueMemItem* a, LeagueMemItem* b) {
    return a->m_stPlayer.position < b->m_stPlayer.position;
}
// The value is a moment, so the largest first means the member seen most recently is on top.
bool LeagueMemScene::sortMemByOnLineTimeUp(LeagueMemItem* a, LeagueMemItem* b) {
    return leagueMemSceneOnline(a) > leagueMemSceneOnline(b);
}
bool LeagueMemScene::sortMemByOnLineTimeDown(LeagueMemItem* a, LeagueMemItem* b) {
    return leagueMemSceneOnline(a) < leagueMemSceneOnline(b);
}

int LeagueMemScene::getMyType() {
    return leaguePositionOf(*m_pCommData, std::to_string(m_pCommData->m_stLoginParam.uid));
}

void LeagueMemScene::onRequestHotdata() {
    ORVL::TBatchGetHotDataParamIn in;
    for (const ORVL::TLeaguePlayersDb& member : m_pCommData->m_stLeagueData.players)
        in.uids.push_back(member.uid);
    if (in.uids.empty()) {
        Toast::showText("帮派还没有成员");
        return;
    }
    queueLeagueHotData(*this, "LeagueMemScene", in.uids);
}

// Nothing changes locally here; the list is rebuilt when the CMD_KICK_PLAYER reply succeeds.
void LeagueMemScene::onRequestDissMem(std::string memberUid) {
    ORVL::TLeagueKickParamIn in;
    in.memberUid = memberUid;
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_KICK_PLAYER, in, true);
}

// Funds the league would lose by kicking this member: six tenths of the contribution, rounded
// down, so 157 gives 94. The contribution comes from the current league data, and a member no
// longer found there gives 0.
int64_t LeagueMemScene::kickLoss(const LeagueMemItem& row) {
    const CommData& data = *m_pCommData;
    int64_t loss = 0;
    for (const ORVL::TLeaguePlayersDb& member : data.m_stLeagueData.players) {
        if (member.uid == row.m_stPlayer.uid) {
            // Widened before the multiplication, so a large contribution cannot overflow 32 bits.
            loss = static_cast<int64_t>(member.contribution) * 6 / 10;
            break;
        }
    }
    // The local clock is in milliseconds and the offset in seconds, hence the division before the
    // sum.
    const int64_t now = static_cast<int64_t>(data.m_llServerTimeOffset) + static_cast<int64_t>(appGetCurTime() / 1000);
    const int64_t online =
        TextUtil::strToInt(CommData::getHotDataValue(row.m_stHotData, kLeagueMemSceneLastOnline, "0"));
    // Members away for longer than kKickLossSeconds cost nothing; at exactly that many seconds the
    // loss still applies.
    if (now - online > kKickLossSeconds)
        loss = 0;
    return loss;
}

bool LeagueMemScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (auto* row = dynamic_cast<LeagueMemItem*>(item)) {
        rowTap(*row, sprite->m_nType);
        return true;
    }
    // Confirming uses the uid that rowTap stored when it opened the panel. Other sprites on the
    // panel do nothing, but still count as handled.
    if (item != nullptr && item == m_pConfirmPanel) {
        if (sprite->m_nType == OperationConfirmPanel::kConfirmTag) {
            onRequestDissMem(m_sKickUid);
            playClickSound();
            m_pConfirmPanel->hide();
        } else if (sprite->m_nType == OperationConfirmPanel::kCancelTag) {
            playClickSound();
            m_pConfirmPanel->hide();
        }
        return true;
    }
    if (item != this)
        return false;
    switch (sprite->m_nType) {
    case kPowerHeaderTag:
    case kDonateHeaderTag:
    case kPositionHeaderTag:
    case kOnlineHeaderTag:
        headerTap(sprite->m_nType);
        break;
    case kBackTag:
        SceneManager::getInstance()->showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        break;
    case kHallTabTag:
        SceneManager::getInstance()->showScene(SCENE_HALL, nullptr, true);
        break;
    case kBuildTabTag:
        SceneManager::getInstance()->showScene(SCENE_LEAGUE_BUILD, nullptr, true);
        break;
    default:
        break;
    }
    return true;
}

// Relies on the four header tags being consecutive and in the column order of sortList. The third
// header gives up = 4: its first tap sorts by state 4, the second by 5, the third by 4 again.
// Coming from another column always starts with the even state, largest first.
void LeagueMemScene::headerTap(int tag) {
    const int up = 2 * (tag - kPowerHeaderTag);
    if (CSprite* tapped = leagueMemSceneSprite(*this, tag)) {
        tapped->m_bPressEffect = false;
        // Chosen from the old sort state, so this has to run before m_nSortType changes: a header
        // already in its even state turns to frame 3, otherwise it shows frame 2.
        tapped->SetSubIndex(m_nSortType == up ? 3 : 2);
    }
    m_nSortType = m_nSortType == up ? up + 1 : up;
    for (int other = kPowerHeaderTag; other <= kOnlineHeaderTag; ++other) {
        if (other == tag)
            continue;
        if (CSprite* sprite = leagueMemSceneSprite(*this, other)) {
            sprite->m_bPressEffect = true;
            sprite->SetSubIndex(0);
        }
    }
    refresh();
}

void LeagueMemScene::rowTap(LeagueMemItem& row, int tag) {
    CommData& data = *m_pCommData;
    const std::string uid = row.m_stPlayer.uid;
    switch (tag) {
    case LeagueMemItem::kPortraitTag: {
        // Remembered because the data may have to be fetched first; the reply in execute opens the
        // scene for this uid.
        data.m_sViewedUin = uid;
        std::string viewed = uid;
        if (data.isNeedRefreshTeamInfo(viewed))
            data.requestSingleFriendInfo(uid);
        else
            data.enterFriendPetScene(uid, 3);
        break;
    }
    case LeagueMemItem::kAppointTag: {
        // The own position is looked up at the tap, so a change since the rows were built already
        // counts.
        const int own = getMyType();
        if (own == LEAGUE_POS_VICE_LEADER || own == LEAGUE_POS_LEADER) {
            m_pApointmentPanel->setData(row.m_stHotData, row.m_stPlayer);
            m_pApointmentPanel->show();
        } else {
            Toast::showText("大侠，您的职务无权任命其他成员");
        }
        break;
    }
    case LeagueMemItem::kKickTag:
        // The player and the leader are refused before the confirmation opens, so m_sKickUid never
        // receives either from here.
        if (uid == std::to_string(data.m_stLoginParam.uid)) {
            Toast::showText("少侠，不能踢出自己");
        } else if (row.m_stPlayer.position == LEAGUE_POS_LEADER) {
            Toast::showText("不能踢出帮主");
        } else {
            // The uid is copied instead of keeping the row, since a refresh while the confirmation
            // is open deletes all rows.
            m_sKickUid = uid;
            m_pConfirmPanel->show("踢除此玩家会损失对应帮派资金" + std::to_string(kickLoss(row)) + ",要踢除吗");
        }
        break;
    default:
        break;
    }
}

// One check covers all commands: a reply with an error code only shows the dialog and leaves the
// list and the refresh time as they were. Handled replies return false as well.
bool LeagueMemScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    switch (notify.cmd) {
    // Second half of the portrait tap, when the member's data had to be fetched first.
    case CMD_QUERY_ALL_INFO_TEAM:
        m_pCommData->enterFriendPetScene(m_pCommData->m_sViewedUin, 3);
        break;
    case CMD_GET_HOT_DATA:
        updateRefreshTime(*m_pCommData, REFRESH_LEAGUE);
        refresh();
        break;
    case CMD_KICK_PLAYER:
        refresh();
        break;
    case CMD_APPOINTMENT:
        Toast::showText("任命成功");
        refresh();
        break;
    default:
        break;
    }
    return false;
}

} // namespace tessel
