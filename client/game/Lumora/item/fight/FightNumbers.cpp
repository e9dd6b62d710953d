/*
 * Builds numbers out of digit images and animates them with actions and per-frame updates.
 * HeroShakeCard turns each damage into an ImageNumber and hands it to a NumberAction, which
 * attaches it to the card and drives an inner sequence on it. NumRoll works apart from these: an
 * action sequence reveals it and then sets a flag, after which handle raises the shown value on
 * each call. Actions hold plain pointers to the components, so the destructors of NumRoll and
 * HeroShakeCard remove the actions before the children.
 */
#include "FightNumbers.h"

#include <cstdlib>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CCArray.h"
#include "CCActionManager.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCRemoveAction.h"
#include "CSprite.h"
#include "CXFightManager.h"
#include "FightUtil.h"
#include "ImageText.h"

namespace tessel {

namespace {

const char kDigits[] = "0123456789";

// A null sprite still yields a glyph object, so callers can position and append the result without
// a test.
CAction* glyph(CSprite* digits, int index) {
    auto* copy = new CAction(digits != nullptr ? digits->m_pProject : nullptr);
    copy->CopyFrom(digits != nullptr ? digits->GetAction(index) : nullptr);
    copy->setFocusable(false);
    return copy;
}

CProject* effectsOf(CXFightManager* manager) {
    return manager != nullptr ? manager->getEffectPrj() : nullptr;
}

} // namespace

// ---- ImageNumber ----

ImageNumber::ImageNumber() {
    setFocusable(false);
}

// Glyphs are collected from the last digit to the first with the sign at the end, then placed in
// reverse. For -205 the list is 5, 0, 2, sign, and the layout from the left is sign, 2, 0, 5. The
// loop body runs once even for 0, which gives a single digit without a sign.
void ImageNumber::setNumberComp(int value, CSprite* digits) {
    removeAll();
    setHeight(fightutil::heightOf(digits));
    setFocusable(false);
    // 64 bits: the magnitude of the lowest int32 does not fit in an int32.
    int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    std::vector<CAction*> glyphs;
    do {
        glyphs.push_back(glyph(digits, static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    if (value != 0) {
        glyphs.push_back(glyph(digits, value > 0 ? 10 : 11));
    }
    int x = 0;
    for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
        (*it)->setPosition(x, 0);
        x += fightutil::widthOf(*it);
    }
    for (CAction* g : glyphs) {
        addToRecycleList(g);
        append(g);
    }
    // NumberAction centres and scales the number by this width, so setNumberComp has to run before
    // the number is handed over.
    setWidth(x);
}

// ---- NumberAction ----

NumberAction::~NumberAction() {
    // The number belongs to this action once it is passed in. The parent is used here to detach
    // it, so it must still exist at this point.
    if (m_pInner != nullptr) {
        m_pInner->release();
    }
    if (m_pNumber != nullptr) {
        if (m_pParent != nullptr) {
            m_pParent->remove(m_pNumber);
        }
        delete m_pNumber;
    }
}

NumberAction* NumberAction::create(float duration, Component* parent, ImageNumber* number, const opoint& pos,
                                   const osize& box, bool big, bool onTop, bool mirrored) {
    auto* action = new NumberAction();
    action->initWithDuration(duration, parent, number, pos, box, big, onTop, mirrored);
    return action;
}

bool NumberAction::initWithDuration(float duration, Component* parent, ImageNumber* number, const opoint& pos,
                                    const osize& box, bool big, bool onTop, bool mirrored) {
    CCActionInterval::initWithDuration(duration);
    m_pParent = parent;
    m_pNumber = number;
    m_ptAnchor = pos;
    if (parent != nullptr && number != nullptr) {
        parent->append(number);
        if (onTop) {
            // The priority changes after the append, so the parent has to sort its children again
            // for it to count.
            number->setShowPriority(11);
            parent->sortSubComponent();
        }
    }
    if (number != nullptr) {
        // Centres the number in the box. With an empty box it is centred on pos itself: at pos.x
        // 120, a number 60 wide starts at 90.
        number->setPosition(pos.x + (box.w - number->getWidth()) / 2, pos.y + (box.h - number->getHeight()) / 2);
        // The number is attached as soon as the action is created, which may be long before its
        // turn, so a scale of zero keeps it unseen until the sequence enlarges it.
        number->setScale(0.0f);
        number->setScaleCenter(number->getWidth() / 2, number->getHeight() / 2);
    }
    const float g = duration / 5.0f;
    const float s1 = big ? 2.0f : 1.5f;
    const float s2 = big ? 1.5f : 1.0f;
    const float m = mirrored ? -1.0f : 1.0f;
    // The steps add up to 6g, which is 1.2 times duration, but update feeds in a fraction from 0
    // to 1, so only their proportions count. With a duration of 1 s the first scaling takes 1/6 s,
    // not 0.2 s. The number dips by 20, then climbs by 80 and fades out 60 above its start.
    m_pInner = CCSequence::create(CCScaleTo::create(g, s1 * m, s1), CCDelayTime::create(g),
                                  CCScaleTo::create(0.8f * g, s2 * m, s2), CCDelayTime::create(g),
                                  CCMoveBy::create(0.8f * g, opoint(0, 20)), CCMoveBy::create(0.8f * g, opoint(0, -80)),
                                  CCFadeOut::create(0.6f * g), nullptr);
    // Keeps the sequence alive between creation and the start of this action; the destructor gives
    // the reference back.
    m_pInner->retain();
    return true;
}

void NumberAction::startWithTarget(Component* target) {
    if (target == nullptr) {
        return;
    }
    if (m_pNumber != nullptr) {
        // The inner sequence works on the number, while the outer action keeps whatever target it
        // was run on.
        m_pInner->startWithTarget(m_pNumber);
    }
    CCActionInterval::startWithTarget(target);
}

void NumberAction::update(float t) {
    // The inner sequence has a target only after startWithTarget, so it is not driven before that.
    if (m_pNumber != nullptr && m_pInner->getTarget() != nullptr) {
        m_pInner->update(t);
    }
}

void NumberAction::stop() {
    CCActionInterval::stop();
}

// ---- NumRoll ----

NumRoll::NumRoll(CXFightManager* manager, int target) : m_pFightManager(manager) {
    m_pBackground = fightutil::effectCopy(effectsOf(manager), 44, 0, false);
    const osize size = fightutil::sizeOf(m_pBackground);
    setSize(size.w, size.h);
    addToRecycleList(m_pBackground);
    append(m_pBackground);
    // Leaves out the terminating zero, so count is 10 and each digit maps to the action of the
    // same index.
    const int count = static_cast<int>(sizeof kDigits) - 1;
    int* frames = new int[count];
    for (int i = 0; i < count; ++i) {
        frames[i] = i;
    }
    m_pDigits =
        new ImageText(new std::string(kDigits), fightutil::projectSprite(effectsOf(manager), 45), frames, count);
    m_pDigits->setPosition(200, 30);
    m_pDigits->setFocusable(false);
    addToRecycleList(m_pDigits);
    append(m_pDigits);
    setFocusable(false);
    // Comes last because init uses both the background and the digits.
    show(target);
}

NumRoll::~NumRoll() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    removeAll();
}

// The panel waits 5 s at scale zero, grows to 1.2 in 0.2 s, settles to 1.0 in 0.1 s and calls
// startRoll at 5.3 s.
void NumRoll::show(int target) {
    remvoveAllActions();
    init(target);
    runAction(CCSequence::create(CCDelayTime::create(5.0f),
                                 CCSpawn::create(CCFadeIn::create(0.2f), CCScaleTo::create(0.2f, 1.2f, 1.2f), nullptr),
                                 CCScaleTo::create(0.1f, 1.0f, 1.0f),
                                 CCCallFunc::create(this, callfunc_selector(NumRoll::startRoll)),
                                 CCDelayTime::create(2.0f), nullptr));
}

void NumRoll::init(int target) {
    m_nTarget = target;
    m_nShown = 0;
    m_pBackground->setVisible(true);
    m_pDigits->setString("+0");
    setScaleCenter(getWidth() / 2, getHeight() / 2);
    setScale(0.0f);
}

void NumRoll::startRoll() {
    m_bRolling = true;
}

void NumRoll::handle(float dt) {
    Component::handle(dt);
    if (!m_bRolling || m_nShown >= m_nTarget) {
        return;
    }
    // The step is per call and does not depend on dt. A target of 105 rises by 5 and takes 21
    // calls; 59 rises by 2 and takes 30, the last one capped at the target. Below 20 the step is
    // 1, since the division would give 0. The sum is made in 64 bits so that it cannot overflow
    // near the largest int32. A target of 0 or less stays at "+0".
    const int64_t step = m_nTarget < 20 ? 1 : m_nTarget / 20;
    m_nShown = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(m_nShown) + step, m_nTarget));
    m_pDigits->setString(("+" + std::to_string(m_nShown)).c_str());
}

