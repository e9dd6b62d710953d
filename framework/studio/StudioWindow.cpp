/*
 * Connects one project, one of its scenes and the window's touch handling. loadProject or
 * setProject comes first, then loadMapScene releases the old scene, finds or copies the new one,
 * takes its images and sizes the window. m_bResLoaded records whether the images are held, so that
 * loading, showing and hiding do not take or free them twice. A touch selects an element of the
 * layer m_nTouchLayoutIndex, m_pSelectSprite remembers it through the moves, and the release turns
 * it into a click. The layer helpers search a map's placed elements from the end of the list.
 */
#include "StudioWindow.h"

#include <algorithm>

#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "StudioRead.h"
#include "SystemManager.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

namespace {
// Without a system manager the view size stands in for the physical size.
void physicalSize(int& w, int& h) {
    SystemManager* root = SystemManager::getSystemInstance();
    w = root ? root->getPhysicalWidth() : getViewWidth();
    h = root ? root->getPhysicalHeight() : getViewHeight();
}
} // namespace

StudioWindow::StudioWindow()
    : m_nTouchLayoutIndex(1), m_pProject(nullptr), m_bOwnsScene(false), m_pScene(nullptr), m_pSelectSprite(nullptr),
      m_bResLoaded(false), m_bManageRes(true), m_pTriggerActionListener(nullptr) {}

StudioWindow::~StudioWindow() {
    // Only a copy is deleted here; a shared scene belongs to the project. The copy goes before
    // setProject(nullptr), which may delete the project.
    if (m_bOwnsScene) {
        delete m_pScene;
    }
    m_pScene = nullptr;
    setProject(nullptr);
}

void StudioWindow::loadProject(const std::string& name) {
    setProject(new CProject(appGetResRoot() + name, 0));
}

// Takes over a project whose count may still be 0, as loadProject passes it: the use added here is
// then its first. Setting the same project again adds no use.
void StudioWindow::setProject(CProject* project) {
    if (project == m_pProject) {
        return;
    }
    CProject* old = m_pProject;
    m_pProject = project;
    if (project) {
        project->addUsedCount();
    }
    if (old) {
        old->decUsedCount();
        if (old->getUsedCount() <= 0) {
            delete old;
        }
    }
}

std::string StudioWindow::getPath() {
    return m_pProject ? m_pProject->m_sFileName : std::string();
}

void StudioWindow::releaseScene() {
    // The uses this window took of the old scene's images go with it.
    if (m_pScene && m_bResLoaded && m_pProject) {
        m_pProject->FreeFileRes(m_pScene);
    }
    // The selection points into the scene, so it is cleared before the scene can be deleted.
    m_pSelectSprite = nullptr;
    if (m_bOwnsScene) {
        delete m_pScene;
    }
    m_pScene = nullptr;
    m_bOwnsScene = false;
}

void StudioWindow::loadMapScene(int index) {
    loadMapScene(index, false);
}

void StudioWindow::loadMapScene(int index, bool copy) {
    // A negative index keeps the current scene, unlike a missing project or scene, which empties
    // the window.
    if (index < 0) {
        return;
    }
    if (!m_pProject) {
        appLog("StudioWindow: no project to load scene %d from; the window stays empty", index);
        releaseScene();
        return;
    }
    setFPS(m_pProject->getFPS());
    // Released before the lookup, so each failure below leaves no scene behind.
    releaseScene();
    // The cast also turns an object of another class into "no scene".
    CScene* shared = dynamic_cast<CScene*>(m_pProject->GetObject(index, TYPE_SCENE));
    if (!shared) {
        appLog("StudioWindow: project %s has no scene %d; the window stays empty", m_pProject->m_sFileName.c_str(),
               index);
        return;
    }
    CScene* scene = shared;
    if (copy) {
        // A copy may cost no more than its project's load was allowed: a scene
        // of many layer elements would otherwise multiply the file's size.
        StudioRead::Budget budget(m_pProject->m_nSourceBytes);
        scene = new CScene(nullptr);
        scene->CopyFrom(shared);
        // Asked while the budget still lives: its destructor may put back the failure flag of an
        // outer read, and the result of this copy would be lost.
        if (StudioRead::failed()) {
            delete scene;
            return;
        }
    }
    // Set only after the copy succeeded; on the failing path above, releaseScene has already left
    // both members cleared.
    m_bOwnsScene = copy;
    m_pScene = scene;
    // The images are taken now even if the window is not shown yet. The flag keeps a following
    // showNotify from taking them a second time.
    m_bResLoaded = true;
    m_pProject->InitFileRes(m_pScene);
    m_pScene->setPosition(0, 0);
    int pw = 0, ph = 0;
    physicalSize(pw, ph);
    // The window is never larger than the screen, while the view covers the whole screen. A 2000 x
    // 600 scene on a 1280 x 720 screen gives a 1280 x 600 window and a 1280 x 720 view.
    setSize(std::min(m_pScene->getWidth(), pw), std::min(m_pScene->getHeight(), ph));
    setViewWindow(0, 0, pw, ph);
    addToFreshRect(0, 0, pw, ph);
    m_pScene->handleEvent(1, nullptr, m_pTriggerActionListener, 0);
}

