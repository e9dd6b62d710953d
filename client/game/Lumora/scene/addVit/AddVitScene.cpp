/*
 * Draws up to three ranked preachers and a worship button that claims one of two timed sermons a
 * day. Data arrive as a chain: showNotify asks for the ranking, its reply makes execute ask for
 * the beauties, and that reply redraws. refreshAddState has to run before refresh, because it sets
 * the hours and taken flags that drawStates reads. Parts made by drawPreacher are owned through
 * m_vPreacherParts and replaced on each redraw, while the text labels stay. A tap passes through
 * itemAction to doSermon, which reads the clock again before it chooses a claim, a make-up or the
 * VIP dialog.
 */
#include "AddVitScene.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include "AddVitPopPanel.h"
#include "AdventureHost.h"
#include "AwardIcons.h"
#include "BattleReport.h"
#include "BeautyMsg.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GiftMsg.h"
#include "HotDataKeys.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "RoleSpeakPanel.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace add_vit_scene {
const int kStateFont = 16;
const int kSpeechFont = 18;
const int kPlateSprite = 928;
const int kBadgeSprite = 929;
const int kFemaleStatus = 2;
// Added to the plate's y, so the name sits inside the plate and not on its top edge.
const int kNameDrop = 10;
const float kCloudAlpha = 0.2f;
// Beauty ids start here while the sprite's actions start at 0, so id 1003 is action 3.
const int kFirstBeautyId = 1000;

// The state labels are given no alignment, so the leading blanks in these texts set where the
// words appear.
const char kNotYet[] = "            未至";
const char kCanWorship[] = "           可膜拜";
const char kWorshipped[] = "           已膜拜";

// What the hour and the taken flags call for, before the VIP level is considered: drawStates draws
// MakeUp like Off when the level does not allow it.
enum class Button { Off, On, MakeUp };

// Layout element id of layer 0; null (logged) when missing.
CABase* layoutOf(AddVitScene& scene, int id) {
    return panelLayoutBase(scene, AddVitScene::kStudioScene, 0, id);
}

// Appended to the screen, which owns it through its recycle list.
StringItem* own(AddVitScene& scene, StringItem* label) {
    scene.append(label);
    scene.addToRecycleList(label);
    return label;
}

// The text carries style tags, so it needs a label with rich text switched on, as the state labels
// have. A level of 3 ends it with "VIP3可补".
std::string missedText(int32_t level) {
    return metaTag(kStateFont, 4294967295LL) + "    已过" + metaTag(kStateFont, 4294901760LL) + "VIP" +
           std::to_string(level) + "可补";
}

void setText(StringItem* label, const std::string& text) {
    if (label != nullptr)
        label->setString(text.c_str());
}

// A window's hours: "12点-14点", the end taken in 64 bits.
std::string rangeText(int32_t start, int32_t period) {
    return std::to_string(start) + "点-" + std::to_string(int64_t{start} + period) + "点";
}

// The taken list holds the start hour.
bool taken(const std::vector<int32_t>& hours, int32_t start) {
    return std::find(hours.begin(), hours.end(), start) != hours.end();
}

// layout width / figure width; a figure without width (no picture) keeps scale 1.
void fitTo(CAction* figure, CABase* area) {
    // Without a layout area the figure keeps its own scale and place.
    if (area == nullptr)
        return;
    // The width is read from the picture, so the picture must be copied into the figure before
    // this call. An area 50 wide and a picture 100 wide give a scale of 0.5; the casts keep the
    // division from being cut to 0.
    const int width = figure->getWidth();
    figure->setScale(width > 0 ? static_cast<float>(area->getWidth()) / static_cast<float>(width) : 1.0f);
    figure->initBound(area);
}

// Besides the verdict it hands back two things that callers use separately: refresh puts the level
// into the missed text, and doSermon shows the text in the VIP dialog. The privilege's value is
// dropped.
bool makeUpAllowed(CommData& data, int32_t& level, std::string& text) {
    int32_t value = 0;
    return data.checkVipPrivilege(AddVitScene::kMakeUpPrivilege, level, text, value);
}
} // namespace add_vit_scene

