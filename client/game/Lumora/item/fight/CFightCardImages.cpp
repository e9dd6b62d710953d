/*
 * Builds the two battle card pictures from private copies of sprites and figures, and makes the
 * timed actions that animate them. Each constructor adds the magic circle, figure and labels and
 * then takes its size from the figure; the setters add bars and shadows later, some of them placed
 * by that size. The create methods only return actions, aimed at a part where there is one, and
 * the caller has to run them. Skill figures are prepared but stay detached until other code takes
 * them. Destructors stop the actions first, then detach the parts, then delete them.
 */
#include "CFightCardImages.h"

#include <stdexcept>

#include "AwardIcons.h"
#include "CAction.h"
#include "CCActionManager.h"
#include "CCActions.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "FightUtil.h"
#include "StringItem.h"
#include "TimeAction.h"
#include "app_gl.h"

namespace tessel {

namespace {

const int kDefaultWidth = 240;
const int kDefaultHeight = 320;
const uint32_t kWhite = 0xFFFFFFFF;

// A new white single-line label, not focusable.
StringItem* newLabel(int x, int y, int w, int h, int fontHeight) {
    auto* label = new StringItem();
    label->setFrontColor(kWhite);
    label->setFocusBackColor(kWhite);
    label->setFontHeight(fontHeight);
    label->setMultiLine(false);
    label->setFocusable(false);
    label->setPosition(x, y);
    label->setSize(w, h);
    return label;
}

CSprite* copyOfSprite(CSprite* sprite) {
    return fightutil::copySprite(sprite);
}

// Detaches (from parent when given) and deletes a part.
template <class T> void dropPart(Component* parent, T*& part) {
    if (part == nullptr) {
        return;
    }
    if (parent != nullptr) {
        // The parent must let go first, or it would keep a pointer to a deleted child.
        parent->remove(part);
    }
    delete part;
    // The parameter is a reference to the owner's field, so the field itself becomes null and
    // neither a later setter nor the destructor deletes the part twice.
    part = nullptr;
}

// Scaling about the centre flips a figure without moving it. In one 240 wide the centre is 120, so
// with sx -1 a point at x 10 lands at 230.
void mirrorAboutCentre(CABase* c, float sx, float sy) {
    const osize size = fightutil::sizeOf(c);
    c->setScaleCenter(size.w / 2, size.h / 2);
    c->setScaleX(sx);
    c->setScaleY(sy);
}

// A figure copy; an empty figure when the source is missing.
CAction* copyAction(CProject* project, CABase* source) {
    // The result is never null, so the callers position, mirror and append it without a test.
    CAction* action = fightutil::copyAction(source);
    if (action == nullptr) {
        action = new CAction(project);
        action->setFocusable(false);
    }
    return action;
}

// Gives null when the configuration or the sprite is missing; copyAction then turns that into an
// empty figure.
CABase* femaleFigure(CProject* project, int status, bool flag, int id) {
    ConfigManager* config = fightutil::configManager();
    if (config == nullptr) {
        return nullptr;
    }
    CSprite* sprite = fightutil::projectSprite(project, config->getPetFemaleSpriteId(status, flag));
    return sprite != nullptr ? sprite->GetAction(fightutil::actionIndex(id, 1000)) : nullptr;
}

CABase* generalFigure(int generalId, int index) {
    ConfigManager* config = fightutil::configManager();
    return config != nullptr ? getPetAction(*config, generalId, 0, false, index) : nullptr;
}

void stopAll(Component* c) {
    if (c != nullptr) {
        CCActionManager::sharedManager()->removeAllActionsFromTarget(c);
    }
}

CCFiniteTimeAction* showCircle(CSprite* circle, int frame) {
    // A card without a circle still yields an action. A null here would end the argument list of
    // an enclosing CCSequence::create early and drop the steps after it.
    if (circle == nullptr) {
        return ExtraAction::create();
    }
    circle->SetSubIndex(frame);
    // The targeted wrapper acts on the circle even when the sequence around it runs on another
    // component.
    return CCTargetedAction::create(circle, CCShow::create());
}

CCFiniteTimeAction* hideCircle(CSprite* circle) {
    if (circle == nullptr) {
        return ExtraAction::create();
    }
    return CCTargetedAction::create(circle, CCHide::create());
}

} // namespace

// ---- CHeroCardImage ----

CHeroCardImage::CHeroCardImage(CProject* project, CSprite* magicCircle, int generalId, bool isMe, int index,
                               bool isGirl) {
    // The circle is appended before the figure, so it comes earlier in the child order. It stays
    // hidden until an action from createShowFaZheng runs.
    m_pFaZheng = copyOfSprite(magicCircle);
    if (m_pFaZheng != nullptr) {
        m_pFaZheng->setPosition(120, 320);
        m_pFaZheng->setScale(2.6f);
        m_pFaZheng->setVisible(false);
        append(m_pFaZheng);
    }
    init(project, generalId, isMe, index, isGirl);
    m_pBloodLabel = newLabel(isMe ? 144 : 100, -58, 100, 16, 16);
    // The label goes on the recycle list, and the destructor has no delete for it, unlike the
    // other parts.
    addToRecycleList(m_pBloodLabel);
    append(m_pBloodLabel);
    // This can only follow init, which makes the figure. An empty figure of width 0 gives the card
    // the default 240 by 320.
    const osize figure = fightutil::sizeOf(m_pNormalCharacter);
    if (figure.w > 0) {
        setSize(figure.w, figure.h);
    } else {
        setSize(kDefaultWidth, kDefaultHeight);
    }
}

CHeroCardImage::~CHeroCardImage() {
    // Actions go first, while their targets still exist. removeAll then detaches the card's
    // children, so none is deleted while still attached.
    removeCardImageActions();
    removeAll();
    // The shadow hangs on the figure, not on the card, so removeAll does not reach it and it is
    // taken off separately.
    if (m_pNormalCharacter != nullptr && m_pShadow != nullptr) {
        m_pNormalCharacter->remove(m_pShadow);
    }
    delete m_pShadow;
    delete m_pDieSprite;
    delete m_pRebuildSprite;
    delete m_pNormalCharacter;
    delete m_pSkillCharacter;
    delete m_pBloodSprite;
    delete m_pFaZheng;
}

void CHeroCardImage::init(CProject* project, int generalId, bool isMe, int index, bool isGirl) {
    if (project == nullptr) {
        throw std::runtime_error("assert exception");
    }
    initCharacter(project, generalId, isMe, index, isGirl);
}

void CHeroCardImage::initCharacter(CProject* project, int generalId, bool isMe, int index, bool isGirl) {
    m_bGirl = isGirl;
    // isGirl changes only this figure; the skill figure below comes from the general's id and
    // index in both cases.
    CABase* normal = isGirl ? femaleFigure(project, 1, true, generalId) : generalFigure(generalId, index);
    m_pNormalCharacter = copyAction(project, normal);
    m_pNormalCharacter->setPosition(0, 0);
    if (!isMe) {
        mirrorAboutCentre(m_pNormalCharacter, -1.0f, 1.0f);
    }
    append(m_pNormalCharacter);
    m_pSkillCharacter = copyAction(project, generalFigure(generalId, index));
    if (!isMe) {
        mirrorAboutCentre(m_pSkillCharacter, -1.0f, 1.0f);
    }
}

void CHeroCardImage::setDieSprite(CSprite* sprite) {
    // No parent is passed because this class never appends the die sprite; it only keeps the copy
    // for getDieSprite.
    dropPart<CSprite>(nullptr, m_pDieSprite);
    m_pDieSprite = copyOfSprite(sprite);
}

void CHeroCardImage::setRebuildSprite(CSprite* sprite) {
    dropPart<CSprite>(nullptr, m_pRebuildSprite);
    m_pRebuildSprite = copyOfSprite(sprite);
}

void CHeroCardImage::setBloodSprite(CSprite* sprite, bool isMe) {
    // The old bar goes before the null test, so passing null clears it and leaves the label in
    // place.
    dropPart<CSprite>(this, m_pBloodSprite);
    m_pBloodSprite = copyOfSprite(sprite);
    if (m_pBloodSprite == nullptr) {
        return;
    }
    // With the scale centre in the top left corner, a bar scaled to half its width keeps its left
    // edge and shortens from the right.
    m_pBloodSprite->setScaleCenter(0, 0);
    m_pBloodSprite->setPosition(isMe ? 41 : -16, -59);
    append(m_pBloodSprite);
    // The label stays above the bar.
    remove(m_pBloodLabel);
    append(m_pBloodLabel);
}

void CHeroCardImage::setShadowSprite(CSprite* sprite, bool isMe) {
    dropPart<CSprite>(m_pNormalCharacter, m_pShadow);
    m_pShadow = copyOfSprite(sprite);
    if (m_pShadow == nullptr || m_pNormalCharacter == nullptr) {
        return;
    }
    m_pShadow->setAlpha(0.4f);
    // The offset is within the figure, but the height is the card's: 320 gives y 290. The card
    // must therefore have its size already, which the constructor sees to.
    m_pShadow->setPosition(isMe ? 50 : 30, getHeight() - 30);
    m_pNormalCharacter->append(m_pShadow);
}

void CHeroCardImage::setBloodNum(int n) {
    m_pBloodLabel->setString(std::to_string(n).c_str());
}

CCFiniteTimeAction* CHeroCardImage::createShowFaZheng(int frame) {
    return showCircle(m_pFaZheng, frame);
}

CCFiniteTimeAction* CHeroCardImage::createHideFaZheng() {
    return hideCircle(m_pFaZheng);
}

CCFiniteTimeAction* CHeroCardImage::createHurtHighLight() {
    // A tint of zero duration switches at once, so the delay alone sets the length of the flash.
    // White is the neutral tint and restores the figure's own colours.
    CCFiniteTimeAction* flash = CCSequence::create(CCTintTo::create(0.0f, 255, 0, 0), CCDelayTime::create(0.1f),
                                                   CCTintTo::create(0.0f, 255, 255, 255), nullptr);
    if (m_pNormalCharacter == nullptr) {
        return flash;
    }
    return CCTargetedAction::create(m_pNormalCharacter, flash);
}

void CHeroCardImage::removeCardImageActions() {
    // The manager files actions by target, so stopping those of the card alone would leave its
    // parts' actions running. Detached parts are listed too, since an action can target them as
    // well.
    for (Component* c : std::initializer_list<Component*>{this, m_pFaZheng, m_pNormalCharacter, m_pSkillCharacter,
                                                          m_pDieSprite, m_pBloodSprite, m_pRebuildSprite, m_pShadow}) {
        stopAll(c);
    }
}

void CHeroCardImage::paint() {
    Component::paint();
}

// ---- CLoveCardImage ----

CLoveCardImage::CLoveCardImage(CProject* project, CSprite* magicCircle, int beautyId, bool isMe) {
    m_pFaZheng = copyOfSprite(magicCircle);
    if (m_pFaZheng != nullptr) {
        m_pFaZheng->setPosition(100, 200);
        m_pFaZheng->setVisible(false);
        append(m_pFaZheng);
    }
    m_pAngryLabel = newLabel(80, -2, 100, 16, 16);
    addToRecycleList(m_pAngryLabel);
    append(m_pAngryLabel);
    initCharacter(project, beautyId, isMe);
    // The strip is 14 wide, the same as the font height, so with wrapping switched on the name
    // runs downwards.
    m_pNameLabel = newLabel(isMe ? 150 : 25, 50, 14, 120, 14);
    m_pNameLabel->setMultiLine(true);
    m_pNameLabel->setAlign(1);
    addToRecycleList(m_pNameLabel);
    append(m_pNameLabel);
    CommData* data = fightutil::commData();
    ORVL::TBeautyCF beauty;
    // Only a result of 1 means the record was filled. Otherwise the name keeps the white that
    // newLabel gave it.
    if (data != nullptr && data->getBeautyCF(beautyId, beauty) == 1) {
        m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(beauty.quality)));
    }
    const osize figure = fightutil::sizeOf(m_pNormalCharacter);
    if (figure.w > 0) {
        setSize(figure.w, figure.h);
    } else {
        setSize(kDefaultWidth, kDefaultHeight);
    }
}

