/*
 * Builds the league battle map screen once in the constructor, then refreshes the parts that
 * depend on the battle's phase whenever it is shown. A button press reaches itemAction, which
 * opens a panel, changes scene or queues a request; the reply comes back through execute, which
 * hands it to a handler chosen by command. m_stCity links the steps: showCityInfoPanel fills it,
 * and the report, challenge, destroy and repair calls read it, so a city has to be picked before
 * they mean anything. Handlers that change a city end by reading it again from the player data and
 * showing the city panel anew.
 */
#include "LFMapScene.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "CAction.h"
#include "CSprite.h"
#include "CityBattleMsg.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "ConfigManager.h"
#include "LFCityPanel.h"
#include "LFCityShop.h"
#include "LFCityShopConfirmPanel.h"
#include "LFCommGame.h"
#include "LFFullMap.h"
#include "LFReportPanel.h"
#include "LFToFightListPanel.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "RollText.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ShellPanels.h"
#include "ChatRoomPanel.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "data/ORVLDef.h"

namespace tessel {

namespace lfmapscene {

// The colours are held in 64 bits because they do not fit a signed 32-bit int: 0xFFFFFFFF is
// 4294967295, above the limit of 2147483647.
constexpr int64_t kLfMapWhite = 0xFFFFFFFFll;
constexpr int64_t kLfMapOrange = 0xFFFF9933ll;
constexpr int64_t kLfMapGreen = 0xFF00FF00ll;
constexpr int kLfMapNoticeFont = 18;
constexpr float kLfMapNoticeSeconds = 2.0f;
// The replay of a city-battle fight: kind, flag, origin, background.
constexpr int32_t kLfMapReplayKind = FIGHT_TYPE_REPLAY;
constexpr int32_t kLfMapReplayFlag = 0;
constexpr int32_t kLfMapReplayOrigin = 7;
constexpr int32_t kLfMapReplayBackground = -1;

// Returns just the opening tag for a font and colour; the caller appends the text it is to apply
// to. A string built with it has to be shown as rich text.
std::string lfMapRun(int64_t colour) {
    return metaTag(kLfMapNoticeFont, colour);
}

void lfMapShowIf(Component* c, bool on) {
    if (c != nullptr)
        c->setVisible(on);
}

// Gives null when the layout has no sprite under the tag, and the scene's button field then stays
// null, which is why later uses of the buttons test them first.
CSprite* lfMapClickable(LFMapScene& scene, int tag) {
    CSprite* sprite = takeSceneSprite(scene, LFMapScene::kStudioScene, tag);
    if (sprite != nullptr) {
        // The qualified name selects Component's own flag, whatever CSprite may declare under the
        // same name.
        sprite->Component::m_bClickable = true;
        sprite->setActionListener(&scene);
    }
    return sprite;
}

// The report page of an answered report query: the battle field of its command.
int lfMapReportPage(int cmd) {
    // This command is tested first because it stands outside the numbering that the division below
    // relies on.
    if (cmd == CMD_QUERY_CITY_LEAGUE)
        return FIGHT_TYPE_HALL;
    // Relies on the command ids running in groups of three, one group a battle, from the WWZ
    // league query upwards: offsets 0 to 2 give page 1, offset 3 gives page 2 and offset 14 gives
    // page 5. Renumbering the commands breaks the pages without any compile error.
    return (cmd - CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ) / 3 + 1;
}

} // namespace lfmapscene

using namespace lfmapscene;

// The order matters in places: the status text is placed from the banner and the glow from the
// sign button, so those have to exist first.
LFMapScene::LFMapScene(CProject* project) : SceneBase(nullptr) {
    setProject(project);
    loadMapScene(kStudioScene, true);

    m_pFullMap = new LFFullMap(this, orect(0, 0, getWidth(), getHeight()));
    append(m_pFullMap);
    addToRecycleList(m_pFullMap);

    m_pTopBanner = copyProjectAction(project, kBannerObject, 0);
    // An empty action stands in for a missing banner, so the text below can be made from it and
    // placed by it without null checks.
    if (m_pTopBanner == nullptr)
        m_pTopBanner = new CAction(nullptr);
    m_pTopBanner->setFocusable(false);
    // Centred across the scene: a scene 480 wide with a banner of 300 puts it at x = 90.
    m_pTopBanner->setPosition((getWidth() - m_pTopBanner->getWidth()) / 2, 0);
    append(m_pTopBanner);
    addToRecycleList(m_pTopBanner);
    m_pTopStatusText = newNormalValueString(m_pTopBanner, "");
    m_pTopStatusText->setFontHeight(kBannerFont);
    m_pTopStatusText->setAlign(1);
    m_pTopStatusText->setSupportRichTxt(true);
    m_pTopStatusText->setFocusable(false);
    // Keeps the x it was created with and centres one line of text in the banner's height: a
    // banner 40 high with font 18 starts the text 11 below the banner's top.
    m_pTopStatusText->setPosition(m_pTopStatusText->getX(),
                                  m_pTopBanner->getY() + (m_pTopBanner->getHeight() - kBannerFont) / 2);
    append(m_pTopStatusText);
    addToRecycleList(m_pTopStatusText);

    m_pBackBtn = lfMapClickable(*this, kBackTag);
    m_pChatBtn = lfMapClickable(*this, kChatTag);
    m_pStrategyBtn = lfMapClickable(*this, kStrategyTag);
    m_pSignBtn = lfMapClickable(*this, kSignTag);
    m_pShopBtn = lfMapClickable(*this, kShopTag);

    m_pSignGlow = copyProjectAction(project, kSignGlowObject, 0);
    if (m_pSignGlow != nullptr) {
        m_pSignGlow->setFocusable(false);
        // The glow is centred on the button even when it is the larger of the two: a button at x
        // 400, 60 wide, with a glow 80 wide gives 400 + (60 - 80) / 2 = 390.
        if (m_pSignBtn != nullptr)
            m_pSignGlow->setPosition(m_pSignBtn->getX() + (m_pSignBtn->getWidth() - m_pSignGlow->getWidth()) / 2,
                                     m_pSignBtn->getY() + (m_pSignBtn->getHeight() - m_pSignGlow->getHeight()) / 2);
        append(m_pSignGlow);
        addToRecycleList(m_pSignGlow);
    }

    m_pHelpBtn = copyProjectSprite(project, kHelpObject);
    if (m_pHelpBtn != nullptr) {
        m_pHelpBtn->setFocusable(true);
        m_pHelpBtn->setPosition(kHelpX, kHelpY);
        // This sprite is copied from the project and not taken from the layout, so its tag is set
        // by hand; itemAction's switch finds the help button by it.
        m_pHelpBtn->m_nType = kHelpTag;
        m_pHelpBtn->Component::m_bClickable = true;
        m_pHelpBtn->setActionListener(this);
        append(m_pHelpBtn);
        addToRecycleList(m_pHelpBtn);
    }

    // The panels go on the recycle list but are not appended here; their show calls bring them up
    // later. They take the scene as argument, because their actions come back to its public
    // methods.
    m_pCityPanel = new LFCityPanel(this);
    addToRecycleList(m_pCityPanel);
    m_pReportPanel = new LFReportPanel(this);
    addToRecycleList(m_pReportPanel);
    m_pCityShop = new LFCityShop(this);
    addToRecycleList(m_pCityShop);
    m_pChallengePanel = new LFToFightListPanel(this);
    addToRecycleList(m_pChallengePanel);
    m_pShopConfirmPanel = new LFCityShopConfirmPanel(this);
    addToRecycleList(m_pShopConfirmPanel);

    setHasRollMsgBar(true, ROLL_BAR_POS_SHORT, ROLL_TYPE_LEAGUE);
}

LFMapScene::~LFMapScene() {
    // The chat panel is made on first use and is not put on the recycle list, so this destructor
    // owns it and deletes it, hiding it first.
    if (m_pChatPanel != nullptr) {
        m_pChatPanel->hide();
        delete m_pChatPanel;
        m_pChatPanel = nullptr;
    }
}

void LFMapScene::handle(float dt) {
    SceneBase::handle(dt);
}

void LFMapScene::hideNotify() {
    SceneBase::hideNotify();
}

// The league main scene's parameters are not kept: the back key takes the history.
void LFMapScene::showMap(const TScenePara*) {}

// Runs at each show, so whatever depends on the phase, the roster or the cities is brought up to
// date here and not in the constructor.
void LFMapScene::showNotify() {
    SceneBase::showNotify();
    setHasRollMsgBar(true, ROLL_BAR_POS_SHORT, ROLL_TYPE_LEAGUE);
    m_pFullMap->initMap();
    // Placed after initMap, so the centring uses the size the map has once it is built.
    m_pFullMap->setPosition(getX() + (getWidth() - m_pFullMap->getWidth()) / 2,
                            getY() + (getHeight() - m_pFullMap->getHeight()) / 2);
    // Has to come before noticeText: in the sign-in phase the notice is decided by whether the
    // glow or the sign button is visible, and this call sets that.
    refreshBtnStatus();
    // A pop-up left open (the report panel after a replay): no notice over it.
    if (getPopComponentsCount() > 0)
        return;
    bool rich = false;
    const std::string text = noticeText(rich);
    if (!text.empty())
        Toast::show(text, rich, kLfMapNoticeSeconds, 0.0f);
}

// Offers either the sign-in button with its glow or the strategy button, not both at once, and
// renews the banner's status line.
void LFMapScene::refreshBtnStatus() {
    const eLFTimeLine phase = getCurrLFStatus();
    bool maySign = false;
    if (phase == LF_TIME_SIGN) {
        const auto& roster = m_pCommData->m_stCityBattleLeague.leaguers;
        auto it = roster.find(std::to_string(m_pCommData->m_stLoginParam.uid));
        // A player missing from the roster counts like one with joinStatus 0: not signed in yet,
        // so the button is offered. The roster is keyed by the uid as decimal text, hence the
        // conversion above.
        maySign = it == roster.end() || it->second.joinStatus == 0;
    }
    lfMapShowIf(m_pSignBtn, maySign);
    lfMapShowIf(m_pSignGlow, maySign);
    lfMapShowIf(m_pStrategyBtn, !maySign);
    m_pTopStatusText->setString(getLeagueFightMapTopStatus().c_str());
}

// Joins the names into one rich text, orange names with white commas between them. The result ends
// in orange, so callers add a white tag before going on. An empty list gives an empty string.
std::string LFMapScene::cityNames(const std::vector<int32_t>& cityIds) {
    std::string text;
    for (size_t i = 0; i < cityIds.size(); ++i) {
        if (i > 0)
            text += lfMapRun(kLfMapWhite) + ",";
        // Declared inside the loop, so a lookup that fills nothing cannot show the name of the
        // city before it.
        ORVL::TCityCF city;
        getCityCf(cityIds[i], city);
        text += lfMapRun(kLfMapOrange) + city.name;
    }
    return text;
}

std::string LFMapScene::noticeText(bool& rich) {
    // Cleared first and set to true just on the paths that return tagged text; a new notice built
    // with lfMapRun has to set it as well.
    rich = false;
    const CommData& data = *m_pCommData;
    const auto& war = data.m_stCityBattleLeague.warCities;
    const auto& owned = data.m_stCityBattleLeague.ownedCities;
    std::vector<int32_t> declared;
    // The declared cities' ids are gathered here in the order of warCities, for the idle phase's
    // text.
    for (const ORVL::TCityBattleSceneInfo& c : war)
        declared.push_back(c.cityId);
    switch (getCurrLFStatus()) {
    case LF_TIME_IDLE: {
        const tm now = timeToStr(data.getServerNow());
        const LeagueFightTime& line = *getLeagueFightTime();
        // On days other than the battle's weekday the idle phase has no notice.
        if (now.tm_wday != line.m_nWeekDay)
            return "";
        // Idle covers both ends of the battle day, and the start second tells them apart. With a
        // start at 72000, second 70000 lists the declared cities and second 80000 names the holder
        // of the royal city.
        if (lfSecondOfDay(now) >= line.m_nBeginSecond) {
            ORVL::TCityInfo royal;
            ORVL::TCityBattleInfo owner;
            // The lookups chain: the city gives its owner's league id, and that id gives the
            // league's battle entry. Either one returning 0, or an empty league name, means there
            // is no holder to announce.
            if (data.getCityInfo(kRoyalCity, royal) == 0 || data.getCityBattleInfo(royal.ownerLeagueId, owner) == 0 ||
                owner.leagueName.empty())
                return "";
            rich = true;
            return lfMapRun(kLfMapGreen) + plainText(owner.leagueName) + lfMapRun(kLfMapWhite) +
                   "帮派夺得王城守卫权！各帮派皆朝觐拜服！";
        }
        if (declared.empty())
            return "您所在帮派还未对任何城池宣战！";
        rich = true;
        return lfMapRun(kLfMapWhite) + "您所在帮派已对" + cityNames(declared) + lfMapRun(kLfMapWhite) + "城池宣战！";
    }
    case LF_TIME_SIGN:
        // A league that neither declared on a city nor owns one has no part in this battle, so it
        // is told so and not asked to sign in.
        if (war.empty() && owned.empty())
            return "本次夺城战您所在帮派未宣战";
        // The glow's visibility stands for "may still sign in", as refreshBtnStatus left it.
        // Without a glow the sign button answers instead, and with neither there is no notice.
        if (m_pSignGlow != nullptr ? m_pSignGlow->isVisible() : (m_pSignBtn != nullptr && m_pSignBtn->isVisible()))
            return "外围战布阵开启，请点击右下角签到！";
        return "";
    case LF_TIME_LAYOUT: {
        if (war.empty())
            return "本次夺城战您所在帮派未宣战";
        // auxText8 is text, so the league's number is turned into text to compare: league 1024
        // matches the string "1024".
        const std::string own = std::to_string(data.m_stProfile.leagueSelf.leagueId);
        std::vector<int32_t> won;
        for (const ORVL::TCityInfo& c : data.m_vCities)
            if (c.auxText8 == own)
                won.push_back(c.cityId);
        if (won.empty())
            return "您所在帮派本次未获得任何城池夺城权";
        rich = true;
        return lfMapRun(kLfMapWhite) + "您所在帮派已获得" + cityNames(won) + lfMapRun(kLfMapWhite) + "夺城权！";
    }
    case LF_TIME_ALLEY:
    case LF_TIME_TOWER:
    case LF_TIME_STREET:
    case LF_TIME_HALL:
        return "夺城战激烈进行中";
    default:
        return "";
    }
}

// Makes this the selected city for the calls that follow, then opens its panel.
void LFMapScene::showCityInfoPanel(int cityId) {
    m_pCommData->getCityInfo(cityId, m_stCity);
    m_pCityPanel->show(m_stCity);
}

// Shows the given report page for the selected city, which is also how the report replies reopen
// the panel.
void LFMapScene::showFightReportPanel(int page) {
    m_pReportPanel->show(m_stCity.cityId, page);
}

void LFMapScene::showChallengePanel() {
    m_pChallengePanel->show(m_stCity.challengerLeagueIds);
}

void LFMapScene::showCityShopConfirmPanel(const ORVL::TCityProduceCF& product) {
    m_pShopConfirmPanel->show(product);
}

// Names the own league and the selected city. The reply arrives in execute as CMD_DESTROY_CITY and
// shares onCityWorkReply with the repair request.
void LFMapScene::doCityDestroyRequest() {
    ORVL::TDestroyCityIn in;
    in.leagueId = std::to_string(m_pCommData->m_stProfile.leagueSelf.leagueId);
    in.cityId = m_stCity.cityId;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_DESTROY_CITY, in, true);
}