SermonHours SermonHours::read(ConfigManager& config) {
    SermonHours h;
    h.noon = TextUtil::strToInt(config.getCommConf(ORVLDef::DAILYVIT_TIME1));
    h.afternoon = TextUtil::strToInt(config.getCommConf(ORVLDef::DAILYVIT_TIME2));
    // The setting is in seconds and the division drops a part hour: 7200 gives 2 and 5400 gives 1.
    h.period = TextUtil::strToInt(config.getCommConf(ORVLDef::DAILYVIT_PERIOD)) / 3600;
    h.value = TextUtil::strToInt(config.getCommConf(ORVLDef::DAILYVIT_VALUE));
    return h;
}

int32_t AddVitScene::sermonHour(int64_t serverSecond) {
    const time_t t = static_cast<time_t>(serverSecond);
    struct tm local {};
    // localtime_r fills the caller's own struct and returns null when the time cannot be
    // converted; that case counts as hour 0.
    if (localtime_r(&t, &local) == nullptr)
        return 0;
    return local.tm_hour;
}

// Static, so it can be asked without a screen: it reads the hours and the claims itself instead of
// using m_stHours and the taken flags. With a start of 12 and a period of 2, an untaken noon
// sermon gives a tip at 12 and 13, but not at 14.
bool AddVitScene::checkAddVitNeedTip() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return false;
    const SermonHours h = SermonHours::read(*config);
    const auto& hours = data->m_stProfile.dailyVitClaims;
    const int64_t now = sermonHour(data->getServerNow());
    if (!add_vit_scene::taken(hours, h.noon) && h.inNoon(now))
        return true;
    // An entry equal to T1 counts only for noon.
    const bool afternoonTaken = h.afternoon != h.noon && add_vit_scene::taken(hours, h.afternoon);
    return !afternoonTaken && h.inAfternoon(now);
}

void AddVitScene::onRequestDailyVit(int32_t hour, bool makeUp) {
    ORVL::TGetDailyVitParamIn in;
    // The sermon is named by its start hour, the same value that is later looked up in
    // dailyVitClaims to see whether it was taken.
    in.feastHour = hour;
    in.makeUp = makeUp ? 1 : 0;
    queueHostRequest(CMD_GET_DAILY_VIT, in, true);
}

// The order matters: the map scene is loaded before sprites and layout areas are looked up in it,
// and initTexts runs before refresh, which uses m_pVitValueText without a null check.
// refreshAddState comes before refresh so that the first drawing already has the taken flags.
AddVitScene::AddVitScene(CProject* project, SceneBase* parent) : SceneBase(nullptr), m_pParentScene(parent) {
    setProject(project);
    // A copy of its own: the worship button's frame and the clouds change here only.
    loadMapScene(kStudioScene, true);
    // If the sprite is missing the pointer stays null; drawStates then skips the button and still
    // writes the texts.
    if (auto* button = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kWorshipSprite))) {
        m_pWorshipButton = button;
        // Its frames show the states, so pressing changes none.
        m_pWorshipButton->m_bPressEffect = false;
        m_pWorshipButton->m_bClickable = true;
    }
    initTexts();
    initClouds();
    m_pMakeUpPanel = new AddVitPopPanel(this);
    addToRecycleList(m_pMakeUpPanel);
    // Shown over the whole hub, so the hub owns its place on screen.
    m_pSpeakPanel = new RoleSpeakPanel(parent);
    addToRecycleList(m_pSpeakPanel);
    refreshAddState();
    schedule(schedule_selector(AddVitScene::moveCloud), kCloudStep);
    refresh();
}

// The preacher parts are not on the recycle list, so clear has to delete them here. It also writes
// to the name labels, which therefore must still exist at this point.
AddVitScene::~AddVitScene() {
    unschedule(schedule_selector(AddVitScene::moveCloud));
    clear();
}

