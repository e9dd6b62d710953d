// ConfigManager's record getters: rows of the configuration of the model it is
// pointed at, copied into a record the caller owns. They forward to the free
// lookups of lumora_config, which own the row rules.
#include "ConfigManager.h"

#include "CommData.h"
#include "ConfAwards.h"

namespace tessel {

int ConfigManager::getMsgTitleTemplateCF(int32_t id, ORVL::TTitleTemplateCF& out) const {
    if (m_pCommData == nullptr)
        return -1;
    return conf::getMsgTitleTemplateCF(m_pCommData->m_stConfData, id, out);
}

} // namespace tessel
