/*
 * Looks up the hall's texts, buttons and panels once in initData, and refresh then fills them from
 * m_pCommData. The position read in showMap decides how refreshBtn shows the buttons, while taps
 * are checked against the position held at that moment. Taps arrive in itemAction and go to
 * sceneTap or, from the confirm panel, to confirmTap, which queues the leave or dissolve request.
 * The replies come back in execute. A pending dissolution runs a one-second timer that counts
 * m_nDissolveLeft down and leaves for the home scene at zero; hiding the scene stops it.
 */
#include "HallScene.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "ConfigManager.h"
#include "LeagueCommon.h"
#include "LeagueMsg.h"
#include "LeaguePosition.h"
#include "LeagueQASetPanel.h"
#include "ModifyAdPanel.h"
#include "ORVLDef.h"
#include "OperationConfirmPanel.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolTransfer.h"
#include "ResourceDonatePanel.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace HallSceneLocal {

const int kFrameNormal = 0;
const int kFrameSelected = 1;
const int kFrameGrey = 2;

// Sets a button's picture and its press effect together. Null is accepted, since the sprites come
// from a dynamic_cast that may fail.
void look(CSprite* button, int frame, bool press) {
    if (button == nullptr)
        return;
    button->SetSubIndex(frame);
    button->m_bPressEffect = press;
}
void showIt(Component* c, bool on) {
    if (c != nullptr)
        c->setVisible(on);
}
// Seconds between server moments as an int32: clamped, so any moment fits.
int32_t clampSeconds(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

} // namespace HallSceneLocal

HallScene::HallScene(CProject* project) : SceneBase(project) {
    // The project and the studio scene are set up before initData, which looks up sprites and text
    // places in that scene.
    setProject(project);
    loadMapScene(kStudioScene, true);
    initData();
}

HallScene::~HallScene() {
    stopCountDown();
    // The mark is not on the recycle list, so the scene deletes it itself, after taking it out of
    // its children so that no dangling child stays behind.
    if (m_pApplyMark != nullptr) {
        remove(m_pApplyMark);
        delete m_pApplyMark;
        m_pApplyMark = nullptr;
    }
}

void HallScene::initData() {
    using namespace HallSceneLocal;
    // The three tabs get a fixed look: this scene's own one selected, the others normal, none with
    // a press effect. refreshBtn doesn't touch them.
    for (int tag : {kHallTag, kMembersTag, kBuildTag}) {
        auto* tab = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag));
        look(tab, tag == kHallTag ? kFrameSelected : kFrameNormal, false);
    }

    m_pConfirmPanel = new OperationConfirmPanel(this);
    // Makes the panel's taps arrive in this scene's itemAction, with the panel as the item.
    m_pConfirmPanel->setActionListener(this);
    addToRecycleList(m_pConfirmPanel);
    m_pModifyAdPanel = new ModifyAdPanel(this);
    addToRecycleList(m_pModifyAdPanel);
    m_pDonatePanel = new ResourceDonatePanel(this);
    addToRecycleList(m_pDonatePanel);
    m_pQASetPanel = new LeagueQASetPanel(this);
    addToRecycleList(m_pQASetPanel);

    // Value texts use alignment 1 and captions keep the default of panelKeyLabel. Both go on the
    // recycle list, so the members are not deleted in the destructor.
    const auto value = [this](int base, const char* first) {
        StringItem* text = panelValueLabel(*this, kStudioScene, base, first, kFactory, kFactory);
        text->setAlign(1);
        addToRecycleList(text);
        return text;
    };
    const auto key = [this](int base, const char* first) {
        StringItem* text = panelKeyLabel(*this, kStudioScene, base, first, kFactory, kFactory);
        addToRecycleList(text);
        return text;
    };
    m_pLeaderText = value(kLeaderBase, "-");
    m_pNoticeText = key(kNoticeBase, "-");
    m_pMembersText = value(kMembersBase, "0/0");
    // Captions sit on the base just before their value (funds: value 5, caption 4). Their text
    // never changes, so the pointer is not kept.
    key(kFundsBase - 1, "资金");
    m_pFundsText = value(kFundsBase, "0");
    key(kStoneBase - 1, "玄武石");
    m_pStoneText = value(kStoneBase, "0");
    key(kWoodBase - 1, "沉香木");
    m_pWoodText = value(kWoodBase, "0");
    key(kPositionBase - 1, "我的职位");
    m_pPositionText = value(kPositionBase, "0");
    key(kContributionBase - 1, "我的帮贡");
    m_pContributionText = value(kContributionBase, "0");
    m_pDissolveText = value(kDissolveBase, "0天00:00:00后\n帮派将解散");
    // Hidden until refreshBtn finds a dissolution pending.
    m_pDissolveText->setVisible(false);

    // Gives null when the tag has no sprite or it is not a CSprite. Code that uses these members
    // must allow for null, as look, showIt and setNewApplyFlag do.
    const auto button = [this](int tag) { return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag)); };
    m_pNoticeBtn = button(kNoticeTag);
    m_pDeclarationBtn = button(kDeclarationTag);
    m_pDissolveBtn = button(kDissolveTag);
    m_pUndoBtn = button(kUndoTag);
    m_pListBtn = button(kListTag);
    m_pLeaveBtn = button(kLeaveTag);
    m_pQuickApplyBtn = button(kQuickApplyTag);
    m_pApplicationsBtn = button(kApplicationsTag);
}

