/*
 * Draws a gift plate as one of four card faces and later turns a closed card to its award.
 * bindData resets the card, then chooses the face from the configuration, the beauty's state in
 * the login data and the plate's state, in that order. Picture, cover and count share one child
 * list in which later children lie on top, so replaceIcon, showCover and showCount have to run in
 * this order. m_bOpened records whether the award is already showing, and openCard acts only while
 * it is false.
 */
#include "CourtyardItem.h"

#include <string>

#include "AwardIcons.h"
#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kCardCountFont = 16;
const int kCardCountAlign = 1;
// Only these two beauty states let a plate show its head or its award; any other state gives the
// locked card.
const int16_t kCardStatePursued = 2;
const int16_t kCardStateIntimate = 3;
const int16_t kCardPlateClosed = 1;
const int kCardFirstBeauty = 1000;
const int32_t kCardAwardMark = 10000;

} // namespace

// Until bindData runs, the plate names beauty 0 and is closed, so its fields hold defined values.
CourtyardItem::CourtyardItem(StudioWindow* owner) : m_pOwner(owner) {
    m_stPlate.beautyId = 0;
    m_stPlate.state = kCardPlateClosed;
    m_stPlate.awardType = 0;
    m_stPlate.awardId = 0;
    m_stPlate.awardCount = 0;
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_bClickable = true;
    setActionListener(owner);
    if (auto* face = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kFaceSprite)))
        face->m_bPressEffect = false;
    m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountElement), "");
    m_pCountText->setFontHeight(kCardCountFont);
    m_pCountText->setAlign(kCardCountAlign);
    append(m_pCountText);
    addToRecycleList(m_pCountText);
}

CourtyardItem::~CourtyardItem() {
    clear();
    // The cover is the studio scene's and the label the recycle list's: detach them all.
    removeAll();
    delete m_pIcon;
    m_pIcon = nullptr;
}

void CourtyardItem::clear() {
    for (Component* child : m_vExtraChildren) {
        remove(child);
        delete child;
    }
    m_vExtraChildren.clear();
}

// Takes ownership of the new picture. The old one is deleted first, so the argument must never be
// the picture already held.
void CourtyardItem::replaceIcon(Component* icon) {
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
    }
    m_pIcon = icon;
    if (icon == nullptr)
        return;
    if (CABase* bounds = panelLayoutBase(*this, kStudioScene, 0, kIconElement))
        icon->initBound(bounds->getX(), bounds->getY(), bounds->getWidth(), bounds->getHeight());
    icon->setFocusable(false);
    append(icon);
}

void CourtyardItem::setFace(int frame) {
    if (CABase* face = panelSceneSprite(*this, kStudioScene, kFaceSprite))
        face->SetSubIndex(frame);
}

void CourtyardItem::showCover(int frame) {
    auto* cover = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kCoverSprite));
    if (cover == nullptr)
        return;
    cover->m_bPressEffect = false;
    cover->SetSubIndex(frame);
    cover->setFocusable(false);
    cover->setVisible(true);
    // Removing and appending again moves the cover to the end of the child list, above a picture
    // that was appended after it.
    remove(cover);
    append(cover);
}

void CourtyardItem::hideCover() {
    if (CABase* cover = panelSceneSprite(*this, kStudioScene, kCoverSprite)) {
        remove(cover);
        cover->setVisible(false);
    }
}

void CourtyardItem::showCount() {
    m_pCountText->setString(("x" + std::to_string(m_stPlate.awardCount)).c_str());
    remove(m_pCountText);
    append(m_pCountText);
}

// Cards can be bound again: extra children, the opened flag and the count text are reset before
// any early return, so nothing of the former plate stays on an empty or locked card.
void CourtyardItem::bindData(const ORVL::TBeautyPlate& plate) {
    clear();
    m_stPlate = plate;
    m_bOpened = false;
    m_pCountText->setString("");
    CommData* data = panelCommData();
    ORVL::TBeautyCF beauty;
    if (data == nullptr || data->getBeautyCF(plate.beautyId, beauty) != 1) {
        // An empty slot: a filler, or a beauty the configuration lacks.
        m_bClickable = false;
        replaceIcon(nullptr);
        hideCover();
        return;
    }
    m_bClickable = true;
    const auto& owned = data->m_stLoginData.beauties;
    auto it = owned.find(plate.beautyId);
    // A beauty without a login entry counts as state 0 and so ends up locked.
    const int16_t state = it != owned.end() ? it->second.beauty.state : 0;
    if (state != kCardStatePursued && state != kCardStateIntimate) {
        setFace(beauty.quality);
        replaceIcon(newBeautyAction(getProject(), kLockObject, 0));
        hideCover();
        m_bClickable = false;
        return;
    }
    if (plate.state == kCardPlateClosed) {
        setFace(beauty.quality);
        // Beauty 1005 shows action 5 of the head object.
        replaceIcon(newBeautyAction(getProject(), kHeadObject, plate.beautyId - kCardFirstBeauty));
        showCover(kCoverClosed);
        return;
    }
    m_bOpened = true;
    setFace(0);
    ORVL::TAwardCF award;
    award.type = plate.awardType;
    award.id = plate.awardId;
    // The icon is asked for with a count of 0; the number comes from the card's own label, which
    // showCount fills from the plate.
    award.count = 0;
    award.param4 = kCardAwardMark;
    ConfigManager* config = panelConfig();
    replaceIcon(config != nullptr ? getAwardAction(*config, award) : nullptr);
    showCover(kCoverOpened);
    // Equipment reads "x1" whatever count the plate carries. This changes the card's copy, not the
    // caller's plate.
    if (m_stPlate.awardType == ORVL::AWARD_EQUIP)
        m_stPlate.awardCount = 1;
    showCount();
}

// The award is copied into the card's plate before showCount, which reads the count from there: a
// count of 5 shows as "x5". Without a configuration the picture is removed, while cover and count
// still appear.
void CourtyardItem::openCard(const ORVL::TAwardCF& award) {
    if (m_bOpened)
        return;
    m_bOpened = true;
    m_stPlate.awardType = static_cast<int16_t>(award.type);
    m_stPlate.awardId = award.id;
    m_stPlate.awardCount = award.count;
    setFace(0);
    ConfigManager* config = panelConfig();
    replaceIcon(config != nullptr ? getAwardAction(*config, award) : nullptr);
    showCover(kCoverOpened);
    showCount();
}

} // namespace tessel
