/*
 * Keeps a current, a shown and a target value and moves them towards each other once per frame in
 * handle, while paint turns them into layer widths. An increase moves the current value up to the
 * target and takes the shown value along; a decrease lets the shown value sink to a current value
 * that is already at its end. When an increase lands, the bar either starts the next level of a
 * multi-level fill or reports to its listener. Images, listener and value item are borrowed; the
 * flash text is deleted with the bar.
 */
#include "EnergyBar.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "CABase.h"
#include "CSprite.h"
#include "ImageText.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_gl.h"

namespace tessel {

namespace {

// Draws a shared studio part at (x, y), stretched sideways from its left edge;
// the part itself is left as it is, since every bar of its sprite draws it.
void drawPart(CABase* part, int x, int y, float scaleX) {
    appGlTranslate(x, y);
    const bool scaled = scaleX != 1.0f;
    if (scaled) {
        appBeginScale(scaleX, 1.0f, 1.0f, 0, 0);
    }
    part->draw();
    if (scaled) {
        appEndScale();
    }
    // Takes the offset back, so the next part starts from the same origin.
    appGlTranslate(-x, -y);
}

// The digits and signs of the image value text, frames 0 to 11 of the sprite.
const char kDigitChars[] = "0123456789/%";

} // namespace

// ---- flash text ----

void TEnergyBarFlashText::start() {
    // A call during a running flash starts it again from the first fade-in step, with position and
    // font height reset.
    if (m_pLabel == nullptr) {
        return;
    }
    m_fFadeInAlpha = 0.0f;
    m_fFadeOutAlpha = 1.0f;
    m_nHoldLeft = m_nHoldFrames;
    m_nCurFontHeight = m_nFontHeight;
    m_nCurX = m_nX;
    m_nCurY = m_nY;
    m_pLabel->setPosition(m_nCurX, m_nCurY);
    m_pLabel->setAlpha(0.0f);
    m_pLabel->setFontHeight(m_nCurFontHeight);
    m_pLabel->setString(m_sText.c_str());
    m_bFlashing = true;
}

void TEnergyBarFlashText::handleFlashing() {
    if (!m_bFlashing || m_pLabel == nullptr) {
        return;
    }
    // At 0.17 a frame the fade-in takes six frames, the last one held to full opacity, and lifts
    // the label one unit each frame.
    if (m_fFadeInAlpha < 1.0f) {
        m_fFadeInAlpha += kFadeInStep;
        m_pLabel->setAlpha(std::min(m_fFadeInAlpha, 1.0f));
        m_pLabel->setPosition(m_nCurX, m_nCurY);
        --m_nCurY;
        m_pLabel->addToFreshRect(0, 0, m_pLabel->getWidth(), m_pLabel->getHeight());
        return;
    }
    if (m_nHoldLeft >= 1) {
        --m_nHoldLeft;
        return;
    }
    // At 0.15 a frame the fade-out takes seven frames, so a font height of 20 ends at 34. The end
    // is reported on the frame after the last step.
    if (m_fFadeOutAlpha > 0.0f) {
        m_fFadeOutAlpha -= kFadeOutStep;
        m_nCurFontHeight += kFontGrowth;
        --m_nCurY;
        m_pLabel->setPosition(m_nCurX, m_nCurY);
        m_pLabel->setAlpha(std::max(m_fFadeOutAlpha, 0.0f));
        m_pLabel->setFontHeight(m_nCurFontHeight);
        m_pLabel->setString(m_sText.c_str());
        m_pLabel->addToFreshRect(0, 0, m_pLabel->getWidth(), m_pLabel->getHeight());
        return;
    }
    // Cleared before the listener runs, so a listener that starts the flash again is not undone
    // here.
    m_bFlashing = false;
    if (m_pListener != nullptr) {
        TEnergyBarNotify notify;
        notify.nType = 3;
        notify.pBar = m_pOwner;
        m_pListener->execute(EVENT_ENERGY_BAR, &notify);
    }
}

// ---- bar ----

EnergyBar::EnergyBar() = default;

EnergyBar::~EnergyBar() {
    delete m_pFlashText;
}

void EnergyBar::setImages(TEnergyBarUIParams params) {
    m_pBackImg = params.m_pBack;
    m_pBarImg = params.m_pBar;
    m_pBar2Img = params.m_pBar2;
    m_pBar3Img = params.m_pBar3;
    m_pValueItem = params.m_pValueItem;
    m_pDigitSprite = params.m_pDigitSprite;
    m_pCap = params.m_pCap;
    if (m_pBarImg != nullptr) {
        // The label takes this height when it is made, so setImages has to come before the value
        // text is first shown.
        m_nValTextFontHeight = m_pBarImg->getHeight() - 2;
    }
}

void EnergyBar::setBarSize(int width, int height, int barX, int barY, int rightInset) {
    setSize(width, height);
    m_nBarX = barX;
    m_nBarY = barY;
    m_nBarWidth = width - barX - rightInset;
}

void EnergyBar::setMaxAndCurVal(int max, int cur) {
    // With all three values equal, neither branch of handle has a distance left to cover, which
    // also stops a running animation.
    m_llMaxVal = max;
    m_llCurVal = cur;
    m_llShowVal = cur;
    m_llTargetVal = cur;
    updateValText();
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

void EnergyBar::notify(int type) {
    if (m_pListener == nullptr) {
        return;
    }
    // The payload lives on the stack, so a listener must not keep its pointer after execute
    // returns.
    TEnergyBarNotify n;
    n.nType = type;
    n.pBar = this;
    m_pListener->execute(EVENT_ENERGY_BAR, &n);
}

bool EnergyBar::multiLevelsLeft() const {
    // The index already points at the next level while one is filling, so this is false during the
    // last level.
    return m_bMultiAdd && m_nMultiIndex < static_cast<int>(m_vMultiMax.size());
}

// ---- animation ----

void EnergyBar::handle(float dt) {
    Component::handle(dt);
    bool changed = false;
    const int64_t max = countedMax();
    if (m_nAnimMode == ANIM_INCREASE && m_llCurVal < m_llTargetVal) {
        // The distance left is measured in bar pixels, so the speed follows what the player sees.
        // With a bar 200 wide, a maximum of 1000 and an increase from 0 to 500, the value goes
        // 160, 320, 480, then slows to 490 and 500.
        const int64_t remaining = m_nBarWidth * (m_llTargetVal - m_llCurVal) / max;
        int percent = remaining < 10 ? 1 : (remaining < 20 ? 2 : 16);
        if (multiLevelsLeft()) {
            // Levels before the last fill at an even 7 percent a frame, without slowing down at
            // their end.
            percent = 7;
        }
        const int64_t step = std::max<int64_t>(1, static_cast<int64_t>(percent * 0.01 * m_llMaxVal));
        m_llCurVal = std::min(m_llCurVal + step, m_llTargetVal);
        if (m_llCurVal >= m_llMaxVal) {
            // Sent before the target is handled, so an increase that ends at the maximum reports 1
            // first and then 0. In a multi-level fill each full level reports 1.
            notify(1);
        }
        if (m_llCurVal == m_llTargetVal) {
            onAddReachAddToVal();
        }
        // Read after the target handling, which may have switched to the next level and restarted
        // the current value.
        m_llShowVal = m_llCurVal;
        changed = true;
    } else if (m_nAnimMode == ANIM_DECREASE && m_llShowVal > m_llCurVal) {
        const int64_t remaining = m_nBarWidth * (m_llShowVal - m_llCurVal) / max;
        const double factor = remaining < 10 ? 0.01 : (remaining < 20 ? 0.02 : 0.08);
        // At least 1, as an increase moves: a small maximum would round every step to 0.
        const int64_t step = std::max<int64_t>(1, static_cast<int64_t>(factor * static_cast<double>(m_llMaxVal)));
        // The current value is the floor, so the trailing layer never shrinks below the top one.
        m_llShowVal = std::max(m_llShowVal - step, m_llCurVal);
        if (m_llShowVal == m_llCurVal) {
            notify(2);
        }
        changed = true;
    }
    if (changed) {
        updateValText();
        addToFreshRect(0, 0, m_nWidth, m_nHeight);
    }
    if (m_pFlashText != nullptr) {
        m_pFlashText->handleFlashing();
    }
}

void EnergyBar::addVal(int n) {
    // Drops any trail left by a decrease, so that the increase starts with both layers level.
    m_llShowVal = m_llCurVal;
    m_llTargetVal = std::min(m_llCurVal + n, m_llMaxVal);
    m_nAnimMode = ANIM_INCREASE;
    if (!m_bMultiAdd) {
        startFlashText(n, true);
    }
}

void EnergyBar::addValTo(int value) {
    m_llShowVal = m_llCurVal;
    m_llTargetVal = std::min<int64_t>(value, m_llMaxVal);
    m_nAnimMode = ANIM_INCREASE;
    if (!m_bMultiAdd) {
        // The flash shows the amount after the cap: at 95 of 100, a call with 105 flashes 5,
        // whereas addVal(10) flashes the full 10.
        startFlashText(static_cast<int>(m_llTargetVal - m_llCurVal), true);
    }
}

void EnergyBar::onAddReachAddToVal() {
    if (multiLevelsLeft()) {
        nextMultiAddVal();
    } else {
        notify(0);
    }
}

void EnergyBar::nextMultiAddVal() {
    const int levels = static_cast<int>(m_vMultiMax.size());
    const int i = m_nMultiIndex;
    if (i < 0 || i > levels - 1) {
        return;
    }
    int fill;
    // With maxima 100, 200 and 300, a start of 40 and an end of 50, the three levels run 40 to
    // 100, 0 to 200 and 0 to 50.
    m_llMaxVal = m_vMultiMax[static_cast<size_t>(i)];
    if (i == 0) {
        m_llCurVal = m_nMultiStartVal;
        fill = levels == 1 ? m_nMultiEndVal : m_vMultiMax[0];
    } else {
        m_llCurVal = 0;
        fill = i == levels - 1 ? m_nMultiEndVal : m_vMultiMax[static_cast<size_t>(i)];
    }
    // Advanced before the fill starts, since handle and onAddReachAddToVal use the index to tell
    // whether another level follows.
    ++m_nMultiIndex;
    m_llShowVal = m_llCurVal;
    m_llTargetVal = m_llCurVal;
    updateValText();
    addValTo(fill);
}

void EnergyBar::startFlashText(int n, bool plus) {
    if (n == 0 || m_pFlashText == nullptr) {
        return;
    }
    char text[62];
    if (m_eValTextType == 4) {
        std::snprintf(text, sizeof text, "%s %d%%", plus ? "+" : "-", n);
    } else {
        std::snprintf(text, sizeof text, "%s %d", plus ? "+" : "-", n);
    }
    m_pFlashText->m_sText = text;
    if (m_pFlashText->m_pOwner == nullptr) {
        m_pFlashText->m_pOwner = this;
    }
    m_pFlashText->start();
}

// ---- value text ----

std::string EnergyBar::valText() {
    char text[64];
    switch (m_eValTextType) {
    case 0:
        std::snprintf(text, sizeof text, "%" PRId64 "/%" PRId64, m_llShowVal, m_llMaxVal);
        break;
    case 1:
        std::snprintf(text, sizeof text, "%" PRId64 "/%" PRId64, m_llCurVal, m_llMaxVal);
        break;
    case 2:
        std::snprintf(text, sizeof text, "%" PRId64, m_llCurVal);
        break;
    case 3:
        std::snprintf(text, sizeof text, "需 %" PRId64, m_llMaxVal - m_llCurVal);
        break;
    default:
        // Whole percent, rounded down: 2 of 3 gives 66. Unlike the layers, the text is not held to
        // the maximum.
        std::snprintf(text, sizeof text, "%" PRId64 "%%", m_llCurVal * 100 / countedMax());
        break;
    }
    return text;
}

void EnergyBar::updateValText() {
    if (!m_bValTextVisible) {
        return;
    }
    if (m_pValText == nullptr) {
        m_pValText = new StringItem(false);
        append(m_pValText);
        addToRecycleList(m_pValText);
        m_pValText->setMultiLine(false);
        m_pValText->setAutoScroll_OnFocus(true);
        m_pValText->setFontHeight(m_nValTextFontHeight);
        // Has to follow the creation of the label, because without one the call merely stores the
        // alignment.
        setValTextAlign(m_eValTextAlign);
        setValTextColor(0xFFFFFFFFu);
    }
    const int digitsHeight = m_pBackImg != nullptr ? m_pBackImg->getHeight() : kDigitsHeight;
    if (m_pValDigits == nullptr && m_pDigitSprite != nullptr) {
        // sizeof counts the closing null character too, so 12 characters remain, each mapped to
        // the frame of the same index.
        const int count = static_cast<int>(sizeof kDigitChars) - 1;
        int* frames = new int[count];
        for (int i = 0; i < count; ++i) {
            frames[i] = i;
        }
        m_pValDigits = new ImageText(new std::string(kDigitChars), m_pDigitSprite, frames, count);
        append(m_pValDigits);
        addToRecycleList(m_pValDigits);
        m_pValDigits->setFocusable(false);
        m_pValDigits->setAlign(ImageText::ALIGN_CENTER);
        m_pValDigits->setSize(m_nWidth, digitsHeight);
    }
    const std::string text = valText();
    if (m_pValDigits != nullptr) {
        m_pValDigits->setString(text.c_str());
        // The text sizes the digits to their glyphs; over a background they are
        // centred across the whole bar again.
        if (m_pBackImg != nullptr) {
            m_pValDigits->setSize(m_nWidth, digitsHeight);
        }
    } else {
        m_pValText->setString(text.c_str());
    }
}

void EnergyBar::setValTextAlign(EEnergyBarValTextAlign align) {
    m_eValTextAlign = align;
    if (m_pValText == nullptr) {
        return;
    }
    const int imageHeight = m_pBarImg != nullptr ? m_pBarImg->getHeight() : 0;
    // Centres the font height on the bar image and then moves it 2 down. An image 20 high with
    // font height 18 puts the text at m_nBarY + 3.
    const int y = m_nBarY - (m_nValTextFontHeight - imageHeight) / 2 + 2;
    if (align == VALTEXT_RIGHT) {
        m_pValText->setAlign(0);
        m_pValText->setPosition(m_nWidth + 4, y);
        if (m_pBarImg != nullptr) {
            m_pValText->setSize(m_nWidth, m_nHeight);
        }
    } else {
        m_pValText->setAlign(1);
        m_pValText->setPosition(m_nBarX, y);
        if (m_pBarImg != nullptr) {
            m_pValText->setSize(m_nBarWidth, imageHeight);
        }
    }
}

void EnergyBar::setValTextVisible(bool visible) {
    m_bValTextVisible = visible;
    if (visible) {
        updateValText();
    }
    if (m_pValText != nullptr) {
        m_pValText->setVisible(visible);
    }
}

void EnergyBar::setValTextColor(uint32_t argb) {
    // The colour is not stored: before the label exists the call has no effect, and a new label
    // starts white.
    if (m_pValText != nullptr) {
        m_pValText->m_nFocusTextColor = argb;
        m_pValText->m_nUnfocusableTextColor = argb;
    }
}

// ---- drawing ----

int EnergyBar::layerWidth(int64_t value) const {
    // A value of 45 out of 90 on a bar 180 wide gives 90. Testing the upper end first also keeps
    // an overfull value within the bar.
    if (value >= countedMax()) {
        return m_nBarWidth;
    }
    if (value <= 0) {
        return 0;
    }
    return static_cast<int>(m_nBarWidth * value / countedMax());
}

void EnergyBar::drawLayer(int x, int y, int width, CABase* image, bool background, bool withCap) {
    if (width < 1 || image == nullptr) {
        return;
    }
    CABase* left = image->GetAction(0);
    CABase* right = image->GetAction(1);
    CABase* middle = image->GetAction(2);
    if (left == nullptr || right == nullptr || middle == nullptr) {
        return;
    }
    // A part-filled layer ends with the middle slice, so it looks cut, not capped.
    if (m_bPartialRightEnd && !background && width < m_nBarWidth) {
        right = middle;
    }
    // Sizes of the parts themselves: a studio action answers 0 for its act width.
    const int leftW = left->getWidth();
    const int rightW = right->getWidth();
    const int middleW = width - leftW - rightW;
    // The ends keep their size and the middle fills the rest: for a width of 100 with ends of 10,
    // a middle slice 4 wide is stretched 20 times.
    if (middleW >= 1) {
        drawPart(left, x, y, 1.0f);
        if (middle->getWidth() > 0) {
            drawPart(middle, x + leftW, y, static_cast<float>(middleW) / static_cast<float>(middle->getWidth()));
        }
        const int rightX = x + width - rightW;
        drawPart(right, rightX, y, 1.0f);
        if (withCap && m_pCap != nullptr) {
            // The cap starts 5 inside the right edge and stands on the bottom line of the right
            // part. A layer too narrow for a middle gets no cap.
            m_pCap->setPosition(rightX + rightW - kCapInset, y + right->getHeight() - m_pCap->getHeight());
            m_pCap->draw();
        }
    } else {
        int saved[4] = {0, 0, 0, 0};
        // Here the two ends alone are as wide as the layer or wider, so they are drawn side by
        // side and cut off at its width.
        appBeginScissor(x, y, width, middle->getHeight() + 10, saved);
        drawPart(left, x, y, 1.0f);
        drawPart(right, x + leftW, y, 1.0f);
        appEndScissor(saved);
    }
}

void EnergyBar::paint() {
    Component::paint();
    drawLayer(0, 0, m_nWidth, m_pBackImg, true, false);
    // Drawn under the other two layers, so during a decrease the part beyond the current value
    // stays visible as the trail.
    drawLayer(m_nBarX, m_nBarY, layerWidth(m_llShowVal), m_pBar3Img, false, false);
    drawLayer(m_nBarX, m_nBarY, layerWidth(m_llVal2), m_pBar2Img, false, false);
    drawLayer(m_nBarX, m_nBarY, layerWidth(m_llCurVal), m_pBarImg, false, true);
    if (m_pValueItem != nullptr) {
        m_pValueItem->setPosition(m_nValueX, m_nValueY);
        m_pValueItem->draw();
    }
}

} // namespace tessel