void StudioWindow::setViewWindow(int x, int y, int w, int h) {
    if (m_pScene) {
        m_pScene->SetViewWindow(x, y, w, h);
    }
}

void StudioWindow::setViewWindow(const orect& r) {
    if (m_pScene) {
        m_pScene->SetViewWindow(r);
    }
}

orect StudioWindow::getViewWindow() {
    return m_pScene ? m_pScene->GetViewWindow() : orect();
}

void StudioWindow::paint() {
    if (!isVisible()) {
        return;
    }
    // Calls Component::paint and not Window::paint, then draws the scene after it.
    Component::paint();
    if (m_pScene) {
        m_pScene->draw();
    }
}

void StudioWindow::paintPopComponents() {
    Window::paintPopComponents();
}

void StudioWindow::handle(float dt) {
    Window::handle(dt);
    if (m_pScene) {
        m_pScene->handle(dt);
        // Merged after the scene has advanced, so the areas changed in this step are repainted
        // with it.
        mergerSubFreshRect(m_pScene);
    }
}

void StudioWindow::addPopComponent(Component* p, bool notify) {
    Window::addPopComponent(p, notify);
    // With the mask enabled the whole window is marked for repainting, not just the area of the
    // pop component.
    if (m_bPopMaskEnabled) {
        addToFreshRect(0, 0, getWidth(), getHeight());
    }
}

void StudioWindow::removePopComponent(Component* p) {
    Window::removePopComponent(p);
    if (m_bPopMaskEnabled) {
        addToFreshRect(0, 0, getWidth(), getHeight());
    }
}

void StudioWindow::showNotify() {
    Window::showNotify();
    // With m_bManageRes off, showing and hiding leave the images as they are. The flag is set even
    // without a scene, since loadMapScene takes the images of a later one itself.
    if (m_bManageRes && !m_bResLoaded) {
        m_bResLoaded = true;
        if (m_pProject && m_pScene) {
            m_pProject->InitFileRes(m_pScene);
        }
    }
}

void StudioWindow::hideNotify() {
    Window::hideNotify();
    if (m_bManageRes && m_bResLoaded) {
        // A hidden window gets no release for a touch in progress, so the selected element drops
        // its pressed state here.
        if (m_pSelectSprite) {
            m_pSelectSprite->setHavaTouchFocus(false);
            m_pSelectSprite = nullptr;
        }
        m_bResLoaded = false;
        if (m_pProject && m_pScene) {
            m_pProject->FreeFileRes(m_pScene);
        }
    }
    SystemManager* root = SystemManager::getSystemInstance();
    if (root) {
        root->cancelSelectedComponentTouch(root);
    }
}

// Returns the element from the map's own list, not a copy, so the caller must not delete it.
CABase* StudioWindow::getBaseInChipSet(int layer, int i) {
    CMap* map = m_pScene ? m_pScene->GetLayoutMap(layer) : nullptr;
    if (!map || i < 0 || i >= static_cast<int>(map->m_vElements.size())) {
        return nullptr;
    }
    return map->m_vElements[static_cast<size_t>(i)];
}

CABase* StudioWindow::GetBaseActionChipSetCopyed(int layer, int i) {
    CMap* map = m_pScene ? m_pScene->GetLayoutMap(layer) : nullptr;
    return map ? map->GetBaseActionLayoutCopyed(i) : nullptr;
}

CABase* StudioWindow::getBaseInLayout(int layer, int type) {
    CMap* map = m_pScene ? m_pScene->GetLayoutMap(layer) : nullptr;
    if (!map) {
        return nullptr;
    }
    // Of several elements with this type, the one latest in the list is returned.
    for (int i = static_cast<int>(map->m_vPlaced.size()) - 1; i >= 0; --i) {
        CABase* obj = map->m_vPlaced[static_cast<size_t>(i)];
        if (obj && obj->m_nType == type) {
            return obj;
        }
    }
    return nullptr;
}

