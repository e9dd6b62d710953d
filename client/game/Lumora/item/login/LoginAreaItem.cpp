#include "LoginAreaItem.h"

#include <cstdint>

#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kNameBase = 0;
const int kStateSprite = 0;
const int kNameFontHeight = 20;
} // namespace

LoginAreaItem::LoginAreaItem(StudioWindow* owner) : m_pOwner(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    // Many cells live at once: each works on its own copy of the scene.
    loadMapScene(kStudioScene, true);
    setActionListener(owner);
    m_bClickable = true;
    initItem();
}

LoginAreaItem::~LoginAreaItem() = default;

void LoginAreaItem::initItem() {
    m_pNameLabel = newNormalValueString(getBaseInLayout(0, kNameBase), "");
    m_pNameLabel->setFontHeight(kNameFontHeight);
    m_pNameLabel->setAlign(1);
    m_pNameLabel->setFocusable(false);
    // A long name stays on one line, cut at the label's edges, instead of
    // wrapping over the cells below.
    m_pNameLabel->setMultiLine(false);
    append(m_pNameLabel);
    addToRecycleList(m_pNameLabel);
    m_pStateSprite = m_pScene != nullptr ? dynamic_cast<CSprite*>(m_pScene->GetSprite(kStateSprite)) : nullptr;
    if (m_pStateSprite != nullptr) {
        m_pStateSprite->setFocusable(false);
    }
}

void LoginAreaItem::bindData(const ORVL::TServerCF& server) {
    m_stServer = server;
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    m_pNameLabel->setString(data != nullptr ? data->getFormatZoneName(server.zoneId).c_str() : "");
    // Centred while it fits; a longer name keeps its start (the zone number) in view.
    m_pNameLabel->setAlign(m_pNameLabel->m_nTextWidth > m_pNameLabel->getWidth() ? 0 : 1);
    if (m_pStateSprite == nullptr) {
        return;
    }
    // The state comes from the server: a value without a frame hides the sprite
    // instead of showing another frame or reading past the last one.
    const int64_t frame = static_cast<int64_t>(server.state) - 1; // any int32 state, without overflow
    const bool known = frame >= 0 && frame < m_pStateSprite->m_nActionCount;
    if (!known) {
        appLog("LoginAreaItem: zone %d has state %d, which has no state frame\n", server.zoneId, server.state);
    } else {
        m_pStateSprite->SetSubIndex(static_cast<int>(frame));
    }
    m_pStateSprite->setVisible(known);
}

} // namespace tessel
