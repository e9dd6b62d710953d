// The cornucopia's scene factory (20080), registered by the events registration
// in place of its placeholder. Main thread only.
#pragma once

namespace tessel {

void registerJuBaoPenScene();

} // namespace tessel
