/*
 * Shows which scene was asked for and with what parameters, as plain text. showMap stores the
 * parameters and marks the whole area for redraw, and paint later draws the lines that
 * getTextLines builds from that stored state. The constructor sets the size first, because the
 * redraw area is taken from it.
 */
#include "PlaceholderScene.h"

#include <cstdio>

#include "SceneManager.h"
#include "SystemManager.h"

namespace tessel {

namespace {

const uint32_t kBackground = 0xFF202830u;
const int kMargin = 40;
const int kKeyBack = 4;

} // namespace

PlaceholderScene::PlaceholderScene(CProject*, ESceneIndex index, const char* className)
    : m_eSceneIndex(index), m_sClassName(className ? className : "") {
    SystemManager* root = SystemManager::getSystemInstance();
    // Without a system instance, or with a width or height of zero or less, the size falls back to
    // 800 by 480.
    if (root && root->getWidth() > 0 && root->getHeight() > 0) {
        setSize(root->getWidth(), root->getHeight());
    } else {
        setSize(800, 480);
    }
    setBackColor(kBackground);
}

PlaceholderScene::~PlaceholderScene() = default;

void PlaceholderScene::showMap(const TScenePara* para) {
    ++m_nShowMapCount;
    // This flag, not the stored values, tells getTextLines whether parameters came.
    m_bHasPara = para != nullptr;
    // Keeps the values only; the extra block stays with the caller.
    m_stPara.clear();
    if (para != nullptr) {
        m_stPara.arg = para->arg;
        m_stPara.arg2 = para->arg2;
        m_stPara.returnScene = para->returnScene;
        m_stPara.mode = para->mode;
        m_stPara.extra = para->extra;
    }
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

std::vector<std::string> PlaceholderScene::getTextLines() const {
    const TSceneIndexInfo* info = getSceneIndexInfo(m_eSceneIndex);
    char line[160];
    std::vector<std::string> lines;
    lines.push_back(m_sClassName);
    // snprintf cuts text past 159 characters; an index without table info shows "?".
    std::snprintf(line, sizeof(line), "%s (%d)", info ? info->name : "?", static_cast<int>(m_eSceneIndex));
    lines.push_back(line);
    if (m_bHasPara) {
        std::snprintf(line, sizeof(line), "arg %d  arg2 %d  returnScene %d  mode %d  extra %s", m_stPara.arg,
                      m_stPara.arg2, m_stPara.returnScene, m_stPara.mode, m_stPara.extra ? "set" : "none");
        lines.push_back(line);
    } else {
        lines.push_back("no parameters");
    }
    return lines;
}

void PlaceholderScene::paint() {
    if (!isVisible()) {
        return;
    }
    StudioWindow::paint();
    m_stText.draw(getTextLines(), kMargin, kMargin);
}

bool PlaceholderScene::keyPressed(int key) {
    // With a pop-up open, the back key goes to the base class like other keys.
    if (key == kKeyBack && getPopComponentsCount() == 0) {
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    StudioWindow::keyPressed(key);
    return true;
}

} // namespace tessel