void HallScene::handle(float dt) {
    SceneBase::handle(dt);
}

void HallScene::showMap(const TScenePara*) {
    // The only place that sets this field; until then it is -1 and refreshBtn leaves after its
    // reset. The buttons' look follows this stored value, whereas the permission check in sceneTap
    // calls getMyType anew.
    m_nMyPosition = getMyType();
}

void HallScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void HallScene::hideNotify() {
    SceneBase::hideNotify();
    // A hidden scene must not tick, because the count-down's end switches to the home scene. The
    // next showNotify refreshes, and that starts the timer again if the dissolution is still
    // pending.
    stopCountDown();
}

void HallScene::stopCountDown() {
    unschedule(schedule_selector(HallScene::dissCntDownCallBack));
}

int HallScene::getMyType() {
    const ORVL::TLeaguePlayersDb* own = leagueOwnMember(*m_pCommData);
    return own != nullptr ? own->position : 0;
}

void HallScene::refresh() {
    CommData& data = *m_pCommData;
    const ORVL::TLeagueDataDb& league = data.m_stLeagueData;
    m_pLeaderText->setString(plainText(data.getLeagueMainNick()).c_str());
    // Drawn above the rest.
    remove(m_pLeaderText);
    append(m_pLeaderText);
    m_pNoticeText->setString(league.announcement.empty() ? "本帮派暂无公告" : plainText(league.announcement).c_str());
    ORVL::TLeagueCF row;
    // The limit reads 0 when the level has no row, so 12 members would show as 12/0.
    const int32_t limit = data.getLeagueCF(league.level, row) == 1 ? row.memberLimit : 0;
    m_pMembersText->setString((std::to_string(league.players.size()) + "/" + std::to_string(limit)).c_str());
    // A stock too wide for its box is shortened, never drawn over the label beside it.
    setFittedNumber(m_pFundsText, league.funds);
    setFittedNumber(m_pStoneText, league.basalt);
    setFittedNumber(m_pWoodText, league.agarwood);
    const ORVL::TLeaguePlayersDb* own = leagueOwnMember(data);
    m_pPositionText->setString(getPositon(own != nullptr ? own->position : 0).c_str());
    // Two numbers, the contribution left to use and the total; both are 0 when the player has no
    // member record.
    setFittedNumbers(m_pContributionText, "",
                     {own != nullptr ? own->contribution : 0, own != nullptr ? own->totalContribution : 0});
    refreshBtn();
    setNewApplyFlag();
}