void AddVitScene::initTexts() {
    m_stHours = SermonHours::read(*m_pConfigManager);
    // The name labels take layout areas 7 to 9, the same ones drawPreacher uses for the plates.
    // They are created once and reused, so a redraw changes their text and place but never deletes
    // them.
    for (int i = 0; i < kSlotCount; ++i) {
        m_pNameTexts[i] = add_vit_scene::own(*this, newNormalKeyString(add_vit_scene::layoutOf(*this, 7 + i), ""));
        m_pNameTexts[i]->setAlign(1);
    }
    m_pSpeechText = add_vit_scene::own(*this, newNormalValueString(add_vit_scene::layoutOf(*this, 13), ""));
    m_pSpeechText->setFontHeight(add_vit_scene::kSpeechFont);
    m_pSpeechText->setSupportRichTxt(true);
    m_pVitValueText = add_vit_scene::own(
        *this, newNormalValueString(add_vit_scene::layoutOf(*this, 14), std::to_string(m_stHours.value)));
    // Builds both kinds of label: a range is plain text with an alignment, a state has rich text
    // because missedText contains tags.
    auto stateLabel = [&](int id, bool range) {
        StringItem* label = add_vit_scene::own(*this, newNormalValueString(add_vit_scene::layoutOf(*this, id), ""));
        label->setFontHeight(add_vit_scene::kStateFont);
        if (range)
            label->setAlign(1);
        else
            label->setSupportRichTxt(true);
        return label;
    };
    m_pNoonRangeText = stateLabel(16, true);
    m_pNoonStateText = stateLabel(17, false);
    m_pAfternoonRangeText = stateLabel(18, true);
    m_pAfternoonStateText = stateLabel(19, false);
}

void AddVitScene::initClouds() {
    for (int i = 0; i < kCloudCount; ++i) {
        // Clouds 0, 1 and 2 are scene sprites 2, 1 and 0.
        m_pClouds[i] = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kCloudCount - 1 - i));
        // A scene without this cloud leaves a null entry, which moveCloud skips.
        if (m_pClouds[i] != nullptr) {
            m_pClouds[i]->setAlpha(add_vit_scene::kCloudAlpha);
            m_pClouds[i]->setFocusable(false);
        }
        // The speed is the number of units added to x on each step, drawn separately for each
        // cloud so that they can drift apart.
        m_nCloudSpeeds[i] = randomNum(1, 3);
    }
}

void AddVitScene::showNotify() {
    SceneBase::showNotify();
    // An empty list forces the request even when the refresh time is still current, as there would
    // be nobody to draw. This path returns without drawing; the redraw follows when the beauties'
    // reply reaches execute.
    if (checkNeedRefresh(*m_pCommData, REFRESH_DAILY_VIT, 0) || m_pCommData->m_vRankTab4List.empty()) {
        m_pCommData->onRequestRankList(4, true);
        return;
    }
    refreshAddState();
    refresh();
    refreshText();
}

// The base class sees each event first and may consume it. Replies handled below still return
// false, so the result does not tell whether this screen acted on them.
bool AddVitScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    // A failed reply shows its error and ends the chain there: after a failed ranking the beauties
    // are not asked for, and the refresh time is not updated.
    if (notify->code != 0) {
        showErrorDialog(notify->code);
        return false;
    }
    switch (notify->cmd) {
    // Second half of a tap on a preacher: itemAction stored the uin in m_sViewedUin before asking,
    // and the friend's screen opens now that the data are here.
    case CMD_QUERY_ALL_INFO_TEAM:
        m_pCommData->enterFriendPetScene(m_pCommData->m_sViewedUin, 3);
        break;
    // Nothing is redrawn here; the taken flags and the button are brought up to date in
    // updateDailyVitToast.
    case CMD_GET_DAILY_VIT:
        if (m_pSpeakPanel != nullptr)
            m_pSpeakPanel->show();
        break;
    case CMD_GET_RANK_LIST:
        onRequestBeautys();
        break;
    case CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT:
        // The refresh time is stamped at the last link of the chain. Stamping it at the ranking's
        // reply would make a lost beauties' reply look like finished data.
        updateRefreshTime(*m_pCommData, REFRESH_DAILY_VIT);
        refreshAddState();
        refresh();
        refreshText();
        break;
    default:
        break;
    }
    return false;
}

