/*
 * Shows one team art's studied level, ceiling, bonuses and next cost, and turns a press on the
 * study button into a request by the owning room. bindData must run first: it copies the member's
 * level and contribution out of CommData into fields, and the checks behind the button work on
 * those copies. The row never changes a level itself; the room rebuilds its rows after the
 * server's answer, which brings in new values.
 */
#include "CheatRoomItem.h"

#include <climits>
#include <string>

#include "CSprite.h"
#include "CheatStudyRoom.h"
#include "CommData.h"
#include "ConfLeague.h"
#include "ImageText.h"
#include "LeagueCommon.h"
#include "PanelLayout.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace CheatRoomItemLocal {
const int kRichFont = 18;
const int kCostFont = 16;
const int64_t kKeyColour = 4294962587;   // 0xFFFFED9B
const int64_t kWhiteColour = 4294967295; // 0xFFFFFFFF
const char* const kArtNames[] = {"镖队气血", "镖队外攻", "镖队内攻", "镖队外防", "镖队内防", "镖队火攻",
                                 "镖队火抗", "镖队水攻", "镖队水抗", "镖队木攻", "镖队木抗"};

// Ids 1 to 11 map to array entries 0 to 10, so id 1 gives the first name and id 11 the last. Any
// other id gives an empty string rather than null, which keeps the concatenation in getOutStr
// valid.
const char* artName(int artId) {
    return artId >= 1 && artId <= 11 ? kArtNames[artId - 1] : "";
}
// The level after a studied one from the server; held at the top of int32.
int32_t nextLevel(int32_t level) {
    return level < INT32_MAX ? level + 1 : INT32_MAX;
}
} // namespace CheatRoomItemLocal

CheatRoomItem::CheatRoomItem(StudioWindow* room) : m_pRoom(dynamic_cast<CheatStudyRoom*>(room)) {
    // The project has to be set before the scene is loaded and the digit glyphs are looked up
    // through getProject below.
    if (room != nullptr)
        setProject(room->getProject());
    loadMapScene(kStudioScene, true);
    m_pIconSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kIconTag));
    if (m_pIconSprite != nullptr) {
        m_pIconSprite->setFocusable(false);
        m_pIconSprite->m_bPressEffect = false;
    }
    m_pStudyButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kStudyTag));
    // The button calls doUpgrade on this row directly, so a study press does not depend on the
    // room's itemAction.
    if (m_pStudyButton != nullptr)
        m_pStudyButton->registerItemActionCallback(this, itemaction_selector(CheatRoomItem::doUpgrade));
    auto text = [this](int base, const char* first, int font) {
        StringItem* label = panelValueLabel(*this, kStudioScene, base, first, 0, font);
        label->setSupportRichTxt(true);
        addToRecycleList(label);
        return label;
    };
    m_pLevelText = text(kLevelBase, "等级-/10", kFactory);
    m_pEffectText = text(kEffectBase, "-", kFactory);
    m_pNextEffectText = text(kNextEffectBase, "-", kFactory);
    m_pCostText = text(kCostBase, "-", CheatRoomItemLocal::kCostFont);
    // Without the glyph sprite the row has no digit display, and m_pLevelDigits stays null;
    // bindData checks for that.
    if (auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject))) {
        m_pLevelDigits =
            new ImageText(new std::string("0123456789"), glyphs, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kDigitsBase)) {
            m_pLevelDigits->setPosition(place->getX(), place->getY());
            m_pLevelDigits->setSize(place->getWidth(), place->getHeight());
        }
        m_pLevelDigits->setFocusable(false);
        append(m_pLevelDigits);
        addToRecycleList(m_pLevelDigits);
    }
}

CheatRoomItem::~CheatRoomItem() = default;

int32_t CheatRoomItem::nextCost() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    const auto art = data->m_stConfData.cheatsPractices.find(m_nArtId);
    // The maximum level is excluded before the lookup adds 1 to it, since that addition would
    // overflow int32. It costs 0, like an art or level that has no row.
    if (art == data->m_stConfData.cheatsPractices.end() || m_nLevel == INT32_MAX)
        return 0;
    const auto row = art->second.find(m_nLevel + 1);
    return row != art->second.end() ? row->second.contributionCost : 0;
}

