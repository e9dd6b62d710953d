// A movie's sound track, decoded whole into 16-bit PCM before it plays, served
// to an audio entity by byte offset. Read by the main thread (the first fill)
// and the streaming thread (refills); the PCM never changes after construction,
// so reads need no lock.
#pragma once

#include <cstdint>
#include <vector>

#include "G_ABaseAudioStream.h"

class VideoSoundStream : public GEngine::G_ABaseAudioStream {
public:
    // channels is 1 or 2; pcm is interleaved signed 16-bit samples.
    VideoSoundStream(std::vector<char> pcm, int channels, int samplesPerSec);

    int openStream() override { return 1; }
    void closeStream() override {}
    int getStreamFormat() override { return m_nFormat; }
    int getStreamSamplesPerSec() override { return m_nSamplesPerSec; }
    int getStreamBuffer(char* buffer, int length, uint32_t offset) override;
    int64_t getStreamTotalBytes() override { return static_cast<int64_t>(m_pcm.size()); }
    float getStreamTotalSeconds() override;

private:
    std::vector<char> m_pcm;
    int m_nChannels;
    int m_nFormat;
    int m_nSamplesPerSec;
};