// Sends one batch for the whole ranking list, which may hold more entries than the three that are
// drawn.
void AddVitScene::onRequestBeautys() {
    ORVL::TQueryBeautyInfoAllBatParamIn in;
    for (const ORVL::THotDataInfo& preacher : m_pCommData->m_vRankTab4List)
        in.uids.push_back(preacher.uid);
    // Without a queue the chain stops with a log line; the refresh time stays as it was.
    if (m_pCommData->m_pProtocolData == nullptr || m_pProtocolTransfer == nullptr) {
        appLog("AddVitScene: no request queue; the preachers' beauties are not asked\n");
        return;
    }
    std::string body;
    // Building the request may throw, and the exception is caught here so that it does not escape
    // into the event handling that called execute.
    try {
        body = m_pCommData->m_pProtocolData->genRequestString(CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT, in);
    } catch (const std::exception& e) {
        appLog("AddVitScene: the preachers' beauties are not asked: %s\n", e.what());
        return;
    }
    m_pProtocolTransfer->addTask(body, CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT, true, false);
}

void AddVitScene::refreshAddState() {
    m_stHours = SermonHours::read(*m_pConfigManager);
    const auto& hours = m_pCommData->m_stProfile.dailyVitClaims;
    m_bNoonTaken = add_vit_scene::taken(hours, m_stHours.noon);
    // When both sermons share a start hour, one claim entry cannot tell them apart, so it is
    // counted for noon and the afternoon stays untaken.
    m_bAfternoonTaken = m_stHours.afternoon != m_stHours.noon && add_vit_scene::taken(hours, m_stHours.afternoon);
    // The hub's tab mark depends on the same claims, so it is renewed together with the flags;
    // with no host found this step is skipped.
    if (AdventureHost* host = adventureHostOf(m_pParentScene, "refershTabFlag"))
        host->refershTabFlag();
}

int64_t AddVitScene::currentHour() const {
    return sermonHour(m_pCommData->getServerNow());
}

void AddVitScene::refresh() {
    // The old parts go first, since drawPreacher appends new ones and would otherwise leave two
    // sets on screen.
    clear();
    add_vit_scene::setText(m_pNoonRangeText, add_vit_scene::rangeText(m_stHours.noon, m_stHours.period));
    add_vit_scene::setText(m_pAfternoonRangeText, add_vit_scene::rangeText(m_stHours.afternoon, m_stHours.period));
    add_vit_scene::setText(m_pVitValueText, std::to_string(m_stHours.value));
    int32_t level = 0;
    std::string text;
    const bool vip = add_vit_scene::makeUpAllowed(*m_pCommData, level, text);
    // Hidden before drawStates, which shows it again only for an allowed make-up; the other way
    // round it would never be seen.
    m_pVitValueText->setVisible(false);
    drawStates(currentHour(), vip, add_vit_scene::missedText(level));

    // One sprite holds the beauties as its actions, so it is looked up once and shared by the
    // slots. It may be null, and the beauty figures are then empty.
    CABase* female =
        panelProjectSprite(getProject(), m_pConfigManager->getPetFemaleSpriteId(add_vit_scene::kFemaleStatus, false));
    // A list of 5 draws 3 preachers, a list of 2 draws 2, and an empty list draws none.
    const size_t count = std::min<size_t>(kSlotCount, m_pCommData->m_vRankTab4List.size());
    for (size_t i = 0; i < count; ++i)
        drawPreacher(i, female);
}

