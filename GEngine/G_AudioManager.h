// The audio manager: the OpenAL device and context, the cache of PCM streams by
// path, the queue of playing sounds, and the streaming thread that every 100 ms
// refills every queued sound and retires the ones that stopped.
//
// Threads: the main thread calls everything here; the streaming thread runs
// process(). m_syncQueue guards the queue and is held for a whole process()
// pass; lock order is m_syncQueue, then an entity's or a stream's own lock.
#pragma once

#include <AL/alc.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "app_thread.h"

namespace GEngine {

class G_ABaseAudioStream;
class G_AudioEntity;

class G_AudioManager {
public:
    static G_AudioManager* getInstance();
    // Destroys the singleton (a later getInstance() makes a new manager).
    static void destroyInstance();

    // Opens the default device with a 22050 Hz context; nothing when one is open.
    bool initOpenALEnv(bool startThread);
    // The same over a device the caller opened (tests use a loopback device);
    // the manager closes it.
    bool initOpenALEnvWithDevice(ALCdevice* device, const ALCint* attributes, bool startThread);
    void releaseOpenALEnv();
    bool hasDevice() const { return m_pContext != nullptr; }
    void release();  // stop(), then destroys every cached stream

    void addAudioStream(const std::string& path, G_ABaseAudioStream* stream);  // owned from now on
    G_ABaseAudioStream* getAudioStream(const std::string& path);
    // Retires every sound of the stream (reporting them), then destroys it.
    void unloadAudioStream(const std::string& path);

    // play() under the queue lock, then the queue node takes `owned`; false when
    // the entity did not start (then it is not queued and stays the caller's).
    bool playAudioEntity(G_AudioEntity* entity, bool owned);
    void pushAudioEntityToQueue(G_AudioEntity* entity, bool owned);
    void removeAudioEntity(G_AudioEntity* entity);
    // By id, so a stale handle never reaches a newer sound; false when not queued.
    bool removeAudioEntityById(uint64_t id);
    bool isQueued(uint64_t id);
    void stop();
    void pause();
    void resume();
    bool hasPaused() const { return m_bPaused; }
    float getGlobalVolume() const { return m_fGlobalVolume; }

    // One streaming pass (the thread's body calls it; tests call it directly).
    void process();

    // Told, on the streaming thread, the id of every sound retired because it
    // ended, so handle tables can drop it.
    typedef void (*RetireListener)(uint64_t id);
    void setRetireListener(RetireListener listener) { m_pRetireListener = listener; }

private:
    G_AudioManager();
    ~G_AudioManager();
    G_AudioManager(const G_AudioManager&) = delete;
    G_AudioManager& operator=(const G_AudioManager&) = delete;

    struct QueueNode {
        G_AudioEntity* entity;
        bool owned;
    };

    static void* threadProcess(void* arg);
    void startThread();
    void stopThread();
    void releaseAudioStream();
    // Removes a node: an owned entity is deleted, another one stopped.
    void retire(std::list<QueueNode>::iterator it, bool report);

    static G_AudioManager* mInstance;

    ALCdevice* m_pDevice = nullptr;
    ALCcontext* m_pContext = nullptr;
    CThreadSync m_syncStreams;
    std::map<std::string, G_ABaseAudioStream*> m_mapStreams;
    CThreadSync m_syncQueue;
    std::list<QueueNode> m_listQueue;
    pthread_t m_hThread{};
    bool m_bThreadStarted = false;
    std::atomic<bool> m_bStopThread{true};
    std::atomic<bool> m_bPaused{false};
    CThreadSync m_syncPause;
    int m_nIntervalMs = 100;
    float m_fGlobalVolume = 1.0f;
    RetireListener m_pRetireListener = nullptr;
};

}  // namespace GEngine
