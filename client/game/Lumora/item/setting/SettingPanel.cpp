/*
 * Builds the settings pop-up from the configuration and the stored settings, then routes each
 * sprite press by its tag. The switches keep three things in step: the frame shown, the value in
 * CommData and the saved file. The owner is used in up to three roles, as the window that holds
 * the pop-up, as a SceneBase for sound and as a SettingPanelHost for other panels; the last two
 * are found by cast and may be missing. The diagnostic line needs an unlock by repeated taps and
 * then a press on another sprite, and each show locks it again.
 */
#include "SettingPanel.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "FaqSettings.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SdkBridge.h"
#include "SettingPanelHost.h"
#include "StringItem.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

namespace settingpanel {

const int kVersionX = 20;
const int kVersionY = 50;
const int kSmallFont = 14;
const int kInfoWidth = 300;

// The redeem switch of the configuration: absent or not a number is 0.
int64_t giftSwitch(ConfigManager* config) {
    if (config == nullptr)
        return 0;
    const std::string text = config->getCommConf(ORVLDef::CDK_GIFT_SWITCH);
    if (text.empty())
        return 0;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like a failure.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number: "1" gives 1, while "1x" stops at the x, is logged and gives
    // 0. An overflowing number also gives 0.
    if (errno != 0 || end == text.c_str() || *end != '\0') {
        appLog("SettingPanel: cdk_gift_switch \"%s\" is no integer; read as 0", text.c_str());
        return 0;
    }
    return value;
}

} // namespace settingpanel

SettingPanel::SettingPanel(StudioWindow* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (m_pOwner != nullptr) {
        setProject(m_pOwner->getProject());
    }
    // A copy: the buttons moved or hidden here are this panel's, not the project's.
    loadMapScene(kStudioScene, true);

    CommData* data = panelCommData();
    // A missing configuration counts as switched off. The redeem button is hidden further down in
    // either case, so the lasting effect of this branch is the place of the notices button.
    if (settingpanel::giftSwitch(panelConfig()) == 0) {
        if (CSprite* redeem = sceneSprite(kTagRedeem))
            redeem->setVisible(false);
        if (CSprite* notices = sceneSprite(kTagNotices))
            notices->setPosition(kNoticesX, kNoticesY);
    }
    m_pSoundSwitch = sceneSprite(kTagSound);
    m_pMusicSwitch = sceneSprite(kTagMusic);
    // The condition groups as (no data or sound on), so without CommData the switch shows the on
    // frame; the music switch below follows the same rule.
    if (m_pSoundSwitch != nullptr)
        m_pSoundSwitch->SetSubIndex(data == nullptr || data->m_stSetting.soundOn ? kFrameOn : kFrameOff);
    if (m_pMusicSwitch != nullptr)
        m_pMusicSwitch->SetSubIndex(data == nullptr || data->m_stSetting.musicOn ? kFrameOn : kFrameOff);
    // The redeem panel is not offered in this client, whatever the switch says.
    if (CSprite* redeem = sceneSprite(kTagRedeem))
        redeem->setVisible(false);

    // The contact lines are kept but never shown.
    addLabel(newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 1), "官方群号："))->setVisible(false);
    m_pGroupValue =
        addLabel(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 4), FaqSettings::contactGroup()));
    m_pGroupValue->setVisible(false);
    addLabel(newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 2), "官方微信："))->setVisible(false);
    m_pAccountValue =
        addLabel(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 5), FaqSettings::contactAccount()));
    m_pAccountValue->setVisible(false);

    ConfigManager* config = panelConfig();
    // The label has no layout base to take its place from, so position and font are set by hand.
    m_pVersionText = addLabel(newNormalValueString(nullptr, config != nullptr ? config->getClientVersionStr() : ""));
    m_pVersionText->setPosition(settingpanel::kVersionX, settingpanel::kVersionY);
    m_pVersionText->setFontHeight(settingpanel::kSmallFont);

    SystemManager* sys = SystemManager::getSystemInstance();
    // Fields are joined by bars: SDK id 7 with platform 3 and name "abc" gives "apk
    // info:7|3|abc|real". Without a system manager the name field stays empty, giving "apk
    // info:0|0||real".
    std::string info = "apk info:";
    if (sys != nullptr) {
        const std::pair<int32_t, std::string> platform = sys->getDefaultPlatform();
        info += std::to_string(sys->m_nSdkPlatformId) + "|" + std::to_string(platform.first) + "|" + platform.second;
    } else {
        info += "0|0|";
    }
    info += "|real";
    m_pInfoText = addLabel(newNormalValueString(nullptr, info));
    // Placed at the anchor's lower edge: an anchor at y 100 with height 30 puts the line at 130.
    if (CABase* anchor = panelSceneSprite(*this, kStudioScene, kTagInfoAnchor))
        m_pInfoText->setPosition(anchor->getX(), anchor->getY() + anchor->getHeight());
    m_pInfoText->setSize(settingpanel::kInfoWidth, m_pInfoText->getHeight());
    m_pInfoText->setFontHeight(settingpanel::kSmallFont);
    m_pInfoText->setVisible(false);
}

