// AchievementTab: one tab of the achievements screen (studio scene 282, a private
// copy), one per achievement type: the type's icon (project sprites 239 to 243
// and 245 to 247 for types 1 to 8, frame 1 selected; none for another type), and
// a notice mark with the count of groups holding a level to claim, both hidden
// below a count of 1. The tab itself takes the tap; its listener is the screen.
// Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CSprite;
class SceneBase;
class StringItem;

class AchievementTab : public StudioWindow {
public:
    static const int kStudioScene = 282;
    static const int kNoticeObject = 1011;
    static const int kCountFontHeight = 18;
    static const int kCountX = 10;
    static const int kCountY = 3;

    AchievementTab(SceneBase* owner, int32_t type);
    ~AchievementTab() override;

    // The icon of a type 1 to 8; 0 for any other type.
    static int iconObject(int32_t type);

    void setSelect(bool selected);
    void setCount(int32_t n);
    // Takes off and releases the icon, the mark and the label.
    void clear();

    int32_t m_nType;
    bool m_bSelected = false;
    CSprite* m_pIcon = nullptr;   // owned; null for a type without an icon
    CSprite* m_pNotice = nullptr; // owned
    StringItem* m_pCountLabel = nullptr;
};

} // namespace tessel