CLoveCardImage::~CLoveCardImage() {
    // The same order as for the hero card: actions, children, the shadow on the figure, then the
    // deletes.
    removeCardImageActions();
    removeAll();
    if (m_pNormalCharacter != nullptr && m_pShadow != nullptr) {
        m_pNormalCharacter->remove(m_pShadow);
    }
    delete m_pShadow;
    delete m_pNormalCharacter;
    delete m_pSkillCharacter;
    delete m_pAngryFrame;
    delete m_pAngrySprite;
    delete m_pFaZheng;
    delete m_pNameBg;
}

void CLoveCardImage::initCharacter(CProject* project, int beautyId, bool isMe) {
    m_pNormalCharacter = copyAction(project, femaleFigure(project, 2, false, beautyId));
    m_pNormalCharacter->setPosition(0, 0);
    if (isMe) {
        // At 0.7 a figure 240 wide is drawn 168 wide, with 36 free on either side. The negative
        // factor below gives the same size, mirrored.
        mirrorAboutCentre(m_pNormalCharacter, 0.7f, 0.7f);
    } else {
        mirrorAboutCentre(m_pNormalCharacter, -0.7f, 0.7f);
    }
    // The resting tint is a dimmed grey. Its channels, 0xBB, are the 187 to which
    // createLoveHighLight returns, so the two must change together.
    m_pNormalCharacter->m_nTintColor = 0xFFBBBBBB;
    append(m_pNormalCharacter);
    sortSubComponent();
    // Unlike the normal figure, this one keeps full size and gets no tint.
    m_pSkillCharacter = copyAction(project, femaleFigure(project, 2, true, beautyId));
    if (!isMe) {
        mirrorAboutCentre(m_pSkillCharacter, -1.0f, 1.0f);
    }
}

