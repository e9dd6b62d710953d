/*
 * Records page and redraw calls as text and answers the shown page's level from the VIP table.
 */
#include "VipLeast.h"

#include <string>

#include "CommData.h"
#include "SceneManager.h"

namespace tessel {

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
    // Page 0 is row 1, hence the added one; in 64 bits it cannot overflow at INT32_MAX.
    const int64_t at = static_cast<int64_t>(m_nPageIndex) + 1;
    return at >= 0 && at < static_cast<int64_t>(rows.size()) ? rows[static_cast<size_t>(at)].vipLevel : 0;
}

} // namespace tessel
