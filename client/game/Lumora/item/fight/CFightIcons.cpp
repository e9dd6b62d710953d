/*
 * Builds the battle's icon and banner components from copied art and text items. A setter that
 * replaces a part detaches and deletes the old one before it attaches the new one. Parts put on
 * the recycle list are not deleted by the destructors here; the rest are, once removeAll has
 * detached the children. The passive bonus and the skill banner both draw their numbers through
 * newSignedDigits, which ties each character to an image frame.
 */
#include "CFightIcons.h"

#include "CAction.h"
#include "CSprite.h"
#include "CXFightManager.h"
#include "CommData.h"
#include "FightUtil.h"
#include "ImageText.h"
#include "StringItem.h"

namespace tessel {

namespace {

// A character's position is its frame in the digit sprite, so '+' is frame 10 and '-' is frame 11.
// The order must match the picture.
const char kSignedGlyphs[] = "0123456789+-%";
const uint32_t kIconsWhite = 0xFFFFFFFF;
const uint32_t kPaleGold = 0xFFFFED9B;

int* framesUpTo(int count) {
    int* frames = new int[count];
    for (int i = 0; i < count; ++i) {
        frames[i] = i;
    }
    return frames;
}

StringItem* newText(int fontHeight, uint32_t colour) {
    auto* label = new StringItem();
    label->setFontHeight(fontHeight);
    label->setFrontColor(colour);
    label->setFocusBackColor(colour);
    label->setMultiLine(false);
    label->setFocusable(false);
    return label;
}

CAction* actionCopy(CAction* source) {
    return fightutil::copyAction(source);
}

} // namespace

ImageText* newSignedDigits(CSprite* digits) {
    // sizeof counts the closing zero byte: 14 less 1 leaves 13 glyphs, with one frame for each.
    const int count = static_cast<int>(sizeof kSignedGlyphs) - 1;
    auto* text = new ImageText(new std::string(kSignedGlyphs), digits, framesUpTo(count), count);
    text->setFocusable(false);
    return text;
}

// ---- CBufferItem ----

CBufferItem::CBufferItem() {
    setSize(100, 20);
}

CBufferItem::~CBufferItem() {
    removeAll();
    delete m_pIconAction;
    delete m_pValueText;
}

std::string CBufferItem::valueText(int value) {
    // The product is taken in 64 bits so that a large value cannot overflow. The division cuts
    // toward zero, so -250 gives -2.
    const int64_t percent = static_cast<int64_t>(value) * 100 / 10000;
    // value is tested as well as percent: -50 is cut to 0 and reads "0%" without a plus. For -2
    // the minus comes from to_string.
    return (percent >= 0 && value >= 0 ? "+" : "") + std::to_string(percent) + "%";
}

// The old copy is deleted before the new one is taken, so icon must not be the pointer that
// getIconAction returns.
void CBufferItem::setInfo(CAction* icon, CSprite* digits, int value) {
    if (m_pIconAction != nullptr) {
        remove(m_pIconAction);
        delete m_pIconAction;
    }
    m_pIconAction = actionCopy(icon);
    if (m_pIconAction != nullptr) {
        m_pIconAction->setPosition(0, 0);
        append(m_pIconAction);
    }
    if (m_pValueText != nullptr) {
        remove(m_pValueText);
        delete m_pValueText;
    }
    m_pValueText = newSignedDigits(digits);
    m_pValueText->setString(valueText(value).c_str());
    const int iconWidth = fightutil::widthOf(m_pIconAction);
    const int iconHeight = fightutil::heightOf(m_pIconAction);
    const int digitHeight = fightutil::heightOf(digits);
    // Centres the digits on the icon's height: an icon 40 high with digits 20 high gives y = 10.
    // Without an icon x is 0 and y is negative.
    m_pValueText->setPosition(iconWidth, (iconHeight - digitHeight) / 2);
    append(m_pValueText);
    // Icon and text scale about their common middle: widths of 30 and 50 give x = 40. The string
    // must be set before the width is read.
    setScaleCenter((iconWidth + m_pValueText->getWidth()) / 2, iconHeight / 2);
}

// ---- CDeBufferItem ----

CDeBufferItem::CDeBufferItem(bool isMe) : m_bIsMe(isMe) {
    setSize(70, 60);
    m_pLastNumLabel = newText(18, kIconsWhite);
    m_pLastNumLabel->setPosition(32, 22);
    m_pLastNumLabel->setSize(18, 18);
    m_pLastNumLabel->setShowPriority(9);
    addToRecycleList(m_pLastNumLabel);
    append(m_pLastNumLabel);
    m_pEffectLabel = newText(16, kIconsWhite);
    if (isMe) {
        m_pEffectLabel->setPosition(0, 40);
        m_pEffectLabel->setSize(80, 16);
        m_pEffectLabel->setAlign(0);
    } else {
        // Right-aligned: the text grows toward the fighter.
        m_pEffectLabel->setPosition(-24, 40);
        // Starting at x = -24, this width puts the right edge at 64.
        m_pEffectLabel->setSize(88, 16);
        m_pEffectLabel->setAlign(2);
    }
    addToRecycleList(m_pEffectLabel);
    append(m_pEffectLabel);
}

CDeBufferItem::~CDeBufferItem() {
    // Detach first, so that the icon is no longer a child when it is deleted. Both labels are on
    // the recycle list.
    removeAll();
    delete m_pIconAction;
}

void CDeBufferItem::setIconSprite(CAction* action) {
    if (m_pIconAction != nullptr) {
        remove(m_pIconAction);
        delete m_pIconAction;
    }
    m_pIconAction = actionCopy(action);
    if (m_pIconAction != nullptr) {
        m_pIconAction->setPosition(10, 0);
        append(m_pIconAction);
    }
}

void CDeBufferItem::setLastNum(int n) {
    m_nLastNum = n;
    m_pLastNumLabel->setString(std::to_string(n).c_str());
}

void CDeBufferItem::setDebuffEffect(const std::string& text) {
    m_pEffectLabel->setString(text.c_str());
}

// ---- CSkillNameItem ----

CSkillNameItem::CSkillNameItem(bool isLove, CSprite* digits) : m_bIsLove(isLove) {
    setSize(307, 107);
    m_pNameLabel = newText(24, kIconsWhite);
    m_pNameLabel->setPosition(88, 33);
    m_pNameLabel->setSize(307, 107);
    addToRecycleList(m_pNameLabel);
    append(m_pNameLabel);
    // Without digits m_pNumText stays null, so each later use of it checks for that.
    if (digits != nullptr) {
        m_pNumText = newSignedDigits(digits);
        m_pNumText->setPosition(161, 65);
        addToRecycleList(m_pNumText);
        append(m_pNumText);
    }
}

CSkillNameItem::~CSkillNameItem() {
    removeAll();
    delete m_pBgSprite;
}

void CSkillNameItem::setBgSprite(CSprite* sprite) {
    if (m_pBgSprite != nullptr) {
        remove(m_pBgSprite);
        delete m_pBgSprite;
        m_pBgSprite = nullptr;
    }
    if (sprite != nullptr) {
        m_pBgSprite = fightutil::copySprite(sprite);
        m_pBgSprite->setPosition(0, 0);
        append(m_pBgSprite);
    }
    // The name and the number are taken out and appended again so that they follow the new
    // background in the child order.
    remove(m_pNameLabel);
    append(m_pNameLabel);
    if (m_pNumText != nullptr) {
        remove(m_pNumText);
        append(m_pNumText);
    }
}

void CSkillNameItem::setNumber(int n) {
    if (m_pNumText != nullptr) {
        m_pNumText->setString(std::to_string(n).c_str());
    }
}

void CSkillNameItem::setSkillName(const std::string& name, int value) {
    m_pNameLabel->setString(name.c_str());
    if (m_bIsLove) {
        setNumber(1);
        return;
    }
    setNumber(value / 100);
    // 999 / 100 is the single digit 9, while 1000 gives 10; the second digit is why the number
    // starts 10 further left.
    if (m_pNumText != nullptr && value > 999) {
        m_pNumText->setPosition(151, 65);
    }
}

void CSkillNameItem::setLoveFullScreenAttackSkillName(const std::string& name) {
    m_pNameLabel->setFontHeight(32);
    m_pNameLabel->setString(name.c_str());
    setNumber(1);
}

// ---- CBattleSkillNameItem ----

CBattleSkillNameItem::CBattleSkillNameItem(CXFightManager* manager, int battlefieldId, bool flag)
    : m_pFightManager(manager), m_nBattlefieldId(battlefieldId), m_bFlag(flag) {
    m_pBackground = fightutil::effectCopy(manager != nullptr ? manager->getEffectPrj() : nullptr, 46, 0, false);
    m_pBackground->setFocusable(false);
    m_pBackground->setPosition(0, 0);
    addToRecycleList(m_pBackground);
    append(m_pBackground);
    // Without player data the field keeps its defaults, and the label takes its name from those.
    ORVL::TBeautyBattlefield field;
    if (CommData* data = fightutil::commData()) {
        data->beautyStunt(battlefieldId, field);
    }
    m_pLabel = new StringItem(false);
    m_pLabel->setFontHeight(24);
    m_pLabel->setFrontColor(kPaleGold);
    m_pLabel->setFocusBackColor(kPaleGold);
    m_pLabel->setPosition(120, 30);
    // The banner takes its size from the background copy, so the copy has to exist before the
    // label is laid out.
    const osize size = fightutil::sizeOf(m_pBackground);
    m_pLabel->setSize(size.w, size.h);
    m_pLabel->setString(field.name.c_str());
    addToRecycleList(m_pLabel);
    append(m_pLabel);
    setSize(size.w, size.h);
}

CBattleSkillNameItem::~CBattleSkillNameItem() {
    removeAll();
}

} // namespace tessel