// The worship button and both state texts by the first row of the sermon table
// that holds at the hour.
void AddVitScene::drawStates(int64_t hour, bool makeUpAllowed, const std::string& missed) {
    using add_vit_scene::Button;
    // With starts 12 and 18 and a period of 2, an untaken noon sermon at hour 15 falls in the
    // third row: the button is MakeUp, noon reads as missed and the afternoon as not yet open.
    const SermonHours& h = m_stHours;
    const std::string notYet = add_vit_scene::kNotYet;
    const std::string can = add_vit_scene::kCanWorship;
    const std::string done = add_vit_scene::kWorshipped;
    Button button = Button::Off;
    std::string noon = notYet, afternoon = notYet;
    // Before noon the defaults already hold: the button is off and both texts say the sermon is
    // still to come.
    if (hour < h.noon) {
    } else if (hour < int64_t{h.noon} + h.period) {
        button = m_bNoonTaken ? Button::Off : Button::On;
        noon = m_bNoonTaken ? done : can;
    } else if (hour < h.afternoon) {
        button = m_bNoonTaken ? Button::Off : Button::MakeUp;
        noon = m_bNoonTaken ? done : missed;
    } else if (hour < int64_t{h.afternoon} + h.period) {
        noon = m_bNoonTaken ? done : missed;
        afternoon = m_bAfternoonTaken ? done : can;
        // The open afternoon sermon goes before a missed noon one; the button turns to making up
        // noon only after the afternoon is taken. itemAction follows the same order, so the two
        // must be changed together.
        button = !m_bAfternoonTaken ? Button::On : (m_bNoonTaken ? Button::Off : Button::MakeUp);
    } else {
        noon = m_bNoonTaken ? done : missed;
        afternoon = m_bAfternoonTaken ? done : missed;
        // Past both windows one untaken sermon is enough to keep the make-up on offer.
        button = m_bNoonTaken && m_bAfternoonTaken ? Button::Off : Button::MakeUp;
    }
    if (button == Button::MakeUp && makeUpAllowed)
        m_pVitValueText->setVisible(true);
    // Frame 2 covers both Off and a make-up that the VIP level does not allow, and it also takes
    // the focus from the button. Frame 0 is an open sermon and frame 1 an allowed make-up.
    int frame = 2;
    if (button == Button::On)
        frame = 0;
    else if (button == Button::MakeUp && makeUpAllowed)
        frame = 1;
    if (m_pWorshipButton != nullptr) {
        m_pWorshipButton->SetSubIndex(frame);
        m_pWorshipButton->setFocusable(frame != 2);
    }
    add_vit_scene::setText(m_pNoonStateText, noon);
    add_vit_scene::setText(m_pAfternoonStateText, afternoon);
}

int32_t AddVitScene::beautyOf(const std::string& uid) const {
    for (const ORVL::TPKProfileWrapper& entry : m_pCommData->m_vFriendMainBeauties) {
        // An entry without a beauty is passed over, so its beautyId is not read. The result 0
        // stands for "none" and makes drawPreacher shift the other parts.
        if (entry.general.general.ownerKey == uid && entry.hasBeauty)
            return entry.beauty.beauty.beautyId;
    }
    return 0;
}

