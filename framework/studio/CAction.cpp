/*
 * Plays one or several frame layers as a single animation. With fewer than two layers the
 * inherited sequence code does the work through NextFrame; with two or more, handle calls
 * UpdateLayers, which steps the layers and sends the start and end notices for the group. Both
 * ways share m_bPlaying, m_bLoop and the notice flags of this object, since it is also the first
 * layer. Reading and copying fill the inherited layer before the extra ones are built.
 */
#include "CAction.h"

#include <algorithm>

#include "CProject.h"
#include "StudioRead.h"
#include "app_file.h"
#include "app_render.h"

namespace tessel {

namespace {
const int64_t kLayerBytes = sizeof(CActionLayer) + sizeof(CActionLayer*);
} // namespace

CAction::CAction(CProject* project) : CActionLayer(project), m_nLayerCount(1) {}

CAction::~CAction() {
    FreeLayers();
}

void CAction::FreeLayers() {
    // Starts at 1 because entry 0 is this object; deleting it here would destroy the action from
    // inside its own method.
    for (size_t i = 1; i < m_pLayers.size(); ++i) {
        delete m_pLayers[i];
    }
    m_pLayers.clear();
    m_nLayerCount = 1;
}

int CAction::InputStream(app_ifstream& stream, int mode) {
    if (m_pProject && m_pProject->checkVersion(3, 1)) {
        CABase::InputStream(stream, mode);
    }
    short layers = 1;
    if (m_pProject && m_pProject->checkVersion(7, 0)) {
        stream >> layers;
    }
    FreeLayers();
    ReadLayer(stream);
    // An extra layer takes at least 3 bytes, a loop byte and a 16-bit frame count. A count that
    // does not fit leaves m_pLayers empty and the action single-layered.
    if (layers > 1 && StudioRead::fits(stream, layers - 1, 3, "action layer count")) {
        m_pLayers.push_back(this);
        for (int i = 1; i < layers && StudioRead::charge(kLayerBytes, "action layer"); ++i) {
            CActionLayer* layer = new CActionLayer(m_pProject);
            layer->InputStream(stream, mode);
            m_pLayers.push_back(layer);
        }
        m_nLayerCount = static_cast<int32_t>(m_pLayers.size());
    }
    return 0;
}

// Must take the same bytes as InputStream: a field added there has to be added here too, or the
// next record starts at the wrong place.
void CAction::SkipRecord(CProject& project, app_ifstream& stream, int) {
    if (project.checkVersion(3, 1)) {
        SkipProperties(stream);
    }
    short layers = 1;
    if (project.checkVersion(7, 0)) {
        stream >> layers;
    }
    SkipLayer(project, stream);
    if (layers > 1 && StudioRead::fits(stream, layers - 1, 3, "action layer count")) {
        for (int i = 1; i < layers && !StudioRead::failed(); ++i) {
            SkipLayer(project, stream);
        }
    }
}

void CAction::CopyFrom(CABase* src) {
    if (!src || src == this) {
        return;
    }
    CActionLayer::CopyFrom(src);
    FreeLayers();
    CAction* action = dynamic_cast<CAction*>(src);
    if (!action || action->m_nLayerCount < 2) {
        return;
    }
    m_pLayers.push_back(this);
    for (size_t i = 1; i < action->m_pLayers.size() && StudioRead::charge(kLayerBytes, "action layer"); ++i) {
        CActionLayer* layer = new CActionLayer(m_pProject);
        layer->CopyFrom(action->m_pLayers[i]);
        m_pLayers.push_back(layer);
    }
    m_nLayerCount = action->m_nLayerCount;
}

void CAction::StartAnim(bool loop) {
    if (m_nLayerCount < 2) {
        CActionLayer::StartAnim(loop);
        return;
    }
    m_bPlaying = true;
    m_bLoop = loop;
    ResetLayers();
}

void CAction::StopAnim() {
    m_bPlaying = false;
}

void CAction::handle(float) {
    if (HandleShowDelay()) {
        return;
    }
    if (!isVisible() || !m_bAnimEnabled) {
        return;
    }
    if (m_nLayerCount < 2) {
        NextFrame();
    } else {
        UpdateLayers();
    }
}

void CAction::paint() {
    if (!isVisible()) {
        return;
    }
    CActionLayer::paint();
    // Entry 0 is this object, already painted by the call above.
    for (size_t i = 1; i < m_pLayers.size(); ++i) {
        m_pLayers[i]->draw();
    }
}

void CAction::freshActionRect() {
    CActionLayer::freshActionRect();
    for (size_t i = 1; i < m_pLayers.size(); ++i) {
        m_pLayers[i]->freshActionRect();
        mergerSubComponentFreshRect(m_pLayers[i]);
    }
}

void CAction::resetAction() {
    if (m_nLayerCount < 2) {
        Reset();
    } else {
        ResetLayers();
    }
}

void CAction::ResetLayers() {
    for (CActionLayer* layer : m_pLayers) {
        layer->Reset();
    }
    m_bStartNotified = false;
    m_bEndNotified = false;
}

float CAction::GetActionTotalTime() {
    if (m_nLayerCount < 2) {
        return GetKeyFrameTotalTime();
    }
    float total = 0.0f;
    for (CActionLayer* layer : m_pLayers) {
        total = std::max(total, layer->GetKeyFrameTotalTime());
    }
    return total;
}

bool CAction::IsAllLayersFinish() {
    for (CActionLayer* layer : m_pLayers) {
        // A looping layer is restarted when it ends, which clears m_bFinished, so m_bFinishedOnce
        // remembers the first pass. A looping 200 ms layer beside a plain 500 ms one passes this
        // test from its first end on, and the action ends with the longer layer.
        const bool done = layer->m_bLayerLoop ? layer->m_bFinishedOnce : layer->m_bFinished;
        if (!done) {
            return false;
        }
    }
    return true;
}

void CAction::UpdateLayers() {
    // A finished, non-looping action has sent its one end notice and stays as it is.
    if (m_bPaused || !m_bPlaying || m_bEndNotified) {
        return;
    }
    if (m_pActionChangeListener && !m_bStartNotified) {
        m_bStartNotified = true;
        m_pActionChangeListener->NotifyActionStart(this);
    }
    for (CActionLayer* layer : m_pLayers) {
        layer->Update();
        if (!layer->m_bFinished) {
            continue;
        }
        if (IsAllLayersFinish()) {
            if (m_pActionChangeListener) {
                m_pActionChangeListener->NotifyActionEnd(this);
            }
            if (m_bLoop) {
                ResetLayers();
            } else {
                // Looping layers may be in the middle of a new pass; marking them finished too
                // makes paint draw none of the layers.
                for (CActionLayer* l : m_pLayers) {
                    l->m_bFinished = true;
                }
                m_bEndNotified = true;
            }
            // Leaves the loop so that layers just rewound are not stepped again in the same tick.
            break;
        }
        if (layer->m_bLayerLoop) {
            // The layer starts over; its first frame runs its whole time again.
            layer->m_llElapsed = appGetTimePerFrame();
            layer->SetSubIndex(layer->GetFirstNonemptyFrameIndex());
            // Cleared here as well because SetSubIndex returns early when the index is already
            // current, as in a one-frame layer.
            layer->m_bFinished = false;
        }
    }
    freshActionRect();
}

} // namespace tessel