void LFMapScene::doCityRepairRequest() {
    ORVL::TRepairCityIn in;
    in.leagueId = std::to_string(m_pCommData->m_stProfile.leagueSelf.leagueId);
    in.cityId = m_stCity.cityId;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_REPAIR_CITY, in, true);
}

// Unlike the destroy and repair requests this one carries no city: the sign-in is for the league's
// battle as a whole.
void LFMapScene::doSignCityBattleRequest() {
    ORVL::TSignCityBattleIn in;
    in.leagueId = std::to_string(m_pCommData->m_stProfile.leagueSelf.leagueId);
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_SIGN_CITY_BATTLE, in, true);
}

void LFMapScene::showChatPopPanel() {
    // Made on the first press and reused afterwards; until then m_pChatPanel is null, and both
    // execute and the destructor test for that.
    if (m_pChatPanel == nullptr)
        m_pChatPanel = new ChatRoomPanel(getProject(), this);
    m_pChatPanel->show(CHAT_TYPE_LEAGUE);
}

bool LFMapScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // A call that carries an item triggers none of the buttons. It counts as handled just when the
    // item is a map scene and the source a sprite.
    if (item != nullptr)
        return dynamic_cast<LFMapScene*>(item) != nullptr && sprite != nullptr;
    // With no item and a source that is not a sprite, the event is consumed without effect.
    if (sprite == nullptr)
        return true;
    switch (sprite->m_nType) {
    case kBackTag:
        SceneManager::getInstance()->showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        break;
    case kChatTag:
        showChatPopPanel();
        break;
    case kSignTag:
        doSignCityBattleRequest();
        break;
    case kStrategyTag:
        SceneManager::getInstance()->showScene(SCENE_STRATEGY_HOME, nullptr, true);
        break;
    case kShopTag:
        m_pCityShop->show();
        break;
    case kHelpTag:
        showFaqPanel(this, static_cast<FaqUrlTag>(kHelpTab));
        break;
    default:
        break;
    }
    return true;
}

