#include "BeautyPanelParts.h"

#include <algorithm>

#include "CSprite.h"
#include "CommData.h"
#include "PanelLayout.h"
#include "StudioWindow.h"

namespace tessel {

int32_t pursuedBeautyCount(const CommData& data) {
    return static_cast<int32_t>(
        std::count_if(data.m_stLoginData.beauties.begin(), data.m_stLoginData.beauties.end(), [](const auto& entry) {
            const int16_t state = entry.second.beauty.state;
            return state == 2 || state == 3;
        }));
}

CSprite* raiseSceneSprite(StudioWindow& window, int sceneId, int spriteId) {
    CABase* own = panelLayoutBase(window, sceneId, 1, spriteId);
    if (own == nullptr)
        return nullptr;
    auto* copy = new CSprite(nullptr);
    copy->CopyFrom(own);
    copy->setPosition(own->getX(), own->getY());
    copy->setFocusable(false);
    own->setVisible(false);
    window.append(copy);
    return copy;
}

} // namespace tessel
