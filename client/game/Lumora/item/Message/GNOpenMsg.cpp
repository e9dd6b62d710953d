/*
 * Drives a modal notice from a table lookup to the end of its entrance. A show stores the ids on
 * the buttons, looks up frame and animation, stacks the panel and starts one composite action
 * whose last step calls notifyEnterEnd. Until then the caption and buttons are hidden. Integer
 * value 0 of the close button is the flag that carries the look's closeHidden from show to that
 * last step. One panel can be shown repeatedly, so each show resets that flag and replaces a
 * running entrance.
 */
#include "GNOpenMsg.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "CABase.h"
#include "CAction.h"
#include "CCActionAppearance.h"
#include "CCActionCallFunc.h"
#include "CCActionComposite.h"
#include "CCActionInterval.h"
#include "CCActionTransform.h"
#include "CSprite.h"
#include "PanelLayout.h"
#include "StudioWindow.h"
#include "TimeAction.h"
#include "app_os.h"
#include "ogeometry.h"

namespace tessel {

namespace gn_open_msg {

const float kStartScaleY = 0.2f;
// The opening and the three bounces last 0.25 + 3 * 0.1 = 0.55 seconds, which equals
// kEnterSeconds, so the spring and the fade end together. Changing one of these times means
// changing the others.
const float kOpenSeconds = 0.25f;
const float kBounceSeconds = 0.1f;
const float kBounceHigh = 1.2f;
const float kBounceLow = 0.8f;

// A frame or object number grown by a variant from the server, kept in range.
int32_t offsetBy(int32_t base, int variant) {
    // Added in 64 bits because a large variant would overflow int: 9 plus 2147483647 is clamped to
    // 2147483647, a frame showFrame then rejects.
    const int64_t sum = static_cast<int64_t>(base) + variant;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The numbers do not follow the variant's order: 2 gives 1070 and 3 gives 1069. Variants outside 0
// to 3, negative ones included, share 1068.
int32_t equipPoolAnimation(int variant) {
    switch (variant) {
    case 0:
        return 1066;
    case 1:
        return 1067;
    case 2:
        return 1070;
    case 3:
        return 1069;
    default:
        return 1068;
    }
}

} // namespace gn_open_msg

// Two notices depend on the variant. For 11024 with variant 2 the result is frame 3, animation
// 1073 and a visible close button; variant 0 gives frame 1, animation 1071 and hides it. Unknown
// ids fall back to frame 0 and the default animation.
GNOpenMsg::Look GNOpenMsg::lookOf(int noticeId, int variant) {
    switch (noticeId) {
    case 11018:
        return {8, 1064, true};
    case 11019:
        return {0, 1065, false};
    case 11020:
        return {7, 1063, false};
    case 11021:
        return {4, 1062, true};
    case 11022:
        return {6, 1074, false};
    case 11023:
        return {gn_open_msg::offsetBy(9, variant), gn_open_msg::equipPoolAnimation(variant), false};
    case 11024:
        return {gn_open_msg::offsetBy(1, variant), gn_open_msg::offsetBy(1071, variant), variant == 0};
    case 11030:
        return {5, kDefaultAnimation, false};
    case 11031:
        return {18, 1691, true};
    case 11032:
        return {14, 1075, false};
    case 11033:
        return {17, 1078, false};
    case 11041:
        return {19, 1760, false};
    case 11042:
        return {20, 1824, true};
    default:
        return {0, kDefaultAnimation, false};
    }
}

GNOpenMsg::GNOpenMsg(StudioWindow* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pPicture = panelLayoutBase(*this, kStudioScene, 1, kPictureElement);
    m_pCaption = panelLayoutBase(*this, kStudioScene, 1, kCaptionElement);
    m_pOkBtn = panelLayoutBase(*this, kStudioScene, 1, kOkElement);
    // The close button is optional art: no log line when it is missing.
    m_pCloseBtn = getBaseInLayout(1, kCloseElement);
    for (CABase* still : {m_pPicture, m_pCaption}) {
        if (still != nullptr)
            still->setFocusable(false);
    }
    // The same point is given to the animation in showEnterAnim, so the caption appears where the
    // animation played.
    if (m_pCaption != nullptr)
        m_pCaption->setPosition(kCaptionX, kCaptionY);
}

GNOpenMsg::~GNOpenMsg() {
    // The entrance holds the picture and appends into the panel: it goes first.
    remvoveAllActions();
}

// Both selectors are registered with the owner as target, so they must be methods of the owner's
// class. A button the layout lacks is skipped.
void GNOpenMsg::setCallbacks(SEL_ItemActionCallback ok, SEL_ItemActionCallback close) {
    if (m_pOkBtn != nullptr)
        m_pOkBtn->registerItemActionCallback(m_pOwner, ok);
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->registerItemActionCallback(m_pOwner, close);
}

void GNOpenMsg::showFrame(CABase* element, int32_t frame) {
    if (element == nullptr)
        return;
    // Valid frames run from 0 to GetActionCount() - 1. Any other leaves the element on the frame
    // it had.
    if (frame < 0 || frame >= element->GetActionCount()) {
        appLog("feature-open notice %d: studio scene %d has no frame %d\n", m_nMsgId, kStudioScene, frame);
        return;
    }
    element->SetSubIndex(frame);
}

void GNOpenMsg::show(int noticeId, int variant) {
    if (m_pOwner == nullptr)
        return;
    // Clears the hidden flag of the previous show; without this a notice with a close button would
    // inherit it from one without.
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->setIntValue(0, 0);
    setTouchOutHide(false);

    m_nMsgId = noticeId;
    if (m_pOkBtn != nullptr) {
        m_pOkBtn->setIntValue(0, noticeId);
        m_pOkBtn->setIntValue(1, variant);
    }
    if (m_pPicture != nullptr)
        m_pPicture->setIntValue(0, variant);

    const Look look = lookOf(noticeId, variant);
    // Must be set before showEnterAnim, which copies the animation object by this number.
    m_nAnimation = look.animation;
    showFrame(m_pPicture, look.frame);
    showFrame(m_pCaption, look.frame);
    if (look.closeHidden && m_pCloseBtn != nullptr)
        m_pCloseBtn->setIntValue(0, 1);

    showCentredOn(*this, *m_pOwner);
    for (CABase* later : {m_pCaption, m_pOkBtn, m_pCloseBtn}) {
        if (later != nullptr)
            later->setVisible(false);
    }
    showEnterAnim();
}

void GNOpenMsg::showEnterAnim() {
    // A show during the entrance starts it over; the stopped one takes its animation out.
    remvoveAllActions();
    CCFiniteTimeAction* picture = nullptr;
    if (m_pPicture != nullptr) {
        // Scaling about the middle makes the picture open both up and down from its centre line.
        // Width stays at 1 throughout; only the height springs.
        m_pPicture->setScaleCenter(m_pPicture->getWidth() / 2, m_pPicture->getHeight() / 2);
        m_pPicture->setScaleX(1.0f);
        m_pPicture->setScaleY(gn_open_msg::kStartScaleY);
        m_pPicture->setAlpha(0.0f);
        CCFiniteTimeAction* spring =
            CCSequence::create(CCScaleTo::create(gn_open_msg::kOpenSeconds, 1.0f, 1.0f),
                               CCScaleTo::create(gn_open_msg::kBounceSeconds, 1.0f, gn_open_msg::kBounceHigh),
                               CCScaleTo::create(gn_open_msg::kBounceSeconds, 1.0f, gn_open_msg::kBounceLow),
                               CCScaleTo::create(gn_open_msg::kBounceSeconds, 1.0f, 1.0f), nullptr);
        picture = CCTargetedAction::create(m_pPicture,
                                           CCSpawn::createWithTwoActions(spring, CCFadeIn::create(kEnterSeconds)));
    }
    CCFiniteTimeAction* shine = nullptr;
    if (CAction* animation = copyProjectAction(getProject(), m_nAnimation, 0)) {
        animation->setFocusable(false);
        animation->resetAction();
        animation->SetSubIndex(0);
        opoint at(kCaptionX, kCaptionY);
        shine = TimeAction::create(kAnimationSeconds, this, animation, &at, true);
    }
    // Waits stand in for the parts the art lacks, made only then so none is left unowned.
    if (picture == nullptr)
        picture = CCDelayTime::create(kEnterSeconds);
    if (shine == nullptr)
        shine = CCDelayTime::create(kAnimationSeconds);
    // The spawn lasts as long as its longer branch. Both take 0.55 seconds, the second as 0.15 of
    // delay plus 0.4 of animation, and the sequence calls notifyEnterEnd after them.
    runAction(
        CCSequence::create(CCSpawn::createWithTwoActions(
                               picture, CCSequence::createWithTwoActions(CCDelayTime::create(kAnimationDelay), shine)),
                           CCCallFunc::create(this, static_cast<SEL_CallFunc>(&GNOpenMsg::notifyEnterEnd)), nullptr));
}

// Shows everything first, then takes the close button back when its flag is 1.
void GNOpenMsg::notifyEnterEnd() {
    for (CABase* shown : {m_pCaption, m_pOkBtn, m_pCloseBtn}) {
        if (shown != nullptr)
            shown->setVisible(true);
    }
    if (m_pCloseBtn != nullptr && m_pCloseBtn->getIntValue(0) == 1)
        m_pCloseBtn->setVisible(false);
}

void GNOpenMsg::hide() {
    // Does nothing when the owner has no pop-ups stacked.
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

// The base class handles the event first. Only a sprite of type kCloseTag hides the panel here,
// and the result is true on every path.
bool GNOpenMsg::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kCloseTag)
        hide();
    return true;
}

} // namespace tessel
