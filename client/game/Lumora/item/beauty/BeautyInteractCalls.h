// What the interaction screen's widgets ask of the screen that owns them: the
// beauty's speech bubble and the energy shortage panel, both asked for by the
// intimacy gesture. The owner is the interaction scene (or a scene derived from
// it); any other owner gets one log line and nothing happens. Main thread only.
#pragma once

namespace tessel {

class StudioWindow;

// What the interaction scene answers; the calls below reach an owner that is one.
class BeautyInteractOwner {
public:
    virtual ~BeautyInteractOwner() = default;
    // Shows the beauty's speech bubble.
    virtual void BeautyChat() = 0;
    // Opens the energy shortage panel (energy kind).
    virtual void showAddEneryPanel() = 0;
};

void interactBeautyChat(StudioWindow* owner);
void interactShowAddEneryPanel(StudioWindow* owner);

} // namespace tessel
