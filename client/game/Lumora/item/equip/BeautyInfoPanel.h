// Not yet built: the details of the beauty placed at a team slot, with her
// take-off (the outfitting feature sends its request). Its least form is a
// small box with its class name that records every call. Main thread only.
#pragma once

#include <string>

#include "LeastPopPanel.h"
#include "PlayerState.h"

namespace tessel {

class BeautyInfoPanel : public LeastPopPanel {
public:
    explicit BeautyInfoPanel(SceneBase* owner) : LeastPopPanel(owner, "BeautyInfoPanel") {}
    using LeastPopPanel::show;
    // Records "show(beautyId, petId, editable)" and keeps the beauty.
    void show(const ORVL::TBeautyInfo& beauty, int petId, bool editable) {
        m_stBeauty = beauty;
        record("show(" + std::to_string(beauty.beauty.beautyId) + ", " + std::to_string(petId) + ", " +
               (editable ? "true" : "false") + ")");
        open();
    }

    ORVL::TBeautyInfo m_stBeauty;
};

} // namespace tessel
