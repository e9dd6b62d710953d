/*
 * Supplies the beauty screens with look-ups in the player's data, copies of project art ready to
 * place, the arithmetic of the rub strokes, and a window cell that shows one award. The copying
 * helpers build on newBeautyAction, so their results can be used without a null check, while
 * raiseSceneSprite can return null and has to be tested. AwardCell loads its scene when
 * constructed, addParts fills it, and clear() or the destructor releases what was added.
 */
#include "BeautyPanelParts.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CCActionComposite.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "GameRandom.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "StudioWindow.h"
#include "TimeAction.h"

namespace tessel {

int32_t pursuedBeautyCount(const CommData& data) {
    return static_cast<int32_t>(
        std::count_if(data.m_stLoginData.beauties.begin(), data.m_stLoginData.beauties.end(), [](const auto& entry) {
            const int16_t state = entry.second.beauty.state;
            return state == 2 || state == 3;
        }));
}

// The state is written before the friend test, so it can change even when the result is false: a
// friend's beauty in state 1 sets state to 1 and returns false. The row is requested only after
// both tests pass.
bool shownBeautyRow(const CommData& data, bool own, int32_t beautyId, int16_t& state, ORVL::TBeautyCF& row) {
    const std::map<int32_t, ORVL::TBeautyInfo>& beauties = own ? data.m_stLoginData.beauties : data.m_mapFriendBeauties;
    auto found = beauties.find(beautyId);
    if (found == beauties.end())
        return false;
    state = found->second.beauty.state;
    if (!own && state != 2 && state != 3)
        return false;
    return data.getBeautyCF(beautyId, row) == 1;
}

CAction* newBeautyAction(CProject* project, int objectId, int index) {
    CAction* copy = copyProjectAction(project, objectId, index);
    return copy != nullptr ? copy : new CAction(nullptr);
}

CAction* newLoopingEffect(CProject* project, int objectId, int x, int y) {
    CAction* effect = newBeautyAction(project, objectId, 0);
    effect->Component::m_bClickable = false;
    effect->setFocusable(false);
    effect->resetAction();
    effect->SetSubIndex(0);
    effect->setVisible(false);
    effect->setPosition(x, y);
    effect->StartAnim(true);
    return effect;
}

namespace beautypanelparts {
// Trail offsets: kTrailBase + kTrailStep * (0 .. kTrailSteps - 1) on each axis.
const int kTrailSteps = 15;
const int kTrailStep = 5;
// With 15 steps of 5, the offsets run from -80 to -10, so a trail lies at smaller coordinates than
// the point given on both axes.
const int kTrailBase = -80;
// Above this progress a stroke takes the first column of the cost table, at or below it the second.
const float kStrokeLowAtMost = 40.0f;
const float kGuidedCosts[2] = {10.0f, 8.0f};
const float kFastCosts[2] = {2.5f, 1.5f};
const float kSlowCosts[2] = {8.0f, 3.0f};
} // namespace beautypanelparts

CAction* newRubLayer(CProject* project, int kind, int beautyId, int x, int y) {
    ConfigManager* config = panelConfig();
    const int figures = config != nullptr ? config->getPetFemaleSpriteId(kind, true) : 0;
    // Action indices start from beauty 1000: beauty 1003 takes action 3 of the figure object.
    CAction* layer = newBeautyAction(project, figures, beautyId - 1000);
    layer->setFocusable(false);
    layer->setPosition(x, y);
    return layer;
}

void addRubTrail(Component& panel, CProject* project, int trailObject, int x, int y, int tag) {
    namespace k = beautypanelparts;
    CAction* trail = newBeautyAction(project, trailObject, 0);
    trail->resetAction();
    // Two successive draws, x first.
    const int dx = k::kTrailStep * (gameRand() % k::kTrailSteps) + k::kTrailBase;
    // Separate statements fix the order of the draws; as two arguments of one call they could be
    // evaluated in either order.
    const int dy = k::kTrailStep * (gameRand() % k::kTrailSteps) + k::kTrailBase;
    opoint at(x + dx, y + dy);
    CCFiniteTimeAction* shown =
        TimeAction::create(trail->GetActionTotalTimeOfSecond() / 2.0f, &panel, trail, &at, true);
    // The null ends the spawn's argument list. The tag goes on the spawn, since that is the action
    // the panel runs and can find again by tag.
    CCAction* action = CCSpawn::create(shown, nullptr);
    action->setTag(tag);
    panel.runAction(action);
}

// NaN is tested first because the min and max below would turn it into the upper limit instead of
// 0. A speed of 3e9 comes out as 2147483520.
int32_t rubSpeed(float v) {
    const float limit = 2147483520.0f; // the largest float below 2^31
    if (!(v == v))
        return 0;
    return static_cast<int32_t>(std::max(-limit, std::min(limit, v)));
}

// Progress of exactly 40 already uses the second column. With progress 60, speed -900 and
// fastSpeed 800 the cost is 2.5, as only the size of the speed counts, not its direction; a guided
// stroke ignores speed and costs 10.
float rubStrokeCost(float progress, bool guided, int64_t speed, int fastSpeed) {
    namespace k = beautypanelparts;
    const int column = progress > k::kStrokeLowAtMost ? 0 : 1;
    if (guided)
        return k::kGuidedCosts[column];
    return std::llabs(speed) >= fastSpeed ? k::kFastCosts[column] : k::kSlowCosts[column];
}

CSprite* raiseSceneSprite(StudioWindow& window, int sceneId, int spriteId) {
    CABase* own = panelLayoutBase(window, sceneId, 1, spriteId);
    if (own == nullptr)
        return nullptr;
    auto* copy = new CSprite(nullptr);
    copy->CopyFrom(own);
    copy->setPosition(own->getX(), own->getY());
    copy->setFocusable(false);
    // Hidden only after CopyFrom, so the copy is taken before this call changes the original.
    own->setVisible(false);
    window.append(copy);
    return copy;
}

AwardCell::AwardCell(StudioWindow* owner, int sceneId) : m_pOwner(owner), m_nSceneId(sceneId) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(sceneId, true);
}

