// BeautyGameScene: what the quiz and the drinking game with a beauty share. Both
// show her favour on the same bar, offer the energy pop-up when a round is refused
// for want of energy, and once her favour is full show the pop-up that offers to
// leave (only its buttons close it). Energy bought refills the game's screen; a
// failed transfer is shown as the error dialog. Main thread only.
#pragma once

#include "SceneBase.h"

namespace tessel {

class CAction;
class CAddItemPanel;
class EnergyBar;
class UpgradeResultPanel;
struct TTransNotify;

class BeautyGameScene : public SceneBase {
public:
    // The favour bar's project objects.
    static constexpr int kFavourFillObject = 407;
    static constexpr int kFavourBackObject = 411;

    // Fills the game's screen from the model.
    virtual void refresh() = 0;
    // The energy pop-up, made on first use.
    void showAddEneryPanel();

    CAddItemPanel* m_pAddEnergyPanel = nullptr;
    UpgradeResultPanel* m_pFullFavourPanel = nullptr;

protected:
    using SceneBase::SceneBase;

    // The figure, not focusable, on layout element base (layer 0) of the studio scene,
    // its size too, appended; nothing for null.
    void placeFigure(CAction* figure, int studioScene, int base);
    // Takes c off the scene, deletes it and forgets it.
    void dropFigure(CAction*& c);
    // Off the scene and on again, so it draws above what was appended since; nothing for null.
    void toTop(Component* c);
    // The favour bar on layout element barBase of the studio scene, its value
    // centred in white at fontHeight, appended and owned by the scene.
    EnergyBar* makeFavourBar(int studioScene, int barBase, int fontHeight);
    // Pending beauty's name + "对你好感度已满" over next, on the full-favour pop-up
    // (made on first use, listened to by the scene).
    void showFullFavourPanel(const char* next);
    // A tap on the full-favour pop-up's sprite: close hides it, confirm leaves the
    // game and hides it; false for any other sprite.
    bool fullFavourTap(int spriteType);
    void showReplyError(int code);
    // The replies both games take alike: energy bought (the screen refilled, then
    // the energy pop-up's own handling, whose answer is returned) and a failed
    // transfer (shown and marked handled). Any other command is taken as it is.
    bool sharedReply(TTransNotify& notify, void* payload);
};

} // namespace tessel
