/*
 * Draws one league as a list row and decides which of its three buttons the player sees. The
 * constructor builds the labels and finds the sprites once; bindData then fills them from one
 * hot-data record. It stores the entry conditions first, because checkCondtion compares the player
 * with those fields. The result chooses between the condition text and the declaration and feeds
 * setApply, which can also be called alone to switch the buttons.
 */
#include "LeagueListItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SplitStr.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace {
const uint32_t kLeagueRowNameColour = 0xFFFCD54D;
const int kLeagueRowInfoFont = 16;
const int kLeagueRowMarkupFont = 18;
const int32_t kLeagueRowMet = static_cast<int32_t>(0xFF00FF00);
const int32_t kLeagueRowPlain = static_cast<int32_t>(0xFFFFFFFF);
const char* const kLeagueRowNoDeclaration = "该帮派暂无宣言...";

// Null when the tag has no sprite or another kind of node; leagueRowShow and leagueRowFrame skip
// null, so a missing picture does not stop the row.
CSprite* leagueRowSprite(LeagueListItem& row, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(row, LeagueListItem::kStudioScene, tag));
}
void leagueRowShow(CSprite* sprite, bool shown) {
    if (sprite != nullptr)
        sprite->setVisible(shown);
}
void leagueRowFrame(CSprite* sprite, int frame) {
    if (sprite != nullptr)
        sprite->SetSubIndex(frame);
}
} // namespace

LeagueListItem::LeagueListItem(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    // The index is the layout tag, so this order must follow the studio scene; tag 0, the name,
    // alone gets its own colour.
    StringItem** values[] = {&m_pNameText, &m_pLevelText, &m_pTimeText, &m_pMemberText};
    for (int tag = 0; tag < 4; ++tag) {
        StringItem* label =
            panelValueLabel(*this, kStudioScene, tag, "-", tag == 0 ? kLeagueRowNameColour : 0, kFactory);
        label->setAlign(1);
        label->setFocusable(false);
        addToRecycleList(label);
        *values[tag] = label;
    }
    m_pInfoText = panelKeyLabel(*this, kStudioScene, kInfoBase, "-", 0, kLeagueRowInfoFont);
    // Needed for the colour tags that bindData puts into the condition text.
    m_pInfoText->setSupportRichTxt(true);
    m_pInfoText->setFocusable(false);
    addToRecycleList(m_pInfoText);
    m_pApplyBtn = leagueRowSprite(*this, kApplyTag);
    m_pCancelBtn = leagueRowSprite(*this, kCancelTag);
    m_pEnterBtn = leagueRowSprite(*this, kEnterTag);
    m_pConditionMark = leagueRowSprite(*this, kConditionMarkTag);
    m_pDeclarationMark = leagueRowSprite(*this, kDeclarationMarkTag);
    for (CSprite* mark : {m_pConditionMark, m_pDeclarationMark})
        if (mark != nullptr)
            mark->m_bPressEffect = false;
    // Until bindData runs, the row offers only the apply button.
    leagueRowShow(m_pEnterBtn, false);
    leagueRowShow(m_pApplyBtn, true);
    leagueRowShow(m_pCancelBtn, false);
}

LeagueListItem::~LeagueListItem() = default;

