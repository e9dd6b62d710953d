/*
 * Asks for confirmation of a speed-up and passes the answer to the scene that owns it. The
 * constructor loads the scene and then init adds the three labels and wires the buttons, so the
 * cost label exists by the time show fills it. Close and cancel end in returnItemAction, which
 * just hides the dialog; confirm hides it and calls doUpgrade on the owner.
 */
#include "AddSpeedConfirmDialog.h"

#include "CSprite.h"
#include "CommonUtils.h"
#include "DataTypes.h"
#include "LeagueUpgradeHost.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

AddSpeedConfirmDialog::AddSpeedConfirmDialog(CProject* project, SceneBase* owner)
    : CommonPopPanel(owner), m_pOwnerScene(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

AddSpeedConfirmDialog::~AddSpeedConfirmDialog() = default;

void AddSpeedConfirmDialog::init() {
    const auto label = [this](int base, const char* first) {
        StringItem* text = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, base), first);
        text->setFocusable(false);
        append(text);
        addToRecycleList(text);
        return text;
    };
    m_pTitleText = label(kTitleBase, "直接完成升级需");
    m_pKindText = label(kKindBase, "消耗帮派资金");
    m_pKindText->setAlign(2);
    // The "2" is a placeholder; show replaces it with the caller's cost text.
    m_pCostText = label(kCostBase, "2");
    for (int tag : {kCloseTag, kCancelTag})
        if (CABase* button = panelSceneSprite(*this, kStudioScene, tag))
            button->registerItemActionCallback(this, itemaction_selector(AddSpeedConfirmDialog::returnItemAction));
    if (CABase* confirm = panelSceneSprite(*this, kStudioScene, kConfirmTag))
        confirm->registerItemActionCallback(this, itemaction_selector(AddSpeedConfirmDialog::enterSymposiumItemAction));
}

void AddSpeedConfirmDialog::show(const std::string& costText, ESceneIndex index, TScenePara* para) {
    if (m_pOwnerScene == nullptr)
        return;
    m_eIndex = index;
    // The earlier copy is dropped first, so a call with a null para leaves no old parameters
    // behind.
    m_pPara.reset();
    if (para != nullptr) {
        // The caller's record stays the caller's: a copy of its plain fields, the
        // extra pointer not taken over.
        m_pPara.reset(new TScenePara());
        m_pPara->arg = para->arg;
        m_pPara->arg2 = para->arg2;
        m_pPara->returnScene = para->returnScene;
        m_pPara->mode = para->mode;
        m_pPara->extra = para->extra;
    }
    m_pCostText->setString(costText.c_str());
    showCentredOn(*this, *m_pOwnerScene);
}

void AddSpeedConfirmDialog::hide() {
    // The owner's pop-up list is touched only when it holds something; without an owner this does
    // nothing.
    if (m_pOwnerScene != nullptr && m_pOwnerScene->getPopComponentsCount() > 0)
        m_pOwnerScene->removePopComponent(this);
}

bool AddSpeedConfirmDialog::returnItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool AddSpeedConfirmDialog::enterSymposiumItemAction(XAPPNode*, XAPPNode*) {
    hide();
    // The arguments follow the order used in BuildPanel::doUpgrade: allowed, speed-up, cost (0
    // here) and the id from integer value 0. An owner that is no LeagueUpgradeHost gets no call,
    // and the dialog simply closes.
    if (auto* host = dynamic_cast<LeagueUpgradeHost*>(m_pOwnerScene))
        host->doUpgrade(true, true, 0, getIntValue(0));
    return true;
}

} // namespace tessel
