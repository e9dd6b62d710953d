#include "BeautyLeast.h"

#include "CommData.h"
#include "LeastForms.h"

namespace tessel {

namespace {
const int16_t kStateWaiting = 2;
} // namespace

int32_t BeautyScene::getFirstOwnBeauty(const CommData& data) {
    for (int16_t id : data.m_stLoginData.beautyOrder) {
        auto it = data.m_stLoginData.beauties.find(id);
        if (it != data.m_stLoginData.beauties.end() && it->second.beauty.state == kStateWaiting)
            return id;
    }
    return 0;
}

int32_t CourtyardScene::isCanOverBeauty() {
    return LeastCheck::answer("CourtyardScene::isCanOverBeauty");
}

} // namespace tessel
