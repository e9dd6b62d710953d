/*
 * Fills the two kinds of row in the blood battle's ranking pop-up from server records and the
 * configuration. Each row loads its studio scene and makes its lasting labels once, and bindData
 * then writes one record into it. A ranking row adds its picture and name on the first bind that
 * finds the configuration. An award row drops and rebuilds its packet entries on each bind, then
 * works out from the player's rank state whether to show the claim button or the marker.
 */
#include "BloodBattleRankRows.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "ConfSocial.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "PacketEntryAward.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "RankRowParts.h"
#include "RankDayAward.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace blood_battle_rank_rows {

const int kCentred = 1;
const size_t kShownEntries = 2;
const int32_t kEntryTimes = 1;

// The label goes both into the row and onto its recycle list; the destructors here don't delete
// such labels. Without focus it can't take a tap meant for the row.
StringItem* keep(StudioWindow& row, StringItem* label) {
    label->setFocusable(false);
    row.append(label);
    row.addToRecycleList(label);
    return label;
}

} // namespace blood_battle_rank_rows

// ---- ranking rows ---------------------------------------------------------------

BloodyBattleRankItem::BloodyBattleRankItem(SceneBase* scene) : m_pScene(scene) {
    using namespace blood_battle_rank_rows;
    // The project is set before the scene is loaded, and the parts are built last because they are
    // placed on that scene's layout.
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    const RankRowParts parts = buildRankRowParts(*this);
    m_pLevelNumber = parts.digits;
    m_pScoreText = parts.value;
    m_pHonorText = parts.line;
    m_pPowerText = parts.power;
    m_pRankText = parts.rank;
}

BloodyBattleRankItem::~BloodyBattleRankItem() = default;

void BloodyBattleRankItem::bindData(const ORVL::TArenaUserData& user) {
    using namespace blood_battle_rank_rows;
    m_stUser = user;
    m_pRankText->setString(("第" + std::to_string(user.rank) + "名").c_str());
    m_pRankText->setVisible(true);
    if (auto* back = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBackSprite))) {
        back->setFocusable(false);
        back->m_bPressEffect = false;
        back->SetSubIndex(kBackFrame);
    }
    ConfigManager* config = panelConfig();
    // Both pointers are tested because the name is made even when no picture comes back; testing
    // the picture alone would add a second name on the next bind. Without a configuration nothing
    // is made, and a later bind tries again.
    if (m_pHeadAction == nullptr && m_pNameText == nullptr && config != nullptr) {
        m_pHeadAction = getPetAction(*config, user.petId, 2, true, user.appearance);
        if (m_pHeadAction != nullptr) {
            // The picture is scaled by height alone, so it keeps its proportions: a figure 120
            // high on a base 60 high gets 0.5. The casts matter, as whole-number division would
            // give 0 there.
            if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, kPictureBase)) {
                // A general without a figure has an empty picture: it keeps scale 1.
                if (m_pHeadAction->getHeight() > 0)
                    m_pHeadAction->setScale(static_cast<float>(b->getHeight()) /
                                            static_cast<float>(m_pHeadAction->getHeight()));
                m_pHeadAction->setPosition(b->getX(), b->getY());
            }
            m_pHeadAction->setFocusable(false);
            append(m_pHeadAction);
            addToRecycleList(m_pHeadAction);
        }
        m_pNameText =
            keep(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), plainText(user.name)));
        m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(user.appearance)));
        m_pNameText->setAlign(kCentred);
    }
    m_pLevelNumber->setString(std::to_string(user.topListValue).c_str());
    m_pScoreText->setString("9999");
    if (CommData* data = panelCommData())
        if (const ORVL::TPvpCDAward* pay = conf::findPvpCDAward(data->m_stConfData, user.sectId, user.rank))
            m_pHonorText->setString(("30分钟+" + std::to_string(pay->honor) + "荣誉").c_str());
    m_pPowerText->setString(std::to_string(user.fightPower).c_str());
}