void HallScene::refreshBtn() {
    using namespace HallSceneLocal;
    // Every refresh starts from the same state: these four visible and normal, the ones below
    // hidden. The cases further down only state what differs, so nothing from an earlier position
    // or dissolution is left over.
    for (CSprite* b : {m_pNoticeBtn, m_pDeclarationBtn, m_pQuickApplyBtn, m_pApplicationsBtn}) {
        look(b, kFrameNormal, true);
        showIt(b, true);
    }
    for (Component* c :
         std::initializer_list<Component*>{m_pDissolveBtn, m_pUndoBtn, m_pListBtn, m_pLeaveBtn, m_pDissolveText})
        showIt(c, false);
    // Subtracted in 64 bits and then clamped. With the server at 1000 and the dissolution at 1090
    // this gives 90; a moment already past gives a negative number, which counts as not pending.
    m_nDissolveLeft =
        clampSeconds(static_cast<int64_t>(m_pCommData->m_stLeagueData.dissolveTime) - m_pCommData->getServerNow());
    const bool pending = m_nDissolveLeft >= 1;
    switch (m_nMyPosition) {
    case -1:
        return;
    case LEAGUE_POS_MEMBER:
    case LEAGUE_POS_ELITE:
    case LEAGUE_POS_ELDER:
    case LEAGUE_POS_PROTECTOR:
        // Grey is only a look: the button still reports its tap, and sceneTap refuses it with a
        // toast.
        for (CSprite* b : {m_pNoticeBtn, m_pDeclarationBtn, m_pQuickApplyBtn})
            look(b, kFrameGrey, false);
        // Relies on the order of the position values: elder and protector lie above elite and keep
        // the applications button, in line with the elder minimum in sceneTap.
        if (m_nMyPosition <= LEAGUE_POS_ELITE)
            look(m_pApplicationsBtn, kFrameGrey, false);
        showIt(m_pListBtn, true);
        showIt(m_pLeaveBtn, true);
        break;
    case LEAGUE_POS_VICE_LEADER:
        showIt(m_pListBtn, true);
        showIt(m_pLeaveBtn, true);
        break;
    case LEAGUE_POS_LEADER:
        // The leader sees either dissolve or undo, never both, depending on whether a dissolution
        // is pending.
        showIt(m_pDissolveBtn, !pending);
        showIt(m_pListBtn, true);
        showIt(m_pUndoBtn, pending);
        break;
    default:
        break;
    }
    if (pending) {
        showIt(m_pDeclarationBtn, false);
        showIt(m_pDissolveText, true);
        // Refresh can run while the timer is active, so the old one is removed before a new one is
        // scheduled.
        stopCountDown();
        schedule(schedule_selector(HallScene::dissCntDownCallBack), 1.0f);
        // Called once directly so that the text is there at once and not a second later. The call
        // also counts: from 90 it shows 90 and leaves 89 for the first timer tick.
        dissCntDownCallBack(0.0f);
    }
}

// Shows the remaining time and then takes one second off, without asking the server time again;
// the next refresh corrects any drift. From 1 it still shows 1, and the tick after that ends the
// count-down.
void HallScene::dissCntDownCallBack(float) {
    if (m_nDissolveLeft <= 0) {
        m_nDissolveLeft = 0;
        // Stopped first, so that no further tick repeats the scene change and the toast.
        stopCountDown();
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        Toast::showText("帮派已经解散");
        return;
    }
    m_pDissolveText->setString((leagueCountDownText(m_nDissolveLeft) + "后\n帮派将解散").c_str());
    --m_nDissolveLeft;
}

void HallScene::setNewApplyFlag() {
    // The old mark is always dropped before the conditions are tested, so it disappears once the
    // applications are gone and never appears twice.
    if (m_pApplyMark != nullptr) {
        remove(m_pApplyMark);
        delete m_pApplyMark;
        m_pApplyMark = nullptr;
    }
    const int type = getMyType();
    // Shown from elder to leader, the same range that may open the applications in sceneTap. This
    // too depends on the position values being in rank order.
    if (m_pCommData->m_stLeagueData.applies.empty() || type < LEAGUE_POS_ELDER || type > LEAGUE_POS_LEADER ||
        m_pApplicationsBtn == nullptr)
        return;
    m_pApplyMark = copyProjectSprite(getProject(), kApplyMarkObject);
    if (m_pApplyMark == nullptr)
        return;
    // Starts 10 units inside the button's right edge: a button at x 200 and 80 wide puts the mark
    // at x 270.
    m_pApplyMark->setPosition(m_pApplicationsBtn->getX() + m_pApplicationsBtn->getWidth() - 10,
                              m_pApplicationsBtn->getY());
    m_pApplyMark->setFocusable(false);
    append(m_pApplyMark);
}

