#include "LeastForms.h"

#include <algorithm>

#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kTextColor = 0xFFFFFFFFu;
const uint32_t kSubSceneBack = 0xFF283440u;
const int kLineStep = 40;
const int kLeastMargin = 20;

} // namespace

// ---- LeastCheck

std::map<std::string, int32_t>& LeastCheck::answers() {
    static std::map<std::string, int32_t> values;
    return values;
}

std::map<std::string, int32_t>& LeastCheck::counts() {
    static std::map<std::string, int32_t> values;
    return values;
}

int32_t LeastCheck::answer(const std::string& name) {
    ++counts()[name];
    auto it = answers().find(name);
    return it == answers().end() ? 0 : it->second;
}

void LeastCheck::set(const std::string& name, int32_t value) {
    answers()[name] = value;
}

int32_t LeastCheck::calls(const std::string& name) {
    auto it = counts().find(name);
    return it == counts().end() ? 0 : it->second;
}

void LeastCheck::reset() {
    answers().clear();
    counts().clear();
}

// ---- LeastTextLines

LeastTextLines::LeastTextLines() {
    for (GLTextTexture& t : m_stTextures)
        GLTextTexture::m_gTextTextureList.push_back(&t);
}

LeastTextLines::~LeastTextLines() {
    std::vector<GLTextTexture*>& list = GLTextTexture::m_gTextTextureList;
    for (GLTextTexture& t : m_stTextures) {
        list.erase(std::remove(list.begin(), list.end(), &t), list.end());
        if (t.m_nTextureId != 0) {
            deleteTextureId(static_cast<unsigned int>(t.m_nTextureId));
            t.m_nTextureId = 0;
        }
    }
}

void LeastTextLines::draw(const std::vector<std::string>& lines, int x, int y) {
    const int count = std::min(static_cast<int>(lines.size()), kMaxLines);
    for (int i = 0; i < count; ++i) {
        GLTextTexture& texture = m_stTextures[i];
        if (texture.m_nTextureId == 0 || m_sRendered[i] != lines[static_cast<size_t>(i)]) {
            if (texture.m_nTextureId != 0)
                deleteTextureId(static_cast<unsigned int>(texture.m_nTextureId));
            texture = GLTextTexture();
            m_sRendered[i] = lines[static_cast<size_t>(i)];
            drawText(texture, m_sRendered[i].c_str(), x, y + i * kLineStep, kTextColor, kFontSize, 0, false, 0.0f,
                     false);
        }
        if (texture.m_nTextureId != 0)
            drawBitmap(texture.m_nTextureId, texture.m_stVertices, texture.m_stTexCoords);
    }
}

// ---- LeastSubScene

LeastSubScene::LeastSubScene(CProject* project, SceneBase* parent, const char* className)
    : SceneBase(project), m_pParent(parent), m_sClassName(className ? className : "") {
    setProject(project);
    setBackColor(kSubSceneBack);
    appLog("%s: not yet built; a stand-in sub-scene is shown", m_sClassName.c_str());
}

void LeastSubScene::showMap(const TScenePara* para) {
    TShownPara shown;
    if (para != nullptr)
        shown = {true, para->arg, para->arg2, para->returnScene, para->mode, para->extra};
    m_vShownParas.push_back(shown);
}

void LeastSubScene::showNotify() {
    ++m_nShowNotifyCount;
    SceneBase::showNotify();
}

bool LeastSubScene::itemAction(Component* source, Component* item) {
    ++m_nItemActionCount;
    return SceneBase::itemAction(source, item);
}

bool LeastSubScene::execute(int event, void* payload) {
    ++m_nExecuteCount;
    m_nLastEvent = event;
    SceneBase::execute(event, payload);
    return false;
}

bool LeastSubScene::keyPressed(int key) {
    ++m_nKeyCount;
    m_nLastKey = key;
    // Not taken: the hub's own back key follows.
    return false;
}

void LeastSubScene::paint() {
    if (!isVisible())
        return;
    SceneBase::paint();
    m_stText.draw({m_sClassName, "not yet built"}, kLeastMargin, kLeastMargin);
}

LeastWidget::LeastWidget(const char* className) : m_sClassName(className != nullptr ? className : "") {
    setSize(kBoxWidth, kBoxHeight);
    setBackColor(0xF0303848u);
    setFrameColor(0xFFE0C060u);
}

int32_t LeastWidget::countOf(const std::string& call) const {
    return static_cast<int32_t>(std::count(m_vCalls.begin(), m_vCalls.end(), call));
}

void LeastWidget::paint() {
    if (!isVisible())
        return;
    Component::paint();
    m_stText.draw({m_sClassName}, 8, 8);
}

} // namespace tessel
