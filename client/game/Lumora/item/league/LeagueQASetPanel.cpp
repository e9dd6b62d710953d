/*
 * Lets the player edit a working copy of the league's join setting and sends it on request. show
 * copies the league's setting into m_stLeagueQuickSetting, taps reach itemAction, which changes
 * that copy, and the refresh methods redraw from it. Nothing leaves the panel until save puts the
 * copy into a request. The step buttons are driven by one table, in which a tag names the layout
 * place, the button and the change it makes.
 */
#include "LeagueQASetPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "LeagueMsg.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace LeagueQASetPanelLocal {

enum Condition { kLevel, kPower, kVip };

// One step button. The tag is both its place in layout 0 and the number stored on the button, by
// which step finds the row again; delta is 64-bit so that adding it to a value cannot overflow.
struct Step {
    int tag;
    const char* label;
    Condition condition;
    int64_t delta;
};
// In the order the buttons are made.
const Step kSteps[LeagueQASetPanel::kStepCount] = {
    {3, "-10", kLevel, -10},       {4, "-1", kLevel, -1},         {6, "+10", kLevel, 10},
    {5, "+1", kLevel, 1},          {7, "-10000", kPower, -10000}, {8, "-1000", kPower, -1000},
    {10, "+10000", kPower, 10000}, {9, "+1000", kPower, 1000},    {11, "-1", kVip, -1},
    {12, "+1", kVip, 1},
};
const uint32_t kHintColour = 0xFF00FF00u;
const int kLabelDrop = 8;
const int kWideLabelExtra = 10;

// Returns a reference, so step writes straight into the edit copy. value1 is the level, value2 the
// power and value3 the VIP level, the same mapping as in loadPanelInfo and save.
int32_t& field(TLeagueQuickSetting& setting, Condition condition) {
    return condition == kLevel ? setting.value1 : condition == kPower ? setting.value2 : setting.value3;
}
// The level starts at 1, power and VIP at 0, the same values the reset button sets.
int64_t lowest(Condition condition) {
    return condition == kLevel ? 1 : 0;
}
int64_t highest(Condition condition) {
    return condition == kLevel   ? LeagueQASetPanel::kMaxLevel
           : condition == kPower ? LeagueQASetPanel::kMaxPower
                                 : LeagueQASetPanel::kMaxVip;
}

} // namespace LeagueQASetPanelLocal

LeagueQASetPanel::LeagueQASetPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    using namespace LeagueQASetPanelLocal;
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);

    const auto value = [this](int base) {
        StringItem* text = panelValueLabel(*this, kStudioScene, base, "-", kFactory, kFactory);
        text->setAlign(1);
        addToRecycleList(text);
        return text;
    };
    m_pLevelText = value(kLevelBase);
    m_pPowerText = value(kPowerBase);
    m_pVipText = value(kVipBase);
    const struct {
        int base;
        const char* text;
    } keys[] = {{16, "提出申请，手动审核"}, {17, "满足要求，可直接加入"}, {18, "(选择模式2方可设立入帮条件)"},
                {13, "最低镖局等级"},       {14, "最低镖队战力"},         {15, "最低VIP等级"}};
    for (const auto& key : keys)
        addToRecycleList(
            panelKeyLabel(*this, kStudioScene, key.base, key.text, key.base == 18 ? kHintColour : 0, kFactory));

    m_pApplyModeBox = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kApplyBoxTag));
    m_pDirectModeBox = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kDirectBoxTag));
    for (CSprite* box : {m_pApplyModeBox, m_pDirectModeBox})
        if (box != nullptr)
            box->m_bPressEffect = false;

    for (int i = 0; i < kStepCount; ++i) {
        const Step& s = kSteps[i];
        CABase* place = panelLayoutBase(*this, kStudioScene, 0, s.tag);
        // A missing place or project object leaves a null entry in m_pStepButtons, which
        // refreshBtnStatus skips; the label is still made.
        CSprite* button = place != nullptr ? copyProjectSprite(getProject(), kStepObject) : nullptr;
        if (button != nullptr) {
            button->setBound(*place);
            button->Component::m_bClickable = true; // the copy reports its own tap to its listener
            button->setActionListener(this);
            // itemAction reads this number back to tell which copy was tapped.
            button->setIntValue(0, s.tag);
            append(button);
            addToRecycleList(button);
        }
        m_pStepButtons[i] = button;
        StringItem* label = panelValueLabel(*this, kStudioScene, s.tag, s.label, kFactory, kFactory);
        label->setAlign(1);
        label->setFocusable(false); // the button under it takes the tap
        label->setPosition(label->getX(), label->getY() + kLabelDrop);
        if (s.tag == 10)
            label->setSize(label->getWidth() + kWideLabelExtra, label->getHeight());
        addToRecycleList(label);
    }
}

LeagueQASetPanel::~LeagueQASetPanel() = default;

void LeagueQASetPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool LeagueQASetPanel::execute(int, void*) {
    return false;
}

// The copy is loaded before the panel appears, so each opening starts from the league's setting.
// Without CommData the panel still opens, with the texts it had.
void LeagueQASetPanel::show() {
    if (m_pOwner == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pOwner);
}

void LeagueQASetPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

// The values are taken as they come, with no clamping to the panel's ranges; step copes with
// values outside them.
void LeagueQASetPanel::loadPanelInfo() {
    if (m_pOwner == nullptr || m_pOwner->m_pCommData == nullptr)
        return;
    CommData& data = *m_pOwner->m_pCommData;
    const ORVL::TLeagueQuickApplySetting& saved = data.m_stLeagueData.quickApplySetting;
    TLeagueQuickSetting& edit = data.m_stLeagueQuickSetting;
    edit.enabled = saved.directJoin;
    edit.value1 = saved.minLevel;
    edit.value2 = saved.minPower;
    edit.value3 = saved.minVipLevel;
    showModes(edit.enabled);
    refreshInfo();
    refreshBtnStatus(edit.enabled);
}

