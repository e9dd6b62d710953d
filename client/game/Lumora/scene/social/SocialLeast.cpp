#include "SocialLeast.h"

#include <algorithm>
#include <string>

#include "CSprite.h"
#include "CScene.h"
#include "CProject.h"
#include "ProtocolTransfer.h"
#include "StudioFormat.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kChoiceValues[3] = {5, 4, 3};
const int kButtonShowPriority = 10;
const int kButtonMargin = 10;
} // namespace

OffLineExpPanel::OffLineExpPanel(SceneBase* owner) : LeastPopPanel(owner, "OffLineExpPanel") {
    CProject* project = owner != nullptr ? owner->getProject() : nullptr;
    CABase* sceneObject = project != nullptr ? project->GetObject(kStudioScene, TYPE_SCENE) : nullptr;
    CScene* scene = dynamic_cast<CScene*>(sceneObject);
    for (int i = 0; i < 3; ++i) {
        CABase* source = scene != nullptr ? scene->GetSprite(i) : nullptr;
        if (source == nullptr) {
            appLog("OffLineExpPanel: studio scene %d has no sprite %d", kStudioScene, i);
            continue;
        }
        auto* button = new CSprite(nullptr);
        button->CopyFrom(source);
        button->setPosition(source->getX(), source->getY());
        button->setIntValue(0, kChoiceValues[i]);
        button->Component::m_bClickable = true;
        button->setActionListener(owner);
        button->setShowPriority(kButtonShowPriority);
        append(button);
        m_vButtons.push_back(button);
    }
    // The box grows to hold its buttons where the studio scene places them.
    int width = getWidth(), height = getHeight();
    for (CSprite* button : m_vButtons) {
        width = std::max(width, button->getX() + button->getWidth() + kButtonMargin);
        height = std::max(height, button->getY() + button->getHeight() + kButtonMargin);
    }
    setSize(width, height);
}

OffLineExpPanel::~OffLineExpPanel() {
    removeAll();
    for (CSprite* button : m_vButtons)
        delete button;
}

SettingPanel::SettingPanel(StudioWindow* owner) : LeastPopPanel(dynamic_cast<SceneBase*>(owner), "SettingPanel") {}

ChatRoomPanel::ChatRoomPanel(CProject*, SceneBase* owner) : LeastPopPanel(owner, "ChatRoomPanel") {}

void ChatRoomPanel::show(ChatType tab) {
    record("show(" + std::to_string(static_cast<int>(tab)) + ")");
    open();
}

void ChatRoomPanel::trunToPrivateChat() {
    record("trunToPrivateChat()");
}

void ChatRoomPanel::setFirstShow(bool first) {
    record(std::string("setFirstShow(") + (first ? "true" : "false") + ")");
}

bool ChatRoomPanel::execute(int event, void* payload) {
    const auto* notify = static_cast<const TTransNotify*>(payload);
    record("execute(" + std::to_string(event) + ", " + std::to_string(notify != nullptr ? notify->cmd : 0) + ")");
    return false;
}

} // namespace tessel
