/*
 * Builds a stack of layers from a record and passes resource handling, time steps, drawing and the
 * view window on to them. InputStream and CopyFrom both free the old layers and then fill
 * m_vLayers, whose order is the paint order and the index used by GetLayoutMap. SkipRecord walks
 * the same record without building anything, so its byte steps and budget charges have to stay in
 * line with InputStream. The scene owns its layers and deletes them in FreeLayers.
 */
#include "CScene.h"

#include "CMap.h"
#include "CProject.h"
#include "SceneConfig.h"
#include "StudioRead.h"
#include "app_file.h"

namespace tessel {

namespace {
// Cost of one layer against the load budget: the object plus its pointer in m_vLayers. Reading,
// skipping and copying use the same figure.
const int64_t kLayerBytes = sizeof(CMap) + sizeof(CMap*);
} // namespace

CScene::CScene(CProject* project) : m_pProject(project), m_nViewX(0), m_nViewY(0), m_nViewW(0), m_nViewH(0) {}

CScene::~CScene() {
    FreeLayers();
}

void CScene::FreeLayers() {
    for (CMap* layer : m_vLayers) {
        delete layer;
    }
    m_vLayers.clear();
}

int CScene::InputStream(app_ifstream& stream, int mode) {
    if (m_pProject && m_pProject->checkVersion(3, 1)) {
        CABase::InputStream(stream, mode);
    }
    short n = 0;
    stream >> n;
    // Done before the count is checked, so a record with no layers or a bad count leaves an empty
    // scene, not the old one.
    FreeLayers();
    // A layer record is at least 11 bytes (flags, element count, tile size, rows, columns).
    if (n <= 0 || !StudioRead::fits(stream, n, 11, "scene layer count")) {
        return 0;
    }
    SceneConfig* config = m_pProject ? m_pProject->GetScenConfig() : nullptr;
    for (int i = 0; i < n && StudioRead::charge(kLayerBytes, "scene layer"); ++i) {
        // The configuration at the layer's position gives its kind; without one the position
        // itself is the kind, so layer 2 gets kind 2.
        LayoutConfig* layout = config ? config->GetLayoutConfig(i) : nullptr;
        CMap* layer = new CMap(m_pProject, layout ? layout->m_nKind : i);
        layer->InputStream(stream, mode);
        layer->SetMapType(getIntValue(0));
        layer->SetSize();
        m_vLayers.push_back(layer);
    }
    // Layer 0 sets the size of the scene. With no layers the former size stays.
    if (!m_vLayers.empty()) {
        setSize(m_vLayers[0]->getWidth(), m_vLayers[0]->getHeight());
    }
    return 0;
}

void CScene::SkipRecord(CProject& project, app_ifstream& stream, int mode) {
    if (project.checkVersion(3, 1)) {
        SkipProperties(stream);
    }
    short n = 0;
    stream >> n;
    if (n <= 0 || !StudioRead::fits(stream, n, 11, "scene layer count")) {
        return;
    }
    SceneConfig* config = project.GetScenConfig();
    // Each layer charged as the reader charges it.
    for (int i = 0; i < n && !StudioRead::failed() && StudioRead::charge(kLayerBytes, "scene layer"); ++i) {
        // The kind must be chosen as in InputStream, since the bytes of an element identifier
        // depend on it.
        LayoutConfig* layout = config ? config->GetLayoutConfig(i) : nullptr;
        CMap::SkipRecord(project, layout ? layout->m_nKind : i, stream, mode);
    }
}

void CScene::CopyFrom(CABase* src) {
    if (!src || src == this) {
        return;
    }
    CABase::CopyFrom(src);
    // A source that is no scene has given its base part already; the layers here then stay as they
    // were.
    CScene* scene = dynamic_cast<CScene*>(src);
    if (!scene) {
        return;
    }
    FreeLayers();
    for (CMap* layer : scene->m_vLayers) {
        // When the budget refuses, the copy keeps the layers made so far and has fewer than the
        // source.
        if (!StudioRead::charge(kLayerBytes, "scene layer")) {
            break;
        }
        m_vLayers.push_back(new CMap(layer, layer->m_pProject));
    }
    if (!m_pProject) {
        m_pProject = scene->m_pProject;
    }
    m_nViewX = scene->m_nViewX;
    m_nViewY = scene->m_nViewY;
    m_nViewW = scene->m_nViewW;
    m_nViewH = scene->m_nViewH;
}

void CScene::HandleRes(bool release) {
    for (CMap* layer : m_vLayers) {
        layer->HandleRes(release);
    }
}

void CScene::HandleTextureRes(bool release) {
    for (CMap* layer : m_vLayers) {
        layer->HandleRes(release);
    }
}

CABase* CScene::GetSprite(int type) {
    CMap* layer = GetLayoutMap(1);
    if (!layer) {
        return nullptr;
    }
    for (CABase* obj : layer->m_vPlaced) {
        if (obj && obj->m_nType == type) {
            return obj;
        }
    }
    return nullptr;
}

CMap* CScene::GetLayoutMap(int i) {
    if (i < 0 || i >= static_cast<int>(m_vLayers.size())) {
        return nullptr;
    }
    return m_vLayers[static_cast<size_t>(i)];
}

void CScene::SetViewWindow(int x, int y, int w, int h) {
    // Kept for GetViewWindow as well as passed on. InputStream creates layers without handing them
    // this window, so set it after reading.
    m_nViewX = x;
    m_nViewY = y;
    m_nViewW = w;
    m_nViewH = h;
    for (CMap* layer : m_vLayers) {
        layer->SetViewWindow(x, y, w, h);
    }
}

void CScene::SetViewWindow(const orect& r) {
    // Edges become a size: left 10 and right 330 give width 320. GetViewWindow adds them up again.
    SetViewWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

orect CScene::GetViewWindow() const {
    return orect(m_nViewX, m_nViewY, m_nViewX + m_nViewW, m_nViewY + m_nViewH);
}

void CScene::handle(float dt) {
    Component::handle(dt);
    // Steps run from the last layer to the first, while paint runs from the first to the last, so
    // later layers cover earlier ones. Each layer's refresh area is merged after its own step, so
    // that the step's changes are included.
    for (int i = static_cast<int>(m_vLayers.size()) - 1; i >= 0; --i) {
        CMap* layer = m_vLayers[static_cast<size_t>(i)];
        layer->handle(dt);
        mergerSubFreshRect(layer);
    }
}

void CScene::paint() {
    CABase::paint();
    for (CMap* layer : m_vLayers) {
        layer->draw();
    }
}

void CScene::handleEvent(char, void*, TriggerActionListener*, int) {}

} // namespace tessel
