/*
 * Draws one friend as a list row and keeps the friend's data for the panel that lists it. The
 * constructor only loads the scene; bindData creates the portrait and labels, records them in
 * m_vParts and sets the look of the ask button. The panel then sorts rows by getScore and reads
 * getUin and m_bInvited when the button is tapped, so bindData has to run first.
 */
#include "JieBiaoHelpItem.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {
const char* const kHelpPowerKey = "战力";
const char* const kHelpPayKey = "酬劳";
// The portrait: the second kind of general picture, its third look.
const int32_t kHelpPortraitKind = 2;
const int32_t kHelpPortraitLook = 3;
} // namespace

JieBiaoHelpItem::JieBiaoHelpItem(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
}

JieBiaoHelpItem::~JieBiaoHelpItem() {
    clearParts();
}

// Detaches each part before deleting it, then nulls the named pointers, which point at the same
// objects and would otherwise dangle. Both bindData and the destructor rely on it.
void JieBiaoHelpItem::clearParts() {
    for (Component* part : m_vParts) {
        remove(part);
        delete part;
    }
    m_vParts.clear();
    m_pPortrait = nullptr;
    m_pNickText = m_pPowerText = m_pPayText = nullptr;
}

// The score is parsed from text at each call, with "0" standing in for a missing value.
int32_t JieBiaoHelpItem::getScore() const {
    return TextUtil::strToInt(CommData::getHotDataValue(m_stHotData, ORVL::HOT_DATA_FIGHT_SCORE, "0"));
}

void JieBiaoHelpItem::bindData(const ORVL::THotDataInfo& hotData, bool invited) {
    clearParts();
    m_stHotData = hotData;
    m_bInvited = invited;

    const int32_t head = TextUtil::strToInt(CommData::getHotDataValue(hotData, ORVL::HOT_DATA_HEAD_PIC, "0"));
    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : panelConfig();
    // The row shows the general's third portrait look, in a copy of its own.
    m_pPortrait = config != nullptr ? getPetAction(*config, head, kHelpPortraitKind, true, kHelpPortraitLook) : nullptr;
    if (m_pPortrait == nullptr) {
        appLog("JieBiaoHelpItem: general %d has no portrait\n", head);
        // An empty action replaces a missing portrait, so the code below can place and append it
        // without null checks.
        m_pPortrait = new CAction(nullptr);
    }
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kPortraitBase))
        m_pPortrait->setBound(*area);
    else
        m_pPortrait->initBound(0, 0, 0, 0);
    m_pPortrait->setFocusable(false);
    append(m_pPortrait);
    m_vParts.push_back(m_pPortrait);

    // Makes one label in the key or value style, appends it and records it in m_vParts so that
    // clearParts frees it. A label made without that record would leak and stay on the row after
    // the next bindData.
    auto label = [this](bool key, int base, const std::string& text, bool centred) {
        CABase* area = panelLayoutBase(*this, kStudioScene, 0, base);
        StringItem* l = key ? newNormalKeyString(area, text) : newNormalValueString(area, text);
        if (centred)
            l->setAlign(1);
        l->setFocusable(false);
        append(l);
        m_vParts.push_back(l);
        return l;
    };
    m_pNickText = label(true, kNickBase, plainText(CommData::getHotDataValue(hotData, ORVL::HOT_DATA_NICK, "-")), true);
    label(true, kPowerKeyBase, kHelpPowerKey, false);
    m_pPowerText = label(false, kPowerBase, CommData::getHotDataValue(hotData, ORVL::HOT_DATA_FIGHT_SCORE, "0"), true);
    label(true, kPayKeyBase, kHelpPayKey, true);
    m_pPayText = label(false, kPayBase, std::to_string(kHelpPay), true);

    if (auto* ask = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kAskSprite))) {
        // Both settings are written for either state, so a row bound again to a friend not yet
        // asked gets frame 0 and its pressed look back.
        ask->m_bPressEffect = !invited;
        ask->SetSubIndex(invited ? kAskedFrame : 0);
    }
}

} // namespace tessel
