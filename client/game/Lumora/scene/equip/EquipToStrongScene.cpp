/*
 * Lets the player choose how many levels to add to one piece, previews the result and the cost,
 * and sends the request. showMap loads the piece, refreshMaxValue works out the highest count, and
 * slider and buttons change m_nUpgradeCount, from which refreshPanelData redraws. A good reply
 * plays an effect under an input lock; when it ends, NotifyActionEnd rebuilds the piece from the
 * pending data in CommData and starts over with a count of 1.
 */
#include "EquipToStrongScene.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <typeinfo>

#include "CAction.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "EquipCommInfo.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "EquipmentMsg.h"
#include "PanelLayout.h"
#include "Progress.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "Toast.h"
#include "app_os.h"
#include "SceneRequest.h"

namespace tessel {

namespace {

const char kTextBefore[] = "强化前";
const char kTextAfter[] = "强化后";
const char kTextCost[] = "消耗";
const char kTextSlide[] = "滑动选择强化等级";
const char kTextLv[] = "Lv.";
const float kToastSeconds = 2.0f;
// Serves the values after strengthening and also a price the player can pay; kShortColour marks a
// price above the silver held.
const uint32_t kAfterColour = 0xFF00FF00u;
const uint32_t kShortColour = 0xFFFF0000u;
const int kAlignCentre = 1;
const int kSlideLabelGap = 10;

// Whole levels of a slider value: its range is offset from whole numbers so that
// truncation gives 1 .. the maximum.
int32_t countOf(float value) {
    // Written as a negated comparison so that NaN also gives 0.
    if (!(value >= 1.0f))
        return 0;
    // Tested before the cast, because converting a float outside the int32 range is undefined.
    // Ordinary values are cut: 7.99 gives 7.
    if (value >= static_cast<float>(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

std::string attrText(int32_t type, int64_t value) {
    return ConfigManager::getEquipAttrType(type) + "+" + std::to_string(value);
}

} // namespace

EquipToStrongScene::EquipToStrongScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    auto element = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };

    // Appending draws the label with the scene, and the recycle list owns it. The label is
    // returned so that calls can be chained.
    auto addLabel = [this](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    addLabel(newNormalKeyString(element(6), kTextBefore))->setAlign(kAlignCentre);
    addLabel(newNormalKeyString(element(7), kTextAfter))->setAlign(kAlignCentre);
    m_pBeforeLvText = addLabel(newNormalValueString(element(8), ""));
    m_pBeforeAttrText = addLabel(newNormalValueString(element(9), ""));
    m_pBeforeAttr2Text = addLabel(newNormalValueString(element(10), ""));
    m_pAfterLvText = addLabel(newNormalValueString(element(11), ""));
    m_pAfterAttrText = addLabel(newNormalValueString(element(12), ""));
    m_pAfterAttr2Text = addLabel(newNormalValueString(element(13), ""));
    for (StringItem* label :
         {m_pBeforeLvText, m_pBeforeAttrText, m_pBeforeAttr2Text, m_pAfterLvText, m_pAfterAttrText, m_pAfterAttr2Text})
        label->setAlign(kAlignCentre);
    for (StringItem* label : {m_pAfterLvText, m_pAfterAttrText, m_pAfterAttr2Text})
        label->setFrontColor(kAfterColour);
    m_pSilverText = addLabel(newNormalValueString(element(1), ""));
    addLabel(newNormalValueString(element(3), kTextCost));
    m_pCostText = addLabel(newNormalValueString(element(2), ""));

    if (CABase* frame = panelSceneSprite(*this, kStudioScene, 0))
        frame->setFocusable(false);

    m_pEquipCommInfo = new EquipCommInfo(project, false);
    if (CABase* anchor = element(5))
        m_pEquipCommInfo->setPosition(anchor->getX(), anchor->getY());
    append(m_pEquipCommInfo);
    addToRecycleList(m_pEquipCommInfo);

    // The slider on element 4, with its caption centred beneath the track.
    CABase* track = element(4);
    StringItem* slide = addLabel(newNormalKeyString(track, kTextSlide));
    slide->setAlign(kAlignCentre);
    if (track != nullptr) {
        slide->setPosition(track->getX(), track->getY() + track->getHeight() + kSlideLabelGap);
        // The slider gets its own copy of the track picture, which the destructor deletes. Without
        // the layout element the pointer stays null and the slider is built without a track.
        m_pSliderTrack = new CSprite(nullptr);
        m_pSliderTrack->CopyFrom(track);
        m_pSliderTrack->setPosition(track->getX(), track->getY());
        m_pSliderTrack->setSize(track->getWidth(), track->getHeight());
    }
    m_pSliderBarSprite = copyProjectSprite(project, kSliderBar);
    Progress* bar = m_pSliderBarSprite != nullptr ? new Progress(m_pSliderBarSprite) : nullptr;
    m_pSlider = new Slider(m_pSliderTrack, copyProjectSprite(project, kSliderThumb), bar);
    m_pSlider->setTouchIntercept(false);
    // A provisional range: showMap calls refreshMaxValue, which replaces it with the limits of the
    // piece.
    m_pSlider->m_fMin = 1.00001f;
    m_pSlider->m_fMax = 20.0001f;
    m_pSlider->m_fValue = 1.0f;
    m_pSlider->doSlideProgress(1.0f);
    // Set once the labels exist, because the slider callbacks run refreshPanelData, which writes
    // to them.
    m_pSlider->setOnSliderChangeListener(this);
    append(m_pSlider);
    addToRecycleList(m_pSlider);
}

EquipToStrongScene::~EquipToStrongScene() {
    // The effect is not on the recycle list, so it has to be freed here if it is still there.
    clearEffect();
    // The slider is on the recycle list; its track and bar pictures are this scene's.
    delete m_pSliderTrack;
    m_pSliderTrack = nullptr;
    delete m_pSliderBarSprite;
    m_pSliderBarSprite = nullptr;
}

void EquipToStrongScene::handle(float dt) {
    SceneBase::handle(dt);
}

void EquipToStrongScene::showNotify() {
    SceneBase::showNotify();
}

void EquipToStrongScene::hideNotify() {
    SceneBase::hideNotify();
}

void EquipToStrongScene::showMap(const TScenePara* para) {
    if (para != nullptr) {
        // When extra is set it must point to a TEquipmentInfo. The piece is copied, so the
        // caller's object need not outlive the call.
        m_nTeamPos = para->arg;
        m_stEquipInfo =
            para->extra != nullptr ? *static_cast<const ORVL::TEquipmentInfo*>(para->extra) : ORVL::TEquipmentInfo();
    } else {
        m_stEquipInfo = ORVL::TEquipmentInfo();
        m_nTeamPos = 0;
    }
    m_pEquipCommInfo->setData(m_stEquipInfo);
    // Must precede refreshPanelData, which shows the count and cost that this call resets.
    refreshMaxValue();
    refreshPanelData();
}

float EquipToStrongScene::positionFactor() const {
    return ConfigManager::getEquipPosConfig(m_stEquipInfo.equipType);
}

int64_t EquipToStrongScene::silver() const {
    return m_pCommData->getItemCount(kSilverItem);
}

int64_t EquipToStrongScene::pricedLevel() const {
    // A negative level is priced as level 0.
    return std::max<int64_t>(m_stEquipInfo.level, 0);
}

// Adds up the price of each level gained: from level 10 with a count of 3, those of levels 11, 12
// and 13. A count below 1 costs nothing.
int64_t EquipToStrongScene::getUpgradePriceNeed(float factor) {
    if (m_nUpgradeCount < 1)
        return 0;
    int64_t sum = 0;
    const int64_t level = pricedLevel();
    for (int64_t step = 1; step <= m_nUpgradeCount; ++step) {
        const int64_t price = ConfigManager::calcEquipLevelPrice(level + step, factor);
        // Saturates at INT64_MAX instead of overflowing, so a huge total still compares as too
        // expensive.
        sum = price > 0 && sum > INT64_MAX - price ? INT64_MAX : sum + price;
    }
    return sum;
}

// Counts the levels that both the allowance and the silver permit, pricing them as
// getUpgradePriceNeed does so that the two agree. If the next levels cost 100, 110 and 120 and 250
// silver is held, the sums are 100, 210 and 330, and the result is 2.
int32_t EquipToStrongScene::calcMaxLv(float factor, int64_t allowance) {
    if (allowance < 1)
        return 0;
    const int64_t owned = silver();
    const int64_t level = pricedLevel();
    int64_t sum = 0;
    int64_t reached = 0;
    // Every level from 1 on costs at least 40 silver and the steps grow with the
    // level, so the walk ends within a few hundred steps whatever the allowance.
    while (reached < allowance && reached < INT32_MAX) {
        const int64_t price = ConfigManager::calcEquipLevelPrice(level + reached + 1, factor);
        sum = price > 0 && sum > INT64_MAX - price ? INT64_MAX : sum + price;
        if (sum > owned)
            break;
        ++reached;
    }
    return static_cast<int32_t>(reached);
}

void EquipToStrongScene::setCountControlsEnabled(bool enabled) {
    m_pSlider->setFocusable(enabled);
    for (int tag : {kTagPlus, kTagMinus})
        if (CABase* button = panelSceneSprite(*this, kStudioScene, tag))
            button->setFocusable(enabled);
}

void EquipToStrongScene::refreshMaxValue() {
    int32_t needLevel = 0;
    int32_t extra = 0;
    std::string text;
    m_pCommData->checkVipPrivilege(kVipPrivilegeStrongLevels, needLevel, text, extra);
    // The level cap is three times the avatar level plus the VIP extra. Avatar level 20, extra 5
    // and a piece at level 50 leave 65 - 50 = 15 levels.
    const int64_t allowance =
        3 * static_cast<int64_t>(m_pCommData->getAvatarLvl()) + extra - static_cast<int64_t>(m_stEquipInfo.level);
    const int32_t most = calcMaxLv(positionFactor(), allowance);
    // Also covers 0, when no level can be had. The count still stays at 1, so the panel shows the
    // next level's price and the strengthen button can tell why it is refused.
    if (most <= 1) {
        m_nMaxUpgradeCount = 1;
        m_pSlider->m_fMin = 0.0001f;
        m_pSlider->m_fMax = 1.00001f;
        setCountControlsEnabled(false);
    } else {
        m_nMaxUpgradeCount = most;
        m_pSlider->m_fMin = 1.0001f;
        // The small excess keeps the slider's right end from truncating to one level less.
        m_pSlider->m_fMax = static_cast<float>(most) + 0.00001f;
        setCountControlsEnabled(true);
    }
    // Each refresh drops the chosen count back to 1, since the old one may exceed the new maximum.
    m_nUpgradeCount = 1;
    m_pSlider->m_fValue = 1.0f;
    m_pSlider->doSlideProgress(1.0f);
}

void EquipToStrongScene::refreshPanelData() {
    const int64_t owned = silver();
    m_pSilverText->setString(getNumberText(static_cast<int>(owned)).c_str());
    const ORVL::TEquipmentAttr& attr = m_stEquipInfo.mainAttr;
    const int64_t level = m_stEquipInfo.level;
    m_pBeforeLvText->setString((kTextLv + std::to_string(level)).c_str());
    m_pBeforeAttrText->setString(attrText(attr.attrType, attr.attrValue).c_str());
    // The temporary string lives until the end of the whole statement, so its c_str() is valid
    // during the call. A second attribute below 1 is left blank.
    m_pBeforeAttr2Text->setString(attr.attrValue2 >= 1 ? attrText(attr.attrType2, attr.attrValue2).c_str() : "");
    const int64_t after = level + m_nUpgradeCount;
    m_pAfterLvText->setString((kTextLv + std::to_string(after)).c_str());
    ORVL::TEquipmentCF row;
    // A result other than 0 means no row was found; a default-constructed row then takes its
    // place.
    if (m_pConfigManager->getEquipCF(m_stEquipInfo.equipId, row) != 0)
        row = ORVL::TEquipmentCF();
    // The preview starts from the configured base value, not from the current one. Level 10 plus 3
    // gives 13 * 0.5 + 1 = 7.5, so a base of 33 shows 247, truncated from 247.5.
    const double q = static_cast<double>(after) * 0.5 + 1.0;
    m_pAfterAttrText->setString(attrText(attr.attrType, static_cast<int64_t>(q * row.attrValue)).c_str());
    m_pAfterAttr2Text->setString(
        row.attrValue2 >= 1 ? attrText(attr.attrType2, static_cast<int64_t>(q * row.attrValue2)).c_str() : "");
    const int64_t price = getUpgradePriceNeed(positionFactor());
    // Only the displayed number is limited to int32; the colour below compares the full 64-bit
    // price.
    m_pCostText->setString(getNumberText(static_cast<int>(std::min<int64_t>(price, INT32_MAX))).c_str());
    m_pCostText->setFrontColor(owned < price ? kShortColour : kAfterColour);
}

// Returns 0 when the request may go out, else the code of the first failed test. Silver comes
// first, so a player short of both sees the silver message. A cap of 65 lets level 64 gain one
// level but not two.
int EquipToStrongScene::checkUpgradebyLocal(int32_t vipExtra) {
    if (silver() < getUpgradePriceNeed(positionFactor()))
        return kCodeNoSilver;
    if (static_cast<int64_t>(vipExtra) + 3 * static_cast<int64_t>(m_pCommData->getAvatarLvl()) <
        static_cast<int64_t>(m_stEquipInfo.level) + m_nUpgradeCount)
        return kCodeLevelCap;
    return 0;
}

void EquipToStrongScene::sendUpgradeRequest() {
    CommData& data = *m_pCommData;
    // The pending fields are filled before the request is queued, so they are in place when the
    // reply arrives; NotifyActionEnd builds the new piece from m_stPendingEquip.
    data.m_nPendingEquipSlot = m_stEquipInfo.teamPos;
    data.m_stPendingEquip.equipId = m_stEquipInfo.equipId;
    data.m_stPendingEquip.level = m_stEquipInfo.level;
    data.m_nPendingEquipLevelStep = m_nUpgradeCount;
    ORVL::TUpgradeEquipmentParamIn in;
    // The request carries the position given to showMap, while the pending slot above takes the
    // piece's own teamPos.
    in.teamSlot = static_cast<int16_t>(m_nTeamPos);
    in.levels = m_nUpgradeCount;
    in.equipId = m_stEquipInfo.equipId;
    in.level = m_stEquipInfo.level;
    queueSceneRequest(*this, CMD_EQUIP_UPGRADE, in, true, false);
}

bool EquipToStrongScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // Exactly this class: the tutorial's subclass dispatches its own clicks.
    if (item == nullptr || typeid(*item) != typeid(EquipToStrongScene) || getScene() == nullptr)
        return false;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    const int tag = sprite->m_nType;
    switch (tag) {
    case kTagBack:
        playClickSound();
        SceneManager::getInstance()->backScene(nullptr);
        break;
    case kTagStrengthen: {
        int32_t needLevel = 0;
        int32_t extra = 0;
        std::string text;
        // Fetches the extra levels for the check, and also the text for the dialog below.
        const bool open = m_pCommData->checkVipPrivilege(kVipPrivilegeStrongLevels, needLevel, text, extra);
        const int code = checkUpgradebyLocal(extra);
        if (code == 0) {
            sendUpgradeRequest();
        } else if (code == kCodeLevelCap && !open) {
            // Offered only where the level cap is the obstacle and the privilege is not yet open;
            // any other refusal gets a toast with its error text.
            showUpVipDialog(text.c_str(), DLG_NOTICE);
        } else {
            std::string message;
            getErrMsg(code, message);
            Toast::show(message, false, kToastSeconds, 0.0f);
        }
        break;
    }
    case kTagPlus:
    case kTagMinus:
        playClickSound();
        if (tag == kTagPlus)
            m_nUpgradeCount = std::min(m_nUpgradeCount + 1, m_nMaxUpgradeCount);
        else
            m_nUpgradeCount = std::max(m_nUpgradeCount - 1, 1);
        // Moves the thumb along with the buttons, so that slider and count show the same number.
        m_pSlider->m_fValue = static_cast<float>(m_nUpgradeCount);
        m_pSlider->doSlideProgress(static_cast<float>(m_nUpgradeCount));
        refreshPanelData();
        break;
    default:
        break;
    }
    // Sprites without a case above count as handled too.
    return true;
}

void EquipToStrongScene::onProgressChanged(Slider&, float value) {
    m_nUpgradeCount = countOf(value);
    refreshPanelData();
}

// Takes the value at the first touch as well, so a press without a drag already updates the
// preview.
void EquipToStrongScene::onStartTrackingTouch(Slider&, float value) {
    m_nUpgradeCount = countOf(value);
    refreshPanelData();
}

void EquipToStrongScene::onStopTrackingTouch(Slider&) {}

bool EquipToStrongScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const auto& notify = *static_cast<TTransNotify*>(payload);
    // Replies to other commands end here as handled.
    if (notify.cmd != CMD_EQUIP_UPGRADE)
        return true;
    // A refusal leaves the piece and the chosen count as they were.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return true;
    }
    // The previous effect was only hidden when it ended, so it is removed before a new one takes
    // its pointer.
    clearEffect();
    m_pEffect = copyProjectAction(getProject(), kEffect, 0);
    if (m_pEffect == nullptr) {
        // Without the effect the new state shows at once.
        ++m_nInputLockCount;
        // NotifyActionEnd ignores anything that is not a CAction, so an empty one stands in. The
        // lock raised above is the one it takes off again.
        auto* none = new CAction(nullptr);
        NotifyActionEnd(none);
        delete none;
        return true;
    }
    const opoint at = effectPosition();
    m_pEffect->setPosition(at.x, at.y);
    m_pEffect->setFocusable(false);
    m_pEffect->resetAction();
    // The listener is in place before the animation starts, so its end is reported to
    // NotifyActionEnd.
    m_pEffect->setActionChangeListener(this);
    m_pEffect->StartAnim(false);
    append(m_pEffect);
    // Until the effect ends, keyPressed swallows every key, including back. NotifyActionEnd lowers
    // the count again.
    ++m_nInputLockCount;
    return true;
}