void CheatRoomItem::bindData(int artId) {
    using namespace CheatRoomItemLocal;
    m_nArtId = artId;
    if (m_pIconSprite != nullptr)
        m_pIconSprite->SetSubIndex(artId);
    // The values are reset before any lookup, so a row bound again does not keep the previous
    // art's level or contribution when the new one has no record.
    m_nLevel = 0;
    m_nMaxLevel = kDefaultCeiling;
    m_nBangGong = 0;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    if (const ORVL::TLeaguePlayersDb* own = leagueOwnMember(*data)) {
        m_stMember = *own;
        m_nBangGong = own->contribution;
    }
    const auto studied = data->m_stProfile.leagueSelf.practices.find(artId);
    if (studied != data->m_stProfile.leagueSelf.practices.end()) {
        m_stPractice = studied->second;
        m_nLevel = studied->second.level;
    }
    const auto held = data->m_stLeagueData.practices.find(artId);
    // A league without an entry for the art counts as having it at level 1, and that level also
    // selects the ceiling row below.
    const int32_t leagueLevel = held != data->m_stLeagueData.practices.end() ? held->second.level : 1;
    if (m_pLevelDigits != nullptr)
        m_pLevelDigits->setString(std::to_string(leagueLevel).c_str());
    const auto art = data->m_stConfData.cheats.find(artId);
    if (art != data->m_stConfData.cheats.end()) {
        const auto row = art->second.find(leagueLevel);
        // An art missing from the table keeps the default ceiling of 10, but an art present
        // without a row for the league's level gets 0. canUpgrade then refuses at once, since even
        // level 0 is not below 0.
        m_nMaxLevel = row != art->second.end() ? row->second.practiceLimit : 0;
    }
    const std::string key = metaTag(kRichFont, kKeyColour);
    const std::string white = metaTag(kRichFont, kWhiteColour);
    m_pLevelText->setString(
        (key + "修炼重数  " + white + std::to_string(m_nLevel) + "/" + std::to_string(m_nMaxLevel)).c_str());
    getOutStr(m_pEffectText, artId, m_nLevel);
    // The second text is for the level after the current one: at level 4 the two lines show the
    // bonuses of levels 4 and 5.
    getOutStr(m_pNextEffectText, artId, nextLevel(m_nLevel));
    m_pCostText->setString((key + "消耗 " + white + std::to_string(nextCost()) + key + " 帮贡").c_str());
}

void CheatRoomItem::getOutStr(StringItem* text, int artId, int level) {
    using namespace CheatRoomItemLocal;
    if (text == nullptr)
        return;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // The top ceiling is the row under the row count - 1; an art without rows or
    // without that row has none to pass, so its effect shows.
    const auto own = data->m_stConfData.cheats.find(m_nArtId);
    // The maximum text appears only when the level exceeds that ceiling. With four rows the one
    // under key 3 is read; if its limit is 30, level 30 still shows its bonus and level 31 shows
    // the text. The ceiling comes from m_nArtId and the bonus from artId, which bindData passes as
    // the same id.
    if (own != data->m_stConfData.cheats.end() && !own->second.empty()) {
        const auto top = own->second.find(static_cast<int32_t>(own->second.size()) - 1);
        if (top != own->second.end() && top->second.practiceLimit < level) {
            text->setString("已达最大等级");
            return;
        }
    }
    std::string out = metaTag(kRichFont, kKeyColour) + artName(artId);
    const auto bonus = data->m_stConfData.cheatsPractices.find(artId);
    if (bonus != data->m_stConfData.cheatsPractices.end()) {
        const auto row = bonus->second.find(level);
        out += metaTag(kRichFont, kWhiteColour) + "  +" +
               std::to_string(row != bonus->second.end() ? row->second.attributeBonus : 0);
    }
    text->setString(out.c_str());
}

bool CheatRoomItem::canUpgrade() {
    // The ceiling is checked before the contribution, so a member at 10 of 10 is told about the
    // limit even when short of contribution. Having exactly the cost is enough: 50 held against a
    // cost of 50 passes.
    if (m_nLevel >= m_nMaxLevel) {
        Toast::showText("可修炼重数已达到上限");
        return false;
    }
    if (m_nBangGong >= nextCost())
        return true;
    Toast::showText("帮贡不足，不能修炼");
    return false;
}

bool CheatRoomItem::doUpgrade(XAPPNode*, XAPPNode*) {
    // A row whose owner is not a CheatStudyRoom has a null m_pRoom; the press is still reported as
    // handled, but nothing is sent.
    if (canUpgrade() && m_pRoom != nullptr)
        m_pRoom->onRequestStudy(m_nArtId);
    return true;
}

} // namespace tessel
