// The new-year level turntable's scene factory (20079), registered by the events
// registration in place of its placeholder. Main thread only.
#pragma once

namespace tessel {

void registerNewYearTurntableScene();

} // namespace tessel