// Swaps each placed element of one type for a new copy of chip-set element i, in the same slot and
// at the same position, so the list order stays. The map holds the new copy in place of the old
// element, which is deleted.
void StudioWindow::replaceBaseInLayout(int layer, int type, int i) {
    CMap* map = m_pScene ? m_pScene->GetLayoutMap(layer) : nullptr;
    if (type == i || !map) {
        return;
    }
    for (int k = static_cast<int>(map->m_vPlaced.size()) - 1; k >= 0; --k) {
        CABase* old = map->m_vPlaced[static_cast<size_t>(k)];
        if (!old || old->m_nType != type) {
            continue;
        }
        CABase* fresh = GetBaseActionChipSetCopyed(layer, i);
        if (!fresh) {
            // Without a copy to put in its place the old element stays.
            continue;
        }
        // The copy carries its new type, so later searches and replacements by type find it.
        fresh->m_nType = i;
        fresh->setPosition(old->getX(), old->getY());
        map->m_vPlaced[static_cast<size_t>(k)] = fresh;
        // Both areas are marked because the two elements may differ in size.
        addToFreshRect(old->getX(), old->getY(), old->getWidth(), old->getHeight());
        addToFreshRect(fresh->getX(), fresh->getY(), fresh->getWidth(), fresh->getHeight());
        // The selection must not outlive the element deleted below.
        if (m_pSelectSprite == old) {
            m_pSelectSprite = nullptr;
        }
        delete old;
    }
}

CABase* StudioWindow::getBaseInRect(int layer, int x, int y) {
    const int slop = getSlop();
    if (layer < 0 || slop < 0) {
        return nullptr;
    }
    // Squares grow around the point, so an element under the finger wins over one that is merely
    // near. A slop of 12 tries t = 0, 5 and 10, that is sides of 0, 10 and 20; the step of 5 never
    // reaches 12 itself.
    for (int t = 0; t <= slop; t += 5) {
        CABase* hit = getBaseInRect(layer, x - t, y - t, 2 * t, 2 * t);
        if (hit) {
            return hit;
        }
    }
    return nullptr;
}

CABase* StudioWindow::getBaseInRect(int layer, int x, int y, int w, int h) {
    CMap* map = (m_pScene && layer >= 0) ? m_pScene->GetLayoutMap(layer) : nullptr;
    // Layers in tile mode give no hit, so their elements cannot be touched.
    if (!map || map->m_bTileMode) {
        return nullptr;
    }
    for (int i = static_cast<int>(map->m_vPlaced.size()) - 1; i >= 0; --i) {
        CABase* obj = map->m_vPlaced[static_cast<size_t>(i)];
        if (obj && obj->isVisible() && obj->isFocusable() && obj->collidesWithRect(x, y, w, h)) {
            return obj;
        }
    }
    return nullptr;
}

// Stricter than getBaseInRect in accepting only sprites that can be clicked or show a press, but
// it searches tile-mode layers as well.
CABase* StudioWindow::getSpriteInRect(int layer, int x, int y, int w, int h) {
    CMap* map = (m_pScene && layer >= 0) ? m_pScene->GetLayoutMap(layer) : nullptr;
    if (!map) {
        return nullptr;
    }
    for (int i = static_cast<int>(map->m_vPlaced.size()) - 1; i >= 0; --i) {
        CSprite* sprite = dynamic_cast<CSprite*>(map->m_vPlaced[static_cast<size_t>(i)]);
        if (sprite && sprite->isFocusable() && sprite->isVisible() &&
            (sprite->m_bClickable || sprite->m_bPressEffect) && sprite->collidesWithRect(x, y, w, h)) {
            return sprite;
        }
    }
    return nullptr;
}

// Works on the touch layer only. The sprites stay focusable, so a touch on one is still selected
// and consumed; it just makes no sound and no click.
void StudioWindow::disableSpriteClickInLayout(int type) {
    CMap* map = m_pScene ? m_pScene->GetLayoutMap(m_nTouchLayoutIndex) : nullptr;
    if (!map) {
        return;
    }
    for (CABase* obj : map->m_vPlaced) {
        CSprite* sprite = dynamic_cast<CSprite*>(obj);
        if (sprite && sprite->m_nType == type) {
            sprite->m_bTouchSound = false;
            sprite->m_bClickable = false;
            sprite->m_bPressEffect = false;
        }
    }
}

