/*
 * Alternates between holding the text still and scrolling it by one line until the end is in view.
 * handle drives this frame by frame: m_bScrolling picks the phase, m_llStartTime marks the start
 * of a pause and m_nScrollFrom fixes where a scroll ends. The end of the text and hideNotify both
 * lead to dispose, which acts only while m_pParent is set.
 */
#include "ChatPaoPao.h"

#include <algorithm>

#include "SystemManager.h"
#include "TextItem.h"
#include "app_os.h"

namespace tessel {

ChatPaoPao::ChatPaoPao() = default;

ChatPaoPao::~ChatPaoPao() {
    if (m_pTextItem != nullptr) {
        remove(m_pTextItem);
        delete m_pTextItem;
    }
}

// Rect, font height and colour count only on the first call; later calls change the text alone.
// With a null rect, a bubble 320 wide gets a box of 320 - 2 * 20 = 280, placed at x = 20.
void ChatPaoPao::setString(const char* text, orect* rect, int fontHeight, int colour) {
    if (m_pTextItem == nullptr) {
        m_pTextItem = new TextItem();
        m_pTextItem->m_pLabel->m_nLineSpacing = kLineSpacing;
        m_pTextItem->setTxtColor(colour);
        m_pTextItem->setFontHeight(fontHeight);
        const int w = getWidth();
        if (rect != nullptr)
            m_pTextItem->setSize(rect->right - rect->left, rect->bottom - rect->top);
        else
            m_pTextItem->setSize(w - 2 * (w / 16), getHeight() - kLineSpacing);
        m_pTextItem->setPosition((w - m_pTextItem->getWidth()) / 2, (getHeight() - m_pTextItem->getHeight()) / 2);
        append(m_pTextItem);
        setFocusable(false);
    }
    // Laid out again on every text.
    m_pTextItem->setString(text);
    // The line count belongs to the text just set, so this test has to follow setString.
    if (m_pTextItem->m_pLabel->getLineCount() == 1)
        m_pTextItem->m_pLabel->setAlign(kCentred);
}

void ChatPaoPao::show(Component* parent) {
    if (parent == nullptr)
        return;
    m_pParent = parent;
    parent->append(this);
}

void ChatPaoPao::dispose() {
    if (m_pParent == nullptr)
        return;
    m_pParent->remove(this);
    // With the parent cleared, a further call returns at the first test and does not queue the
    // bubble again.
    m_pParent = nullptr;
    SystemManager::deleteGC(this);
}

void ChatPaoPao::hideNotify() {
    Component::hideNotify();
    dispose();
}

void ChatPaoPao::handle(float dt) {
    Component::handle(dt);
    const int64_t now = static_cast<int64_t>(appGetCurTime());
    if (m_llStartTime == 0)
        m_llStartTime = now;
    if (m_pTextItem == nullptr)
        return;
    TextItem& box = *m_pTextItem;
    if (!m_bScrolling) {
        if (now - m_llStartTime <= kPauseMs)
            return;
        // A rest of 4 pixels or less counts as read: a box of 100 at offset 0 scrolls for content
        // of 105 but not of 104.
        if (box.getHeight() + box.m_nViewPortY + kScrollStep < box.m_nContentHeight) {
            m_nScrollFrom = box.m_nViewPortY;
            m_bScrolling = true;
        } else if (m_bAutoDispose) {
            dispose();
        }
        return;
    }
    // From offset 0 with a font height of 21 the target is 29: seven frames reach 28 and the
    // eighth is cut to 29, so a line is never overshot.
    const int target = m_nScrollFrom + box.m_pLabel->getFontHeight() + kLineSpacing;
    const int y = std::min(box.m_nViewPortY + kScrollStep, target);
    box.setViewPortY(y);
    if (y >= target) {
        m_bScrolling = false;
        m_llStartTime = now;
    }
}

} // namespace tessel
