// JieBiaoHelpItem: one friend of the robbery board's friend-help list, on its
// own copy of studio scene 220: the friend's portrait and nickname, fighting
// power, the pay a helping friend earns (always 3000 here; the server pays) and
// the ask button, greyed and without the pressed look for a friend already
// asked. Its taps go to the list's panel. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NoticeMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class JieBiaoHelpItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 220;
    // Layout 0: power key and value, pay key and value, nickname, portrait.
    static constexpr int kPowerKeyBase = 0;
    static constexpr int kPowerBase = 1;
    static constexpr int kPayKeyBase = 2;
    static constexpr int kPayBase = 3;
    static constexpr int kNickBase = 4;
    static constexpr int kPortraitBase = 5;
    // The ask button and its look for a friend already asked.
    static constexpr int kAskSprite = 3;
    static constexpr int kAskedFrame = 2;
    static constexpr int32_t kHelpPay = 3000;

    explicit JieBiaoHelpItem(SceneBase* scene);
    ~JieBiaoHelpItem() override;

    // Draws the friend; a second call replaces what the first drew.
    void bindData(const ORVL::THotDataInfo& hotData, bool invited);
    const std::string& getUin() const { return m_stHotData.uid; }
    // Fighting power (hot-data value 4), 0 without one.
    int32_t getScore() const;

    SceneBase* m_pScene;
    ORVL::THotDataInfo m_stHotData;
    bool m_bInvited = false;
    CAction* m_pPortrait = nullptr;
    StringItem* m_pNickText = nullptr;
    StringItem* m_pPowerText = nullptr;
    StringItem* m_pPayText = nullptr;

private:
    void clearParts();
    std::vector<Component*> m_vParts; // owned
};

} // namespace tessel