int32_t LFMapScene::confNumber(const char* key) {
    // Falls back on the panels' configuration when the scene has none of its own, as
    // onSignCityBattleReply does for the same reason.
    ConfigManager* config = m_pConfigManager != nullptr ? m_pConfigManager : panelConfig();
    const std::string text = config != nullptr ? config->getCommConf(key) : std::string();
    return TextUtil::strToInt(text);
}

void LFMapScene::errorDialog(int code) {
    showErrorDialog(code);
}

// Reads the selected city again and shows its panel with the new values, so the panel does not go
// on displaying what it had before the reply.
void LFMapScene::cityRefresh() {
    m_pCommData->getCityInfo(m_stCity.cityId, m_stCity);
    m_pCityPanel->show(m_stCity);
}

void LFMapScene::declarationRefresh() {
    const int64_t declared = static_cast<int64_t>(m_pCommData->m_stCityBattleLeague.warCities.size());
    // Clamped at zero in case more cities are declared than the limit allows. With a limit of 3,
    // one declared city leaves 2 and four leave 0, which selects the "used up" text.
    const int64_t remaining = std::max<int64_t>(0, confNumber(ORVLDef::CITY_BATTLE_XZ_MAX) - declared);
    m_pFullMap->initMap();
    if (remaining >= 1)
        Toast::show("宣战成功,本轮还可对 " + std::to_string(remaining) + " 座城池宣战", false, kLfMapNoticeSeconds,
                    0.0f);
    else
        Toast::show("宣战成功,本轮宣战城池次数已用完", false, kLfMapNoticeSeconds, 0.0f);
    cityRefresh();
}

