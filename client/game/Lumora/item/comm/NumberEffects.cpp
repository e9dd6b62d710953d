/*
 * Draws and animates numbers in three ways: a value that rolls up to its final number, a short
 * effect with burst and glow that counts up to a target, and a text drawn glyph by glyph from a
 * sprite. Both counters advance once per handle call, so the frame rate sets their pace, though
 * the rolling one also has a time limit. Rolling numbers can be chained, each starting the next
 * when it finishes. Missing sprites are logged and only leave out their part, so the pointers are
 * tested before use.
 */
#include "NumberEffects.h"

#include <algorithm>

#include "CAction.h"
#include "CCActions.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "SceneManager.h"
#include "app_os.h"

namespace tessel {

namespace {

// A table of count action indexes 0, 1, 2 ...; ImageText takes ownership.
int* firstFrames(int count) {
    int* frames = new int[count];
    for (int i = 0; i < count; ++i) {
        frames[i] = i;
    }
    return frames;
}

CSprite* mainProjectSprite(int id) {
    CProject* project = SceneManager::getInstance()->getResPrj(SceneManager::kMainProject);
    return project != nullptr ? dynamic_cast<CSprite*>(project->GetObject(id, TYPE_SPRITE)) : nullptr;
}

// A character's position is the index of its action in the digit sprite, as firstFrames maps them
// one to one. Here + is action 13 and - is 14; in the next set + is 10. The order must follow the
// sprite.
const char kRollDigits[] = "0123456789/.x+-w";
const char kEffectDigits[] = "0123456789+";

} // namespace

// ---- RollNum ----

RollNum::RollNum(int value, int fontHeight, uint32_t argb, bool imageDigits, CSprite* digitSprite)
    : m_nValue(value), m_nShown(value), m_sPrefix(value < 0 ? "" : "+") {
    // A negative value gets no prefix, since std::to_string already writes its minus: 5 reads +5
    // and -5 reads -5.
    if (imageDigits) {
        if (digitSprite == nullptr) {
            appLog("RollNum: no digit sprite; the number %d is not shown", value);
        } else {
            const int count = static_cast<int>(sizeof kRollDigits) - 1;
            auto* digits = new ImageText(new std::string(kRollDigits), digitSprite, firstFrames(count), count);
            digits->setFocusable(false);
            m_pText = digits;
        }
    } else {
        m_pText = new StringItem();
        m_pText->setSize(100, 30);
        m_pText->setFontHeight(fontHeight == 0 ? kDefaultFontHeight : fontHeight);
        m_pText->setFrontColor(argb == 0 ? kDefaultColor : argb);
    }
    if (m_pText != nullptr) {
        addToRecycleList(m_pText);
        showNumber(m_nValue);
        append(m_pText);
    }
}

RollNum::~RollNum() = default;

// Does nothing without a text item. Counting and finishing still run then, so a chain of numbers
// is not held up.
void RollNum::showNumber(int32_t n) {
    if (m_pText != nullptr) {
        m_pText->setString((m_sPrefix + std::to_string(n)).c_str());
    }
}

const char* RollNum::getShownText() {
    return m_pText != nullptr ? m_pText->getString() : nullptr;
}

// The start time doubles as the started flag: handle does not count while it is 0.
void RollNum::start() {
    m_nShown = 0;
    m_llStartTime = static_cast<int64_t>(appGetCurTime());
}

void RollNum::finish() {
    showNumber(m_nValue);
    m_bFinished = true;
    // Numbers roll one after another: the next one listens to this one.
    auto* next = dynamic_cast<RollNum*>(getActionListener());
    if (next != nullptr) {
        next->start();
    }
}

void RollNum::handle(float dt) {
    Component::handle(dt);
    if (m_llStartTime == 0 || m_bFinished) {
        return;
    }
    if (static_cast<int64_t>(appGetCurTime()) - m_llStartTime >= kRollMs) {
        finish();
        return;
    }
    // Value 3 shows 0, 1, 2 and 3 on four calls and finishes on the fifth. Above 99 the random
    // steps can jump past the value, and finish then writes it exactly. A negative value finishes
    // at once, since 0 is already above it.
    if (m_nShown <= m_nValue) {
        showNumber(m_nShown);
        m_nShown += m_nValue > 99 ? randomNum(1, 30) : 1;
        return;
    }
    finish();
}

bool RollNum::itemAction(Component*, Component*) {
    return true;
}

// ---- NumEffect ----

NumEffect::NumEffect(Component* parent) : m_pParent(parent) {
    CProject* project = SceneManager::getInstance()->getResPrj(SceneManager::kMainProject);
    CSprite* burst = mainProjectSprite(kBurstSprite);
    // Both actions are required together, because the end of the burst is what brings up the glow.
    if (burst == nullptr || burst->GetAction(0) == nullptr || burst->GetAction(1) == nullptr) {
        appLog("NumEffect: %s has no sprite %d with a burst and a glow; the effect shows digits only",
               SceneManager::kMainProject, kBurstSprite);
    } else {
        m_pBurst = new CAction(project);
        m_pBurst->CopyFrom(burst->GetAction(0));
        setSize(m_pBurst->getWidth(), m_pBurst->getHeight());
        m_pBurst->setActionChangeListener(this);
        append(m_pBurst);
        addToRecycleList(m_pBurst);
        m_pBurst->StopAnim();

        m_pGlow = new CAction(project);
        m_pGlow->CopyFrom(burst->GetAction(1));
        append(m_pGlow);
        addToRecycleList(m_pGlow);
        m_pGlow->setVisible(false);
    }
    CSprite* glyphs = mainProjectSprite(kDigitSprite);
    if (glyphs == nullptr) {
        appLog("NumEffect: %s has no digit sprite %d; the effect shows no number", SceneManager::kMainProject,
               kDigitSprite);
    } else {
        const int count = static_cast<int>(sizeof kEffectDigits) - 1;
        m_pDigits = new ImageText(new std::string(kEffectDigits), glyphs, firstFrames(count), count);
        m_pDigits->setPosition(kDigitsX, kDigitsY);
        m_pDigits->setFocusable(false);
        append(m_pDigits);
        addToRecycleList(m_pDigits);
    }
    setFocusable(false);
}

NumEffect::~NumEffect() = default;

// Undoes what the last run left, when NotifyActionEnd had hidden the burst and shown the glow. A
// target of 0 or less keeps +0 on screen, as handle counts only while the shown number is below
// the target.
void NumEffect::init(int n) {
    m_nTarget = n;
    m_nShown = 0;
    m_nFrameCount = 0;
    if (m_pBurst != nullptr) {
        m_pBurst->setVisible(true);
    }
    if (m_pGlow != nullptr) {
        m_pGlow->setVisible(false);
    }
    if (m_pDigits != nullptr) {
        m_pDigits->setString("+0");
    }
    setScaleCenter(getWidth() / 2, getHeight() / 2);
    setScale(0.2f);
}

void NumEffect::show(int n) {
    if (m_pParent == nullptr) {
        return;
    }
    // The old sequence is dropped first; otherwise its closing hide call could take the new run
    // off the screen.
    getActionManager()->removeAllActionsFromTarget(this);
    // Shown again while running: it stays one child of the parent.
    m_pParent->remove(this);
    m_pParent->append(this);
    moveTo((m_pParent->getWidth() - getWidth()) / 2, (m_pParent->getHeight() - getHeight()) / 2);
    init(n);
    if (m_pBurst != nullptr) {
        m_pBurst->StopAnim();
        m_pBurst->StartAnim(false);
    }
    // In seconds: 0.2 fading in while growing to 1.2, 0.1 back to 1.0, 2.0 standing, 0.4 fading
    // out, then hide after about 2.7. The nullptr ends each argument list and must stay last.
    runAction(CCSequence::create(CCDelayTime::create(0.0f),
                                 CCSpawn::create(CCFadeIn::create(0.2f), CCScaleTo::create(0.2f, 1.2f), nullptr),
                                 CCScaleTo::create(0.1f, 1.0f), CCDelayTime::create(2.0f), CCFadeOut::create(0.4f),
                                 CCCallFunc::create(this, callfunc_selector(NumEffect::hide)), nullptr));
}

// Only detaches the effect from its parent, as show does before appending it again, so it can be
// shown once more.
void NumEffect::hide() {
    getActionManager()->removeAllActionsFromTarget(this);
    if (m_pParent != nullptr) {
        m_pParent->remove(this);
    }
}

void NumEffect::handle(float dt) {
    Component::handle(dt);
    if (m_nShown < m_nTarget) {
        ++m_nFrameCount;
        // Target 57 moves by 5, reaches 55 on call 11 and is clamped to 57 on call 12. Below 10
        // the division would give 0 and the count would never end, so the step is 1.
        const int32_t step = m_nTarget < 10 ? 1 : m_nTarget / 10;
        // In 64 bits: near INT32_MAX the sum passes the range before it is clamped to the target.
        m_nShown = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(m_nShown) + step, m_nTarget));
        if (m_pDigits != nullptr) {
            m_pDigits->setString(("+" + std::to_string(m_nShown)).c_str());
        }
    }
}

