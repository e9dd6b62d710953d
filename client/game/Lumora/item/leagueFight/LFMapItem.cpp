/*
 * Builds one city's marker from its parts and sets them from the model. The constructor creates
 * the picture, labels and sprites and ends with refreshInfo, which stacks the parts, picks their
 * frames and writes the reward figure. The battle badge is decided apart from this, by
 * updateBattleMark, from the city's challengers and the current phase. The holder's name is read
 * in the constructor alone, so a refresh does not change it. A tap on the picture arrives in
 * itemAction, which records the city in the model and asks the map scene for its panel.
 */
#include "LFMapItem.h"

#include <algorithm>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfShopLeague.h"
#include "LFCommGame.h"
#include "LFMapScene.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace lf_map_item {

const uint32_t kOwnerColour = 0xFFFFFFFF;
const char* const kNoOwner = "无";
const int kOwnFrame = 0;
const int kOtherFrame = 1;
const int kDeclaredMark = 0;
const int kFightMark = 1;

// League ids in the city records are text while the profile holds a number, hence the conversion.
// Without a model the result is empty, which callers must not take for a match with an empty id.
std::string ownLeagueId(const CommData* data) {
    return data != nullptr ? std::to_string(data->m_stProfile.leagueSelf.leagueId) : std::string();
}

} // namespace lf_map_item

LFMapItem::LFMapItem(SceneBase* mapScene, const ORVL::TCityInfo& city)
    : m_pMapScene(dynamic_cast<LFMapScene*>(mapScene)), m_stCity(city) {
    if (mapScene != nullptr)
        setProject(mapScene->getProject());
    loadMapScene(kStudioScene, true);

    m_pCityAction = copyProjectAction(getProject(), kCityObject, m_stCity.cityId);
    if (m_pCityAction != nullptr) {
        // Centres the picture: a marker 200 wide and a picture 120 wide leave 40 on each side.
        m_pCityAction->setPosition(getX() + (getWidth() - m_pCityAction->getWidth()) / 2,
                                   getY() + (getHeight() - m_pCityAction->getHeight()) / 2);
        m_pCityAction->setIntValue(0, m_stCity.cityId);
        m_pCityAction->m_bClickable = true;
        m_pCityAction->setActionListener(this);
        append(m_pCityAction);
        addToRecycleList(m_pCityAction);
    }

    CommData* data = panelCommData();
    std::string owner = lf_map_item::kNoOwner;
    if (data != nullptr) {
        // The holder's name comes from the city-battle records under the league id; without a
        // model or a record the label keeps the text for no owner.
        auto held = data->m_mapCityBattles.find(m_stCity.ownerLeagueId);
        if (held != data->m_mapCityBattles.end())
            owner = plainText(held->second.leagueName);
    }
    m_pOwnerLabel = newStringItem(panelLayoutBase(*this, kStudioScene, 0, kOwnerBase), kOwnerFontHeight,
                                  lf_map_item::kOwnerColour, owner);
    m_pOwnerLabel->setFocusable(false);
    append(m_pOwnerLabel);
    addToRecycleList(m_pOwnerLabel);

    // The layout's sprites become children so that the refresh can order them.
    m_pTail = takeSceneSprite(*this, kStudioScene, kTailSprite);
    m_pOwnerFrame = takeSceneSprite(*this, kStudioScene, kOwnerFrameSprite);
    m_pRewardMark = takeSceneSprite(*this, kStudioScene, kRewardSprite);
    m_pBattleMark = takeSceneSprite(*this, kStudioScene, kBattleMarkSprite);
    m_pCityPlate = takeSceneSprite(*this, kStudioScene, kCityPlateSprite);
    for (CSprite* part : {m_pTail, m_pOwnerFrame, m_pRewardMark})
        if (part != nullptr)
            part->setFocusable(false);

    m_pRewardLabel = newNormalValueString(m_pRewardMark, "");
    if (m_pRewardMark != nullptr)
        m_pRewardLabel->setPosition(m_pRewardMark->getX() + kRewardShiftX, m_pRewardLabel->getY());
    m_pRewardLabel->setFocusable(false);
    append(m_pRewardLabel);
    addToRecycleList(m_pRewardLabel);

    for (CSprite* part : {m_pCityPlate, m_pBattleMark}) {
        if (part == nullptr)
            continue;
        part->m_bPressEffect = false;
        part->setFocusable(false);
    }
    if (m_pBattleMark != nullptr)
        m_pBattleMark->setVisible(false);
    // Must stay last: refreshInfo uses the reward label without a null test and orders parts that
    // have to exist by then.
    refreshInfo();
}