void LFMapScene::onCityWorkReply(const TTransNotify& notify) {
    if (notify.code != 0) {
        errorDialog(notify.code);
        return;
    }
    const bool destroy = notify.cmd == CMD_DESTROY_CITY;
    // The notice holds no amount, so the gain is taken from the player data; below 1 it is left
    // out of the message.
    const int32_t gained = m_pCommData->m_nLastCityContribution;
    const std::string done = destroy ? "成功破坏了城池" : "成功修复了城池";
    Toast::showText(gained >= 1 ? done + "，获得" + std::to_string(gained) + "帮贡。" : done);
    cityRefresh();
}

void LFMapScene::onJoinCityBattleReply(int code) {
    // Tested before the general failure because this code is non-zero too and would otherwise end
    // in the plain error dialog. Its OK button returns through execute as DLG_LEAGUE_FUNDS_OK.
    if (code == kNoLeagueFundsCode) {
        showOkCancelDialog("帮派资金不足，是否前往捐献金券", DLG_LEAGUE_FUNDS_OK, DLG_LEAGUE_FUNDS_CANCEL);
        return;
    }
    if (code != 0) {
        errorDialog(code);
        return;
    }
    declarationRefresh();
}

void LFMapScene::onSignCityBattleReply(int code) {
    if (code != 0) {
        errorDialog(code);
        return;
    }
    ConfigManager* config = m_pConfigManager != nullptr ? m_pConfigManager : panelConfig();
    // The reward is read as text for the message and through confNumber for the test, so an empty
    // or zero setting gives the message without an amount.
    const std::string tribute =
        config != nullptr ? config->getCommConf(ORVLDef::CITY_BATTLE_SIGN_TRIBUTE) : std::string();
    Toast::showText(confNumber(ORVLDef::CITY_BATTLE_SIGN_TRIBUTE) >= 1 ? "签到成功，获得" + tribute + "帮贡" : "签到成功");
    // Lets the strategy button replace the sign button once the roster shows the player as signed
    // in.
    refreshBtnStatus();
}

