// The screens of the login road take their indices from the placeholders.
#pragma once

namespace tessel {

// Registers every built screen of the login road with the scene registry; the
// root calls it once at construction.
void registerLoginScenes();

} // namespace tessel
