/*
 * Shows one amount, the assist money in the scene's shared data, on a pop-up that is built once
 * and refilled at each showing. show() writes the number before it stacks the panel, and hide()
 * takes the panel off the scene's pop-ups. A tap is handled here only when the base class has not
 * taken it.
 */
#include "GetFriendMoney.h"

#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
const char* const kFriendPayNote = "当家的，这是昨日协助好友的酬劳";
} // namespace

GetFriendMoney::GetFriendMoney(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);
    StringItem* note = panelKeyLabel(*this, kStudioScene, kNoteBase, kFriendPayNote, 0, kNoteFontHeight);
    m_pPayLabel = panelValueLabel(*this, kStudioScene, kPayBase, "", 0, kFactory);
    // The recycle list frees both labels, so neither is deleted by hand. Only the pay label needs
    // a field, because its text is rewritten later.
    for (StringItem* label : {note, m_pPayLabel}) {
        label->setFocusable(false);
        addToRecycleList(label);
    }
}

GetFriendMoney::~GetFriendMoney() {
    // The recycle list deletes the labels after the children list is gone.
    removeAll();
}

void GetFriendMoney::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void GetFriendMoney::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void GetFriendMoney::loadPanelInfo() {
    const int32_t pay = m_pScene != nullptr ? m_pScene->m_pCommData->m_stProfileExt.assistMoney : 0;
    m_pPayLabel->setString(std::to_string(pay).c_str());
}

void GetFriendMoney::handle(float dt) {
    StudioWindow::handle(dt);
}

bool GetFriendMoney::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The test on item limits this to sprites of the panel itself.
    if (sprite != nullptr && item == this && sprite->m_nType == kCloseTag) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

bool GetFriendMoney::execute(int, void*) {
    return false;
}

} // namespace tessel
