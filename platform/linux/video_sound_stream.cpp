// In-memory PCM for the movie player's sound track.
#include "video_sound_stream.h"

#include <AL/al.h>

#include <algorithm>
#include <cstring>
#include <utility>

// Holds one movie's PCM and hands out copies by byte offset, keeping no read position of its own.
VideoSoundStream::VideoSoundStream(std::vector<char> pcm, int channels, int samplesPerSec)
    : m_pcm(std::move(pcm)), m_nChannels(channels == 1 ? 1 : 2),
      m_nFormat(channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16), m_nSamplesPerSec(samplesPerSec) {}

int VideoSoundStream::getStreamBuffer(char* buffer, int length, uint32_t offset) {
    if (!buffer || length <= 0 || offset >= m_pcm.size())
        return 0;
    // The offset check above keeps this subtraction from wrapping; 8 into 10 bytes leaves 2.
    const size_t n = std::min(static_cast<size_t>(length), m_pcm.size() - offset);
    memcpy(buffer, m_pcm.data() + offset, n);
    return static_cast<int>(n);
}

float VideoSoundStream::getStreamTotalSeconds() {
    if (m_nSamplesPerSec <= 0)
        return 0.0f;
    // Two bytes per sample: 176400 stereo bytes at 44100 last one second.
    return static_cast<float>(m_pcm.size()) / static_cast<float>(m_nChannels * 2 * m_nSamplesPerSec);
}