// ---- award rows -------------------------------------------------------------------

BloodBattleRankAwardItem::BloodBattleRankAwardItem(SceneBase* scene) : m_pScene(scene) {
    using namespace blood_battle_rank_rows;
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pRankText = keep(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "-"));
    m_pRankText->setAlign(kCentred);
}

// Only the packet entries need freeing here; the rank label is on the recycle list.
BloodBattleRankAwardItem::~BloodBattleRankAwardItem() {
    clear();
}

// Each part leaves the window before it is deleted, so the window never holds a freed child.
// Emptying the list lets a rebind and the destructor both call this without deleting twice.
void BloodBattleRankAwardItem::clear() {
    for (Component* part : m_vParts) {
        remove(part);
        delete part;
    }
    m_vParts.clear();
}

void BloodBattleRankAwardItem::bindData(const ORVL::TPvpWeekAward& row) {
    using namespace blood_battle_rank_rows;
    // The old entries go first and the claim flag falls back to false, so each early return below
    // leaves the row unclaimable.
    clear();
    m_bCanClaim = false;
    m_stAward = row;
    m_pRankText->setString(conf::rankRangeText(row.rankFrom, row.rankEnd).c_str());
    CommData* data = panelCommData();
    CABase* claim = panelSceneSprite(*this, kStudioScene, kClaimSprite);
    CABase* marker = panelSceneSprite(*this, kStudioScene, kMarkerSprite);
    if (data == nullptr)
        return;
    auto packet = data->m_stConfData.packetInfos.find(row.packetId);
    if (packet != data->m_stConfData.packetInfos.end()) {
        // A packet with fewer than two entries shows what it has, and an empty one shows nothing.
        const size_t shown = std::min(kShownEntries, packet->second.items.size());
        for (size_t k = 0; k < shown; ++k) {
            const int n = static_cast<int>(k);
            // The four numbers move on by one with each entry: 1, 8, 3, 5 for the first and 2, 9,
            // 4, 6 for the second.
            const PacketEntryParts entry = addPacketEntryAward(*this, kStudioScene, packet->second.items[k],
                                                               kEntryTimes, {1 + n, 8 + n, 3 + n, 5 + n});
            for (Component* part : {static_cast<Component*>(entry.icon), static_cast<Component*>(entry.frame),
                                    static_cast<Component*>(entry.name), static_cast<Component*>(entry.count)})
                if (part != nullptr)
                    m_vParts.push_back(part);
        }
    }
    const ORVL::TRankDb& rank = data->m_stProfile.rank;
    // The device clock is cut to whole seconds before the server offset is added, so the award
    // state is judged by server time.
    const int64_t now = data->m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000);
    const RankDayAwardState state = rankDayAwardState(rank, now);
    // The end of the range is exclusive: from 1 to 4 holds ranks 1, 2 and 3, while rank 4 belongs
    // to the next row.
    const bool held = rank.weekAwardRank >= row.rankFrom && rank.weekAwardRank < row.rankEnd;
    // Holding the rank is not enough: the player must still be in the sect the award was earned
    // in. Otherwise the row shows the marker in place of the button.
    if (!held || rank.sectId != rank.weekAwardSectId || state == RANK_DAY_AWARD_NONE) {
        if (marker != nullptr)
            marker->setVisible(true);
        if (claim != nullptr)
            claim->setVisible(false);
        return;
    }
    if (marker != nullptr)
        marker->setVisible(false);
    if (claim == nullptr)
        return;
    claim->setVisible(true);
    // The state for no award has returned above, so the other branch is an award that can't be
    // claimed now: the button stays visible, in its claimed frame and without focus.
    if (state == RANK_DAY_AWARD_CLAIMABLE) {
        m_bCanClaim = true;
    } else {
        claim->setFocusable(false);
        claim->SetSubIndex(kClaimedFrame);
    }
}

} // namespace tessel
