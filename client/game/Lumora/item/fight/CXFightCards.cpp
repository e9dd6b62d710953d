/*
 * Keeps the hit points and anger of the cards in a battle and builds the actions that move their
 * bars. A change is worked out, stored in the model at once and turned into a sequence: a bar
 * resize, then a callback that sets the bar's frame and the number. The callback gets its number
 * through a heap value held in the card's pending list, which lives until reset() or the
 * destructor. Sequences built one after another therefore join up, each beginning at the fill
 * where the previous one ends.
 */
#include "CXFightCards.h"

#include <algorithm>
#include <limits>

#include "CFightIcons.h"
#include "CCActions.h"
#include "CCMaskResizeAction.h"
#include "CFightCardImages.h"
#include "CSprite.h"

namespace tessel {

namespace {

const float kHurtSeconds = 0.5f;
const float kCriticalSeconds = 0.2f;
const float kAngrySeconds = 0.2f;
const int kBarFrameNormal = 0;
const int kBarFrameCritical = 1;
const int kAngryFrameFull = 1;

// Both sides' bars shrink towards opposite ends, so the resize action must keep the same end that
// clipBar() keeps.
MaskClipDir sideDir(bool isMe) {
    return isMe ? MASK_CLIP_KEEP_LEFT : MASK_CLIP_KEEP_RIGHT;
}

// The clipped window of a bar at fill v: the opponent's keeps its right end.
void clipBar(CSprite* bar, int length, double v, bool isMe) {
    bar->setClipRectSetting(true);
    if (!isMe) {
        // Moving the start by the empty part keeps the right end in view. For length 215 and fill
        // 0.25 the start is 161 and the width 53, both cut to whole pixels.
        bar->setClipRectStartXY(static_cast<int>(length * (1.0 - v)), 0);
    }
    bar->setWidth(static_cast<int>(length * v));
}

} // namespace

// ---- CXBaseCard ----

CXBaseCard::~CXBaseCard() {
    delete m_pCardImage;
}

void CXBaseCard::setCardImage(CBaseCardImage* image) {
    // Setting the image that is already held must not delete it, or the card would keep a dead
    // pointer.
    if (image != m_pCardImage) {
        delete m_pCardImage;
    }
    m_pCardImage = image;
}

// ---- CXHeroCard ----

CXHeroCard::CXHeroCard(bool isMe) {
    setIsMe(isMe);
}

// The card owns its love card and buff items, but the head item is only referred to and is not
// deleted here.
CXHeroCard::~CXHeroCard() {
    delete m_pLoveCard;
    for (CBufferItem* item : m_vBuffItems) {
        delete item;
    }
    freePending();
}

CHeroCardImage* CXHeroCard::heroImage() {
    // Null when there is no image and also when the image is of another kind, so callers have to
    // check the result.
    return dynamic_cast<CHeroCardImage*>(getCardImage());
}

void CXHeroCard::freePending() {
    for (int32_t* value : m_vPendingBlood) {
        delete value;
    }
    m_vPendingBlood.clear();
}

double CXHeroCard::fill(int64_t value) const {
    // Avoids a division by zero before the maximum has been set.
    if (m_nAllHP <= 0) {
        return 0.0;
    }
    return std::clamp(static_cast<double>(value) / m_nAllHP, 0.0, 1.0);
}

int32_t CXHeroCard::newHP(int32_t delta) const {
    // Added in 64 bits so that a large delta cannot wrap. With 300 of 1000 left, -500 gives 0 and
    // +900 gives 1000.
    const int64_t sum = static_cast<int64_t>(m_nCurrHP) + delta;
    if (sum < 0) {
        return 0;
    }
    return static_cast<int32_t>(std::min<int64_t>(m_nAllHP, sum));
}

void CXHeroCard::initBloodSprite() {
    CHeroCardImage* image = heroImage();
    CSprite* bar = image != nullptr ? image->getBloodSprite() : nullptr;
    if (bar == nullptr) {
        return;
    }
    bar->SetSubIndex(kBarFrameNormal);
    bar->setWidth(kBloodLength);
    bar->setClipRectSetting(false);
    bar->setClipRectStartXY(0, 0);
    image->setBloodNum(m_nCurrHP);
}

void CXHeroCard::setBloodHurt(int32_t delta) {
    CHeroCardImage* image = heroImage();
    CSprite* bar = image != nullptr ? image->getBloodSprite() : nullptr;
    // Leaves before the model is touched, unlike hurtAction(), which changes the hit points even
    // when there is no bar.
    if (bar == nullptr) {
        return;
    }
    const int32_t value = newHP(delta);
    setCurrHP(value);
    image->setBloodNum(value);
    bar->SetSubIndex(kBarFrameNormal);
    clipBar(bar, kBloodLength, fill(value), getIsMe());
}

CCFiniteTimeAction* CXHeroCard::hurtAction(int32_t delta, float seconds, int frame) {
    // Must be read before setCurrHP(), as it is the fill the animation starts from.
    const int32_t before = m_nCurrHP;
    const int32_t value = newHP(delta);
    setCurrHP(value);
    CHeroCardImage* image = heroImage();
    CSprite* bar = image != nullptr ? image->getBloodSprite() : nullptr;
    // Each sequence carries its own result, because m_nCurrHP may have moved on by the time it
    // plays. Two hits of 150 built in a row on 600 of 600 run 1.0 to 0.75 with label 450, then
    // 0.75 to 0.5 with label 300.
    auto* pending = new int32_t(value);
    m_vPendingBlood.push_back(pending);
    CCFiniteTimeAction* call =
        CCCallFuncND::create(this, callfuncND_selector(CXHeroCard::baoJiBloodActionPlayOver), pending);
    if (bar == nullptr) {
        // With no bar to resize, ExtraAction takes the first place, so the caller still gets a
        // sequence that ends in the callback.
        return CCSequence::create(ExtraAction::create(), call, nullptr);
    }
    bar->SetSubIndex(frame);
    return CCSequence::create(CCMaskResizeAction::create(seconds, bar, static_cast<float>(fill(before)),
                                                         static_cast<float>(fill(value)), kBloodLength,
                                                         sideDir(getIsMe())),
                              call, nullptr);
}

CCFiniteTimeAction* CXHeroCard::createGeneralHurtBloodAction(int32_t delta) {
    return hurtAction(delta, kHurtSeconds, kBarFrameNormal);
}

CCFiniteTimeAction* CXHeroCard::createBaoJiHurtBloodAction(int32_t delta) {
    return hurtAction(delta, kCriticalSeconds, kBarFrameCritical);
}

// Ends normal and critical hits alike: the bar returns to its normal frame and the label takes the
// value stored for this hit.
void CXHeroCard::baoJiBloodActionPlayOver(Component*, void* value) {
    CHeroCardImage* image = heroImage();
    if (image == nullptr || value == nullptr) {
        return;
    }
    if (CSprite* bar = image->getBloodSprite()) {
        bar->SetSubIndex(kBarFrameNormal);
    }
    image->setBloodNum(*static_cast<int32_t*>(value));
}

void CXHeroCard::reset() {
    // Sequences built earlier point at these values, so none of them may still reach its callback
    // after this.
    freePending();
    // Has to come before initBloodSprite(), which writes m_nCurrHP into the label.
    m_nCurrHP = m_nAllHP;
    setHeroStatus(HERO_STATUS_WAITING);
    initBloodSprite();
    if (CHeroCardImage* image = heroImage()) {
        if (CSprite* circle = image->getFaZhengSprite()) {
            circle->setVisible(false);
        }
    }
    if (m_pLoveCard != nullptr) {
        m_pLoveCard->reset();
    }
}

// ---- CXLoveCard ----

CXLoveCard::CXLoveCard(bool isMe) {
    setIsMe(isMe);
}

CXLoveCard::~CXLoveCard() {
    freePending();
}

CLoveCardImage* CXLoveCard::loveImage() {
    return dynamic_cast<CLoveCardImage*>(getCardImage());
}

void CXLoveCard::freePending() {
    for (int32_t* value : m_vPendingAngry) {
        delete value;
    }
    m_vPendingAngry.clear();
}

double CXLoveCard::fill(int64_t value) const {
    if (m_nAllAngry <= 0) {
        return 0.0;
    }
    return std::clamp(static_cast<double>(value) / m_nAllAngry, 0.0, 1.0);
}

void CXLoveCard::initAngrySprite() {
    CLoveCardImage* image = loveImage();
    CSprite* bar = image != nullptr ? image->getAngrySprite() : nullptr;
    if (bar == nullptr) {
        return;
    }
    bar->SetSubIndex(0);
    clipBar(bar, kAngryLength, fill(m_nCurrAngry), getIsMe());
    image->setAngryNum(m_nCurrAngry);
}

CCFiniteTimeAction* CXLoveCard::createAngryChangeAction(int32_t delta) {
    const int32_t before = m_nCurrAngry;
    // Anger may pass its maximum; only the drawn fill stops at 1. With 80 of 100 and a delta of 50
    // the model and label reach 130 while the bar ends full.
    const int32_t value = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(before) + delta, 0, std::numeric_limits<int32_t>::max()));
    setCurrAngry(value);
    auto* pending = new int32_t(value);
    m_vPendingAngry.push_back(pending);
    CCFiniteTimeAction* call =
        CCCallFuncND::create(this, callfuncND_selector(CXLoveCard::angryActionPlayOver), pending);
    CLoveCardImage* image = loveImage();
    CSprite* bar = image != nullptr ? image->getAngrySprite() : nullptr;
    if (bar == nullptr) {
        return CCSequence::create(ExtraAction::create(), call, nullptr);
    }
    // The frame during the animation depends on the anger before the change: going from 80 to 130
    // of 100, the bar grows in frame 0 and turns to the full frame in the callback.
    bar->SetSubIndex(before >= m_nAllAngry ? kAngryFrameFull : 0);
    return CCSequence::create(CCMaskResizeAction::create(kAngrySeconds, bar, static_cast<float>(fill(before)),
                                                         static_cast<float>(fill(value)), kAngryLength,
                                                         sideDir(getIsMe())),
                              call, nullptr);
}

void CXLoveCard::angryActionPlayOver(Component*, void* value) {
    CLoveCardImage* image = loveImage();
    if (image == nullptr || value == nullptr) {
        return;
    }
    if (CSprite* bar = image->getAngrySprite()) {
        bar->SetSubIndex(m_nCurrAngry >= m_nAllAngry ? kAngryFrameFull : 0);
    }
    image->setAngryNum(*static_cast<int32_t*>(value));
}

void CXLoveCard::reset() {
    freePending();
    // Anger goes back to its initial value, not to 0 or the maximum, and must be set before
    // initAngrySprite() draws it.
    m_nCurrAngry = getIniAngry();
    initAngrySprite();
    if (CLoveCardImage* image = loveImage()) {
        if (CSprite* circle = image->getFazhengSprite()) {
            circle->setVisible(false);
        }
    }
}

} // namespace tessel