// ---- HeroShakeCard ----

HeroShakeCard::HeroShakeCard(CXFightManager* manager, int generalId, int index, float scale, bool mirrored)
    : m_pFightManager(manager), m_bMirrored(mirrored) {
    setSize(static_cast<int>(scale * 240), static_cast<int>(scale * 320));
    ConfigManager* config = fightutil::configManager();
    m_pFigure = config != nullptr ? getPetAction(*config, generalId, 0, true, index) : nullptr;
    if (m_pFigure == nullptr) {
        m_pFigure = new CAction(nullptr);
    }
    m_pFigure->setFocusable(false);
    m_pFigure->setScaleCenter(0, 0);
    // The scale centre is the left edge, so a mirrored figure extends to the left of the card's
    // origin, from 0 to minus its width.
    m_pFigure->setScaleX(mirrored ? -scale : scale);
    m_pFigure->setScaleY(scale);
    m_pFigure->setPosition(0, 0);
    addToRecycleList(m_pFigure);
    append(m_pFigure);
    m_pHitFlash = fightutil::effectCopy(effectsOf(manager), 42, 1, false);
    m_pHitFlash->StartAnim(false);
    m_pHitFlash->setScaleCenter(0, 0);
    m_pHitFlash->setScaleX(mirrored ? -scale : scale);
    m_pHitFlash->setScaleY(scale);
    m_pHitFlash->setPosition(0, 0);
    // The flash is only put on the recycle list, not appended; startPlay attaches it for each hit
    // and takes it off again.
    addToRecycleList(m_pHitFlash);
}

