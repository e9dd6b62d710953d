/*
 * Shows one announcement text, chosen from the configuration each time the page comes up.
 * showNotify first records that the current zone has seen the page, then refresh looks for a row
 * that is running now and puts its content into the text item made by init.
 */
#include "CWonderfulAnnounceScene.h"

#include <cstdint>
#include <string>

#include "CABase.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "TextItem.h"
#include "app_os.h"

namespace tessel {

CWonderfulAnnounceScene::CWonderfulAnnounceScene(SceneBase* hub, CProject* project) : SceneBase(project), m_pHub(hub) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

CWonderfulAnnounceScene::~CWonderfulAnnounceScene() {
    remove(m_pText);
    delete m_pText;
}

void CWonderfulAnnounceScene::init() {
    m_pText = new TextItem();
    m_pText->setTxtColor(static_cast<int>(kTextColour));
    // Without the layout area the text item is still created and appended, so refresh can rely on
    // it.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTextBase)) {
        m_pText->setPosition(area->getX(), area->getY());
        m_pText->setSize(area->getWidth(), area->getHeight());
    }
    append(m_pText);
}

void CWonderfulAnnounceScene::showNotify() {
    SceneBase::showNotify();
    auto& marks = m_pCommData->m_mapLocalConfig;
    auto seen = marks.find(kSeenKey);
    // The settings are written just when the mark is new, so reopening the page in a marked zone
    // saves nothing.
    if (seen == marks.end() || seen->second.count(m_pCommData->m_nZoneId) == 0) {
        marks[kSeenKey][m_pCommData->m_nZoneId] = 1;
        m_pConfigManager->saveLocConfig();
    }
    refresh();
}

void CWonderfulAnnounceScene::refresh() {
    // In 64 bits: the page alone does not wrap the server clock to 32.
    const int64_t now = m_pCommData->m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000);
    for (const ORVL::TScrollMsgCF& row : m_pCommData->m_stConfData.scrollMsgs) {
        // Both bounds are exclusive: a row from 100 to 200 shows from 101 to 199.
        if (static_cast<int64_t>(row.startTime) < now && now < static_cast<int64_t>(row.endTime) &&
            (row.showMode == 2 || row.showMode == 3)) {
            // A text of two tags or more is laid out as runs, which take a new label's look, not the page's.
            const char* content = row.content.c_str();
            // The second search starts one character past the first tag, so that tag is not
            // counted twice.
            const bool runs =
                StringItem::haveMeta(content, 0) && StringItem::haveMeta(content, StringItem::indexOf(content, "[meta ", 0) + 1);
            const std::string shown = runs ? richWithDefaults(row.content, m_pText->m_nFontHeight, kTextColour) : row.content;
            m_pText->setString(shown.c_str(), true);
            return;
        }
    }
}

} // namespace tessel
