/*
 * Fills a pop-up for one league member and turns the chosen office into an appointment request.
 * The constructor builds the labels and option pictures once; setData then stores the member, and
 * show fills the texts, portrait and first choice from it before placing the panel. A tap on an
 * option goes through selectCallBack to setSelect, while the close and confirm buttons arrive in
 * itemAction. The choice is kept only in the options' frames, which getSelectType reads back when
 * confirm runs. After queuing its request, confirm hides the panel without waiting for the reply.
 */
#include "LeagueApointmentPanel.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "LeagueMsg.h"
#include "LeaguePosition.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kApointmentPortraitKind = 2;
const int kApointmentPortraitShift = 8;

struct ApointmentOption {
    int place;
    int label;
    const char* name;
    int position;
};
// One row per option: the layout place of the picture, the layout place of its name, the name, and
// the position it stands for. Row i goes with kOptionObjects[i] and m_vOptionSprites[i], so the
// three must keep the same order.
const ApointmentOption kApointmentOptions[LeagueApointmentPanel::kOptionCount] = {
    {14, 19, "副帮主", LEAGUE_POS_VICE_LEADER}, {15, 20, "护法", LEAGUE_POS_PROTECTOR},
    {16, 21, "长老", LEAGUE_POS_ELDER},         {17, 22, "精英", LEAGUE_POS_ELITE},
    {18, 23, "帮众", LEAGUE_POS_MEMBER},
};

// key picks the key or the value label style. The label goes on the recycle list, so callers keep
// the pointer only where the text changes later.
StringItem* apointmentText(LeagueApointmentPanel& panel, int base, const std::string& text, bool key) {
    StringItem* label = key ? panelKeyLabel(panel, LeagueApointmentPanel::kStudioScene, base, text, 0, kFactory)
                            : panelValueLabel(panel, LeagueApointmentPanel::kStudioScene, base, text, 0, kFactory);
    label->setAlign(1);
    label->setFocusable(false);
    panel.addToRecycleList(label);
    return label;
}
} // namespace

LeagueApointmentPanel::LeagueApointmentPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    const struct {
        int base;
        const char* name;
        StringItem** count;
    } offices[] = {{0, "副帮主", &m_pViceLeaderCountText},
                   {2, "护法", &m_pProtectorCountText},
                   {4, "长老", &m_pElderCountText},
                   {6, "精英", &m_pEliteCountText}};
    // Each name sits on an even base and its count on the next one: 长老 on 4, its count on 5. The
    // count pointers are stored because loadPanelInfo writes through them at each showing.
    for (const auto& office : offices) {
        apointmentText(*this, office.base, office.name, true);
        *office.count = apointmentText(*this, office.base + 1, "0/0", false);
    }
    apointmentText(*this, 10, "镖局等级", true);
    m_pLevelText = apointmentText(*this, 11, "0", false);
    apointmentText(*this, 12, "镖队战力", true);
    m_pPowerText = apointmentText(*this, 13, "0", false);
    m_pNameText = apointmentText(*this, 8, "-", true);
    m_pPositionText = apointmentText(*this, 9, "0", false);

    for (int i = 0; i < kOptionCount; ++i) {
        CSprite* option = copyProjectSprite(getProject(), kOptionObjects[i]);
        // Pushed even when null, so that index i keeps matching kApointmentOptions; skipping a
        // missing picture would shift the later options to the wrong office.
        m_vOptionSprites.push_back(option);
        if (option == nullptr)
            continue;
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kApointmentOptions[i].place))
            option->setPosition(place->getX(), place->getY());
        option->setIntValue(0, i);
        option->m_bPressEffect = false;
        option->SetSubIndex(0);
        option->Component::m_bClickable = true;
        option->m_bClickable = true;
        option->setFocusable(true);
        option->registerItemActionCallback(this, itemaction_selector(LeagueApointmentPanel::selectCallBack));
        append(option);
        addToRecycleList(option);
    }
    for (const ApointmentOption& o : kApointmentOptions)
        apointmentText(*this, o.label, o.name, true);
}