HeroShakeCard::~HeroShakeCard() {
    // startPlay runs actions on both the figure and the card, so both are cleared before the
    // children go.
    CCActionManager::sharedManager()->removeAllActionsFromTarget(m_pFigure);
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    removeAll();
}

void HeroShakeCard::startPlay(float delay, const std::vector<int>& damages) {
    if (damages.empty()) {
        return;
    }
    const int n = static_cast<int>(damages.size());
    const int w = getWidth();
    CSprite* digits = fightutil::projectSprite(effectsOf(m_pFightManager), 9);
    auto* hits = CCArray::create();
    for (int i = 0; i < n; ++i) {
        auto* number = new ImageNumber();
        // Damage is shown as a loss, so 350 becomes -350. Negating in 64 bits and clamping covers
        // the lowest int32, whose negation does not fit in an int32.
        number->setNumberComp(fightutil::clampToInt32(-static_cast<int64_t>(damages[static_cast<size_t>(i)])), digits);
        // For a mirrored card the middle lies left of the origin: with a width of 120 the anchor
        // is at -60 instead of 60.
        const opoint anchor(m_bMirrored ? w / 2 - w : w / 2, 10);
        CCFiniteTimeAction* show = NumberAction::create(1.0f, this, number, anchor, osize(0, 0), false, false, false);
        hits->addObject(CCSequence::create(
            CCDelayTime::create(i * 3.0f / n),
            CCSpawn::create(CCAppendAction::create(this, m_pHitFlash, opoint(0, 30), false), show, nullptr),
            CCDelayTime::create(0.2f), CCRemoveAction::create(this, m_pHitFlash, false, false), nullptr));
    }
    runAction(CCSequence::create(CCDelayTime::create(delay), CCSpawn::create(hits), nullptr));
    const float s = m_bMirrored ? -1.0f : 1.0f;
    CCActionInterval* shake =
        CCSequence::create(CCDelayTime::create(0.15f), CCMoveBy::create(0.05f, opoint(static_cast<int>(25 * s), 0)),
                           CCMoveBy::create(0.05f, opoint(static_cast<int>(-30 * s), 0)),
                           CCMoveBy::create(0.05f, opoint(static_cast<int>(7 * s), 0)),
                           CCMoveBy::create(0.05f, opoint(static_cast<int>(-5 * s), 0)), CCDelayTime::create(0.05f),
                           CCMoveBy::create(0.05f, opoint(static_cast<int>(-2 * s), 0)), nullptr);
    // Only the figure shakes; the numbers and the flash are children of the card and stay steady.
    // One shake lasts 0.45 s, so three hits give six shakes over 2.7 s, whatever the spacing of
    // the hits.
    m_pFigure->runAction(
        CCSequence::create(CCDelayTime::create(delay), CCRepeat::create(shake, static_cast<unsigned>(2 * n)), nullptr));
}

} // namespace tessel