void NumEffect::NotifyActionStart(Component*) {}

void NumEffect::NotifyActionEnd(Component* action) {
    // Only the burst hands over to the glow. A null action is refused first, since it would
    // compare equal to a missing burst.
    if (action == nullptr || action != m_pBurst) {
        return;
    }
    m_pBurst->StopAnim();
    m_pBurst->setVisible(false);
    if (m_pGlow != nullptr) {
        m_pGlow->setVisible(true);
    }
}

// ---- ImageText1 ----

ImageText1::ImageText1(const std::string* charset, CSprite* sprite, int* glyphIndex, int glyphCount)
    : m_pGlyphSprite(sprite), m_pCharset(charset), m_pGlyphIndex(glyphIndex), m_nGlyphCount(glyphCount) {
    if (sprite == nullptr) {
        appLog("ImageText1: no glyph sprite; the text is not drawn");
    }
    setSize(getWidth(), firstGlyphHeight());
}

// Owns the charset, the index table and the text, so the pointers given to the constructor must
// come from new and new[]. The glyph sprite is not deleted here.
ImageText1::~ImageText1() {
    delete m_pCharset;
    delete m_pString;
    delete[] m_pGlyphIndex;
}

// Returns null for a character it cannot draw, and the callers skip it. Bytes from 128 up, as in
// UTF-8 Chinese text, are not looked up. A position past the glyph count has no table entry and is
// refused before the table is read.
CABase* ImageText1::glyphOf(char c) {
    if (static_cast<unsigned char>(c) >= 128 || m_pCharset == nullptr || m_pGlyphSprite == nullptr ||
        m_pGlyphIndex == nullptr) {
        return nullptr;
    }
    const size_t at = m_pCharset->find(c);
    if (at == std::string::npos || static_cast<int64_t>(at) >= m_nGlyphCount) {
        return nullptr;
    }
    return m_pGlyphSprite->GetAction(m_pGlyphIndex[at]);
}

