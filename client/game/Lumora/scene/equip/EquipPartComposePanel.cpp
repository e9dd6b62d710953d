/*
 * Copies the piece, the rule and the held count given to show, turns them into texts, and puts the
 * panel on the scene's pop-ups. The texts are built from those copies, so a later change in the
 * row does not reach an open panel. A touch on confirm runs sendCompose, which queues the request
 * on the scene; the panel itself handles no reply. Without a scene both show and sendCompose do
 * nothing.
 */
#include "EquipPartComposePanel.h"

#include <exception>
#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "EquipPartItem.h"
#include "EquipTabBar.h"
#include "EquipmentMsg.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kFillYuanBaoElement = 0;
const int kFillRuleElement = 1;
const int kFillPriceKeyElement = 2;
const int kFillPriceElement = 3;
// The rule's runs: the caption in 0xFFFFED9B and the count in white, both written unsigned.
const int64_t kFillCaptionColour = 4294962587LL;
// The value is above the int32_t maximum of 2147483647, hence the 64-bit type; in 32 signed bits
// it would read as -1.
const int64_t kFillCountColour = 4294967295LL;
const int32_t kFillBothBalances = 1;

} // namespace

EquipPartComposePanel::EquipPartComposePanel(SceneBase* scene)
    : CommonPopPanel(scene), m_pScene(scene), m_stComposeCF(initialComposeRule()) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_pYuanBaoText = panelValueLabel(*this, kStudioScene, kFillYuanBaoElement, "", 0, kFactory);
    m_pRuleText = panelValueLabel(*this, kStudioScene, kFillRuleElement, "", 0, kFactory);
    // The rule text carries metaTag runs that switch colour inside one label, so rich text has to
    // be on.
    m_pRuleText->setSupportRichTxt(true);
    m_pPriceKeyText = panelKeyLabel(*this, kStudioScene, kFillPriceKeyElement, "补齐所需", 0, kFactory);
    m_pPriceText = panelValueLabel(*this, kStudioScene, kFillPriceElement, "", 0, kFactory);
}

EquipPartComposePanel::~EquipPartComposePanel() {
    // The base takes the panel off its owner's pop-ups; the labels it owns go first.
    removeAll();
    delete m_pYuanBaoText;
    delete m_pRuleText;
    delete m_pPriceKeyText;
    delete m_pPriceText;
}

// The three copies come before loadPanelInfo, which takes no arguments and reads only the members.
void EquipPartComposePanel::show(const ORVL::TEquipmentInfo& info, const ORVL::TEquipComposeCF& rule, int ownCount) {
    if (m_pScene == nullptr)
        return;
    m_stInfo = info;
    m_stComposeCF = rule;
    m_nOwnCount = ownCount;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

// Only takes the panel off the pop-ups. The object and its labels stay alive, so show can be
// called again.
void EquipPartComposePanel::hide() {
    removeFromPopups(m_pScene);
}

// Falls back to the shared data when there is no scene, and shows a balance of 0 when that is null
// too.
void EquipPartComposePanel::loadPanelInfo() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    const int32_t yuanbao = data != nullptr ? data->getYuanBao(kFillBothBalances) : 0;
    m_pYuanBaoText->setString(std::to_string(yuanbao).c_str());
    m_pPriceText->setString(std::to_string(m_stComposeCF.yuanbaoCost).c_str());
    // Counts are the server's: the difference in 64 bits.
    const int64_t missing = static_cast<int64_t>(m_stComposeCF.needCount) - m_nOwnCount;
    // Three tags open three runs: caption, piece name with its suffix, and count. With a needCount
    // of 30 and 12 held, the last run reads "x18".
    const std::string rule = metaTag(kRuleFontSize, kFillCaptionColour) + "合成缺少" +
                             metaTag(kRuleFontSize, ConfigManager::getColorByLevel(m_stInfo.quality)) + m_stInfo.name +
                             "碎片" + metaTag(kRuleFontSize, kFillCountColour) + "x" + std::to_string(missing);
    m_pRuleText->setString(rule.c_str());
}

void EquipPartComposePanel::handle(float dt) {
    // The qualified call goes straight to StudioWindow, so CommonPopPanel gets no turn in the
    // frame step.
    StudioWindow::handle(dt);
}

bool EquipPartComposePanel::itemAction(Component* source, Component* item) {
    // A touch the base has consumed stops here and does not reach the three panel buttons.
    if (Component::itemAction(source, item))
        return true;
    return equiptabs::confirmPanelAction(m_pScene, *this, source, {kCloseSprite, kCancelSprite, kConfirmSprite},
                                         [this] { sendCompose(); });
}

// Claims no event, so a reply to the compose command is left to the owning scene.
bool EquipPartComposePanel::execute(int, void*) {
    return false;
}

void EquipPartComposePanel::sendCompose() {
    if (m_pScene == nullptr || m_pScene->m_pProtocolTransfer == nullptr)
        return;
    // Only the piece id and the fill-up flag are set here; the price and the missing count on
    // display are not put into the request.
    ORVL::TComposeEquipmentParamIn in;
    in.equipId = m_stInfo.equipId;
    in.fillMissing = true;
    queueSceneRequest(*m_pScene, CMD_EQUIP_PART_COMPOSE, in, true, false);
}

} // namespace tessel