std::string HallScene::dissolveText() {
    // Without a configuration manager the delay is 0 and the text names the present hour.
    const int64_t delay = m_pConfigManager != nullptr
                              ? TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::LEAGUE_DISMISS_TIME))
                              : 0;
    // The sum is made in 64 bits, so a long delay can't overflow a 32-bit moment.
    const time_t at = static_cast<time_t>(static_cast<int64_t>(m_pCommData->getServerNow()) + delay);
    std::tm local{};
    // Converts to the device's time zone. A null result means the date can't be represented, and
    // the text then goes without one.
    if (localtime_r(&at, &local) == nullptr) {
        appLog("HallScene: the dissolution moment %lld has no calendar date\n", static_cast<long long>(at));
        return "确认后帮派将解散";
    }
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 read as 2025 and 1. Minutes are
    // dropped: 15:59 shows as 15.
    return "确认后帮派将在" + std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
           std::to_string(local.tm_mday) + "日" + std::to_string(local.tm_hour) + "时解散";
}

std::string HallScene::leaveText() {
    const ORVL::TLeaguePlayersDb* own = leagueOwnMember(*m_pCommData);
    const int32_t left = own != nullptr ? own->contribution : 0;
    // Only a positive contribution is mentioned as lost; zero, or no member record, gives the
    // short warning.
    if (left > 0)
        return "您还有" + std::to_string(left) + "帮贡未使用，退帮过程不可逆转。";
    return "退帮过程不可逆转。";
}

bool HallScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    // Tested before the scene's own taps, because the panel's sprites have tags of their own that
    // could equal a scene tag. Each sprite tap from the panel counts as handled, even with a tag
    // confirmTap does not know.
    if (item != nullptr && item == m_pConfirmPanel) {
        confirmTap(sprite->m_nType);
        return true;
    }
    if (item != this)
        return false;
    sceneTap(sprite->m_nType);
    return true;
}

void HallScene::sceneTap(int tag) {
    // Checks the position at the time of the tap, both ends included, and shows the refusal
    // itself, so callers simply do nothing on false.
    const auto allowed = [this](int lowest) {
        const int type = getMyType();
        if (type >= lowest && type <= LEAGUE_POS_LEADER)
            return true;
        Toast::showText("无此权限");
        return false;
    };
    SceneManager* scenes = SceneManager::getInstance();
    switch (tag) {
    case kMainTag:
        scenes->showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        break;
    case kBuildTag:
        scenes->showScene(SCENE_LEAGUE_BUILD, nullptr, true);
        break;
    case kLeaveTag:
        // confirmTap later reads this slot to learn which request to send. Leaving and dissolving
        // share the panel, so each must set its own mode or the previous one would be carried out.
        m_pConfirmPanel->setIntValue(0, kModeLeave);
        m_pConfirmPanel->show(leaveText());
        break;
    case kListTag:
        scenes->showScene(SCENE_LEAGUE_LIST, nullptr, true);
        break;
    case kUndoTag:
        onRequestUndoDissLeague();
        break;
    case kDissolveTag:
        m_pConfirmPanel->show(dissolveText());
        // Setting the mode after show is in time, since the panel's tap can only be handled once
        // this call has returned.
        m_pConfirmPanel->setIntValue(0, kModeDissolve);
        break;
    case kDeclarationTag:
        if (allowed(LEAGUE_POS_VICE_LEADER)) {
            m_pModifyAdPanel->setType(ModifyAdPanel::kKindDeclaration);
            m_pModifyAdPanel->show();
        }
        break;
    case kMembersTag:
        scenes->showScene(SCENE_LEAGUE_MEM, nullptr, true);
        break;
    case kDonateTag:
        m_pDonatePanel->setType(ResourceDonatePanel::kTypeGold);
        m_pDonatePanel->show();
        break;
    case kNoticeTag:
        if (allowed(LEAGUE_POS_VICE_LEADER)) {
            m_pModifyAdPanel->setType(ModifyAdPanel::kKindAnnouncement);
            m_pModifyAdPanel->show();
        }
        break;
    case kQuickApplyTag:
        if (allowed(LEAGUE_POS_VICE_LEADER))
            m_pQASetPanel->show();
        break;
    case kApplicationsTag:
        if (allowed(LEAGUE_POS_ELDER))
            scenes->showScene(SCENE_APPLY_MANAGER, nullptr, true);
        break;
    // The hall tab has no case: the scene is already open, so its tap does nothing.
    default:
        break;
    }
}

