/*
 * Builds one roster row and fills it from two records: the player's hot data (portrait, name,
 * badge number, power, last online time) and the league's member entry (donation and user id). The
 * constructor makes the five labels once; bindData can then run repeatedly on the same row,
 * changing their texts but rebuilding the portrait and the digits. Position and buttons come from
 * the member list in CommData, so a row shows a changed position only after another bind.
 */
#include "LeagueMemItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "ImageText.h"
#include "LeaguePosition.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kLeagueMemPortraitKind = 2;
const int kLeagueMemPortraitShift = 8;
const int kLeagueMemBadgeDx = 10;
const int kLeagueMemBadgeDy = 5;
const float kLeagueMemBadgeScale = 0.8f;
const int kLeagueMemDigitsDrop = 7;
const float kLeagueMemDigitsScale = 0.6f;
// Hot-data key of the last online moment, server seconds.
const int32_t kLeagueMemLastOnline = 6;

CSprite* leagueMemSprite(LeagueMemItem& row, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(row, LeagueMemItem::kStudioScene, tag));
}
void leagueMemShow(CSprite* sprite, bool shown) {
    if (sprite != nullptr)
        sprite->setVisible(shown);
}
} // namespace

LeagueMemItem::LeagueMemItem(StudioWindow* parent) : m_pParentWindow(parent) {
    if (parent != nullptr)
        setProject(parent->getProject());
    loadMapScene(kStudioScene, true);
    // The pointers stand in the order of layout tags 0 to 3, so the loop can store each label in
    // its member. Reordering them would put values in each other's places.
    StringItem** values[] = {&m_pNameText, &m_pPowerText, &m_pDonateText, &m_pPositionText};
    for (int tag = 0; tag < 4; ++tag) {
        StringItem* label = panelValueLabel(*this, kStudioScene, tag, "", 0, kFactory);
        label->setAlign(1);
        label->setFocusable(false);
        addToRecycleList(label);
        *values[tag] = label;
    }
    m_pOnlineText = panelKeyLabel(*this, kStudioScene, 4, "-", 0, kFactory);
    m_pOnlineText->setAlign(1);
    m_pOnlineText->setFocusable(false);
    addToRecycleList(m_pOnlineText);
}

LeagueMemItem::~LeagueMemItem() {
    dropPortrait();
    dropDigits();
}

// The portrait is not on the recycle list, so this is where it is released. It leaves the window
// before the delete, so that the window holds no freed child, and the null makes a second call
// harmless.
void LeagueMemItem::dropPortrait() {
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
        m_pPortrait = nullptr;
    }
}

void LeagueMemItem::dropDigits() {
    if (m_pLevelDigits != nullptr) {
        remove(m_pLevelDigits);
        delete m_pLevelDigits;
        m_pLevelDigits = nullptr;
    }
}