void LFMapScene::onReportListReply(const TTransNotify& notify) {
    if (notify.code != 0) {
        errorDialog(notify.code);
        return;
    }
    showFightReportPanel(lfMapReportPage(notify.cmd));
}

void LFMapScene::onPkReportReply(const TTransNotify& notify) {
    if (notify.code != 0) {
        errorDialog(notify.code);
        return;
    }
    // The report panel is opened before the scene changes, so it is the pop-up that showNotify
    // finds on the way back and withholds the notice for.
    showFightReportPanel(lfMapReportPage(notify.cmd));
    m_stFightPara.m_nFightType = kLfMapReplayKind;
    m_stFightPara.m_nSkipType = kLfMapReplayFlag;
    m_stFightPara.m_eBattleFrom = kLfMapReplayOrigin;
    m_stFightPara.m_nBgIndex = kLfMapReplayBackground;
    TScenePara para;
    // Hands over the member's address, not a copy, so m_stFightPara must not be a local of this
    // function.
    para.extra = &m_stFightPara;
    SceneManager::getInstance()->showScene(SCENE_FIGHT, &para, true);
}

void LFMapScene::onProductBuyReply(int code) {
    if (code != 0) {
        errorDialog(code);
        return;
    }
    Toast::showText("购买成功");
    // Shows the shop again so that its contents are drawn anew after the purchase.
    m_pCityShop->show();
}

