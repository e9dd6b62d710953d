/*
 * Draws one feast, or an open place when the feast id is 0, and sends the request to eat when its
 * icon is tapped. bindData copies the feast into the cell, and the tap handler later judges that
 * copy. checkHasEat serves both: it answers whether the player is among the eaters, and as a side
 * effect it may reveal the hint. The configured allowance and the request itself come from the
 * owning scene, found by a cast of the owner.
 */
#include "ChickenItem.h"

#include <algorithm>
#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "EatChickenScene.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"
#include "Toast.h"
#include "XAPPNode.h"
#include "app_os.h"

namespace tessel {

namespace chicken_item {

StringItem* label(ChickenItem& cell, const std::string& text, bool key) {
    // The key style goes to the host's place and the value style to the portions' place, so every
    // value label starts at the same spot until initItem moves it.
    StringItem* l =
        key ? panelKeyLabel(cell, ChickenItem::kStudioScene, ChickenItem::kHostBase, text, 0, kFactory)
            : panelValueLabel(cell, ChickenItem::kStudioScene, ChickenItem::kPortionsBase, text, 0, kFactory);
    l->setAlign(1);
    l->setFocusable(false);
    cell.addToRecycleList(l);
    return l;
}

// A copy of a project sprite at (x, y) in the cell, hidden, not focusable; null
// without the sprite.
CSprite* mark(ChickenItem& cell, int object, int x, int y) {
    CSprite* sprite = copyProjectSprite(cell.getProject(), object);
    if (sprite == nullptr)
        return nullptr;
    sprite->setPosition(x, y);
    sprite->setFocusable(false);
    sprite->setVisible(false);
    cell.append(sprite);
    cell.addToRecycleList(sprite);
    return sprite;
}

// The icon, the empty look and both marks are null when their sprite is missing, so callers may
// pass null.
void show(Component* c, bool on) {
    if (c != nullptr)
        c->setVisible(on);
}

} // namespace chicken_item

ChickenItem::ChickenItem(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    initItem();
}

ChickenItem::~ChickenItem() = default;

void ChickenItem::initItem() {
    using namespace chicken_item;
    m_pHostText = label(*this, "", true);
    m_pNoLimitText = label(*this, "无人数限制", false);
    m_pInvitationText = label(*this, "请大家吃大餐", false);
    // The invitation is raised from the shared place, and the portions line is then set from its
    // new bottom edge, so this order matters. With a top at 40, a height of 20 and a gap of 5, the
    // portions line starts at 65.
    m_pInvitationText->setPosition(m_pInvitationText->getX(), m_pInvitationText->getY() - kInvitationRise);
    m_pPortionsText = label(*this, "已吃 1/5", false);
    m_pPortionsText->setPosition(m_pPortionsText->getX(),
                                 m_pInvitationText->getY() + m_pInvitationText->getHeight() + kPortionsGap);

    m_pEmptyLook = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kEmptyLookTag));
    m_pIcon = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kIconTag));
    // The marks are placed relative to the icon's corner; without an icon they fall back to the
    // cell's origin.
    int cornerX = 0;
    int cornerY = 0;
    if (m_pIcon != nullptr) {
        m_pIcon->m_bPressEffect = false;
        m_pIcon->registerItemActionCallback(this, itemaction_selector(ChickenItem::onAddVit));
        cornerX = m_pIcon->getX();
        cornerY = m_pIcon->getY();
    }
    m_pHint = mark(*this, kHintObject, cornerX + kHintOffset, cornerY + kHintOffset);
    // Over the icon, which it marks as eaten from.
    m_pEatenMark = mark(*this, kEatenObject, cornerX, cornerY);
}

void ChickenItem::bindData(const ORVL::TLeagueAddVitDb& feast) {
    using chicken_item::show;
    m_stFeast = feast;
    // The hint is hidden before checkHasEat runs below, because that call can only switch it on.
    // Otherwise a hint from the previous feast would remain.
    show(m_pHint, false);
    const bool real = feast.feastId != 0;
    show(m_pNoLimitText, !real);
    show(m_pEmptyLook, !real);
    show(m_pInvitationText, real);
    show(m_pPortionsText, real);
    show(m_pHostText, real);
    if (real)
        show(m_pIcon, feast.eatenCount < feast.portions);
    show(m_pEatenMark, checkHasEat(m_stFeast));
    if (real) {
        // One line in the cell: counts too wide in decimal are shortened.
        setFittedNumbers(m_pPortionsText, "已吃 ", {feast.eatenCount, feast.portions});
        m_pHostText->setString(plainText(feast.hostText).c_str());
    }
}

bool ChickenItem::checkHasEat(const ORVL::TLeagueAddVitDb& feast) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    // Eaters are stored as strings, so the player's numeric uid is turned into decimal text before
    // the search.
    const std::string own = std::to_string(data->m_stLoginParam.uid);
    if (std::find(feast.eaterUids.begin(), feast.eaterUids.end(), own) != feast.eaterUids.end())
        return true;
    auto* scene = dynamic_cast<EatChickenScene*>(m_pOwner);
    const int32_t allowed = scene != nullptr ? scene->confNumber(ORVLDef::LEAGUE_EAT_TIMES) : 0;
    // The hint needs both an unused allowance and a remaining portion. With 2 feasts eaten of 3
    // allowed and 1 of 5 portions gone it shows; at 3 of 3 it does not. An owner that is not the
    // feast scene gives an allowance of 0.
    if (data->m_stProfile.leagueSelf.feastCount < allowed && feast.eatenCount < feast.portions)
        chicken_item::show(m_pHint, true);
    return false;
}

bool ChickenItem::onAddVit(XAPPNode*, XAPPNode*) {
    // An empty feast is reported first, so a player who ate the last portion sees that message and
    // not the one about having eaten. The request goes out only when both checks pass.
    if (m_stFeast.eatenCount >= m_stFeast.portions) {
        Toast::showText("该大餐已经被吃完");
    } else if (checkHasEat(m_stFeast)) {
        Toast::showText("你已经吃过该大餐");
    } else if (auto* scene = dynamic_cast<EatChickenScene*>(m_pOwner)) {
        scene->onRequestAddvit(m_stFeast.feastId);
    } else {
        appLog("ChickenItem: no feast scene owns the cell; feast %d is not eaten\n", m_stFeast.feastId);
    }
    return true;
}

} // namespace tessel
