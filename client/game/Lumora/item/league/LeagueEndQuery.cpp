/*
 * Counts 500 down to 0, asking at 500, 400, 300, 200, 100.
 */
#include "LeagueEndQuery.h"

namespace tessel {

bool LeagueEndQuery::due(bool tick) {
    const bool ask = m_nLeft >= 1 && m_nLeft % kEverySeconds == 0;
    if ((ask || tick) && m_nLeft > 0)
        --m_nLeft;
    return ask;
}

} // namespace tessel
