// AddVitScene: the daily vitality sermons, sub-scene 0 of the adventure hub,
// over studio scene 242. Twice a day the three preachers (the top three of
// ranking kind 9) preach during a window of whole hours; the worship button
// takes the open sermon (command 70), and a missed one is made up through the
// make-up pop-up by a player whose VIP level grants privilege 0. Showing the
// screen on a new day, or with no preachers yet, asks for the ranking (71),
// then the preachers' beauties (80), then draws. A sermon's reply shows the
// role speech over the hub; closing it toasts the vitality gained. The hours
// are read in the device's local zone (sermonHour), the days at UTC+8. The
// hub is reached only through AdventureHost. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SceneBase.h"

namespace tessel {

class AddVitPopPanel;
class CAction;
class CSprite;
class ConfigManager;
class RoleSpeakPanel;
class StringItem;

// The configured sermon hours, in whole hours, and the vitality of one sermon.
struct SermonHours {
    int32_t noon = 0;      // T1
    int32_t afternoon = 0; // T2
    int32_t period = 0;    // P, "dailyvit_period" / 3600
    int32_t value = 0;     // "dailyvit_value"
    // The windows are T .. T + P - 1, taken in 64 bits.
    bool inNoon(int64_t hour) const { return hour >= noon && hour < int64_t{noon} + period; }
    bool inAfternoon(int64_t hour) const { return hour >= afternoon && hour < int64_t{afternoon} + period; }
    static SermonHours read(ConfigManager& config);
};

class AddVitScene : public SceneBase {
public:
    static constexpr int kStudioScene = 242;
    static constexpr int kWorshipSprite = 3;
    static constexpr int kCloudCount = 3;
    static constexpr int kSlotCount = 3;
    static constexpr int32_t kMakeUpPrivilege = 0;
    static constexpr float kCloudStep = 0.04f;
    static constexpr uint32_t kBeautyTint = 0xFFCCCCCC;
    // Figure, name, plate and badge of a preacher without a beauty move this far right.
    static constexpr int kNoBeautyShift = 60;

    AddVitScene(CProject* project, SceneBase* parent);
    ~AddVitScene() override;

    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // The hub's tab parameters mean nothing here.
    void showMap(const TScenePara*) override {}

    // A sermon's window is open at the current hour and that sermon is not taken.
    static bool checkAddVitNeedTip();
    // The hour (0 to 23) of a server second in the device's local time zone: the one
    // place where the sermons' zone is chosen.
    static int32_t sermonHour(int64_t serverSecond);
    // Command 70 {uid, hour, makeUp}, unbound, with the waiting indicator.
    static void onRequestDailyVit(int32_t hour, bool makeUp);

    void onRequestBeautys();
    void refreshAddState();
    void refresh();
    void refreshText();
    // The toast of the last sermon's vitality, then a redraw.
    void updateDailyVitToast();
    void doNoon();
    void doAfterNoon();
    void moveCloud(float dt);
    void clear();

    SceneBase* m_pParentScene = nullptr;
    AddVitPopPanel* m_pMakeUpPanel = nullptr;
    RoleSpeakPanel* m_pSpeakPanel = nullptr;
    CSprite* m_pWorshipButton = nullptr;
    bool m_bNoonTaken = false;
    bool m_bAfternoonTaken = false;
    CAction* m_pPreacherFigures[kSlotCount] = {};
    CAction* m_pBeautyFigures[kSlotCount] = {};
    StringItem* m_pNameTexts[kSlotCount] = {};
    CAction* m_pNamePlates[kSlotCount] = {};
    CAction* m_pRankBadges[kSlotCount] = {};
    StringItem* m_pSpeechText = nullptr;
    StringItem* m_pVitValueText = nullptr;
    StringItem* m_pNoonRangeText = nullptr;
    StringItem* m_pAfternoonRangeText = nullptr;
    StringItem* m_pNoonStateText = nullptr;
    StringItem* m_pAfternoonStateText = nullptr;
    SermonHours m_stHours;
    std::vector<Component*> m_vPreacherParts;
    CSprite* m_pClouds[kCloudCount] = {};
    int32_t m_nCloudSpeeds[kCloudCount] = {};

private:
    void initTexts();
    void initClouds();
    void drawStates(int64_t hour, bool makeUpAllowed, const std::string& missed);
    void drawPreacher(size_t slot, CABase* femaleSprite);
    int32_t beautyOf(const std::string& uid) const;
    void doSermon(bool taken, int32_t startHour);
    int64_t currentHour() const;
};

} // namespace tessel
