#include "RollText.h"

#include <string>

#include "CommData.h"
#include "SceneManager.h"
#include "TextItem.h"

namespace tessel {

int32_t RollText::sm_iTickCount = 0;

namespace {

const int kRollFontHeight = 18;
const uint32_t kTextColour = 0xFFFFFFFFu;

// Whether the ticks since a state began are within limit; a negative count (another
// bar reset the shared counter) is past every limit.
bool within(int64_t elapsed, int limit) {
    return elapsed >= 0 && elapsed <= limit;
}

} // namespace

RollText::RollText(RollDirection direction) : m_pTextItem(new TextItem()), m_eDirection(direction) {
    addToRecycleList(m_pTextItem);
    StringItem* label = m_pTextItem->m_pLabel;
    label->setFrontColor(kTextColour);
    label->setSupportRichTxt(true);
    m_pTextItem->m_bRichText = true;
    m_pTextItem->setFontHeight(kRollFontHeight);
    m_pTextItem->m_nScrollBarWidth = 0;
    m_pTextItem->setFocusable(false);
    m_pTextItem->setVisible(true);
    if (direction == ROLL_HORIZONTAL) {
        m_pTextItem->m_bHorizontal = true;
        label->setMultiLine(false);
    }
    append(m_pTextItem);
}

RollText::~RollText() {
    // The text item dies with the recycle list; it must not stay a child meanwhile.
    remove(m_pTextItem);
}

void RollText::initBound(int x, int y, int width, int height) {
    // A screen that places the shared bar elsewhere gets it with the text laid
    // out for the old size, which the new bounds would cut.
    const bool resized = width != getWidth() || height != getHeight();
    m_pTextItem->initBound(0, 0, width, height);
    setPosition(x, y);
    setSize(width, height);
    if (m_eDirection == ROLL_VERTICAL) {
        m_pTextItem->m_pLabel->m_nLineSpacing = height - m_pTextItem->m_pLabel->getFontHeight();
    } else {
        m_pTextItem->m_bHorizontal = true;
        m_pTextItem->m_pLabel->setMultiLine(false);
    }
    const char* current = m_pTextItem->getString();
    if (resized && current != nullptr && *current != '\0')
        relayout();
}

void RollText::relayout() {
    const std::string text = m_pTextItem->getString();
    m_pTextItem->setString(text.c_str(), true);
    // The same text rolls again from its first line, as a newly loaded one does.
    initData();
    m_nState = STATE_LOADED;
    m_llStateTime = sm_iTickCount;
}

void RollText::setType(int type) {
    m_nType = type;
    m_nState = STATE_WAITING;
    handle(0.0f);
}

void RollText::setPosition(int x, int y) {
    m_nX = x;
    m_nY = y;
}

int RollText::fetchText(std::string& text) {
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data == nullptr) {
        return 0;
    }
    switch (m_nType) {
    case ROLL_TYPE_LEAGUE:
        return data->getLeagueMsg(text);
    case ROLL_TYPE_WORLD:
        return data->getWorldMsg(text, m_bJustSysMessage);
    default:
        return 0;
    }
}

void RollText::handle(float dt) {
    Component::handle(dt);
    ++sm_iTickCount;
    if (m_nState == STATE_WAITING) {
        std::string text;
        if (fetchText(text) == 0) {
            return;
        }
        m_pTextItem->setString(text.c_str(), true);
        initData();
        m_nState = STATE_LOADED;
        sm_iTickCount = 0;
        m_llStateTime = 0;
    }
    const int64_t elapsed = static_cast<int64_t>(sm_iTickCount) - m_llStateTime;
    switch (m_nState) {
    case STATE_RESTING:
        if (within(elapsed, sm_iNapTime)) {
            break;
        }
        m_llStateTime = sm_iTickCount;
        if (m_nIndex >= m_nCount - 1) {
            m_nState = STATE_WAITING; // the next tick asks for a new text
        } else {
            ++m_nIndex;
            m_nState = STATE_MOVING;
            move();
        }
        break;
    case STATE_MOVING:
        if (within(elapsed, sm_iMovingTime)) {
            move();
        } else {
            m_nState = STATE_RESTING;
            m_llStateTime = sm_iTickCount;
        }
        break;
    case STATE_LOADED:
        m_nState = STATE_MOVING;
        m_llStateTime = sm_iTickCount;
        move();
        break;
    default:
        break;
    }
}

int RollText::linePitch() {
    StringItem* label = m_pTextItem->m_pLabel;
    return label->getFontHeight() + label->m_nLineSpacing;
}

void RollText::initData() {
    m_nIndex = 0;
    m_nState = STATE_WAITING;
    m_llStateTime = 0;
    if (m_eDirection == ROLL_VERTICAL) {
        const int pitch = linePitch();
        m_nCount = pitch > 0 ? m_pTextItem->m_pLabel->getHeight() / pitch : 0;
        m_nStep = static_cast<int32_t>(getHeight() / static_cast<double>(sm_iMovingTime));
        if (m_nStep < 1) {
            m_nStep = 1;
        }
        // The first line starts just below the bar.
        m_pTextItem->setViewPortY(m_pTextItem->m_nViewPortY - getHeight());
    } else {
        const int textWidth = m_pTextItem->m_pLabel->getWidth();
        m_nCount = getWidth() > 0 ? textWidth / getWidth() : 0;
        m_nStep = textWidth / sm_iMovingTime;
        if (m_nStep < 1) {
            m_nStep = 1;
        }
        m_pTextItem->setViewPortX(m_pTextItem->m_nViewPortX - getWidth());
    }
}

void RollText::move() {
    if (m_eDirection == ROLL_VERTICAL) {
        const int target = linePitch() * m_nIndex;
        int offset = m_pTextItem->m_nViewPortY + m_nStep;
        if (offset >= target) {
            offset = target;
            // The last line rests from the start of its move.
            if (m_nIndex == m_nCount - 1) {
                m_nState = STATE_RESTING;
            }
        }
        m_pTextItem->setViewPortY(offset);
    } else {
        const int target = getWidth() * m_nIndex;
        int offset = m_pTextItem->m_nViewPortX + m_nStep;
        if (offset >= target) {
            offset = target;
            if (m_nIndex == m_nCount) {
                m_nState = STATE_RESTING;
            }
        }
        m_pTextItem->setViewPortX(offset);
    }
    addToFreshRect(0, 0, getWidth(), getHeight());
}

} // namespace tessel