// The children go while the StudioWindow base is still alive, since clear() calls remove() on it.
AwardCell::~AwardCell() {
    clear();
}

// Each child leaves the window before it is deleted, so the window keeps no pointer to freed
// memory. The named members point into the same list and are reset with it; a second call finds
// nothing to do.
void AwardCell::clear() {
    for (Component* child : m_vChildren) {
        remove(child);
        delete child;
    }
    m_vChildren.clear();
    m_pIcon = nullptr;
    m_pCountText = nullptr;
    m_pBadge = nullptr;
}

// Parts are appended without clearing first, so a cell that is filled again needs clear()
// beforehand, or the old parts stay in the window. The icon's place falls back to (0, 0) when the
// layout lacks it, and the badge uses the same place.
void AwardCell::addParts(const ORVL::TAwardCF& award, int iconElement, int frameSprite, int countElement,
                         int countFontHeight, SEL_ItemActionCallback onTap) {
    constexpr int kBadgeObject = 1449;
    CABase* iconPlace = panelLayoutBase(*this, m_nSceneId, 0, iconElement);
    const int x = iconPlace != nullptr ? iconPlace->getX() : 0;
    const int y = iconPlace != nullptr ? iconPlace->getY() : 0;
    ConfigManager* config = panelConfig();
    m_pIcon = config != nullptr ? getAwardAction(*config, award) : nullptr;
    if (m_pIcon != nullptr) {
        m_pIcon->setPosition(x, y);
        m_pIcon->setFocusable(true);
        m_pIcon->registerItemActionCallback(this, onTap);
        append(m_pIcon);
        m_vChildren.push_back(m_pIcon);
    }
    // The raised frame covers the icon but is not focusable, leaving the icon as the part that
    // takes the tap.
    if (CSprite* frame = raiseSceneSprite(*this, m_nSceneId, frameSprite))
        m_vChildren.push_back(frame);
    const std::string count = "x" + getNumberText(award.count);
    m_pCountText = newNormalValueString(panelLayoutBase(*this, m_nSceneId, 0, countElement), count);
    m_pCountText->setAlign(1);
    m_pCountText->setFontHeight(countFontHeight);
    m_pCountText->setString(count.c_str());
    append(m_pCountText);
    m_vChildren.push_back(m_pCountText);

    if (award.type == ORVL::AWARD_EQUIP_CHIP || award.type == ORVL::AWARD_PET) {
        // The plain copy is used here, not newBeautyAction, so a missing object gives null and no
        // badge is added.
        m_pBadge = copyProjectAction(getProject(), kBadgeObject, award.type == ORVL::AWARD_PET ? 1 : 0);
        if (m_pBadge != nullptr) {
            m_pBadge->setPosition(x, y);
            m_pBadge->setFocusable(false);
            append(m_pBadge);
            m_vChildren.push_back(m_pBadge);
        }
    }
}

} // namespace tessel
