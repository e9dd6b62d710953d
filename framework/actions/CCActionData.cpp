/*
 * Builds a new action for a studio type code in two steps: the code is normalised and a switch
 * picks the factory. Composites receive placeholder finite actions as parts, while the wrappers
 * that need an interval receive an empty one, so their factories get a non-null argument before
 * any stream data has been read. No object is shared or kept between calls.
 */
#include "CCActionData.h"

#include "CCActionAppearance.h"
#include "CCActionComposite.h"
#include "CCActionEase.h"
#include "CCActionInstant.h"
#include "CCActionMove.h"
#include "CCActionTransform.h"
#include "CCSpeed.h"

namespace tessel {

namespace {

// Each call allocates a separate object, so the two parts of a default sequence or spawn are
// distinct and can be started and released independently.
CCFiniteTimeAction* placeholder() {
    return new CCFiniteTimeAction();
}

// The empty inner action of the wrapper defaults.
CCActionInterval* emptyInterval() {
    return CCActionInterval::create(0.0f);
}

} // namespace

CCSequence* CCActionData::getDefaultCCSequence() {
    return CCSequence::createWithTwoActions(placeholder(), placeholder());
}

CCSpawn* CCActionData::getDefaultCCSpawn() {
    return CCSpawn::createWithTwoActions(placeholder(), placeholder());
}

// The count of 1 is only a start value: CCRepeat reads its own count from the stream after the
// child list.
CCRepeat* CCActionData::getDefaultCCRepeat() {
    return CCRepeat::create(placeholder(), 1);
}

CCReverseTime* CCActionData::getDefaultCCReverseTime() {
    return CCReverseTime::create(placeholder());
}

// The subtraction wraps in a byte but the final + 1 is done in int. Code 0 becomes 255 and then
// 256, code -1 becomes 254 and then 255, and neither has a case; code 44 becomes 43 and then 44.
CCAction* CCActionData::getDefaultCCActionByClassType(int8_t code) {
    // Looked up as (code - 1) taken as an unsigned byte: 0 and negative codes
    // fall beyond the table like codes above 44.
    switch (static_cast<uint8_t>(code - 1) + 1) {
    case 1:
        return getDefaultCCSequence();
    case 2:
        return getDefaultCCSpawn();
    case 3:
        return getDefaultCCRepeat();
    case 4:
        return getDefaultCCReverseTime();
    // This factory takes a CCActionInterval, which a plain finite placeholder does not convert to,
    // hence emptyInterval here and in the speed and ease cases.
    case 5:
        return CCRepeatForever::create(emptyInterval());
    case 6:
        return CCSpeed::create(emptyInterval(), 1.0f);
    case 7:
        return CCMoveTo::create(1.0f, opoint(500, 300));
    case 8:
        return CCMoveBy::create(1.0f, opoint(80, 80));
    case 9:
        return CCScaleTo::create(2.0f, 0.5f);
    case 10:
        return CCScaleBy::create(2.0f, 2.0f);
    case 11:
        return CCFadeIn::create(1.0f);
    case 12:
        return CCFadeOut::create(1.0f);
    case 13:
        return CCFadeTo::create(1.0f, 1.0f);
    case 14:
        return CCJumpBy::create(2.0f, opoint(300, 0), 50.0f, 4);
    case 15:
        return CCJumpTo::create(1.0f, opoint(0, 0), 100.0f, 1);
    case 16:
        return CCRotateBy::create(2.0f, 360.0f);
    case 17:
        return CCRotateTo::create(2.0f, 45.0f);
    case 20:
        return CCBlink::create(2.0f, 10);
    case 21:
        return CCDelayTime::create(1.0f);
    case 23:
        return CCHide::create();
    case 24:
        return CCShow::create();
    case 25:
        return CCPlace::create(opoint(200, 200));
    case 26:
        return CCToggleVisibility::create();
    case 27:
        return CCEaseBackIn::create(emptyInterval());
    case 28:
        return CCEaseBackInOut::create(emptyInterval());
    case 29:
        return CCEaseBackOut::create(emptyInterval());
    case 30:
        return CCEaseBounceIn::create(emptyInterval());
    case 31:
        return CCEaseBounceInOut::create(emptyInterval());
    case 32:
        return CCEaseBounceOut::create(emptyInterval());
    case 33:
        return CCEaseElasticIn::create(emptyInterval(), 0.3f);
    case 34:
        return CCEaseElasticInOut::create(emptyInterval(), 0.3f);
    case 35:
        return CCEaseElasticOut::create(emptyInterval(), 0.3f);
    case 36:
        return CCEaseExponentialIn::create(emptyInterval());
    case 37:
        return CCEaseExponentialInOut::create(emptyInterval());
    case 38:
        return CCEaseExponentialOut::create(emptyInterval());
    case 39:
        // The rate is replaced when CCEaseRateAction::InputStream runs. Left at 0.5, the ease-in
        // computes the square root of t, which is fast at the start.
        return CCEaseIn::create(emptyInterval(), 0.5f);
    case 40:
        return CCEaseInOut::create(emptyInterval(), 0.5f);
    case 41:
        return CCEaseOut::create(emptyInterval(), 0.5f);
    case 42:
        return CCEaseSineIn::create(emptyInterval());
    case 43:
        return CCEaseSineInOut::create(emptyInterval());
    case 44:
        return CCEaseSineOut::create(emptyInterval());
    // Codes 18, 19 and 22 also end here, so callers must expect null even inside the range 1 to
    // 44.
    default:
        return nullptr;
    }
}

} // namespace tessel