bool LFMapScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_DIALOG_BUTTON && payload != nullptr) {
        // Just the OK value leads anywhere; other buttons, cancel included, are consumed without
        // effect.
        if (static_cast<TDialogNotify*>(payload)->value == DLG_LEAGUE_FUNDS_OK)
            SceneManager::getInstance()->showScene(SCENE_HALL, nullptr, true);
        return true;
    }
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // Chat replies are split off before the switch and reach the chat panel while it is open;
    // otherwise they are dropped here.
    if (ChatRoomPanel::isChatReply(notify.cmd)) {
        if (m_pChatPanel != nullptr && m_pChatPanel->isOpen())
            m_pChatPanel->execute(event, payload);
        return false;
    }
    switch (notify.cmd) {
    case CMD_DESTROY_CITY:
    case CMD_REPAIR_CITY:
        onCityWorkReply(notify);
        break;
    case CMD_JOIN_CITY_BATTLE:
        onJoinCityBattleReply(notify.code);
        break;
    case CMD_SIGN_CITY_BATTLE:
        onSignCityBattleReply(notify.code);
        break;
    // The league and user queries of the five battles, plus the CMD_QUERY_CITY_LEAGUE query, end
    // alike: the report panel opens on the page worked out from the command.
    case CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ:
    case CMD_QUERY_CITY_PRELIM_LEAGUE_XNZ:
    case CMD_QUERY_CITY_PRELIM_LEAGUE_TLZ:
    case CMD_QUERY_CITY_PRELIM_LEAGUE_JDZ:
    case CMD_QUERY_CITY_PRELIM_LEAGUE_DTZ:
    case CMD_QUERY_CITY_LEAGUE:
    case CMD_QUERY_CITY_PRELIM_USER_WWZ:
    case CMD_QUERY_CITY_PRELIM_USER_XNZ:
    case CMD_QUERY_CITY_PRELIM_USER_TLZ:
    case CMD_QUERY_CITY_PRELIM_USER_JDZ:
    case CMD_QUERY_CITY_PRELIM_USER_DTZ:
        onReportListReply(notify);
        break;
    case CMD_QUERY_CITY_PRELIM_PK_REPORT_WWZ:
    case CMD_QUERY_CITY_PRELIM_PK_REPORT_XNZ:
    case CMD_QUERY_CITY_PRELIM_PK_REPORT_TLZ:
    case CMD_QUERY_CITY_PRELIM_PK_REPORT_JDZ:
    case CMD_QUERY_CITY_PRELIM_PK_REPORT_DTZ:
        onPkReportReply(notify);
        break;
    case CMD_CITY_PRODUCT_BUY:
        onProductBuyReply(notify.code);
        break;
    default:
        break;
    }
    // Replies are reported as not handled even when a handler has run, unlike the dialog events
    // above.
    return false;
}

} // namespace tessel
