#include "ShopOpenBoxRetPanel.h"

#include <string>

namespace tessel {

void ShopOpenBoxRetPanel::setMsg(const std::vector<std::string>& lines) {
    m_vLines = lines;
    record("setMsg(" + std::to_string(lines.size()) + ")");
}

} // namespace tessel
