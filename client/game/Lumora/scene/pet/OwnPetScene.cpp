#include "OwnPetScene.h"

#include <algorithm>
#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "OwnPetItem.h"
#include "ProtocolTransfer.h"
#include "ScrollList.h"
#include "SystemManager.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const uint32_t kOpsBackground = 0xFF202830u;
const int kOpsTextMargin = 20;
const int kOpsListX = 20, kOpsListY = 130, kOpsListBottomMargin = 20;
const int kOpsConfirmWidth = 320, kOpsConfirmHeight = 180;
const int kOpsButtonMargin = 10;
const int kOpsButtonY = 110;
const float kOpsToastSeconds = 2.0f;
const char* const kOpsDismissedText = "遣散成功";
} // namespace

DismissConfirmPanel::DismissConfirmPanel(SceneBase* owner) : LeastPopPanel(owner, "DismissConfirmPanel") {
    m_pOkButton = addStudioButton(kOkScene, kOkTag, this, kOpsButtonMargin);
    m_pCancelButton = addStudioButton(kCancelScene, kCancelTag, this, kOpsButtonMargin);
    // Side by side under the box's text, whatever their studio places.
    int x = kOpsButtonMargin;
    for (CSprite* button : {m_pOkButton, m_pCancelButton}) {
        if (button == nullptr)
            continue;
        button->setPosition(x, kOpsButtonY);
        x += button->getWidth() + kOpsButtonMargin;
    }
    setSize(std::max(kOpsConfirmWidth, x), kOpsConfirmHeight);
}

DismissConfirmPanel::~DismissConfirmPanel() {
    removeAll();
    delete m_pOkButton;
    delete m_pCancelButton;
}

void DismissConfirmPanel::show(int32_t petId, eDismissType type) {
    m_nPetId = petId;
    m_eType = type;
    record("showDismissConfirmPanel(" + std::to_string(petId) + ", " + std::to_string(static_cast<int>(type)) + ")");
    open();
}

bool DismissConfirmPanel::itemAction(Component* source, Component* item) {
    if (source == m_pOkButton && source != nullptr) {
        PetDismissPanel::sendDismiss(m_pOwner, m_nPetId, m_eType);
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
        return true;
    }
    if (source == m_pCancelButton && source != nullptr) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
        return true;
    }
    return LeastPopPanel::itemAction(source, item);
}

OwnPetScene::OwnPetScene(CProject* project) : SceneBase(project) {
    setProject(project);
    SystemManager* root = SystemManager::getSystemInstance();
    if (root != nullptr && root->getWidth() > 0 && root->getHeight() > 0)
        setSize(root->getWidth(), root->getHeight());
    else
        setSize(800, 480);
    setBackColor(kOpsBackground);
    m_nBackMode = BACK_MODE_PREVIOUS;

    m_pList = new ScrollList();
    m_pList->setPosition(kOpsListX, kOpsListY);
    m_pList->setSize(getWidth() - 2 * kOpsListX, getHeight() - kOpsListY - kOpsListBottomMargin);
    m_pList->m_pItemListener = this;
    append(m_pList);

    m_pDismissPanel = new PetDismissPanel(this);
}

OwnPetScene::~OwnPetScene() {
    delete m_pConfirmPanel;
    delete m_pDismissPanel;
    clearItems();
    remove(m_pList);
    delete m_pList;
}

void OwnPetScene::clearItems() {
    if (m_pList != nullptr)
        m_pList->removeAllListItem();
    for (OwnPetItem* item : m_vItems)
        delete item;
    m_vItems.clear();
}

void OwnPetScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    refresh();
}

void OwnPetScene::refresh() {
    clearItems();
    std::vector<ORVL::TGeneralInfo> generals;
    m_pCommData->getGeneralInfoList(true, false, 0, generals);
    std::vector<Component*> rows;
    for (const ORVL::TGeneralInfo& general : generals) {
        auto* row = new OwnPetItem(this);
        row->bindData(general.general.petId);
        // Rows made while the scene is on screen miss the show it passed down.
        if (m_bOnScreen)
            row->showNotify();
        m_vItems.push_back(row);
        rows.push_back(row);
    }
    m_pList->setList(ScrollList::CHOICE_NONE, rows);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void OwnPetScene::showNotify() {
    SceneBase::showNotify();
    m_bOnScreen = true;
}

void OwnPetScene::hideNotify() {
    m_bOnScreen = false;
    SceneBase::hideNotify();
}

void OwnPetScene::showDismissConfirmPanel(int petId, eDismissType type) {
    if (m_pConfirmPanel == nullptr)
        m_pConfirmPanel = new DismissConfirmPanel(this);
    m_pConfirmPanel->show(petId, type);
}

bool OwnPetScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_NET_REPLY && payload != nullptr)
        return replyAction(*static_cast<TTransNotify*>(payload));
    return false;
}

bool OwnPetScene::replyAction(TTransNotify& notify) {
    if (notify.cmd != CMD_PET_DISMISS && notify.cmd != CMD_PET_DISMISS_FULL)
        return false;
    if (notify.code != 0) {
        std::string text;
        getErrMsg(notify.code, text);
        showOkDialog(text.c_str(), DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        return true;
    }
    refresh();
    Toast::show(kOpsDismissedText, false, kOpsToastSeconds, 0);
    return true;
}

void OwnPetScene::paint() {
    if (!isVisible())
        return;
    SceneBase::paint();
    m_stText.draw({"OwnPetScene", "not yet built"}, kOpsTextMargin, kOpsTextMargin);
}

} // namespace tessel
