#include "UpgradeResultPanel.h"

#include <algorithm>
#include <string>

#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "SceneBase.h"
#include "StudioFormat.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kButtonTags[] = {0, 2};
const int kButtonMargin = 8;
const int kButtonShowPriority = 10;
} // namespace

UpgradeResultPanel::UpgradeResultPanel(SceneBase* owner) : LeastPopPanel(owner, "UpgradeResultPanel") {
    CProject* project = owner != nullptr ? owner->getProject() : nullptr;
    CScene* scene = project != nullptr ? dynamic_cast<CScene*>(project->GetObject(kStudioScene, TYPE_SCENE)) : nullptr;
    for (int tag : kButtonTags) {
        CABase* source = scene != nullptr ? scene->GetSprite(tag) : nullptr;
        if (source == nullptr) {
            appLog("UpgradeResultPanel: studio scene %d has no sprite %d", kStudioScene, tag);
            continue;
        }
        auto* button = new CSprite(nullptr);
        button->CopyFrom(source);
        button->setPosition(source->getX(), source->getY());
        button->Component::m_bClickable = true;
        button->setActionListener(this);
        button->setShowPriority(kButtonShowPriority);
        append(button);
        m_vButtons.push_back(button);
    }
    // The box grows to hold its controls where the studio scene places them.
    int width = getWidth(), height = getHeight();
    for (CSprite* button : m_vButtons) {
        width = std::max(width, button->getX() + button->getWidth() + kButtonMargin);
        height = std::max(height, button->getY() + button->getHeight() + kButtonMargin);
    }
    setSize(width, height);
}

UpgradeResultPanel::~UpgradeResultPanel() {
    removeAll();
    for (CSprite* button : m_vButtons)
        delete button;
}

void UpgradeResultPanel::show(const char* title, const char* text) {
    m_sTitle = title != nullptr ? title : "";
    m_sText = text != nullptr ? text : "";
    record("show(" + m_sTitle + ", " + m_sText + ")");
    open();
}

bool UpgradeResultPanel::itemAction(Component* source, Component* item) {
    if (std::find(m_vButtons.begin(), m_vButtons.end(), source) == m_vButtons.end())
        return LeastPopPanel::itemAction(source, item);
    return m_pOwner != nullptr && m_pOwner->itemAction(source, this);
}

} // namespace tessel
