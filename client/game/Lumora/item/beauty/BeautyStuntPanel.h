// The beauty stunt pop-up: every stunt of the configuration (table 147, in
// table order) as a row that is locked, unlocked (enough intimate beauties) or
// active; the selected row's requirement, effect and growth texts; the enable
// request (command 252) from an unlocked row's state button. The hall opens it
// with the stunt to scroll to and how (top or centred), and calls refreshView()
// when the enable reply has been stored. Studio scenes 147 (pop-up) and 148
// (row). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommonPopPanel.h"
#include "ConfBeauties.h"
#include "StudioWindow.h"

namespace tessel {

class BaseList;
class BeautyStuntPanel;
class CSprite;
class EnergyBar;
class SceneBase;
class StringItem;

enum Scroll_pattern : int32_t {
    SCROLL_TOP = 0,
    SCROLL_CENTRE = 1,
    SCROLL_BOTTOM = 2,
};

class BeautyStuntItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 148;
    static constexpr int kNameElement = 0;
    static constexpr int kProgressElement = 1;
    static constexpr int kBarSprite = 1;
    static constexpr int kSelectSprite = 2;
    static constexpr int kStateSprite = 3;
    static constexpr int kLockedBarObject = 1816;
    static constexpr int kUnlockedBarObject = 1817;
    static constexpr int kIconObject = 1821;
    static constexpr int kIconFrameObject = 1809;
    enum { STATE_LOCKED = 0, STATE_UNLOCKED = 1, STATE_ACTIVE = 2 };

    explicit BeautyStuntItem(CProject* project);
    ~BeautyStuntItem() override;

    void setData(const ORVL::TBeautyBattlefield& row) { m_stData = row; }
    ORVL::TBeautyBattlefield getData() const { return m_stData; }
    void setPanel(BeautyStuntPanel* panel) { m_pPanel = panel; }
    // Counts the intimate beauties and builds the row's texts, bar and sprites.
    void init();

    void setStuntState(int state);
    int getStuntState() const { return m_nStuntState; }
    void setSelect(bool selected);

    // The state button: a toast when locked, command 252 when unlocked, nothing when active.
    void openStunt();
    void sendSetStuntRequest();

    // "intimate/required".
    std::string getProgressStr() const;
    // The growth beyond the base value, held to the cap; 0 when locked.
    int32_t getAddition() const;
    // A value in hundredths: 150 gives "1.5", 7 gives "0.07".
    static std::string getFloatStr(int64_t value);
    std::string getStudyConditionStr() const;
    std::string getSkillEffectStr() const;
    std::string getUpdateConditionStr() const;

    bool itemAction(Component* source, Component* item) override;

    ORVL::TBeautyBattlefield m_stData;
    BeautyStuntPanel* m_pPanel = nullptr;
    int32_t m_nIntimateCount = 0;
    bool m_bUnlocked = false;
    int32_t m_nStuntState = STATE_LOCKED;
    CABase* m_pStateSprite = nullptr;  // of the studio scene
    CABase* m_pSelectSprite = nullptr; // of the studio scene
    StringItem* m_pNameText = nullptr;
    StringItem* m_pProgressText = nullptr;
    EnergyBar* m_pBar = nullptr;
    CSprite* m_pIcon = nullptr;
    CSprite* m_pIconFrame = nullptr;
    std::vector<Component*> m_vChildren; // owned

private:
    // Stunts 1 and 2 count in whole numbers, the others in hundredths.
    std::string valueText(int64_t value) const;
};

class BeautyStuntPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 147;
    static constexpr int kRequirementElement = 0;
    static constexpr int kEffectElement = 1;
    static constexpr int kGrowthElement = 2;
    static constexpr int kListElement = 3;
    static constexpr int kHelpSprite = 1;
    static constexpr int kCloseSprite = 6;
    static constexpr int kHelpPage = 11;

    explicit BeautyStuntPanel(SceneBase* scene);
    ~BeautyStuntPanel() override;

    void setBeautyStuntId(int id) { m_nBeautyStuntId = id; }
    void setScrollPattern(Scroll_pattern pattern) { m_nScrollPattern = pattern; }

    // Rebuilds the rows, selects and scrolls, and stands on top of the scene's
    // pop-ups, centred; nothing without a scene.
    void show();
    void hide() override;
    void loadPanelInfo();
    // After the enable reply: the active mark moves to the stored active stunt.
    void refreshView();
    void setCurrentClickItem(BeautyStuntItem* row);
    void refreshStuntView();
    void buildBeautyStuntList();
    void clearBeautyStuntList();
    void initCurrentSelectBeautyStunt();
    // Brings the row of m_nBeautyStuntId into view by the scroll pattern.
    void scrollList();

    void init();
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    BaseList* m_pList = nullptr;
    BeautyStuntItem* m_pCurrentItem = nullptr; // not owned
    StringItem* m_pRequirementText = nullptr;
    StringItem* m_pEffectText = nullptr;
    StringItem* m_pGrowthText = nullptr;
    int32_t m_nBeautyStuntId = 0;
    Scroll_pattern m_nScrollPattern = SCROLL_TOP;
};

} // namespace tessel
