// LoginGiftListItem: one reward line inside a gift cell, on its own copy of
// studio scene 442: the award's icon in one of two frames (a general or a
// beauty in the larger one), its name in the resolved type's colour and its
// count. The owning screen is the line's action listener and opens the
// reward's details on a tap. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace ORVL {
struct TLoginRewardCF;
}

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

enum eGiftUiBg : int32_t {
    GIFT_UI_BG_NORMAL = 0,
    GIFT_UI_BG_VIP = 1,
};

class LoginGiftListItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 442;
    // Layout 0.
    static constexpr int kNameBase = 0;
    static constexpr int kCountBase = 1;
    // Layout 1 (sprite tags).
    static constexpr int kBgTag = 0;
    static constexpr int kLargeFrameTag = 1;
    static constexpr int kSmallFrameTag = 2;

    struct Reward {
        int32_t type = 0;
        int32_t id = 0;
        int32_t count = 0;
    };

    explicit LoginGiftListItem(SceneBase* scene);
    ~LoginGiftListItem() override;

    void bindData(const ORVL::TLoginRewardCF& row);
    void setBg(eGiftUiBg bg);

    SceneBase* m_pOwnerScene;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pCountLabel = nullptr;
    CAction* m_pIcon = nullptr;
    Reward m_stReward;
};

} // namespace tessel
