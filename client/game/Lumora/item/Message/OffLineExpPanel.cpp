/*
 * Lays out a fixed set of texts and choice buttons once, then refills the changing texts from the
 * player model on each show. The add helpers create a component at a layout place, append it to
 * the panel and record it in m_vOwned, from which the destructor removes and deletes it. Amounts
 * are computed in 64-bit integers and clamped only when turned into text. Clicks on the choice
 * buttons go straight to the scene, while the panel itself handles just its close sprite.
 */
#include "OffLineExpPanel.h"

#include <algorithm>
#include <limits>

#include "CABase.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace offline_exp_panel {

const uint32_t kTimeKeyColour = 0xFF00FF00;
const uint32_t kChoiceColour = 0xFFFF5D17;
const int64_t kWorthKeyColour = 0xFFFFED9B;
const int64_t kWorthValueColour = 0xFFFFFFFF;
const int kChoiceFont = 16;
const int kNoteFont = 18;
const int kWorthFont = 18;
const int kOverflowFont = 20;
const int kCentred = 1;
const int kNoteOffset = 60;
const int kVipPrivilegeDouble = 5;
// Per overflowed point and agency level; experience in hundredths.
const int64_t kPrestigePerPoint = 30;
const int64_t kSilverPerPoint = 30;
// 2850 hundredths are 28.5 experience per point and level, kept whole so that no floating point is
// needed.
const int64_t kPetExpPerPointCents = 2850;

enum Element {
    kDoubleLabelPlace = 0,
    kOneAndHalfLabelPlace = 1,
    kSingleLabelPlace = 2,
    kDoubleButtonPlace = 3,
    kOneAndHalfButtonPlace = 4,
    kSingleButtonPlace = 5,
    kTimeKeyPlace = 6,
    kTimePlace = 7,
    kOverflowPlace = 8,
    kPrestigePlace = 9,
    kPetExpPlace = 10,
    kSilverPlace = 11,
    kDoubleCostPlace = 12,
    kOneAndHalfCostPlace = 13,
};

// Server figures are multiplied in 64 bits; the text shows the 32-bit range at most.
int64_t clamp32(int64_t v) {
    // For example, 1000000 points at level 100 make 3000000000 silver, which is shown as
    // 2147483647.
    return std::min<int64_t>(std::max<int64_t>(v, std::numeric_limits<int32_t>::min()),
                             std::numeric_limits<int32_t>::max());
}

// The callers end the label with a newline, so the amount stands on a second line in its own
// colour. The target label must therefore be rich and multi-line, as addValueText makes it when
// rich is true.
std::string worthLine(const char* label, int64_t amount) {
    return metaTag(kWorthFont, kWorthKeyColour) + label + metaTag(kWorthFont, kWorthValueColour) +
           std::to_string(clamp32(amount));
}

} // namespace offline_exp_panel

OffLineExpPanel::OffLineExpPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    initItem();
}

OffLineExpPanel::~OffLineExpPanel() {
    // Children go before the base takes the panel off its owner.
    for (Component* c : m_vOwned) {
        remove(c);
        delete c;
    }
}

// Passing kFactory as the font height or 0 as the alignment leaves what newNormalKeyString set.
StringItem* OffLineExpPanel::addKeyText(int element, const std::string& text, uint32_t colour, int fontHeight,
                                        int align) {
    StringItem* label = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, element), text);
    label->setFrontColor(colour);
    if (fontHeight != kFactory)
        label->setFontHeight(fontHeight);
    if (align != 0)
        label->setAlign(align);
    append(label);
    m_vOwned.push_back(label);
    return label;
}

StringItem* OffLineExpPanel::addValueText(int element, const std::string& text, bool rich) {
    StringItem* label = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, element), text);
    if (rich) {
        label->setSupportRichTxt(true);
        label->setMultiLine(true);
    }
    append(label);
    m_vOwned.push_back(label);
    return label;
}

// Returns null when the project has no such object, so the button members may stay null. The
// choice travels as integer value 0, and the scene is the listener. Without a layout place the
// copy keeps its own position and size.
CSprite* OffLineExpPanel::addChoiceButton(int element, int object, int choice) {
    CSprite* button = copyProjectSprite(getProject(), object);
    if (button == nullptr)
        return nullptr;
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, element)) {
        button->setPosition(place->getX(), place->getY());
        button->setSize(place->getWidth(), place->getHeight());
    }
    button->setIntValue(0, choice);
    button->Component::m_bClickable = true;
    button->setActionListener(m_pScene);
    append(button);
    m_vOwned.push_back(button);
    return button;
}

