// StudioDialog: the engine's dialog. A StudioWindow built from one scene of a
// studio project and shown on the pop-up layer of another component (normally
// the current screen). It can hold a text box or any other content in two
// owned slots, close itself after a delay (clock or frame count), on the back
// or menu key, on any unhandled click, or on a touch outside itself when it is
// not modal, and can open with a zoom-in from a start point. A closed dialog is
// deleted by the root's deferred-deletion list at the end of the tick, so it
// may close itself from its own click handler. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"
#include "ogeometry.h"

namespace tessel {

class CABase;
class CProject;

// Font size (pixels) and colour (ARGB) of the text box made by setTextDialog.
extern int g_Dialog_Default_fontSize;
extern uint32_t g_Dialog_Default_frontColor;

class StudioDialog : public StudioWindow {
public:
    static const int kKeyBack = 4;
    static const int kKeyMenu = 82;

    // Loads scene sceneId of project (when given); the scene's sprites become
    // the dialog's content and its size.
    StudioDialog(CProject* project, int sceneId);
    // Deletes both content components.
    ~StudioDialog() override;

    // A non-scrolling, non-editable text box in rect (centred there when the
    // text is shorter), placed in the slot.
    virtual void setTextDialog(const char* text, orect rect, int slot);
    // slot false: m_pDialogItem, true: m_pDialogItemExtra. The slot's old
    // content is deleted; item becomes owned (null just empties the slot).
    virtual void setDialog(Component* item, int slot);
    // Shows the dialog as the top pop-up of parent (moving it from any other parent).
    virtual void show(Component* parent);
    // Takes the dialog off its parent and queues it for deletion: do not use it afterwards.
    virtual void dispose();
    virtual void setDelayTime(long long ms);
    // Auto close after delay ms (negative: never); byFrame counts one frame
    // time (1000 / FPS ms) per tick instead of reading the clock.
    virtual void setDelayTime(long long delay, bool byFrame);
    virtual void setCloseAuto(bool b) { m_bCloseAuto = b; }
    virtual bool getCloseAuto() { return m_bCloseAuto; }
    virtual void setModuleDialog(bool b) { m_bModuleDialog = b; }
    virtual bool getModuleDialog() { return m_bModuleDialog; }
    virtual void setCloseOnBackKey(bool b) { m_bCloseOnBackKey = b; }
    virtual bool getCloseOnBackKey() { return m_bCloseOnBackKey; }
    virtual void setCloseOnMenuKey(bool b) { m_bCloseOnMenuKey = b; }
    virtual bool getCloseOnMenuKey() { return m_bCloseOnMenuKey; }
    // Reported to the action listener on a back key that does not close the dialog.
    virtual void setBackActionSprite(CABase* sprite) { m_pBackActionSprite = sprite; }
    // The getter carries the setter's name.
    virtual CABase* setBackActionSprite() { return m_pBackActionSprite; }
    virtual void setFontSize(int size) { m_nFontSize = size; }
    virtual int getFontSize() { return m_nFontSize; }
    // A touch outside a non-modal dialog: cancels the parent's touch and closes; true when closed.
    virtual bool touchEventDownOutDlgToDispose();
    // point in the parent's coordinates; starts the zoom-in (from wherever the scale stands).
    virtual void SetStartPoint(opoint point);
    // Scale added per tick while zooming in.
    virtual void SetZoomInSpeed(float speed) { m_fZoomInSpeed = speed; }

    // Auto close, then the zoom-in step.
    void handle(float dt) override;
    bool keyPressed(int key) override;
    // x, y in the dialog's own coordinates.
    bool touchEventDown(int x, int y) override;
    bool itemAction(Component* source, Component* item) override;

    Component* m_pParent;
    long long m_llDelayTime; // ms; negative = no auto close
    long long m_llStartTime; // ms since the epoch when the delay was set
    bool m_bDelayByFrame;
    Component* m_pDialogItem;      // owned
    Component* m_pDialogItemExtra; // owned
    bool m_bCloseAuto;
    bool m_bModuleDialog; // modal: an outside touch does not close it
    bool m_bCloseOnBackKey;
    bool m_bCloseOnMenuKey;
    CABase* m_pBackActionSprite; // not owned
    int32_t m_nFontSize;
    bool m_bZoomIn;
    float m_fZoomScaleX, m_fZoomScaleY;
    float m_fZoomInSpeed;
    opoint m_ptStartPoint; // parent's coordinates

private:
    // The dialog scaled about the start point, marked dirty on the parent.
    void markZoomRect();
};

} // namespace tessel
