// PetOptChnl: the meridian tab of the cultivation screen (panel 5). It shows the
// general's name, level, fight power and star, the eight meridian lines as
// buttons that are open or locked, the number of trained points per quality and
// what the meridians add to each of the ten attributes. A tap on a line the
// general may enter opens the meridian point screen on that line; a line not
// yet reachable says what it needs. Every show rebuilds from the player model;
// nothing is cached. Built on its own copy of studio scene 380; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "PetChnlModel.h"
#include "StudioWindow.h"

namespace ORVL {
struct TGeneralInfo;
}

namespace tessel {

class CABase;
class ChnlHelpPanel;
class SceneBase;
class StringItem;

class PetOptChnl : public StudioWindow {
public:
    static constexpr int kStudioScene = 380;
    // Layout 1: the line buttons are sprites 0 to 7 (line - 1).
    static constexpr int kStarSprite = 13;
    static constexpr int kHelpSprite = 14;
    static constexpr int kLineMarkSprite = 15;
    // Decorations of lines 5 to 8 (their buttons are sprites 4 to 7).
    static constexpr int kFirstDecorSprite = 16;
    // Frames of a line button.
    static constexpr int kLineOpenFrame = 0;
    static constexpr int kLineLockedFrame = 2;
    // Layout 0: header texts.
    static constexpr int kNameBase = 16;
    static constexpr int kLevelBase = 17;
    static constexpr int kPowerKeyBase = 18;
    static constexpr int kPowerBase = 19;
    // The mark stands this far left of and above the last open line.
    static constexpr int kLineMarkOffset = 10;
    // A kind's label stands on its value's element, moved this far left.
    static constexpr int kAttrLabelLeft = 45;

    explicit PetOptChnl(SceneBase* scene);
    ~PetOptChnl() override;

    // Rebuilds for the general and stands on the scene; nothing without a scene.
    void show(int petId);
    void hide();
    void loadPanelInfo();
    // Lines of the star grade and lines the general may enter.
    void calcPetChannelCnt(const ORVL::TGeneralInfo& info, int star);
    // Open or locked look of the eight buttons, the mark and the decorations.
    void updateChannels(const ORVL::TGeneralInfo& info);
    static void setStringItemValue(StringItem* item, const std::map<int, int>& values, int key,
                                   const std::string& prefix, const std::string& suffix) {
        tessel::setStringItemValue(item, values, key, prefix, suffix);
    }

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    int32_t m_nPetId = 0;
    int32_t m_nLineCnt = 0;
    int32_t m_nReachLineCnt = 0;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pPowerText = nullptr;
    CABase* m_pStarSprite = nullptr;
    // Counts of qualities 1 to 5 and sums of kinds 1 to 10.
    StringItem* m_pQualityCntText[CHNL_QUALITY_MAX] = {};
    StringItem* m_pAttrText[CHNL_ATTR_KIND_COUNT] = {};
    ChnlHelpPanel* m_pHelpPanel = nullptr;
    CABase* m_pLineMark = nullptr;

private:
    // The toast of a line the general may not enter yet.
    void lineRefusal(int line);
    CABase* lineButton(int line);
};

} // namespace tessel