LeagueApointmentPanel::~LeagueApointmentPanel() {
    dropPortrait();
}

// Takes the portrait off the panel before deleting it, so the panel holds no pointer to a dead
// node. Clearing the member turns a second call into a no-op, as when the destructor runs after
// hide.
void LeagueApointmentPanel::dropPortrait() {
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
        m_pPortrait = nullptr;
    }
}

// The qualified call goes straight to StudioWindow, past any handle that CommonPopPanel has.
void LeagueApointmentPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool LeagueApointmentPanel::execute(int, void*) {
    return false;
}

// Call this before show: loadPanelInfo and confirm take the member from these two fields alone.
void LeagueApointmentPanel::setData(const ORVL::THotDataInfo& hotData, const ORVL::TLeaguePlayersDb& entry) {
    m_stHotData = hotData;
    m_stPlayer = entry;
}

void LeagueApointmentPanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void LeagueApointmentPanel::hide() {
    if (m_pScene == nullptr)
        return;
    dropPortrait();
    if (m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

// Redraws the panel from the stored member and the current league data, and resets the choice to
// the member's present office. Without CommData the four counts keep their former text.
void LeagueApointmentPanel::loadPanelInfo() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    if (data != nullptr) {
        int count[4];
        int limit[4];
        getMemCnt(*data, count[0], count[1], count[2], count[3]);
        getMemMaxCnt(*data, limit[0], limit[1], limit[2], limit[3]);
        StringItem* texts[] = {m_pViceLeaderCountText, m_pProtectorCountText, m_pElderCountText, m_pEliteCountText};
        for (int i = 0; i < 4; ++i)
            texts[i]->setString((std::to_string(count[i]) + "/" + std::to_string(limit[i])).c_str());
    }

    dropPortrait();
    // A member whose hot data lacks a head picture or style is drawn as general 10001 with look 3.
    const int32_t general =
        TextUtil::strToInt(CommData::getHotDataValue(m_stHotData, ORVL::HOT_DATA_HEAD_PIC, "10001"));
    const int32_t look = TextUtil::strToInt(CommData::getHotDataValue(m_stHotData, ORVL::HOT_DATA_HEAD_STYLE, "3"));
    ConfigManager* config = panelConfig();
    m_pPortrait = config != nullptr ? getPetAction(*config, general, kApointmentPortraitKind, true, look) : nullptr;
    if (m_pPortrait == nullptr) {
        appLog("LeagueApointmentPanel: studio scene %d: general %d has no portrait\n", kStudioScene, general);
    } else {
        // A place at 100, 60 puts the portrait at 108, 68; without the place it keeps the position
        // it came with.
        if (CABase* place = panelSceneSprite(*this, kStudioScene, kPortraitTag))
            m_pPortrait->setPosition(place->getX() + kApointmentPortraitShift,
                                     place->getY() + kApointmentPortraitShift);
        m_pPortrait->setFocusable(false);
        append(m_pPortrait);
    }

    m_pNameText->setString(plainText(CommData::getHotDataValue(m_stHotData, ORVL::HOT_DATA_NICK, "-")).c_str());
    m_pPositionText->setString(getPositon(m_stPlayer.position).c_str());
    m_pLevelText->setString(("Lv." + CommData::getHotDataValue(m_stHotData, ORVL::HOT_DATA_LVL, "0")).c_str());
    m_pPowerText->setString(CommData::getHotDataValue(m_stHotData, ORVL::HOT_DATA_FIGHT_SCORE, "0").c_str());

    // The leader's position matches no option, so chosen stays null and setSelect draws every
    // option off.
    CSprite* chosen = nullptr;
    for (int i = 0; i < kOptionCount; ++i)
        if (kApointmentOptions[i].position == m_stPlayer.position)
            chosen = m_vOptionSprites[static_cast<size_t>(i)];
    setSelect(chosen);
}

bool LeagueApointmentPanel::selectCallBack(XAPPNode* panel, XAPPNode* sprite) {
    // The engine passes the tapped node first; either argument may be the option.
    CSprite* option = nullptr;
    for (CSprite* each : m_vOptionSprites)
        if (each != nullptr && (static_cast<XAPPNode*>(each) == sprite || static_cast<XAPPNode*>(each) == panel))
            option = each;
    // A tap that matches no option passes null and clears the choice; a tap on the chosen option
    // leaves it chosen.
    setSelect(option);
    return true;
}

// Frame 1 marks the chosen option and frame 0 the rest. Setting all of them on each call is what
// keeps at most one chosen.
void LeagueApointmentPanel::setSelect(CSprite* sprite) {
    for (CSprite* option : m_vOptionSprites)
        if (option != nullptr)
            option->SetSubIndex(sprite != nullptr && option == sprite ? 1 : 0);
}

// Relies on frame 1 being set nowhere but in setSelect, since the frame is the only record of the
// choice.
int LeagueApointmentPanel::getSelectType() {
    for (int i = 0; i < kOptionCount; ++i) {
        CSprite* option = m_vOptionSprites[static_cast<size_t>(i)];
        if (option != nullptr && option->GetSubIndex() == 1)
            return kApointmentOptions[i].position;
    }
    return LEAGUE_POS_NONE;
}

bool LeagueApointmentPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // confirm uses m_pScene without testing it again, so this test must stay ahead of that call.
    if (sprite == nullptr || m_pScene == nullptr)
        return true;
    if (sprite->m_nType == kCloseTag) {
        m_pScene->playClickSound();
        hide();
    } else if (sprite->m_nType == kConfirmTag) {
        confirm();
    }
    return true;
}