void EquipToStrongScene::NotifyActionEnd(Component* c) {
    auto* effect = dynamic_cast<CAction*>(c);
    if (effect == nullptr)
        return;
    // Hidden but not deleted, as this call may come from the effect itself; clearEffect frees it
    // at the next good reply or with the scene.
    effect->setVisible(false);
    effect->setFocusable(false);
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
    // Copied first, because the call below writes its result into the same m_stEquipInfo.
    const int32_t teamPos = m_stEquipInfo.teamPos;
    // A result of 0 is only logged, and the screen is refreshed either way.
    if (m_pCommData->buildEquipmentInfo(teamPos, m_pCommData->m_stPendingEquip, m_stEquipInfo) == 0)
        appLog("EquipToStrongScene: equipment %d has no complete row; its details stay partial\n",
               m_pCommData->m_stPendingEquip.equipId);
    m_pEquipCommInfo->setData(m_stEquipInfo);
    // Level and silver may both have changed, so the maximum is worked out again before the panel
    // is redrawn.
    refreshMaxValue();
    refreshPanelData();
}

// Adds the offset of the summary's first element to the summary's own position: 100, 40 and 12, 8
// give 112, 48. Without that element the summary's position is used.
opoint EquipToStrongScene::effectPosition() {
    opoint at(m_pEquipCommInfo->getX(), m_pEquipCommInfo->getY());
    if (CABase* first = m_pEquipCommInfo->getBaseInLayout(0, 0)) {
        at.x += first->getX();
        at.y += first->getY();
    }
    return at;
}

void EquipToStrongScene::clearEffect() {
    if (m_pEffect == nullptr)
        return;
    // Taken off the scene before the delete, so the scene keeps no pointer to a freed object.
    remove(m_pEffect);
    delete m_pEffect;
    m_pEffect = nullptr;
}

bool EquipToStrongScene::keyPressed(int key) {
    // Tested before the back key, so the player cannot leave while the effect plays.
    if (m_nInputLockCount >= 1)
        return true;
    if (key == kKeyBack) {
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    // The base swallows other keys while a pop-up and the waiting dialog are open.
    return SceneBase::keyPressed(key);
}

} // namespace tessel