// The two boxes act as a pair: exactly one is on frame 1, the one of the current mode.
void LeagueQASetPanel::showModes(bool direct) {
    if (m_pApplyModeBox != nullptr)
        m_pApplyModeBox->SetSubIndex(direct ? 0 : 1);
    if (m_pDirectModeBox != nullptr)
        m_pDirectModeBox->SetSubIndex(direct ? 1 : 0);
}

void LeagueQASetPanel::refreshInfo() {
    if (m_pOwner == nullptr || m_pOwner->m_pCommData == nullptr)
        return;
    const TLeagueQuickSetting& edit = m_pOwner->m_pCommData->m_stLeagueQuickSetting;
    m_pLevelText->setString(std::to_string(edit.value1).c_str());
    m_pPowerText->setString(std::to_string(edit.value2).c_str());
    m_pVipText->setString(std::to_string(edit.value3).c_str());
}

// Turning the buttons off leaves the three values in the copy, so they return unchanged when the
// direct mode is switched on again.
void LeagueQASetPanel::refreshBtnStatus(bool enabled) {
    for (CSprite* button : m_pStepButtons) {
        if (button == nullptr)
            continue;
        button->setFocusable(enabled);
        button->SetSubIndex(enabled ? 0 : 2);
    }
}

// The base panel gets the tap first, and true means the tap is used up. The null checks here also
// cover step and save, which use the owner and its CommData unchecked.
bool LeagueQASetPanel::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || m_pOwner == nullptr || m_pOwner->m_pCommData == nullptr)
        return false;
    // The copied step buttons are handled with a null item, the studio sprites with this panel as
    // item. The two must stay apart because their tags overlap: 4 is "-1" level as a step but
    // reset as a studio sprite, and 10 is "+10000" power or save.
    if (item == nullptr) {
        const int tag = sprite->getIntValue(0);
        if (tag < kFirstStepTag || tag > kLastStepTag)
            return false;
        m_pOwner->playClickSound();
        step(tag);
        refreshInfo();
        return true;
    }
    if (item != this)
        return false;
    TLeagueQuickSetting& edit = m_pOwner->m_pCommData->m_stLeagueQuickSetting;
    switch (sprite->m_nType) {
    case kCloseTag:
        m_pOwner->playClickSound();
        hide();
        return true;
    case kDirectBoxTag:
    case kApplyBoxTag:
        // A tap on either box flips the mode, also on the one already lit.
        m_pOwner->playClickSound();
        edit.enabled = !edit.enabled;
        showModes(edit.enabled);
        refreshInfo();
        refreshBtnStatus(edit.enabled);
        return true;
    case kResetTag:
        m_pOwner->playClickSound();
        // Only the conditions go back to their lowest values; the mode stays, and the league's
        // setting is untouched until a save.
        edit.value1 = 1;
        edit.value2 = 0;
        edit.value3 = 0;
        refreshInfo();
        return true;
    case kSaveTag:
        m_pOwner->playClickSound();
        save();
        return true;
    default:
        return false;
    }
}

// Moves one value by the button's delta and stops at the end of its range. Level 40 with "+10"
// gives min(45, 50) = 45, and level 5 with "-10" gives max(1, -5) = 1; a further tap at the end
// only shows the toast.
void LeagueQASetPanel::step(int tag) {
    using namespace LeagueQASetPanelLocal;
    const Step* s = std::find_if(std::begin(kSteps), std::end(kSteps), [tag](const Step& x) { return x.tag == tag; });
    if (s == std::end(kSteps))
        return;
    int32_t& value = field(m_pOwner->m_pCommData->m_stLeagueQuickSetting, s->condition);
    // 64 bits: the saved setting is the server's and may hold any int32.
    const int64_t now = value;
    // A value outside the range is never pushed further out, but it is not pulled in at once
    // either: a saved level of 60 refuses "+1", while "-1" gives 59.
    if (s->delta < 0) {
        if (now <= lowest(s->condition)) {
            Toast::showText("已经达到设置最小值");
            return;
        }
        value = static_cast<int32_t>(std::max(lowest(s->condition), now + s->delta));
    } else {
        if (now >= highest(s->condition)) {
            Toast::showText("已经达到设置最大值");
            return;
        }
        // The result lies between the old value and the limit, both of which fit 32 bits, so the
        // cast loses nothing.
        value = static_cast<int32_t>(std::min(highest(s->condition), now + s->delta));
    }
}

// Sends the mode with all three conditions, also in the review mode. The league id comes from the
// player's own profile, as text. The league's stored setting is not changed here, so reopening the
// panel before that setting is updated shows the old values.
void LeagueQASetPanel::save() {
    CommData& data = *m_pOwner->m_pCommData;
    const TLeagueQuickSetting& edit = data.m_stLeagueQuickSetting;
    ORVL::TLeagueQuickApplySettingParamIn in;
    in.leagueId = std::to_string(data.m_stProfile.leagueSelf.leagueId);
    in.setting.directJoin = edit.enabled;
    in.setting.minLevel = edit.value1;
    in.setting.minPower = edit.value2;
    in.setting.minVipLevel = edit.value3;
    queueRequestOn(&data, m_pOwner->m_pProtocolTransfer, nullptr, CMD_LEAGUE_QUICK_APPLY_SETTING, in, true);
}

} // namespace tessel
