// Streaming one sound through a ring of eight OpenAL buffers. A looped sound
// rewinds its stream position whenever a read comes back short, so the next
// buffer queued holds the stream's start and the loop has no gap; a once sound
// marks the end of its stream, lets the queued buffers drain, then stops.
#include "G_AudioEntity.h"

#include <atomic>
#include <cmath>

#include "G_AudioManager.h"

namespace GEngine {

namespace {

constexpr ALuint kNoName = 0xFFFFFFFFu;

std::atomic<uint64_t> g_nextId{1};

bool alFailed() { return alGetError() != AL_NO_ERROR; }

}  // namespace

G_AudioManager* G_AudioEntity::mAudioManager = nullptr;

G_AudioEntity::G_AudioEntity(G_ABaseAudioStream* stream) : m_pStream(stream), m_nId(g_nextId++) {
    for (ALuint& b : m_nBuffers) b = kNoName;
}

G_AudioEntity::~G_AudioEntity() {
    stop();
    deleteALObjects();
}

void G_AudioEntity::deleteALObjects() {
    if (m_nSource != kNoName) {
        alDeleteSources(1, &m_nSource);
        m_nSource = kNoName;
    }
    if (m_nBuffers[0] != kNoName) {
        alDeleteBuffers(kBufferCount, m_nBuffers);
        for (ALuint& b : m_nBuffers) b = kNoName;
    }
}

bool G_AudioEntity::fillBuffer(ALuint buffer) {
    if (!m_pStream) return false;
    int n = m_pStream->getStreamBuffer(m_bufRead, kBufferBytes, m_nStreamPos);
    if (n <= 0 && m_ePlayMode == PLAY_MODE_LOOP && m_nStreamPos != 0) {
        // The previous read ended exactly at the stream's end: start again here,
        // or this buffer would drop out of the ring.
        m_nStreamPos = 0;
        n = m_pStream->getStreamBuffer(m_bufRead, kBufferBytes, 0);
    }
    if (n > 0) {
        m_nStreamPos += static_cast<uint32_t>(n);
        alBufferData(buffer, m_pStream->getStreamFormat(), m_bufRead, n, m_pStream->getStreamSamplesPerSec());
    }
    if (n < kBufferBytes) {
        if (m_ePlayMode == PLAY_MODE_LOOP) {
            m_nStreamPos = 0;
        } else {
            m_bEndOfStream = true;
        }
    }
    return n > 0;
}

int G_AudioEntity::play() {
    if (m_nState == AUDIO_STATE_PLAYING) return 1;
    if (m_nState == AUDIO_STATE_PAUSED) return resume();
    if (m_nSource == kNoName) {
        alGenBuffers(kBufferCount, m_nBuffers);
        if (alFailed()) {
            for (ALuint& b : m_nBuffers) b = kNoName;
            return 1;
        }
        alGenSources(1, &m_nSource);
        if (alFailed()) {
            m_nSource = kNoName;
            deleteALObjects();
            return 1;
        }
    }
    m_bEndOfStream = false;
    m_nStreamPos = 0;
    m_nPlayedBuffers = 0;
    int queued = 0;
    m_sync.lock();
    for (int i = 0; i < kBufferCount && !m_bEndOfStream; i++) {
        if (!fillBuffer(m_nBuffers[i])) break;
        alSourceQueueBuffers(m_nSource, 1, &m_nBuffers[i]);
        queued++;
    }
    m_sync.unlock();
    if (queued == 0) {
        // The stream gave nothing: the sound never starts and keeps no AL names.
        deleteALObjects();
        return 0;
    }
    m_fGain = m_fVolume * (mAudioManager ? mAudioManager->getGlobalVolume() : 1.0f);
    alSourcef(m_nSource, AL_GAIN, m_fGain);
    alSourcef(m_nSource, AL_ROLLOFF_FACTOR, m_fRolloff);
    alSourcei(m_nSource, AL_SOURCE_RELATIVE, m_bSourceRelative ? AL_TRUE : AL_FALSE);
    alSourcePlay(m_nSource);
    m_nState = AUDIO_STATE_PLAYING;
    if (mAudioManager) mAudioManager->pushAudioEntityToQueue(this, false);
    m_fTotalSeconds = m_pStream->getStreamTotalSeconds();
    m_llTotalBytes = m_pStream->getStreamTotalBytes();
    // A sound started during a pause waits for the resume.
    if (mAudioManager && mAudioManager->hasPaused()) pause();
    return alFailed() ? 1 : 0;
}

int G_AudioEntity::stop() {
    if (m_nState == AUDIO_STATE_STOPPED) return 1;
    m_bEndOfStream = false;
    m_nState = AUDIO_STATE_STOPPED;
    m_nStreamPos = 0;
    m_nPlayedBuffers = 0;
    if (m_nSource != kNoName) {
        alSourceStop(m_nSource);
        alSourcei(m_nSource, AL_BUFFER, 0);  // unqueues every buffer of the stopped source
    }
    m_sync.lock();
    if (m_pStream) m_pStream->closeStream();
    m_sync.unlock();
    deleteALObjects();
    return alFailed() ? 1 : 0;
}

int G_AudioEntity::pause() {
    if (m_nSource == kNoName) return 0;
    if (m_nState == AUDIO_STATE_PAUSED) return 1;
    m_nState = AUDIO_STATE_PAUSED;
    alSourcePause(m_nSource);
    return alFailed() ? 1 : 0;
}

int G_AudioEntity::resume() {
    if (m_nSource == kNoName) return 0;
    if (m_nState == AUDIO_STATE_PLAYING) return 1;
    m_nState = AUDIO_STATE_PLAYING;
    alSourcePlay(m_nSource);
    return alFailed() ? 1 : 0;
}

void G_AudioEntity::updateALBuffer() {
    ALint processed = 0;
    alGetSourcei(m_nSource, AL_BUFFERS_PROCESSED, &processed);
    if (processed > 0) {
        m_nPlayedBuffers += processed;
        if (static_cast<int64_t>(kBufferBytes) * m_nPlayedBuffers >= m_llTotalBytes) m_nPlayedBuffers = 0;
    }
    m_sync.lock();
    for (ALint i = 0; i < processed; i++) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_nSource, 1, &buffer);
        if (m_bEndOfStream) continue;  // a once sound drains what is queued
        if (fillBuffer(buffer)) alSourceQueueBuffers(m_nSource, 1, &buffer);
    }
    m_sync.unlock();
}