void StudioWindow::disableAllSpriteClickInLayout() {
    CMap* map = m_pScene ? m_pScene->GetLayoutMap(m_nTouchLayoutIndex) : nullptr;
    if (!map) {
        return;
    }
    for (CABase* obj : map->m_vPlaced) {
        CSprite* sprite = dynamic_cast<CSprite*>(obj);
        if (sprite) {
            sprite->m_bTouchSound = false;
            sprite->m_bClickable = false;
            sprite->m_bPressEffect = false;
        }
    }
}

namespace {
// Sprite flags for any scene element; other elements have the sprite defaults.
bool touchSoundOf(CABase* e) {
    CSprite* s = dynamic_cast<CSprite*>(e);
    return s ? s->m_bTouchSound : true;
}
bool clickableOf(CABase* e) {
    CSprite* s = dynamic_cast<CSprite*>(e);
    return s ? s->m_bClickable : true;
}
bool pressEffectOf(CABase* e) {
    CSprite* s = dynamic_cast<CSprite*>(e);
    return s ? s->m_bPressEffect : true;
}
} // namespace

// The window's own children come first, then a selected component that intercepts touches, and
// only then the scene. Scene elements react to touch index 0 alone.
bool StudioWindow::touchEventDown(int x, int y) {
    if (Window::touchEventDown(x, y)) {
        return true;
    }
    if (m_pTouchSelectedComponent && m_pTouchSelectedComponent->getTouchIntercept()) {
        return true;
    }
    if (appGetTouchIndex() != 0) {
        return false;
    }
    CABase* element = getBaseInRect(m_nTouchLayoutIndex, x, y);
    // Stored even when null, so a touch on empty ground clears an earlier selection.
    m_pSelectSprite = element;
    if (!element) {
        return false;
    }
    if (touchSoundOf(element)) {
        playTouchSound();
    }
    element->setFocus(true);
    element->setHavaTouchFocus(true);
    return true;
}

bool StudioWindow::touchEventMoved(int x, int y) {
    if (Window::touchEventMoved(x, y)) {
        return true;
    }
    if (!m_pSelectSprite) {
        return false;
    }
    // An element without press effect keeps the touch focus it got on the way down, so releasing
    // outside it still clicks.
    if (appGetTouchIndex() != 0 || !pressEffectOf(m_pSelectSprite)) {
        return true;
    }
    const int slop = getSlop();
    // Sliding off the element ends its pressed state and sliding back restores it; the selection
    // stays. A slop of 10 at (100, 100) tests the square from 90 to 110 both ways.
    m_pSelectSprite->setHavaTouchFocus(m_pSelectSprite->collidesWithRect(x - slop, y - slop, 2 * slop, 2 * slop));
    return true;
}

bool StudioWindow::touchEventUp(int x, int y) {
    if (Window::touchEventUp(x, y)) {
        return true;
    }
    if (appGetTouchIndex() != 0) {
        return false;
    }
    bool result = false;
    CABase* element = m_pSelectSprite;
    if (element) {
        // Read before the focus is cleared below, because it decides whether the release is a
        // click.
        const bool pressed = element->haveTouchFocus();
        element->setFocus(false);
        if (pressEffectOf(element)) {
            element->setHavaTouchFocus(false);
        }
        if (pressed && clickableOf(element)) {
            // The element's own callback comes first and needs its target as well, then the
            // window's listener, then the window itself. Just one of them is called, and its
            // answer becomes the result.
            if (element->m_pItemActionCallback && element->m_pItemActionTarget) {
                XAPPobject* target = element->m_pItemActionTarget;
                const SEL_ItemActionCallback callback = element->m_pItemActionCallback;
                result = (target->*callback)(element, element->m_pItemActionTarget);
            } else if (m_pActionListener) {
                result = m_pActionListener->itemAction(element, this);
            } else {
                result = itemAction(element, this);
            }
        }
    }
    // Cleared after the call, so getSelectSprite still names the clicked element inside the
    // handler.
    m_pSelectSprite = nullptr;
    return result;
}

void StudioWindow::cancelSelectedComponentTouch(Component* c) {
    Window::cancelSelectedComponentTouch(c);
    // Ends the pressed state without a click. An element lacking either flag keeps its touch focus
    // and is only deselected.
    if (m_pSelectSprite && pressEffectOf(m_pSelectSprite) && clickableOf(m_pSelectSprite)) {
        m_pSelectSprite->setHavaTouchFocus(false);
    }
    m_pSelectSprite = nullptr;
}

} // namespace tessel
