/*
 * Runs a pop-up that turns a typed player id into a request for that player's summary. It works
 * through the owner scene: show centres the panel on it, lookUp stores the searched id there and
 * queues the request on its protocol transfer, and hide removes the panel from its pop-ups. lookUp
 * hides the panel only once the request is queued; a failure before that leaves it open with the
 * typed text kept.
 */
#include "FriendFindPanel.h"

#include <exception>
#include <string>
#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "CommandTable.h"
#include "FriendRandomScene.h"
#include "NoticeMsg.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
// The box sits this far lower and this much shorter than its place.
const int kFindPanelBoxDrop = 12;
const int kFindPanelBoxShrink = 6;
} // namespace

FriendFindPanel::FriendFindPanel(FriendRandomScene* owner) : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);

    StringItem* caption = panelKeyLabel(*this, kStudioScene, kCaptionBase, "玩家ID", 0, kFactory);
    caption->setFocusable(false);
    addToRecycleList(caption);

    // For a place at y 100 with height 40, the box lies at y 112 and is 34 high, and that height
    // is also its font size. Without the place all four values are 0.
    CABase* place = panelLayoutBase(*this, kStudioScene, 0, kIdBase);
    const int x = place != nullptr ? place->getX() : 0;
    const int y = place != nullptr ? place->getY() : 0;
    const int w = place != nullptr ? place->getWidth() : 0;
    const int h = place != nullptr ? place->getHeight() - kFindPanelBoxShrink : 0;
    m_pIdEdit = CCEditBox::create(osize(w, h), h);
    m_pIdEdit->setActionListener(this); // before the position, which the box offsets by its listener's
    m_pIdEdit->setPosition(x, y + kFindPanelBoxDrop);
    m_pIdEdit->setSize(osize(w, h));
    m_pIdEdit->setFontSize(h);
    m_pIdEdit->setFontColor(0xFFFFFFFF);
    m_pIdEdit->setPlaceHolder("  请输入玩家ID");
    m_pIdEdit->setPlaceholderFontColor(0xFFFFFFFF);
    m_pIdEdit->setMaxLength(kIdMaxLength);
    m_pIdEdit->setInputMode(EDIT_BOX_INPUT_MODE_NUMBERS);
    m_pIdEdit->setReturnType(KEYBOARD_RETURN_DONE);
    m_pIdEdit->setDelegate(this);
    append(m_pIdEdit);
    addToRecycleList(m_pIdEdit);
}

FriendFindPanel::~FriendFindPanel() = default;

void FriendFindPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool FriendFindPanel::execute(int, void*) {
    return false;
}

void FriendFindPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void FriendFindPanel::show() {
    if (m_pScene == nullptr)
        return;
    // The same panel is shown for each search, so the id typed last time has to be cleared.
    m_pIdEdit->setText("");
    showCentredOn(*this, *m_pScene);
    // The box places its native field by its listener, the panel, which has moved.
    m_pIdEdit->setPosition(m_pIdEdit->getX(), m_pIdEdit->getY());
}

// The second argument is ignored and the sprite's tag alone decides. lookUp makes its own click
// sound, while the one for closing is made here; a sprite with another tag stays unhandled.
bool FriendFindPanel::itemAction(Component* source, Component*) {
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kFindTag:
        lookUp();
        return true;
    case kCloseTag:
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
        return true;
    default:
        return false;
    }
}

void FriendFindPanel::lookUp() {
    if (m_pScene == nullptr)
        return;
    m_pScene->playClickSound();
    // The box gives the text in the game's encoding already.
    int characters = 0;
    const char* typed = m_pIdEdit->getText(characters);
    // A null text counts as empty and gets the same toast.
    const std::string id = typed != nullptr ? typed : "";
    if (id.empty()) {
        Toast::show("请输入好友的ID", false, 2.0f, 0.0f);
        return;
    }
    CommData* data = m_pScene->m_pCommData;
    if (data == nullptr || data->m_pProtocolData == nullptr || m_pScene->m_pProtocolTransfer == nullptr) {
        appLog("FriendFindPanel: no request queue; command %d is not sent\n", CMD_GET_HOT_DATA);
        return;
    }
    // The ids are compared as decimal text, so uid 123 matches a typed "123".
    if (id == std::to_string(data->m_stLoginParam.uid)) {
        Toast::show("不能添加自己为好友", false, 2.0f, 0.0f);
        return;
    }
    // The scene must know the searched id before a reply can arrive, so it is set ahead of
    // addTask. If building the request throws, the id stays set and the panel stays open.
    m_pScene->m_sSearchUin = id;
    ORVL::TBatchGetHotDataParamIn in;
    in.uids.push_back(id);
    try {
        m_pScene->m_pProtocolTransfer->addTask(data->m_pProtocolData->genRequestString(CMD_GET_HOT_DATA, in),
                                               CMD_GET_HOT_DATA, true, false);
    } catch (const std::exception& e) {
        appLog("FriendFindPanel: command %d is not sent: %s\n", CMD_GET_HOT_DATA, e.what());
        return;
    }
    hide();
}

// The text is read in lookUp when the button is clicked, so the box's events need no work here.
void FriendFindPanel::editBoxEditingDidBegin(CCEditBox*) {}
void FriendFindPanel::editBoxEditingDidEnd(CCEditBox*) {}
void FriendFindPanel::editBoxTextChanged(CCEditBox*, const std::string&) {}
void FriendFindPanel::editBoxReturn(CCEditBox*) {}

} // namespace tessel