void CLoveCardImage::setAngrySprite(CSprite* sprite, bool) {
    // Both copies are dropped before the null test, so null clears frame and bar together.
    dropPart<CAction>(this, m_pAngryFrame);
    dropPart<CSprite>(this, m_pAngrySprite);
    if (sprite == nullptr) {
        return;
    }
    m_pAngryFrame = copyAction(sprite->m_pProject, sprite->GetAction(2));
    m_pAngryFrame->setPosition(30, -25);
    append(m_pAngryFrame);
    m_pAngrySprite = copyOfSprite(sprite);
    m_pAngrySprite->setPosition(30, -25);
    append(m_pAngrySprite);
    // Removing and appending the label again puts it last, after the new frame and bar.
    remove(m_pAngryLabel);
    append(m_pAngryLabel);
}

void CLoveCardImage::setAngryNum(int n) {
    m_pAngryLabel->setString(std::to_string(n).c_str());
}

void CLoveCardImage::setNameBg(CSprite* sprite, bool) {
    dropPart<CSprite>(nullptr, m_pNameBg);
    m_pNameBg = copyOfSprite(sprite);
    if (m_pNameBg != nullptr) {
        m_pNameBg->setPosition(30, -25);
        remove(m_pNameLabel);
        append(m_pNameLabel);
    }
}