SettingPanel::~SettingPanel() = default;

// Puts the label on the recycle list, so the panel's destructor does not delete it, and returns it
// so that calls can be chained.
StringItem* SettingPanel::addLabel(StringItem* label) {
    append(label);
    addToRecycleList(label);
    return label;
}

CSprite* SettingPanel::sceneSprite(int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag));
}

// Null when the owner is a plain window and not a scene; callers then skip sound and music.
SceneBase* SettingPanel::ownerScene() const {
    return dynamic_cast<SceneBase*>(m_pOwner);
}

void SettingPanel::show() {
    if (m_pOwner == nullptr) {
        return;
    }
    showCentredOn(*this, *m_pOwner);
    // Every showing starts locked with a count of zero, so taps from an earlier showing do not add
    // up.
    m_pInfoText->setVisible(false);
    m_bInfoUnlocked = false;
    m_nInfoTaps = 0;
}

void SettingPanel::hide() {
    removeFromPopups(m_pOwner);
}

bool SettingPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item)) {
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Accepts plain CSprite objects only; a press on a derived class is taken without effect.
    if (sprite == nullptr || typeid(*sprite) != typeid(CSprite)) {
        return true;
    }
    SceneBase* scene = ownerScene();
    auto click = [scene] {
        if (scene != nullptr)
            scene->playClickSound();
    };
    // A cast across to an interface that StudioWindow does not declare; it gives null for an owner
    // that does not implement it.
    auto* host = dynamic_cast<SettingPanelHost*>(m_pOwner);
    switch (sprite->m_nType) {
    case kTagInfo:
        // Before the unlock this press just keeps the line hidden.
        m_pInfoText->setVisible(m_bInfoUnlocked);
        break;
    case kTagLogout:
        click();
        // Hiding comes first, while the panel and its owner are still in use. The reset comes
        // last, and this branch returns without touching a member after it.
        hide();
        sdkDoLoginOutJNI();
        // The reset queues the scenes, this panel with its owner, for deletion.
        SceneManager::getInstance()->logout();
        return true;
    case kTagUnlock:
        // Stops at the maximum, because overflowing a signed count is undefined behaviour.
        if (m_nInfoTaps < INT32_MAX)
            ++m_nInfoTaps;
        // The comparison is strict: a setting of 5 unlocks on the sixth tap. Unlocking alone shows
        // nothing; the line appears at the next press on the kTagInfo sprite.
        if (m_nInfoTaps > FaqSettings::unlockTaps())
            m_bInfoUnlocked = true;
        break;
    case kTagSound:
        click();
        reverseSound();
        break;
    case kTagMusic:
        click();
        reverseMusic();
        break;
    case kTagClose:
        click();
        hide();
        break;
    case kTagRedeem:
        click();
        if (host != nullptr)
            host->showExchangePanel();
        hide();
        break;
    case kTagNotices:
        if (host != nullptr)
            host->showMsgPanel();
        hide();
        break;
    default:
        break;
    }
    return true;
}

// The new state comes from the stored setting, not from the frame shown, so the picture follows
// the data. Without CommData the press changes nothing.
void SettingPanel::reverseSound() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const bool wasOn = data->m_stSetting.soundOn;
    if (m_pSoundSwitch != nullptr)
        m_pSoundSwitch->SetSubIndex(wasOn ? kFrameOff : kFrameOn);
    data->m_stSetting.soundOn = !wasOn;
    if (ConfigManager* config = panelConfig())
        config->saveSetting();
}

void SettingPanel::reverseMusic() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const bool wasOn = data->m_stSetting.musicOn;
    if (m_pMusicSwitch != nullptr)
        m_pMusicSwitch->SetSubIndex(wasOn ? kFrameOff : kFrameOn);
    data->m_stSetting.musicOn = !wasOn;
    if (ConfigManager* config = panelConfig())
        config->saveSetting();
    // Called for both directions of the switch, and only after m_stSetting holds the new value.
    if (SceneBase* scene = ownerScene())
        scene->playMusic("background.ogg");
}

} // namespace tessel
