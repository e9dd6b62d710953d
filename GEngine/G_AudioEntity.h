// One playing sound: an OpenAL source fed from a shared PCM stream through
// eight 32768-byte buffers. The main thread starts, stops, pauses and resumes
// it (through the manager); the streaming thread refills it every 100 ms with
// apply(). Each entity has an id that is never reused: the platform's sound
// handle.
#pragma once

#include <AL/al.h>

#include <cstdint>

#include "G_ABaseAudioStream.h"
#include "app_thread.h"

namespace GEngine {

class G_AudioManager;

enum ePlayMode {
    PLAY_MODE_ONCE = 0,
    PLAY_MODE_LOOP = 1,
};

enum eAudioState {
    AUDIO_STATE_PLAYING = 0,
    AUDIO_STATE_STOPPED = 1,
    AUDIO_STATE_PAUSED = 2,
};

class G_AudioEntity {
public:
    static constexpr int kBufferCount = 8;
    static constexpr int kBufferBytes = 32768;

    explicit G_AudioEntity(G_ABaseAudioStream* stream);  // the stream is not owned
    virtual ~G_AudioEntity();

    // Each answers 1 when OpenAL reported an error, else 0, except as noted.
    int play();    // 1 at once when already playing; a stream that gives nothing leaves it stopped
    int stop();    // 1 at once when already stopped
    int pause();   // 0 without a source, 1 when already paused
    int resume();  // 0 without a source, 1 when already playing
    void apply();  // one streaming step (streaming thread)
    void updateALBuffer();
    void setAudioVolume(float volume);  // clamped to 0..1; changes under 0.0001 are ignored
    void setPlayMode(ePlayMode mode) { m_ePlayMode = mode; }
    int getAudioState() const { return m_nState; }
    float getAudioVolume() const { return m_fVolume; }
    uint64_t getId() const { return m_nId; }
    G_ABaseAudioStream* getStream() const { return m_pStream; }
    ALuint getSource() const { return m_nSource; }
    static void setAudioManager(G_AudioManager* manager) { mAudioManager = manager; }

private:
    G_AudioEntity(const G_AudioEntity&) = delete;
    G_AudioEntity& operator=(const G_AudioEntity&) = delete;

    // Fills one buffer from the stream position; false when nothing could be
    // queued. A short read ends a once sound and rewinds a looped one.
    bool fillBuffer(ALuint buffer);
    void deleteALObjects();

    uint32_t m_nStreamPos = 0;
    char m_bufRead[kBufferBytes];
    bool m_bEndOfStream = false;
    ALuint m_nBuffers[kBufferCount];
    int m_nPlayedBuffers = 0;
    float m_fTotalSeconds = 0.0f;
    int64_t m_llTotalBytes = 0;
    ALuint m_nSource = 0xFFFFFFFFu;
    float m_fRolloff = 0.0f;
    bool m_bSourceRelative = true;
    G_ABaseAudioStream* m_pStream;
    CThreadSync m_sync;
    float m_fVolume = 1.0f;
    float m_fGain = 1.0f;
    int m_nState = AUDIO_STATE_STOPPED;
    ePlayMode m_ePlayMode = PLAY_MODE_ONCE;
    uint64_t m_nId;

    static G_AudioManager* mAudioManager;
};

}  // namespace GEngine
