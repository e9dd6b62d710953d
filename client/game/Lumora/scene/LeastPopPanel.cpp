#include "LeastPopPanel.h"

#include <algorithm>

#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "LeastForms.h"
#include "SceneBase.h"
#include "StudioFormat.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

namespace {
const uint32_t kBoxBack = 0xF0303848u;
const uint32_t kBoxFrame = 0xFFE0C060u;
const int kMargin = 16;
// Controls copied from the studio stand above the box's text lines.
const int kStudioButtonShowPriority = 10;

// Where c lies in from's pixels, through children and pop-ups; false when it is
// not below from.
bool placeIn(Component* from, Component* c, int& x, int& y) {
    if (from == c) {
        x = y = 0;
        return true;
    }
    auto through = [&](Component* k) {
        int kx = 0, ky = 0;
        if (k == nullptr || !placeIn(k, c, kx, ky))
            return false;
        x = k->getX() + kx;
        y = k->getY() + ky;
        return true;
    };
    for (int i = 0; i < from->getComponentsCount(); ++i)
        if (through(from->getComponent(i)))
            return true;
    for (int i = 0; i < from->getPopComponentsCount(); ++i)
        if (through(from->getPopComponent(i)))
            return true;
    return false;
}
} // namespace

LeastPopPanel::LeastPopPanel(SceneBase* owner, const char* className)
    : CommonPopPanel(owner), m_pOwner(owner), m_sClassName(className ? className : ""), m_pText(new LeastTextLines()) {
    setSize(kBoxWidth, kBoxHeight);
    setBackColor(kBoxBack);
    setFrameColor(kBoxFrame);
    // The screen below stays as it is: the box darkens nothing.
    m_bMaskedAsPop = false;
}

LeastPopPanel::~LeastPopPanel() = default;

CSprite* LeastPopPanel::addStudioButton(int sceneId, int tag, Component* listener, int margin) {
    CProject* project = m_pOwner != nullptr ? m_pOwner->getProject() : nullptr;
    CScene* scene = project != nullptr ? dynamic_cast<CScene*>(project->GetObject(sceneId, TYPE_SCENE)) : nullptr;
    CABase* source = scene != nullptr ? scene->GetSprite(tag) : nullptr;
    if (source == nullptr) {
        appLog("%s: studio scene %d has no sprite %d", m_sClassName.c_str(), sceneId, tag);
        return nullptr;
    }
    auto* button = new CSprite(nullptr);
    button->CopyFrom(source);
    button->setPosition(source->getX(), source->getY());
    button->Component::m_bClickable = true;
    button->setActionListener(listener);
    button->setShowPriority(kStudioButtonShowPriority);
    append(button);
    setSize(std::max(getWidth(), button->getX() + button->getWidth() + margin),
            std::max(getHeight(), button->getY() + button->getHeight() + margin));
    return button;
}

void LeastPopPanel::record(const std::string& call) {
    m_vCalls.push_back(call);
}

int32_t LeastPopPanel::countOf(const std::string& call) const {
    return static_cast<int32_t>(std::count(m_vCalls.begin(), m_vCalls.end(), call));
}

void LeastPopPanel::open() {
    if (m_pOwner == nullptr)
        return;
    m_bPressed = false;
    removeFromPopups(m_pOwner);
    m_pOwner->addPopComponent(this, true);
    setPosition((m_pOwner->getWidth() - getWidth()) / 2, (m_pOwner->getHeight() - getHeight()) / 2);
}

void LeastPopPanel::show() {
    record("show()");
    open();
}

void LeastPopPanel::hide() {
    record("hide()");
    m_bPressed = false;
    removeFromPopups(m_pOwner);
}

bool LeastPopPanel::isOpen() {
    return m_pOwner != nullptr && m_pOwner->hasPopComponent(this);
}

void LeastPopPanel::paint() {
    if (!isVisible())
        return;
    CommonPopPanel::paint();
    m_pText->draw({m_sClassName, "no maker installed"}, kMargin, kMargin);
}

Component* LeastPopPanel::controlAt(int x, int y) {
    for (int i = getComponentsCount() - 1; i >= 0; --i) {
        Component* c = getComponent(i);
        if (c != nullptr && c->isVisible() && c->isFocusable() && c->collidesWithRect(x, y, 1, 1))
            return c;
    }
    return nullptr;
}

void LeastPopPanel::passOn(int x, int y) {
    SceneBase* owner = m_pOwner;
    if (owner == nullptr)
        return;
    const int index = owner->getPopComponentIndexOf(this);
    Component* below = index > 0 ? owner->getPopComponent(index - 1) : nullptr;
    Component* root = SystemManager::getSystemInstance();
    int ownerX = 0, ownerY = 0;
    const bool placed = root != nullptr && placeIn(root, owner, ownerX, ownerY);
    hide();
    // Hiding a window ends the touch the root was following, so the touch starts
    // again from the root. Only onto what lay under the box: a pop-up that its
    // closing brought up (the next of a chain) has not been seen yet.
    if (placed && owner->getPopComponent() == below)
        root->touchEventDown(ownerX + getX() + x, ownerY + getY() + y);
}

bool LeastPopPanel::touchEventDown(int x, int y) {
    if (x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) {
        passOn(x, y);
        return true;
    }
    m_bPressed = true;
    CommonPopPanel::touchEventDown(x, y);
    return true;
}

bool LeastPopPanel::touchEventUp(int x, int y) {
    // A release whose touch went down elsewhere (before the box was shown) is not the box's.
    if (!m_bPressed)
        return true;
    m_bPressed = false;
    const bool onControl = controlAt(x, y) != nullptr;
    CommonPopPanel::touchEventUp(x, y);
    if (!onControl && isOpen())
        hide();
    return true;
}

} // namespace tessel