void G_AudioEntity::apply() {
    if (m_nState != AUDIO_STATE_PLAYING || m_nSource == kNoName) return;
    if (m_bEndOfStream) {
        ALint processed = 0;
        alGetSourcei(m_nSource, AL_BUFFERS_PROCESSED, &processed);
        m_nPlayedBuffers += processed;
        for (ALint i = 0; i < processed; i++) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_nSource, 1, &buffer);
        }
    } else {
        updateALBuffer();
    }
    ALint state = AL_PLAYING;
    alGetSourcei(m_nSource, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
        // Stopped by itself: either the end of a once sound, or the buffers ran dry.
        if (m_ePlayMode == PLAY_MODE_ONCE && m_bEndOfStream) {
            stop();
        } else {
            alSourcePlay(m_nSource);
        }
    } else if (state == AL_PAUSED) {
        alSourcePlay(m_nSource);
    }
}

void G_AudioEntity::setAudioVolume(float volume) {
    volume = std::fmin(std::fmax(volume, 0.0f), 1.0f);
    if (std::fabs(volume - m_fVolume) <= 0.0001f) return;
    m_fVolume = volume;
    m_fGain = volume * (mAudioManager ? mAudioManager->getGlobalVolume() : 1.0f);
    if (m_nState != AUDIO_STATE_STOPPED && m_nSource != kNoName) alSourcef(m_nSource, AL_GAIN, m_fGain);
}

}  // namespace GEngine