void CLoveCardImage::setLoverName(const std::string& name) {
    m_pNameLabel->setString(name.c_str());
}

void CLoveCardImage::setShadowSprite(CSprite* sprite, bool isMe) {
    dropPart<CSprite>(m_pNormalCharacter, m_pShadow);
    m_pShadow = copyOfSprite(sprite);
    if (m_pShadow == nullptr || m_pNormalCharacter == nullptr) {
        return;
    }
    m_pShadow->setAlpha(0.3f);
    // Halving about the centre keeps the shadow's middle in place: one 80 wide then covers 20 to
    // 60 of its own width.
    m_pShadow->setScaleCenter(fightutil::widthOf(sprite) / 2, fightutil::heightOf(sprite) / 2);
    m_pShadow->setScale(0.5f);
    m_pShadow->setPosition(isMe ? 0 : 10, getHeight() - 30);
    m_pNormalCharacter->append(m_pShadow);
}

CCFiniteTimeAction* CLoveCardImage::createShowFaZheng(int frame) {
    return showCircle(m_pFaZheng, frame);
}

CCFiniteTimeAction* CLoveCardImage::createHideFaZheng() {
    return hideCircle(m_pFaZheng);
}

CCFiniteTimeAction* CLoveCardImage::createLoveHighLight(float hold) {
    // The figure turns to full brightness at once, stays so for hold seconds and fades back to its
    // resting grey in a tenth of a second.
    CCFiniteTimeAction* light = CCSequence::create(CCTintTo::create(0.0f, 255, 255, 255), CCDelayTime::create(hold),
                                                   CCTintTo::create(0.1f, 187, 187, 187), nullptr);
    if (m_pNormalCharacter == nullptr) {
        return light;
    }
    return CCTargetedAction::create(m_pNormalCharacter, light);
}

// Both figures must be non-null, as their priorities are set without a test; -1 and 10 rank one
// behind and the other in front.
CCFiniteTimeAction* CLoveCardImage::createLovePrepareAction(CAction* back, CAction* front) {
    back->setShowPriority(-1);
    front->setShowPriority(10);
    // Both run together and the spawn lasts as long as the longer: lengths of 0.8 and 1.2 give
    // 1.2. On a card 320 high the front figure sits at y 90.
    return CCSpawn::create(
        fightutil::showFor(fightutil::lengthOf(back), this, back, opoint(25, 0), true),
        fightutil::showFor(fightutil::lengthOf(front), this, front, opoint(25, getHeight() / 2 - 70), true), nullptr);
}

void CLoveCardImage::removeCardImageActions() {
    for (Component* c :
         std::initializer_list<Component*>{this, m_pFaZheng, m_pNormalCharacter, m_pSkillCharacter, m_pAngrySprite,
                                           m_pAngryFrame, m_pNameLabel, m_pNameBg, m_pShadow}) {
        stopAll(c);
    }
}

void CLoveCardImage::paint() {
    if (m_pNameLabel != nullptr) {
        // The strip is filled before the children are painted, so the name lies on top of it. Its
        // bounds are read from the label on each paint and follow it if it moves.
        fillRect(m_pNameLabel->getX(), m_pNameLabel->getY(), m_pNameLabel->getWidth(), m_pNameLabel->getHeight(),
                 0xAA000000, 0);
    }
    Component::paint();
}

} // namespace tessel
