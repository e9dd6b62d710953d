// SettingPanel: the home's settings pop-up (studio scene 266): the sound and
// music switches, written to the settings file on every press; the logout of
// the publisher's account and the game; the notices board; the version; and a
// diagnostic line that a few taps on the version sprite unlock while the panel
// stays open. The redeem button stays hidden in this client. The owner reaches
// the redeem panel and the notices through SettingPanelHost. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CSprite;
class SceneBase;
class SettingPanelHost;
class StringItem;

class SettingPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 266;
    // Sprites of layer 1, tagged with their element index.
    static constexpr int kTagInfo = 1;
    static constexpr int kTagInfoAnchor = 2; // the diagnostic line sits under it
    static constexpr int kTagLogout = 3;
    static constexpr int kTagUnlock = 4;
    static constexpr int kTagSound = 5;
    static constexpr int kTagMusic = 6;
    static constexpr int kTagClose = 7;
    static constexpr int kTagRedeem = 11;
    static constexpr int kTagNotices = 13;
    static constexpr int kNoticesX = 106; // where the notices button goes without the redeem switch
    static constexpr int kNoticesY = 90;
    static constexpr int kFrameOn = 0;
    static constexpr int kFrameOff = 1;

    explicit SettingPanel(StudioWindow* owner);
    ~SettingPanel() override;

    void show();
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    void reverseSound();
    void reverseMusic();

    StudioWindow* m_pOwner; // not owned
    CSprite* m_pSoundSwitch = nullptr;
    CSprite* m_pMusicSwitch = nullptr;
    StringItem* m_pAccountValue = nullptr;
    StringItem* m_pGroupValue = nullptr;
    bool m_bInfoUnlocked = false;
    int32_t m_nInfoTaps = 0;
    StringItem* m_pVersionText = nullptr;
    StringItem* m_pInfoText = nullptr;

private:
    SceneBase* ownerScene() const;
    CSprite* sceneSprite(int tag);
    StringItem* addLabel(StringItem* label);
};

} // namespace tessel
