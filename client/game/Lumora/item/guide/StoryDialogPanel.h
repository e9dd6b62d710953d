// StoryDialogPanel: one story dialogue line over a scene. The story player makes
// one per play and, for each dialogue step, binds the line (speaker portrait,
// text with its placeholders filled, voice, award row, the target a tutorial
// step wants tapped) and pushes the panel onto its owner's pop-up stack. The
// panel closes itself by leaving that stack (a touch, a tap on the target or
// the award button, or a timer polled in handle), and the owner's
// notifyPopComponentRemoved asks the story player for the next step, which may
// bind and show this same panel again from inside its own removal.
//
// The line is laid out on a private copy of studio scene 240 (new layout) or
// 241 (old layout), loaded afresh into the inner window per line; the frame
// parts of layer 1 are taken out of that copy and owned here. The owner's
// recycle list owns the panel. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfPve.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class CommData;
class ConfigManager;
class StringItem;

// The working copy of one dialogue line.
struct DialogInfo {
    int32_t m_nKind = 0;
    int32_t m_nSpeakerId = 0; // after the mapping of 9997 and 9998
    std::string m_sText;      // the chosen variant, placeholders replaced
    std::string m_sVoice;
    bool m_bContinueMark = false;
    int32_t m_nDisplayType = 0;
    int32_t m_nCloseMode = 0; // 3 while closing, 0 after hiding
    int32_t m_nTargetObjectId = 0;
    int32_t m_nTargetFrame = 0;
    int32_t m_nTargetX = 0;
    int32_t m_nTargetY = 0;
    int32_t m_nOpenAnim = 0;
    int32_t m_nLayout = 0;
    int32_t m_nSpeakerRight = 0;
    std::vector<ORVL::TAwardCF> m_vAwards;
};

class StoryDialogPanel : public StudioWindow {
public:
    static constexpr int kNewLayoutScene = 240;
    static constexpr int kOldLayoutScene = 241;
    static constexpr int kCloseByTouch = 0;
    static constexpr int kCloseByTarget = 1;
    static constexpr int kCloseByTimer = 2;
    static constexpr int kClosing = 3;
    static constexpr int kDisplayBlack = 5;
    static constexpr int kDisplayTask = 6;
    static constexpr int kAutoCloseMs = 1500;
    static constexpr int kContinueMarkMs = 2;
    static constexpr uint32_t kShownMask = 0x77000000u;
    static constexpr uint32_t kDefaultMask = 0xA0000000u;

    // Takes the owner's project; the owner is normally a SceneBase, whose player
    // model the line reads (else the scene host's).
    explicit StoryDialogPanel(StudioWindow* owner);
    // Deletes the target action and the portrait; the frame parts taken from the
    // layout scene go with their own list.
    ~StoryDialogPanel() override;

    void handle(float dt) override;
    void paint() override;
    bool touchEventUp(int x, int y) override;
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;

    void initItem();
    // Resets the task values, builds the line and lays it out.
    void bindConf(const ORVL::TDialogCF& row);
    // On the owner's pop-up stack with the timers started; nothing when it is there already.
    void show();
    // Off the owner's pop-up stack; the owner hears of it through notifyPopComponentRemoved.
    void hide();
    void buildDialogInfo(const ORVL::TDialogCF& row, DialogInfo& info);
    // resource root + sound folder + name + ".ogg", after stopping the effects; only with sound effects on.
    void playSound(const std::string& name);
    void openAction();
    void openEndCallback();

    // ---- layouts
    void initInnerDialog(int sceneId);
    void bindUINew(DialogInfo& info);
    void bindUIOld(DialogInfo& info);
    void createNpc();
    void setItemIcon(CProject* project, CAction* icon, const ORVL::TAwardCF& award);

    bool isOnOwnerStack();

    int32_t m_nStartTaskId = -1;
    int32_t m_nFinishTaskId = -1;
    DialogInfo m_stDialogInfo;
    StudioWindow* m_pOwner = nullptr;
    StudioWindow* m_pDialogWindow = nullptr;
    CAction* m_pNpc = nullptr;
    StringItem* m_pText = nullptr;
    StringItem* m_pNarration = nullptr;
    CABase* m_pTextBox = nullptr;
    CABase* m_pTopFrame = nullptr;
    CABase* m_pWideFrame = nullptr;
    CABase* m_pContinueMark = nullptr;
    CAction* m_pPointer = nullptr;
    CAction* m_pTargetAction = nullptr;
    CSprite* m_pAwardButton = nullptr;
    CAction* m_pAwardIcon1 = nullptr;
    CAction* m_pAwardIcon2 = nullptr;
    CAction* m_pAwardIcon3 = nullptr;
    StringItem* m_pAwardCount1 = nullptr;
    StringItem* m_pAwardCount2 = nullptr;
    StringItem* m_pAwardCount3 = nullptr;
    int64_t m_llContinueMarkTime = 0;
    int64_t m_llAutoCloseTime = 0;
    int64_t m_llCloseRequest = 0;

private:
    void layOut(DialogInfo& info, bool newLayout);
    // The steps of a line's layout: portrait and text by speaker, the parts every line resets,
    // and the window by the line's kind.
    void placeSpeaker(const DialogInfo& info, bool newLayout);
    void resetLineParts(bool newLayout);
    void showLineKind(const DialogInfo& info, bool newLayout);
    // The steps of initInnerDialog: the frame parts, then the text and award items made once
    // and placed on the layout's rectangles.
    void takeFrameParts(int sceneId);
    void placeOnRect(Component* c, int rectId);
    void placeTextItems();
    void placeAwardItems();
    void placeTarget(const DialogInfo& info, bool tappable);
    void placePointer(int displayType);
    void bindAwards(DialogInfo& info, bool newLayout);
    // The layer-1 element of that id taken out of the inner window's scene copy
    // (the last one of that id); null when the copy has none.
    CABase* takeFrameElement(int id);
    // Rectangle of layout element (0, id) of the inner window's scene; empty with a log line when missing.
    orect layoutRect(int id);
    void dropFrameElements();
    CommData* data();
    ConfigManager* config();
    void clickSound();

    // The frame parts taken from the layout scene, deleted when the next line takes new ones.
    std::vector<CABase*> m_vFrameParts;
};

} // namespace tessel
