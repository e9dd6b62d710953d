/*
 * Fills one player's summary card for the cells derived from it. The constructor loads the scene
 * copy and makes the labels with placeholder values; setData may then be called repeatedly, and
 * each call drops the old figure, keeps a copy of the player's data, builds a new figure and
 * rewrites the texts, digits and badge. Absent data fields fall back to defaults, and an absent
 * figure is only logged, so the rest of the card still fills.
 */
#include "FriendCell.h"

#include <cstdint>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {
// The figure kind of a list portrait.
const int kFriendCellFigureKind = 2;

StringItem* friendCellText(FriendCell& cell, int sceneId, int base, const std::string& text, bool key) {
    StringItem* label = key ? panelKeyLabel(cell, sceneId, base, text, 0, kFactory)
                            : panelValueLabel(cell, sceneId, base, text, 0, kFactory);
    if (!key)
        label->setAlign(1);
    label->setFocusable(false);
    cell.addToRecycleList(label);
    return label;
}
} // namespace

FriendCell::FriendCell(CProject* project, int sceneId, int badgeTag, const std::string& nickPlaceholder)
    : m_nSceneId(sceneId), m_nBadgeTag(badgeTag) {
    setProject(project);
    loadMapScene(sceneId, true);
    m_pNickText = friendCellText(*this, sceneId, kNickBase, nickPlaceholder, false);
    friendCellText(*this, sceneId, kLevelLabelBase, "镖局等级", true);
    m_pLevelText = friendCellText(*this, sceneId, kLevelBase, "0", false);
    friendCellText(*this, sceneId, kPowerLabelBase, "镖队战力", true);
    m_pPowerText = friendCellText(*this, sceneId, kPowerBase, "0", false);
    friendCellText(*this, sceneId, kBeautyLabelBase, "缠绵红颜", true);
    m_pBeautyText = friendCellText(*this, sceneId, kBeautyBase, "0", false);

    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject));
    if (glyphs != nullptr) {
        // Characters map to frames of the digit picture by position, so "12" draws frames 1 and 2.
        // If the project lacks the picture, m_pVipDigits stays null and setData skips it.
        m_pVipDigits =
            new ImageText(new std::string("0123456789"), glyphs, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
        if (CABase* place = panelLayoutBase(*this, sceneId, 0, kVipDigitsBase)) {
            m_pVipDigits->setPosition(place->getX(), place->getY());
            m_pVipDigits->setSize(place->getWidth(), place->getHeight());
        }
        m_pVipDigits->setFocusable(false);
        m_pVipDigits->setVisible(false);
        append(m_pVipDigits);
        addToRecycleList(m_pVipDigits);
    }
    if (CSprite* badge = layoutSprite(badgeTag)) {
        badge->setFocusable(false);
        badge->m_bPressEffect = false;
    }
}

FriendCell::~FriendCell() {
    clearResource();
}

CSprite* FriendCell::layoutSprite(int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(*this, m_nSceneId, tag));
}

// The figure is not put on the recycle list, so it is deleted here, both on new data and from the
// destructor. It leaves the child list first, or the cell would keep a dangling child. With no
// figure the call does nothing.
void FriendCell::clearResource() {
    if (m_pHeadFigure == nullptr)
        return;
    remove(m_pHeadFigure);
    delete m_pHeadFigure;
    m_pHeadFigure = nullptr;
}

void FriendCell::setData(const ORVL::THotDataInfo& info) {
    clearResource();
    m_stHotData = info;

    const int32_t general = TextUtil::strToInt(CommData::getHotDataValue(info, ORVL::HOT_DATA_HEAD_PIC, "0"));
    const int32_t style = TextUtil::strToInt(CommData::getHotDataValue(info, ORVL::HOT_DATA_HEAD_STYLE, "3"));
    ConfigManager* config = panelConfig();
    m_pHeadFigure = config != nullptr ? getPetAction(*config, general, kFriendCellFigureKind, true, style) : nullptr;
    if (m_pHeadFigure == nullptr) {
        appLog("FriendCell: studio scene %d: general %d style %d has no figure\n", m_nSceneId, general, style);
    } else {
        if (CABase* anchor = panelLayoutBase(*this, m_nSceneId, 0, kFigureBase))
            m_pHeadFigure->setPosition(anchor->getX(), anchor->getY());
        m_pHeadFigure->setFocusable(false);
        append(m_pHeadFigure);
        // Appending put the new figure above the older children, so a derived cell has to raise
        // its own parts again on every setData, not just once.
        raiseOverFigure();
    }

    const std::string vip = CommData::getHotDataValue(info, ORVL::HOT_DATA_VIP_LVL, "0");
    // Level "3" shows the digits and badge frame 0; "0", which also stands in for an absent field,
    // hides the digits and picks frame 1.
    const bool hasVip = TextUtil::strToInt(vip) >= 1;
    if (m_pVipDigits != nullptr) {
        m_pVipDigits->setString(vip.c_str());
        m_pVipDigits->setVisible(hasVip);
    }
    if (CSprite* badge = layoutSprite(m_nBadgeTag))
        badge->SetSubIndex(hasVip ? 0 : 1);

    m_pNickText->setString(plainText(CommData::getHotDataValue(info, ORVL::HOT_DATA_NICK, "无名大侠")).c_str());
    m_pLevelText->setString(CommData::getHotDataValue(info, ORVL::HOT_DATA_LVL, "1").c_str());
    m_pPowerText->setString(CommData::getHotDataValue(info, ORVL::HOT_DATA_FIGHT_SCORE, "0").c_str());
    m_pBeautyText->setString(CommData::getHotDataValue(info, ORVL::HOT_DATA_BEAUTY_CNT, "0").c_str());
}

bool FriendCell::itemAction(Component* source, Component* owner) {
    // The base call passes the click on to the listener and its result is dropped; the return
    // value says only whether a sprite of this cell was clicked.
    Component::itemAction(source, owner);
    return owner == this && dynamic_cast<CSprite*>(source) != nullptr;
}

} // namespace tessel