// Layout areas follow the slot in steps of three: slot 0 uses 1 for the general, 4 for the beauty,
// 7 for the plate and 10 for the badge, and slot 2 uses 3, 6, 9 and 12. The slot must be below the
// ranking list's size, which refresh ensures. The order of the keep calls is the order in which
// parts are appended.
void AddVitScene::drawPreacher(size_t slot, CABase* femaleSprite) {
    const ORVL::THotDataInfo& preacher = m_pCommData->m_vRankTab4List[slot];
    const int i = static_cast<int>(slot);
    // Each part is both appended and recorded, because clear takes its removals and deletions from
    // the record. A part must not be null, hence the empty CAction used where a copy fails.
    auto keep = [&](CAction* part) {
        append(part);
        m_vPreacherParts.push_back(part);
    };
    const int32_t beautyId = beautyOf(preacher.uid);
    // A preacher without a beauty (id 0) gets an empty figure: the sprite has no such action.
    auto* beauty = new CAction(nullptr);
    if (CABase* source =
            femaleSprite != nullptr ? femaleSprite->GetAction(beautyId - add_vit_scene::kFirstBeautyId) : nullptr)
        beauty->CopyFrom(source);
    add_vit_scene::fitTo(beauty, add_vit_scene::layoutOf(*this, i + 4));
    beauty->m_nTintColor = kBeautyTint;
    beauty->setFocusable(false);
    keep(beauty);
    m_pBeautyFigures[slot] = beauty;

    // A preacher whose data lack these fields falls back to general 10001 and style 3.
    const int32_t general = TextUtil::strToInt(CommData::getHotDataValue(preacher, ORVL::HOT_DATA_HEAD_PIC, "10001"));
    const int32_t style = TextUtil::strToInt(CommData::getHotDataValue(preacher, ORVL::HOT_DATA_HEAD_STYLE, "3"));
    auto* figure = new CAction(nullptr);
    if (CAction* source = getPetAction(*m_pConfigManager, general, 1, false, style))
        figure->CopyFrom(source);
    add_vit_scene::fitTo(figure, add_vit_scene::layoutOf(*this, i + 1));
    // The slot is stored counting from 1, and itemAction turns it back into an index. A stored 0
    // therefore names no preacher.
    figure->setIntValue(0, i + 1);
    // The qualified name selects the flag declared in Component. This figure is the one part that
    // gets a listener; the beauty, plate and badge are made unfocusable.
    figure->Component::m_bClickable = true;
    figure->setActionListener(this);
    keep(figure);
    m_pPreacherFigures[slot] = figure;

    CABase* plateArea = add_vit_scene::layoutOf(*this, i + 7);
    CAction* plate = copyProjectAction(getProject(), add_vit_scene::kPlateSprite, 0);
    if (plate == nullptr)
        plate = new CAction(nullptr);
    if (plateArea != nullptr)
        plate->setPosition(plateArea->getX(), plateArea->getY());
    plate->setFocusable(false);
    keep(plate);
    m_pNamePlates[slot] = plate;

    StringItem* name = m_pNameTexts[slot];
    // Drawn over the plate.
    remove(name);
    append(name);
    name->setString(plainText(CommData::getHotDataValue(preacher, ORVL::HOT_DATA_NICK, "-")).c_str());
    if (plateArea != nullptr)
        name->setPosition(plateArea->getX(), plateArea->getY() + add_vit_scene::kNameDrop);

    CAction* badge = copyProjectAction(getProject(), add_vit_scene::kBadgeSprite, i);
    if (badge == nullptr)
        badge = new CAction(nullptr);
    badge->initBound(add_vit_scene::layoutOf(*this, i + 10));
    badge->setFocusable(false);
    keep(badge);
    m_pRankBadges[slot] = badge;

    // The shift comes last, once the parts have their places: a figure at x 100 ends at 160. The
    // name label survives redraws, so setting its position from the plate area beforehand keeps
    // the shift from adding up.
    if (beautyId == 0) {
        for (Component* c : {static_cast<Component*>(figure), static_cast<Component*>(name),
                             static_cast<Component*>(plate), static_cast<Component*>(badge)})
            c->setPosition(c->getX() + kNoBeautyShift, c->getY());
    }
}

// Each part leaves the screen before it is deleted, so the screen does not keep a pointer to freed
// memory. The slot arrays point to the same objects and are set to null for the same reason. A
// second call finds the list empty and deletes nothing.
void AddVitScene::clear() {
    for (Component* part : m_vPreacherParts) {
        remove(part);
        delete part;
    }
    m_vPreacherParts.clear();
    for (int i = 0; i < kSlotCount; ++i) {
        m_pPreacherFigures[i] = nullptr;
        m_pBeautyFigures[i] = nullptr;
        m_pNamePlates[i] = nullptr;
        m_pRankBadges[i] = nullptr;
        // A slot without a preacher shows no name left from an earlier list.
        if (m_pNameTexts[i] != nullptr)
            m_pNameTexts[i]->setString("");
    }
}

void AddVitScene::refreshText() {
    // The saying is not shown: the speech label stays empty.
    add_vit_scene::setText(m_pSpeechText, "");
}

