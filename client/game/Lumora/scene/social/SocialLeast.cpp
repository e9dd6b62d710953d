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
const int kButtonMargin = 10;
} // namespace

OffLineExpPanel::OffLineExpPanel(SceneBase* owner) : LeastPopPanel(owner, "OffLineExpPanel") {
    for (int i = 0; i < 3; ++i) {
        if (CSprite* button = addStudioButton(kStudioScene, i, owner, kButtonMargin)) {
            button->setIntValue(0, kChoiceValues[i]);
            m_vButtons.push_back(button);
        }
    }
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
