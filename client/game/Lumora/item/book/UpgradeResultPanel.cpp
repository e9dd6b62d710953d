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
} // namespace

UpgradeResultPanel::UpgradeResultPanel(SceneBase* owner) : LeastPopPanel(owner, "UpgradeResultPanel") {
    for (int tag : kButtonTags)
        if (CSprite* button = addStudioButton(kStudioScene, tag, this, kButtonMargin))
            m_vButtons.push_back(button);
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
