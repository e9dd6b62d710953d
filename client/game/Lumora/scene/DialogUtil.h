// DialogUtil: the makers of the game's three standard dialogs (ok, ok/cancel,
// up-VIP), each a StudioDialog built from a studio scene of the main resource
// project with the text laid into its text area. The dialog belongs to its
// parent's pop-up layer until it is disposed. Main thread only.
#pragma once

namespace tessel {

class Component;
class StudioDialog;

class DialogUtil {
public:
    // Studio scenes of the main project that hold the three dialogs.
    static const int kOkScene = 11;
    static const int kOkCancelScene = 14;
    static const int kUpVipScene = 19;

    // A null parent leaves the dialog unplaced, without listener and not shown.
    static StudioDialog* showComfirmDialog(const char* text, Component* parent, Component* listener, int fontSize);
    // A null parent or listener is the current root scene.
    static StudioDialog* showOkCancelDialog(const char* text, Component* parent, Component* listener, int fontSize);
    static StudioDialog* showUpVipDialog(const char* text, Component* parent, Component* listener, int fontSize);

private:
    static StudioDialog* make(int scene, const char* text, Component* parent, Component* listener, int fontSize,
                              bool backSprite);
};

} // namespace tessel
