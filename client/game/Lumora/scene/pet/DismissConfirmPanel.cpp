/*
 * Asks for a last confirmation and then sends one of two dismissal requests. show() stores the
 * general and the kind, has loadPanelInfo() write the text and puts the panel on the owner's
 * pop-ups. The OK callback reads the stored kind and general, hands them to
 * PetDismissPanel::sendDismiss and hides the panel. The owner supplies the project, the
 * configuration, the click sound and the pop-up stack, so it has to outlive the panel.
 */
#include "DismissConfirmPanel.h"

#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "XAPPNode.h"

namespace tessel {

namespace {
const int kDcTextBase = 0;
const int kDcOkBase = 2, kDcCancelBase = 3;
const int kDcFontSize = 18;
// Opaque ARGB colours, too large for a signed 32-bit integer: 4278255360 is 0xFF00FF00.
const int64_t kDcWhite = 4294967295LL;
const int64_t kDcGreen = 4278255360LL;
const int64_t kDcRed = 4294901760LL;
const char* const kDcLevelKey = ORVLDef::INHERIT_MAIN_LEVEL;
} // namespace

DismissConfirmPanel::DismissConfirmPanel(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pTextLabel = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kDcTextBase), "");
    // loadPanelInfo() changes colour within the string through metaTag, so the label has to read
    // rich text.
    m_pTextLabel->setSupportRichTxt(true);
    append(m_pTextLabel);
    addToRecycleList(m_pTextLabel);
    m_pOkButton = panelSceneSprite(*this, kStudioScene, kDcOkBase);
    m_pCancelButton = panelSceneSprite(*this, kStudioScene, kDcCancelBase);
    // A sprite that is missing or of another class is left without a callback.
    if (auto* ok = dynamic_cast<XAPPNode*>(m_pOkButton))
        ok->registerItemActionCallback(this, itemaction_selector(DismissConfirmPanel::okItemAction));
    if (auto* cancel = dynamic_cast<XAPPNode*>(m_pCancelButton))
        cancel->registerItemActionCallback(this, itemaction_selector(DismissConfirmPanel::cancleItemAction));
}

DismissConfirmPanel::~DismissConfirmPanel() = default;

void DismissConfirmPanel::show(int petId, eDismissType type) {
    if (m_pScene == nullptr)
        return;
    m_nPetId = petId;
    if (petId < 1)
        return;
    m_eDismissType = type;
    // The text is written anew on each show, so a changed configuration value appears the next
    // time.
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void DismissConfirmPanel::loadPanelInfo() {
    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : nullptr;
    // The level as the configuration writes it; without the key only the unit remains.
    const std::string level = (config != nullptr ? config->getCommConf(kDcLevelKey) : std::string()) + "级";
    // Each tag colours the text after it. With a configured level of 60 the first line reads
    // 镖师达到60级，可进行传承, and the question follows on the second.
    const std::string text = metaTag(kDcFontSize, kDcWhite) + "镖师达到" + metaTag(kDcFontSize, kDcGreen) + level +
                             metaTag(kDcFontSize, kDcWhite) + "，可进行" + metaTag(kDcFontSize, kDcRed) + "传承" +
                             metaTag(kDcFontSize, kDcWhite) + "\n            是否确认遣散";
    m_pTextLabel->setString(text.c_str());
}

bool DismissConfirmPanel::onRequestDismiss() {
    return PetDismissPanel::sendDismiss(m_pScene, m_nPetId, DISMISS_TYPE_NORMAL);
}

bool DismissConfirmPanel::onRequestDismissEx() {
    return PetDismissPanel::sendDismiss(m_pScene, m_nPetId, DISMISS_TYPE_FULL);
}

bool DismissConfirmPanel::okItemAction(XAPPNode*, XAPPNode*) {
    // The kind passed to show() decides: full goes one way, any other value is sent as a normal
    // dismissal.
    if (m_eDismissType == DISMISS_TYPE_FULL)
        onRequestDismissEx();
    else
        onRequestDismiss();
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

bool DismissConfirmPanel::cancleItemAction(XAPPNode*, XAPPNode*) {
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

void DismissConfirmPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool DismissConfirmPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The number alone marks the close sprite; clicks on other sprites are taken without effect.
    if (sprite != nullptr && sprite->m_nType == kCloseTag) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

bool DismissConfirmPanel::execute(int, void*) {
    return false;
}

void DismissConfirmPanel::hide() {
    // With no pop-up open on the owner this does nothing, so hiding twice does no harm.
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

} // namespace tessel
