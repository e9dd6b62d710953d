// The manager's device, cache, queue and streaming thread. The thread sleeps on
// m_syncPause while sound is paused and is joined when the environment is
// released, so the manager never goes away under a running pass.
#include "G_AudioManager.h"

#include <AL/al.h>
#include <unistd.h>

#include "CPCUtils.h"
#include "G_ABaseAudioStream.h"
#include "G_AudioEntity.h"

namespace GEngine {

// Owns the OpenAL device and context, the streams cached by path and the queue of sounding
// entities, and drives the queue from a streaming thread. A started entity is queued by
// playAudioEntity(), refilled by each process() pass, and leaves through retire() once stopped or
// removed, or through stop(), which empties the queue at once. Teardown runs in the opposite
// direction to use: entities go before the streams they read, and the thread is joined before the
// context is destroyed.
G_AudioManager* G_AudioManager::mInstance = nullptr;

G_AudioManager* G_AudioManager::getInstance() {
    if (!mInstance) mInstance = new G_AudioManager;
    return mInstance;
}

void G_AudioManager::destroyInstance() {
    delete mInstance;
    mInstance = nullptr;
}

// Entities reach the manager through this static pointer, which the destructor clears last, after
// the queue is empty and the thread joined.
G_AudioManager::G_AudioManager() { G_AudioEntity::setAudioManager(this); }

G_AudioManager::~G_AudioManager() {
    release();
    releaseOpenALEnv();
    G_AudioEntity::setAudioManager(nullptr);
}

bool G_AudioManager::initOpenALEnv(bool startThread) {
    if (m_pDevice && m_pContext) return true;
    static const ALCint attributes[] = {ALC_FREQUENCY, 22050, 0};
    return initOpenALEnvWithDevice(alcOpenDevice(nullptr), attributes, startThread);
}

bool G_AudioManager::initOpenALEnvWithDevice(ALCdevice* device, const ALCint* attributes, bool startThread) {
    if (m_pDevice && m_pContext) {
        // Ownership of the device passes to the manager even when one is already open, so a
        // surplus one is closed here; the device already in use must survive being passed again.
        if (device && device != m_pDevice) alcCloseDevice(device);
        return true;
    }
    stop();
    releaseOpenALEnv();
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    m_pDevice = device;
    m_pContext = context;
    if (startThread) this->startThread();
    return true;
}

void G_AudioManager::releaseOpenALEnv() {
    // The join comes first because a pass still running would make OpenAL calls on a context that
    // is being destroyed.
    stopThread();
    if (m_pContext) {
        // A context must not be current when it is destroyed, and its device can be closed only
        // after that.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_pContext);
        m_pContext = nullptr;
    }
    if (m_pDevice) {
        alcCloseDevice(m_pDevice);
        m_pDevice = nullptr;
    }
}

void G_AudioManager::release() {
    // Queued entities hold pointers to the cached streams, so the queue is emptied before the
    // streams are deleted.
    stop();
    releaseAudioStream();
}

void G_AudioManager::releaseAudioStream() {
    m_syncStreams.lock();
    for (auto& kv : m_mapStreams) delete kv.second;
    m_mapStreams.clear();
    m_syncStreams.unlock();
}

void G_AudioManager::addAudioStream(const std::string& path, G_ABaseAudioStream* stream) {
    m_syncStreams.lock();
    auto it = m_mapStreams.find(path);
    // Adding the same pointer again under its path must not delete it, since it is stored again
    // just below.
    if (it != m_mapStreams.end() && it->second != stream) delete it->second;
    m_mapStreams[path] = stream;
    m_syncStreams.unlock();
}

G_ABaseAudioStream* G_AudioManager::getAudioStream(const std::string& path) {
    m_syncStreams.lock();
    auto it = m_mapStreams.find(path);
    // The pointer stays owned by the cache and is valid only until its path is unloaded or
    // replaced, or the cache is released.
    G_ABaseAudioStream* stream = it == m_mapStreams.end() ? nullptr : it->second;
    m_syncStreams.unlock();
    return stream;
}

void G_AudioManager::unloadAudioStream(const std::string& path) {
    G_ABaseAudioStream* stream = getAudioStream(path);
    if (!stream) return;
    // Sounds are retired under the queue lock before the stream is deleted; once their nodes are
    // gone, no later pass can read from it. The two locks are taken one after the other, not
    // nested.
    m_syncQueue.lock();
    for (auto it = m_listQueue.begin(); it != m_listQueue.end();) {
        auto next = std::next(it);
        if (it->entity->getStream() == stream) retire(it, true);
        it = next;
    }
    m_syncQueue.unlock();
    m_syncStreams.lock();
    m_mapStreams.erase(path);
    delete stream;
    m_syncStreams.unlock();
}

void G_AudioManager::retire(std::list<QueueNode>::iterator it, bool report) {
    G_AudioEntity* entity = it->entity;
    // Read before the delete, because the listener needs the id after the entity may be gone.
    const uint64_t id = entity->getId();
    if (it->owned) {
        delete entity;
    } else {
        entity->stop();
    }
    // Callers hold m_syncQueue. Erasing invalidates only this iterator, which is why the loops
    // fetch the next one before calling.
    m_listQueue.erase(it);
    // The listener runs with the queue lock still held, after the node has left the list, so it
    // should be brief and must not call anything that joins the streaming thread.
    if (report && m_pRetireListener) m_pRetireListener(id);
}

bool G_AudioManager::playAudioEntity(G_AudioEntity* entity, bool owned) {
    // Under the queue lock, so no pass can retire the entity between its
    // queueing and its owner flag.
    m_syncQueue.lock();
    entity->play();
    // play() has no result that tells whether the entity was queued, so success is judged by it
    // being the last node afterwards.
    const bool queued = !m_listQueue.empty() && m_listQueue.back().entity == entity;
    if (queued) m_listQueue.back().owned = owned;
    m_syncQueue.unlock();
    return queued;
}

void G_AudioManager::pushAudioEntityToQueue(G_AudioEntity* entity, bool owned) {
    m_syncQueue.lock();
    m_listQueue.push_back(QueueNode{entity, owned});
    m_syncQueue.unlock();
}

void G_AudioManager::removeAudioEntity(G_AudioEntity* entity) {
    m_syncQueue.lock();
    for (auto it = m_listQueue.begin(); it != m_listQueue.end();) {
        auto next = std::next(it);
        if (it->entity == entity) retire(it, false);
        it = next;
    }
    m_syncQueue.unlock();
}

bool G_AudioManager::removeAudioEntityById(uint64_t id) {
    bool found = false;
    m_syncQueue.lock();
    for (auto it = m_listQueue.begin(); it != m_listQueue.end(); ++it) {
        if (it->entity->getId() == id) {
            retire(it, false);
            found = true;
            break;
        }
    }
    m_syncQueue.unlock();
    return found;
}

bool G_AudioManager::isQueued(uint64_t id) {
    bool found = false;
    m_syncQueue.lock();
    for (const QueueNode& n : m_listQueue) found = found || n.entity->getId() == id;
    m_syncQueue.unlock();
    return found;
}

void G_AudioManager::stop() {
    m_syncQueue.lock();
    // Unlike retire(), this tells the listener nothing, so handles of sounds dropped here are not
    // reported.
    for (QueueNode& n : m_listQueue) {
        if (n.owned) delete n.entity;  // entities not owned are dropped untouched
    }
    m_listQueue.clear();
    m_syncQueue.unlock();
}

void G_AudioManager::pause() {
    m_syncQueue.lock();
    for (QueueNode& n : m_listQueue) n.entity->pause();
    m_syncQueue.unlock();
    // The context stays current (unlike a mobile audio session, nothing here
    // takes the device away), so sounds started during the pause get their
    // sources and wait, paused, for the resume.
    m_syncPause.lock();
    m_bPaused = true;
    m_syncPause.unlock();
}

void G_AudioManager::resume() {
    // The context is made current before the entities resume, since their calls act on the current
    // context; the thread is woken only after they have all resumed.
    if (m_pContext) alcMakeContextCurrent(m_pContext);
    m_syncQueue.lock();
    for (QueueNode& n : m_listQueue) n.entity->resume();
    m_syncQueue.unlock();
    m_syncPause.lock();
    m_bPaused = false;
    m_syncPause.signal();
    m_syncPause.unlock();
}

void G_AudioManager::process() {
    m_syncQueue.lock();
    for (auto it = m_listQueue.begin(); it != m_listQueue.end();) {
        auto next = std::next(it);
        it->entity->apply();
        // The state is read after apply(), so a sound that ends during this step is retired in the
        // same pass. A paused one is not stopped and stays queued.
        if (it->entity->getAudioState() == AUDIO_STATE_STOPPED) retire(it, true);
        it = next;
    }
    m_syncQueue.unlock();
}

void G_AudioManager::startThread() {
    if (m_bThreadStarted) return;
    // Cleared before the thread exists, otherwise its first loop test could see the old true and
    // exit at once.
    m_bStopThread = false;
    m_bThreadStarted = CPCUtils::createNormalThread(threadProcess, this, m_hThread);
    if (!m_bThreadStarted) m_bStopThread = true;
}

void G_AudioManager::stopThread() {
    if (!m_bThreadStarted) return;
    // Setting the flag under the pause lock keeps the signal from falling between the thread's
    // test and its wait, which would leave a paused thread asleep and the join below hanging.
    m_syncPause.lock();
    m_bStopThread = true;
    m_syncPause.signal();
    m_syncPause.unlock();
    // May wait for the rest of a 100 ms sleep or for a pass in progress. The caller must not hold
    // m_syncQueue, which that pass needs, nor be the streaming thread itself.
    pthread_join(m_hThread, nullptr);
    m_bThreadStarted = false;
}

void* G_AudioManager::threadProcess(void* arg) {
    G_AudioManager* self = static_cast<G_AudioManager*>(arg);
    while (!self->m_bStopThread) {
        // The flag is tested again under the condition's lock, so a resume
        // between the test and the wait is not lost.
        self->m_syncPause.lock();
        while (self->m_bPaused && !self->m_bStopThread) self->m_syncPause.wait();
        self->m_syncPause.unlock();
        if (self->m_bStopThread) break;
        // Real time on purpose: this paces the sound hardware, not game time.
        usleep(static_cast<useconds_t>(self->m_nIntervalMs) * 1000);
        // A stop may arrive during the sleep, and this test spares it a further pass. A pause
        // arriving then is not tested, so one more pass runs before the thread waits.
        if (self->m_bStopThread) break;
        self->process();
    }
    return nullptr;
}

}  // namespace GEngine
