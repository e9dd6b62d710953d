/*
 * Runs a pop-up window from being shown on a parent component to its deferred deletion. Content
 * sits in two owned slots, and a text box is just content built here and handed to the same slot
 * code. Clock, frame, key, click and outside-touch closing go through dispose(), which clears the
 * parent pointer and queues the object for deletion. Input is offered to the base window first and
 * handled here only when that declines it. The per-tick step runs the close countdown before the
 * zoom, so the zoom code has to cope with a parent that has just been cleared.
 */
#include "StudioDialog.h"

#include <initializer_list>

#include "CABase.h"
#include "SystemManager.h"
#include "TextItem.h"
#include "TextUtil.h"
#include "app_native.h"
#include "app_os.h"

namespace tessel {

// The size is copied when a dialog is constructed, so a later change reaches only new dialogs; the
// colour below is read at each setTextDialog call.
int g_Dialog_Default_fontSize = 24;
uint32_t g_Dialog_Default_frontColor = 0xFFE9E0C0u;

StudioDialog::StudioDialog(CProject* project, int sceneId)
    : m_pParent(nullptr), m_llDelayTime(-1), m_llStartTime(0), m_bDelayByFrame(false), m_pDialogItem(nullptr),
      m_pDialogItemExtra(nullptr), m_bCloseAuto(false), m_bModuleDialog(true), m_bCloseOnBackKey(true),
      m_bCloseOnMenuKey(false), m_pBackActionSprite(nullptr), m_nFontSize(g_Dialog_Default_fontSize), m_bZoomIn(false),
      m_fZoomScaleX(0.1f), m_fZoomScaleY(0.1f), m_fZoomInSpeed(0.2f), m_ptStartPoint(0, 0) {
    if (project) {
        setProject(project);
    }
    loadMapScene(sceneId);
}

StudioDialog::~StudioDialog() {
    // Looping over the addresses of the members lets the pointers themselves be nulled. Each item
    // is detached before its delete so that the base class, destroyed after this body, is not left
    // with a dead child.
    for (Component** slot : {&m_pDialogItem, &m_pDialogItemExtra}) {
        if (*slot) {
            remove(*slot);
            delete *slot;
            *slot = nullptr;
        }
    }
}

void StudioDialog::setTextDialog(const char* text, orect rect, int slot) {
    TextItem* box = new TextItem();
    box->m_pLabel->setFocusable(false);
    box->setPosition(rect.left, rect.top);
    box->setSize(rect.getw(), rect.geth());
    box->setFontHeight(m_nFontSize);
    box->setFrontColor(g_Dialog_Default_frontColor);
    box->setString(text, true);
    box->m_bEditable = false;
    box->setFocusChgAction(0, 0);
    box->setTxtColor(static_cast<int>(g_Dialog_Default_frontColor));
    box->m_bHorizontal = false;
    box->m_bVertical = false;

    const int textHeight = box->m_pLabel->getHeight();
    // Text at least as tall as rect keeps the full rect; only shorter text is centred.
    if (textHeight < rect.geth()) {
        int w = box->getWidth();
        if (box->m_pLabel->getLineCount() == 1) {
            // A single line is centred by its measured width: 120 pixels of text in a rect 400
            // wide start at left + 140. Wrapped text uses the box width instead.
            w = TextUtil::getStringWidth(box->m_pLabel->getString(), box->m_pLabel->getFontHeight());
        }
        box->setPosition(rect.left + (rect.getw() - w) / 2, rect.top + (rect.geth() - textHeight) / 2);
        box->setSize(box->getWidth(), textHeight + 2 * box->m_nBorderHeight);
    }
    setDialog(box, slot);
}

void StudioDialog::setDialog(Component* item, int slot) {
    // A reference to the member, so the assignment further down updates the slot itself; any
    // nonzero slot selects the extra one.
    Component*& held = slot ? m_pDialogItemExtra : m_pDialogItem;
    if (held == item) {
        // Placing the held content again keeps it rather than deleting it under the caller.
        return;
    }
    if (held) {
        remove(held);
        delete held;
    }
    held = item;
    if (item) {
        append(item);
        resetFocus();
    }
}

// Passing null takes the dialog off its current parent without deleting it, so it can be shown
// again later.
void StudioDialog::show(Component* parent) {
    if (m_pParent) {
        m_pParent->removePopComponent(this);
    }
    m_pParent = parent;
    if (!parent) {
        return;
    }
    if (parent->getPopComponentsCount() > 0) {
        parent->removePopComponent(this); // never on the stack twice
    }
    parent->addPopComponent(this, true);
}

void StudioDialog::dispose() {
    // The parent is let go first: its removal hook may dispose of this dialog again.
    Component* parent = m_pParent;
    m_pParent = nullptr;
    if (parent) {
        parent->removePopComponent(this);
        parent->addToFreshRect(0, 0, parent->getWidth(), parent->getHeight());
    }
    // Deletion is deferred because callers keep using the object after this returns: handle()
    // still goes on to its zoom step.
    SystemManager::deleteGC(this);
}

void StudioDialog::setDelayTime(long long ms) {
    setDelayTime(ms, false);
}

void StudioDialog::setDelayTime(long long delay, bool byFrame) {
    m_bDelayByFrame = byFrame;
    m_llDelayTime = delay;
    // Setting a delay again restarts the countdown from now.
    m_llStartTime = static_cast<long long>(appGetCurTime());
}

bool StudioDialog::touchEventDownOutDlgToDispose() {
    if (!m_pParent) {
        return false;
    }
    // Must come before dispose(), which clears m_pParent.
    m_pParent->cancelSelectedComponentTouch(m_pParent);
    dispose();
    return true;
}

void StudioDialog::SetStartPoint(opoint point) {
    m_ptStartPoint = point;
    m_bZoomIn = true;
}

void StudioDialog::markZoomRect() {
    if (!m_pParent) {
        return;
    }
    const float sx = static_cast<float>(m_ptStartPoint.x);
    const float sy = static_cast<float>(m_ptStartPoint.y);
    // Each edge moves from the start point towards its final place in step with the scale, with a
    // pixel of slack against truncation. With start x 100, dialog x 300, width 400 and scale 0.5,
    // left is 199 and width 201, covering the exact span 200 to 400.
    const int left = static_cast<int>(sx + m_fZoomScaleX * (static_cast<float>(getX()) - sx) - 1.0f);
    const int top = static_cast<int>(sy + m_fZoomScaleY * (static_cast<float>(getY()) - sy) - 1.0f);
    const int width = static_cast<int>(m_fZoomScaleX * static_cast<float>(getWidth()) + 1.0f);
    const int height = static_cast<int>(m_fZoomScaleY * static_cast<float>(getHeight()) + 1.0f);
    m_pParent->addToFreshRect(left, top, width, height);
}

void StudioDialog::handle(float dt) {
    StudioWindow::handle(dt);

    if (m_llDelayTime >= 0) {
        if (m_bDelayByFrame) {
            SystemManager* root = SystemManager::getSystemInstance();
            const int fps = root ? root->getFPS() : getFPS();
            // A rate below 1 is taken as 1 frame per second, as the frame tick does.
            m_llDelayTime -= 1000 / (fps < 1 ? 1 : fps);
            if (m_llDelayTime < 0) {
                dispose();
            }
        } else if (static_cast<long long>(appGetCurTime()) - m_llStartTime > m_llDelayTime) {
            dispose();
        }
    }

    // The zoom is never switched off: once at 1.0 the rectangle is still marked every tick.
    if (m_bZoomIn) {
        // Marks the area at the old scale; the second call below marks it at the new one, so both
        // what was drawn and what will be drawn get repainted.
        markZoomRect();
        // With the default values the scale runs 0.3, 0.5, 0.7, 0.9, 1.1 and then settles at 1.0,
        // so it passes full size for one tick.
        m_fZoomScaleX = m_fZoomScaleX < 1.0f ? m_fZoomScaleX + m_fZoomInSpeed : 1.0f;
        m_fZoomScaleY = m_fZoomScaleY < 1.0f ? m_fZoomScaleY + m_fZoomInSpeed : 1.0f;
        setScaleX(m_fZoomScaleX);
        setScaleY(m_fZoomScaleY);
        // The start point is in the parent's coordinates; the scale centre is in the dialog's own.
        setScaleCenter(m_ptStartPoint.x - getX(), m_ptStartPoint.y - getY());
        markZoomRect();
    }
}

bool StudioDialog::keyPressed(int key) {
    if (StudioWindow::keyPressed(key)) {
        return true;
    }
    if (key == kKeyBack) {
        if (getCloseAuto() || getCloseOnBackKey()) {
            dispose();
            return true;
        }
        Component* listener = getActionListener();
        // Reached only when neither closing flag is set; without both a listener and a sprite the
        // key is reported as unhandled.
        if (listener && m_pBackActionSprite) {
            listener->itemAction(m_pBackActionSprite, this);
            return true;
        }
        return false;
    }
    if (key == kKeyMenu) {
        if (getCloseOnMenuKey()) {
            dispose();
            return true;
        }
        return false;
    }
    return false;
}

bool StudioDialog::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item)) {
        return true;
    }
    if (getCloseAuto()) {
        dispose();
        return true;
    }
    return false;
}

bool StudioDialog::touchEventDown(int x, int y) {
    if (StudioWindow::touchEventDown(x, y)) {
        return true;
    }
    // Adding the dialog's position turns its own coordinates into the parent's, and the 1 by 1
    // rectangle stands for the touched point: with the dialog at x 50, a touch at -10 is tested at
    // 40.
    if (!getModuleDialog() && m_pParent && !collidesWithRect(x + getX(), y + getY(), 1, 1)) {
        // The first outside touch with the keyboard up only takes the keyboard down.
        if (appHideKeyboard()) {
            return true;
        }
        return touchEventDownOutDlgToDispose();
    }
    return false;
}

} // namespace tessel
