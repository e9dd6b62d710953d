// The new-year turntable's prize cell (studio scene 347: the prize's icon, its
// name and count, a fragment badge) and its winners' message row (studio scene
// 350: one rich text box as tall as its lines). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class SceneBase;
class StringItem;
class TextItem;

class NewYearTurntableItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 347;
    static constexpr int kIconElement = 0;
    static constexpr int kNameElement = 1;
    static constexpr int kBadgeObject = 1203;
    static constexpr int kNameFont = 16;

    explicit NewYearTurntableItem(SceneBase* owner);
    ~NewYearTurntableItem() override;

    void bindData(const ORVL::TItemInfoCF& item, int32_t count);

    ORVL::TItemInfoCF m_stItem;
    StringItem* m_pNameText = nullptr;
    CSprite* m_pFragmentBadge = nullptr;
    CAction* m_pIcon = nullptr;
};

class NewYearAwardMsgItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 350;
    static constexpr int kTextElement = 0;
    static constexpr int kFont = 16;

    NewYearAwardMsgItem(CProject* project, const std::string& text);
    ~NewYearAwardMsgItem() override;

    TextItem* m_pTextBox = nullptr;
};

} // namespace tessel