void LeagueApointmentPanel::confirm() {
    CommData& data = *m_pScene->m_pCommData;
    if (m_stPlayer.position == LEAGUE_POS_LEADER) {
        Toast::showText("无法任命帮主为其他职位");
        return;
    }
    const int chosen = getSelectType();
    if (chosen == LEAGUE_POS_NONE) {
        Toast::showText("请选择一个职位");
        return;
    }
    // The same office needs no request. Returning here also keeps the member out of the count
    // tested below: an elder confirmed as elder in a full office closes the panel instead of
    // raising the toast.
    if (chosen == m_stPlayer.position) {
        m_pScene->playClickSound();
        hide();
        return;
    }
    // The row serves only as a test that the league's level is configured; the limits themselves
    // come from getMemMaxCnt.
    ORVL::TLeagueCF row;
    if (data.getLeagueCF(data.m_stLeagueData.level, row) == 0) {
        m_pScene->playClickSound();
        hide();
        return;
    }
    // 帮众 has no limit and no entry in the four-element arrays, so it must skip this block: its
    // index would fall outside them.
    if (chosen != LEAGUE_POS_MEMBER) {
        int count[4];
        int limit[4];
        getMemCnt(data, count[0], count[1], count[2], count[3]);
        getMemMaxCnt(data, limit[0], limit[1], limit[2], limit[3]);
        // Index by office: 5 副帮主 .. 2 精英.
        const int i = LEAGUE_POS_VICE_LEADER - chosen;
        // The member is not yet in the chosen office, so with a limit of 2 a count of 1 passes and
        // a count of 2 is refused.
        if (count[i] >= limit[i]) {
            Toast::showText(getPositon(chosen) + "已满，请重新选择");
            return;
        }
    }
    ORVL::TLeagueNominateParamIn in;
    in.memberUid = m_stPlayer.uid;
    in.position = chosen;
    // The league id travels as decimal text, while the position is sent as the office number.
    in.leagueId = std::to_string(data.m_stLeagueData.leagueId);
    queueRequestOn(&data, m_pScene->m_pProtocolTransfer, nullptr, CMD_APPOINTMENT, in, true);
    m_pScene->playClickSound();
    hide();
}

} // namespace tessel
