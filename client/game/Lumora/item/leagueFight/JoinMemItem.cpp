/*
 * Shows one league member in the city battle's sign-up list: portrait, name, power and battle
 * state. The labels are made once in the constructor, while the portrait and the sign mark are
 * dropped and rebuilt by each bindData. Portrait, name and power come from the hot data passed in,
 * but the battle state is looked up by the member's uid, so the two arguments must belong to the
 * same player.
 */
#include "JoinMemItem.h"

#include <string>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "LFCommGame.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace join_mem_item {

// Quality grade of the portrait's general in the hot data.
constexpr int kHotQuality = 14;

// An align of 0 means the label's own alignment is left as it is. The label joins both the cell
// and its recycle list, unlike the two pictures, which drop deletes by hand.
StringItem* label(JoinMemItem& cell, int base, const char* text, bool key, int align) {
    CABase* area = panelLayoutBase(cell, JoinMemItem::kStudioScene, 0, base);
    StringItem* t = key ? newNormalKeyString(area, text) : newNormalValueString(area, text);
    if (align != 0)
        t->setAlign(align);
    t->setFocusable(false);
    cell.append(t);
    cell.addToRecycleList(t);
    return t;
}

// Takes the pointer by reference so that the member itself becomes null; clearResource can then
// run repeatedly without deleting anything twice.
void drop(JoinMemItem& cell, CAction*& picture) {
    if (picture == nullptr)
        return;
    cell.remove(picture);
    delete picture;
    picture = nullptr;
}

} // namespace join_mem_item

JoinMemItem::JoinMemItem(CProject* project) {
    using join_mem_item::label;
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pNameLabel = label(*this, kNameBase, "-", true, 1);
    // No pointer is kept to this caption, as its text does not change.
    label(*this, kCaptionBase, "镖队战力", true, 2);
    m_pPowerLabel = label(*this, kPowerBase, "0", false, 0);
    m_pStateLabel = label(*this, kStateBase, "-", false, 1);
}

JoinMemItem::~JoinMemItem() {
    clearResource();
}

void JoinMemItem::clearResource() {
    join_mem_item::drop(*this, m_pHeadAction);
    join_mem_item::drop(*this, m_pSignMark);
}

void JoinMemItem::bindData(const ORVL::THotDataInfo& hot, const ORVL::TLeaguePlayersDb& member) {
    m_stHotData = hot;
    m_stMember = member;
    // Dropped before the configuration is asked for, so a bind without one leaves no portrait
    // rather than the previous member's.
    join_mem_item::drop(*this, m_pHeadAction);

    const int general = TextUtil::strToInt(CommData::getHotDataValue(hot, ORVL::HOT_DATA_HEAD_PIC, "10001"));
    // Used twice, for the portrait and for the colour of the name, so the two agree.
    const int quality = TextUtil::strToInt(CommData::getHotDataValue(hot, join_mem_item::kHotQuality, "3"));
    if (ConfigManager* config = panelConfig())
        m_pHeadAction = getPetAction(*config, general, kPortraitKind, true, quality);
    if (m_pHeadAction != nullptr) {
        // Places the portrait inside its frame, the inset added on both axes; without a frame in
        // the layout it keeps the position it came with.
        if (CABase* frame = panelLayoutBase(*this, kStudioScene, 1, kHeadFrameBase))
            m_pHeadAction->setPosition(frame->getX() + kHeadInset, frame->getY() + kHeadInset);
        m_pHeadAction->setFocusable(false);
        append(m_pHeadAction);
    }

    m_pNameLabel->setString(plainText(CommData::getHotDataValue(hot, ORVL::HOT_DATA_NICK, "-")).c_str());
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(quality)));
    m_pPowerLabel->setString(CommData::getHotDataValue(hot, ORVL::HOT_DATA_FIGHT_SCORE, "0").c_str());

    ORVL::TCityBattleLeaguerInfo entry;
    getJoinStatus(member.uid, entry);

    // Removing the old mark first keeps a rebound cell from piling up one mark per bind.
    join_mem_item::drop(*this, m_pSignMark);
    m_pSignMark = copyProjectAction(getProject(), kSignObject, kSignAction);
    if (m_pSignMark != nullptr) {
        m_pSignMark->setFocusable(false);
        m_pSignMark->setPosition(kSignX, kSignY);
        append(m_pSignMark);
    }

    // Holds for states 1 and 2, assigned or still waiting for a place; only the default branch
    // clears it.
    bool signedIn = true;
    switch (entry.joinStatus) {
    // The record has ids only, so both names are looked up: city A and battle B read as "(A B)".
    case 2: {
        ORVL::TCityCF city;
        getCityCf(entry.cityId, city);
        ORVL::TCityBattleSceneCF battle;
        getCityBattleSceneCF(entry.areaId, battle);
        m_pStateLabel->setString(("(" + city.name + " " + battle.name + ")").c_str());
        m_pStateLabel->setFrontColor(kAssignedColour);
        break;
    }
    case 1:
        m_pStateLabel->setString("(未分配)");
        m_pStateLabel->setFrontColor(kWaitingColour);
        break;
    // State 0 lands here as the normal case without a log line; a state of 7, say, is logged and
    // then shown the same way.
    default:
        // A state the server should not send reads as not signed in.
        if (entry.joinStatus != 0)
            appLog("JoinMemItem: member %s has unknown battle state %d\n", member.uid.c_str(), entry.joinStatus);
        m_pStateLabel->setString("(未签到)");
        m_pStateLabel->setFrontColor(kWaitingColour);
        signedIn = false;
        break;
    }
    // Set at the end because the switch decides it, and skipped when the mark could not be copied.
    if (m_pSignMark != nullptr)
        m_pSignMark->setVisible(signedIn);
}

} // namespace tessel