// Removing and appending makes c the last child, which lies above the others.
void LFMapItem::toFront(Component* c) {
    if (c == nullptr)
        return;
    remove(c);
    append(c);
}

void LFMapItem::refreshInfo() {
    // The order of this list is the stacking order from bottom to top, ending with the two labels.
    // The city's picture is not in it and stays beneath them.
    for (Component* c : {static_cast<Component*>(m_pRewardMark), static_cast<Component*>(m_pOwnerFrame),
                         static_cast<Component*>(m_pTail), static_cast<Component*>(m_pCityPlate),
                         static_cast<Component*>(m_pOwnerLabel), static_cast<Component*>(m_pRewardLabel)})
        toFront(c);
    CommData* data = panelCommData();
    const std::string own = lf_map_item::ownLeagueId(data);
    if (m_pOwnerFrame != nullptr) {
        // Without a model the own id is empty, as is the owner of an unheld city; the empty test
        // keeps the two from counting as the player's city.
        m_pOwnerFrame->SetSubIndex(!m_stCity.ownerLeagueId.empty() && m_stCity.ownerLeagueId == own
                                       ? lf_map_item::kOwnFrame
                                       : lf_map_item::kOtherFrame);
        m_pOwnerFrame->m_bPressEffect = false;
    }
    if (m_pCityPlate != nullptr)
        m_pCityPlate->SetSubIndex(m_stCity.cityId);
    updateBattleMark();
    const int32_t figure = data != nullptr ? conf::cityMapReward(data->m_stConfData, m_stCity.cityId) : 0;
    m_pRewardLabel->setString(getNumberText(figure).c_str());
}

// The badge concerns only cities that the player's league has challenged. Before the battle it is
// the declared mark; later it depends on the outer battle's remaining time and on who fights on.
void LFMapItem::updateBattleMark() {
    if (m_pBattleMark == nullptr)
        return;
    CommData* data = panelCommData();
    const std::string own = lf_map_item::ownLeagueId(data);
    const auto& challengers = m_stCity.challengerLeagueIds;
    if (data == nullptr || std::find(challengers.begin(), challengers.end(), own) == challengers.end()) {
        m_pBattleMark->setVisible(false);
        return;
    }
    // This call also refreshes the shared time record, and the bout length read from
    // lastLeagueFightTime below relies on it.
    const eLFTimeLine phase = getCurrLFStatus();
    bool shown = false;
    int frame = lf_map_item::kDeclaredMark;
    if (phase == LF_TIME_IDLE || phase == LF_TIME_SIGN) {
        shown = true;
    } else {
        std::string fightName;
        // In the bout phases the remaining time is set to 0, which sends them straight to the last
        // branch.
        const int64_t left = phase == LF_TIME_LAYOUT ? getRequestPkReportLeftTime(LF_TIME_LAYOUT, fightName) : 0;
        // With a bout length of 300, a remaining time of 1 to 299 keeps the declared mark; 0, or
        // 300 and more, goes to the other branch.
        if (left >= 1 && left < lastLeagueFightTime()->m_nBoutDuration) {
            shown = true;
        } else {
            // After the outer battle only the league that fights on keeps its badge.
            shown = m_stCity.auxText8 == own;
            frame = lf_map_item::kFightMark;
        }
    }
    m_pBattleMark->setVisible(shown);
    if (!shown)
        return;
    m_pBattleMark->SetSubIndex(frame);
    // Comes after refreshInfo has stacked the other parts, so a visible badge lies above them all.
    toFront(m_pBattleMark);
}

bool LFMapItem::itemAction(Component* source, Component* data) {
    if (StudioWindow::itemAction(source, data))
        return true;
    if (data != nullptr)
        return false;
    // The null test on m_pCityAction matters: a source that is no CAction casts to null and would
    // equal a missing picture.
    if (source == nullptr || dynamic_cast<CAction*>(source) != m_pCityAction || m_pCityAction == nullptr)
        return false;
    // The selection is stored before the panel is asked for, so it is already in place when the
    // panel opens.
    if (CommData* model = panelCommData())
        model->m_nCityBattleCityId = m_stCity.cityId;
    if (m_pMapScene != nullptr)
        m_pMapScene->showCityInfoPanel(m_stCity.cityId);
    return true;
}

} // namespace tessel