void LeagueListItem::bindData(const ORVL::THotDataInfo& info) {
    m_stHotData = info;
    // Four numbers joined by "_": direct entry, lowest level, lowest power, lowest VIP.
    // "1_20_5000_3" admits a player directly from level 20, power 5000 and VIP 3. The size tests
    // guard each index against a shorter list.
    const std::vector<int32_t> quick = splitStr<int32_t>(CommData::getHotDataValue(info, 106, "0_1_0_0"), "_", false);
    if (!quick.empty())
        m_bDirectEnter = quick[0] != 0;
    if (quick.size() >= 2)
        m_nMinLevel = quick[1];
    if (quick.size() >= 3)
        m_nMinPower = quick[2];
    if (quick.size() >= 4)
        m_nMinVip = quick[3];
    if (m_pConditionMark != nullptr)
        m_pConditionMark->setFocusable(false);

    m_pNameText->setString(plainText(CommData::getHotDataValue(info, 101, "-")).c_str());
    m_nLevel = TextUtil::strToInt(CommData::getHotDataValue(info, 102, "0"));
    m_pLevelText->setString(("Lv." + std::to_string(m_nLevel)).c_str());
    m_nTime = TextUtil::strToInt(CommData::getHotDataValue(info, 103, "0"));
    std::string when;
    msgTimeToStr(m_nTime, when);
    m_pTimeText->setString(when.c_str());

    CommData* data = panelCommData();
    ORVL::TLeagueCF row;
    // Without data or a row for the level the limit is 0, so even a count of 0 fails the test
    // below and direct entry is not offered.
    const int32_t limit = data != nullptr && data->getLeagueCF(m_nLevel, row) != 0 ? row.memberLimit : 0;
    const int32_t count = TextUtil::strToInt(CommData::getHotDataValue(info, 104, "0"));
    m_pMemberText->setString((std::to_string(count) + "/" + std::to_string(limit)).c_str());
    const bool canEnter = count < limit && checkCondtion();

    CABase* infoPlace = panelLayoutBase(*this, kStudioScene, 0, canEnter ? kConditionBase : kInfoBase);
    if (canEnter) {
        const std::string met = metaTag(kLeagueRowMarkupFont, unsignedColour(kLeagueRowMet));
        const std::string plain = metaTag(kLeagueRowMarkupFont, unsignedColour(kLeagueRowPlain));
        // With 20, 5000 and 3 the player reads "镖局20级以上，战力5000以上，VIP3以上，可直接加入", the conditions in
        // the met colour and each "以上，" in the plain one.
        const std::string text = met + "镖局" + std::to_string(m_nMinLevel) + "级" + plain + "以上，" + met + "战力" +
                                 std::to_string(m_nMinPower) + plain + "以上，" + met + "VIP" +
                                 std::to_string(m_nMinVip) + plain + "以上，" + met + "可直接加入";
        m_pInfoText->setString(text.c_str());
        leagueRowFrame(m_pConditionMark, 1);
        leagueRowFrame(m_pDeclarationMark, 0);
    } else {
        const std::string declaration = plainText(CommData::getHotDataValue(info, 105, ""));
        m_pInfoText->setString(declaration.empty() ? kLeagueRowNoDeclaration : declaration.c_str());
        leagueRowFrame(m_pConditionMark, 0);
        leagueRowFrame(m_pDeclarationMark, 1);
    }
    // Both texts share one label, so it moves sideways to the place chosen above and keeps its
    // height.
    if (infoPlace != nullptr)
        m_pInfoText->setPosition(infoPlace->getX(), m_pInfoText->getY());

    std::string id = info.uid;
    // "L123" becomes "123" and then the number 123, the form in which the applied ids are
    // searched. An id without the letter is parsed as it stands.
    const std::string::size_type l = id.find('L');
    if (l != std::string::npos)
        id.erase(l, 1);
    m_nLeagueId = TextUtil::strToInt(id);
    m_bApplied = false;
    if (data != nullptr) {
        const std::vector<int32_t>& applied = data->m_stProfile.leagueSelf.appliedLeagueIds;
        m_bApplied = std::find(applied.begin(), applied.end(), m_nLeagueId) != applied.end();
    }
    setApply(m_bApplied, canEnter);
}

// Tells whether this player may join without applying. A player already in a league fails at
// leagueId, and the minimums are inclusive: level 20 meets a minimum of 20.
bool LeagueListItem::checkCondtion() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const ORVL::TProfileDb& profile = data->m_stProfile;
    return profile.leagueSelf.leagueId == 0 && m_bDirectEnter && profile.avatarLvl >= m_nMinLevel &&
           data->getTotalScore() >= m_nMinPower && profile.vip.vipLvl >= m_nMinVip;
}

// Shows just one of the three buttons. canEnter wins over applied, so a player who has applied and
// meets the conditions sees enter, not cancel.
void LeagueListItem::setApply(bool applied, bool canEnter) {
    m_bApplied = applied;
    leagueRowShow(m_pEnterBtn, canEnter);
    leagueRowShow(m_pApplyBtn, !canEnter && !applied);
    leagueRowShow(m_pCancelBtn, !canEnter && applied);
}

} // namespace tessel
