/*
 * Draws one fighter card, either the player's own or an opponent's. The constructor makes the
 * power key and a power value of 0; bindData() then adds the portrait and name on its first
 * complete run and rewrites the power on each one. Own mode reads everything from the player's
 * model, while opponent mode reads the record passed in. Both modes share the closing step that
 * appends the new parts and hands them to the recycle list.
 */
#include "RankRoleItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace rank_role_item {

const int kCentred = 1;
const int kRight = 2;

// Without a base the part keeps the bounds it already has.
void placeOn(Component& part, CABase* base) {
    if (base != nullptr)
        part.initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
}

} // namespace rank_role_item

RankRoleItem::RankRoleItem(SceneBase* owner) : m_pOwner(owner) {
    using namespace rank_role_item;
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    StringItem* key = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kPowerKeyBase), "镖队战力");
    key->setAlign(kRight);
    key->setFocusable(false);
    append(key);
    addToRecycleList(key);
    m_pPowerLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kPowerBase), "0");
    m_pPowerLabel->setFocusable(false);
    append(m_pPowerLabel);
    addToRecycleList(m_pPowerLabel);
}

RankRoleItem::~RankRoleItem() = default;

// The record and mode are stored before the model is checked, so they change even when nothing can
// be drawn. Later binds touch only the power text, so a card has to stay with the fighter and mode
// of its first bind.
void RankRoleItem::bindData(const ORVL::TArenaUserData& user, bool own) {
    using namespace rank_role_item;
    m_stUser = user;
    m_bOwn = own;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    // The portrait may stay null when no action can be made, but the name label is made in both
    // modes, so testing both pointers keeps a card without a portrait from getting a second name.
    const bool first = m_pPortrait == nullptr && m_pNameLabel == nullptr;
    if (own) {
        const int32_t hero = data->getNaturalPetId();
        if (first) {
            ORVL::TGeneralInfo info;
            // A main hero not found in the model is drawn with appearance 0.
            const int32_t look = data->getGeneralInfo(hero, info) ? info.general.appearance : 0;
            m_pPortrait = getPetAction(*config, hero, 1, true, look);
            if (m_pPortrait != nullptr)
                placeOn(*m_pPortrait, panelLayoutBase(*this, kStudioScene, 0, kPortraitBase));
            m_pNameLabel =
                newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kOwnNameBase), config->getSpecName(hero));
            m_pNameLabel->setFrontColor(
                static_cast<uint32_t>(ConfigManager::getColorByLevel(config->getStarCount(hero))));
        }
        // Summed in 64 bits over the team's generals found, clamped to what the label shows.
        int64_t power = 0;
        for (const ORVL::TTeamGeneralDb& slot : data->m_stLoginData.team) {
            auto general = data->m_stLoginData.generals.find(slot.generalId);
            if (general != data->m_stLoginData.generals.end())
                power += general->second.fightPower;
        }
        // A sum of 3,000,000,000 is shown as 2147483647. The explicit int64_t is needed because
        // the limits are int32_t and the template type could not be deduced from mixed arguments.
        power = std::min<int64_t>(std::max<int64_t>(power, std::numeric_limits<int32_t>::min()),
                                  std::numeric_limits<int32_t>::max());
        m_pPowerLabel->setString(std::to_string(power).c_str());
    } else {
        if (first) {
            m_pPortrait = getPetAction(*config, user.petId, 1, true, user.appearance);
            if (m_pPortrait != nullptr) {
                placeOn(*m_pPortrait, panelLayoutBase(*this, kStudioScene, 0, kPortraitBase));
                // Mirroring happens around the scale centre, so the middle keeps the portrait in
                // its place; around the left edge, a portrait 100 wide would land 100 to the left.
                // The centre comes from the current size, so placeOn() has to run first.
                m_pPortrait->setScaleCenter(m_pPortrait->getWidth() / 2, m_pPortrait->getHeight() / 2);
                m_pPortrait->setScaleX(-1.0f);
            }
            m_pNameLabel =
                newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kOpponentNameBase), plainText(user.name));
            m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(user.appearance)));
        }
        m_pPowerLabel->setString(std::to_string(user.fightPower).c_str());
    }
    if (first) {
        if (m_pPortrait != nullptr) {
            m_pPortrait->setFocusable(false);
            append(m_pPortrait);
            addToRecycleList(m_pPortrait);
        }
        m_pNameLabel->setAlign(kCentred);
        m_pNameLabel->setFocusable(false);
        append(m_pNameLabel);
        addToRecycleList(m_pNameLabel);
    }
}

} // namespace tessel
