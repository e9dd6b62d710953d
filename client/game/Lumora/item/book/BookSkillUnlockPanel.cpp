/*
 * Builds a pop-up with a prompt and a fixed price, remembers a general id on each show, and turns
 * a tap on its confirm sprite into an unlock request on the owner scene's queue. The owner pointer
 * is shared by the methods and is cleared by a deletion hook, after which show and itemAction do
 * nothing. The prompt and price texts are made once in the constructor and live until the
 * destructor.
 */
#include "BookSkillUnlockPanel.h"

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kCentred = 1;
} // namespace

BookSkillUnlockPanel::BookSkillUnlockPanel(SceneBase* scene) : CommonPopPanel(scene), m_pOwnerScene(scene) {
    if (scene != nullptr) {
        setProject(scene->getProject());
        loadMapScene(kStudioScene, true);
        // The hook is keyed by the address of m_stOwnerWatch, which leads back to this panel; the
        // destructor must pass the same address to take it off.
        SceneBase::addDeletedHook(&BookSkillUnlockPanel::ownerDeleted, &m_stOwnerWatch);
    }
    CABase* prompt = getBaseInLayout(0, 0);
    CABase* price = getBaseInLayout(0, 1);
    if (prompt == nullptr || price == nullptr)
        appLog("BookSkillUnlockPanel: studio scene %d lacks its text elements\n", kStudioScene);
    m_pPromptText = newNormalValueString(prompt, "解锁秘籍格需要消耗");
    m_pPromptText->setAlign(kCentred);
    append(m_pPromptText);
    m_pPriceText = newNormalValueString(price, std::to_string(ORVL::MONEY_UNLOCK_ESCOTER));
    append(m_pPriceText);
}

// The hook goes first because its key lies inside this object. Each text is removed from the panel
// before it is deleted, so the panel holds no pointer to a dead child.
BookSkillUnlockPanel::~BookSkillUnlockPanel() {
    SceneBase::removeDeletedHook(&m_stOwnerWatch);
    hide();
    for (StringItem* l : {m_pPromptText, m_pPriceText}) {
        remove(l);
        delete l;
    }
}

// The hook is told which scene is going, so the pointer is cleared only when that scene is this
// panel's owner.
void BookSkillUnlockPanel::ownerDeleted(void* watch, SceneBase* scene) {
    BookSkillUnlockPanel* self = static_cast<OwnerWatch*>(watch)->panel;
    if (self->m_pOwnerScene == scene)
        self->m_pOwnerScene = nullptr;
}

// The id is stored before the panel appears, as confirm reads it later; a new show replaces the
// former id.
void BookSkillUnlockPanel::show(int generalId) {
    if (m_pOwnerScene == nullptr)
        return;
    m_nGeneralId = generalId;
    showCentredOn(*this, *m_pOwnerScene);
}

void BookSkillUnlockPanel::hide() {
    removeFromPopups(m_pOwnerScene);
}

bool BookSkillUnlockPanel::isOpen() {
    return m_pOwnerScene != nullptr && m_pOwnerScene->hasPopComponent(this);
}

void BookSkillUnlockPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool BookSkillUnlockPanel::execute(int, void*) {
    return false;
}

// Returns true on each path, also for a source that is not a sprite and for sprites other than
// confirm and cancel, which change nothing.
bool BookSkillUnlockPanel::itemAction(Component* source, Component*) {
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || m_pOwnerScene == nullptr)
        return true;
    if (sprite->m_nType == kConfirmSprite) {
        CommData* data = m_pOwnerScene->m_pCommData;
        ProtocolTransfer* queue = m_pOwnerScene->m_pProtocolTransfer;
        if (data != nullptr && data->m_pProtocolData != nullptr && queue != nullptr) {
            ORVL::TUnLockEscotericaParamIn in;
            in.uid = std::to_string(data->m_stLoginParam.uid);
            in.generalId = static_cast<int16_t>(m_nGeneralId);
            in.unlockParam = 0;
            // An exception from building or queueing the request ends here as a log line, so the
            // click sound and the closing below still happen.
            try {
                queue->addTask(data->m_pProtocolData->genRequestString(CMD_ESCOTERICA_UNLOCK, in),
                               CMD_ESCOTERICA_UNLOCK, true, false);
            } catch (const std::exception& e) {
                appLog("BookSkillUnlockPanel: the unlock request is not sent: %s\n", e.what());
            }
        } else {
            appLog("BookSkillUnlockPanel: no request queue; the unlock of %d is not sent\n", m_nGeneralId);
        }
        m_pOwnerScene->playClickSound();
        hide();
    } else if (sprite->m_nType == kCancelSprite) {
        m_pOwnerScene->playClickSound();
        hide();
    }
    return true;
}

} // namespace tessel