bool AddVitScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // Taps come in two forms: a preacher's figure reports with a null item, while the scene's own
    // sprites report with this screen as the item.
    if (item == nullptr) {
        auto* figure = dynamic_cast<CAction*>(source);
        if (figure == nullptr)
            return false;
        const int32_t slot = figure->getIntValue(0);
        const auto& preachers = m_pCommData->m_vRankTab4List;
        // The list may have changed since the figure was drawn, so the slot is checked against its
        // present size as well as the number of slots.
        if (slot >= 1 && slot <= kSlotCount && static_cast<size_t>(slot) <= preachers.size()) {
            std::string uin = preachers[static_cast<size_t>(slot - 1)].uid;
            m_pCommData->m_sViewedUin = uin;
            // Outdated team data are requested first, and execute opens the screen on the reply;
            // current data open it at once.
            if (m_pCommData->isNeedRefreshTeamInfo(uin))
                m_pCommData->requestSingleFriendInfo(uin);
            else
                m_pCommData->enterFriendPetScene(uin, 3);
        }
        return true;
    }
    if (item != this)
        return false;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    // A tap on another sprite of this scene counts as handled but does nothing.
    if (sprite != m_pWorshipButton)
        return true;
    const SermonHours& h = m_stHours;
    const int64_t hour = currentHour();
    if (hour < h.noon)
        return true;
    // With starts 12 and 18 and a period of 2, hour 15 goes to doNoon as a make-up. Hour 19 goes
    // to the afternoon sermon, or to noon once that is taken. At hour 21 noon is made up first and
    // the afternoon by a later tap. If the windows overlap, noon keeps the tap until its own
    // window ends.
    if (hour >= int64_t{h.noon} + h.period && hour >= h.afternoon) {
        if (hour < int64_t{h.afternoon} + h.period) {
            if (!m_bAfternoonTaken)
                doAfterNoon();
            else
                doNoon();
        } else if (m_bNoonTaken) {
            doAfterNoon();
        } else {
            doNoon();
        }
    } else {
        doNoon();
    }
    return true;
}

void AddVitScene::doNoon() {
    doSermon(m_bNoonTaken, m_stHours.noon);
}

void AddVitScene::doAfterNoon() {
    doSermon(m_bAfternoonTaken, m_stHours.afternoon);
}

// In its window the sermon is asked for; past it, made up through the pop-up
// when the VIP level allows, else the VIP dialog says which level does.
void AddVitScene::doSermon(bool sermonTaken, int32_t startHour) {
    if (sermonTaken)
        return;
    // Only the end of the window is tested, as itemAction has already ruled out hours before the
    // start. With a start of 12 and a period of 2, hour 13 claims directly and hour 14 goes on to
    // the make-up.
    if (currentHour() < int64_t{startHour} + m_stHours.period) {
        onRequestDailyVit(startHour, false);
        return;
    }
    int32_t level = 0;
    std::string text;
    if (add_vit_scene::makeUpAllowed(*m_pCommData, level, text)) {
        if (m_pMakeUpPanel != nullptr)
            m_pMakeUpPanel->show(startHour);
    } else {
        showUpVipDialog(text.c_str(), DLG_NOTICE);
    }
}

void AddVitScene::updateDailyVitToast() {
    const int32_t value = TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::DAILYVIT_VALUE));
    // The toast splits the total into the configured share and the rest: a total of 60 with 50
    // configured shows +50 and +10. The subtraction is done in 64 bits so that it cannot overflow.
    const int64_t extra = int64_t{m_pCommData->m_nDailyVitValue} - value;
    Toast::show("体力+" + std::to_string(value) + "; 额外体力+" + std::to_string(extra), false, 2.0f, 0.0f);
    refreshAddState();
    refresh();
}

// The elapsed time is ignored, so a cloud moves a fixed distance per call and its pace depends on
// how often the schedule fires.
void AddVitScene::moveCloud(float) {
    const int width = getWidth();
    for (int i = 0; i < kCloudCount; ++i) {
        CSprite* cloud = m_pClouds[i];
        if (cloud == nullptr)
            continue;
        int x = cloud->getX() + m_nCloudSpeeds[i];
        // A cloud may stand exactly at the width and wraps only beyond it: with a width of 960 and
        // a speed of 3, x 957 moves to 960 and the next step restarts it at 0.
        if (x > width)
            x = 0;
        cloud->setPosition(x, cloud->getY());
    }
}

} // namespace tessel