int ImageText1::firstGlyphHeight() {
    CABase* first = m_pCharset != nullptr && !m_pCharset->empty() ? glyphOf((*m_pCharset)[0]) : nullptr;
    return first != nullptr ? first->getHeight() : 0;
}

// A null text keeps the current one. Characters without a glyph take no room: with glyphs 10 wide,
// 1?2 measures 20 if ? is not in the set.
void ImageText1::setString(const char* text) {
    if (text == nullptr) {
        return;
    }
    delete m_pString;
    m_pString = new std::string(text);
    int width = 0;
    for (char c : *m_pString) {
        CABase* glyph = glyphOf(c);
        if (glyph != nullptr) {
            width += glyph->getWidth();
        }
    }
    setSize(width, firstGlyphHeight());
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

// The pointer leads into m_pString, so it is valid only until the next setString.
const char* ImageText1::getString() {
    return m_pString != nullptr ? m_pString->c_str() : nullptr;
}

void ImageText1::setAlign(ImageText::Align align) {
    m_nAlign = align;
}

void ImageText1::SetDrawRect(const orect& r) {
    m_drawRect = r;
    moveTo(r.left, r.top);
}

void ImageText1::handle(float dt) {
    StringItem::handle(dt);
    if (m_pString == nullptr) {
        return;
    }
    for (char c : *m_pString) {
        CABase* glyph = glyphOf(c);
        if (glyph != nullptr) {
            glyph->handle(dt);
        }
    }
}

void ImageText1::paintForeground() {
    StringItem::paintForeground();
    if (m_pString == nullptr) {
        return;
    }
    int total = 0;
    for (char c : *m_pString) {
        CABase* glyph = glyphOf(c);
        if (glyph != nullptr) {
            total += glyph->getWidth();
        }
    }
    int x = 0;
    if (m_nAlign == ImageText::ALIGN_CENTER) {
        x = (m_drawRect.getw() - total) / 2;
    } else if (m_nAlign == ImageText::ALIGN_RIGHT) {
        x = m_drawRect.getw() - total;
    }
    // Text wider than the draw rectangle starts at its left edge: centring 130 in 100 gives -15,
    // which becomes 0.
    x = std::max(x, 0);
    for (char c : *m_pString) {
        CABase* glyph = glyphOf(c);
        if (glyph == nullptr) {
            continue;
        }
        const int y = (m_nHeight - glyph->getHeight()) / 2;
        appGlTranslate(x, y);
        glyph->draw();
        // The shift is undone before x moves on, so offsets do not add up from glyph to glyph.
        appGlTranslate(-x, -y);
        x += glyph->getWidth();
    }
}

} // namespace tessel