void LeagueMemItem::bindData(const ORVL::THotDataInfo& hotData, const ORVL::TLeaguePlayersDb& entry) {
    m_stHotData = hotData;
    m_stPlayer = entry;
    CommData* data = panelCommData();

    dropPortrait();
    // A missing key falls back to general 10001 and style 3, so a player without head data still
    // gets a portrait looked up.
    const int32_t general = TextUtil::strToInt(CommData::getHotDataValue(hotData, ORVL::HOT_DATA_HEAD_PIC, "10001"));
    const int32_t look = TextUtil::strToInt(CommData::getHotDataValue(hotData, ORVL::HOT_DATA_HEAD_STYLE, "3"));
    ConfigManager* config = panelConfig();
    // Without a configuration or a picture the pointer stays null; the row logs it and fills in
    // the rest.
    m_pPortrait = config != nullptr ? getPetAction(*config, general, kLeagueMemPortraitKind, true, look) : nullptr;
    if (m_pPortrait == nullptr) {
        appLog("LeagueMemItem: studio scene %d: general %d has no portrait\n", kStudioScene, general);
    } else {
        if (CSprite* place = leagueMemSprite(*this, kPortraitTag))
            m_pPortrait->setPosition(place->getX() + kLeagueMemPortraitShift, place->getY() + kLeagueMemPortraitShift);
        m_pPortrait->setFocusable(false);
        append(m_pPortrait);
    }

    m_pNameText->setString(plainText(CommData::getHotDataValue(hotData, ORVL::HOT_DATA_NICK, "-")).c_str());

    const int32_t badgeNumber = TextUtil::strToInt(CommData::getHotDataValue(hotData, ORVL::HOT_DATA_VIP_LVL, "0"));
    CSprite* badge = leagueMemSprite(*this, kBadgeTag);
    if (badge != nullptr) {
        badge->m_bPressEffect = false;
        // The frame and the digits go together: number 0 shows frame 1 and hides the digits, while
        // 7 shows frame 0 with "7" drawn on it.
        badge->SetSubIndex(badgeNumber == 0 ? 1 : 0);
        // Moved from its studio place once: a second bind leaves it there.
        if (!m_bBadgePlaced) {
            badge->setPosition(badge->getX() + kLeagueMemBadgeDx, badge->getY() + kLeagueMemBadgeDy);
            badge->setScale(kLeagueMemBadgeScale);
            m_bBadgePlaced = true;
        }
    }
    dropDigits();
    CSprite* digitsPlace = leagueMemSprite(*this, kDigitsTag);
    if (digitsPlace != nullptr) {
        digitsPlace->m_bPressEffect = false;
        // This studio sprite only marks the place of the number; the drawn digits take its
        // position, 7 points lower.
        digitsPlace->setVisible(false);
    }
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject));
    if (glyphs != nullptr) {
        // The characters and the index array run in parallel, ten of each, so digit 3 is drawn
        // with index 3.
        m_pLevelDigits =
            new ImageText(new std::string("0123456789"), glyphs, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
        if (digitsPlace != nullptr)
            m_pLevelDigits->setPosition(digitsPlace->getX(), digitsPlace->getY() + kLeagueMemDigitsDrop);
        m_pLevelDigits->setScale(kLeagueMemDigitsScale);
        m_pLevelDigits->setFocusable(false);
        m_pLevelDigits->setString(std::to_string(badgeNumber).c_str());
        append(m_pLevelDigits);
        m_pLevelDigits->setVisible(badgeNumber != 0);
    }

    m_pPowerText->setString(CommData::getHotDataValue(hotData, ORVL::HOT_DATA_FIGHT_SCORE, "0").c_str());
    m_pDonateText->setString(std::to_string(entry.totalContribution).c_str());
    // The position is looked up by user id in the league's current list, not read from entry. An
    // id no longer in the list gives 0, which shows "未知" and no buttons.
    const int32_t position = data != nullptr ? leaguePositionOf(*data, entry.uid) : 0;
    m_pPositionText->setString(getPositon(position).c_str());
    std::string online;
    msgTimeToStr(TextUtil::strToInt(CommData::getHotDataValue(hotData, kLeagueMemLastOnline, "0")), online);
    m_pOnlineText->setString(online.c_str());

    // Without CommData the own id is empty and the own position 0, so the buttons are hidden. The
    // empty check at the background keeps an entry without an id from then being marked as the
    // player's own row.
    const std::string own = data != nullptr ? std::to_string(data->m_stLoginParam.uid) : std::string();
    const int32_t ownPosition = data != nullptr ? leaguePositionOf(*data, own) : 0;
    const bool buttons = leagueMayManage(ownPosition, position);
    leagueMemShow(leagueMemSprite(*this, kKickTag), buttons);
    leagueMemShow(leagueMemSprite(*this, kAppointTag), buttons);
    leagueMemShow(leagueMemSprite(*this, kNoRightTag), !buttons);

    if (CSprite* background = leagueMemSprite(*this, kBackgroundTag)) {
        background->m_bPressEffect = false;
        background->setFocusable(false);
        background->SetSubIndex(!own.empty() && entry.uid == own ? 1 : 0);
    }
}

} // namespace tessel