// Has to run before setOfflineStr, which uses the text members without null checks. It is meant
// for one call per panel, since another would append a second set of components.
void OffLineExpPanel::initItem() {
    using namespace offline_exp_panel;
    addKeyText(kTimeKeyPlace, "累计时间", kTimeKeyColour, kFactory, 0);
    addKeyText(kSingleLabelPlace, "等量补偿", kChoiceColour, kChoiceFont, kCentred);
    addKeyText(kOneAndHalfLabelPlace, "1.5倍补偿", kChoiceColour, kChoiceFont, kCentred);
    m_pDoubleLabel = addKeyText(kDoubleLabelPlace, "2倍补偿(需VIP5)", kChoiceColour, kChoiceFont, kCentred);

    // Shares the layout place of the time value and is moved 60 to the right, so the hint stands
    // beside the time and not on top of it.
    StringItem* note = addKeyText(kTimePlace, "", kChoiceColour, kFactory, 0);
    note->setSupportRichTxt(true);
    note->setString(
        (metaTag(kNoteFont, unsignedColour(static_cast<int32_t>(kChoiceColour))) + "(最多累积24小时，vip可增加) ")
            .c_str());
    note->setAlign(kCentred);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kTimePlace))
        note->setPosition(place->getX() + kNoteOffset, place->getY());

    m_pTimeText = addValueText(kTimePlace, "", false);
    m_pOverflowText = addValueText(kOverflowPlace, "", false);
    m_pOverflowText->setAlign(kCentred);
    m_pOverflowText->setFontHeight(kOverflowFont);
    m_pPrestigeText = addValueText(kPrestigePlace, "", true);
    m_pPetExpText = addValueText(kPetExpPlace, "", true);
    m_pSilverText = addValueText(kSilverPlace, "", true);

    m_pDoubleBtn = addChoiceButton(kDoubleButtonPlace, kPaidButtonObject, kDoubleChoice);
    m_pOneAndHalfBtn = addChoiceButton(kOneAndHalfButtonPlace, kPaidButtonObject, kOneAndHalfChoice);
    m_pSingleBtn = addChoiceButton(kSingleButtonPlace, kFreeButtonObject, kSingleChoice);

    // These two prices are placeholders until setOfflineStr writes the real costs.
    m_pDoubleCostText = addValueText(kDoubleCostPlace, "50", false);
    m_pOneAndHalfCostText = addValueText(kOneAndHalfCostPlace, "20", false);
}

std::string OffLineExpPanel::offlineTimeText(int32_t seconds) {
    if (seconds < 1)
        return "0:00";
    // Leftover seconds are dropped and hours do not wrap at a day: 3725 seconds give "1:02" and
    // 90000 give "25:00".
    const int32_t minutes = (seconds % 3600) / 60;
    return std::to_string(seconds / 3600) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
}

int64_t OffLineExpPanel::oneAndHalfCost(int32_t overflow) {
    // floor(N * 0.5 + 0.5) without floating point.
    const int64_t n = overflow;
    // An overflow of 5 costs 3 and one of -5 gives -2, because halves round upwards. Widening to
    // 64 bits first keeps n + 1 and -n from overflowing at the 32-bit limits.
    return n >= 0 ? (n + 1) / 2 : -((-n) / 2);
}

void OffLineExpPanel::setOfflineStr(StringItem* timeText) {
    using namespace offline_exp_panel;
    // Without a player model the texts stay as they were.
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TProfileDb& profile = data->m_stProfile;
    if (timeText != nullptr)
        timeText->setString(offlineTimeText(profile.offlineSeconds).c_str());
    // Widened before multiplying so that products beyond 32 bits reach clamp32 intact. With 7
    // points at level 3, prestige and silver are 630 each; experience is 7 * 3 * 2850 / 100 = 598,
    // the division coming last so that only the final fraction is lost.
    const int64_t n = profile.offlineStrength;
    const int64_t level = profile.avatarLvl;
    m_pOverflowText->setString(("体力溢出" + std::to_string(n) + "点").c_str());
    m_pPrestigeText->setString(worthLine("镖局威望\n", n * level * kPrestigePerPoint).c_str());
    m_pSilverText->setString(worthLine("银两\n", n * level * kSilverPerPoint).c_str());
    m_pPetExpText->setString(worthLine("镖师经验\n", n * level * kPetExpPerPointCents / 100).c_str());
    m_pOneAndHalfCostText->setString(std::to_string(oneAndHalfCost(profile.offlineStrength)).c_str());
    m_pDoubleCostText->setString(std::to_string(n).c_str());
    int32_t level5 = 0, value = 0;
    std::string refusal;
    // Called here for the level it writes into level5, which goes into the label; the refusal text
    // and the value are not used.
    data->checkVipPrivilege(kVipPrivilegeDouble, level5, refusal, value);
    m_pDoubleLabel->setString(("2倍补偿(需VIP" + std::to_string(level5) + ")").c_str());
}

void OffLineExpPanel::show() {
    if (m_pScene == nullptr)
        return;
    showCentredOn(*this, *m_pScene);
    setOfflineStr(m_pTimeText);
}

void OffLineExpPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

bool OffLineExpPanel::itemAction(Component* source, Component*) {
    auto* sprite = dynamic_cast<CABase*>(source);
    // The close sprite is recognised by identity, as the very object the scene holds under
    // kCloseTag, not by its type number.
    if (sprite != nullptr && getScene() != nullptr && getScene()->GetSprite(kCloseTag) == sprite) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

} // namespace tessel