void HallScene::confirmTap(int tag) {
    if (tag == OperationConfirmPanel::kConfirmTag) {
        // An unknown mode sends nothing, but the panel still closes.
        const int mode = m_pConfirmPanel->getIntValue(0);
        if (mode == kModeDissolve)
            onRequestDissLeague();
        else if (mode == kModeLeave)
            onRequestExitLeague();
        playClickSound();
        m_pConfirmPanel->hide();
    } else if (tag == OperationConfirmPanel::kCancelTag) {
        playClickSound();
        m_pConfirmPanel->hide();
    }
}

void HallScene::onRequestDissLeague() {
    ORVL::TLeagueDissolutionParamIn in;
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    queueSceneRequest(*this, CMD_DISS_LEAGUE, in, true, false);
}

void HallScene::onRequestUndoDissLeague() {
    // Undo uses the same parameter type as dissolving; only the command tells the two apart.
    ORVL::TLeagueDissolutionParamIn in;
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    queueSceneRequest(*this, CMD_CANCEL_DISSOLUTION, in, true, false);
}

void HallScene::onRequestExitLeague() {
    ORVL::TLeagueCancelParamIn in;
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    queueSceneRequest(*this, CMD_CANCEL_LEAGUE, in, true, false);
}

void HallScene::errorDialog(int code) {
    showErrorDialog(code);
}

bool HallScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // Checked before the cast below, since the payload is taken as a TTransNotify only for this
    // event.
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    if (notify.code != 0) {
        errorDialog(notify.code);
        return false;
    }
    const int64_t now = m_pCommData->getServerNow();
    const int64_t dissolveAt = m_pCommData->m_stLeagueData.dissolveTime;
    switch (notify.cmd) {
    case CMD_DONATE:
        Toast::showText("捐赠成功");
        // Hidden and shown again, so the donate panel is open after a donation, ready for another
        // one.
        m_pDonatePanel->hide();
        m_pDonatePanel->show();
        refresh();
        break;
    case CMD_CANCEL_LEAGUE:
        Toast::showText("你已经退出帮派");
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        break;
    case CMD_DISS_LEAGUE:
        // Announced only while the dissolution moment in the league data is still ahead; the
        // refresh after it starts the count-down and swaps the leader's button to undo.
        if (now < dissolveAt)
            Toast::showText("帮派解散中...");
        refresh();
        break;
    case CMD_MODIFY_AD:
        Toast::showText("修改成功！");
        refresh();
        break;
    case CMD_CANCEL_DISSOLUTION:
        if (dissolveAt < now)
            Toast::showText("取消解散帮派成功");
        // Needed because refreshBtn starts the timer but does not stop it when nothing is pending.
        // A tick left running would find m_nDissolveLeft at or below 0, announce the league as
        // dissolved and switch to the home scene.
        stopCountDown();
        refresh();
        break;
    case CMD_LEAGUE_QUICK_APPLY_SETTING:
        // No refresh here, since nothing drawn in the hall depends on the quick-apply conditions.
        Toast::showText("修改成功！");
        break;
    default:
        break;
    }
    return false;
}

} // namespace tessel
