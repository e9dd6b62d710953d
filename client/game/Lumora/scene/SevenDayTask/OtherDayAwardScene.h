// OtherDayAwardScene: one of days 2 to 7 of the seven-day programme (20068,
// studio scene 276): pictures of the day's task conditions (met or not), its
// awards with captions, a count-down to the day's start or the task's end, and
// the claim button (104), which turns away a full equipment store and the
// statuses that cannot claim. An award icon opens the detail of what it
// resolves to. Award placeholders the studio scene lacks leave that award's
// icon, frame or caption out with one log line. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SceneBase.h"
#include "TaskMsg.h"

namespace ORVL {
struct TAwardCF;
struct TTaskAward;
} // namespace ORVL

namespace tessel {

class CAction;
class CCommAwardPanel;
class CGeneralInfoPanel;
class CItemDetailPanel;
class CSprite;
class EquipInfoPanel;
class IBeautyPopPanel;
class StringItem;

// The caption of a seven-day award: the name in its colour (written signed)
// laid out by its byte length, then the count.
std::string otherDayAwardCaption(const std::string& name, int32_t colour, const std::string& count);
// Byte length of the text in the game's encoding (a byte of 0x80 or more starts
// a two-byte character).
size_t gbkByteLength(const std::string& text);

class OtherDayAwardScene : public SceneBase {
public:
    static constexpr int kStudioScene = 276;
    // Layout 0.
    static constexpr int kTimerBase = 1;
    static constexpr int kTwoConditionBase = 3;
    static constexpr int kThreeConditionBase = 5;
    static constexpr int kCaptionOffset = 9;
    // Layout 1 (sprite tags).
    static constexpr int kDecorTag = 0;
    static constexpr int kTitleTag = 1;
    static constexpr int kReturnTag = 2;
    static constexpr int kClaimTag = 3;
    static constexpr int kDayTag = 4;
    // Project objects.
    static constexpr int kConditionObject = 978;
    static constexpr int kFrameObject = 1024;
    static constexpr int kCaptionFont = 14;
    static constexpr uint32_t kTimerColour = 0xFF00FF00;
    static constexpr int kAwardPanelTitle = 1;
    static constexpr int kClaimActive = 0;
    static constexpr int kClaimNotYet = 2;
    static constexpr int kClaimTaken = 3;
    static constexpr int32_t kLastDayIndex = 6;
    static constexpr int32_t kFightKind = 4;

    explicit OtherDayAwardScene(CProject* project);
    ~OtherDayAwardScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool execute(int event, void* payload) override;
    bool itemAction(Component* source, Component* item) override;

    void initScene();
    void refresh();
    void clearResource();
    void updateTaskTimer(float dt);
    int32_t getTaskStatus();
    void sendGetTaskAwardRequest();
    CAction* getConditionAc(int32_t subTaskId);
    int32_t getItemColor(const ORVL::TAwardCF& award);
    void showAwardContentPanel(int32_t index);
    void showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards);
    // The first placeholder of the awards' icons for that many awards.
    static int firstAwardBase(size_t count);

    std::vector<Component*> m_vAwardComponents;                     // owned
    CSprite* m_pTitleSprite = nullptr;                              // the scene's
    CSprite* m_pClaimButton = nullptr;                              // the scene's
    CAction* m_pConditionPictures[3] = {nullptr, nullptr, nullptr}; // owned
    StringItem* m_pTimerLabel = nullptr;                            // owned
    int32_t m_nDayIndex = 1;
    int32_t m_nTaskId = 0;
    std::string m_sTaskName;
    std::vector<int32_t> m_vSubTaskIds;
    int32_t m_nStartDay = 0;
    int32_t m_nEndDay = 0;
    int32_t m_nParam5 = 0;
    int32_t m_nDayOrder = 0;
    ORVL::TTaskDb m_stTask;
    CCommAwardPanel* m_pAwardPanel = nullptr; // owned through the recycle list
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    IBeautyPopPanel* m_pBeautyPanel = nullptr; // made by the beauty feature's maker
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;

private:
    const std::vector<ORVL::TTaskAward>* awardRows() const;
};

} // namespace tessel
