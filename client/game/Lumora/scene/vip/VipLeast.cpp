#include "VipLeast.h"

#include <string>

#include "CommData.h"
#include "SceneManager.h"

namespace tessel {

namespace {
const int64_t kZone8 = 8 * 3600;
const int64_t kDay = 86400;

// Floor division, so times before the epoch fall on the day before.
int64_t dayAtZone8(int32_t seconds) {
    const int64_t t = static_cast<int64_t>(seconds) + kZone8;
    return t >= 0 ? t / kDay : -((-t + kDay - 1) / kDay);
}
} // namespace

VIPWin::VIPWin(Component* listener) : LeastWidget("VIPWin") {
    setActionListener(listener);
}

void VIPWin::setPageIndex(int32_t index) {
    m_nPageIndex = index;
    record("setPageIndex(" + std::to_string(index) + ")");
}

void VIPWin::refresh() {
    record("refresh()");
}

int32_t VIPWin::getCurPageLevel() const {
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data == nullptr)
        return 0;
    const auto& rows = data->m_stConfData.vipPrivileges;
    const int64_t at = static_cast<int64_t>(m_nPageIndex) + 1;
    return at >= 0 && at < static_cast<int64_t>(rows.size()) ? rows[static_cast<size_t>(at)].vipLevel : 0;
}

int32_t CFirstInChargeScene::dayDistance(int32_t now, int32_t then) {
    return static_cast<int32_t>(dayAtZone8(now) - dayAtZone8(then));
}

} // namespace tessel
