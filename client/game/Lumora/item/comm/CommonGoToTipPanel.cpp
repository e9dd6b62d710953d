/*
 * Builds the panel from its studio scene, then serves repeated showings. show stores the text, the
 * target screen and a copy of the parameters before it puts the panel on the owner's pop-up stack.
 * Both button callbacks take the panel off again, and the go button then uses the stored target to
 * pick between a direct screen change and a league query queued for the owner.
 */
#include "CommonGoToTipPanel.h"

#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "LeagueMsg.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kTextLayout = 0;
const int kTextItem = 0;
const int kCloseSprites[] = {3, 1};
const int kGoSprite = 2;

// Sprite n of the studio scene: the one placed as element n of its sprite layer.
CSprite* sceneSprite(StudioWindow& window, int n) {
    CScene* scene = window.getScene();
    // A missing element or one of another type gives null, and the constructor then leaves that
    // button without a callback.
    return scene != nullptr ? dynamic_cast<CSprite*>(scene->GetSprite(n)) : nullptr;
}

} // namespace

CCommonGoToTipPanel::CCommonGoToTipPanel(CProject* project, SceneBase* scene)
    : CommonPopPanel(scene), m_pOwnerScene(scene) {
    setProject(project);
    // A copy of its own: the buttons' callbacks point at this panel only.
    loadMapScene(kStudioScene, true);
    m_pTextLabel = newNormalValueString(getBaseInLayout(kTextLayout, kTextItem), "");
    append(m_pTextLabel);
    for (int n : kCloseSprites) {
        if (CSprite* close = sceneSprite(*this, n)) {
            close->registerItemActionCallback(this, itemaction_selector(CCommonGoToTipPanel::returnItemAction));
        }
    }
    if (CSprite* go = sceneSprite(*this, kGoSprite)) {
        go->registerItemActionCallback(this, itemaction_selector(CCommonGoToTipPanel::enterSymposiumItemAction));
    }
}

CCommonGoToTipPanel::~CCommonGoToTipPanel() {
    remove(m_pTextLabel);
    delete m_pTextLabel;
    delete m_pScenePara;
}

void CCommonGoToTipPanel::show(const std::string& text, ESceneIndex target, TScenePara* para) {
    if (m_pOwnerScene == nullptr) {
        return;
    }
    m_pTextLabel->setString(text.c_str());
    // The copy of the last showing is dropped even when para is null, so old parameters never
    // reach a new target.
    delete m_pScenePara;
    m_pScenePara = nullptr;
    if (para != nullptr) {
        m_pScenePara = new TScenePara();
        m_pScenePara->arg = para->arg;
        m_pScenePara->arg2 = para->arg2;
        m_pScenePara->returnScene = para->returnScene;
        m_pScenePara->mode = para->mode;
        m_pScenePara->extra = para->extra;
    }
    m_eTargetScene = target;
    // Removing first keeps a panel that is already open from being stacked twice and brings it
    // back to the top.
    removeFromPopups(m_pOwnerScene);
    m_pOwnerScene->addPopComponent(this, true);
    m_pOwnerScene->m_bPopMaskEnabled = true;
    m_pOwnerScene->m_nPopMaskColor = kMaskColour;
    setPosition((m_pOwnerScene->getWidth() - getWidth()) / 2, (m_pOwnerScene->getHeight() - getHeight()) / 2);
}

void CCommonGoToTipPanel::hide() {
    removeFromPopups(m_pOwnerScene);
}

bool CCommonGoToTipPanel::returnItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool CCommonGoToTipPanel::enterSymposiumItemAction(XAPPNode*, XAPPNode*) {
    hide();
    if (m_eTargetScene == SCENE_LEAGUE_MAIN) {
        requestMyLeague();
    } else {
        // The panel still owns the parameters it passes here; the next show or the destructor
        // deletes them.
        SceneManager::getInstance()->showScene(m_eTargetScene, m_pScenePara, true);
    }
    return true;
}

void CCommonGoToTipPanel::requestMyLeague() {
    CommData* data = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pCommData : nullptr;
    // The panel is already hidden by now, so a query that cannot be sent leaves just a log line.
    if (data == nullptr || data->m_pProtocolData == nullptr || m_pOwnerScene->m_pProtocolTransfer == nullptr) {
        appLog("CCommonGoToTipPanel: no request queue; the league query is not sent\n");
        return;
    }
    ORVL::TLeagueMineParamIn in;
    in.uid = std::to_string(data->m_stLoginParam.uid);
    std::string body;
    try {
        body = data->m_pProtocolData->genRequestString(CMD_QUERY_MY_LEAGUE, in);
    } catch (const OrvlProtocol_Invalid& e) {
        appLog("CCommonGoToTipPanel: the league query is not sent: %s\n", e.what());
        return;
    }
    // The owner opens the league screen on the reply.
    m_pOwnerScene->m_pProtocolTransfer->addTask(m_pOwnerScene, body, CMD_QUERY_MY_LEAGUE, true, false);
}

} // namespace tessel
